// Recording times in one base: the device's clock or this machine's, as
// configuration 201 says, for cameras whose clocks run ahead of and behind
// this machine's.
#include "testenv.h"
#include "testmain.h"

#include "core/txt_rc.h"
#include "playback/timelineviewheader.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"

#include <QtTest/QtTest>

#include <ctime>

namespace {

CServiceManager* BaseSvc()
{
    return CServiceManager::GetInstance();
}

qint64 BaseChannel(const QString& device)
{
    QList<CDeviceBean> all;
    if (const int rc = BaseSvc()->DevQueryListByType({}, {}, all); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("DevQueryListByType answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CDeviceBean& d : all)
        if (QString::fromStdString(d.strName) == device) {
            std::list<CChannelBean> list;
            if (const int rc = BaseSvc()->DevGetChannelList(d.lDevId, CHN_TYPE_VIDEO, 0, list); rc != 0)
                QTest::qFail(qPrintable(QStringLiteral("DevGetChannelList answered %1").arg(rc)), __FILE__, __LINE__);
            return list.empty() ? -1 : list.front().lChnId;
        }
    return -1;
}

bool SetBaseClock(int bOn)
{
    CServiceParam param;
    // Unread, the record's defaults would be written back.
    if (BaseSvc()->GetSysConfig(SYS_CFG_SERVICE, &param) != 0)
        return false;
    param.nUseDevTime = bOn;
    return BaseSvc()->SetSysConfig(SYS_CFG_SERVICE, &param) == 0;
}

const QString kBaseText = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QDateTime BaseAt(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), kBaseText);
}

} // namespace

class TestTimeBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // This machine two hours east of UTC, no summer time: the site's
        // recorders (UTC+8) run ahead of it, the loading bay camera (UTC+1) behind.
        m_oldTz = qgetenv("TZ");
        qputenv("TZ", "<+02>-2");
        tzset();
        QCOMPARE(QDateTime(QDate(2026, 3, 10), QTime(12, 0)).offsetFromUtc(), 7200);
    }

    void cleanupTestCase()
    {
        if (m_oldTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_oldTz);
        tzset();
        SimControl::SetClock(0);
    }

    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::RaiseEvent(0, CEventBean(34, 0, 0, 0)); // no clock settings of an earlier site
        QVERIFY(SimControl::WaitIdle(5000));
    }

    void shownTimes_data()
    {
        QTest::addColumn<int>("devClock");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("src");
        QTest::addColumn<QDateTime>("stamp");
        QTest::addColumn<QDateTime>("shown");
        // A recorder's stamp 09:00 is 01:00 UTC, 03:00 here; the bay camera's 08:00 UTC, 10:00 here.
        QTest::newRow("local clock, zone ahead") << 0 << "NVR Building A" << int(RECORD_SRC_DEVICE) << BaseAt("2026-03-10 09:00:00") << BaseAt("2026-03-10 03:00:00");
        QTest::newRow("local clock, zone behind") << 0 << "Loading Bay Camera" << int(RECORD_SRC_DEVICE) << BaseAt("2026-03-10 09:00:00") << BaseAt("2026-03-10 10:00:00");
        QTest::newRow("device clock, zone ahead") << 1 << "NVR Building A" << int(RECORD_SRC_DEVICE) << BaseAt("2026-03-10 09:00:00") << BaseAt("2026-03-10 09:00:00");
        QTest::newRow("device clock, zone behind") << 1 << "Loading Bay Camera" << int(RECORD_SRC_DEVICE) << BaseAt("2026-03-10 09:00:00") << BaseAt("2026-03-10 09:00:00");
        // Past midnight on one clock, the day before on the other.
        QTest::newRow("local clock, device's early hour") << 0 << "NVR Building A" << int(RECORD_SRC_CENTER) << BaseAt("2026-03-10 01:30:00") << BaseAt("2026-03-09 19:30:00");
        QTest::newRow("local clock, device's late hour") << 0 << "Loading Bay Camera" << int(RECORD_SRC_DEVICE) << BaseAt("2026-03-10 23:30:00") << BaseAt("2026-03-11 00:30:00");
        // Local recordings are stamped on this machine's clock.
        QTest::newRow("local clock, local file") << 0 << "NVR Building A" << int(RECORD_SRC_LOCAL) << BaseAt("2026-03-10 12:00:00") << BaseAt("2026-03-10 12:00:00");
        QTest::newRow("device clock, local file, zone ahead") << 1 << "NVR Building A" << int(RECORD_SRC_LOCAL) << BaseAt("2026-03-10 12:00:00") << BaseAt("2026-03-10 18:00:00");
        QTest::newRow("device clock, local file, zone behind") << 1 << "Loading Bay Camera" << int(RECORD_SRC_LOCAL) << BaseAt("2026-03-10 12:00:00") << BaseAt("2026-03-10 11:00:00");
    }

    // Every time a user sees or picks goes through the one base: texts, dates,
    // day bounds and the ruler agree on it, and picked times come back as
    // the stamps they were shown for.
    void shownTimes()
    {
        QFETCH(int, devClock);
        QFETCH(QString, device);
        QFETCH(int, src);
        QFETCH(QDateTime, stamp);
        QFETCH(QDateTime, shown);
        QVERIFY(SetBaseClock(devClock));
        const qint64 chn = BaseChannel(device);
        QVERIFY(chn > 0);
        const RECORD_SRC_E eSrc = static_cast<RECORD_SRC_E>(src);
        const N_TIME_T t = static_cast<N_TIME_T>(stamp.toSecsSinceEpoch());

        QCOMPARE(TxtRc::ShownTime(chn, t, eSrc), shown);
        QCOMPARE(TxtRc::StampOfShown(chn, shown, eSrc), t);
        QCOMPARE(TxtRc::ShowsDevClock(chn), devClock == 1);
        if (eSrc != RECORD_SRC_LOCAL) {
            QCOMPARE(TxtRc::GetDevTimeString(chn, t), shown.toString(kBaseText));
            QCOMPARE(TxtRc::DayOfDevTime(chn, t), shown.date());
        }
        CRecordBean rec;
        rec.lChnId = chn;
        rec.nRecordSrc = src;
        rec.nBeginTime = t;
        rec.nEndTime = t + 90;
        const QString format = QStringLiteral("yyyy/MM/dd  hh:mm:ss");
        QCOMPARE(TxtRc::GetRecordTimeText(rec), shown.toString(format) + QLatin1Char('~') + shown.addSecs(90).toString(format));

        // The shown day's first and last second, as the stamps searched.
        int begin = 0;
        int end = 0;
        TxtRc::GetDevDayBeginEndTime(chn, shown.date(), begin, end, eSrc);
        QCOMPARE(TxtRc::ShownTime(chn, begin, eSrc), QDateTime(shown.date(), QTime(0, 0, 0)));
        QCOMPARE(TxtRc::ShownTime(chn, end, eSrc), QDateTime(shown.date(), QTime(23, 59, 59)));
        QVERIFY(begin <= t && t <= end);

        // The ruler counts in stamps and reads them in the same base.
        TimeLineViewHeader ruler;
        ruler.SetCrossDay(false);
        ruler.SetZoomLevel(0); // five minutes: the centre is not clamped to the day
        ruler.SetTimeBase(chn, shown.date(), true, src);
        QCOMPARE(ruler.IsDevTime(), devClock == 1);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(ruler.ToShown(static_cast<int>(ruler.GetCenter()))), QDateTime(shown.date(), QTime(12, 0)));
        QCOMPARE(ruler.ToShown(t), static_cast<int>(shown.toSecsSinceEpoch()));
        QCOMPARE(ruler.ToStamp(static_cast<int>(shown.toSecsSinceEpoch())), t);
        ruler.SetZoomLevel(TimeLineViewHeader::kLevelCount - 1); // the whole day, clamped inside it
        QVERIFY2(qAbs(ruler.GetBeginTime() - begin) <= 1, qPrintable(QString::number(ruler.GetBeginTime() - begin)));
    }

    void todayEndsNow_data()
    {
        QTest::addColumn<int>("devClock");
        QTest::addColumn<QString>("device");
        QTest::newRow("local clock, zone ahead") << 0 << "NVR Building A";
        QTest::newRow("local clock, zone behind") << 0 << "Loading Bay Camera";
        QTest::newRow("device clock, zone ahead") << 1 << "NVR Building A";
        QTest::newRow("device clock, zone behind") << 1 << "Loading Bay Camera";
    }

    // Today's recordings, searched over the shown day, end at the shown "now"
    // (an instant is read in the base like a local stamp), never after it.
    void todayEndsNow()
    {
        QFETCH(int, devClock);
        QFETCH(QString, device);
        const QDateTime now(QDate(2026, 3, 10), QTime(15, 30, 0));
        SimControl::SetClock(now.toSecsSinceEpoch());
        QVERIFY(SetBaseClock(devClock));
        const qint64 chn = BaseChannel(device);
        QVERIFY(chn > 0);
        const QDateTime shownNow = TxtRc::ShownTime(chn, static_cast<N_TIME_T>(now.toSecsSinceEpoch()), RECORD_SRC_LOCAL);
        int begin = 0;
        int end = 0;
        TxtRc::GetDevDayBeginEndTime(chn, shownNow.date(), begin, end, RECORD_SRC_NONE);
        RECORD_LIST records;
        QCOMPARE(BaseSvc()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, end, records), 0);
        QVERIFY(!records.empty());
        N_TIME_T last = 0;
        for (const CRecordBean& r : records)
            last = std::max(last, r.nEndTime);
        const QDateTime shownLast = TxtRc::ShownTime(chn, last, RECORD_SRC_DEVICE);
        QVERIFY2(shownLast <= shownNow, qPrintable(shownLast.toString(kBaseText) + QLatin1String(" after ") + shownNow.toString(kBaseText)));
        QVERIFY2(shownLast.date() == shownNow.date(), qPrintable(shownLast.toString(kBaseText)));
    }

private:
    QByteArray m_oldTz;
};

CORVANE_TEST(TestTimeBase)
#include "tst_timebase.moc"
