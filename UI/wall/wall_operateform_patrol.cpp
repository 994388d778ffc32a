// Sequences from the wall page: a sequence resource run in the selected
// window, or across the whole wall under the sequence bar laid over the wall
// column (pause / resume and stop). The bar shows only once the wall plays:
// a refused group switch or start leaves the page as it was, with the error.
#include "wall/wall_operateform.h"
#include "wall/wall_svc.h"

#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wallarea.h"
#include "wall/wallctrlpanel.h"
#include "wall/wallcustommenu.h"
#include "wall/wallpatrolprogress.h"

#include "core/syslog.h"
#include "live/patrol_panel.h"

namespace {

const char* const kFormPatrolLog = "UI/wall_form";

} // namespace

void WallOperateForm::InitPatrolControls()
{
    m_pPatrolBar = new WallPatrolProgress(m_pArea);
    m_pPatrolBar->setObjectName(QStringLiteral("oWallPatrolBar"));
    connect(m_pPatrol, &PatrolPanel::play_Patrol, this, &WallOperateForm::OnPlayPatrol);
    connect(m_pPatrol, &PatrolPanel::PatrolToAll, this, &WallOperateForm::OnPatrolToWall);
    connect(m_pPatrolBar, &WallPatrolProgress::pause_progress, this, &WallOperateForm::OnPausePatrol);
    connect(m_pPatrolBar, &WallPatrolProgress::stop_progress, this, &WallOperateForm::OnStopPatrol);
}

void WallOperateForm::OnPlayPatrol(COMMON_ID lResId)
{
    WallScene* canvas = GetCanvas();
    WallScreen* screen = canvas ? canvas->GetSelScreen() : nullptr;
    if (!screen)
        return;
    screen->StartPatrol(lResId);
    m_pCtrlPanel->SetCurPane(canvas->GetSelPane());
}

void WallOperateForm::OnPatrolToWall()
{
    COMMON_ID resId = 0;
    if (!m_pPatrol->GetSelPatrolId(resId, true))
        return;
    WallScene* canvas = GetCanvas();
    if (!canvas) {
        SYS_LOG_AT(4, kFormPatrolLog, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    if (canvas->IsWndListEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please open window(s) first.")));
        return;
    }
    if (!canvas->SetGroupPatrolStatus(true))
        return;
    if (!canvas->StartPatrol(resId)) {
        // The wall does not play it: the group goes back off, the bar stays hidden.
        CServiceManager* svc = WallSvc();
        if (svc)
            svc->VideoWallSetGroupPatrolStatus(canvas->GetWallInfo().lWallId,
                                               static_cast<int>(canvas->GetSceneRecord().oGroupWnd.lGroupWndId), 0);
        return;
    }
    UpdatePatrolState();
}

void WallOperateForm::OnPausePatrol(bool bPause)
{
    WallScene* canvas = GetCanvas();
    if (!canvas) {
        SYS_LOG_AT(4, kFormPatrolLog, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    if (canvas->PausePatrol(bPause))
        m_pPatrolBar->SetPaused(bPause);
}

void WallOperateForm::OnStopPatrol()
{
    WallScene* canvas = GetCanvas();
    if (!canvas) {
        SYS_LOG_AT(4, kFormPatrolLog, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    if (!canvas->StopPatrol() || !canvas->SetGroupPatrolStatus(false))
        return;
    UpdatePatrolState();
    canvas->RefreshCurScene();
}

void WallOperateForm::UpdatePatrolState()
{
    int running = 0;
    tagPatrolStatus status = PATROL_STATUS_UNKNOWN;
    CServiceManager* svc = WallSvc();
    if (!svc || m_lCurWall <= 0 || svc->GetPatrolStatus(m_lCurWall, running, status) != 0)
        running = 0;
    m_bPatrolRunning = running != 0;
    m_pPatrolBar->setVisible(m_bPatrolRunning);
    if (m_bPatrolRunning)
        m_pPatrolBar->raise();
    m_pPatrolBar->SetPaused(status != PATROL_STATUS_PLAYING);
    m_pPatrolBar->SetPauseDisabled(false);
    // A wall is not redefined under a running sequence.
    for (WallAddWallBtn* entry : qAsConst(m_listEntry))
        if (entry->Wall().lWallId == m_lCurWall)
            entry->SetEditVisible(!m_bPatrolRunning);
}
