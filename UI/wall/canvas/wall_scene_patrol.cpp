// The canvas's window sequences: the scene's bindings of sequence resources
// to windows (kept as the service plays them), their controls, and the
// whole wall's sequence display on the scene's group window.
#include "wall/canvas/wall_scene.h"
#include "wall/wall_svc.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_screen.h"

#include "core/svc.h"
#include "core/syslog.h"

#include "SvcResult.h"

#include <algorithm>

namespace {

const char* const kScenePatrolLog = "UI/wall_scene";
// Commands for VideoWallPatrolPlayControl. The pause and resume values are also stored as a
// binding's nState by PatrolPause, so they serve as state values too.
enum
{
    kPatrolStart = 1,
    kPatrolPause = 2,
    kPatrolResume = 3,
    kPatrolPrevious = 4,
    kPatrolNext = 5
};
const int kGroupResource = 1;

// A binding with a window count of 0 lists no window, whatever its list holds.
bool ListsWindow(const CPatrolSceneWndsBindInfo& bind, int nWndId)
{
    return bind.nWndCount != 0 && std::find(bind.listWndId.begin(), bind.listWndId.end(), nWndId) != bind.listWndId.end();
}

} // namespace

// Gives the first binding that lists the window, or -1. Callers take ids of 0 and below as "no
// sequence".
COMMON_ID WallScene::FindPatrolBindByWnd(int nWndId) const
{
    for (const CPatrolSceneWndsBindInfo& bind : m_oCurScene.listPatrolBind)
        if (ListsWindow(bind, nWndId))
            return bind.lBindId;
    return -1;
}

// Hands out a copy, so changes to oBind reach the scene only through UpdatePatrolBind. Returns 0
// when found; otherwise -1, with oBind left as it was.
int WallScene::GetPatrolBind(COMMON_ID lBindId, CPatrolSceneWndsBindInfo& oBind) const
{
    for (const CPatrolSceneWndsBindInfo& bind : m_oCurScene.listPatrolBind) {
        if (bind.lBindId == lBindId) {
            oBind = bind;
            return 0;
        }
    }
    return -1;
}

bool WallScene::HasPatrolBind(const CPatrolSceneWndsBindInfo& oBind) const
{
    CPatrolSceneWndsBindInfo found;
    return GetPatrolBind(oBind.lBindId, found) == 0;
}

// A binding whose id is already known is left alone, not overwritten. nBindCount has to follow the
// list's size wherever the list grows or shrinks.
void WallScene::AddPatrolBind(const CPatrolSceneWndsBindInfo& oBind)
{
    if (HasPatrolBind(oBind))
        return;
    m_oCurScene.listPatrolBind.push_back(oBind);
    m_oCurScene.nBindCount = static_cast<int>(m_oCurScene.listPatrolBind.size());
}

void WallScene::UpdatePatrolBind(const CPatrolSceneWndsBindInfo& oBind)
{
    for (CPatrolSceneWndsBindInfo& bind : m_oCurScene.listPatrolBind)
        if (bind.lBindId == oBind.lBindId)
            bind = oBind;
}

// Drops the binding from the scene and, outside local mode, from the service too. The local record
// goes whatever the service answers.
void WallScene::DeletePatrolBind(COMMON_ID lBindId)
{
    if (lBindId <= 0)
        return;
    CServiceManager* svc = Svc();
    auto& list = m_oCurScene.listPatrolBind;
    for (auto it = list.begin(); it != list.end();) {
        if (it->lBindId != lBindId) {
            ++it;
            continue;
        }
        if (svc && m_nOperateMode != OperateLocal)
            ShowSvcFailure(svc->VideoWallDeletePatrolToScene(m_oWallInfo.lWallId, lBindId));
        // erase() returns the next element, so the loop must not advance on its own here.
        it = list.erase(it);
    }
    m_oCurScene.nBindCount = static_cast<int>(list.size());
}

// Works in two passes: first the windows are taken out of the local bindings, then each touched
// binding is sent once. Closing two windows of a binding with four makes one service call with the
// two that remain.
void WallScene::RemoveFromPatrolBinds(const QList<WallScreen*>& listScreen)
{
    QList<COMMON_ID> touched;
    for (WallScreen* screen : listScreen) {
        if (!screen)
            continue;
        const int wndId = screen->GetWndRecord().nWndId;
        for (CPatrolSceneWndsBindInfo& bind : m_oCurScene.listPatrolBind) {
            if (!ListsWindow(bind, wndId))
                continue;
            bind.listWndId.remove(wndId);
            --bind.nWndCount;
            if (!touched.contains(bind.lBindId))
                touched << bind.lBindId;
            // A window is taken out of the first binding that lists it, the same one
            // FindPatrolBindByWnd would name.
            break;
        }
    }
    CServiceManager* svc = Svc();
    for (COMMON_ID id : qAsConst(touched)) {
        // Looked up by id each time, since DeletePatrolBind may have erased records from the list
        // in an earlier round.
        CPatrolSceneWndsBindInfo bind;
        if (GetPatrolBind(id, bind) != 0)
            continue;
        // A sequence without windows has nothing left to play on. This comes before the local mode
        // test, so empty bindings disappear in that mode as well.
        if (bind.nWndCount <= 0) {
            DeletePatrolBind(id);
            continue;
        }
        if (!svc || m_nOperateMode == OperateLocal)
            continue;
        // The changed window list is sent first and the sequence started after it. If the change
        // fails, no start goes out.
        int rc = svc->VideoWallModifyPatrolToScene(m_oWallInfo.lWallId, bind);
        if (rc == 0)
            rc = svc->VideoWallPatrolPlayControl(m_oWallInfo.lWallId, id, kPatrolStart);
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
    }
}

// Collects the windows that share the given one's binding, including the window itself. listOut
// stays as it was when there is no binding.
void WallScene::GetPatrolRelatedScreens(WallScreen* pScreen, QList<WallScreen*>& listOut) const
{
    if (!pScreen)
        return;
    const COMMON_ID id = FindPatrolBindByWnd(pScreen->GetWndRecord().nWndId);
    CPatrolSceneWndsBindInfo bind;
    if (id <= 0 || GetPatrolBind(id, bind) != 0)
        return;
    for (WallScreen* screen : Screens())
        if (ListsWindow(bind, screen->GetWndRecord().nWndId))
            listOut << screen;
}

void WallScene::FillPatrolBindWnds(CPatrolSceneWndsBindInfo& oBind, const QList<WallScreen*>& listScreen) const
{
    for (WallScreen* screen : listScreen)
        oBind.listWndId.push_back(screen->GetWndRecord().nWndId);
    // Counted from the whole list, because windows are appended to those already in it: two held
    // and three added make 5.
    oBind.nWndCount = static_cast<int>(oBind.listWndId.size());
}

// With -1 the windows keep their binding id and are only laid out again.
void WallScene::SetScreensPatrolBind(COMMON_ID lBindId, const QList<WallScreen*>& listScreen)
{
    for (WallScreen* screen : listScreen) {
        if (lBindId != -1)
            screen->GetWndInfo().lPatrolBindId = lBindId;
        screen->ApplyLayout();
    }
}

// Only the given window is marked as selected. The others in its sequence are restyled, with the
// flag telling them they are not the chosen one.
void WallScene::SelectRelatedScreens(WallScreen* pScreen, bool bSelect)
{
    if (!pScreen)
        return;
    QList<WallScreen*> related;
    GetPatrolRelatedScreens(pScreen, related);
    if (related.isEmpty())
        related << pScreen;
    pScreen->SetSelected(bSelect);
    for (WallScreen* screen : qAsConst(related)) {
        for (WallPane* pane : screen->GetPanes()) {
            pane->RefreshStyle(screen != pScreen);
            pane->ShowResult(0);
        }
    }
}

void WallScene::SortScreensByNumber(QList<WallScreen*>& listScreen)
{
    // The stable sort keeps windows with equal numbers in the order they had.
    std::stable_sort(listScreen.begin(), listScreen.end(),
                     [](WallScreen* a, WallScreen* b) { return a->GetWndRecord().nWndNo < b->GetWndRecord().nWndNo; });
}

void WallScene::ShowCheckBoxes()
{
    for (WallScreen* screen : qAsConst(Screens()))
        screen->ShowCheckBox();
}

void WallScene::HideCheckBoxes()
{
    for (WallScreen* screen : qAsConst(Screens()))
        screen->HideCheckBox();
}

void WallScene::ClearCheckBoxes()
{
    for (WallScreen* screen : qAsConst(Screens()))
        screen->Uncheck();
}

// The result is ordered by window number, not by the order of ticking.
QList<WallScreen*> WallScene::GetTickedScreens() const
{
    QList<WallScreen*> ticked;
    for (WallScreen* screen : Screens())
        if (screen->IsChecked())
            ticked << screen;
    SortScreensByNumber(ticked);
    return ticked;
}

namespace {

// The binding of a window, or false (and nothing sent) when it has none:
// a control never goes out for binding -1.
bool BindingOf(const WallScene* pScene, WallScreen* pScreen, COMMON_ID& lBindId)
{
    lBindId = pScreen ? pScene->FindPatrolBindByWnd(pScreen->GetWndRecord().nWndId) : -1;
    if (lBindId > 0)
        return true;
    SYS_LOG_AT(LOG_LEVEL_INVALID, kScenePatrolLog, __LINE__, QStringLiteral("Window runs no sequence"));
    return false;
}

} // namespace

// Goes one step back in the window's sequence. A window without one gets SVC_ERR_INVALID_PARAMETER
// and a log entry but no message; a service error is shown as well as returned.
int WallScene::PatrolPrevious(WallScreen* pScreen)
{
    COMMON_ID id = -1;
    if (!BindingOf(this, pScreen, id))
        return SVC_ERR_INVALID_PARAMETER;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallPatrolPlayControl(m_oWallInfo.lWallId, id, kPatrolPrevious) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
    return rc;
}

int WallScene::PatrolNext(WallScreen* pScreen)
{
    COMMON_ID id = -1;
    if (!BindingOf(this, pScreen, id))
        return SVC_ERR_INVALID_PARAMETER;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallPatrolPlayControl(m_oWallInfo.lWallId, id, kPatrolNext) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
    return rc;
}

// The local state changes only after the service has accepted the command, so a failure leaves the
// binding as it was.
int WallScene::PatrolPause(WallScreen* pScreen, bool bPause)
{
    COMMON_ID id = -1;
    if (!BindingOf(this, pScreen, id))
        return SVC_ERR_INVALID_PARAMETER;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallPatrolPlayControl(m_oWallInfo.lWallId, id, bPause ? kPatrolPause : kPatrolResume) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return rc;
    }
    // Only the binding the canvas holds changes: nothing is written back for one it does not know.
    CPatrolSceneWndsBindInfo bind;
    if (GetPatrolBind(id, bind) == 0) {
        bind.nState = bPause ? kPatrolPause : kPatrolResume;
        UpdatePatrolBind(bind);
    }
    return 0;
}

// This and the next three methods address the wall's group window by wall and group id, not a
// single window's binding.
bool WallScene::SetGroupPatrolStatus(bool bOn)
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallSetGroupPatrolStatus(m_oWallInfo.lWallId, static_cast<int>(m_oCurScene.oGroupWnd.lGroupWndId), bOn ? 1 : 0)
                       : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
    return rc == 0;
}

bool WallScene::StartPatrol(COMMON_ID lResId)
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallStartSeqDisplay(m_oWallInfo.lWallId, m_oCurScene.oGroupWnd.lGroupWndId, lResId, kGroupResource)
                       : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
    return rc == 0;
}

bool WallScene::PausePatrol(bool bPause)
{
    CServiceManager* svc = Svc();
    const long long group = m_oCurScene.oGroupWnd.lGroupWndId;
    // Stands as the result when there is no service to ask.
    int rc = SVC_ERR_FAILED;
    if (svc)
        rc = bPause ? svc->VideoWallPauseSeqDisplay(m_oWallInfo.lWallId, group, kGroupResource)
                    : svc->VideoWallResumeSeqDisplay(m_oWallInfo.lWallId, group, kGroupResource);
    if (rc != 0)
        ShowSvcError(rc);
    return rc == 0;
}

bool WallScene::StopPatrol()
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallStopSeqDisplay(m_oWallInfo.lWallId, m_oCurScene.oGroupWnd.lGroupWndId, kGroupResource)
                       : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
    return rc == 0;
}

// Handles operation 1 as a deletion and 2 as a modification of a sequence resource. The scene is
// refreshed after the handlers, and for other operations too.
void WallScene::HandlePatrolEvent(int nResId, int nOperation)
{
    if (nOperation == 1)
        OnPatrolDeleted(nResId);
    else if (nOperation == 2)
        OnPatrolModified(nResId);
    RefreshCurScene(SvcFor::Client);
}

// The service marks the bindings of a deleted resource with resource -1;
// they are ended here. A resource id of its own names no binding to end.
void WallScene::OnPatrolDeleted(int nResId)
{
    if (nResId != -1 || !m_bLive || m_nOperateMode == OperateLocal)
        return;
    // The ids are gathered first because DeletePatrolBind erases from the list, which would break
    // a loop running over it.
    QList<COMMON_ID> orphans;
    for (const CPatrolSceneWndsBindInfo& bind : m_oCurScene.listPatrolBind)
        if (bind.lPatrolId == -1)
            orphans << bind.lBindId;
    for (COMMON_ID id : qAsConst(orphans))
        DeletePatrolBind(id);
}

// Passes a changed sequence's new interval on to the bindings that play it, then starts them
// again.
void WallScene::OnPatrolModified(int nResId)
{
    if (nResId == -1 || !m_bLive || m_nOperateMode == OperateLocal)
        return;
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // Copies are changed and sent, so the scene's own records keep the old interval here;
    // HandlePatrolEvent refreshes the scene afterwards.
    std::vector<CPatrolSceneWndsBindInfo> binds;
    for (const CPatrolSceneWndsBindInfo& bind : m_oCurScene.listPatrolBind)
        if (bind.lPatrolId == nResId)
            binds.push_back(bind);
    for (CPatrolSceneWndsBindInfo bind : binds) {
        CPatrolBean patrol;
        // If the sequence cannot be read, nothing is sent for this binding and it keeps its
        // interval.
        if (svc->PatrolGetElement(nResId, patrol) != 0)
            continue;
        bind.nInterval = patrol.nInterval;
        int rc = svc->VideoWallModifyPatrolToScene(m_oWallInfo.lWallId, bind);
        if (rc == 0)
            rc = svc->VideoWallPatrolPlayControl(m_oWallInfo.lWallId, bind.lBindId, kPatrolStart);
        // The first failure ends the loop, so the user sees one message, not one per binding.
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
    }
}
