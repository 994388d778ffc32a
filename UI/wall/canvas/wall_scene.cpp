/*
 * Holds the windows and LED panes of one wall scene and converts between wall units, widget pixels
 * and output pixels. SetWall fixes the extents and cell sizes on which the conversions rest, so it
 * comes before LoadScene. LoadScene clears the old scene, queues the window records and builds
 * them in slices on the event loop; the last slice restacks the windows, adds the LED panes and
 * applies the show type. Until then m_lstScreens is incomplete, and code that needs all windows
 * goes through Screens(), which finishes the build. A generation counter makes slices queued for a
 * dropped scene do nothing.
 */
#include "wall/canvas/wall_scene.h"
#include "core/service_events.h"
#include "wall/wall_svc.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_screen.h"
#include "wall/canvas/wallcustomscreen.h"
#include "wall/led/wallledpane.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"

#include "CommonUtil.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>

#include <algorithm>
#include <limits>

namespace {

const char* const kSceneLogSource = "UI/wall_scene";

} // namespace

WallScene::WallScene(bool bLive, QWidget* parent) : WaitTaskWidget(parent, true, false), m_bLive(bLive)
{
    setObjectName(QStringLiteral("WallScene"));
    // Qt needs the type names registered before a queued signal can carry such values.
    qRegisterMetaType<CVideoWallSceneSubWndInfo>("CVideoWallSceneSubWndInfo");
    qRegisterMetaType<CVideoWallSceneWndInfo>("CVideoWallSceneWndInfo");
    resize(492, 361);
    setWindowTitle(QString());
    setAcceptDrops(true);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(StyleSheet::GetInstance()->GetStyle(STYLE_WALL_CANVAS)));
    setPalette(pal);
    // Without this flag Qt does not paint the palette's window colour behind a child widget.
    setAutoFillBackground(true);
    m_pCustomScreen = new WallCustomScreen(this);
    m_pCustomScreen->hide();
    connect(this, &WallScene::sig_SelectScreen, this, &WallScene::OnDrawRelatedWnds);
    // One stop for all its panes; a click on one gives it the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Video Wall Windows"));
    connect(this, &WallScene::select_changed, this, &WallScene::ShowKeyboardPane);
    ServiceEvents::Connect(this, {EVENT_GROUP_SEQUENCE}, &WallScene::OnServiceEvent);
}

WallScene::~WallScene()
{
    // Goes first, while the lists and the counter it works on still exist. It does not touch the
    // custom screen, which is deleted separately.
    ClearScene();
    delete m_pCustomScreen;
}

void WallScene::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_SEQUENCES_CHANGED)
        HandlePatrolEvent(static_cast<int>(ev.Param1()), static_cast<int>(ev.Param2()));
}

void WallScene::SetWall(const CVideoWallInfo& oWall, const CADUCapability& oCap)
{
    // The extents count units, not pixels: each cell is kWallUnits long whatever its resolution.
    m_lMaxXPos = oWall.nColumns * kWallUnits;
    m_lMaxYPos = oWall.nRows * kWallUnits;
    m_oWallInfo = oWall;
    m_oCapability = oCap;
    // Reads m_oWallInfo, so it has to follow the assignment above.
    CalcRealSize();
    if (oWall.nWallType == VIDEO_WALL_JN) {
        std::list<CChannelBean> outputs;
        CServiceManager* svc = Svc();
        // Unread outputs leave no window to open, and say why.
        ShowSvcFailure(svc ? svc->DevGetChannelList(oWall.lDevId, CHN_TYPE_DECODE_OUT, 0, outputs) : kSvcMissing);
        const int n = static_cast<int>(outputs.size());
        // Scales the window limit by the share of outputs bound to this wall, multiplying first to
        // keep precision: a limit of 64 with 4 of 8 outputs bound gives 32.
        m_oCapability.nMaxWnd = n > 0 ? m_oCapability.nMaxWnd * static_cast<int>(oWall.mapBind.size()) / n : 0;
    } else {
        m_nShowType = 0;
    }
    m_lstScreenArea.clear();
    for (int r = 0; r < oWall.nRows; ++r) {
        for (int c = 0; c < oWall.nColumns; ++c) {
            WallScreenArea area;
            // Corners are inclusive, so a cell ends one unit before the next begins and neighbours
            // do not overlap.
            area.rcArea = QRect(QPoint(c * kWallUnits, r * kWallUnits), QPoint(c * kWallUnits + kWallUnits - 1, r * kWallUnits + kWallUnits - 1));
            // Bindings are keyed from 1, row by row: row 1, column 2 (both from 0) of a wall with
            // 4 columns is 1 * 4 + 2 + 1 = 7. A cell without a binding gets channel 0.
            auto it = oWall.mapBind.find(static_cast<long long>(r) * oWall.nColumns + c + 1);
            area.lBindChnId = it == oWall.mapBind.end() ? 0 : it->second.lOutputId;
            m_lstScreenArea.append(area);
        }
    }
    ReadScreenStates();
    // Painted in the next turn: the screens of a big wall are a paint of their own.
    update();
}

// Works out the wall's size in output pixels. With custom sizes the last column and row count
// separately: 3 columns of 1920 with a last one of 1280 give 2 * 1920 + 1280 = 5120.
int WallScene::CalcRealSize()
{
    const CVideoWallInfo& w = m_oWallInfo;
    if (w.bCustomSize) {
        m_nRealWidth = (w.nColumns - 1) * w.nStdScreenWidth + w.nLastColumnWidth;
        m_nRealHeight = (w.nRows - 1) * w.nStdScreenHeight + w.nLastRowHeight;
    } else {
        int pw = 1, ph = 1;
        // A return of 0 means the resolution gave no pixel size, and the earlier real size is
        // kept.
        if (CCommonUtil::GetRealPixel(w.nResolution, pw, ph) != 0) {
            m_nRealWidth = w.nColumns * pw;
            m_nRealHeight = w.nRows * ph;
        }
    }
    return m_nRealWidth;
}

void WallScene::LoadScene(const CVideoWallScene& oScene)
{
    // ClearScene also drops m_pCurScreen, so ClearSelection does not touch a deleted window and
    // just tells listeners that the selection is gone.
    ClearScene();
    ClearSelection();
    m_bSceneUnread = false;
    m_oCurScene = oScene;
    // Replaces the value left by ClearScene and must precede CreateSceneItems, which raises it
    // above the highest layer in the scene.
    m_nTopLayer = 10;
    CreateSceneItems();
    LoadAudioOutList();
}

// A big scene (64 windows of 64 panes) takes half a second of widget
// building: the windows come in slices, one per turn of the event loop, so
// the page keeps answering. Anything that reads or edits the windows
// finishes the build first (Screens()). The canvas paints once, when the
// scene is whole: painting it after each slice cost more than the building.
void WallScene::CreateSceneItems()
{
    m_lstPendingWnds.clear();
    // Makes any slice timer still queued from an earlier build stale.
    ++m_nBuildGeneration;
    for (const CVideoWallSceneWndBean& rec : m_oCurScene.listWnd) {
        // Records with a non-zero sub kind are built on decoder walls only.
        if (m_oWallInfo.nWallType != VIDEO_WALL_DECODER && rec.nSubKind != 0)
            continue;
        m_lstPendingWnds.push_back(rec);
        // Taken over all records before any is built, so the top layer is right even while windows
        // are pending. Layers 12 and 30 give 31 after the increment below.
        if (rec.nLayer > m_nTopLayer)
            m_nTopLayer = rec.nLayer;
    }
    m_nTopLayer += 1;
    BuildSceneSlice(kPanesPerSlice);
}

// Builds pending windows until nPanes panes are made or nMs milliseconds have passed; a negative
// nMs sets no time limit. Limits are tested between windows, so the last one may overshoot.
void WallScene::BuildSceneSlice(int nPanes, int nMs)
{
    QElapsedTimer spent;
    spent.start();
    int built = 0;
    while (!m_lstPendingWnds.empty() && built < nPanes && (nMs < 0 || spent.elapsed() < nMs)) {
        // Copied, because pop_front destroys the record that a reference would point to.
        const CVideoWallSceneWndBean rec = m_lstPendingWnds.front();
        m_lstPendingWnds.pop_front();
        MakeScreen(rec);
        // Counts panes rather than windows, as they make up the work. At least 1 is added, so a
        // layout without a known count still uses up the budget.
        built += std::max(1, CCommonUtil::GetWndCountByViewLayout(rec.nLayout));
    }
    // A small scene ends here in the first call, without a timer.
    if (m_lstPendingWnds.empty()) {
        FinishSceneItems();
        return;
    }
    // Painting is switched off only if it was on, and the flag remembers that, so
    // ReleaseBuildUpdates does not undo a block set by someone else.
    if (updatesEnabled()) {
        setUpdatesEnabled(false);
        m_bBuildHoldsUpdates = true;
    }
    const quint64 generation = m_nBuildGeneration;
    // With this as context, Qt drops the timer when the scene is destroyed. The generation catches
    // a scene replaced meanwhile, and the empty list a build already finished through Screens().
    // Later slices are limited by time alone.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_nBuildGeneration && !m_lstPendingWnds.empty())
            BuildSceneSlice(std::numeric_limits<int>::max(), kSliceMs);
    });
}

void WallScene::ReleaseBuildUpdates()
{
    if (!m_bBuildHoldsUpdates)
        return;
    m_bBuildHoldsUpdates = false;
    setUpdatesEnabled(true);
}

// Runs with no window pending, so a call to Screens() from here returns at once instead of
// starting another build.
void WallScene::FinishSceneItems()
{
    ReleaseBuildUpdates();
    RestackWindows();
    // A copy, so the loop does not depend on the scene's own list staying unchanged while panes
    // are made.
    const std::list<CVideoWallLEDBean> leds = m_oCurScene.listLed;
    for (const CVideoWallLEDBean& led : leds)
        CreateLedPane(led);
    RefreshPatrolPanes();
    // Has to follow the LED panes, since it sets the visibility of those that already exist.
    ApplyShowType();
    // Painted in the next turn: 4,096 panes are a paint of their own.
    update();
}

void WallScene::FinishSceneBuild() const
{
    // Building the rest changes no part of the scene the caller could see:
    // the windows were already in the scene, only not yet made.
    auto* self = const_cast<WallScene*>(this);
    // With no pane or time limit, one call empties the list and no timer is started.
    if (!self->m_lstPendingWnds.empty())
        self->BuildSceneSlice(std::numeric_limits<int>::max());
}

QList<WallScreen*>& WallScene::Screens()
{
    FinishSceneBuild();
    return m_lstScreens;
}

const QList<WallScreen*>& WallScene::Screens() const
{
    FinishSceneBuild();
    return m_lstScreens;
}

void WallScene::ClearScene()
{
    // Works on the list directly: Screens() would first build the pending windows just to delete
    // them.
    m_lstPendingWnds.clear();
    ++m_nBuildGeneration;
    // No slice is left to switch painting back on, so a canvas cleared in mid-build would
    // otherwise stay frozen.
    ReleaseBuildUpdates();
    for (WallScreen* screen : m_lstScreens)
        delete screen;
    m_lstScreens.clear();
    for (WallLedPane* pane : m_lstLedPanes)
        delete pane;
    m_lstLedPanes.clear();
    m_lstTickedScreens.clear();
    m_pCurScreen = nullptr;
    m_nTopLayer = 1024;
}

void WallScene::ClearSelection()
{
    if (m_pCurScreen)
        m_pCurScreen->SetSelected(false);
    m_pCurScreen = nullptr;
    // Sent even if nothing was selected.
    emit select_changed();
}

void WallScene::SetShowType(int nType)
{
    // Type 3 keeps the current type and just applies it again.
    if (nType != 3)
        m_nShowType = nType;
    ApplyShowType();
    repaint();
}

void WallScene::ApplyShowType()
{
    // During a build this reaches only the windows made so far; FinishSceneItems calls it again
    // for the rest. Any type other than 0 and 1 hides both kinds.
    for (WallScreen* screen : m_lstScreens)
        screen->setVisible(m_nShowType == 0);
    for (WallLedPane* pane : m_lstLedPanes)
        pane->setVisible(m_nShowType == 1);
    if (m_nShowType != 0 && m_nShowType != 1)
        SYS_LOG_AT(LOG_LEVEL_INVALID, kSceneLogSource, __LINE__, QStringLiteral("Invalid show type [%1]").arg(m_nShowType));
    SetRightPressed(m_bRightPressed);
}

void WallScene::LoadAudioOutList()
{
    m_lstAudioOutChn.clear();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallGetAudioOutChnlList(m_oWallInfo.lWallId, m_lstAudioOutChn) : kSvcMissing;
    if (rc == 0) {
        // An empty list is a successful answer: audio output is marked unavailable, but no error
        // is shown.
        m_bAudioOutValid = !m_lstAudioOutChn.empty();
        if (m_bAudioOutValid)
            BuildAudioChnMap(m_lstAudioOutChn);
        return;
    }
    m_bAudioOutValid = false;
    ShowSvcError(rc);
}

void WallScene::BuildAudioChnMap(const std::list<long long>& listChn)
{
    m_mapAudioChn.clear();
    CServiceManager* svc = Svc();
    for (long long chn : listChn) {
        const QString name = svc ? svc->GetHvAudioChnName(m_oWallInfo.lWallId, chn) : QString();
        bool inUse = false;
        CVideoWallAudioOut found;
        // This scene is searched first, in memory. The search of other walls asks the service anew
        // for each channel that is not found here.
        if (FindAudioUseInScene(chn, found)) {
            m_lAudioChnInUse = found.oAudioOut.lAudioOutChnId;
            inUse = true;
        } else if (FindAudioUseOnOtherWall(chn, found)) {
            m_lAudioChnInUse = 0;
            inUse = true;
        }
        m_mapAudioChn.insert({chn, {name, inUse}});
    }
}

bool WallScene::FindAudioUseInScene(long long lChn, CVideoWallAudioOut& oOut) const
{
    // Read from the records, made or still to be made: loading a scene asks
    // this before a big scene is built, and need not wait for it.
    auto find = [&](const CVideoWallSceneWndBean& rec) {
        for (const auto& pane : rec.mapSubWnd) {
            if (pane.second.oAudioOut.lAudioOutChnId == lChn) {
                oOut.lWallId = m_oWallInfo.lWallId;
                oOut.nWndId = rec.nWndId;
                oOut.nPaneNo = pane.first;
                oOut.oAudioOut = pane.second.oAudioOut;
                return true;
            }
        }
        return false;
    };
    // Made windows are asked for their own record. A window leaves the pending list when it is
    // made, so the two loops together cover the scene.
    for (WallScreen* screen : m_lstScreens)
        if (find(screen->GetWndRecord()))
            return true;
    for (const CVideoWallSceneWndBean& rec : m_lstPendingWnds)
        if (find(rec))
            return true;
    return false;
}

bool WallScene::FindAudioUseOnOtherWall(long long lChn, CVideoWallAudioOut& oOut) const
{
    CServiceManager* svc = Svc();
    std::map<WALL_ID, std::list<CVideoWallAudioOut>> map;
    // Without the lChn test, 0 would match any record that has no output set. A failed read counts
    // as not in use.
    if (!svc || lChn <= 0 || svc->VideoWallGetAudioOutInfoList(map) != 0)
        return false;
    for (const auto& wall : map) {
        // This wall is skipped, as its windows are searched in memory by FindAudioUseInScene.
        if (wall.first == m_oWallInfo.lWallId)
            continue;
        for (const CVideoWallAudioOut& out : wall.second) {
            if (out.oAudioOut.lAudioOutChnId == lChn) {
                oOut = out;
                return true;
            }
        }
    }
    return false;
}

void WallScene::RefreshPatrolPanes()
{
    if (m_oCurScene.nBindCount < 1)
        return;
    for (const CPatrolSceneWndsBindInfo& bind : m_oCurScene.listPatrolBind)
        for (int wndId : bind.listWndId)
            if (WallScreen* screen = FindScreen(wndId))
                for (WallPane* pane : screen->GetPanes()) {
                    pane->RefreshStyle(false);
                    pane->ShowResult(0);
                }
}

// ---- Geometry

int WallScene::GetDrawnWidth() const
{
    const int W = width(), H = height();
    if (m_bCheckMode || m_nRealWidth <= 0 || m_nRealHeight <= 0)
        return W;
    // Compares the proportions by cross products in 64 bits, without rounding. For a 3840 x 1080
    // wall in a 1000 x 200 widget, 1,080,000 >= 768,000, so the width becomes 3840 * 200 / 1080 =
    // 711.
    if (static_cast<long long>(W) * m_nRealHeight >= static_cast<long long>(H) * m_nRealWidth) {
        const int rows = std::max(1, m_oWallInfo.nRows);
        // The height is first cut to a multiple of the rows, so the width follows from whole
        // cells: 361 with 2 rows counts as 360.
        return static_cast<int>(static_cast<long long>(m_nRealWidth) * (H - H % rows) / m_nRealHeight);
    }
    return W;
}

int WallScene::GetDrawnHeight() const
{
    const int W = width(), H = height();
    if (m_bCheckMode || m_nRealWidth <= 0 || m_nRealHeight <= 0)
        return H;
    // Strictly less, so equal proportions are handled by GetDrawnWidth alone. The 3840 x 1080 wall
    // in a 400 x 361 widget gets a height of 1080 * 400 / 3840 = 112.
    if (static_cast<long long>(W) * m_nRealHeight < static_cast<long long>(H) * m_nRealWidth) {
        const int cols = std::max(1, m_oWallInfo.nColumns);
        return static_cast<int>(static_cast<long long>(m_nRealHeight) * (W - W % cols) / m_nRealWidth);
    }
    return H;
}

namespace {

// One axis of a wall: its cells, their pixel sizes and the drawn extent.
struct Axis
{
    int nCells;       // columns or rows
    bool bSpecial;    // the last cell has its own pixel size
    long long nStd;   // pixels of every cell but the last
    long long nLast;  // pixels of the last cell
    long long nMax;   // units
    long long nDrawn; // widget pixels
    long long nReal;  // output pixels
};

Axis AxisX(const CVideoWallInfo& w, int nMax, int nDrawn, int nReal)
{
    // The test for more than one column matters: the special path divides by nCells - 1. An axis
    // that is not special is converted by one plain ratio.
    const bool special = w.bCustomSize && w.nStdScreenWidth != w.nLastColumnWidth && w.nColumns > 1;
    return {w.nColumns, special, w.nStdScreenWidth, w.nLastColumnWidth, nMax, nDrawn, nReal};
}

Axis AxisY(const CVideoWallInfo& w, int nMax, int nDrawn, int nReal)
{
    const bool special = w.bCustomSize && w.nStdScreenHeight != w.nLastRowHeight && w.nRows > 1;
    return {w.nRows, special, w.nStdScreenHeight, w.nLastRowHeight, nMax, nDrawn, nReal};
}

// Pixels taken by every cell but the last.
long long FirstPixels(const Axis& a)
{
    // Cells of 1920, 1920 and 1280 drawn on 800 pixels give 3840 * 800 / 5120 = 600 for the first
    // two, leaving 200 for the last.
    return a.nStd * (a.nCells - 1) * a.nDrawn / (a.nLast + a.nStd * (a.nCells - 1));
}

// Converts in two stretches, split at the start of the last cell. On the 600 + 200 axis above, one
// cell's worth of units gives 300, and two and a half cells give 600 + 100 = 700.
int UnitsToScreen(const Axis& a, long long x)
{
    if (!a.bSpecial)
        return static_cast<int>(a.nDrawn * x / a.nMax);
    const long long first = FirstPixels(a);
    const long long g = static_cast<long long>(a.nCells - 1) * kWallUnits;
    if (x > g)
        return static_cast<int>(first + (x - g) * (a.nDrawn - first) / kWallUnits);
    return static_cast<int>((x * first / (a.nCells - 1)) / kWallUnits);
}

// Inverse of UnitsToScreen, but both truncate, so a value sent there and back can come out lower.
int ScreenToUnits(const Axis& a, long long x)
{
    if (!a.bSpecial)
        return static_cast<int>(a.nMax * x / a.nDrawn);
    const long long first = FirstPixels(a);
    // first can round down to 0 on a very small canvas; testing it avoids dividing by zero, and
    // the whole axis then counts as the last cell.
    if (first > 0 && x <= first)
        return static_cast<int>((a.nCells - 1) * x * kWallUnits / first);
    return static_cast<int>((x - first) * kWallUnits / (a.nDrawn - first) + static_cast<long long>(a.nCells - 1) * kWallUnits);
}

} // namespace

int WallScene::PosToScreenX(int x) const
{
    // The extent is the divisor of the plain ratio, so a wall without size is logged and answered
    // with 0.
    if (m_lMaxXPos == 0) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kSceneLogSource, __LINE__, QStringLiteral("0 == m_lMaxXPos"));
        return 0;
    }
    return UnitsToScreen(AxisX(m_oWallInfo, m_lMaxXPos, GetDrawnWidth(), m_nRealWidth), x);
}

int WallScene::PosToScreenY(int y) const
{
    if (m_lMaxYPos == 0) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kSceneLogSource, __LINE__, QStringLiteral("0 == m_lMaxYPos"));
        return 0;
    }
    return UnitsToScreen(AxisY(m_oWallInfo, m_lMaxYPos, GetDrawnHeight(), m_nRealHeight), y);
}

int WallScene::ScreenToPosX(int x) const
{
    const int drawn = GetDrawnWidth();
    // Reached when the canvas has no width, for example; the drawn width is the divisor here.
    if (drawn == 0) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kSceneLogSource, __LINE__, QStringLiteral("0 == lWidth"));
        return 0;
    }
    return ScreenToUnits(AxisX(m_oWallInfo, m_lMaxXPos, drawn, m_nRealWidth), x);
}

int WallScene::ScreenToPosY(int y) const
{
    const int drawn = GetDrawnHeight();
    if (drawn == 0) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kSceneLogSource, __LINE__, QStringLiteral("0 == lHeight"));
        return 0;
    }
    return ScreenToUnits(AxisY(m_oWallInfo, m_lMaxYPos, drawn, m_nRealHeight), y);
}

QRect WallScene::PosRectToScreen(const QRect& rc) const
{
    return QRect(QPoint(PosToScreenX(rc.left()), PosToScreenY(rc.top())),
                 QPoint(PosToScreenX(rc.right()), PosToScreenY(rc.bottom())));
}

QRect WallScene::ScreenRectToPos(const QRect& rc) const
{
    return QRect(QPoint(ScreenToPosX(rc.left()), ScreenToPosY(rc.top())),
                 QPoint(ScreenToPosX(rc.right()), ScreenToPosY(rc.bottom())));
}

QPoint WallScene::ScreenPointToPos(const QPoint& pt) const
{
    return QPoint(ScreenToPosX(pt.x()), ScreenToPosY(pt.y()));
}

QRect WallScene::PosToPixel(const QRect& rc) const
{
    // Starting from the input means that a refused conversion returns the rectangle unchanged. The
    // cast is harmless, as the slot writes only to its output.
    QRect out = rc;
    const_cast<WallScene*>(this)->OnPos2Pixel(rc, out);
    return out;
}

QRect WallScene::PixelToPos(const QRect& rc) const
{
    QRect out = rc;
    const_cast<WallScene*>(this)->OnPixel2Pos(rc, out);
    return out;
}

// Cuts edges that stick out, so the rectangle gets smaller, unlike ClampToExtent, which shifts it:
// -10 to 50 becomes 0 to 50.
void WallScene::ClampToWall(QRect& rc) const
{
    if (rc.left() < 0)
        rc.setLeft(0);
    if (rc.top() < 0)
        rc.setTop(0);
    if (rc.right() > m_lMaxXPos)
        rc.setRight(m_lMaxXPos);
    if (rc.bottom() > m_lMaxYPos)
        rc.setBottom(m_lMaxYPos);
}

void WallScene::OnScreen2PosX(int nX, qint32& lPos)
{
    lPos = ScreenToPosX(nX);
}

void WallScene::OnScreen2PosY(int nY, qint32& lPos)
{
    lPos = ScreenToPosY(nY);
}

void WallScene::OnPos2Screen(QRect oArea, QRect& oRect)
{
    oRect = PosRectToScreen(oArea);
}

// The result is in output pixels of the real wall, independent of the canvas size. oRect is left
// untouched if the wall has no extent.
void WallScene::OnPos2Pixel(QRect oArea, QRect& oRect)
{
    if (m_lMaxXPos == 0 || m_lMaxYPos == 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kSceneLogSource, __LINE__, QStringLiteral("Invalid param, max x or y is zero"));
        return;
    }
    const CVideoWallInfo& w = m_oWallInfo;
    auto x = [&](long long v) -> int {
        if (!w.bCustomSize)
            return static_cast<int>(v * m_nRealWidth / m_lMaxXPos);
        // Where the last column starts, in units. With columns of 1920, 1920 and 1280, two and a
        // half cells give 640 + 3840 = 4480. On a wall with one column this is 0 and the last
        // width applies throughout.
        const long long g = static_cast<long long>(w.nColumns - 1) * kWallUnits;
        return v < g ? static_cast<int>(v * w.nStdScreenWidth / kWallUnits)
                     : static_cast<int>((v - g) * w.nLastColumnWidth / kWallUnits + static_cast<long long>(w.nStdScreenWidth) * (w.nColumns - 1));
    };
    auto y = [&](long long v) -> int {
        if (!w.bCustomSize)
            return static_cast<int>(v * m_nRealHeight / m_lMaxYPos);
        const long long g = static_cast<long long>(w.nRows - 1) * kWallUnits;
        return v < g ? static_cast<int>(v * w.nStdScreenHeight / kWallUnits)
                     : static_cast<int>((v - g) * w.nLastRowHeight / kWallUnits + static_cast<long long>(w.nStdScreenHeight) * (w.nRows - 1));
    };
    oRect = QRect(QPoint(x(oArea.left()), y(oArea.top())), QPoint(x(oArea.right()), y(oArea.bottom())));
}

void WallScene::OnPixel2Pos(QRect oArea, QRect& oRect)
{
    if (m_nRealWidth == 0 || m_nRealHeight == 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kSceneLogSource, __LINE__, QStringLiteral("Invalid param, real width or height is zero"));
        return;
    }
    const CVideoWallInfo& w = m_oWallInfo;
    if (!w.bCustomSize) {
        // v is long long, so the product is formed in 64 bits before the division.
        auto x = [&](long long v) { return static_cast<int>(m_lMaxXPos * v / m_nRealWidth); };
        auto y = [&](long long v) { return static_cast<int>(m_lMaxYPos * v / m_nRealHeight); };
        oRect = QRect(QPoint(x(oArea.left()), y(oArea.top())), QPoint(x(oArea.right()), y(oArea.bottom())));
        return;
    }
    // Both last sizes are divisors in conv, so they are checked before any coordinate is
    // converted.
    if (w.nLastColumnWidth == 0 || w.nLastRowHeight == 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kSceneLogSource, __LINE__, QStringLiteral("Invalid param, sepcial width or height is zero"));
        return;
    }
    // A zero standard size leaves that coordinate as it was.
    auto conv = [](long long v, int cells, int stdSize, int lastSize, int keep) -> int {
        // Where the last cell starts, in pixels; a pixel exactly there belongs to that cell. In
        // the example of OnPos2Pixel it is 3840, and 4480 gives two cells plus 640 / 1280 of one.
        const long long h = static_cast<long long>(cells - 1) * stdSize;
        if (v >= h)
            return static_cast<int>(static_cast<long long>(cells - 1) * kWallUnits + (v - h) * kWallUnits / lastSize);
        return stdSize != 0 ? static_cast<int>(v * kWallUnits / stdSize) : keep;
    };
    oRect = QRect(QPoint(conv(oArea.left(), w.nColumns, w.nStdScreenWidth, w.nLastColumnWidth, oRect.left()),
                         conv(oArea.top(), w.nRows, w.nStdScreenHeight, w.nLastRowHeight, oRect.top())),
                  QPoint(conv(oArea.right(), w.nColumns, w.nStdScreenWidth, w.nLastColumnWidth, oRect.right()),
                         conv(oArea.bottom(), w.nRows, w.nStdScreenHeight, w.nLastRowHeight, oRect.bottom())));
}
