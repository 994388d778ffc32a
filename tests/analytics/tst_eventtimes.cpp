// One event, one time: every kind of record reads its time in the base
// configuration 201 names (the reporting device's clock or this machine's),
// in its list, in its detail and at the start of the clip played for it,
// for devices ahead of this machine's clock and behind it.
#include "analyticstest.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "access/accessctrl_attendance.h"
#include "access/accessctrl_inoutrecord.h"
#include "access/accessfacelist.h"
#include "access/accessrecorddetail.h"
#include "access/accessrecordform.h"
#include "access/accesssnapinfoshow.h"
#include "alarms/alarmhistory_model.h"
#include "alarms/alarmlogic.h"
#include "alarms/alarmrecord_history.h"
#include "alarms/alarmrecord_historydetailinfodlg.h"
#include "analytics/behaviorform.h"
#include "analytics/behaviorviews.h"
#include "analytics/mixdetection_detailparts.h"
#include "analytics/mixdetectionnovehdetail.h"
#include "analytics/mixdetectionsearches.h"
#include "core/txt_rc.h"
#include "face/face_recordpassing.h"
#include "face/facerecorddetail.h"
#include "framework/customtablewdt.h"
#include "framework/modelex.h"
#include "shared/common_videoplay_wdt.h"
#include "vehicle/vehicle_livetables.h"
#include "vehicle/vehicle_recordsearch.h"
#include "wall/canvas/wallqueryrecord.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custom_calendar.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"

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
#include <functional>

using namespace AnalyticsTest;

namespace {

// Readings are compared as text in this one layout, to the second and with no zone shown. The
// search tests also parse it back with QDateTime::fromString, so a change here must still hold
// both date and time.
const QString kText = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// 2026-12-21 17:23:45 UTC, the instant of every event below but the
// behaviour's, which is put inside a recording.
const qint64 kInstant = QDateTime(QDate(2026, 12, 21), QTime(17, 23, 45), Qt::UTC).toSecsSinceEpoch();

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Switches the base that all later readings use: 1 for the device's clock, 0 for this machine's.
// The whole configuration is read first and one field is changed, so the other settings survive
// the write. Returns false if either the read or the write fails.
bool SetBase(int bDevClock)
{
    CServiceParam param;
    // Unread, the record's defaults would be written back.
    if (Svc()->GetSysConfig(SYS_CFG_SERVICE, &param) != 0)
        return false;
    param.nUseDevTime = bDevClock;
    return Svc()->SetSysConfig(SYS_CFG_SERVICE, &param) == 0;
}

// What a user should read for an instant: this machine's clock (UTC here)
// or the device's wall clock, worked out from the zone alone.
QString Expected(qint64 nInstant, int bDevClock, int nZoneMinutes)
{
    // For kInstant and the device's clock, 480 minutes add 28800 seconds and give 2026-12-22
    // 01:23:45, a day later by date; -300 minutes give 2026-12-21 12:23:45. On this machine's
    // clock the zone is ignored and the result stays 17:23:45.
    const qint64 shown = bDevClock ? nInstant + nZoneMinutes * 60LL : nInstant;
    // The shift is already in the seconds, so the text is made as UTC; formatting in another zone
    // would shift it a second time.
    return QDateTime::fromSecsSinceEpoch(shown, Qt::UTC).toString(kText);
}

// Appends one condition to the query. Every value travels as text, so callers pass times as
// decimal epoch seconds, and a condition that needs no value gets an empty string.
void AddItem(CAlarmQueryCond& cond, int nKey, int nOp, const std::string& strValue)
{
    CAlarmQueryCondItem item;
    item.nFieldId = nKey;
    item.nOperator = nOp;
    item.strValue = strValue;
    cond.listItem.push_back(item);
}

// A search of one page over a typed range: whether it lists the record
// made for it. Ranges of whole days for the pages that search by day.
struct Searched
{
    // The time the record is expected to be listed at, holding the digits a user would type and
    // not the true instant. For a device at UTC+8 under its own clock it is 01:23:45 on the 22nd,
    // although the event happened at 17:23:45 UTC on the 21st.
    QDateTime shown;
    // Selects the set of ranges that is tried: whole days when true, otherwise ranges of seconds
    // around the shown time.
    bool bDays = false;
    // Runs one search over begin to end. It also returns false when the page could not be set up
    // or the search failed, which is why the range that must find the record is tried before the
    // ranges that must not.
    std::function<bool(const QDateTime&, const QDateTime&)> find;
    // Where a page lists the records of several clocks: a record of a
    // device at UTC+8 at the same instant, listed exactly when its own
    // time is in the range.
    std::function<bool(const QDateTime&, const QDateTime&)> findOther;
};

// The three readings of one event; an empty clip where the screen plays none.
struct Readings
{
    // Each helper fills these from the screens or the service and works out the expected text
    // separately, so that a wrong conversion in the program cannot also end up in the expectation.
    QString list;
    QString detail;
    QString clip;
    QString expected;
};

} // namespace

// The helpers above the slots are plain private methods, so Qt Test does not run them as tests. A
// QVERIFY or QCOMPARE that fails inside one returns from that helper alone; the slot that called
// it has to ask QTest::currentTestFailed() before it uses the result.
class TestEventTimes : public QObject
{
    Q_OBJECT

    QByteArray m_oldTz;

    // Gives the named device its offset from UTC in minutes, positive to the east: 480 is UTC+8
    // and -300 is UTC-5. Helpers call it before they make or show a record.
    void Zone(const char* szDevice, int nMinutes)
    {
        QCOMPARE(SimControl::SetDeviceTimeZone(TestEnv::DeviceId(szDevice), nMinutes), 0);
        // The zone change has to be through before a record is made or read, or the reading could
        // still use the former offset.
        QVERIFY(SimControl::WaitIdle(5000));
    }

    void Alarm(int bDev, int nZone, Readings& out)
    {
        const qint64 nvr = TestEnv::DeviceId("NVR Building A");
        Zone("NVR Building A", nZone);
        // InjectAlarm takes no time of its own, so the simulated clock must stand at kInstant
        // before the call.
        SimControl::SetClock(kInstant);
        const long long id = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, TestEnv::ChannelId(nvr, 0, 2), 1);
        QVERIFY(id > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        CAlarmBean alarm;
        QCOMPARE(Svc()->AlarmGetElement(id, alarm), 0);
        // The model is given a pointer to this list, so the list is declared before the model and
        // outlives it.
        QList<CAlarmBean> list{alarm};
        QTableView view;
        ALarmHistoryModelEx model(&view, &list);
        out.list = model.data(model.index(0, ALarmHistoryModelEx::ColTime), ModelEx::kTextRole).toString();
        ALarmRecordHistoryDetailInfoDlg dialog(alarm);
        out.detail = dialog.Field(2)->text();
        // The recorded preview plays from the recording at the alarm's instant.
        const N_TIME_T stamp = TxtRc::EventRecordStamp(alarm.lSourceId, static_cast<N_TIME_T>(AlarmLogic::AlarmSeconds(alarm)));
        // The stamp is in the device's wall clock, not a true instant, so it goes through
        // ShownTime with the device as record source to reach the configured base. With the base
        // on this machine's clock and a device at UTC+8, 01:23:45 on the 22nd must come back as
        // 17:23:45 on the 21st.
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
        // The clock is put a day past kInstant so that the recordings searched below lie behind
        // it. The window ends twelve hours after the wall time, which for UTC+8 is twenty hours
        // after kInstant and still before this clock.
        SimControl::SetClock(kInstant + 86400);
        // An event half a minute into a recording of the camera's day.
        const N_TIME_T wall = static_cast<N_TIME_T>(kInstant + nZone * 60LL);
        std::list<CRecordBean> recordings;
        // Recordings are searched in the camera's wall clock, twelve hours to either side, so the
        // bounds are the shifted time and not kInstant itself.
        QCOMPARE(Svc()->AvSearchRecord(cam, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, wall - 43200, wall + 43200, recordings), 0);
        // A recording of more than a minute leaves room for an event at second 30 and for the clip
        // from second 25 onwards.
        auto it = std::find_if(recordings.begin(), recordings.end(), [](const CRecordBean& r) { return r.nEndTime - r.nBeginTime > 60; });
        QVERIFY(it != recordings.end());
        // The recording's start is wall time, so the zone is taken off again to get the true
        // instant. A recording that starts at 00:00:00 on the 22nd at UTC+8 puts the event at
        // 00:00:30 there, which is 16:00:30 UTC on the 21st.
        const qint64 instant = it->nBeginTime + 30 - nZone * 60LL;
        QCOMPARE(SimControl::InjectBehaviorEvents(ALARM_TYPE_INTRUSION, cam, instant), 1);

        BehaviorForm page;
        QComboBox* combo = page.ChannelPanel()->GetDevCombo();
        const int index = combo->findText(QStringLiteral("NVR Building A"));
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        // QComboBox sends activated only when a user picks an entry, not on setCurrentIndex, so
        // the signal is sent by hand to make the page load the device's channels.
        emit combo->activated(index);
        QVERIFY(CheckChannel(page.ChannelPanel()->GetModel(), cam));
        // The range is picked in the base the page reads.
        const QDateTime shown = QDateTime::fromString(Expected(instant, bDev, nZone), kText);
        // One second to each side covers the event's own second and leaves little room for other
        // events, so exactly one record can be asked for below.
        page.RangeField()->SetTimeRange(shown.addSecs(-1), shown.addSecs(1));
        page.IntrusionRadio()->setChecked(true);
        page.OnSearchBtnClicked();
        // The search goes on after the click returns, so the records are read only once the page
        // reports that it has stopped.
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsSearchRunning(), 10000);
        QVERIFY(TestWait::SearchesDone());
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
        // The event is 30 seconds into the recording and the clip begins 5 seconds before it, at
        // second 25. The bound is in wall time like the recording's own, whatever base is
        // configured.
        QCOMPARE(clip.nBeginTime, it->nBeginTime + 30 - 5);
        // The 5 seconds of lead are added back, so the text is the event's time and can be
        // compared with the list and the detail.
        out.clip = TxtRc::ShownTime(cam, clip.nBeginTime + 5, RECORD_SRC_DEVICE).toString(kText);
        out.expected = Expected(instant, bDev, nZone);
    }

    // Nothing is stored in the service here: one record filled by hand is given to both views,
    // which tests how they turn a true instant into text. The clip stays empty, so it is not
    // compared.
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
        // InjectVehicleRecord takes no time, so the record gets its time from this clock.
        SimControl::SetClock(kInstant);
        QVERIFY(SimControl::InjectVehicleRecord(lpr, "TB1234") > 0);
        QVERIFY(SimControl::WaitIdle(5000));
        VehicleSearch::Criteria criteria;
        // The range is the true instant in either base, 17:23:44 to 17:23:46 UTC, so this helper
        // tests only how the result is read. Ranges typed into the page are tested by the
        // VehicleSearch helper.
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
        // The instant is an argument here, so the simulated clock need not be set first.
        QVERIFY(SimControl::InjectStructRecord(1, cam, kInstant, {}) > 0);
        CAlarmQueryCond cond;
        cond.nPageSize = 10;
        AddItem(cond, QueryKey::kTime, QueryOp::kAtLeast, std::to_string(kInstant - 1));
        AddItem(cond, QueryKey::kTime, QueryOp::kAtMost, std::to_string(kInstant + 1));
        // This condition sets the order and not a bound, so its value is empty although it uses
        // the same key as the two bounds above.
        AddItem(cond, QueryKey::kTime, QueryOp::kNewestFirst, std::string());
        int total = 0;
        QList<CStructFaceRecordLogInfo> records;
        QCOMPARE(Svc()->GetFaceRecordByDetail(cond, total, records), 0);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.front().lChnId, cam); // the record says whose clock reads it
        out.list = MixDetect::TimeText(records.front().lChnId, records.front().nTime);
        MixDetectionNoVehDetail detail;
        // The detail view gets the record just as the service returned it, including the channel
        // id, so list and detail work from the same instant and the same device.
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
        // The card and the detail view get the same record, and their time fields are looked up by
        // object name. Renaming timeLabel or snapTime in those views means changing the names here
        // too.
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
        // The pass is stored with the true instant, while the door is named by text; the id it
        // resolves to is checked on the record found below.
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
        // A pass carries the id of the door channel and not that of the controller, so reading its
        // time depends on getting from the door to the controller's zone.
        QCOMPARE(passes.front().lDoorId, TestEnv::ChannelId(TestEnv::DeviceId("Door Controller"), CHN_TYPE_DOOR, 1));
        out.list = TxtRc::GetEventTimeText(passes.front().lDoorId, passes.front().nPassTime);
        std::list<CAttendanceRecord> days;
        CAlarmQueryCond byName;
        byName.nPageSize = 10;
        // No time bound is set, so the name alone has to pick out the single attendance day. That
        // also lets the same query be used again after the base is switched.
        AddItem(byName, QueryKey::kName, QueryOp::kContains, "Eve");
        QCOMPARE(Svc()->AcsQueryAttendanceRecord(byName, total, days), 0);
        QCOMPARE(int(days.size()), 1);
        // The first entry is text made by the service and not by a screen, so this compares the
        // service's conversion with the one the list uses.
        out.detail = QString::fromStdString(days.front().strFirstIn);
        out.expected = Expected(kInstant, bDev, nZone);
        // The day it counts under is the day it is read on.
        QCOMPARE(QString::fromStdString(days.front().strDate), out.expected.left(10));
        // The attendance record must name the same door as the pass, since the door decides which
        // clock the day is read on.
        QCOMPARE(days.front().lDoorId, passes.front().lDoorId);
        // The other base moves the stored days with it.
        QVERIFY(SetBase(!bDev));
        // At UTC+8 the date itself moves between 2026-12-21 and 2026-12-22 when the base changes;
        // at UTC-5 it stays the 21st and only the time moves. The same list is passed again, so a
        // count of 1 also needs the query to replace its contents.
        QCOMPARE(Svc()->AcsQueryAttendanceRecord(byName, total, days), 0);
        QCOMPARE(int(days.size()), 1);
        QCOMPARE(QString::fromStdString(days.front().strDate), Expected(kInstant, !bDev, nZone).left(10));
        QCOMPARE(QString::fromStdString(days.front().strFirstIn), Expected(kInstant, !bDev, nZone));
        // The row's own base is put back, so the helper leaves the configuration as its caller set
        // it.
        QVERIFY(SetBase(bDev));
    }

    // A visitor signs in at this machine: no device's clock to read.
    void Visitor(int bDev, int nZone, Readings& out)
    {
        Q_UNUSED(bDev);
        Q_UNUSED(nZone);
        // The source id -1 stands for no device, so the text must be this machine's time in both
        // bases and for both zones.
        out.list = TxtRc::GetEventTimeText(-1, static_cast<N_TIME_T>(kInstant));
        out.detail = out.list;
        out.expected = Expected(kInstant, 0, 0);
    }

    // ---- Searches: each page's own search over a range typed in the base
    // it reads, of one record stored at a known instant.

    void AlarmSearch(int bDev, int nZone, Searched& out)
    {
        const CHN_ID cam = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 2);
        Zone("NVR Building A", nZone);
        // One setting of the clock serves both alarms below, since they are meant to share the
        // instant and differ only in the device that reports them.
        SimControl::SetClock(kInstant);
        const long long id = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, cam, 1);
        QVERIFY(id > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        const long long other = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, TestEnv::DeviceId("Lobby PTZ Dome"), 1);
        QVERIFY(other > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        out.shown = QDateTime::fromString(Expected(kInstant, bDev, nZone), kText);
        // Builds the search for one alarm id. The returned function holds the id by value, because
        // it is called after this helper has returned.
        auto find = [](long long id) {
            return [id](const QDateTime& begin, const QDateTime& end) {
                AlarmRecordHistory history;
                // ClearQuery also resets the range to today, so it has to come before the range
                // under test is set.
                history.ClearQuery();
                history.TimeRange()->SetTimeRange(begin, end);
                CAlarmQueryCond cond;
                history.BuildQueryCond(cond);
                // The page size is raised so that the alarm is not pushed off the first page by
                // others in the same range.
                cond.nPageSize = 1000;
                std::list<CAlarmBean> list;
                if (Svc()->AlarmQueryElement(cond, list) != 0)
                    return false;
                // The match is by id, so other alarms that fall in the range do not affect the
                // result.
                return std::any_of(list.begin(), list.end(), [id](const CAlarmBean& a) { return a.lAlarmId == id; });
            };
        };
        out.find = find(id);
        out.findOther = find(other);
    }

    void BehaviourSearch(int bDev, int nZone, Searched& out)
    {
        const CHN_ID cam = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 8);
        Zone("NVR Building A", nZone);
        SimControl::SetClock(kInstant + 86400);
        QCOMPARE(SimControl::InjectBehaviorEvents(ALARM_TYPE_INTRUSION, cam, kInstant), 1);
        out.shown = QDateTime::fromString(Expected(kInstant, bDev, nZone), kText);
        // The record is recognised by its shown text and not by an id, so the search must both
        // find it and read it in the configured base.
        const std::string text = Expected(kInstant, bDev, nZone).toStdString();
        out.find = [cam, text](const QDateTime& begin, const QDateTime& end) {
            BehaviorForm page;
            QComboBox* combo = page.ChannelPanel()->GetDevCombo();
            const int index = combo->findText(QStringLiteral("NVR Building A"));
            combo->setCurrentIndex(index);
            emit combo->activated(index);
            if (index < 0 || !CheckChannel(page.ChannelPanel()->GetModel(), cam))
                return false;
            page.RangeField()->SetTimeRange(begin, end);
            page.IntrusionRadio()->setChecked(true);
            page.OnSearchBtnClicked();
            // QTRY_VERIFY would return without a value, which a function returning bool cannot do,
            // so the wait is written as qWaitFor and a timeout counts as not found.
            if (!QTest::qWaitFor([&page] { return !page.IsSearchRunning(); }, 10000) || !TestWait::SearchesDone())
                return false;
            return std::any_of(page.Records().begin(), page.Records().end(),
                               [&text](const CBehaviorBean& b) { return b.strAlarmTime == text; });
        };
    }

    // The face record pages list the recorders' face channels.
    void FaceSearch(int bDev, int nZone, Searched& out)
    {
        Zone("NVR Building A", nZone);
        const CHN_ID cam = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
        // The face record takes its time from the clock, so this must come before the injection.
        SimControl::SetClock(kInstant);
        const long long id = SimControl::InjectFaceRecord(cam, 0, -1, 0.0f, 0);
        QVERIFY(id > 0);
        QVERIFY(SimControl::WaitIdle(5000));
        out.shown = QDateTime::fromString(Expected(kInstant, bDev, nZone), kText);
        out.find = [cam, id](const QDateTime& begin, const QDateTime& end) {
            FaceRecordPassing page;
            QComboBox* combo = page.Panel()->GetDevCombo();
            const int index = combo->findText(QStringLiteral("NVR Building A"));
            combo->setCurrentIndex(index);
            // As activated is not sent by setCurrentIndex, it is sent here so that the channel
            // list is filled before the camera is looked for in it.
            emit combo->activated(index);
            if (index < 0 || !CheckChannel(page.Panel()->GetModel(), cam))
                return false;
            page.TimeRange()->SetTimeRange(begin, end);
            page.on_queryBtn_clicked();
            // The query ends after the click has returned; reading the records earlier would see
            // an unfinished result.
            if (!QTest::qWaitFor([&page] { return !page.IsQuerying(); }, 15000))
                return false;
            // The id returned by the injection identifies the record, so faces already known to
            // the recorder do not count as a find.
            return std::any_of(page.Records().begin(), page.Records().end(),
                               [id](const CFaceRecordLogInfo& r) { return r.lRecordId == id; });
        };
    }

    // This method has the same name as the namespace VehicleSearch, so the code below writes
    // ::VehicleSearch to make plain that the namespace is meant.
    void VehicleSearch(int bDev, int nZone, Searched& out)
    {
        Zone("Gate LPR Camera", nZone);
        const CHN_ID lpr = TestEnv::ChannelId(TestEnv::DeviceId("Gate LPR Camera"), 0, 1);
        SimControl::SetClock(kInstant);
        const long long id = SimControl::InjectVehicleRecord(lpr, "TB1234");
        QVERIFY(id > 0);
        QVERIFY(SimControl::WaitIdle(5000));
        out.shown = QDateTime::fromString(Expected(kInstant, bDev, nZone), kText);
        out.find = [id](const QDateTime& begin, const QDateTime& end) {
            VehicleRecordPassing page;
            // The range goes in through the page's own fields and comes out through ReadCriteria,
            // so the page's conversion from typed time to query time is part of what is tested.
            page.StartEdit()->setDateTime(begin);
            page.EndEdit()->setDateTime(end);
            ::VehicleSearch::Criteria criteria = page.ReadCriteria();
            // The plate is set on the criteria after they are read, which narrows the search
            // without touching the page's fields.
            criteria.strPlate = "TB1234";
            unsigned int total = 0;
            std::list<CVehicleRecordLogInfo> records;
            if (Svc()->VehicleRecordGetElement(::VehicleSearch::BuildCondition(criteria, 50), VEHICLE_RECORD_PASS, total, records) != 0)
                return false;
            return std::any_of(records.begin(), records.end(), [id](const CVehicleRecordLogInfo& r) { return r.lRecordId == id; });
        };
    }

    void StructuredSearch(int bDev, int nZone, Searched& out)
    {
        Zone("Yard Analytics Camera", nZone);
        const CHN_ID cam = TestEnv::ChannelId(TestEnv::DeviceId("Yard Analytics Camera"), 0, 1);
        const long long id = SimControl::InjectStructRecord(1, cam, kInstant, {});
        QVERIFY(id > 0);
        out.shown = QDateTime::fromString(Expected(kInstant, bDev, nZone), kText);
        out.find = [id](const QDateTime& begin, const QDateTime& end) {
            MixDetectionFace page;
            page.StartEdit()->setDateTime(begin);
            page.EndEdit()->setDateTime(end);
            int total = 0;
            QList<CStructFaceRecordLogInfo> records;
            // The condition is the one the page builds from its two fields, sent straight to the
            // service, so the range conversion is tested without showing the results.
            if (Svc()->GetFaceRecordByDetail(page.BuildQueryCond(), total, records) != 0)
                return false;
            return std::any_of(records.begin(), records.end(), [id](const CStructFaceRecordLogInfo& r) { return r.lRecordId == id; });
        };
    }

    void AccessPassSearch(int bDev, int nZone, Searched& out)
    {
        Zone("Main Gate Face Terminal", nZone);
        const long long gate = TestEnv::DeviceId("Main Gate Face Terminal");
        SimControl::SetClock(kInstant);
        const long long id = SimControl::InjectPassRecord(gate, 0, 0.0f, 0);
        QVERIFY(id > 0);
        out.shown = QDateTime::fromString(Expected(kInstant, bDev, nZone), kText);
        out.find = [gate, id](const QDateTime& begin, const QDateTime& end) {
            AccessRecordForm page;
            page.DeviceCombo()->RefreshDevices();
            // The terminal is not selected here but must already be the current entry after the
            // refresh. If another device is current, the search would cover the wrong one and is
            // given up.
            if (page.DeviceCombo()->CurrentDeviceId() != gate)
                return false;
            page.TimeRange()->SetTimeRange(begin, end);
            page.slotBtnQueryClicked();
            if (!TestWait::SearchesDone())
                return false;
            return std::any_of(page.Records().begin(), page.Records().end(),
                               [id](const CFaceRecordLogInfo& r) { return r.lRecordId == id; });
        };
    }

    // A pass at a door of the controller; its day's attendance for the
    // search by days.
    void DoorSearch(int bDev, int nZone, bool bAttendance, Searched& out)
    {
        Zone("Door Controller", nZone);
        const long long person = SimControl::AddAccessPerson(SimControl::AddDepartment(0, "Night"), "Eve", "N0001");
        QVERIFY(person > 0);
        QVERIFY(SimControl::InjectInoutPass(person, "Door Controller Door 1", 0, kInstant) > 0);
        out.shown = QDateTime::fromString(Expected(kInstant, bDev, nZone), kText);
        out.bDays = bAttendance;
        // Somebody else at the same instant at a terminal's door (UTC+8).
        std::list<CChannelBean> doors;
        // InjectInoutPass takes the door by name, so the name is read from the terminal's channel
        // list instead of being written out here.
        QCOMPARE(Svc()->DevGetChannelList(TestEnv::DeviceId("Main Gate Face Terminal"), CHN_TYPE_DOOR, 0, doors), 0);
        QVERIFY(!doors.empty());
        const long long mia = SimControl::AddAccessPerson(SimControl::AddDepartment(0, "Day"), "Mia", "D0001");
        QVERIFY(SimControl::InjectInoutPass(mia, doors.front().strChnName, 0, kInstant) > 0);
        // The attendance page searches by days and gets no second function, so the comparison with
        // the other device's clock is left out for it.
        if (bAttendance) {
            out.find = [](const QDateTime& begin, const QDateTime& end) {
                CAccessCtrlAttendance page;
                page.BeginEdit()->setDateTime(begin);
                page.EndEdit()->setDateTime(end);
                page.NameEdit()->setText(QStringLiteral("Eve"));
                page.OnQueryClicked();
                // Filtering by name leaves Eve's attendance alone, so exactly one record means
                // that her day lies in the range and none means that it does not.
                return TestWait::SearchesDone() && page.Records().size() == 1;
            };
            return;
        }
        // Builds the same search for either person. Eve's pass is on the controller's clock and
        // Mia's on the terminal's, so one typed range can list the first and leave out the second.
        auto find = [](const QString& strName) {
            return [strName](const QDateTime& begin, const QDateTime& end) {
                AccessCtrlInoutRecord page;
                page.RangeField()->SetTimeRange(begin, end);
                page.NameEdit()->setText(strName);
                // The slot is called by its name through the meta-object. Page and caller are on
                // the same thread, so it runs before the next line.
                QMetaObject::invokeMethod(&page, "on_btnQuery_clicked");
                return TestWait::SearchesDone() && page.Table()->rowCount() == 1;
            };
        };
        out.find = find(QStringLiteral("Eve"));
        out.findOther = find(QStringLiteral("Mia"));
    }

private slots:
    void initTestCase()
    {
        // The client at UTC, as on the site.
        m_oldTz = qgetenv("TZ");
        // UTC0 is a zone with no offset and no summer time, so typed digits and epoch seconds
        // agree and no typed time falls into a skipped or repeated hour.
        qputenv("TZ", "UTC0");
        // The C library keeps the zone it has read, so it must be told to read TZ again after each
        // change.
        tzset();
    }

    void cleanupTestCase()
    {
        // A null value means that TZ was not set before the test, so the variable is removed again
        // instead of being left behind as empty text.
        if (m_oldTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_oldTz);
        tzset();
        SimControl::SetClock(0);
    }

    void init()
    {
        // Each row starts on a fresh service, so people, plates and records added by one row
        // cannot raise the counts of the next. The login comes after it because it belongs to the
        // new service.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void cleanup()
    {
        // The simulated clock is reset after every row, also after a failed one, so that a fixed
        // instant does not carry over into a test that reads the real time.
        SimControl::SetClock(0);
        SimControl::ClearFaults();
    }

    // A range typed around the time a record is listed at finds it, one
    // just beside it does not: the range reads as the list does, on the
    // record's device's clock or this machine's, also when the other
    // devices' clocks read it otherwise (a device at UTC-5 among devices at
    // UTC+8).
    void searchRangeMeansTheShownTime_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("devClock");
        QTest::addColumn<int>("zone");
        // Eight kinds, two bases and two zones make 32 rows. The zones fall on either side of UTC,
        // so a shift applied with the wrong sign fails. In the row name 480 / 60 gives UTC+8, and
        // -300 / 60 gives UTC-5 with the sign coming from the number.
        for (const char* kind : {"alarm", "behaviour", "face", "vehicle", "structured", "access pass", "entry/exit", "attendance"})
            for (int dev : {0, 1})
                for (int zone : {480, -300})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2 clock, UTC%3%4")
                                                 .arg(QLatin1String(kind), dev ? QStringLiteral("device") : QStringLiteral("local"),
                                                      zone > 0 ? QStringLiteral("+") : QString())
                                                 .arg(zone / 60)))
                        << QString::fromLatin1(kind) << dev << zone;
    }

    void searchRangeMeansTheShownTime()
    {
        QFETCH(QString, kind);
        QFETCH(int, devClock);
        QFETCH(int, zone);
        // The base is set before the helper runs, since the helper and the pages it opens read
        // times by it from the start.
        QVERIFY(SetBase(devClock));
        Searched s;
        if (kind == QLatin1String("alarm"))
            AlarmSearch(devClock, zone, s);
        else if (kind == QLatin1String("behaviour"))
            BehaviourSearch(devClock, zone, s);
        else if (kind == QLatin1String("face"))
            FaceSearch(devClock, zone, s);
        else if (kind == QLatin1String("vehicle"))
            VehicleSearch(devClock, zone, s);
        else if (kind == QLatin1String("structured"))
            StructuredSearch(devClock, zone, s);
        else if (kind == QLatin1String("access pass"))
            AccessPassSearch(devClock, zone, s);
        else
            DoorSearch(devClock, zone, kind == QLatin1String("attendance"), s);
        // A failed check in a helper has returned only from there, leaving the shown time or the
        // functions unset; calling an empty function would end the run.
        if (QTest::currentTestFailed())
            return;
        // QDateTime::fromString gives an invalid value when text and layout do not match, and
        // ranges built on that would prove nothing.
        QVERIFY(s.shown.isValid());
        if (s.bDays) {
            // At UTC+8 under the device's clock this is 2026-12-22 00:00, so the range to the next
            // midnight must find the record. The range of the day before ends at this same
            // midnight, so the end day must not be counted in.
            const QDateTime day(s.shown.date(), QTime(0, 0));
            QVERIFY2(s.find(day, day.addDays(1)), "the day it is listed under");
            QVERIFY2(!s.find(day.addDays(-1), day), "the day before");
            QVERIFY2(!s.find(day.addDays(1), day.addDays(2)), "the day after");
        } else {
            // For UTC-5 under the device's clock this is 12:23:44 to 12:23:46. The two ranges
            // after it end at 12:23:44 and start at 12:23:46, so an error of even one second
            // outside that gap would show.
            QVERIFY2(s.find(s.shown.addSecs(-1), s.shown.addSecs(1)), "a range around its time");
            QVERIFY2(!s.find(s.shown.addSecs(-61), s.shown.addSecs(-1)), "a range just before");
            QVERIFY2(!s.find(s.shown.addSecs(1), s.shown.addSecs(61)), "a range just after");
            if (s.findOther)
                QCOMPARE(s.findOther(s.shown.addSecs(-1), s.shown.addSecs(1)), !devClock || zone == 480);
        }
    }

    // Every page starts on today as its records are read: the day of the
    // clock its devices share (here a day off this machine's), or this
    // machine's date under its own clock and where the clocks differ.
    void todayIsTheShownDay_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("devClock");
        QTest::addColumn<bool>("apart");
        // clang-format off
        for (const char* page : {"alarm history", "face", "vehicle", "structured", "behaviour", "access pass", "entry/exit",
                                 "attendance", "wall record query"})
            for (int dev : {0, 1})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 clock").arg(QLatin1String(page), dev ? QStringLiteral("device")
                                                                                                    : QStringLiteral("local"))))
                    << QString::fromLatin1(page) << dev << false;
        // clang-format on
        QTest::newRow("alarm history, device clocks apart") << "alarm history" << 1 << true;
    }

    void todayIsTheShownDay()
    {
        QFETCH(QString, page);
        QFETCH(int, devClock);
        QFETCH(bool, apart);
        QVERIFY(SetBase(devClock));
        // A zone whose date is a day off this machine's now, half an hour
        // clear of its midnight.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Minutes since midnight UTC, from 0 to 1439, used to choose an offset that surely lands
        // on another date.
        const int minutes = now.time().hour() * 60 + now.time().minute();
        // Before 10:30 UTC the zone moves the device to 23:30 of the day before: at 10:00 it is
        // -630 minutes. From 10:30 on it moves to 00:30 of the next day: at 10:30 it is +840. This
        // keeps the offsets between -659 and +840 minutes.
        const int zone = minutes < 630 ? -(minutes + 30) : 24 * 60 - minutes + 30;
        // Every device in these categories gets the same zone, because a page can start on the
        // devices' day only if they share one clock.
        for (tagDeviceType category : {DEVICE_TYPE_ENCODER, DEVICE_TYPE_DECODER, DEVICE_TYPE_ACCESS}) {
            std::list<long long> ids;
            QCOMPARE(Svc()->DevGetDeviceList(category, ids), 0);
            for (long long id : ids)
                QCOMPARE(SimControl::SetDeviceTimeZone(id, zone), 0);
        }
        // One camera an hour off is enough to leave the devices without a common clock, and the
        // page must then fall back on this machine's date.
        if (apart)
            QCOMPARE(SimControl::SetDeviceTimeZone(TestEnv::DeviceId("Loading Bay Camera"), zone - 60), 0);
        QVERIFY(SimControl::WaitIdle(5000));
        // The devices' date counts only under their own clock and while they agree on it.
        const QDate expected = devClock && !apart ? now.addSecs(zone * 60LL).date() : now.date();
        // Checks the test's own set-up: if the chosen zone did not change the date, the device
        // clock rows would pass without telling the two days apart.
        QVERIFY(expected != now.date() || !devClock || apart);

        const CHN_ID nvrCam = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
        QDateTime begin, end;
        QDate day;
        if (page == QLatin1String("alarm history")) {
            AlarmRecordHistory history;
            // Clearing the query is what puts the range on today, so the range is read straight
            // after it.
            history.ClearQuery();
            history.TimeRange()->GetTimeRange(begin, end);
            day = begin.date();
            QCOMPARE(end, QDateTime(expected, QTime(23, 59, 59)));
        } else if (page == QLatin1String("face")) {
            FaceRecordPassing face;
            face.InitPage();
            face.TimeRange()->GetTimeRange(begin, end);
            day = begin.date();
        } else if (page == QLatin1String("vehicle")) {
            VehicleRecordPassing vehicle;
            vehicle.InitPage();
            day = vehicle.StartEdit()->dateTime().date();
            QCOMPARE(vehicle.EndEdit()->dateTime(), QDateTime(expected, QTime(23, 59, 59)));
        } else if (page == QLatin1String("structured")) {
            MixDetectionFace mixed;
            mixed.ResetCriteria();
            day = mixed.StartEdit()->dateTime().date();
        } else if (page == QLatin1String("behaviour")) {
            BehaviorForm behaviour;
            behaviour.InitPage();
            behaviour.RangeField()->GetTimeRange(begin, end);
            day = begin.date();
        } else if (page == QLatin1String("access pass")) {
            AccessRecordForm access;
            // The device list is filled before the reset, so that the page knows its devices when
            // it works out today.
            access.DeviceCombo()->RefreshDevices();
            access.ResetView();
            access.TimeRange()->GetTimeRange(begin, end);
            day = begin.date();
        } else if (page == QLatin1String("entry/exit")) {
            AccessCtrlInoutRecord inout;
            inout.ResetForm();
            inout.RangeField()->GetTimeRange(begin, end);
            day = begin.date();
        } else if (page == QLatin1String("attendance")) {
            CAccessCtrlAttendance attendance;
            attendance.ResetForm();
            day = attendance.BeginEdit()->dateTime().date();
            // The end of the attendance range is the following day, since this page's range stops
            // at midnight and does not include its last date.
            QCOMPARE(attendance.EndEdit()->dateTime().date(), expected.addDays(1));
        } else {
            WallQueryRecord query;
            query.SetChannel(nvrCam);
            // The day marked in the calendar and the date the query uses are read separately, so
            // both must follow the shown day.
            day = query.Calendar()->GetSelectedDate();
            QCOMPARE(query.GetDate(), expected);
        }
        QCOMPARE(day, expected);
    }

    void oneTimeEverywhere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("devClock");
        QTest::addColumn<int>("zone");
        // The same 32 combinations as for the searches, but with door passes and attendance read
        // in one kind and a visitor added. The visitor rows expect the same text in all four
        // combinations.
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
        // Without this stop a helper that broke off early would leave texts empty, and the
        // comparisons below would report a second, misleading failure.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(r.list, r.expected);
        QCOMPARE(r.detail, r.expected);
        // Kinds that play no clip leave this text empty and are compared on list and detail alone.
        if (!r.clip.isEmpty())
            QCOMPARE(r.clip, r.expected);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included at the end, after the class is complete.
CORVANE_TEST(TestEventTimes)
#include "tst_eventtimes.moc"
