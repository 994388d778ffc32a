// Sequences from the wall page: a sequence resource run in the selected
// window, or across the whole wall under the sequence bar laid over the wall
// column (pause / resume and stop). The bar shows only once the wall plays:
// a refused group switch or start leaves the page as it was, with the error.
// Scene plans of the current wall run under a bar of their own, which the
// scene plan panel drives.
#include "wall/operate/wall_operateform.h"
#include "wall/wall_svc.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallarea.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/operate/wallcustommenu.h"
#include "wall/canvas/wallpatrolprogress.h"
#include "wall/plans/sceneplanpanel.h"
#include "wall/operate/wallvideowall.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/waitingdlg.h"
#include "shared/patrol_panel.h"

#include "SvcResult.h"

#include <QtCore/QTimer>

namespace {

// Log category for the handlers below that find no canvas or no current wall.
const char* const kFormPatrolLog = "UI/wall_form";
// How long the window stays covered after a whole-wall sequence stops, while
// the decoders go back to the scene.
const int kRefreshAfterStopMs = 5000;

} // namespace

// The area, sequence panel, wall bar, control panel and scene plan panel must exist before this
// runs, since their pointers are used at once. It is meant to run once: a second call would
// connect the panels again, and each of their requests would then be handled twice.
void WallOperateForm::InitPatrolControls()
{
    // The bar is a child of the area but joins no layout, so it lies over the wall pages. That is
    // why it is raised each time it is shown.
    m_pPatrolBar = new WallPatrolProgress(m_pArea);
    m_pPatrolBar->setObjectName(QStringLiteral("oWallPatrolBar"));
    connect(m_pPatrol, &PatrolPanel::play_Patrol, this, &WallOperateForm::OnPlayPatrol);
    connect(m_pPatrol, &PatrolPanel::PatrolToAll, this, &WallOperateForm::OnPatrolToWall);
    connect(m_pPatrol, &PatrolPanel::PatrolToSel, this, &WallOperateForm::OnPatrolToSelScreen);
    connect(m_pBar, &WallCustomMenu::sig_check_all, this, &WallOperateForm::OnCheckAll);
    connect(m_pCtrlPanel, &WallCtrlPanel::play_WndsPatrol, this, &WallOperateForm::OnPlayWndsPatrol);
    connect(m_pCtrlPanel, &WallCtrlPanel::hide_CheckBox, this, &WallOperateForm::OnHideCheckBox);
    connect(m_pCtrlPanel, &WallCtrlPanel::clear_CheckBox, this, &WallOperateForm::OnClearCheckBox);
    connect(m_pPatrolBar, &WallPatrolProgress::pause_progress, this, &WallOperateForm::OnPausePatrol);
    connect(m_pPatrolBar, &WallPatrolProgress::stop_progress, this, &WallOperateForm::OnStopPatrol);
    m_pScenePlanBar = new WallPatrolProgress(m_pArea);
    m_pScenePlanBar->setObjectName(QStringLiteral("oScenePlanBar"));
    connect(m_pScenePlanBar, &WallPatrolProgress::pause_progress, this, &WallOperateForm::OnProcessScenePlanPause);
    connect(m_pScenePlanBar, &WallPatrolProgress::stop_progress, this, &WallOperateForm::OnProcessScenePlanStop);
    connect(m_pScenePlan, &ScenePlanPanel::signal_PlayScenePlan, this, &WallOperateForm::OnPlayScenesPlan);
    connect(m_pScenePlan, &ScenePlanPanel::signal_PauseScenePlan, this, &WallOperateForm::OnPauseScenesPlan);
    connect(m_pScenePlan, &ScenePlanPanel::signal_StopScenePlan, this, &WallOperateForm::OnStopScenesPlan);
    // Made without a host; OnStopPatrol attaches it to the top-level window when it is first
    // needed. The QPointer turns null if that window deletes it, hence the tests before use.
    m_pOverlay = new WaitWidget(false);
    m_pOverlay->setObjectName(QStringLiteral("oWallOverlay"));
    m_pRefreshTimer = new QTimer(this);
    // One stop leads to one re-read of the scene. Starting the timer again while it runs begins
    // the full 5000 ms anew.
    m_pRefreshTimer->setSingleShot(true);
    m_pRefreshTimer->setInterval(kRefreshAfterStopMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &WallOperateForm::OnRefreshScreen);
}

WallScene* WallOperateForm::CanvasWithWindows() const
{
    WallScene* canvas = GetCanvas();
    // A missing canvas is only logged, while a canvas without windows is reported to the user, who
    // can open one.
    if (!canvas) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kFormPatrolLog, __LINE__, QStringLiteral("pScene is null"));
        return nullptr;
    }
    if (canvas->IsWndListEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please open window(s) first."));
        return nullptr;
    }
    return canvas;
}

WallAddWallBtn* WallOperateForm::FindEntry(WALL_ID lWallId) const
{
    for (WallAddWallBtn* entry : m_listEntry)
        if (entry->Wall().lWallId == lWallId)
            return entry;
    return nullptr;
}

// Replaces what the selected window plays. For example, a window bound in a group of three has the
// old binding deleted and a new one started for all three; a window that is alone, or not run by a
// binding, starts the sequence by itself.
void WallOperateForm::OnPlayPatrol(COMMON_ID lResId)
{
    WallScene* canvas = GetCanvas();
    WallScreen* screen = canvas ? canvas->GetSelScreen() : nullptr;
    if (!screen)
        return;
    // A window bound with others takes its whole group to the new resource.
    QList<WallScreen*> group;
    canvas->GetPatrolRelatedScreens(screen, group);
    if (group.size() > 1 && screen->IsSeqByBinding()) {
        CPatrolSceneWndsBindInfo bind;
        bind.lPatrolId = lResId;
        canvas->FillPatrolBindWnds(bind, group);
        // The old binding is looked up by the selected window's id, so it has to go before
        // StartWindowsBinding registers a new one for the same windows.
        canvas->DeletePatrolBind(canvas->FindPatrolBindByWnd(screen->GetWndRecord().nWndId));
        if (StartWindowsBinding(canvas, bind, group))
            canvas->SelectRelatedScreens(screen, true);
    } else {
        screen->StartPatrol(lResId);
    }
    // Reached from both branches, also after a refused start, so the control panel takes the
    // selected pane afresh.
    m_pCtrlPanel->SetCurPane(canvas->GetSelPane());
}

// Works in two service calls: the first creates the binding, the second sets it playing. Callers
// fill in only the resource and the windows; oBind.lBindId is read after the first call has
// succeeded.
bool WallOperateForm::StartWindowsBinding(WallScene* pScene, CPatrolSceneWndsBindInfo& oBind, const QList<WallScreen*>& listScreen)
{
    CServiceManager* svc = Svc();
    const WALL_ID wallId = pScene->GetWallInfo().lWallId;
    // Without a service, kSvcMissing takes the same error path as a refusal, so svc is not null at
    // the second call.
    int rc = svc ? svc->VideoWallStartPatrolToScene(wallId, oBind) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return false;
    }
    // The canvas and its windows learn of the binding before it plays. If the play command is then
    // refused, the result is false but the binding stays registered.
    pScene->AddPatrolBind(oBind);
    pScene->SetScreensPatrolBind(oBind.lBindId, listScreen);
    rc = svc->VideoWallPatrolPlayControl(wallId, oBind.lBindId, 1);
    if (rc != 0) {
        ShowSvcError(rc);
        return false;
    }
    // The canvas received the record before it was playing, so it is handed over again with the
    // new state.
    oBind.nState = 1;
    pScene->UpdatePatrolBind(oBind);
    return true;
}

// The wall type is read from the service, not from the page. A card wall starts the sequence here;
// other walls only enter check mode, and nothing plays until OnPlayWndsPatrol.
void WallOperateForm::OnPatrolToSelScreen()
{
    WallVideoWall* wall = CurWallOrLog();
    CServiceManager* svc = Svc();
    CVideoWallInfo stored;
    if (!wall || !svc || svc->VideoWallGetWall(m_lCurWall, stored) != 0)
        return;
    if (stored.nWallType == VIDEO_WALL_CARD) {
        // A card's window runs the sequence itself.
        COMMON_ID resId = 0;
        if (!m_pPatrol->GetSelPatrolId(resId, true))
            return;
        WallPane* pane = m_pArea->GetSelPane();
        if (!pane || !pane->GetScreen()) {
            ShowNotice(MSG_KIND_ERROR, tr("Please select a window."));
            return;
        }
        pane->GetScreen()->StartPatrol(resId);
        return;
    }
    WallScene* canvas = CanvasWithWindows();
    if (!canvas)
        return;
    // Canvas, toolbar, wall bar, menu button and sequence buttons change together. A control added
    // to this set also needs its way back when check mode ends, as in OnHideCheckBox.
    canvas->SetCheckMode(true);
    canvas->ShowCheckBoxes();
    m_pCtrlPanel->SetNormalMode(false);
    m_pBar->SetCheckMode(false);
    if (WallAddWallBtn* entry = FindEntry(m_lCurWall))
        entry->SetMenuButtonVisible(false);
    // Keeps another sequence command from being given while windows are being ticked.
    m_pPatrol->SetButtonsEnabled(false);
}

void WallOperateForm::OnCheckAll(bool bIsChecked)
{
    if (WallScene* canvas = GetCanvas())
        for (WallScreen* screen : canvas->GetScreens())
            screen->SetChecked(bIsChecked);
}

void WallOperateForm::OnClearCheckBox()
{
    if (WallScene* canvas = GetCanvas())
        canvas->ClearCheckBoxes();
}

// Binds the ticked windows to the chosen resource. Check mode is not left here; that is the work
// of OnHideCheckBox, which has its own signal.
void WallOperateForm::OnPlayWndsPatrol()
{
    COMMON_ID resId = 0;
    if (!m_pPatrol->GetSelPatrolId(resId, true))
        return;
    WallScene* canvas = CurWallOrLog() ? CanvasWithWindows() : nullptr;
    if (!canvas)
        return;
    const QList<WallScreen*> ticked = canvas->GetTickedScreens();
    // With nothing ticked it ends before any running binding is touched.
    if (ticked.isEmpty())
        return;
    // The windows leave the bindings they ran in first.
    canvas->RemoveFromPatrolBinds(ticked);
    CPatrolSceneWndsBindInfo bind;
    bind.lPatrolId = resId;
    canvas->FillPatrolBindWnds(bind, ticked);
    if (StartWindowsBinding(canvas, bind, ticked))
        canvas->SelectRelatedScreens(canvas->GetSelScreen(), true);
}

// The controls outside the canvas come back first, so they are restored even when there is no
// canvas.
void WallOperateForm::OnHideCheckBox()
{
    m_pBar->LeaveCheckMode();
    // The menu button returns only where the control panel's bConfigure is set, not in every case.
    if (WallAddWallBtn* entry = FindEntry(m_lCurWall))
        entry->SetMenuButtonVisible(m_pCtrlPanel->bConfigure);
    m_pPatrol->SetButtonsEnabled(true);
    WallScene* canvas = GetCanvas();
    if (!canvas) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kFormPatrolLog, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    canvas->HideCheckBoxes();
    canvas->SetCheckMode(false);
    RefreshCurScene();
}

// The group has to be switched on before the sequence can start on it. The bar is not shown
// directly: UpdatePatrolState asks the service and decides.
void WallOperateForm::OnPatrolToWall()
{
    COMMON_ID resId = 0;
    if (!m_pPatrol->GetSelPatrolId(resId, true))
        return;
    WallScene* canvas = CanvasWithWindows();
    if (!canvas)
        return;
    if (!canvas->SetGroupPatrolStatus(true))
        return;
    if (!canvas->StartPatrol(resId)) {
        // The wall does not play it: the group goes back off, the bar stays hidden.
        CServiceManager* svc = Svc();
        // Status 0 switches the group off again. The result goes to SvcCodeNotShown because this
        // is cleanup after a start that has already failed.
        if (svc)
            SvcCodeNotShown(svc->VideoWallSetGroupPatrolStatus(canvas->GetWallInfo().lWallId,
                                                               static_cast<int>(canvas->GetSceneRecord().oGroupWnd.lGroupWndId), 0),
                            SvcWhy::Cleanup);
        return;
    }
    UpdatePatrolState();
}

void WallOperateForm::OnPausePatrol(bool bPause)
{
    WallScene* canvas = GetCanvas();
    if (!canvas) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kFormPatrolLog, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    // The bar changes only after the canvas accepts the command, so a refusal leaves it showing
    // the real state.
    if (canvas->PausePatrol(bPause))
        m_pPatrolBar->SetPaused(bPause);
}

void WallOperateForm::OnStopPatrol()
{
    if (!m_pArea->GetCurWall()) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kFormPatrolLog, __LINE__, QStringLiteral("pCurWall is null"));
        return;
    }
    WallScene* canvas = GetCanvas();
    if (!canvas) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kFormPatrolLog, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    // The group is switched off only after the sequence has stopped. If either step fails, the bar
    // and the running flag stay as they were.
    if (!canvas->StopPatrol() || !canvas->SetGroupPatrolStatus(false))
        return;
    // The decoders take a moment to go back to the scene: the window is
    // covered until the scene is read again.
    if (m_pOverlay) {
        // Looked up at each stop, because the page can have moved to another top-level window
        // since the last one.
        QWidget* top = window();
        if (m_pOverlay->parentWidget() != top)
            m_pOverlay->SetHost(top);
        // Coordinates are relative to the host, so a 1920 by 1080 window is covered from 0, 0 to
        // its full size.
        m_pOverlay->setGeometry(0, 0, top->width(), top->height());
        m_pOverlay->show();
        m_pOverlay->raise();
        // OnRefreshScreen acts only while this flag is set, so HideOverlay also cancels a pending
        // refresh.
        m_bOverlayShown = true;
    }
    m_pPatrolBar->hide();
    if (WallAddWallBtn* entry = FindEntry(m_lCurWall))
        entry->SetEditVisible(true);
    m_bPatrolRunning = false;
    m_pRefreshTimer->start();
}

void WallOperateForm::OnRefreshScreen()
{
    // UpdatePatrolState may have lifted the cover before the timer fired; the late timeout then
    // does nothing.
    if (!m_bOverlayShown)
        return;
    HideOverlay();
    RefreshCurScene();
}

void WallOperateForm::HideOverlay()
{
    if (m_pOverlay)
        m_pOverlay->hide();
    // Cleared even if the widget is gone, so the flag can't outlive it.
    m_bOverlayShown = false;
}

// Derives the bar from the service's answer. Running 1 with plan id -1 shows it; running 1 with
// plan id 4 hides it, as does a failed query.
void WallOperateForm::UpdatePatrolState()
{
    int running = 0;
    tagPatrolStatus status = PATROL_STATUS_UNKNOWN;
    CServiceManager* svc = Svc();
    // The wall id starts at -1, and the service is not asked for ids of 0 or below. Running is
    // reset because a failed call may have written to it.
    if (!svc || m_lCurWall <= 0 || svc->GetPatrolStatus(m_lCurWall, running, status) != 0)
        running = 0;
    // A running scene plan keeps the wall's sequence bar out of its way.
    m_bPatrolRunning = running != 0 && m_pScenePlan->CurrentPlanId() == -1;
    m_pPatrolBar->setVisible(m_bPatrolRunning);
    if (m_bPatrolRunning)
        m_pPatrolBar->raise();
    // A wall is not redefined under a running sequence.
    if (WallAddWallBtn* entry = FindEntry(m_lCurWall))
        entry->SetEditVisible(!m_bPatrolRunning);
    // The state has just been read anew, so the cover from an earlier stop is no longer needed.
    if (m_bOverlayShown)
        HideOverlay();
    // Everything but playing counts as paused, also the unknown status set at the start.
    m_pPatrolBar->SetPaused(status != PATROL_STATUS_PLAYING);
    m_pPatrolBar->SetPauseDisabled(false);
}

// Only the display changes here; no command goes to the service.
void WallOperateForm::OnPlayScenesPlan(WALL_ID lWallId, CPatrolPlanInfo oInfo)
{
    Q_UNUSED(oInfo);
    m_pScenePlanBar->show();
    // Both bars are children of the area, so this one must be raised to lie above the pages and
    // the sequence bar.
    m_pScenePlanBar->raise();
    m_pScenePlanBar->SetPaused(false);
    m_pScenePlanBar->SetPauseDisabled(false);
    // The wall's layout is not changed under its plan.
    if (WallAddWallBtn* entry = FindEntry(lWallId))
        entry->SetEditEnabled(false);
}

// A paused plan still holds the wall, so editing stays disabled until OnStopScenesPlan.
void WallOperateForm::OnPauseScenesPlan(WALL_ID lWallId, CPatrolPlanInfo oInfo)
{
    Q_UNUSED(oInfo);
    m_pScenePlanBar->show();
    m_pScenePlanBar->raise();
    m_pScenePlanBar->SetPaused(true);
    m_pScenePlanBar->SetPauseDisabled(false);
    if (WallAddWallBtn* entry = FindEntry(lWallId))
        entry->SetEditEnabled(false);
}

void WallOperateForm::OnStopScenesPlan(WALL_ID lWallId)
{
    m_pScenePlanBar->hide();
    // Plans enable or disable the edit control, while sequences show or hide it, so neither undoes
    // the other's setting.
    if (WallAddWallBtn* entry = FindEntry(lWallId))
        entry->SetEditEnabled(true);
}

// Handles the stop button of the plan bar. A refused stop leaves the bar in place.
void WallOperateForm::OnProcessScenePlanStop()
{
    if (!m_pScenePlan->StopPlan())
        return;
    m_pScenePlanBar->hide();
    WallVideoWall* wall = m_pArea->FindWall(m_lCurWall);
    CServiceManager* svc = Svc();
    if (!wall || !svc)
        return;
    // The wall stays on the scene the plan left it on: show that one.
    CVideoWallScene scene;
    // The scene read here only tells whether the wall has one to show; its contents are not used,
    // and the canvas is refreshed by RefreshWallScene.
    if (svc->VideoWallGetCurScene(m_lCurWall, wall->Wall().nWallType, scene) == 0) {
        m_pArea->RefreshWallScene(m_lCurWall, SvcFor::User);
        m_pCtrlPanel->SetCurScene(GetCanvas());
        // Comes after the plan has stopped, so a sequence bar held back by the plan can appear
        // again.
        UpdatePatrolState();
    }
}

void WallOperateForm::OnProcessScenePlanPause(bool bPause)
{
    // Pausing and resuming are separate panel calls; the bar follows only when the chosen one
    // succeeds.
    if (bPause ? m_pScenePlan->PausePlan() : m_pScenePlan->ResumePlan())
        m_pScenePlanBar->SetPaused(bPause);
}
