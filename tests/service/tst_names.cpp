// Every operation that stores a name (or a text shown like one) refuses
// invalid UTF-8 and control characters with code 2 and keeps what it had,
// and takes markup as the plain text it is.
#include "ptzroutes.h"
#include "testenv.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "site/SiteGenerator.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>

#include <functional>
#include <map>

namespace NameCheckTests {

CServiceManager* svc() { return CServiceManager::GetInstance(); }

// The site's devices keep UTC+8; a day of the centre's recordings lies
// behind this clock.
const long long kNamesToday = QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
const long long kNamesClock = kNamesToday + 15 * 3600 + 30 * 60 - 8 * 3600;
const WALL_ID kLedWall = 2; // the controller wall

CHN_ID Dome() { return Svc::SiteGenerator::ChannelId(3, 0, 1); }
CHN_ID RecordedCamera() { return Svc::SiteGenerator::ChannelId(1, 0, 1); }

CVideoWallLEDBean LedWith(const std::string& strText)
{
    CVideoWallLEDBean led;
    led.rcArea = QRect(QPoint(0, 0), QPoint(3 * 10080, 5040));
    led.oFont.nFontSize = 2;
    led.strText = strText;
    return led;
}

// What each operation stored before the names are tried on it, and how a
// name reaches it. The first item of each kind is made by the fixture; the
// renames change it, the adds make another one.
struct Stored
{
    long long lFolder = 0;
    long long lSequence = 0;
    CPlaybackTagInfo tag;
    long long lPlan = 0;
    long long lLed = 0;
};

using NameCall = std::function<int(Stored&, const std::string&, int nRow)>;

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

const std::map<QString, NameCall>& NameCalls()
{
    static const std::map<QString, NameCall> calls = {
        {QStringLiteral("favourite folder"), [](Stored& s, const std::string& name, int) {
             long long root = -1;
             svc()->GetCollectRoot(root);
             COrgBean folder;
             folder.lParentId = root;
             folder.nOrgType = 3;
             folder.strOrgName = name + " new";
             (void)s;
             return svc()->AddOrgInfo(folder);
         }},
        {QStringLiteral("favourite folder renamed"), [](Stored& s, const std::string& name, int) {
             COrgBean folder;
             svc()->OrgGetLogicOrgBean(s.lFolder, folder);
             folder.strOrgName = name;
             return svc()->ModifyOrgInfo(folder);
         }},
        {QStringLiteral("sequence"), [](Stored&, const std::string& name, int) {
             CPatrolBean sequence;
             sequence.strName = name + " new";
             sequence.nInterval = 30;
             return svc()->PatrolAddElement(sequence);
         }},
        {QStringLiteral("sequence renamed"), [](Stored& s, const std::string& name, int) {
             CPatrolBean sequence;
             svc()->PatrolGetElement(s.lSequence, sequence);
             sequence.strName = name;
             return svc()->PatrolModifyElement(sequence);
         }},
        {QStringLiteral("tag"), [](Stored&, const std::string& name, int nRow) {
             CPlaybackTagInfo tag;
             tag.lChnId = RecordedCamera();
             tag.nTagTime = N_TIME_T(kNamesToday - 86400 + 10 * 3600 + nRow * 60);
             tag.strTagName = name;
             return svc()->AvAddChnTag(tag, 1, "");
         }},
        {QStringLiteral("tag renamed"), [](Stored& s, const std::string& name, int) {
             CPlaybackTagInfo tag = s.tag;
             tag.strTagName = name;
             return svc()->AvModifyTagName(tag, 1);
         }},
        {QStringLiteral("alarm plan"), [](Stored&, const std::string& name, int) {
             CAlarmPlanBean plan = PlanNamed(name + " new");
             return svc()->AlarmAddPlan(plan);
         }},
        {QStringLiteral("alarm plan renamed"), [](Stored& s, const std::string& name, int) {
             CAlarmPlanBean plan;
             svc()->AlarmGetPlan(s.lPlan, plan);
             plan.strPlanName = name;
             return svc()->AlarmModifyPlan(s.lPlan, plan);
         }},
        {QStringLiteral("PTZ preset"), [](Stored&, const std::string& name, int nRow) {
             CResourceBean preset(100 + nRow, name);
             return svc()->PtzSetPreset(Dome(), preset);
         }},
        {QStringLiteral("PTZ route"), [](Stored&, const std::string& name, int nRow) {
             CCruiseBean route = TwoStopRoute(1 + nRow % 8, name);
             svc()->PtzDelCruise(Dome(), route.nCruiseId);
             return svc()->PtzAddCruise(Dome(), route);
         }},
        {QStringLiteral("LED text"), [](Stored&, const std::string& name, int) {
             CVideoWallLEDBean led = LedWith(name + "\rsecond line");
             led.rcArea.moveTop(10080); // below the fixture's LED
             const int rc = svc()->VideoWallAddLED(kLedWall, led);
             if (rc == 0) {
                 std::list<CBatchTaskResult> added{CBatchTaskResult(led.lLedId, -1)};
                 svc()->VideoWallDelLED(kLedWall, added);
             }
             return rc;
         }},
        {QStringLiteral("LED text edited"), [](Stored& s, const std::string& name, int) {
             CVideoWallLEDBean led = LedWith("first line\r" + name);
             led.lLedId = s.lLed;
             return svc()->VideoWallEditLED(kLedWall, led);
         }},
    };
    return calls;
}

} // namespace NameCheckTests

using NameCheckTests::svc;

class TestNameChecks : public QObject
{
    Q_OBJECT
private:
    NameCheckTests::Stored m_stored;

private slots:
    void initTestCase()
    {
        SimControl::SetClock(NameCheckTests::kNamesClock);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        long long root = -1;
        QCOMPARE(svc()->GetCollectRoot(root), 0);
        COrgBean folder;
        folder.lParentId = root;
        folder.nOrgType = 3;
        folder.strOrgName = "Gates";
        QCOMPARE(svc()->AddOrgInfo(folder), 0);
        m_stored.lFolder = folder.lOrgId;
        CPatrolBean sequence;
        sequence.strName = "Night round";
        sequence.nInterval = 30;
        QCOMPARE(svc()->PatrolAddElement(sequence), 0);
        m_stored.lSequence = sequence.lId;
        m_stored.tag.lChnId = NameCheckTests::RecordedCamera();
        m_stored.tag.nTagTime = N_TIME_T(NameCheckTests::kNamesToday - 86400 + 9 * 3600);
        m_stored.tag.strTagName = "Van";
        QCOMPARE(svc()->AvAddChnTag(m_stored.tag, 1, ""), 0);
        CAlarmPlanBean plan = NameCheckTests::PlanNamed("Lobby");
        QCOMPARE(svc()->AlarmAddPlan(plan), 0);
        m_stored.lPlan = plan.lPlanId;
        CVideoWallLEDBean led = NameCheckTests::LedWith("Welcome");
        QCOMPARE(svc()->VideoWallAddLED(NameCheckTests::kLedWall, led), 0);
        m_stored.lLed = led.lLedId;
    }
    void cleanupTestCase()
    {
        svc()->SessionLogout();
        SimControl::SetClock(0);
    }

    void namesAreCleanTextOrRefused_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("code");
        const struct
        {
            const char* szKind;
            QByteArray name;
            int nCode;
        } kNames[] = {
            {"markup", QByteArray("<b>Gate</b> &amp;"), 0},
            {"newline", QByteArray("Gate\nCamera"), 2},
            {"escape", QByteArray("Gate\x1B[31m"), 2},
            {"nul", QByteArray("Gate\0Camera", 11), 2},
            {"C1 control", QByteArray("Gate\xC2\x85"), 2},
            {"invalid UTF-8", QByteArray("Gate\xC3\x28"), 2},
            {"overlong slash", QByteArray("Gate\xC0\xAF"), 2},
        };
        for (const auto& call : NameCheckTests::NameCalls())
            for (const auto& name : kNames)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(call.first, QLatin1String(name.szKind))))
                    << call.first << name.name << name.nCode;
    }
    void namesAreCleanTextOrRefused()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, name);
        QFETCH(int, code);
        static int row = 0;
        ++row;
        QCOMPARE(NameCheckTests::NameCalls().at(operation)(m_stored, name.toStdString(), row), code);
    }

    // The renames above took the markup first and refused the rest: the
    // stored names are still the markup, byte for byte.
    void aRefusedRenameKeepsTheName()
    {
        const std::string markup = "<b>Gate</b> &amp;";
        COrgBean folder;
        QCOMPARE(svc()->OrgGetLogicOrgBean(m_stored.lFolder, folder), 0);
        QCOMPARE(folder.strOrgName, markup);
        CPatrolBean sequence;
        QCOMPARE(svc()->PatrolGetElement(m_stored.lSequence, sequence), 0);
        QCOMPARE(sequence.strName, markup);
        CAlarmPlanBean plan;
        QCOMPARE(svc()->AlarmGetPlan(m_stored.lPlan, plan), 0);
        QCOMPARE(plan.strPlanName, markup);
        std::list<CVideoWallLEDBean> leds;
        QCOMPARE(svc()->VideoWallGetLEDList(NameCheckTests::kLedWall, leds), 0);
        QCOMPARE(int(leds.size()), 1);
        QCOMPARE(leds.front().strText, "first line\r" + markup);
    }
};

CORVANE_TEST(TestNameChecks)
#include "tst_names.moc"
