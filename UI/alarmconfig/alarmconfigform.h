#pragma once
// The plan-based alarm configuration: the alarm plans on one tab and, where
// a task list is given, the alarm-to-video-wall tasks on another. Both lists
// follow the service's plan and task events (group 12). No page id of the
// main window opens this page.

#include "framework/pageform.h"

#include "SvcTypes.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QPointer>

class AlarmCheckList;
class AlarmConfigPlan;
class QTabWidget;

class AlarmConfigForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmConfigForm(QWidget* parent = nullptr);
    ~AlarmConfigForm() override;

    // The task list of the wall tab: it becomes the page's second tab and is
    // reloaded on event 75.
    void SetWallTaskList(AlarmCheckList* pTaskList);

    AlarmConfigPlan* PlanList() const { return m_pPlan; }
    QTabWidget* TabWidget() const { return m_pTabs; }

public slots:
    void InitPage() override;
    void OnReportEvent(const SvcEvent& ev);

private:
    QTabWidget* m_pTabs = nullptr;
    AlarmConfigPlan* m_pPlan = nullptr;
    QPointer<AlarmCheckList> m_pWallTasks;
};
