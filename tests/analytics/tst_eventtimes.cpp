// One event, one time: every kind of record reads its time in the base
// configuration 201 names (the reporting device's clock or this machine's),
// in its list, in its detail and at the start of the clip played for it,
// for devices ahead of this machine's clock and behind it.
#include "analyticstest.h"
#include "testenv.h"
#include "testmain.h"

#include "access/accessrecorddetail.h"
#include "access/accesssnapinfoshow.h"
#include "alarms/alarmhistory_model.h"
#include "alarms/alarmlogic.h"
#include "alarms/alarmrecord_historydetailinfodlg.h"
#include "analytics/behaviorform.h"
#include "analytics/behaviorviews.h"
#include "analytics/mixdetection_detailparts.h"
#include "analytics/mixdetectionnovehdetail.h"
#include "core/txt_rc.h"
#include "face/facerecorddetail.h"
#include "framework/modelex.h"
#include "playback/common_videoplay_wdt.h"
#include "vehicle/vehicle_livetables.h"
#include "vehicle/vehicle_recordsearch.h"
#include "widgets/cscopeselectwgt.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcQueryKeys.h"

#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableView>

#include <ctime>

using namespace AnalyticsTest;

namespace {

const QString kText = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// 2026-12-21 17:23:45 UTC, the instant of every event below but the
// behaviour's, which is put inside a recording.
const qint64 kInstant = QDateTime(QDate(2026, 12, 21), QTime(17, 23, 45), Qt::UTC).toSecsSinceEpoch();

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

bool SetBase(int bDevClock)
{
    CServiceParam param;
    Svc()->GetSysConfig(SYS_CFG_SERVICE, &param);
    param.nUseDevTime = bDevClock;
    return Svc()->SetSysConfig(SYS_CFG_SERVICE, &param) == 0;
}

// What a user should read for an instant: this machine's clock (UTC here)
// or the device's wall clock, worked out from the zone alone.
QString Expected(qint64 nInstant, int bDevClock, int nZoneMinutes)
{
    const qint64 shown = bDevClock ? nInstant + nZoneMinutes * 60LL : nInstant;
    return QDateTime::fromSecsSinceEpoch(shown, Qt::UTC).toString(kText);
}

void AddItem(CAlarmQueryCond& cond, int nKey, int nOp, const std::string& strValue)
{
    CAlarmQueryCondItem item;
    item.nFieldId = nKey;
    item.nOperator = nOp;
    item.strValue = strValue;
    cond.listItem.push_back(item);
}

// The three readings of one event; an empty clip where the screen plays none.
struct Readings
{
    QString list;
    QString detail;
    QString clip;
    QString expected;
};

} // namespace

class TestEventTimes : public QObject
{
    Q_OBJECT

    QByteArray m_oldTz;

    void Zone(const char* szDevice, int nMinutes)
    {
        QCOMPARE(SimControl::SetDeviceTimeZone(TestEnv::DeviceId(szDevice), nMinutes), 0);
        QVERIFY(SimControl::WaitIdle(5000));
    }

    void Alarm(int bDev, int nZone, Readings& out)
    {
        const qint64 nvr = TestEnv::DeviceId("NVR Building A");
        Zone("NVR Building A", nZone);
        SimControl::SetClock(kInstant);
        const long long id = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, TestEnv::ChannelId(nvr, 0, 2), 1);
        QVERIFY(id > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        CAlarmBean alarm;
        QCOMPARE(Svc()->AlarmGetElement(id, alarm), 0);
        QList<CAlarmBean> list{alarm};
        QTableView view;
        ALarmHistoryModelEx model(&view, &list);
        out.list = model.data(model.index(0, ALarmHistoryModelEx::ColTime), ModelEx::kTextRole).toString();
        ALarmRecordHistoryDetailInfoDlg dialog(alarm);
        out.detail = dialog.Field(2)->text();
        // The recorded preview plays from the recording at the alarm's instant.
        const N_TIME_T stamp = TxtRc::EventRecordStamp(alarm.lSourceId, static_cast<N_TIME_T>(AlarmLogic::AlarmSeconds(alarm)));
        out.clip = TxtRc::ShownTime(alarm.lSourceId, stamp, RECORD_SRC_DEVICE).toString(kText);
        // The recording itself is stamped on the device's wall clock.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(stamp, Qt::UTC).toString(kText), Expected(kInstant, 1, nZone));
        out.expected = Expected(kInstant, bDev, nZone);
    }

    void Behaviour(int bDev, int nZone, Readings& out)
    {
        const qint64 nvr = TestEnv::DeviceId("NVR Building A");
        const CHN_ID cam = TestEnv::ChannelId(nvr, 0, 8);
        Zone("NVR Building A", nZone);
        SimControl::SetClock(kInstant + 86400);
        // An event half a minute into a recording of the camera's day.
        const N_TIME_T wall = static_cast<N_TIME_T>(kInstant + nZone * 60LL);
        std::list<CRecordBean> recordings;
        QCOMPARE(Svc()->AvSearchRecord(cam, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, wall - 43200, wall + 43200, recordings), 0);
        auto it = std::find_if(recordings.begin(), recordings.end(), [](const CRecordBean& r) { return r.nEndTime - r.nBeginTime > 60; });
        QVERIFY(it != recordings.end());
        const qint64 instant = it->nBeginTime + 30 - nZone * 60LL;
        QCOMPARE(SimControl::InjectBehaviorEvents(ALARM_TYPE_INTRUSION, cam, instant), 1);

        BehaviorForm page;
        QComboBox* combo = page.ChannelPanel()->GetDevCombo();
        const int index = combo->findText(QStringLiteral("NVR Building A"));
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QVERIFY(CheckChannel(page.ChannelPanel()->GetModel(), cam));
        // The range is picked in the base the page reads.
        const QDateTime shown = QDateTime::fromString(Expected(instant, bDev, nZone), kText);
        page.RangeField()->SetTimeRange(shown.addSecs(-1), shown.addSecs(1));
        page.IntrusionRadio()->setChecked(true);
        page.OnSearchBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsSearchRunning(), 10000);
        QCOMPARE(int(page.Records().size()), 1);
        out.list = QString::fromStdString(page.Records().front().strAlarmTime);
        // The picture tile of the record (the image view).
        page.OnBtnPicClicked();
        QLabel* tileTime = page.Grid()->findChild<QLabel*>(QStringLiteral("labTime"));
        QVERIFY(tileTime);
        out.detail = tileTime->text();
        // The clip is the ten seconds around the event, stamped on the camera's clock.
        const CRecordBean& clip = page.PlaybackPane()->GetRecord();
        QCOMPARE(clip.lChnId, cam);
        QCOMPARE(clip.nBeginTime, it->nBeginTime + 30 - 5);
        out.clip = TxtRc::ShownTime(cam, clip.nBeginTime + 5, RECORD_SRC_DEVICE).toString(kText);
        out.expected = Expected(instant, bDev, nZone);
    }

    void Face(int bDev, int nZone, Readings& out)
    {
        Zone("Reception Face Camera", nZone);
        CFaceRecordLogInfo record;
        record.lChannelId = TestEnv::ChannelId(TestEnv::DeviceId("Reception Face Camera"), 0, 1);
        record.nAlarmTime = static_cast<N_TIME_T>(kInstant);
        record.nRecordType = 0;
        FaceRecordDetail detail;
        detail.SetRecord(record);
        out.detail = detail.Field("oTime")->text();
        FaceRecordPassingDetial passing;
        passing.SetRecord(record);
        out.list = passing.Field("oTime")->text();
        out.expected = Expected(kInstant, bDev, nZone);
    }

    void Vehicle(int bDev, int nZone, Readings& out)
    {
        Zone("Gate LPR Camera", nZone);
        const CHN_ID lpr = TestEnv::ChannelId(TestEnv::DeviceId("Gate LPR Camera"), 0, 1);
        SimControl::SetClock(kInstant);
        QVERIFY(SimControl::InjectVehicleRecord(lpr, "TB1234") > 0);
        QVERIFY(SimControl::WaitIdle(5000));
        VehicleSearch::Criteria criteria;
        criteria.tStart = QDateTime::fromSecsSinceEpoch(kInstant - 1);
        criteria.tEnd = QDateTime::fromSecsSinceEpoch(kInstant + 1);
        criteria.strPlate = "TB1234";
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        QCOMPARE(Svc()->VehicleRecordGetElement(VehicleSearch::BuildCondition(criteria, 10), VEHICLE_RECORD_PASS, total, records), 0);
        QCOMPARE(int(records.size()), 1);
        QCOMPARE(records.front().lChnId, lpr);
        // The list row and the details read the same text.
        out.list = VehicleUi::TimeText(records.front().lChnId, records.front().nSnapTime);
        out.detail = out.list;
        out.expected = Expected(kInstant, bDev, nZone);
    }

    void Structured(int bDev, int nZone, Readings& out)
    {
        Zone("Yard Analytics Camera", nZone);
        const CHN_ID cam = TestEnv::ChannelId(TestEnv::DeviceId("Yard Analytics Camera"), 0, 1);
        QVERIFY(SimControl::InjectStructRecord(1, cam, kInstant, {}) > 0);
        CAlarmQueryCond cond;
        cond.nPageSize = 10;
        AddItem(cond, QueryKey::kTime, QueryOp::kAtLeast, std::to_string(kInstant - 1));
        AddItem(cond, QueryKey::kTime, QueryOp::kAtMost, std::to_string(kInstant + 1));
        AddItem(cond, QueryKey::kTime, QueryOp::kNewestFirst, std::string());
        int total = 0;
        QList<CStructFaceRecordLogInfo> records;
        QCOMPARE(Svc()->GetFaceRecordByDetail(cond, total, records), 0);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.front().lChnId, cam); // the record says whose clock reads it
        out.list = MixDetect::TimeText(records.front().lChnId, records.front().nTime);
        MixDetectionNoVehDetail detail;
        detail.ShowFaceRecord(records.front(), false, false);
        out.detail = detail.Scene().pTime->text();
        out.expected = Expected(kInstant, bDev, nZone);
    }

    void AccessPass(int bDev, int nZone, Readings& out)
    {
        Zone("Main Gate Face Terminal", nZone);
        CFaceRecordLogInfo record;
        record.lChannelId = TestEnv::DeviceId("Main Gate Face Terminal"); // terminals name their device
        record.nAlarmTime = static_cast<N_TIME_T>(kInstant);
        AccessSnapInfoShow card;
        card.SetSnapInfo(record, true);
        out.list = card.findChild<QLabel*>(QStringLiteral("timeLabel"))->text();
        AccessRecordDetail detail;
        detail.SetRecordInfo(record, 0);
        out.detail = detail.findChild<QLineEdit*>(QStringLiteral("snapTime"))->text();
        out.expected = Expected(kInstant, bDev, nZone);
    }

    // Passes at a door of the controller: the list row and the attendance
    // of the day, both from the service's own searches.
    void DoorPasses(int bDev, int nZone, Readings& out)
    {
        Zone("Door Controller", nZone);
        const long long dept = SimControl::AddDepartment(0, "Night");
        const long long person = SimControl::AddAccessPerson(dept, "Eve", "N0001");
        QVERIFY(person > 0);
        QVERIFY(SimControl::InjectInoutPass(person, "Door Controller Door 1", 0, kInstant) > 0);
        CAlarmQueryCond cond;
        cond.nPageSize = 10;
        AddItem(cond, QueryKey::kTime, QueryOp::kAtLeast, std::to_string(kInstant - 60));
        AddItem(cond, QueryKey::kTime, QueryOp::kAtMost, std::to_string(kInstant + 60));
        AddItem(cond, QueryKey::kName, QueryOp::kContains, "Eve"); // not the site's own passes
        std::list<CAcsPersonInoutRrecord> passes;
        unsigned int total = 0;
        QCOMPARE(Svc()->AcsFindInoutRecord(cond, passes, total), 0);
        QCOMPARE(int(passes.size()), 1);
        QCOMPARE(passes.front().lDoorId, TestEnv::ChannelId(TestEnv::DeviceId("Door Controller"), CHN_TYPE_DOOR, 1));
        out.list = TxtRc::GetEventTimeText(passes.front().lDoorId, passes.front().nPassTime);
        std::list<CAttendanceRecord> days;
        CAlarmQueryCond byName;
        byName.nPageSize = 10;
        AddItem(byName, QueryKey::kName, QueryOp::kContains, "Eve");
        QCOMPARE(Svc()->AcsQueryAttendanceRecord(byName, total, days), 0);
        QCOMPARE(int(days.size()), 1);
        out.detail = QString::fromStdString(days.front().strFirstIn);
        out.expected = Expected(kInstant, bDev, nZone);
        // The day it counts under is the day it is read on.
        QCOMPARE(QString::fromStdString(days.front().strDate), out.expected.left(10));
        QCOMPARE(days.front().lDoorId, passes.front().lDoorId);
        // The other base moves the stored days with it.
        QVERIFY(SetBase(!bDev));
        QCOMPARE(Svc()->AcsQueryAttendanceRecord(byName, total, days), 0);
        QCOMPARE(int(days.size()), 1);
        QCOMPARE(QString::fromStdString(days.front().strDate), Expected(kInstant, !bDev, nZone).left(10));
        QCOMPARE(QString::fromStdString(days.front().strFirstIn), Expected(kInstant, !bDev, nZone));
        QVERIFY(SetBase(bDev));
    }

    // A visitor signs in at this machine: no device's clock to read.
    void Visitor(int bDev, int nZone, Readings& out)
    {
        Q_UNUSED(bDev);
        Q_UNUSED(nZone);
        out.list = TxtRc::GetEventTimeText(-1, static_cast<N_TIME_T>(kInstant));
        out.detail = out.list;
        out.expected = Expected(kInstant, 0, 0);
    }

private slots:
    void initTestCase()
    {
        // The client at UTC, as on the site.
        m_oldTz = qgetenv("TZ");
        qputenv("TZ", "UTC0");
        tzset();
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
    }

    void cleanup()
    {
        SimControl::SetClock(0);
        SimControl::ClearFaults();
    }

    void oneTimeEverywhere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("devClock");
        QTest::addColumn<int>("zone");
        for (const char* kind : {"alarm", "behaviour", "face", "vehicle", "structured", "access pass", "entry/exit and attendance", "visitor"})
            for (int dev : {0, 1})
                for (int zone : {480, -300})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2 clock, UTC%3%4")
                                                 .arg(QLatin1String(kind), dev ? QStringLiteral("device") : QStringLiteral("local"),
                                                      zone > 0 ? QStringLiteral("+") : QString())
                                                 .arg(zone / 60)))
                        << QString::fromLatin1(kind) << dev << zone;
    }

    void oneTimeEverywhere()
    {
        QFETCH(QString, kind);
        QFETCH(int, devClock);
        QFETCH(int, zone);
        QVERIFY(SetBase(devClock));
        Readings r;
        if (kind == QLatin1String("alarm"))
            Alarm(devClock, zone, r);
        else if (kind == QLatin1String("behaviour"))
            Behaviour(devClock, zone, r);
        else if (kind == QLatin1String("face"))
            Face(devClock, zone, r);
        else if (kind == QLatin1String("vehicle"))
            Vehicle(devClock, zone, r);
        else if (kind == QLatin1String("structured"))
            Structured(devClock, zone, r);
        else if (kind == QLatin1String("access pass"))
            AccessPass(devClock, zone, r);
        else if (kind == QLatin1String("entry/exit and attendance"))
            DoorPasses(devClock, zone, r);
        else
            Visitor(devClock, zone, r);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(r.list, r.expected);
        QCOMPARE(r.detail, r.expected);
        if (!r.clip.isEmpty())
            QCOMPARE(r.clip, r.expected);
    }
};

CORVANE_TEST(TestEventTimes)
#include "tst_eventtimes.moc"
