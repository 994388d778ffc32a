// Window editing on the wall canvas: opening (dragged, dropped, typed or in
// batches), placing, stacking, moving, resizing, closing and deleting. Every
// change is sent to the service first and applied only when it answers 0;
// in local editing mode it stays in the held scene.
#include "wall/canvas/wall_scene.h"
#include "wall/wall_svc.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_screen.h"
#include "wall/canvas/wallcustomscreen.h"
#include "wall/led/wallledpane.h"
#include "wall/canvas/wallscreeninfo.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"

#include "CommonUtil.h"
#include "SvcResult.h"

#include <set>

namespace {

const char* const kSceneEditLogSource = "UI/wall_scene";
// Measured in the wall's position units, not in pixels.
const int kSnapUnits = 500;
// Layers outside kMinLayer to kMaxLayer make RestackWindows number all windows afresh.
const int kMinLayer = 10;
const int kMaxLayer = 2048;

// Windows opened in local editing have no id from the service. They count down from -1, then -2
// and so on, which keeps them distinct from each other and from positive ids.
int g_nextLocalWndId = -1;

// Both edges count as inside, so a point on the border shared by two screens belongs to both.
// Callers that need a single screen have to settle that themselves.
bool ContainsInclusive(const QRect& rc, const QPoint& pt)
{
    return pt.x() >= rc.left() && pt.x() <= rc.right() && pt.y() >= rc.top() && pt.y() <= rc.bottom();
}

} // namespace

int WallScene::NextLocalWndId()
{
    return g_nextLocalWndId--;
}

// True when a corner of the area lies on a screen without a decoding channel. A corner on a shared
// border is tested against both screens, and one unbound screen is enough. A corner on no screen
// at all does not count.
bool WallScene::IsAreaUnbound(const QRect& area) const
{
    const QPoint corners[] = {area.topLeft(), area.bottomRight(), area.bottomLeft(), area.topRight()};
    for (const QPoint& corner : corners)
        for (const WallScreenArea& screen : m_lstScreenArea)
            if (ContainsInclusive(screen.rcArea, corner) && screen.lBindChnId <= 0)
                return true;
    return false;
}

// Turns a drawn area into the one the wall can open, and finds the output for it. Both arguments
// are in-out: on false the caller must not open a window with them.
bool WallScene::ResolveOpenArea(QRect& area, qint64& outputId)
{
    if (IsAreaUnbound(area)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(MSG_KIND_ERROR, tr("Window opening is not allowed on areas that are not bound to any decoding channel.")));
        return false;
    }
    switch (m_oCapability.nOpenWndMode) {
    // One window for each screen: the screen under the top left corner gives both the area and the
    // output, whatever size was drawn.
    case 1:
        for (const WallScreenArea& screen : m_lstScreenArea) {
            if (ContainsInclusive(screen.rcArea, area.topLeft())) {
                outputId = screen.lBindChnId;
                area = screen.rcArea;
                return true;
            }
        }
        return false;
    case 2: {
        if (m_oWallInfo.lDevId <= 0) {
            SYS_LOG_AT(LOG_LEVEL_FAILED, kSceneEditLogSource, __LINE__, QStringLiteral("Open window multi monitor, but is not adu."));
            return false;
        }
        outputId = m_oWallInfo.lDevId;
        // Each corner grows to the edge of the screen that holds it. With screens at 0 to 100 and
        // 100 to 200, an area from 30 to 150 becomes 0 to 200. The flags let the first match win,
        // so a corner on a shared border is not moved twice.
        bool movedTopLeft = false, movedBottomRight = false;
        const QPoint tl = area.topLeft(), br = area.bottomRight();
        for (const WallScreenArea& screen : m_lstScreenArea) {
            if (!movedTopLeft && ContainsInclusive(screen.rcArea, tl)) {
                area.setTopLeft(screen.rcArea.topLeft());
                movedTopLeft = true;
            }
            if (!movedBottomRight && ContainsInclusive(screen.rcArea, br)) {
                area.setBottomRight(screen.rcArea.bottomRight());
                movedBottomRight = true;
            }
        }
        return true;
    }
    case 3:
        if (m_oWallInfo.nWallType != VIDEO_WALL_JN) {
            SYS_LOG_AT(LOG_LEVEL_FAILED, kSceneEditLogSource, __LINE__, QStringLiteral("Open window anywhere, but is not adu."));
            return false;
        }
        // The area stays exactly as drawn; only the output is filled in.
        outputId = m_oWallInfo.lDevId;
        return true;
    default:
        return false;
    }
}

// Pulls the top left and bottom right corners to a screen edge nearer than kSnapUnits, each axis
// on its own. On a screen from 0 to 10080, x = 300 goes to 0 and x = 9700 to 10080, while x = 500
// stays, as the distance must be below 500.
void WallScene::SnapToScreenEdges(QRect& area) const
{
    auto snap = [&](QPoint& pt) {
        for (const WallScreenArea& screen : m_lstScreenArea) {
            const QRect& s = screen.rcArea;
            if (!ContainsInclusive(s, pt))
                continue;
            // The left edge is tried before the right one, and the top before the bottom, so on a
            // very small screen those win.
            if (pt.x() - s.left() < kSnapUnits)
                pt.setX(s.left());
            else if (s.right() - pt.x() < kSnapUnits)
                pt.setX(s.right());
            if (pt.y() - s.top() < kSnapUnits)
                pt.setY(s.top());
            else if (s.bottom() - pt.y() < kSnapUnits)
                pt.setY(s.bottom());
        }
    };
    // The corners are snapped as separate points and the rectangle is built again from them, so
    // the size may change as well as the place.
    QPoint tl = area.topLeft(), br = area.bottomRight();
    snap(tl);
    snap(br);
    area = QRect(tl, br);
}

// Grows an area that is too small for the wall, keeping its top left corner where there is room.
// Nothing changes when the wall states no minimum or its resolution is unknown.
void WallScene::ApplyMinWndSize(QRect& area) const
{
    const int minW = m_oCapability.nMinWndWidth, minH = m_oCapability.nMinWndHeight;
    int pw = 1, ph = 1;
    // The product is 0 as soon as one of the two minimums is 0. The same test keeps pw and ph from
    // being used as divisors when the resolution gave no pixels.
    if (minW * minH == 0 || CCommonUtil::GetRealPixel(m_oWallInfo.nResolution, pw, ph) == 0)
        return;
    // One axis: at least the minimum, pushed back inside the extent.
    auto fit = [](int& a1, int& a2, int nMin, int nExtent, bool bLastInside) {
        if (a2 - a1 + 1 >= nMin)
            return;
        // With a1 = 9500, a2 = 9900, a minimum of 1008 and an extent of 10000, a2 would become
        // 10508. It is past the extent, so the span is pushed back to 8992 to 10000.
        a2 = a1 + nMin;
        if (a2 > nExtent) {
            // Pixels are counted from 0, so the last one inside is nExtent - 1: for an extent of
            // 1920 and a minimum of 200, the span 1800 to 1850 becomes 1719 to 1919. Positions may
            // lie on the extent itself.
            a2 = bLastInside ? nExtent - 1 : nExtent;
            a1 = bLastInside ? nExtent - 1 - nMin : nExtent - nMin;
        }
    };
    // On a wall of custom size the minimum is compared in pixels, so the area goes to pixels and
    // back.
    if (m_oWallInfo.bCustomSize) {
        QRect px = PosToPixel(area);
        int x1 = px.left(), x2 = px.right(), y1 = px.top(), y2 = px.bottom();
        fit(x1, x2, minW, m_nRealWidth, true);
        fit(y1, y2, minH, m_nRealHeight, true);
        area = PixelToPos(QRect(QPoint(x1, y1), QPoint(x2, y2)));
        return;
    }
    int x1 = area.left(), x2 = area.right(), y1 = area.top(), y2 = area.bottom();
    // The minimum is turned from pixels into position units. It is multiplied before dividing, as
    // whole numbers would otherwise lose the fraction: 192 pixels at a width of 1920 give 192 *
    // 10080 / 1920 = 1008.
    fit(x1, x2, minW * 10080 / pw, m_lMaxXPos, false);
    fit(y1, y2, minH * 10080 / ph, m_lMaxYPos, false);
    area = QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// Gives the area a full-screen window covers: each of the two corners goes out to the corner of
// the screen it lies on. A corner on no screen stays.
QRect WallScene::ExpandToScreens(const QRect& area) const
{
    QRect result = area;
    for (const WallScreenArea& screen : m_lstScreenArea) {
        // Tested one unit inside the area, because a corner on a shared border would match the
        // neighbour too. A window starting at 10080 is tested at 10081, which only the screen to
        // the right holds.
        if (ContainsInclusive(screen.rcArea, QPoint(area.left() + 1, area.top() + 1)))
            result.setTopLeft(screen.rcArea.topLeft());
        if (ContainsInclusive(screen.rcArea, QPoint(area.right() - 1, area.bottom() - 1)))
            result.setBottomRight(screen.rcArea.bottomRight());
    }
    return result;
}

// Scales the minimum size from real pixels to the pixels drawn on the canvas. For example, 192 of
// 1920 real pixels on a canvas drawn 960 wide give 96. It depends on the drawn size, so
// resizeEvent calls it again.
void WallScene::ApplyScreenMinSize(QWidget* pScreen) const
{
    const int minW = m_oCapability.nMinWndWidth, minH = m_oCapability.nMinWndHeight;
    int pw = 1, ph = 1;
    if (!pScreen || minW * minH == 0 || CCommonUtil::GetRealPixel(m_oWallInfo.nResolution, pw, ph) == 0 || m_nRealWidth == 0
        || m_nRealHeight == 0)
        return;
    // The product is formed in 64 bits, so large walls cannot overflow it before the division.
    pScreen->setMinimumSize(static_cast<int>(static_cast<long long>(minW) * GetDrawnWidth() / m_nRealWidth),
                            static_cast<int>(static_cast<long long>(minH) * GetDrawnHeight() / m_nRealHeight));
}

// Counts panes, not windows: a window whose layout has 4 panes adds 4. OpenWindow holds this sum
// against the limit of the wall.
int WallScene::GetPaneCount() const
{
    int count = 0;
    for (WallScreen* screen : Screens())
        count += CCommonUtil::GetWndCountByViewLayout(screen->GetWndRecord().nLayout);
    return count;
}

// Makes the given window, which must not be null, the current one. The current window is set
// before the signals go out, so a listener that asks for it gets the new one.
void WallScene::SelectScreen(WallScreen* pScreen)
{
    WallScreen* previous = m_pCurScreen;
    pScreen->SetSelected(true);
    if (previous && previous != pScreen)
        previous->SetSelected(false);
    m_pCurScreen = pScreen;
    if (pScreen->GetWndRecord().lPatrolBindId > 0)
        emit sel_patrol(static_cast<int>(pScreen->GetWndRecord().lPatrolBindId));
    emit sig_SelectScreen(previous, pScreen);
    emit select_changed();
}

// Opens one window and returns it selected, or null when the canvas, the pane limit or the service
// refuses. The area is changed in place to what was really opened.
WallScreen* WallScene::OpenWindow(QRect& area, qint64 outputId, bool bNoSnap)
{
    if (RefusedUnread())
        return nullptr;
    if (!bNoSnap)
        SnapToScreenEdges(area);
    // The minimum comes after the snapping, because moving the corners can make the area smaller.
    ApplyMinWndSize(area);
    if (m_oWallInfo.lDevId > 0 && GetPaneCount() >= m_oCapability.nMaxWnd) {
        ShowNotice(MSG_KIND_INFO, tr("No more windows allowed."));
        return nullptr;
    }
    CVideoWallSceneWndBean rec;
    rec.nLeft = area.left();
    rec.nTop = area.top();
    rec.nRight = area.right();
    rec.nBottom = area.bottom();
    rec.lChnId = outputId;
    // The new window takes the lowest free number: with 1, 2 and 4 in use it becomes 3. A number
    // freed by closing a window is used again.
    std::set<int> taken;
    for (const CVideoWallSceneWndBean& w : m_oCurScene.listWnd)
        taken.insert(w.nWndNo);
    rec.nWndNo = 1;
    while (taken.count(rec.nWndNo))
        ++rec.nWndNo;
    rec.nLayer = m_nTopLayer;
    if (m_nOperateMode == OperateLocal) {
        rec.nWndId = NextLocalWndId();
    } else {
        CServiceManager* svc = Svc();
        // A reference to the base part of rec, not a copy, so what is written to it is in rec when
        // the window is created from it.
        CVideoWallSceneWndInfo& info = rec;
        const int rc = svc ? svc->VideoWallAddSceneWnd(m_oWallInfo.lWallId, info) : kSvcMissing;
        if (rc != 0) {
            ShowSvcError(rc);
            return nullptr;
        }
    }
    // Only a window that was opened takes the layer.
    ++m_nTopLayer;
    WallScreen* screen = CreateScreen(rec);
    if (!screen)
        return nullptr;
    // The list must hold the new window before the next one is opened, since the free number is
    // looked up there.
    SyncSceneWnds();
    RestackWindows();
    SelectScreen(screen);
    return screen;
}

// Shows the dialog for typed pixel coordinates and blocks until it closes. oPixels is written only
// on acceptance, so callers must test the result first.
int WallScene::RunWindowDialog(const QRect* pInitial, QRect& oPixels)
{
    const int minW = m_oCapability.nMinWndWidth, minH = m_oCapability.nMinWndHeight;
    // The dialog gets addresses of these locals and members, so they have to outlive it. The
    // custom screen is visible only while the dialog is open.
    WallScreenInfo dialog(&minW, &minH, &m_nRealWidth, &m_nRealHeight, nullptr);
    if (pInitial)
        dialog.SetArea(*pInitial);
    connect(&dialog, &WallScreenInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    m_pCustomScreen->resize(0, 0);
    m_pCustomScreen->show();
    m_pCustomScreen->BringToFront();
    emit show_screen_coord(true);
    const int result = dialog.exec();
    emit show_screen_coord(false);
    m_pCustomScreen->hide();
    disconnect(&dialog, nullptr, this, nullptr);
    if (result == QDialog::Accepted)
        dialog.GetArea(oPixels);
    return result;
}

void WallScene::OpenWindowByInfo()
{
    QRect pixels;
    if (RunWindowDialog(nullptr, pixels) != QDialog::Accepted)
        return;
    QRect area = PixelToPos(pixels);
    // Typed coordinates are not snapped, so that the window lands where the user put it; the
    // minimum size still applies.
    OpenWindow(area, -1, true);
}

void WallScene::OnEditScreen(CVideoWallSceneWndInfo& rec)
{
    const QRect initial = PosToPixel(rec.Area());
    QRect pixels;
    if (RunWindowDialog(&initial, pixels) != QDialog::Accepted)
        return;
    const QRect area = PixelToPos(pixels);
    // The edit is made on a copy, since ApplyScreenEdit changes the record it is given.
    CVideoWallSceneWndInfo edited = rec;
    edited.nLeft = area.left();
    edited.nTop = area.top();
    edited.nRight = area.right();
    edited.nBottom = area.bottom();
    ApplyScreenEdit(edited, true);
}

// Opens several windows with one request to the service. The areas are used as they come, without
// snapping or minimum size, so the caller has to supply final ones.
bool WallScene::OpenWindows(const QList<QRect>& areas, const qint64& outputId)
{
    if (RefusedUnread())
        return false;
    std::list<CVideoWallSceneWndInfo> records;
    // Kept to put the layer counter back when the service refuses the batch, as each record has
    // already taken a layer.
    const int topLayer = m_nTopLayer;
    int number = 0;
    for (const QRect& area : areas) {
        CVideoWallSceneWndInfo rec;
        rec.nLeft = area.left();
        rec.nTop = area.top();
        rec.nRight = area.right();
        rec.nBottom = area.bottom();
        rec.nWndNo = ++number;
        rec.bLocked = 1;
        rec.lChnId = outputId;
        rec.nLayer = m_nTopLayer++;
        records.push_back(rec);
    }
    if (m_nOperateMode == OperateLocal) {
        for (CVideoWallSceneWndInfo& rec : records)
            rec.nWndId = NextLocalWndId();
    } else {
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->VideoWallAddSceneWnds(m_oWallInfo.lWallId, records) : kSvcMissing;
        if (rc != 0) {
            m_nTopLayer = topLayer;
            ShowSvcError(rc);
            return false;
        }
    }
    for (const CVideoWallSceneWndInfo& rec : records) {
        CVideoWallSceneWndBean bean;
        // Only the base part is filled; what the bean adds to it keeps its default, so the window
        // starts without those details.
        static_cast<CVideoWallSceneWndInfo&>(bean) = rec;
        CreateScreen(bean);
        RestackWindows();
    }
    SyncSceneWnds();
    return true;
}

WallScreen* WallScene::CreateScreen(const CVideoWallSceneWndBean& rec)
{
    // A window opened while a big scene is still being built goes on top
    // of all of it.
    FinishSceneBuild();
    return MakeScreen(rec);
}

// Builds the window, wires it to the canvas and appends it to the list. It neither selects nor
// restacks nor updates the scene list: that is left to the caller.
WallScreen* WallScene::MakeScreen(const CVideoWallSceneWndBean& rec)
{
    CVideoWallSceneWndBean record = rec;
    // While the whole group patrols, each window carries the binding of the group, and selecting
    // it then emits sel_patrol with that id.
    if (m_oCurScene.oGroupWnd.nGroupPatrol == 1)
        record.lPatrolBindId = m_oCurScene.oGroupWnd.lGroupPatrolBindId;
    auto* screen = new WallScreen(&m_lMaxXPos, &m_lMaxYPos, m_oWallInfo.lWallId, record, &m_oCapability,
                                  m_oWallInfo.nWallType, m_nOperateMode, this);
    connect(screen, &WallScreen::screen_moved, this, &WallScene::OnScreenMoved);
    connect(screen, &WallScreen::ScreenSelected, this, &WallScene::OnScreenSelected);
    connect(screen, &WallScreen::sel_chn, this, &WallScene::sel_chn);
    connect(screen, &WallScreen::start_preview, this, &WallScene::OnStartPreview);
    connect(screen, &WallScreen::show_ptz, this, &WallScene::OnShowPtz);
    connect(screen, &WallScreen::pane_double_click, this, &WallScene::OnPaneDoubleClicked);
    connect(screen, &WallScreen::close_screen, this, &WallScene::OnScreenClosed);
    connect(screen, &WallScreen::maximize_wnd, this, &WallScene::OnMaxWnd);
    connect(screen, &WallScreen::edit_screen, this, &WallScene::OnEditScreen);
    connect(screen, &WallScreen::wnd_to_top, this, &WallScene::OnScreenToTop);
    connect(screen, &WallScreen::wnd_to_bottom, this, &WallScene::OnScreenToBottom);
    connect(screen, &WallScreen::batch_play, this, &WallScene::OnBatchPlay);
    connect(screen, &WallScreen::finish_playback, this, &WallScene::finish_playback);
    connect(screen, &WallScreen::refresh_play_time, this, &WallScene::refresh_play_time);
    connect(screen, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(screen, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(screen, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(screen, &WallPaneBase::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    // The one connection that runs the other way: the canvas tells the window to show its
    // coordinates while the dialog of RunWindowDialog is open.
    connect(this, &WallScene::show_screen_coord, screen, &WallScreen::OnShowCoord);
    connect(screen, &WallScreen::alarm_screen_changed, this, &WallScene::alarm_screen_changed);
    connect(screen, &WallScreen::refresh_audioInfo, this, &WallScene::OnRefreshAudioInfo);
    ApplyScreenMinSize(screen);
    m_lstScreens.append(screen);
    // Only the placement on the canvas is widened for a full-screen window; its record keeps the
    // normal area.
    const QRect placement = record.nFullScreenState == WALL_FULL_SCREEN_WINDOW ? ExpandToScreens(record.Area()) : record.Area();
    screen->SetArea(placement, true);
    screen->RefreshTitle();
    screen->setVisible(m_nShowType == 0);
    screen->SetEventsBlocked(m_bRightPressed);
    return screen;
}

// Sets the layer at the service first and on the window only after a 0. Nothing is returned, so a
// caller learns of a refusal by comparing the layer before and after, as OnScreenToTop does.
void WallScene::SetScreenLayer(WallScreen* pScreen, int nLayer)
{
    if (!pScreen || !m_oCapability.nLayerSupport)
        return;
    if (m_nOperateMode != OperateLocal) {
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->VideoWallSetLayer(m_oWallInfo.lWallId, pScreen->GetWndRecord().nWndId, nLayer) : kSvcMissing;
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
    }
    pScreen->SetLayer(nLayer);
}

// Sorts the windows from the lowest layer to the highest and raises them in that order, which
// leaves the highest on top. Windows with equal layers keep their order, as only a strictly lower
// layer takes the place.
void WallScene::RestackWindows()
{
    QList<WallScreen*> rest = Screens();
    QList<WallScreen*> ordered;
    bool outOfRange = false;
    while (!rest.isEmpty()) {
        int lowest = 0;
        for (int i = 1; i < rest.size(); ++i)
            if (rest[i]->GetWndRecord().nLayer < rest[lowest]->GetWndRecord().nLayer)
                lowest = i;
        const int layer = rest[lowest]->GetWndRecord().nLayer;
        outOfRange = outOfRange || layer < kMinLayer || layer > kMaxLayer;
        ordered.append(rest.takeAt(lowest));
    }
    Screens() = ordered;
    for (WallScreen* screen : Screens())
        screen->RaiseAll();
    if (outOfRange) {
        // Numbers all windows again from 1024 in their present order: layers 9, 1024 and 1030
        // become 1024, 1025 and 1026, and the next window gets 1027.
        m_nTopLayer = 1024;
        for (WallScreen* screen : Screens())
            SetScreenLayer(screen, m_nTopLayer++);
    }
}

// Rebuilds the scene list from the windows, which hold the current records. Code that adds or
// removes a window has to call it, or the list goes stale.
void WallScene::SyncSceneWnds()
{
    m_oCurScene.listWnd.clear();
    for (WallScreen* screen : Screens())
        m_oCurScene.listWnd.push_back(screen->GetWndInfo());
}

void WallScene::OnScreenToTop(WallScreen* pScreen)
{
    if (!pScreen || !m_oCapability.nLayerSupport || !m_oCapability.nOverlapSupport)
        return;
    // m_nTopLayer is the next free layer. With it at 1030, a window on 1029 is already on top and
    // needs no request.
    if (pScreen->GetWndRecord().nLayer >= m_nTopLayer - 1)
        return;
    // The counter moves on only when the service took the layer, so a
    // refused raise leaves no gap.
    const int before = pScreen->GetWndRecord().nLayer;
    SetScreenLayer(pScreen, m_nTopLayer);
    if (pScreen->GetWndRecord().nLayer != before)
        ++m_nTopLayer;
    RestackWindows();
}

void WallScene::OnScreenToBottom(WallScreen* pScreen)
{
    if (!pScreen || !m_oCapability.nLayerSupport)
        return;
    // Goes one below the lowest layer in use: with 1024 and 1025 taken it becomes 1023. Once this
    // falls below kMinLayer, the restacking that follows numbers all windows again.
    int lowest = kMaxLayer;
    for (WallScreen* screen : Screens())
        lowest = std::min(lowest, screen->GetWndRecord().nLayer);
    SetScreenLayer(pScreen, lowest - 1);
    RestackWindows();
}

// Answers a window that reports its own selection. Unlike SelectScreen it takes null, which clears
// the current window, and it does not mark the new one as selected itself.
void WallScene::OnScreenSelected(WallScreen* pScreen, bool bMulti)
{
    Q_UNUSED(bMulti);
    WallScreen* previous = m_pCurScreen;
    if (pScreen != m_pCurScreen) {
        if (m_pCurScreen)
            m_pCurScreen->SetSelected(false);
        m_pCurScreen = pScreen;
    }
    if (pScreen && pScreen->GetWndRecord().lPatrolBindId > 0)
        emit sel_patrol(static_cast<int>(pScreen->GetWndRecord().lPatrolBindId));
    emit sig_SelectScreen(previous, pScreen);
    emit select_changed();
}

void WallScene::OnScreenClosed(WallScreen* pScreen)
{
    if (!pScreen)
        return;
    // The service answers for each window in this list. In local editing the result stays at its
    // initial 0, so the loop below removes the window in the same way.
    std::list<CBatchTaskResult> items{CBatchTaskResult(pScreen->GetWndRecord().nWndId, 0)};
    RemoveFromPatrolBinds({pScreen});
    if (m_nOperateMode != OperateLocal) {
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->VideoWallDelSceneWnd(m_oWallInfo.lWallId, items) : kSvcMissing;
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
    }
    if (pScreen == m_pCurScreen) {
        pScreen->CancelAlarmWnd();
        m_pCurScreen = nullptr;
    }
    for (const CBatchTaskResult& item : items) {
        if (item.nResult != 0) {
            SYS_LOG_AT(LOG_LEVEL_INVALID, kSceneEditLogSource, __LINE__, QStringLiteral("Del wall screen [%1] failed (ret: %2)").arg(item.lId).arg(item.nResult));
            continue;
        }
        // Runs from the end, as removing an entry shifts those behind it.
        for (int i = Screens().size() - 1; i >= 0; --i) {
            WallScreen* screen = Screens()[i];
            if (screen->GetWndRecord().nWndId != item.lId)
                continue;
            RemoveFromPatrolBinds({screen});
            Screens().removeAt(i);
            // The ticked list and the current window also point to this window, so both let go of
            // it before it is deleted.
            m_lstTickedScreens.removeAll(screen);
            if (screen == m_pCurScreen)
                m_pCurScreen = nullptr;
            delete screen;
        }
    }
    SyncSceneWnds();
    emit select_changed();
}

// Removes every window of the canvas and returns true when none is left to remove. A refused
// request leaves the windows in place.
bool WallScene::DeleteWindows()
{
    if (RefusedUnread())
        return false;
    if (m_nOperateMode != OperateLocal) {
        std::list<CBatchTaskResult> items;
        for (WallScreen* screen : Screens())
            items.push_back(CBatchTaskResult(screen->GetWndRecord().nWndId, 0));
        if (items.empty())
            return true;
        RemoveFromPatrolBinds(Screens());
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->VideoWallDelSceneWnd(m_oWallInfo.lWallId, items) : kSvcMissing;
        if (rc != 0) {
            ShowSvcError(rc);
            return false;
        }
    }
    for (int i = Screens().size() - 1; i >= 0; --i)
        delete Screens()[i];
    Screens().clear();
    m_lstTickedScreens.clear();
    m_pCurScreen = nullptr;
    // With no window left the layers start over, at the same 1024 that RestackWindows uses.
    m_nTopLayer = 1024;
    SyncSceneWnds();
    m_oCurScene.listPatrolBind.clear();
    m_oCurScene.nBindCount = 0;
    emit select_changed();
    return true;
}

void WallScene::OnScreenMoved(CVideoWallSceneWndInfo& rec)
{
    ApplyScreenEdit(rec, false);
}

// Takes a moved, resized or typed area for an existing window, found by its id. The record passed
// in is changed to the corrected area, which is what the service receives.
void WallScene::ApplyScreenEdit(CVideoWallSceneWndInfo& rec, bool bNoSnap)
{
    if (RefusedUnread())
        return;
    QRect area = rec.Area();
    if (!bNoSnap)
        SnapToScreenEdges(area);
    ApplyMinWndSize(area);
    rec.nLeft = area.left();
    rec.nTop = area.top();
    rec.nRight = area.right();
    rec.nBottom = area.bottom();
    // A window that was placed by hand no longer fills its screens, so the state is cleared before
    // the record is sent.
    if (rec.nFullScreenState == WALL_FULL_SCREEN_WINDOW)
        rec.nFullScreenState = WALL_FULL_SCREEN_NONE;
    int rc = 0;
    if (m_nOperateMode != OperateLocal) {
        CServiceManager* svc = Svc();
        rc = svc ? svc->VideoWallEditSceneWnd(m_oWallInfo.lWallId, rec) : kSvcMissing;
    }
    QRect placement = rec.Area();
    if (rc != 0) {
        for (const CVideoWallSceneWndBean& stored : m_oCurScene.listWnd) {
            if (stored.nWndId != rec.nWndId)
                continue;
            placement = rec.nFullScreenState == WALL_FULL_SCREEN_WINDOW ? ExpandToScreens(stored.Area()) : stored.Area();
            break;
        }
        ShowSvcError(rc);
    }
    for (WallScreen* screen : Screens()) {
        if (screen->GetWndRecord().nWndId == rec.nWndId) {
            // Placed in both cases: after a 0 this shows the snapped area, after a refusal it
            // takes the window off the spot it was dragged to.
            screen->SetArea(placement, true);
            break;
        }
    }
}

void WallScene::resizeEvent(QResizeEvent* event)
{
    // The picture was drawn for the old size, so it is dropped.
    m_oScreenLayer = QPixmap();
    for (WallScreen* screen : m_lstScreens) {
        // The minimum comes before the geometry, because a widget cannot be made smaller than its
        // minimum size: the old one would hold a window too large on a shrunken canvas.
        ApplyScreenMinSize(screen);
        screen->RefreshGeometry();
    }
    for (WallLedPane* pane : m_lstLedPanes)
        pane->RefreshView();
    WaitTaskWidget::resizeEvent(event);
}
