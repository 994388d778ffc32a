// A wall window's sequence: started from a sequence resource dropped on it,
// stopped, paused (decoding-card walls), and named on its panes.
#include "core/svc.h"
#include "wall/canvas/wall_screen.h"
#include "wall/wall_svc.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"

#include "SvcResult.h"

namespace {

const int kWindowResource = 0;
const int kPlayCommand = 1;

} // namespace

// Returns silently for a local edit, a missing service or an id of 0 or less; a refusal by the
// service is shown to the user and skips the reload at the end.
void WallScreen::StartPatrol(COMMON_ID lResId)
{
    // A window edited locally (an alarm task) runs no sequence on the wall.
    if (m_nOperateMode == WallScene::OperateLocal)
        return;
    // Stops what the panes play for the alarm before the sequence starts. StopAllPanes does
    // nothing while the record names a binding.
    if (m_bAlarmTakeover)
        StopAllPanes();
    CServiceManager* svc = Svc();
    if (!svc || lResId <= 0)
        return;
    if (!IsSeqByBinding()) {
        const int rc = svc->VideoWallStartSeqDisplay(m_lWallId, m_oWndInfo.nWndId, lResId, kWindowResource);
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
    } else {
        WallScene* scene = GetScene();
        if (!scene)
            return;
        // The window leaves any binding it ran in and starts one of its own.
        scene->RemoveFromPatrolBinds({this});
        // lBindId is not set here: the start call has to fill it in, because the play command
        // below addresses the binding by that id.
        CPatrolSceneWndsBindInfo bind;
        bind.lPatrolId = lResId;
        bind.listWndId.push_back(m_oWndInfo.nWndId);
        bind.nWndCount = 1;
        int rc = svc->VideoWallStartPatrolToScene(m_lWallId, bind);
        if (rc == 0) {
            // Recorded before the play command, so the scene knows the binding even if playing is
            // refused; its state becomes 1 only once the command succeeds.
            scene->AddPatrolBind(bind);
            rc = svc->VideoWallPatrolPlayControl(m_lWallId, bind.lBindId, kPlayCommand);
            if (rc == 0) {
                bind.nState = kPlayCommand;
                scene->UpdatePatrolBind(bind);
            }
        }
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
    }
    m_bJoinPatrol = false;
    // The pane list is read after the reload, and the empty check matters because first() must not
    // be called on an empty list.
    if (Reload() && !m_lstPanes.isEmpty()) {
        onPaneSelected(m_lstPanes.first(), false);
        m_lstPanes.first()->RefreshStyle(false);
    }
}

// Only decoding-card walls return an error code, kSvcMissing without a service; walls that use
// bindings return 0.
int WallScreen::OnStopPatrol()
{
    CServiceManager* svc = Svc();
    if (!IsSeqByBinding()) {
        const int rc = svc ? svc->VideoWallStopSeqDisplay(m_lWallId, m_oWndInfo.nWndId, kWindowResource) : kSvcMissing;
        if (rc != 0) {
            ShowSvcError(rc);
            return rc;
        }
    } else if (WallScene* scene = GetScene()) {
        QList<WallScreen*> related;
        // Collected before the removal, since the lookup starts from this window and the next call
        // takes it out of its binding.
        scene->GetPatrolRelatedScreens(this, related);
        scene->RemoveFromPatrolBinds({this});
        for (WallScreen* other : qAsConst(related)) {
            if (other == this)
                continue;
            for (WallPane* pane : other->GetPanes()) {
                pane->RefreshStyle(false);
                pane->ShowResult(0);
            }
        }
    }
    if (Reload() && !m_lstPanes.isEmpty()) {
        onPaneSelected(m_lstPanes.first(), false);
        m_lstPanes.first()->RefreshStyle(false);
    }
    return 0;
}

void WallScreen::PauseSeq(bool bPause)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int rc = bPause ? svc->VideoWallPauseSeqDisplay(m_lWallId, m_oWndInfo.nWndId, kWindowResource)
                          : svc->VideoWallResumeSeqDisplay(m_lWallId, m_oWndInfo.nWndId, kWindowResource);
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    // Changed only after the service accepted the call, as IsPatrolPaused answers from this flag
    // on decoding-card walls.
    m_oWndInfo.bSeqPaused = bPause ? 1 : 0;
}

bool WallScreen::IsPatrolPaused() const
{
    if (!RunsPatrol())
        return false;
    if (!IsSeqByBinding())
        return m_oWndInfo.bSeqPaused != 0;
    WallScene* scene = GetScene();
    CPatrolSceneWndsBindInfo bind;
    // State 2 counts as paused; a binding just started by StartPatrol holds 1 and gives false, as
    // does a failed lookup.
    return scene && scene->GetPatrolBind(m_oWndInfo.lPatrolBindId, bind) == 0 && bind.nState == 2;
}

QString WallScreen::GetPatrolName() const
{
    CServiceManager* svc = Svc();
    if (!svc || !RunsPatrol())
        return QString();
    // On decoding-card walls this field is already the sequence's id. Elsewhere it names a
    // binding, so with binding 7 holding lPatrolId 42, the name is looked up under 42.
    COMMON_ID resId = m_oWndInfo.lPatrolBindId;
    if (IsSeqByBinding()) {
        WallScene* scene = GetScene();
        CPatrolSceneWndsBindInfo bind;
        if (!scene || scene->GetPatrolBind(scene->FindPatrolBindByWnd(m_oWndInfo.nWndId), bind) != 0)
            return QString();
        resId = bind.lPatrolId;
    }
    CPatrolBean patrol;
    if (svc->PatrolGetElement(resId, patrol) != 0)
        return QString();
    return QString::fromStdString(patrol.strName);
}
