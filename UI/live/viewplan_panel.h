#pragma once
// The view sequence plans of one screen (play area). The live page keeps
// this panel behind its resource panels: it learns from it which plan runs
// on its screen and asks it to stop that plan when the tab closes.
//
// This is the panel's first form: it lists nothing and starts nothing; it
// stops a plan it was told runs on its screen.

#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class CPatrolPlanInfo;

class ViewPlanPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ViewPlanPanel(QWidget* parent = nullptr);

    // The screen (play area) whose plans the panel runs.
    int m_lScreenId = 0;

    // The plan running on the screen, -1 none.
    void SetRunningPlan(COMMON_ID lPlanId) { m_lRunningPlan = lPlanId; }
    COMMON_ID GetRunningPlan() const { return m_lRunningPlan; }
    // Stops the running plan: "Failed to stop view sequence." when the
    // service refuses; the stop is reported with signal_StopViewPlan.
    void StopPlan();

signals:
    void signal_PlayViewPlan(qint32 nScreenId, CPatrolPlanInfo& oPlan);
    void signal_StopViewPlan(qint32 nScreenId, COMMON_ID lPlanId);

private:
    COMMON_ID m_lRunningPlan = -1;
};
