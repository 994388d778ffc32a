// Pages that hand a service event to their GUI thread as a copy: when such
// a page closes with the copy still queued to it, the copy (and what it
// carries) is freed unread, not leaked with the queue and not acted on by a
// page half torn down.
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "access/accessctrl_visitorcfg.h"
#include "access/accessfacelibform.h"
#include "access/accessfacelist.h"
#include "access/accessliveform.h"
#include "access/accessrecordform.h"
#include "alarms/alarmviewwidget.h"
#include "alarms/popalarmlist.h"
#include "core/service_events.h"
#include "face/face_configform.h"
#include "face/face_libform.h"
#include "face/face_liblist.h"
#include "live/patrolform.h"
#include "recplan/recplanform.h"
#include "live/viewconfigform.h"
#include "wall/canvas/wall_screen.h"
#include "wall/config/wallconfigform.h"
#include "wall/plans/wallscenepanel.h"

#include "SimControl.h"
#include "SvcEvents.h"

#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

#include <functional>
#include <list>
#include <memory>

namespace {

struct QueuedCopyCase
{
    const char* name;
    std::function<QWidget*()> make;
    int group;
    CEventBean event;
    // The event points at a payload: the copy queued to the page owns one.
    bool carriesPayload;
};

} // namespace

class TestQueuedEventCopies : public QObject
{
    Q_OBJECT
private:
    // Outlive every case: the events point at them while the service copies.
    CAlarmBean m_alarm;
    std::list<CLinkLiveBean> m_actions{CLinkLiveBean()};
    int m_maxX = 9000;
    int m_maxY = 9000;
    CADUCapability m_cap;
    std::list<COMMON_ID> m_libIds{1};

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_alarm.lAlarmId = 77;
    }

    void aClosingPageFreesTheCopiesQueuedToIt()
    {
        auto longParam = [](const void* p) { return reinterpret_cast<long long>(p); };
        CVideoWallSceneWndBean wnd;
        wnd.nWndId = 1;
        wnd.nWndNo = 1;
        wnd.nRight = 4000;
        wnd.nBottom = 4000;
        const QueuedCopyCase cases[] = {
            {"alarm mail list", [] { return new PopAlarmList; }, EVENT_GROUP_ALARM_MAIL,
             CEventBean(SVC_EVENT_ALARM_MAIL, 0, longParam(&m_alarm), 0), true},
            {"alarm view", [] { return new AlarmViewWidget(5); }, EVENT_GROUP_ALARM_LIVE,
             CEventBean(SVC_EVENT_ALARM_LIVE_LINK, longParam(&m_alarm), longParam(&m_actions), 0), true},
            {"sequence list", [] { return new PatrolForm; }, EVENT_GROUP_SEQUENCE,
             CEventBean(SVC_EVENT_SEQUENCES_CHANGED, 0, 0, 0), false},
            {"view list", [] { return new ViewConfigForm; }, EVENT_GROUP_VIEW,
             CEventBean(SVC_EVENT_VIEWS_CHANGED, 0, 0, 0), false},
            {"wall scene panel",
             [] {
                 auto* panel = new WallScenePanel;
                 panel->SetWall(3);
                 return panel;
             },
             EVENT_GROUP_VIDEO_WALL, CEventBean(SVC_EVENT_WALL_SCENE_LIST_CHANGED, 3, 0, 0), false},
            {"wall configuration", [] { return new WallConfigForm; }, EVENT_GROUP_VIDEO_WALL,
             CEventBean(SVC_EVENT_WALL_CHANGED, 0, 0, 0), false},
            {"wall window", [&] { return new WallScreen(&m_maxX, &m_maxY, 3, wnd, &m_cap, VIDEO_WALL_JN, 2, nullptr); },
             EVENT_GROUP_VIDEO_WALL, CEventBean(SVC_EVENT_WALL_ALARM_TAKEOVER_END, 3, 1, 0), false},
            {"access library tree", [] { return new AccessFaceLibList; }, EVENT_GROUP_ACCESS_LIB,
             CEventBean(SVC_EVENT_PERSON_LIBRARIES_CHANGED, 0, 1, 0), false},
            {"access members", [] { return new AccessFaceLibForm; }, EVENT_GROUP_ACCESS_LIB,
             CEventBean(SVC_EVENT_PERSONS_CHANGED, 0, 0, 0), false},
            {"access live", [] { return new AccessLiveForm; }, EVENT_GROUP_TEMPERATURE,
             CEventBean(SVC_EVENT_TEMPERATURE_UNIT, 0, 1, 0), false},
            {"access records", [] { return new AccessRecordForm; }, EVENT_GROUP_TEMPERATURE,
             CEventBean(SVC_EVENT_TEMPERATURE_UNIT, 0, 1, 0), false},
            {"visitor settings", [] { return new AccessctrlVisitorCfg; }, EVENT_GROUP_ACS,
             CEventBean(SVC_EVENT_PERMISSION_GROUPS_CHANGED, 0, 0, 0), false},
            {"face library tree", [] { return new FaceLibList; }, EVENT_GROUP_FACE_TASK,
             CEventBean(SVC_EVENT_FACE_TASKS_CHANGED, 0, 0, 0), false},
            // The copy carries a list of its own.
            {"face members", [] { return new FaceLibForm; }, EVENT_GROUP_FACE_LIB,
             CEventBean(SVC_EVENT_FACE_LIBRARIES_MEMBERS_CHANGED, longParam(&m_libIds), 0, 0), true},
            {"face tasks", [] { return new FaceConfigForm; }, EVENT_GROUP_FACE_TASK,
             CEventBean(SVC_EVENT_FACE_TASKS_CHANGED, 0, 0, 0), false},
            {"recording schedules", [] { return new RecPlanForm; }, EVENT_GROUP_UI,
             CEventBean(SVC_EVENT_THEME_SWITCHED, 0, 0, -1), false},
        };
        for (const QueuedCopyCase& c : cases) {
            std::unique_ptr<QWidget> page(c.make());
            QVERIFY2(SimControl::WaitIdle(15000), c.name);
            const long long payloads = SvcEvent::LivePayloads();
            SimControl::RaiseEvent(c.group, c.event);
            QVERIFY2(SimControl::WaitIdle(15000), c.name);
            // Queued to the page, not yet handled: the loop has not run.
            if (c.carriesPayload)
                QVERIFY2(SvcEvent::LivePayloads() > payloads, c.name);
            page.reset();
            QVERIFY2(SvcEvent::LivePayloads() == payloads, c.name);
            // Nothing left for the loop to hand to the page that went.
            TestWait::QueuedHandled();
            QVERIFY2(SvcEvent::LivePayloads() == payloads, c.name);
        }
    }
};

CORVANE_TEST(TestQueuedEventCopies)
#include "tst_queuedcopies.moc"
