// Every operation that stores a free text (a name, remarks, a description,
// an LED text, a text of a configuration record) runs one check: invalid
// UTF-8, control characters, line and paragraph separators and
// bidirectional controls are refused with code 2, a blank name with 2139, a
// text too long with 2140, and what is refused changes nothing. Markup is
// kept as the plain text it is.
#include "ptzroutes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"
#include "core/SiteKeys.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>

#include <functional>
#include <vector>

namespace NameCheckTests {

CServiceManager* NameSvc() { return CServiceManager::GetInstance(); }

// The site's devices keep UTC+8; a day of the centre's recordings lies
// behind this clock.
const long long kNamesToday = QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
// 15:30 at UTC+8 is 07:30 UTC, so eight hours come off. The recording times used below are also
// counted from kNamesToday but without that subtraction: they are the devices' own wall time
// written as if it were UTC.
const long long kNamesClock = kNamesToday + 15 * 3600 + 30 * 60 - 8 * 3600;
// The 1LL matters: shifting a 32-bit int by 32 places is undefined. The id comes to 4294967298, so
// it does not fit in 32 bits either.
const WALL_ID kLedWall = (1LL << 32) + 2; // the controller wall
// Addressed by id, so the calls that rename this device can still find it in later rows.
const long long kRenamedDevice = 1;

// Takes the preset and route calls and serves as the alarm source of every plan built here. The
// tags, the locks, the injected alarm and the camera rename go to RecordedCamera() instead.
CHN_ID Dome() { return Svc::SiteKeys::ChannelId(3, 0, 1); }
CHN_ID RecordedCamera() { return Svc::SiteKeys::ChannelId(1, 0, 1); }

// Everything but the text is fixed and has to be acceptable to the service, so that the code a row
// gets back speaks for the text alone. The other builders below follow the same rule.
CVideoWallLEDBean LedWith(const std::string& strText)
{
    CVideoWallLEDBean led;
    // Built from two corner points, and QRect counts both corners as inside: the area covers y 0
    // to 5040. The row that adds a second LED relies on this extent to stay clear of it.
    led.rcArea = QRect(QPoint(0, 0), QPoint(3 * 10080, 5040));
    led.oFont.nFontSize = 2;
    led.strText = strText;
    return led;
}

// The plan carries a single motion rule on the dome. emplace_back() has to come before the front()
// calls, which are undefined on an empty list.
CAlarmPlanBean PlanNamed(const std::string& strName)
{
    CAlarmPlanBean plan;
    plan.strPlanName = strName;
    plan.lTemplateId = 1;
    plan.listRule.emplace_back();
    plan.listRule.front().oAlarmSrc.nAlarmType = ALARM_TYPE_MOTION_START;
    plan.listRule.front().oAlarmSrc.lSourceId = Dome();
    return plan;
}

// lViewId has to name a view that exists, which is why the fixture adds its view before its view
// plan and the rows reuse that same view.
CPatrolPlanInfo ViewPlanNamed(const std::string& strName, long long lViewId)
{
    CPatrolPlanInfo plan;
    plan.strName = strName;
    plan.nSeqMode = 0;
    plan.oTimerInfo.nInterval = 60;
    plan.oTimerInfo.listResId.push_back(lViewId);
    return plan;
}

// Every call asks for the same camera and the same minute, 11:00 to 11:01 on the day before the
// clock. Two of the remarks texts are accepted (line feed and markup), so the service is expected
// to take this lock twice in one run.
CPlaybackLockInfo LockWith(const std::string& strRemarks)
{
    CPlaybackLockInfo lock;
    lock.lChnId = RecordedCamera();
    lock.nRecordSrc = 1;
    lock.nBeginTime = N_TIME_T(kNamesToday - 86400 + 11 * 3600);
    // Derived from the begin time, so it has to be assigned after it.
    lock.nEndTime = lock.nBeginTime + 60;
    lock.strRemarks = strRemarks;
    return lock;
}

// What the fixture stored before the texts are tried on it.
struct Stored
{
    // The zeros mean "not found yet"; initTestCase() fills the fields and checks the looked-up ids
    // to be above zero. The operations read this struct and copy records out of it, but none
    // writes back, so each row starts from the same values.
    long long lFolder = 0;
    long long lSequence = 0;
    CPlaybackTagInfo tag;
    long long lPlan = 0;
    long long lLed = 0;
    long long lView = 0;
    long long lViewPlan = 0;
    long long lAlarm = 0;
    long long lAccessLib = 0;
    CFaceInfo accessPerson;
    CUserBean user;
    unsigned int nAcsTemplate = 0;
    long long lDoor = 0;
    // Taken before a row renames the devices.
    long long lFaceDevice = 0;
    long long lAccessDevice = 0;
    long long lVehicle = 0;
};

// A vehicle of the root library whose reserved text is the text tried; the
// plate is the row's own.
CVehicleInfo VehicleWith(const std::string& strReserved, int nRow)
{
    CVehicleInfo v;
    v.nIndex = 1;
    // Padded to five digits: row 7 gives 京R00007. A plate per row keeps a duplicate plate from
    // being the reason for a refusal; the fixture's own vehicle uses 99999, far above the row
    // numbers reached here.
    v.strPlateNo = QStringLiteral("京R%1").arg(nRow, 5, 10, QLatin1Char('0')).toStdString();
    v.nPlateColor = 4;
    v.nPlateType = 1;
    v.nVehicleType = 27;
    v.nVehicleColor = 1;
    // Decoding turns bytes that are not UTF-8 into replacement characters, and the table still
    // expects code 2 for them. An embedded NUL survives, because fromStdString() goes by length.
    v.strReserved = QString::fromStdString(strReserved);
    return v;
}

// How a text is taken: a name, remarks typed in a box (lines parted by LF),
// another one-line text, or an LED text (lines parted by CR).
enum Kind
{
    // The values index TextCase::nCode, so their order has to match the columns of that table. A
    // new kind goes before KindCount, which sizes the array, and needs a code in every case.
    KindName,
    KindRemarks,
    KindLine,
    KindLed,
    KindCount
};

// One operation under test. fn builds a valid request, puts the text into one field and returns
// the service's code; when a preparatory read fails it returns that code instead, so the row fails
// by its mismatch rather than passing unnoticed.
struct TextCall
{
    // First half of the row's name in the test output, as in "sequence, blank".
    const char* szOperation;
    Kind eKind;
    // Adds get the text with a trailing space: a name of its own that is
    // still blank when the text is.
    std::function<int(Stored&, const std::string&, int nRow)> fn;
    // Passed as a C string: a NUL ends the text before it arrives.
    bool bCString = false;
};

// Built once, on the first call, and handed out by reference. The test rows keep only an index
// into this vector, so its order and size must not change during a run.
const std::vector<TextCall>& TextCalls()
{
    static const std::vector<TextCall> calls = {
        {"favourite folder", KindName, [](Stored&, const std::string& text, int) {
             long long root = -1;
             if (const int rc = NameCheckTests::NameSvc()->GetCollectRoot(root))
                 return rc;
             COrgBean folder;
             folder.lParentId = root;
             folder.nOrgType = 3;
             folder.strOrgName = text + " ";
             return NameCheckTests::NameSvc()->AddOrgInfo(folder);
         }},
        {"favourite folder renamed", KindName, [](Stored& s, const std::string& text, int) {
             COrgBean folder;
             // Reads the stored record back and changes one field, so the service sees an
             // otherwise valid, current record. The other calls that modify a folder, sequence,
             // alarm plan, view, device, wall or vehicle work the same way, which also keeps a
             // text accepted by an earlier call on the same record.
             if (const int rc = NameCheckTests::NameSvc()->OrgGetLogicOrgBean(s.lFolder, folder))
                 return rc;
             folder.strOrgName = text;
             return NameCheckTests::NameSvc()->ModifyOrgInfo(folder);
         }},
        {"sequence", KindName, [](Stored&, const std::string& text, int) {
             CPatrolBean sequence;
             sequence.strName = text + " ";
             sequence.nInterval = 30;
             return NameCheckTests::NameSvc()->PatrolAddElement(sequence);
         }},
        {"sequence renamed", KindName, [](Stored& s, const std::string& text, int) {
             CPatrolBean sequence;
             if (const int rc = NameCheckTests::NameSvc()->PatrolGetElement(s.lSequence, sequence))
                 return rc;
             sequence.strName = text;
             return NameCheckTests::NameSvc()->PatrolModifyElement(sequence);
         }},
        {"sequence description", KindRemarks, [](Stored& s, const std::string& text, int) {
             CPatrolBean sequence;
             if (const int rc = NameCheckTests::NameSvc()->PatrolGetElement(s.lSequence, sequence))
                 return rc;
             sequence.strDesc = text;
             return NameCheckTests::NameSvc()->PatrolModifyElement(sequence);
         }},
        {"tag", KindName, [](Stored&, const std::string& text, int nRow) {
             CPlaybackTagInfo tag;
             tag.lChnId = RecordedCamera();
             // One minute per row keeps the tags apart. In a full run these are rows 81 to 96,
             // hence 11:21 to 11:36 on the day before the clock; the fixture's own tag sits at
             // 09:00, out of the way.
             tag.nTagTime = N_TIME_T(kNamesToday - 86400 + 10 * 3600 + nRow * 60);
             tag.strTagName = text;
             return NameCheckTests::NameSvc()->AvAddChnTag(tag, 1, "");
         }},
        {"tag renamed", KindName, [](Stored& s, const std::string& text, int) {
             // A copy, so m_stored.tag goes on describing the tag as the fixture added it,
             // whichever names have been accepted since.
             CPlaybackTagInfo tag = s.tag;
             tag.strTagName = text;
             return NameCheckTests::NameSvc()->AvModifyTagName(tag, 1);
         }},
        {"lock remarks", KindRemarks, [](Stored&, const std::string& text, int) {
             return NameCheckTests::NameSvc()->AvAddRecordLock(LockWith(text));
         }},
        {"acknowledgement remarks", KindRemarks, [](Stored& s, const std::string& text, int) {
             std::list<long long> ids{s.lAlarm};
             // The same alarm is acknowledged by every row. Three texts are accepted here: the
             // line feed, the markup, and the NUL text, which arrives as plain "Gate".
             // Acknowledging again therefore has to succeed too.
             return NameCheckTests::NameSvc()->AlarmCheck(ids, text.c_str());
         },
         true},
        {"alarm plan", KindName, [](Stored&, const std::string& text, int) {
             CAlarmPlanBean plan = PlanNamed(text + " ");
             return NameCheckTests::NameSvc()->AlarmAddPlan(plan);
         }},
        {"alarm plan renamed", KindName, [](Stored& s, const std::string& text, int) {
             CAlarmPlanBean plan;
             if (const int rc = NameCheckTests::NameSvc()->AlarmGetPlan(s.lPlan, plan))
                 return rc;
             plan.strPlanName = text;
             return NameCheckTests::NameSvc()->AlarmModifyPlan(s.lPlan, plan);
         }},
        {"alarm plan remarks", KindRemarks, [](Stored& s, const std::string& text, int) {
             CAlarmPlanBean plan;
             if (const int rc = NameCheckTests::NameSvc()->AlarmGetPlan(s.lPlan, plan))
                 return rc;
             plan.strRemark = text;
             return NameCheckTests::NameSvc()->AlarmModifyPlan(s.lPlan, plan);
         }},
        {"view", KindName, [](Stored&, const std::string& text, int) {
             CViewBean view;
             view.strName = text + " ";
             return NameCheckTests::NameSvc()->ViewAddElement(view);
         }},
        {"view description", KindRemarks, [](Stored& s, const std::string& text, int) {
             CViewBean view;
             if (const int rc = NameCheckTests::NameSvc()->ViewGetElement(s.lView, view))
                 return rc;
             view.strDesc = text;
             return NameCheckTests::NameSvc()->ViewModifyElement(view);
         }},
        {"view plan", KindName, [](Stored& s, const std::string& text, int) {
             CPatrolPlanInfo plan = ViewPlanNamed(text + " ", s.lView);
             return NameCheckTests::NameSvc()->ViewPlanAddElement(plan);
         }},
        {"view plan remarks", KindRemarks, [](Stored& s, const std::string& text, int) {
             // Rebuilt instead of read back: with the fixture's name, view and plan id, only the
             // remarks differ from what is stored.
             CPatrolPlanInfo plan = ViewPlanNamed("Rounds", s.lView);
             plan.lPlanId = s.lViewPlan;
             plan.strRemarks = text;
             return NameCheckTests::NameSvc()->ViewPlanModifyElement(plan);
         }},
        {"PTZ preset", KindName, [](Stored&, const std::string& text, int nRow) {
             // The remainder is taken first, so the preset numbers stay within 100 to 199: row 257
             // sets preset 157.
             CResourceBean preset(100 + nRow % 100, text);
             return NameCheckTests::NameSvc()->PtzSetPreset(Dome(), preset);
         }},
        {"PTZ route", KindName, [](Stored&, const std::string& text, int nRow) {
             // Route numbers cycle through 1 to 8: row 273 gives route 2 and row 281 gives route 2
             // again. That repetition is why the number is cleared before the add.
             CCruiseBean route = TwoStopRoute(1 + nRow % 8, text);
             // Clears a route of that number an earlier row left; refused when there is none.
             CodeNotChecked(NameCheckTests::NameSvc()->PtzDelCruise(Dome(), route.nCruiseId));
             return NameCheckTests::NameSvc()->PtzAddCruise(Dome(), route);
         }},
        {"device renamed", KindName, [](Stored&, const std::string& text, int) {
             CDeviceBean dev;
             if (const int rc = NameCheckTests::NameSvc()->DevGetElement(kRenamedDevice, dev))
                 return rc;
             dev.strName = text;
             return NameCheckTests::NameSvc()->DevModifyElement(dev);
         }},
        {"device login", KindLine, [](Stored&, const std::string& text, int) {
             CDeviceBean dev;
             if (const int rc = NameCheckTests::NameSvc()->DevGetElement(kRenamedDevice, dev))
                 return rc;
             // The record read back already carries whatever name the rename rows left on this
             // device. In a full run that is the markup, so a stored markup name has to pass again
             // when only the login changes.
             dev.strUser = text;
             return NameCheckTests::NameSvc()->DevModifyElement(dev);
         }},
        {"camera group", KindName, [](Stored&, const std::string& text, int) {
             CGroupBean group;
             group.strName = text + " ";
             return NameCheckTests::NameSvc()->GroupAddElement(group);
         }},
        {"camera renamed", KindName, [](Stored&, const std::string& text, int) {
             return NameCheckTests::NameSvc()->GroupSetCamera(RecordedCamera(), text);
         }},
        {"wall scene", KindName, [](Stored&, const std::string& text, int) {
             CVideoWallSceneInfo scene;
             scene.strName = text + " ";
             return NameCheckTests::NameSvc()->VideoWallAddScene(kLedWall, scene);
         }},
        {"wall renamed", KindName, [](Stored&, const std::string& text, int) {
             CVideoWallInfo wall;
             if (const int rc = NameCheckTests::NameSvc()->VideoWallGetWall(kLedWall, wall))
                 return rc;
             wall.strName = text;
             return NameCheckTests::NameSvc()->VideoWallEditWall(wall);
         }},
        // (The mail account's sender is an address, checked as one: tst_sitesettings.)
        {"access person name", KindName, [](Stored& s, const std::string& text, int) {
             // Sends the whole person record found by the fixture with a new name; its lFaceId
             // tells the service whom to edit.
             CFaceInfo person = s.accessPerson;
             person.strName = text;
             return NameCheckTests::NameSvc()->AccessFaceEditInfo(person);
         }},
        // Names the client hands as QString: bytes that were not UTF-8 arrive
        // as the replacement characters decoding left of them.
        {"face library", KindName, [](Stored& s, const std::string& text, int) {
             CFaceLibInfo lib;
             lib.strName = QString::fromStdString(text + " ");
             return NameCheckTests::NameSvc()->FaceAddLib(s.lFaceDevice, lib);
         }},
        {"person library", KindName, [](Stored& s, const std::string& text, int) {
             CFaceLibInfo lib;
             lib.strName = QString::fromStdString(text + " ");
             return NameCheckTests::NameSvc()->AccessAddLib(s.lAccessDevice, lib);
         }},
        {"door permission group", KindName, [](Stored& s, const std::string& text, int) {
             // Besides the name, the request carries a real access template and a real door, both
             // looked up by the fixture.
             CAcsPermissionGroupInfo group;
             group.strName = QString::fromStdString(text + " ");
             group.nTemplateId = s.nAcsTemplate;
             group.listChnId = {s.lDoor};
             return NameCheckTests::NameSvc()->AcsAddPermissionGroup(group);
         }},
        {"user remarks", KindRemarks, [](Stored& s, const std::string& text, int) {
             // Starts from the complete record the fixture read, so the edit does not blank the
             // user's other fields.
             CUserBean user = s.user;
             user.strRemarks = text;
             user.strPassword.clear(); // kept
             return NameCheckTests::NameSvc()->UserModifyElement(user);
         }},
        // Not read or written by the client, but a text the service takes.
        {"vehicle reserved text", KindLine, [](Stored&, const std::string& text, int nRow) {
             std::list<CVehicleInfo> add{VehicleWith(text, nRow)};
             std::list<CBatchTaskResult> results;
             const int rc = NameCheckTests::NameSvc()->BatchAddVehicle(1, add, results);
             // A batch answers twice: once for the call and once per vehicle. A call that returns
             // 0 can still hold a refused vehicle, so the code of the single entry is the one
             // compared; the call's own code counts when it failed or gave no entries.
             return rc != 0 || results.empty() ? rc : results.front().nResult;
         }},
        {"vehicle reserved text edited", KindLine, [](Stored& s, const std::string& text, int) {
             CVehicleInfo v;
             if (const int rc = NameCheckTests::NameSvc()->VehicleGetMemberInfo(s.lVehicle, v))
                 return rc;
             v.strReserved = QString::fromStdString(text);
             return NameCheckTests::NameSvc()->VehicleEditMemberInfo(v);
         }},
        {"LED text", KindLed, [](Stored&, const std::string& text, int) {
             CVideoWallLEDBean led = LedWith(text);
             // moveTop() keeps the height, so the area moves from y 0 to 5040 down to 10080 to
             // 15120 and does not overlap the first LED.
             led.rcArea.moveTop(10080); // below the fixture's LED
             const int rc = NameCheckTests::NameSvc()->VideoWallAddLED(kLedWall, led);
             // An accepted LED is removed at once. The carriage return and the markup are both
             // accepted, so the second would otherwise land on the first, and
             // refusedChangesKeepTheText() expects a single LED on this wall. A failed removal
             // becomes the row's answer.
             if (rc == 0) {
                 std::list<CBatchTaskResult> added{CBatchTaskResult(led.lLedId, -1)};
                 if (const int rc = NameCheckTests::NameSvc()->VideoWallDelLED(kLedWall, added))
                     return rc;
             }
             return rc;
         }},
        {"LED text edited", KindLed, [](Stored& s, const std::string& text, int) {
             // The area is the one the LED was added with, so the edit changes nothing but the
             // text.
             CVideoWallLEDBean led = LedWith(text);
             led.lLedId = s.lLed;
             return NameCheckTests::NameSvc()->VideoWallEditLED(kLedWall, led);
         }},
    };
    return calls;
}

// Shared by the last text case and by the final check, which compares it byte for byte. The tags
// and the entity are there to show up any escaping or unescaping on the way into or out of the
// store.
const QByteArray kMarkup("<b>Gate</b> &amp;");

// The texts tried, with the code each kind of text answers. Markup comes
// last: every text an operation keeps is then the markup.
struct TextCase
{
    const char* szCase;
    QByteArray text;
    // Indexed by Kind. For "line feed" the codes {2, 0, 2, 2} mean that only remarks may hold an
    // LF; for "carriage return" {2, 2, 2, 0} lets only the LED text through.
    int nCode[KindCount]; // name, remarks, line, LED
};

const std::vector<TextCase>& TextCases()
{
    // The NUL case states its length (4 + 1 + 6 = 11), since the literal alone would be cut to
    // "Gate" and accepted. Some literals are split after a hex escape because the escape swallows
    // every hex digit that follows: "\xAE" directly before "exe" would read the "e" as part of the
    // number. The blank case mixes ASCII spaces with the ideographic space U+3000.
    static const std::vector<TextCase> cases = {
        {"line feed", QByteArray("Gate\nCamera"), {2, 0, 2, 2}},
        {"carriage return", QByteArray("Gate\rCamera"), {2, 2, 2, 0}},
        {"CR LF", QByteArray("Gate\r\nCamera"), {2, 2, 2, 2}},
        {"nul", QByteArray("Gate\0Camera", 11), {2, 2, 2, 2}},
        {"escape", QByteArray("Gate\x1B[31m"), {2, 2, 2, 2}},
        {"C1 control", QByteArray("Gate\xC2\x85"), {2, 2, 2, 2}},
        {"invalid UTF-8", QByteArray("Gate\xC3\x28"), {2, 2, 2, 2}},
        {"overlong slash", QByteArray("Gate\xC0\xAF"), {2, 2, 2, 2}},
        {"right-to-left override", QByteArray("Gate\xE2\x80\xAE"
                                              "exe.gpj"),
         {2, 2, 2, 2}},
        {"left-to-right embedding", QByteArray("\xE2\x80\xAA"
                                               "Gate"),
         {2, 2, 2, 2}},
        {"first strong isolate", QByteArray("\xE2\x81\xA8"
                                            "Gate"),
         {2, 2, 2, 2}},
        {"pop directional isolate", QByteArray("Gate\xE2\x81\xA9"), {2, 2, 2, 2}},
        {"line separator", QByteArray("Gate\xE2\x80\xA8"
                                      "Camera"),
         {2, 2, 2, 2}},
        {"blank", QByteArray("  \xE3\x80\x80 "), {2139, 2, 2, 2139}},
        {"too long", QByteArray(1000, 'x'), {2140, 2140, 2140, 2140}},
        {"markup", kMarkup, {0, 0, 0, 0}},
    };
    return cases;
}

} // namespace NameCheckTests


// The slots depend on each other and on their order, which Qt Test takes from the declaration: one
// fixture for the whole class, then the rows that change it, then the check of what remained. Run
// alone, refusedChangesKeepTheText() fails, because the records still hold the fixture's own
// texts, such as "Gates".
class TestNameChecks : public QObject
{
    Q_OBJECT
private:
    // Lives for the whole class: filled once in initTestCase() and handed to every row.
    NameCheckTests::Stored m_stored;
    // Not a using-declaration: this file shares a unity batch with others
    // that have an svc() of their own.
    static CServiceManager* svc() { return NameCheckTests::NameSvc(); }

private slots:
    // Creates or looks up one object of each sort that the modifying rows need. A failed check
    // returns at once and Qt Test then skips the test functions, so no row runs on a half-filled
    // m_stored.
    void initTestCase()
    {
        using namespace NameCheckTests;
        // Set before the service is rebuilt, so that it starts with the clock already in place.
        SimControl::SetClock(kNamesClock);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        long long root = -1;
        QCOMPARE(NameCheckTests::NameSvc()->GetCollectRoot(root), 0);
        COrgBean folder;
        folder.lParentId = root;
        folder.nOrgType = 3;
        folder.strOrgName = "Gates";
        QCOMPARE(NameCheckTests::NameSvc()->AddOrgInfo(folder), 0);
        m_stored.lFolder = folder.lOrgId;
        CPatrolBean sequence;
        sequence.strName = "Night round";
        sequence.nInterval = 30;
        QCOMPARE(NameCheckTests::NameSvc()->PatrolAddElement(sequence), 0);
        m_stored.lSequence = sequence.lId;
        m_stored.tag.lChnId = RecordedCamera();
        m_stored.tag.nTagTime = N_TIME_T(kNamesToday - 86400 + 9 * 3600);
        m_stored.tag.strTagName = "Van";
        // The member itself is passed, not a local, so what the service writes into the tag is
        // there for the later renames.
        QCOMPARE(NameCheckTests::NameSvc()->AvAddChnTag(m_stored.tag, 1, ""), 0);
        CAlarmPlanBean plan = PlanNamed("Lobby");
        QCOMPARE(NameCheckTests::NameSvc()->AlarmAddPlan(plan), 0);
        m_stored.lPlan = plan.lPlanId;
        CVideoWallLEDBean led = LedWith("Welcome");
        QCOMPARE(NameCheckTests::NameSvc()->VideoWallAddLED(kLedWall, led), 0);
        m_stored.lLed = led.lLedId;
        CViewBean view;
        view.strName = "Entrances";
        QCOMPARE(NameCheckTests::NameSvc()->ViewAddElement(view), 0);
        m_stored.lView = view.lId;
        CPatrolPlanInfo viewPlan = ViewPlanNamed("Rounds", view.lId);
        QCOMPARE(NameCheckTests::NameSvc()->ViewPlanAddElement(viewPlan), 0);
        m_stored.lViewPlan = viewPlan.lPlanId;
        m_stored.lAlarm = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, RecordedCamera(), 2);
        QVERIFY(m_stored.lAlarm > 0);
        QList<CFaceLibInfo> libs;
        QCOMPARE(NameCheckTests::NameSvc()->AccessGetDevLib(TestEnv::DeviceId("Main Gate Face Terminal"), libs), 0);
        // Looks for the "Employees" library of the terminal and keeps its first person together
        // with the library id, which the final check needs to run the same query. Without such a
        // library lFaceId is not set and the check after the loop stops the fixture.
        for (const CFaceLibInfo& lib : libs) {
            if (lib.strName != QStringLiteral("Employees"))
                continue;
            CAlarmQueryCond cond;
            // One person is enough, and a page of one lets the final check expect exactly one
            // entry.
            cond.nPageSize = 1;
            cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(lib.lLibId)));
            unsigned int total = 0;
            QList<CFaceInfo> page;
            QCOMPARE(NameCheckTests::NameSvc()->FaceQueryLib(-1, cond, total, page), 0);
            QVERIFY(!page.isEmpty());
            m_stored.accessPerson = page.first();
            m_stored.lAccessLib = lib.lLibId;
        }
        QVERIFY(m_stored.accessPerson.lFaceId > 0);
        std::list<CUserBean> users;
        QCOMPARE(NameCheckTests::NameSvc()->UserQueryElement(users), 0);
        // Finds the operator's id in the list, then reads the full record by that id, because the
        // remarks rows send the entire user back.
        for (const CUserBean& user : users)
            if (user.strUserName == "operator")
                QCOMPARE(NameCheckTests::NameSvc()->UserGetElement(user.lUserId, m_stored.user), 0);
        QVERIFY(m_stored.user.lUserId > 0);
        std::list<CPlanTemplateInfo> templates;
        QCOMPARE(NameCheckTests::NameSvc()->GetAllAcsTemplate(templates), 0);
        QVERIFY(!templates.empty());
        m_stored.nAcsTemplate = static_cast<unsigned int>(templates.front().lId);
        std::list<CChannelBean> doors;
        QCOMPARE(NameCheckTests::NameSvc()->DevGetChannelList(TestEnv::DeviceId("Door Controller"), CHN_TYPE_DOOR, 128, doors), 0);
        QVERIFY(!doors.empty());
        m_stored.lDoor = doors.front().lChnId;
        m_stored.lFaceDevice = TestEnv::DeviceId("NVR Building A");
        m_stored.lAccessDevice = TestEnv::DeviceId("Main Gate Face Terminal");
        QVERIFY(m_stored.lFaceDevice > 0 && m_stored.lAccessDevice > 0);
        // An empty reserved text has to be accepted, since this vehicle is the one the editing
        // rows work on.
        std::list<CVehicleInfo> vehicles{VehicleWith("", 99999)};
        std::list<CBatchTaskResult> added;
        QCOMPARE(NameCheckTests::NameSvc()->BatchAddVehicle(1, vehicles, added), 0);
        // The batch call can succeed while its entry is refused, so the entry is checked before
        // its id is taken.
        QCOMPARE(added.front().nResult, 0);
        m_stored.lVehicle = added.front().lId;
    }
    // Runs even when the fixture failed, possibly before the login, so the logout's answer is not
    // compared. The simulated clock is reset because it outlives this class and would otherwise
    // reach the next tests in the process.
    void cleanupTestCase()
    {
        CodeNotChecked(NameCheckTests::NameSvc()->SessionLogout());
        SimControl::SetClock(0);
    }

    // Crosses every operation with every text, one operation at a time, so the markup is the last
    // text each of them gets. Swapping the two loops would keep that, but reordering the cases
    // would break the final check.
    void textsAreCheckedAlike_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("code");
        const auto& calls = NameCheckTests::TextCalls();
        for (size_t c = 0; c < calls.size(); ++c)
            for (const NameCheckTests::TextCase& text : NameCheckTests::TextCases()) {
                // The acknowledgement takes a C string, so the NUL text reaches it as "Gate", a
                // valid remark: the row expects 0 where the table's remarks column says 2.
                const bool cut = calls[c].bCString && text.text.contains('\0');
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(calls[c].szOperation), QLatin1String(text.szCase))))
                    << int(c) << text.text << (cut ? 0 : text.nCode[calls[c].eKind]);
            }
    }
    void textsAreCheckedAlike()
    {
        QFETCH(int, call);
        QFETCH(QByteArray, text);
        QFETCH(int, code);
        // Counts the rows actually run, starting at 1 and going on across all operations. The
        // plates, tag times, preset and route numbers derive from it, so it must not restart with
        // each operation.
        static int row = 0;
        ++row;
        // toStdString() goes by length, so an embedded NUL is still in the text when the operation
        // gets it.
        QCOMPARE(NameCheckTests::TextCalls().at(size_t(call)).fn(m_stored, text.toStdString(), row), code);
    }

    // The changes above took the markup last and refused what was invalid:
    // the stored texts are the markup, byte for byte.
    void refusedChangesKeepTheText()
    {
        using namespace NameCheckTests;
        // Compared as std::string, so a difference in any byte shows, including a trailing space:
        // the renaming calls pass the text as it is, unlike the adding ones.
        const std::string markup = kMarkup.toStdString();
        COrgBean folder;
        QCOMPARE(NameCheckTests::NameSvc()->OrgGetLogicOrgBean(m_stored.lFolder, folder), 0);
        QCOMPARE(folder.strOrgName, markup);
        CPatrolBean sequence;
        QCOMPARE(NameCheckTests::NameSvc()->PatrolGetElement(m_stored.lSequence, sequence), 0);
        QCOMPARE(sequence.strName, markup);
        // Name and description were set by separate calls. Finding both shows that changing one
        // did not undo the other; the alarm plan and the device are checked the same way.
        QCOMPARE(sequence.strDesc, markup);
        CAlarmPlanBean plan;
        QCOMPARE(NameCheckTests::NameSvc()->AlarmGetPlan(m_stored.lPlan, plan), 0);
        QCOMPARE(plan.strPlanName, markup);
        QCOMPARE(plan.strRemark, markup);
        CViewBean view;
        QCOMPARE(NameCheckTests::NameSvc()->ViewGetElement(m_stored.lView, view), 0);
        // Only the description is compared, as no row renames the fixture's view; the "view" rows
        // add views of their own.
        QCOMPARE(view.strDesc, markup);
        CDeviceBean dev;
        QCOMPARE(NameCheckTests::NameSvc()->DevGetElement(kRenamedDevice, dev), 0);
        QCOMPARE(dev.strName, markup);
        QCOMPARE(dev.strUser, markup);
        std::list<CVideoWallLEDBean> leds;
        QCOMPARE(NameCheckTests::NameSvc()->VideoWallGetLEDList(kLedWall, leds), 0);
        // Exactly the fixture's LED: those added by the rows were removed again, and refused ones
        // must not have been stored.
        QCOMPARE(int(leds.size()), 1);
        QCOMPARE(leds.front().strText, markup);
        CUserBean user;
        QCOMPARE(NameCheckTests::NameSvc()->UserGetElement(m_stored.user.lUserId, user), 0);
        QCOMPARE(user.strRemarks, markup);
        CAlarmQueryCond cond;
        cond.nPageSize = 1;
        cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(m_stored.lAccessLib)));
        unsigned int total = 0;
        QList<CFaceInfo> page;
        QCOMPARE(NameCheckTests::NameSvc()->FaceQueryLib(-1, cond, total, page), 0);
        QCOMPARE(page.size(), 1);
        // Makes sure the query returned the person that was edited, so the name compared next is
        // the right one.
        QCOMPARE(page.first().lFaceId, m_stored.accessPerson.lFaceId);
        QCOMPARE(page.first().strName, markup);
    }
};

CORVANE_TEST(TestNameChecks)
#include "tst_names.moc"
