#include "alarmconfigform.h"
#include "framework/pagetabs.h"

#include "alarmconfigplan.h"
#include "alarmconfigwall.h"

#include "SvcEvents.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <memory>
#include "core/queuedcalls.h"
#include "core/svc.h"

AlarmConfigForm::AlarmConfigForm(QWidget* parent) : PageForm(parent)
{
    static const int s_eventType = qRegisterMetaType<CEventBean*>("CEventBean*");
    Q_UNUSED(s_eventType);
    setObjectName(QStringLiteral("AlarmConfigForm"));
    resize(904, 713);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_pTabs);
    QWidget* tabPages = PageTabs::TabParent(m_pTabs);

    connect(this, &AlarmConfigForm::report_event, this, &AlarmConfigForm::OnReportEvent, Qt::QueuedConnection);
    m_pPlan = new AlarmConfigPlan(tabPages);
    m_pTabs->addTab(m_pPlan, tr("Alarm Plan"));
    m_pPlan->RefreshList();
    SetWallTaskList(new AlarmConfigWall(tabPages));
    if (CServiceManager* svc = Svc()) {
        svc->AttachServiceEvent(this, EVENT_GROUP_ALARM_PLAN);
        // The task list shows its walls' names: a wall renamed or deleted re-reads it.
        svc->AttachServiceEvent(this, EVENT_GROUP_VIDEO_WALL);
    }
}

AlarmConfigForm::~AlarmConfigForm()
{
    if (CServiceManager* svc = Svc()) {
        svc->DetachServiceEvent(this, EVENT_GROUP_ALARM_PLAN);
        svc->DetachServiceEvent(this, EVENT_GROUP_VIDEO_WALL);
    }
    QueuedCalls::Discard(this);
}

void AlarmConfigForm::SetWallTaskList(AlarmCheckList* pTaskList)
{
    if (!pTaskList || m_pWallTasks)
        return;
    m_pWallTasks = pTaskList;
    m_pTabs->addTab(pTaskList, tr("Alarm to Video Wall Task"));
    pTaskList->RefreshList();
}

void AlarmConfigForm::InitPage()
{
    m_pPlan->Init();
    if (m_pWallTasks)
        m_pWallTasks->Init();
}

void AlarmConfigForm::OnNotify(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    const int type = pEvent->nType;
    if (type == SVC_EVENT_ALARM_PLANS_CHANGED || type == SVC_EVENT_ALARM_PLANS_CHANGED_2
        || type == SVC_EVENT_ALARM_WALL_TASKS_CHANGED || type == SVC_EVENT_WALL_CHANGED)
        emit report_event(new CEventBean(*pEvent));
}

void AlarmConfigForm::OnReportEvent(CEventBean* pEvent)
{
    std::unique_ptr<CEventBean> owned(pEvent);
    if (!pEvent || QueuedCalls::Discarding(this))
        return;
    const int type = pEvent->nType;
    if (type == SVC_EVENT_ALARM_PLANS_CHANGED || type == SVC_EVENT_ALARM_PLANS_CHANGED_2)
        m_pPlan->RefreshList();
    else if ((type == SVC_EVENT_ALARM_WALL_TASKS_CHANGED || type == SVC_EVENT_WALL_CHANGED) && m_pWallTasks)
        m_pWallTasks->RefreshList();
}
