#include "live/viewplan_panel.h"

#include "core/pop_info.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SvcResult.h"

ViewPlanPanel::ViewPlanPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewPlanPanel"));
}

void ViewPlanPanel::StopPlan()
{
    if (m_lRunningPlan < 0)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    CSeqPlanPlayCtrlInfo ctrl;
    ctrl.lPlanId = m_lRunningPlan;
    ctrl.nCmd = 0;
    if (!svc || svc->ViewPlanCtrled(m_lScreenId, ctrl) != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Failed to stop view sequence.")));
        return;
    }
    const COMMON_ID stopped = m_lRunningPlan;
    m_lRunningPlan = -1;
    emit signal_StopViewPlan(m_lScreenId, stopped);
}
