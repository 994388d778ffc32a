#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "devices/PtzMotion.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

#include <mutex>

namespace {

CServiceManager* LinkSvc()
{
    return CServiceManager::GetInstance();
}

CAlarmLinkActBean LinkAction(long long lResId, int nLive, int nPreset = -1, int nSwitch = -1, int nWall = 0)
{
    CAlarmLinkActBean a;
    a.lResId = lResId;
    a.nLiveTime = nLive;
    a.nPresetNo = nPreset;
    a.nSwitchNo = nSwitch;
    a.nTvwall = nWall;
    if (nPreset > 0)
        a.strPresetName = "Reception Desk";
    if (nSwitch >= 0)
        a.strSwitchName = "Out";
    return a;
}

CAlarmLinkActCfg LinkCfg(std::initializer_list<CAlarmLinkActBean> actions, int nMail = 0)
{
    CAlarmLinkActCfg cfg;
    cfg.nSendMail = nMail;
    for (const CAlarmLinkActBean& a : actions)
        cfg.mapLinkAct[a.lResId] = a;
    return cfg;
}

// Events the linkage raises, collected on the service's threads.
class LinkSink : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* p) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        types.push_back(p->nType);
        if (p->nType == SVC_EVENT_ALARM_LIVE_LINK)
            live = *reinterpret_cast<const std::list<CLinkLiveBean>*>(p->lParam2);
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return types.size();
    }
    std::mutex mutex;
    std::vector<int> types;
    std::list<CLinkLiveBean> live;
};

} // namespace

// Alarm linkage stored per camera or device and alarm type: validated,
// read back, copied to other elements all or none, kept across a rename of
// the alarm input it is keyed by, and carried out when the alarm comes.
class TestAlarmLinkage : public QObject, private TestEnv::DefaultSite
{
    Q_OBJECT
private:
    long long camA1 = -1;

private slots:
    void init()
    {
        QCOMPARE(StartDefaultSite(), 0);
        camA1 = TestEnv::ChannelId(nvr, 0, 1);
    }
    void cleanup()
    {
        SimControl::ClearFaults();
        SimControl::ClearPermissionOverrides();
    }

    void aStoredLinkageReadsBackInResourceOrder()
    {
        CAlarmLinkActCfg cfg = LinkCfg({LinkAction(domeCam, 30, 2, 0, 1), LinkAction(camA1, 60), LinkAction(nvr, -1, -1, 1)}, 1);
        QCOMPARE(LinkSvc()->AlarmSetLink(domeCam, ALARM_TYPE_MOTION_START, "", cfg), 0);
        CAlarmLinkActCfg back;
        QCOMPARE(LinkSvc()->AlarmGetLink(domeCam, ALARM_TYPE_MOTION_START, "", back), 0);
        QVERIFY(back == cfg);
        QVERIFY(back.mapLinkAct.begin()->first == nvr);
        // Another type of the same camera has nothing linked.
        QCOMPARE(LinkSvc()->AlarmGetLink(domeCam, ALARM_TYPE_TAMPERING_START, "", back), 0);
        QVERIFY(back.mapLinkAct.empty() && back.nSendMail == 0);
    }

    void aLinkageThatCannotBeRightIsRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("live");
        QTest::addColumn<int>("walls");
        QTest::addColumn<long long>("resource");
        QTest::addColumn<int>("code");
        QTest::newRow("unknown type") << 20 << "" << 30 << 0 << 0LL << 2;
        QTest::newRow("key on a type without inputs") << int(ALARM_TYPE_MOTION_START) << "0" << 30 << 0 << 0LL << 2;
        QTest::newRow("input the element lacks") << int(ALARM_TYPE_ALARM_INPUT_START) << "7" << 30 << 0 << 0LL << 2;
        QTest::newRow("input named, not numbered") << int(ALARM_TYPE_ALARM_INPUT_START) << "Alarm In 1" << 30 << 0 << 0LL << 2;
        QTest::newRow("no live time") << int(ALARM_TYPE_MOTION_START) << "" << 0 << 0 << 0LL << 2;
        QTest::newRow("two rows to the wall") << int(ALARM_TYPE_MOTION_START) << "" << 30 << 2 << 0LL << 2;
        QTest::newRow("resource that does not exist") << int(ALARM_TYPE_MOTION_START) << "" << 30 << 0 << 424242LL << 8;
    }
    void aLinkageThatCannotBeRightIsRefused()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(int, live);
        QFETCH(int, walls);
        QFETCH(long long, resource);
        QFETCH(int, code);
        CAlarmLinkActCfg cfg = LinkCfg({LinkAction(resource ? resource : camA1, live, -1, -1, walls > 0 ? 1 : 0),
                                        LinkAction(TestEnv::ChannelId(nvr, 0, 2), 30, -1, -1, walls > 1 ? 1 : 0)});
        QCOMPARE(LinkSvc()->AlarmSetLink(dome, type, key.toStdString(), cfg), code);
        CAlarmLinkActCfg back;
        SVC_VERIFY(LinkSvc()->AlarmGetLink(dome, ALARM_TYPE_MOTION_START, "", back));
        QVERIFY(back.mapLinkAct.empty());
    }

    void anOperatorWithoutAlarmConfigurationCannotChangeIt()
    {
        QCOMPARE(LinkSvc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
        CAlarmLinkActCfg cfg = LinkCfg({LinkAction(camA1, 30)});
        QCOMPARE(LinkSvc()->AlarmSetLink(camA1, ALARM_TYPE_MOTION_START, "", cfg), int(SVC_ERR_NO_DEVICE_PERMISSION));
        std::list<long long> targets{camA1};
        QCOMPARE(LinkSvc()->CopyAlarmCfg(targets, ALARM_TYPE_MOTION_START, "", cfg), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // The camera's rights word no longer offers its alarm configuration.
        CChannelBean chn;
        QCOMPARE(LinkSvc()->GetChnInfo(camA1, chn), 0);
        QCOMPARE(chn.nRights & 0x2000u, 0u);
    }

    void renamingAnInputKeepsItsLinkage()
    {
        std::list<CResourceBean> inputs;
        QCOMPARE(LinkSvc()->DevGetSwitchInList(nvr, inputs), 0);
        QCOMPARE(int(inputs.size()), 4);
        QCOMPARE(inputs.front().lId, 0LL);
        CAlarmLinkActCfg cfg = LinkCfg({LinkAction(camA1, 30)}, 1);
        QCOMPARE(LinkSvc()->AlarmSetLink(nvr, ALARM_TYPE_ALARM_INPUT_START, "1", cfg), 0);

        std::list<tagAlarmInputParam> params;
        QCOMPARE(LinkSvc()->DevGetAlarmInputConfig(nvr, params), 0);
        tagAlarmInputParam second = *std::next(params.begin());
        QCOMPARE(second.lSwitchInNo, 1LL);
        second.strAlarmName = "Back Door";
        second.nStatus = 2;
        QCOMPARE(LinkSvc()->DevSetAlarmInputConfig(nvr, second), 0);

        QCOMPARE(LinkSvc()->DevGetSwitchInList(nvr, inputs), 0);
        QCOMPARE(QString::fromStdString(std::next(inputs.begin())->strName), QStringLiteral("Back Door"));
        CAlarmLinkActCfg back;
        QCOMPARE(LinkSvc()->AlarmGetLink(nvr, ALARM_TYPE_ALARM_INPUT_START, "1", back), 0);
        QVERIFY(back == cfg);
        QCOMPARE(LinkSvc()->DevGetAlarmInputConfig(nvr, params), 0);
        QCOMPARE(std::next(params.begin())->nStatus, 2);
        QCOMPARE(params.front().strAlarmName, std::string("Alarm In 1"));

        // Settings the form would not accept are refused by the service too.
        const std::pair<const char*, int> bad[] = {{"Door/Gate", SVC_ERR_INVALID_PARAMETER},
                                                   {"", SVC_ERR_NAME_EMPTY},
                                                   {"An alarm input name too long", SVC_ERR_NAME_TOO_LONG}};
        for (const auto& name : bad) {
            tagAlarmInputParam p = second;
            p.strAlarmName = name.first;
            QCOMPARE(LinkSvc()->DevSetAlarmInputConfig(nvr, p), name.second);
        }
        tagAlarmInputParam missing = second;
        missing.lSwitchInNo = 9;
        QCOMPARE(LinkSvc()->DevSetAlarmInputConfig(nvr, missing), int(SVC_ERR_INVALID_PARAMETER));
    }

    void aCopyWithOneBadTargetChangesNone()
    {
        const long long offline = TestEnv::ChannelId(TestEnv::DeviceId("Loading Bay Camera"), 0, 1);
        const long long face = TestEnv::ChannelId(TestEnv::DeviceId("Reception Face Camera"), 0, 1);
        CAlarmLinkActCfg cfg = LinkCfg({LinkAction(domeCam, 60, 3)}, 1);
        std::list<long long> targets{face, offline, domeCam};
        QCOMPARE(LinkSvc()->CopyAlarmCfg(targets, ALARM_TYPE_MOTION_START, "", cfg), int(SVC_ERR_DISCONNECTED));
        for (long long id : targets) {
            CAlarmLinkActCfg back;
            QCOMPARE(LinkSvc()->AlarmGetLink(id, ALARM_TYPE_MOTION_START, "", back), 0);
            QVERIFY(back.mapLinkAct.empty());
        }
        targets = {face, domeCam, face};
        QCOMPARE(LinkSvc()->CopyAlarmCfg(targets, ALARM_TYPE_MOTION_START, "", cfg), 0);
        for (long long id : {face, domeCam}) {
            CAlarmLinkActCfg back;
            QCOMPARE(LinkSvc()->AlarmGetLink(id, ALARM_TYPE_MOTION_START, "", back), 0);
            QVERIFY(back == cfg);
        }
    }

    void anAlarmCarriesOutItsLinkage()
    {
        LinkSink sink;
        QCOMPARE(LinkSvc()->AttachServiceEvent(&sink, std::list<tagEventGroup>{EVENT_GROUP_ALARM_LIVE, EVENT_GROUP_ALARM_MAIL}), 0);
        // The dome's motion: its own live view and preset 2, the dome's
        // output, the recorder's second output, and a mail.
        CAlarmLinkActCfg cfg = LinkCfg({LinkAction(domeCam, 30, 2, 0), LinkAction(nvr, -1, -1, 1)}, 1);
        QCOMPARE(LinkSvc()->AlarmSetLink(domeCam, ALARM_TYPE_MOTION_START, "", cfg), 0);
        const Svc::Ptz::Pose before = Svc::Ptz::PoseOf(domeCam);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, domeCam) > 0);
        QVERIFY(SimControl::WaitAlarms(15000));
        QVERIFY(SimControl::WaitIdle(15000));
        SVC_VERIFY(LinkSvc()->DetachServiceEvent(&sink, std::list<tagEventGroup>{EVENT_GROUP_ALARM_LIVE, EVENT_GROUP_ALARM_MAIL}));

        QVERIFY(std::count(sink.types.begin(), sink.types.end(), int(SVC_EVENT_ALARM_MAIL)) == 1);
        QCOMPARE(int(sink.live.size()), 1);
        QCOMPARE(sink.live.front().lChnId, domeCam);
        QCOMPARE(sink.live.front().nPlayTime, 30);
        QVERIFY(!(Svc::Ptz::PoseOf(domeCam) == before));
        QCOMPARE(Svc::Ptz::PoseOf(domeCam).dPan, 94.0);
        std::list<CChannelBean> outputs(3);
        auto it = outputs.begin();
        (it++)->lChnId = TestEnv::ChannelId(dome, 3, 1);
        (it++)->lChnId = TestEnv::ChannelId(nvr, 3, 2);
        it->lChnId = TestEnv::ChannelId(nvr, 3, 1);
        QCOMPARE(LinkSvc()->GetAlarmOutputStatus(outputs), 0);
        it = outputs.begin();
        QCOMPARE((it++)->oAlarmOutStatus.nOutState, 0); // triggered
        QCOMPARE((it++)->oAlarmOutStatus.nOutState, 0);
        QCOMPARE(it->oAlarmOutStatus.nOutState, 1); // not linked: still cleared

        // Another type of the same camera links nothing.
        QCOMPARE(LinkSvc()->AttachServiceEvent(&sink, std::list<tagEventGroup>{EVENT_GROUP_ALARM_LIVE, EVENT_GROUP_ALARM_MAIL}), 0);
        const size_t seen = sink.Count();
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_END, domeCam) > 0);
        QVERIFY(SimControl::WaitAlarms(15000));
        QVERIFY(SimControl::WaitIdle(15000));
        SVC_VERIFY(LinkSvc()->DetachServiceEvent(&sink, std::list<tagEventGroup>{EVENT_GROUP_ALARM_LIVE, EVENT_GROUP_ALARM_MAIL}));
        QCOMPARE(sink.Count(), seen);
    }

    void anInputAlarmTakesTheLinkageOfItsNumber()
    {
        LinkSink sink;
        QCOMPARE(LinkSvc()->AttachServiceEvent(&sink, EVENT_GROUP_ALARM_LIVE), 0);
        CAlarmLinkActCfg cfg = LinkCfg({LinkAction(camA1, 10)});
        QCOMPARE(LinkSvc()->AlarmSetLink(nvr, ALARM_TYPE_ALARM_INPUT_START, "2", cfg), 0);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_ALARM_INPUT_START, TestEnv::ChannelId(nvr, 2, 3)) > 0);
        QVERIFY(SimControl::WaitAlarms(15000));
        QVERIFY(SimControl::WaitIdle(15000));
        SVC_VERIFY(LinkSvc()->DetachServiceEvent(&sink, EVENT_GROUP_ALARM_LIVE));
        QCOMPARE(int(sink.live.size()), 1);
        QCOMPARE(sink.live.front().lChnId, camA1);
        QCOMPARE(sink.live.front().nPlayTime, 10);
    }
};

CORVANE_TEST(TestAlarmLinkage)

namespace {

CAlarmLinkRule PlanRule(long long lSource, int nType, int nLive = 0, long long lLiveChn = 0)
{
    CAlarmLinkRule r;
    r.oAlarmSrc.nAlarmType = nType;
    r.oAlarmSrc.lSourceId = lSource;
    for (int i = 0; i < nLive; ++i) {
        CLinkLiveBean live;
        live.lChnId = lLiveChn + i;
        r.listLive.push_back(live);
    }
    return r;
}

CAlarmPlanBean PlanOf(const char* szName, long long lTemplate, std::initializer_list<CAlarmLinkRule> rules)
{
    CAlarmPlanBean plan;
    plan.strPlanName = szName;
    plan.lTemplateId = lTemplate;
    plan.listRule = rules;
    return plan;
}

} // namespace

// Alarm plans stored with their rules, held to the wizard's limits, enabled
// and disabled per plan, and acting on alarms of their sources inside their
// time template only.
class TestAlarmPlans : public QObject, private TestEnv::DefaultSite
{
    Q_OBJECT
private:
    long long camA1 = -1;

private slots:
    void init()
    {
        QCOMPARE(StartDefaultSite(), 0);
        camA1 = TestEnv::ChannelId(nvr, 0, 1);
    }
    void cleanup() { SimControl::SetClock(0); }

    void aPlanReadsBackWithItsRules()
    {
        std::list<CPlanTemplateInfo> templates;
        QCOMPARE(LinkSvc()->TemplateGetAll(templates), 0);
        QVERIFY(templates.size() >= 2);
        CAlarmPlanBean plan = PlanOf("Lobby", templates.front().lId, {PlanRule(domeCam, ALARM_TYPE_MOTION_START, 2, camA1)});
        plan.nSoundEnable = 1;
        plan.strSoundText = "${1} ${2} ${9}";
        CLinkPresetBean preset;
        preset.lChnId = domeCam;
        preset.nPresetNo = 3;
        plan.listRule.front().listPreset.push_back(preset);
        QCOMPARE(LinkSvc()->AlarmAddPlan(plan), 0);
        QVERIFY(plan.lPlanId > 0);
        CAlarmPlanBean back;
        QCOMPARE(LinkSvc()->AlarmGetPlan(plan.lPlanId, back), 0);
        QCOMPARE(back.strSoundText, plan.strSoundText);
        QCOMPARE(int(back.listRule.size()), 1);
        QVERIFY(back.listRule.front().oAlarmSrc == plan.listRule.front().oAlarmSrc);
        QCOMPARE(int(back.listRule.front().listLive.size()), 2);
        QCOMPARE(back.listRule.front().listPreset.front().nPresetNo, 3);
        std::list<CAlarmPlanInfo> all;
        QCOMPARE(LinkSvc()->AlarmGetAllPlans(all), 0);
        QCOMPARE(int(all.size()), 1);
        QCOMPARE(all.front().strPlanName, std::string("Lobby"));
    }

    void aPlanBeyondTheLimitsIsRefused_data()
    {
        QTest::addColumn<int>("sources");
        QTest::addColumn<int>("livePerSource");
        QTest::addColumn<int>("code");
        QTest::newRow("128 sources") << 128 << 0 << 0;
        QTest::newRow("129 sources") << 129 << 0 << 2;
        QTest::newRow("16 in a tab") << 1 << 16 << 0;
        QTest::newRow("17 in a tab") << 1 << 17 << 2;
        QTest::newRow("256 of a kind") << 16 << 16 << 0;
        QTest::newRow("257 of a kind") << 17 << 16 << 2;
        QTest::newRow("no source") << 0 << 0 << 2;
    }
    void aPlanBeyondTheLimitsIsRefused()
    {
        QFETCH(int, sources);
        QFETCH(int, livePerSource);
        QFETCH(int, code);
        CAlarmPlanBean plan = PlanOf("Limits", 1, {});
        // Sources are distinct: one alarm type of many cameras and devices.
        static const int types[] = {ALARM_TYPE_MOTION_START, ALARM_TYPE_MOTION_END, ALARM_TYPE_TAMPERING_START,
                                    ALARM_TYPE_TAMPERING_END, ALARM_TYPE_VIDEO_LOSS_START, ALARM_TYPE_VIDEO_LOSS_END,
                                    ALARM_TYPE_INTRUSION, ALARM_TYPE_CROSS_LINE, ALARM_TYPE_MANUAL_ALARM};
        for (int i = 0; i < sources; ++i)
            plan.listRule.push_back(PlanRule(TestEnv::ChannelId(nvr, 0, 1 + i % 16), types[i / 16], livePerSource, camA1));
        QCOMPARE(LinkSvc()->AlarmAddPlan(plan), code);
        std::list<CAlarmPlanInfo> all;
        QCOMPARE(LinkSvc()->AlarmGetAllPlans(all), 0);
        QCOMPARE(int(all.size()), code == 0 ? 1 : 0);
    }

    void aPlanNameIsTakenOnce()
    {
        CAlarmPlanBean first = PlanOf("Night Watch", 1, {PlanRule(domeCam, ALARM_TYPE_MOTION_START)});
        QCOMPARE(LinkSvc()->AlarmAddPlan(first), 0);
        CAlarmPlanBean second = PlanOf("Night Watch", 1, {PlanRule(camA1, ALARM_TYPE_MOTION_START)});
        QCOMPARE(LinkSvc()->AlarmAddPlan(second), int(SVC_ERR_NAME_EXISTS));
        CAlarmPlanInfo probe;
        probe.strPlanName = "Night Watch";
        QCOMPARE(LinkSvc()->CheckAlarmNameExit(probe), int(SVC_ERR_NAME_EXISTS));
        probe.lPlanId = first.lPlanId; // its own name
        QCOMPARE(LinkSvc()->CheckAlarmNameExit(probe), 0);
        first.strRemark = "Edited";
        QCOMPARE(LinkSvc()->AlarmModifyPlan(first.lPlanId, first), 0);
        probe.strPlanName = "";
        QCOMPARE(LinkSvc()->CheckAlarmNameExit(probe), int(SVC_ERR_NAME_EMPTY));
    }

    void enablingAnswersPerPlan()
    {
        CAlarmPlanBean plan = PlanOf("Doors", 1, {PlanRule(domeCam, ALARM_TYPE_MOTION_START)});
        QCOMPARE(LinkSvc()->AlarmAddPlan(plan), 0);
        std::list<CBatchTaskResult> items{CBatchTaskResult(plan.lPlanId, -1), CBatchTaskResult(plan.lPlanId + 100, -1)};
        QCOMPARE(LinkSvc()->AlarmEnablePlan(0, items), 0);
        QCOMPARE(items.front().nResult, 0);
        QCOMPARE(items.back().nResult, int(SVC_ERR_OBJECT_NOT_FOUND));
        std::list<CAlarmPlanInfo> all;
        QCOMPARE(LinkSvc()->AlarmGetAllPlans(all), 0);
        QCOMPARE(all.front().nEnable, 0);
        QCOMPARE(LinkSvc()->AlarmDelPlan(items), 0);
        QCOMPARE(items.front().nResult, 0);
        QCOMPARE(items.back().nResult, int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(LinkSvc()->AlarmGetAllPlans(all), 0);
        QVERIFY(all.empty());
    }

    void aPlanActsInsideItsTemplateOnly_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("acts");
        // Template 2: Monday to Friday, 08:00-18:00.
        QTest::newRow("Monday morning") << QDateTime(QDate(2026, 1, 5), QTime(10, 0)) << true << true;
        QTest::newRow("Monday night") << QDateTime(QDate(2026, 1, 5), QTime(19, 0)) << true << false;
        QTest::newRow("Sunday morning") << QDateTime(QDate(2026, 1, 4), QTime(10, 0)) << true << false;
        QTest::newRow("disabled") << QDateTime(QDate(2026, 1, 5), QTime(10, 0)) << false << false;
    }
    void aPlanActsInsideItsTemplateOnly()
    {
        QFETCH(QDateTime, at);
        QFETCH(bool, enabled);
        QFETCH(bool, acts);
        CAlarmPlanBean plan = PlanOf("Office Hours", 2, {PlanRule(domeCam, ALARM_TYPE_MOTION_END, 1, camA1)});
        plan.nEnable = enabled ? 1 : 0;
        QCOMPARE(LinkSvc()->AlarmAddPlan(plan), 0);
        SimControl::SetClock(at.toSecsSinceEpoch());
        QVERIFY(SimControl::WaitAlarms(15000));
        LinkSink sink;
        QCOMPARE(LinkSvc()->AttachServiceEvent(&sink, EVENT_GROUP_ALARM_LIVE), 0);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_END, domeCam) > 0);
        QVERIFY(SimControl::WaitAlarms(15000));
        QVERIFY(SimControl::WaitIdle(15000));
        SVC_VERIFY(LinkSvc()->DetachServiceEvent(&sink, EVENT_GROUP_ALARM_LIVE));
        QCOMPARE(sink.Count() == 1, acts);
        if (acts) {
            QCOMPARE(sink.live.front().lChnId, camA1);
            QCOMPARE(sink.live.front().nPlayTime, 30);
        }
    }
};

CORVANE_TEST(TestAlarmPlans)
#include "tst_alarmlink.moc"
