/*
 * Checks the TxtRc helpers against the simulated service: number to text tables, SQL condition
 * building, channel pictures, widget rights, and conversion between a device's clock and this
 * machine's. Each test starts from a fresh, logged-in service with an emptied time cache and call
 * log. Caching is proved by counting service calls in that log, not by looking into the cache, so
 * a test that makes its own lookups first has to keep them out of its counts.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "core/style_sheet.h"
#include "core/txt_rc.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

#include <atomic>
#include <thread>

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Counts the calls of one operation since the log was last cleared. A test that counts in several
// stages clears the log before each stage, or the earlier calls are added in.
int Calls(const char* op)
{
    int n = 0;
    for (const SimControl::CallRecord& r : SimControl::CallLog())
        if (r.strOp == op)
            ++n;
    return n;
}

// The first channel of a device of the site (its clock: UTC+8, the loading
// bay camera's UTC+1).
qint64 FirstChannel(const char* device, tagChannelType kind = CHN_TYPE_VIDEO)
{
    // qFail records a failure but does not leave this function, so the search goes on with
    // whatever the list holds. An unknown device name and a device without channels of the kind
    // both end in -1.
    QList<CDeviceBean> all;
    if (const int rc = svc()->DevQueryListByType({}, {}, all); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("DevQueryListByType answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CDeviceBean& d : all)
        if (d.strName == device) {
            std::list<CChannelBean> list;
            if (const int rc = svc()->DevGetChannelList(d.lDevId, kind, 0, list); rc != 0)
                QTest::qFail(qPrintable(QStringLiteral("DevGetChannelList answered %1").arg(rc)), __FILE__, __LINE__);
            return list.empty() ? -1 : list.front().lChnId;
        }
    return -1;
}

} // namespace

class TestTxtRc : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The order matters: the event needs a running service, WaitIdle lets its handling finish
        // so that no late cache drop falls into the test, and the log is cleared last so that none
        // of this setup is counted.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // A fresh site: whatever an earlier test cached is gone with it.
        SimControl::RaiseEvent(0, CEventBean(34, 0, 0, 0));
        QVERIFY(SimControl::WaitIdle(5000));
        SimControl::ClearCallLog();
    }
    // A fault set with FailNext but not used up would otherwise hit the first matching call of the
    // next test.
    void cleanup() { SimControl::ClearFaults(); }

    void textTables()
    {
        QCOMPARE(TxtRc::GetRecordTypeText(11), QStringLiteral("VCA"));
        // A number without a text gives an empty string rather than a placeholder, so a caller can
        // show the result as it is.
        QCOMPARE(TxtRc::GetRecordTypeText(5), QString());
        QCOMPARE(TxtRc::GetRecordSourceText(1), QStringLiteral("Center"));
        QCOMPARE(TxtRc::GetRecordSourceText(8), QString());
        // Two different codes may give the same speed: 201 and 4 are both "2". The text cannot be
        // turned back into the code it came from.
        QCOMPARE(TxtRc::GetSpeedText(201), QStringLiteral("2"));
        QCOMPARE(TxtRc::GetSpeedText(4), QStringLiteral("2"));
        QCOMPARE(TxtRc::GetSpeedText(308), QStringLiteral("-256"));
        QCOMPARE(TxtRc::GetSpeedText(8), QString());
        QCOMPARE(TxtRc::GetSpeedText(0), QString());
        QCOMPARE(TxtRc::GetIdTypeText(3), QStringLiteral("Driver's License"));
        // Type 1 has no name of its own. It falls back to "Other" and leaves a line in the service
        // log, which the next check but this one relies on.
        QCOMPARE(TxtRc::GetIdTypeText(1), QStringLiteral("Other"));
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Invalid ID type [1]")));
    }

    void conditionsJoinAndEscape_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        // Each string collects one row's conditions. A helper appends to what is there and puts
        // AND before its own part if the string is not empty, so the caller never writes the
        // joining word.
        QString a, b, c, d, e, f;
        TxtRc::AddIntCond(QStringLiteral("fl_log_type"), 3, a);
        TxtRc::AddIntCond(QStringLiteral("fl_log_module"), 2, a);
        QTest::newRow("two numbers") << a << "fl_log_type= 3 AND fl_log_module= 2 ";
        // The LIKE part without an escape ends in its closing quote and no blank, hence '%adm%'AND
        // in the expected text. SQL reads this correctly, because the quote already ends the
        // literal.
        TxtRc::AddLikeCond(QStringLiteral("fl_log_user"), QStringLiteral("adm"), b);
        TxtRc::AddIntCompareCond(false, QStringLiteral("fl_log_result"), 0, b);
        QTest::newRow("like then not equal") << b << "fl_log_user LIKE '%adm%'AND fl_log_result!= 0 ";
        // Doubling keeps a quote inside the literal: O'Brien becomes 'O''Brien'. The second value
        // tries to close the literal and add its own OR, and stays plain text for the same reason.
        TxtRc::AddStringCompareCond(true, QStringLiteral("fl_log_devname"), QStringLiteral("O'Brien"), c);
        TxtRc::AddStringCompareCond(false, QStringLiteral("fl_log_user"), QStringLiteral("x' OR '1'='1"), c);
        QTest::newRow("quotes doubled") << c << "fl_log_devname = 'O''Brien' AND fl_log_user != 'x'' OR ''1''=''1' ";
        // The value is 50%_a\b' once C++ has read the literal. The percent sign, the underscore
        // and the backslash each get a backslash and the quote is doubled. The ESCAPE clause comes
        // only with such a value; the plain "adm" above goes without it.
        TxtRc::AddLikeCond(QStringLiteral("fl_log_user"), QStringLiteral("50%_a\\b'"), d);
        QTest::newRow("wildcards match themselves") << d << "fl_log_user LIKE '%50\\%\\_a\\\\b''%' ESCAPE '\\' ";
        // Values can be quoted but a field name cannot, so a name the helper does not know adds
        // nothing at all, not even an AND. Both calls leave the string empty.
        TxtRc::AddIntCond(QStringLiteral("1=1; DROP TABLE oplog; --"), 1, e);
        TxtRc::AddLikeCond(QStringLiteral("fl_log_user) OR (1"), QStringLiteral("a"), e);
        QTest::newRow("unknown fields left out") << e << "";
        TxtRc::AddTimeRangeCond(QStringLiteral("fl_log_time"), QDateTime(QDate(2024, 5, 1), QTime(8, 0)),
                                QDateTime(QDate(2024, 5, 1), QTime(18, 30)), f);
        // The expected bounds go through the service's own local-to-system conversion, so the row
        // holds in whatever time zone the tests run.
        const auto sys = [](const char* t) { return QString::fromStdString(CCommonUtil::AscLocalTime2SysTime(t)); };
        QTest::newRow("time range") << f
                                    << QStringLiteral("fl_log_time BETWEEN '%1' AND '%2' ")
                                           .arg(sys("2024-05-01 08:00:00"), sys("2024-05-01 18:30:00"));
    }
    void conditionsJoinAndEscape()
    {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

    void channelIcons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("flags"); // 1 PTZ, 2 fisheye, 4 multi-lens, 8 audio camera
        QTest::addColumn<int>("style");
        // Flags 3 is 1 + 2, a camera that is both PTZ and fisheye. Only one picture can be shown,
        // and the PTZ one (198) has to win.
        QTest::newRow("PTZ before fisheye") << 0 << 0 << 3 << 198;
        QTest::newRow("fisheye off line") << 0 << 2019 << 2 << 201;
        QTest::newRow("multi-lens") << 0 << 5116 << 4 << 202;
        QTest::newRow("plain camera") << 0 << 5095 << 0 << 194;
        QTest::newRow("alarm input off line") << 2 << 5000 << 0 << 237;
        QTest::newRow("alarm output") << 3 << 0 << 0 << 238;
        QTest::newRow("camera audio") << 5 << 0 << 8 << 204;
        QTest::newRow("recorder audio") << 5 << 1 << 0 << 207;
        QTest::newRow("door") << 8 << 0 << 0 << 218;
        QTest::newRow("ring") << 10 << 0 << 0 << 210;
        QTest::newRow("encoder input") << 11 << 0 << 0 << 220;
    }
    void channelIcons()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(int, flags);
        QFETCH(int, style);
        CChannelBean chn;
        chn.nChnType = type;
        chn.nStatus = status;
        // Unpacks the flags column bit by bit: 3 sets bPtz and bFisheye and leaves bMultiLens and
        // nCamAudio at 0. The audio bit matters for type 5 and is set on the audio part of the
        // bean.
        chn.oVideoChn.bPtz = flags & 1;
        chn.oVideoChn.bFisheye = (flags & 2) ? 1 : 0;
        chn.oVideoChn.bMultiLens = (flags & 4) ? 1 : 0;
        chn.oAudioChn.nCamAudio = (flags & 8) ? 1 : 0;
        QCOMPARE(TxtRc::GetChnIcon(chn), StyleSheet::GetInstance()->GetStyle(style));
    }

    void deviceLevelIconsAskTheDevice()
    {
        CChannelBean chn;
        // For type 13 the picture depends on the kind of device behind lDevId, which the channel
        // bean does not carry, so GetChnIcon has to look the device up.
        chn.nChnType = 13;
        QList<CDeviceBean> all;
        SVC_VERIFY(svc()->DevQueryListByType({}, {1}, all));
        chn.lDevId = all.first().lDevId;
        QCOMPARE(TxtRc::GetChnIcon(chn), StyleSheet::GetInstance()->GetStyle(STYLE_PIC_DEV_NVR));
        chn.lDevId = 999999; // a failed lookup: unknown device picture
        chn.nStatus = 2005;
        QCOMPARE(TxtRc::GetChnIcon(chn), StyleSheet::GetInstance()->GetStyle(STYLE_PIC_DEV_UNKNOWN_OFFLINE));
        // A type without a picture gives an empty string, unlike the failed device lookup above,
        // which still has a picture to show.
        chn.nChnType = 4;
        QCOMPARE(TxtRc::GetChnIcon(chn), QString());
    }

    void widgetRightsAndDefaultButton()
    {
        QPushButton button;
        TxtRc::SetWidgetRights(&button, false);
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.toolTip(), QStringLiteral("No Rights"));
        // Granting the right has to undo both effects. Enabling the button alone would leave "No
        // Rights" on one that works.
        TxtRc::SetWidgetRights(&button, true);
        QVERIFY(button.isEnabled());
        QVERIFY(button.toolTip().isEmpty());
        TxtRc::SetDefaultBtn(&button);
        QVERIFY(button.isDefault());
    }

    void timeCacheAsksOncePerDevice()
    {
        const qint64 a = FirstChannel("NVR Building A");
        const qint64 b = FirstChannel("Loading Bay Camera");
        CDevTimeCfg cfg;
        // Rows of two cameras in turn, as a page or an export converts them.
        for (qint64 id : {a, b, a, b, a})
            TxtRc::GetDevTimeCfg(id, cfg);
        // Five conversions, two devices, two calls. A cache that held just the latest device would
        // ask five times here, because the ids alternate. The last id was a, so cfg now holds its
        // UTC+8, 480 minutes.
        QCOMPARE(Calls("DevGetTimeCfg"), 2);
        QCOMPARE(cfg.nTimeZoneMinutes, 480);
        TxtRc::GetDevTimeCfg(b, cfg);
        QCOMPARE(cfg.nTimeZoneMinutes, 60);
        QCOMPARE(Calls("DevGetTimeCfg"), 2);

        // An id the service does not know is asked once, as no settings.
        SimControl::ClearCallLog();
        // The empty answer for an unknown id is cached too. Otherwise a list with many rows of a
        // deleted camera would ask the service once for each row.
        const qint64 unknown = 987654321;
        for (int i = 0; i < 3; ++i) {
            TxtRc::GetDevTimeCfg(unknown, cfg);
            QVERIFY(!cfg.IsValid());
        }
        QCOMPARE(Calls("DevGetTimeCfg"), 1);

        // A device event drops the cache, the unknown id's too (it may be
        // the one just added).
        SimControl::ClearCallLog();
        SimControl::RaiseEvent(0, CEventBean(34, 1, 0, 1));
        // The event is handled apart from this thread, so without the wait the next lookup could
        // still be answered from the old cache.
        QVERIFY(SimControl::WaitIdle(5000));
        TxtRc::GetDevTimeCfg(b, cfg);
        TxtRc::GetDevTimeCfg(unknown, cfg);
        QCOMPARE(Calls("DevGetTimeCfg"), 2);

        // Any other failure is not kept: the next call asks again.
        SimControl::ClearCallLog();
        // The fault hits one call. The first lookup fails and is logged, the second asks again and
        // is kept, the third comes from the cache: two calls for three lookups.
        SimControl::FailNext("DevGetTimeCfg", 3);
        TxtRc::GetDevTimeCfg(a, cfg);
        QVERIFY(!cfg.IsValid());
        TxtRc::GetDevTimeCfg(a, cfg);
        QVERIFY(cfg.IsValid());
        TxtRc::GetDevTimeCfg(a, cfg);
        QCOMPARE(Calls("DevGetTimeCfg"), 2);
    }

    void timeCacheIsConsistentAcrossThreads()
    {
        const qint64 a = FirstChannel("NVR Building A");
        const qint64 b = FirstChannel("Loading Bay Camera");
        // The QCOMPARE macros return from the function they stand in and are meant for the test's
        // own thread, so the workers just count mismatches and the check comes after the join.
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 6; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < 200; ++i) {
                    // Two of every three lookups are for a. Adding t shifts the pattern, so
                    // threads at the same step ask for different devices and a mixed-up answer
                    // shows as the wrong offset.
                    const bool useA = (i + t) % 3 != 0;
                    CDevTimeCfg cfg;
                    TxtRc::GetDevTimeCfg(useA ? a : b, cfg);
                    if (cfg.nTimeZoneMinutes != (useA ? 480 : 60))
                        ++wrong;
                    // True at i = 0, 50, 100 and 150: four cache drops per thread, 24 in all,
                    // spread among the other threads' lookups.
                    if (i % 50 == 0)
                        SimControl::RaiseEvent(0, CEventBean(34, 0, 0, 0));
                }
            });
        // Joining has to come before the locals go out of scope, since the workers hold a, b and
        // wrong by reference.
        for (std::thread& t : threads)
            t.join();
        QCOMPARE(wrong.load(), 0);
    }

    void deviceTimeTexts()
    {
        const qint64 a = FirstChannel("NVR Building A");
        SimControl::ClearCallLog();
        // No channel or no time gives an empty text at once. The two counts below show that
        // neither the setting nor the device is asked.
        QCOMPARE(TxtRc::GetDevTimeString(-1, 100000), QString());
        QCOMPARE(TxtRc::GetDevTimeString(a, 0), QString());
        QCOMPARE(Calls("GetSysConfig"), 0);
        QCOMPARE(Calls("DevGetTimeCfg"), 0);

        const int utc = static_cast<int>(QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
        // A device time (the UTC+8 recorder's clock reading 2024-01-01 00:00)
        // with record 201 off: this machine's clock at that instant; on: the
        // device's clock as it reads.
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        // A device time is stored as if the device's clock reading were this machine's local time.
        // The stamp is therefore built without a zone, while utc is the true instant of 00:00 UTC.
        // At UTC+8 that reading happens 28800 seconds before utc.
        const int stamp = static_cast<int>(QDateTime(QDate(2024, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
        QCOMPARE(TxtRc::GetDevTimeString(a, stamp), QDateTime::fromSecsSinceEpoch(utc - 8 * 3600).toString(format));
        CServiceParam param;
        // The record is read first and written back with one field changed, so its other settings
        // stay as they were.
        SVC_VERIFY(svc()->GetSysConfig(201, &param));
        param.nUseDevTime = 1;
        QCOMPARE(svc()->SetSysConfig(201, &param), 0);
        QCOMPARE(TxtRc::GetDevTimeString(a, stamp), QStringLiteral("2024-01-01 00:00:00"));
        // One read in each of the two GetDevTimeString calls plus the direct read above.
        QCOMPARE(Calls("GetSysConfig"), 3); // read on every call
    }

    void conversionsRoundTrip()
    {
        const qint64 bay = FirstChannel("Loading Bay Camera");
        const QDateTime local(QDate(2024, 7, 1), QTime(12, 0, 0));
        // On a machine at UTC+2, local 12:00 is 10:00 UTC and the device reads 11:00. The result
        // holds that reading as if it were local time, which is why it is formatted below without
        // a zone.
        const N_TIME_T dev = TxtRc::SwitchTimeToDev(bay, local, RECORD_SRC_DEVICE);
        // The device (UTC+1) reads 12:00 UTC + 1 h.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(dev).toString(QStringLiteral("hh:mm")),
                 local.toUTC().addSecs(3600).toString(QStringLiteral("hh:mm")));
        QCOMPARE(TxtRc::SwitchTimeToLocal(bay, dev, RECORD_SRC_DEVICE), local);
        // Local files are already in local time.
        QCOMPARE(TxtRc::SwitchTimeToDev(bay, local, RECORD_SRC_LOCAL), N_TIME_T(local.toSecsSinceEpoch()));
        QCOMPARE(TxtRc::SwitchTimeToLocal(bay, N_TIME_T(local.toSecsSinceEpoch()), RECORD_SRC_LOCAL), local);

        CRecordBean rec;
        rec.lChnId = bay;
        rec.nRecordSrc = RECORD_SRC_LOCAL;
        rec.nBeginTime = static_cast<int>(local.toSecsSinceEpoch());
        // Ninety seconds later, so the end reads 12:01:30. The text repeats the full date on both
        // sides, with two blanks before the time.
        rec.nEndTime = rec.nBeginTime + 90;
        QCOMPARE(TxtRc::GetRecordTimeText(rec), QStringLiteral("2024/07/01  12:00:00~2024/07/01  12:01:30"));
        rec.nRecordSrc = RECORD_SRC_DEVICE;
        rec.nBeginTime = dev;
        rec.nEndTime = dev + 60;
        // Shown on this machine's clock (record 201 off), as the device time's instant.
        QCOMPARE(TxtRc::GetRecordTimeText(rec), QStringLiteral("2024/07/01  12:00:00~2024/07/01  12:01:00"));

        int begin = 0, end = 0;
        TxtRc::GetDevDayBeginEndTime(bay, QDate(2024, 7, 1), begin, end, RECORD_SRC_DEVICE);
        // The end is the last second of the day, not the first of the next: 24 * 3600 - 1 = 86399.
        QCOMPARE(end - begin, 86399);
    }
};

CORVANE_TEST(TestTxtRc)
#include "tst_txtrc.moc"
