/*
 * Builds the two-tab page in the constructor, where both lists are created, loaded once and
 * subscribed to service events that reload them later. SetWallTaskList is where the wall tab is
 * added, and InitPage and OnReportEvent pass their work on to the lists, skipping the wall list
 * when there is none.
 */
#include "alarmconfigform.h"
#include "framework/pagetabs.h"

#include "alarmconfigplan.h"
#include "alarmconfigwall.h"

#include "SvcEvents.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <memory>
#include "core/svc.h"

AlarmConfigForm::AlarmConfigForm(QWidget* parent) : PageForm(parent)
{
    // The local static registers the type once per process, when the first page is built; Qt needs
    // this to carry CEventBean* through a queued signal.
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

    m_pPlan = new AlarmConfigPlan(tabPages);
    m_pTabs->addTab(m_pPlan, tr("Alarm Plan"));
    m_pPlan->RefreshList();
    SetWallTaskList(new AlarmConfigWall(tabPages));
    // The task list shows its walls' names: a wall renamed or deleted re-reads it.
    ServiceEvents::Connect(this, {EVENT_GROUP_ALARM_PLAN, EVENT_GROUP_VIDEO_WALL}, &AlarmConfigForm::OnReportEvent);
}

AlarmConfigForm::~AlarmConfigForm() = default;

void AlarmConfigForm::SetWallTaskList(AlarmCheckList* pTaskList)
{
    // The first list stays: the constructor already gives one, so a later call does nothing while
    // that list lives.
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

void AlarmConfigForm::OnReportEvent(const SvcEvent& ev)
{
    const int type = ev.Type();
    if (type == SVC_EVENT_ALARM_PLANS_CHANGED || type == SVC_EVENT_ALARM_PLANS_CHANGED_2)
        m_pPlan->RefreshList();
    else if ((type == SVC_EVENT_ALARM_WALL_TASKS_CHANGED || type == SVC_EVENT_WALL_CHANGED) && m_pWallTasks)
        m_pWallTasks->RefreshList();
}
