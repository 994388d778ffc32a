// Keeping the canvas in step with the service (scene reloads, window change
// events, screen states), maximising windows, and the small queries and
// relays the hosts use.
#include "wall/canvas/wall_scene.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_screen.h"
#include "wall/canvas/wallcustomscreen.h"

#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"

namespace {

const char* const kSceneRefreshLogSource = "UI/wall_scene";

} // namespace

// Null when no window is current, and also when the current window has no selected pane, so
// callers must test the result.
WallPane* WallScene::GetSelPane() const
{
    return m_pCurScreen ? m_pCurScreen->GetSelPane() : nullptr;
}

// The stored scene is brought in step with the windows first. The result is a reference to the
// member itself, so a caller that holds it sees later changes and must copy it to keep a snapshot.
CVideoWallScene& WallScene::GetCurScene()
{
    SyncSceneWnds();
    return m_oCurScene;
}

WallScreen* WallScene::FindScreen(int nWndId) const
{
    for (WallScreen* screen : Screens())
        if (screen->GetWndRecord().nWndId == nWndId)
            return screen;
    return nullptr;
}

// Does nothing for a canvas that is not live, works locally or whose wall is unread. When the read
// fails the windows stay on the canvas and the scene is just marked unread, which makes
// RefusedUnread turn edits away. A missing service counts as a failed read.
void WallScene::RefreshCurScene(SvcFor eFor)
{
    if (!m_bLive || m_nOperateMode == OperateLocal || m_bWallUnread)
        return;
    CVideoWallScene scene;
    CServiceManager* svc = Svc();
    if (SvcFailed(svc ? svc->VideoWallGetCurScene(m_oWallInfo.lWallId, m_oWallInfo.nWallType, scene) : kSvcMissing, eFor)) {
        MarkUnread();
        return;
    }
    LoadScene(scene);
}

void WallScene::MarkUnread()
{
    m_bSceneUnread = true;
    update();
}

QString WallScene::UnreadText()
{
    return tr("The wall's scene could not be read.");
}

void WallScene::SetWallUnread(bool bUnread)
{
    if (m_bWallUnread == bUnread)
        return;
    // Clearing this flag does not clear m_bSceneUnread, which was set along with it. Edits stay
    // refused until the scene flag is cleared as well.
    m_bWallUnread = bUnread;
    // Windows of a wall not read are not shown as if they were its own; the
    // scene is read again once the wall is.
    if (bUnread) {
        ClearScene();
        m_bSceneUnread = true;
    }
    m_oScreenLayer = QPixmap();
    update();
}

QString WallScene::WallUnreadText()
{
    return tr("The wall could not be read.");
}

QString WallScene::NoteText() const
{
    return m_bWallUnread ? WallUnreadText() : UnreadText();
}

// Returns true when the edit must not go on, after telling the user why. OnSplitScene and
// SortByPos call it first, so that they never work from a scene that may not match the wall. If
// both flags are set, NoteText names the wall.
bool WallScene::RefusedUnread() const
{
    if (!m_bSceneUnread && !m_bWallUnread)
        return false;
    ShowNotice(MSG_KIND_ERROR, NoteText());
    return true;
}

bool WallScene::OnWndsChanged(const VideoWallChangeList& listItem, int nOperation)
{
    bool changed = false;
    // Each item pairs a window id with a wall id. Wall id 0 is accepted as well as this wall's own
    // id; items of other walls are skipped.
    for (const auto& item : listItem)
        if (item.second == 0 || item.second == m_oWallInfo.lWallId)
            changed = ApplyWndChange(static_cast<int>(item.first), nOperation);
    return changed;
}

// Operation 0 adds a window, 1 removes it and 2 re-reads it. An add for a window already shown, or
// a removal or edit of one not shown, returns false and changes nothing, so a repeated add does
// not create a second widget.
bool WallScene::ApplyWndChange(int nWndId, int nOperation)
{
    CServiceManager* svc = Svc();
    WallScreen* screen = FindScreen(nWndId);
    if (screen) {
        if (nOperation == 1) {
            // Every pointer the scene holds to the window is dropped before the delete: the
            // current window, the screen list and the ticked list. The records are synced while
            // the window is already off the list.
            if (screen == m_pCurScreen)
                m_pCurScreen = nullptr;
            Screens().removeAll(screen);
            m_lstTickedScreens.removeAll(screen);
            SyncSceneWnds();
            delete screen;
            return true;
        }
        if (nOperation != 2)
            return false;
        CVideoWallSceneWndBean rec;
        if (!svc || svc->VideoWallGetSceneWnd(m_oWallInfo.lWallId, nWndId, rec) != 0) {
            SYS_LOG_AT(LOG_LEVEL_FAILED, kSceneRefreshLogSource, __LINE__, QStringLiteral("Failed to get wnd %1").arg(nWndId));
            return false;
        }
        screen->SetWndInfo(rec);
        // SetWndInfo returns early for an unchanged record, so title and geometry are refreshed
        // here in either case.
        screen->RefreshTitle();
        RefreshScreenGeometry(screen);
        SyncSceneWnds();
        return true;
    }
    if (nOperation != 0)
        return false;
    CVideoWallSceneWndBean rec;
    if (!svc || svc->VideoWallGetSceneWnd(m_oWallInfo.lWallId, nWndId, rec) != 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kSceneRefreshLogSource, __LINE__, QStringLiteral("Failed to add wnd %1").arg(nWndId));
        return false;
    }
    CreateScreen(rec);
    // The top layer is moved past the new window. With a top of 5, a window on layer 7 makes it 8,
    // and the windows are stacked anew.
    if (rec.nLayer > m_nTopLayer) {
        m_nTopLayer = rec.nLayer + 1;
        RestackWindows();
    }
    SetShowType(3);
    SyncSceneWnds();
    return true;
}

void WallScene::RefreshScreens()
{
    for (WallScreen* screen : Screens())
        screen->Refresh();
    ReadScreenStates();
    repaint();
}

void WallScene::RefreshPaneLabels()
{
    for (WallScreen* screen : Screens())
        screen->RefreshPaneLabels();
}

void WallScene::ClearAlarmWnds()
{
    for (WallScreen* screen : Screens())
        screen->SetAlarmWnd(false);
}

// Chooses the area by state: a full-screen window is expanded to screens, a local one uses its own
// record, and the others use the record read from the service. SetArea is called with false in
// each case, so the stored position survives. If the read fails, the window keeps the area it has.
void WallScene::RefreshScreenGeometry(WallScreen* pScreen)
{
    if (!pScreen)
        return;
    const CVideoWallSceneWndBean rec = pScreen->GetWndRecord();
    if (rec.nFullScreenState == WALL_FULL_SCREEN_WINDOW) {
        pScreen->SetArea(ExpandToScreens(rec.Area()), false);
    } else if (m_nOperateMode == OperateLocal) {
        pScreen->SetArea(rec.Area(), false);
    } else {
        CVideoWallSceneWndBean stored;
        CServiceManager* svc = Svc();
        if (svc && svc->VideoWallGetSceneWnd(m_oWallInfo.lWallId, rec.nWndId, stored) == 0)
            pScreen->SetArea(stored.Area(), false);
        else
            SYS_LOG_AT(LOG_LEVEL_FAILED, kSceneRefreshLogSource, __LINE__, QStringLiteral("Failed to get wnd (%1)").arg(rec.nWndId));
    }
    // Collects the panes' current records into the window's map before the layout is applied.
    // ApplyLayout fills the panes from that map, so without this call they would be set back to
    // older records.
    pScreen->GetWndInfo();
    pScreen->ApplyLayout();
}

// Switches a window or one of its panes in or out of full screen. The service is asked first, and
// the window's own state changes only if no error came back, so a refusal leaves the window as it
// was.
void WallScene::ToggleMaximize(WallScreen* pScreen)
{
    if (!pScreen) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kSceneRefreshLogSource, __LINE__, QStringLiteral("pScreen == NULL"));
        return;
    }
    bool full = false, canFull = false;
    pScreen->GetFullScreenState(full, canFull);
    if (!canFull)
        return;
    const CVideoWallSceneWndBean& rec = pScreen->GetWndRecord();
    // Locally a split window first falls back to a single pane. Only a further call, now with one
    // pane, expands it and writes the larger area into the record.
    if (m_nOperateMode == OperateLocal) {
        if (rec.nLayout != VIDEO_LAYOUT_1)
            pScreen->ChangeLayout(VIDEO_LAYOUT_1);
        else
            pScreen->SetArea(ExpandToScreens(rec.Area()), true);
        return;
    }
    CServiceManager* svc = Svc();
    int rc = 0;
    if (svc) {
        switch (rec.nFullScreenState) {
        // A split window enlarges one pane, the one onPaneSelected stored in nFullScreenPane,
        // while a single-pane window is enlarged whole. ToggleFullScreen makes the same choice by
        // layout, so the two must stay in step.
        case WALL_FULL_SCREEN_NONE:
            rc = rec.nLayout != VIDEO_LAYOUT_1 ? svc->VideoWallMaxSubWnd(m_oWallInfo.lWallId, rec.nWndId, rec.nFullScreenPane, 1)
                                               : svc->VideoWallMaxWnd(m_oWallInfo.lWallId, rec.nWndId, 1);
            break;
        case WALL_FULL_SCREEN_PANE: rc = svc->VideoWallMaxSubWnd(m_oWallInfo.lWallId, rec.nWndId, rec.nFullScreenPane, 0); break;
        case WALL_FULL_SCREEN_WINDOW: rc = svc->VideoWallMaxWnd(m_oWallInfo.lWallId, rec.nWndId, 0); break;
        default: break;
        }
    }
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    // The state must flip before the geometry is refreshed, because RefreshScreenGeometry picks
    // the area by that state.
    pScreen->ToggleFullScreen(rec.nFullScreenPane);
    RefreshScreenGeometry(pScreen);
}

void WallScene::OnPaneDoubleClicked(WallScreen* pScreen)
{
    ToggleMaximize(pScreen);
}

void WallScene::OnMaxWnd(WallScreen* pScreen)
{
    ToggleMaximize(pScreen);
}

void WallScene::OnStartPreview()
{
    RestackWindows();
}

void WallScene::OnShowPtz(WallScreen* pScreen, bool bShow)
{
    if (pScreen == m_pCurScreen)
        emit show_ptz(pScreen, bShow);
}

void WallScene::OnWndAreaChanged(QRect& oArea)
{
    // Both sizes are divisors below.
    if (m_nRealWidth == 0 || m_nRealHeight == 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kSceneRefreshLogSource, __LINE__, QStringLiteral("Invalid param"));
        return;
    }
    // Scales an area from the real size to the drawn size. With a real width of 1920 and a drawn
    // width of 960, left 480 and right 959 give a width of 480 * 960 / 1920 = 240 at x 240. The
    // 64-bit type keeps the products from overflowing.
    const long long w = GetDrawnWidth(), h = GetDrawnHeight();
    m_pCustomScreen->resize(static_cast<int>((oArea.right() - oArea.left() + 1) * w / m_nRealWidth),
                            static_cast<int>((oArea.bottom() - oArea.top() + 1) * h / m_nRealHeight));
    m_pCustomScreen->move(static_cast<int>(w * oArea.left() / m_nRealWidth), static_cast<int>(h * oArea.top() / m_nRealHeight));
}

// Windows bound together are marked with the selected one; leaving the
// binding clears the marks.
void WallScene::OnDrawRelatedWnds(WallScreen* pPrevious, WallScreen* pCurrent)
{
    if (!pCurrent)
        return;
    if (pPrevious && pPrevious->GetWallType() == VIDEO_WALL_CARD)
        return;
    if (pPrevious && pPrevious->GetWndRecord().lPatrolBindId > 0) {
        QList<WallScreen*> related;
        GetPatrolRelatedScreens(pPrevious, related);
        bool same = false;
        for (WallScreen* screen : qAsConst(related))
            same = same || screen->GetWndRecord().nWndId == pCurrent->GetWndRecord().nWndId;
        // Moving within one binding keeps the marks of its windows; just the panes of the window
        // being left are restyled as marked and their results reset.
        if (same) {
            for (WallPane* pane : pPrevious->GetPanes()) {
                pane->RefreshStyle(true);
                pane->ShowResult(0);
            }
            return;
        }
        // The selection left the binding, so every pane of its windows loses the mark before the
        // new window's binding, if it has one, is marked.
        for (WallScreen* screen : qAsConst(related)) {
            for (WallPane* pane : screen->GetPanes()) {
                pane->RefreshStyle(false);
                pane->ShowResult(0);
            }
        }
    }
    if (pCurrent->GetWndRecord().lPatrolBindId > 0)
        SelectRelatedScreens(pCurrent, true);
}
