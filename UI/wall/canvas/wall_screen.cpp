/*
 * Shows one window of a video wall as a title bar above a grid of panes and keeps its record,
 * m_oWndInfo. Records come in through SetWndInfo or a reload and are spread over the panes by
 * SplitScreen; GetWndInfo gathers the panes' records back into the window's map. Lock and layout
 * changes go to the service first, except in local mode, and reach the record only when it accepts
 * them. Selection, stacking, closing and maximising are passed on as signals for the owner to act
 * on. The alarm role is shared with other windows through the CAlarmJNWallIni instance.
 */
#include "wall/canvas/wall_screen.h"
#include "wall/wall_svc.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/walllayouts.h"
#include "wall/canvas/wallscreenstatus.h"

#include "wall/canvas/alarmjnwallini.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"

#include "CommonUtil.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cstdlib>
#include <memory>

namespace {

const char* const kScreenLogSource = "UI/wall_screen";
const int kSmallWindowUnits = 10081;
const int kMoveThreshold = 100;

} // namespace

// Lists what a blocked window must not react to. Painting, resizing and other events are not in
// the list and still get through, so a blocked window goes on being drawn.
bool WallScreen::IsInputEvent(const QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

WallScreen::WallScreen(int* pMaxXPos, int* pMaxYPos, WALL_ID lWallId, const CVideoWallSceneWndBean& oWnd,
                       const CADUCapability* pCap, int nWallType, int nOperateMode, QWidget* parent)
    : WallPaneBase(pMaxXPos, pMaxYPos, parent), ui(new Form), m_pCapability(pCap)
{
    setObjectName(QStringLiteral("WallScreen"));
    resize(400, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    ui->oTitle = new WallScreenStatus(this);
    ui->oTitle->setObjectName(QStringLiteral("oTitle"));
    layout->addWidget(ui->oTitle);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(2);
    ui->frame = frame;
    auto* inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    ui->gridLayout = new QGridLayout;
    ui->gridLayout->setObjectName(QStringLiteral("gridLayout"));
    ui->gridLayout->setSpacing(0);
    ui->gridLayout->setContentsMargins(0, 0, 0, 0);
    inner->addLayout(ui->gridLayout);
    layout->addWidget(frame);
    ui->oTitle->ui->btnLock->setToolTip(tr("Locked"));
    ui->oTitle->ui->btnClose->setToolTip(tr("Close"));
    ui->oTitle->ui->btnEdit->setToolTip(tr("Edit"));

    // These fields have to be set before SplitScreen runs below, because it passes the wall id,
    // window id and mode to each pane it creates.
    m_nOperateMode = nOperateMode;
    m_nWallType = nWallType;
    m_lWallId = lWallId;
    m_oWndInfo = oWnd;
    RefreshTitle();

    connect(ui->oTitle->ui->btnClose, &QPushButton::clicked, this, &WallScreen::OnClose);
    connect(ui->oTitle->ui->btnEdit, &QPushButton::clicked, this, &WallScreen::OnEdit);
    frame->setObjectName(QStringLiteral("WallScreenFrame"));
    ui->oTitle->hide();

    // The number label, check box and alarm button exist only for these two wall types. They are
    // created together, which is why PlaceAlarmMarks tests the label alone before it uses all
    // three.
    if (m_nWallType == VIDEO_WALL_JN || m_nWallType == VIDEO_WALL_CARD) {
        m_pLabWndNo = new QLabel(this);
        m_pLabWndNo->setObjectName(QStringLiteral("labelWndNo"));
        m_pLabWndNo->setTextFormat(Qt::PlainText);
        m_pCheckBox = new CustomCheck(this);
        m_pCheckBox->setObjectName(QStringLiteral("ScreenCheckBox"));
        m_pCheckBox->hide();
        m_pBtnAlarm = new QPushButton(this);
        m_pBtnAlarm->setObjectName(QStringLiteral("AlarmChannel"));
        m_pBtnAlarm->setFixedSize(16, 16);
        m_pBtnAlarm->hide();
        RefreshWndNo();
    }

    // Must come after the marks are created and before the split: it may change the play type in
    // the record of sub window 0, and SplitScreen then hands that record to the first pane.
    CheckAlarmWnd();
    SplitScreen(m_oWndInfo.nLayout);
    setMouseTracking(true);
    frame->setMouseTracking(true);

    m_pActBottom = new QAction(tr("Bottom"), this);
    m_pActTop = new QAction(tr("Top"), this);
    m_pActLock = new QAction(tr("Lock"), this);
    m_pActFullScreen = new QAction(tr("Full Screen"), this);
    connect(m_pActTop, &QAction::triggered, this, &WallScreen::OnSetTop);
    connect(m_pActBottom, &QAction::triggered, this, &WallScreen::OnSetBottom);
    connect(m_pActLock, &QAction::triggered, this, &WallScreen::OnSetLock);
    connect(m_pActFullScreen, &QAction::triggered, this, &WallScreen::MaxScreen);
    connect(this, &WallPaneBase::pane_moved, this, &WallScreen::OnScreenMoved);

    ServiceEvents::Connect(this, {static_cast<tagEventGroup>(m_nEventGroup)}, &WallScreen::OnReportEvent);
}

WallScreen::~WallScreen()
{
    m_pSelPane = nullptr;
    qDeleteAll(m_lstPanes);
    m_lstPanes.clear();
    delete ui;
}

// Relies on the window being a direct child of the scene. With another parent the result is null,
// so callers test it.
WallScene* WallScreen::GetScene() const
{
    return qobject_cast<WallScene*>(parentWidget());
}

void WallScreen::OnReportEvent(const SvcEvent& ev)
{
    // Only the end of an alarm takeover concerns a window.
    if (ev.Type() == SVC_EVENT_WALL_ALARM_TAKEOVER_END)
        RecoverFromAlarm();
}

bool WallScreen::event(QEvent* event)
{
    if (m_bBlockEvents && IsInputEvent(event)) {
        // Returning true keeps the window's own handlers from running, while the ignored event can
        // still travel on to the parent widget.
        event->ignore();
        return true;
    }
    return WallPaneBase::event(event);
}

// ---- Record and panes

void WallScreen::SetWndInfo(const CVideoWallSceneWndBean& oWnd)
{
    // An equal record ends here, without a new split or a signal.
    if (oWnd == m_oWndInfo)
        return;
    // The lock and maximised flags belong to this window and survive the new record, so a change
    // of either cannot arrive this way. Reload differs: it keeps the maximised flag but takes the
    // lock from the service.
    const int locked = m_oWndInfo.bLocked ? 1 : 0;
    const int maximized = m_oWndInfo.bMaximized ? 1 : 0;
    m_oWndInfo = oWnd;
    m_oWndInfo.bLocked = locked;
    m_oWndInfo.bMaximized = maximized;
    RefreshWndNo();
    SplitScreen(m_oWndInfo.nLayout);
    emit ScreenSelected(this, false);
}

// Rebuilds the map of sub windows from the panes, so the result reflects what they hold now. It
// returns the window's own record, and changes made through the reference change the window.
CVideoWallSceneWndBean& WallScreen::GetWndInfo()
{
    m_oWndInfo.mapSubWnd.clear();
    for (WallPane* pane : m_lstPanes)
        m_oWndInfo.mapSubWnd.insert({pane->GetWndInfo().nSubWndId, pane->GetWndInfo()});
    return m_oWndInfo;
}

void WallScreen::ApplyLayout()
{
    SplitScreen(m_oWndInfo.nLayout);
}

// Fits the panes to a layout in a fixed order: empty the grid, match the number of panes, place
// them, give them their records, show those placed. Existing panes are reused, and surplus ones
// are deleted from the end.
void WallScreen::SplitScreen(int nLayout)
{
    // An item taken from the layout belongs to the caller and has to be deleted. That does not
    // delete the widget, which stays in m_lstPanes.
    while (QLayoutItem* item = ui->gridLayout->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->hide();
        delete item;
    }
    int count = CCommonUtil::GetWndCountByViewLayout(nLayout);
    // At least one pane must exist, because PlacePanesFor falls back to the first one.
    if (count <= 0)
        count = 1;
    while (m_lstPanes.size() < count) {
        auto* pane = new WallPane(m_lWallId, m_oWndInfo.nWndId, m_nOperateMode, this);
        pane->hide();
        connect(pane, &WallPane::pane_selected, this, &WallScreen::onPaneSelected);
        connect(pane, &WallPane::show_ptz, this, &WallScreen::OnShowPtz);
        connect(pane, &WallPane::sel_chn, this, &WallScreen::sel_chn);
        connect(pane, &WallPane::start_preview, this, &WallScreen::start_preview);
        connect(pane, &WallPane::pane_double_click, this, &WallScreen::OnPaneDoubleClicked);
        connect(pane, &WallPane::finish_playback, this, &WallScreen::finish_playback);
        connect(pane, &WallPane::refresh_play_time, this, &WallScreen::refresh_play_time);
        connect(pane, &WallPane::batch_play, this, &WallScreen::OnBatchPlay);
        connect(pane, &WallPane::recover_play, this, &WallScreen::OnRecoverPlay);
        connect(pane, &WallPane::screen_contextmenuevent, this, &WallScreen::OnContextMenu);
        connect(pane, &WallPane::refresh_audioInfo, this, &WallScreen::refresh_audioInfo);
        // A pane created while input is blocked must start out blocked as well.
        pane->SetEventsBlocked(m_bBlockEvents);
        m_lstPanes.append(pane);
    }
    while (m_lstPanes.size() > count) {
        WallPane* pane = m_lstPanes.takeLast();
        // The selection is dropped and announced before the delete, so that nothing is left
        // pointing to the pane.
        if (pane == m_pSelPane) {
            m_pSelPane = nullptr;
            emit ScreenSelected(this, false);
        }
        delete pane;
    }
    // On failure the panes stay hidden and keep the records they had.
    if (!PlacePanesFor(nLayout))
        return;
    for (int i = 0; i < m_lstPanes.size(); ++i) {
        // A pane's position in the list is its sub window id. A pane without a record gets an
        // empty one with that id, which clears what a reused pane held before.
        auto it = m_oWndInfo.mapSubWnd.find(i);
        if (it != m_oWndInfo.mapSubWnd.end()) {
            m_lstPanes[i]->SetWndInfo(it->second);
        } else {
            CVideoWallSceneSubWndInfo info;
            info.nSubWndId = i;
            info.nPlayType = RunsPatrol() ? 6 : 0;
            m_lstPanes[i]->SetWndInfo(info);
        }
    }
    // Just the panes in the grid are shown. With one pane in full screen the others still exist,
    // hidden, and come back at the next split.
    for (int i = 0; i < ui->gridLayout->count(); ++i)
        if (QWidget* w = ui->gridLayout->itemAt(i)->widget())
            w->show();
}

// Places a single pane when one is in full screen, otherwise the cells of the layout. A window
// that runs a patrol is placed as a single pane whatever its layout. An unknown layout, or one
// with more cells than panes, shows the first pane alone.
bool WallScreen::PlacePanesFor(int nLayout)
{
    int rows = 1, cols = 1;
    if (m_oWndInfo.nFullScreenState == WALL_FULL_SCREEN_PANE) {
        const int index = m_oWndInfo.nFullScreenPane;
        if (index < 0 || index >= m_lstPanes.size()) {
            SYS_LOG_AT(LOG_LEVEL_INVALID, kScreenLogSource, __LINE__,
                       QStringLiteral("Invalid splitIndex [%1](pane count: %2)").arg(index).arg(m_lstPanes.size()));
            return false;
        }
        ui->gridLayout->addWidget(m_lstPanes[index], 0, 0);
    } else {
        WallLayouts::Grid grid;
        const int layout = RunsPatrol() ? VIDEO_LAYOUT_1 : nLayout;
        if (WallLayouts::GridOf(layout, grid) && grid.cells.size() <= m_lstPanes.size()) {
            rows = grid.nRows;
            cols = grid.nColumns;
            for (int i = 0; i < grid.cells.size(); ++i) {
                const QRect& c = grid.cells[i];
                ui->gridLayout->addWidget(m_lstPanes[i], c.y(), c.x(), c.height(), c.width());
            }
        } else {
            SYS_LOG_AT(LOG_LEVEL_INVALID, kScreenLogSource, __LINE__, QStringLiteral("Invalid layout [%1]").arg(nLayout));
            ui->gridLayout->addWidget(m_lstPanes[0], 0, 0);
        }
    }
    // The grid layout remembers stretch factors from earlier splits, so unused rows and columns
    // are reset to 0. After going from 3 by 3 to 2 by 2, index 2 would otherwise still take up
    // space.
    for (int i = 0; i < 8; ++i) {
        ui->gridLayout->setColumnStretch(i, i < cols ? 1 : 0);
        ui->gridLayout->setRowStretch(i, i < rows ? 1 : 0);
    }
    return true;
}

// Outside local mode the order matters: full screen is left first, then the layout is set, then
// the record is read back. A refused step is reported and ends the change. A single-pane window
// taken over by an alarm keeps its layout.
void WallScreen::ChangeLayout(int nLayout)
{
    if (m_bAlarmTakeover && m_oWndInfo.nLayout == VIDEO_LAYOUT_1)
        return;
    if (m_nOperateMode == WallScene::OperateLocal) {
        CVideoWallSceneWndBean rec = m_oWndInfo;
        rec.nLayout = nLayout;
        // With the map empty, the split gives each pane a fresh record.
        rec.mapSubWnd.clear();
        SetWndInfo(rec);
        return;
    }
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (m_oWndInfo.nFullScreenState == WALL_FULL_SCREEN_WINDOW) {
        // The area the widget has now goes into a copy of the record. The window takes the copy
        // over only when both calls have succeeded.
        const QRect area = GetArea();
        CVideoWallSceneWndBean restored = m_oWndInfo;
        restored.nLeft = area.left();
        restored.nTop = area.top();
        restored.nRight = area.right();
        restored.nBottom = area.bottom();
        int rc = svc->VideoWallEditSceneWnd(m_lWallId, restored);
        if (rc == 0)
            rc = svc->VideoWallMaxWnd(m_lWallId, restored.nWndId, 0);
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
        m_oWndInfo = restored;
        m_oWndInfo.nFullScreenState = WALL_FULL_SCREEN_NONE;
    } else if (m_oWndInfo.nFullScreenState == WALL_FULL_SCREEN_PANE) {
        if (const int rc = svc->VideoWallMaxSubWnd(m_lWallId, m_oWndInfo.nWndId, m_oWndInfo.nFullScreenPane, 0)) {
            ShowSvcError(rc);
            return;
        }
        m_oWndInfo.nFullScreenState = WALL_FULL_SCREEN_NONE;
    }
    const int rc = svc->VideoWallSetLayout(m_lWallId, m_oWndInfo.nWndId, static_cast<VIDEO_LAYOUT_E>(nLayout));
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    CVideoWallSceneWndBean rec;
    // If the record cannot be read back, the window's own record with the new layout is used,
    // since the service has already accepted the change.
    if (svc->VideoWallGetSceneWnd(m_lWallId, m_oWndInfo.nWndId, rec) != 0) {
        rec = m_oWndInfo;
        rec.nLayout = nLayout;
    }
    RefreshLockMarks();
    // The geometry comes first, while the old record is still in place; SetWndInfo then splits for
    // the new layout.
    if (WallScene* scene = GetScene())
        scene->RefreshScreenGeometry(this);
    SetWndInfo(rec);
}

// False means that reading failed, and the user has been told. True with an empty list is a valid
// answer: it is what rule 0 gives, and rule 1 for a larger window.
bool WallScreen::GetLayoutItems(std::list<tagVideoLayout>& listLayout)
{
    listLayout.clear();
    const int rule = m_pCapability ? m_pCapability->nSplitMode : 0;
    if (rule == 0)
        return true;
    // One large side is enough. An area from 0 to 10080 measures 10081 units and goes on to the
    // device, while 0 to 10081 ends here.
    if (rule == 1 && (m_oWndInfo.nRight - m_oWndInfo.nLeft + 1 > kSmallWindowUnits || m_oWndInfo.nBottom - m_oWndInfo.nTop + 1 > kSmallWindowUnits))
        return true;
    CServiceManager* svc = Svc();
    CVideoWallInfo wall;
    if (!svc)
        return false;
    int rc = svc->VideoWallGetWall(m_lWallId, wall);
    if (rc == 0 && wall.lDevId > 0)
        rc = svc->AduGetLayoutItems(wall.lDevId, listLayout);
    if (rc != 0) {
        ShowSvcError(rc);
        return false;
    }
    if (wall.lDevId > 0)
        return true;
    CChannelBean chn;
    chn.nChnType = CHN_TYPE_DECODE_OUT;
    if (svc->GetChnInfo(m_oWndInfo.lChnId, chn) != 0) {
        ShowSvcError(SVC_ERR_OBJECT_NOT_FOUND);
        return false;
    }
    // A window of a decoder output offers what the output's device splits into.
    if (m_pCapability)
        for (int layout : m_pCapability->listLayout)
            listLayout.push_back(static_cast<tagVideoLayout>(layout));
    return true;
}

void WallScreen::SetSelected(bool bSelected)
{
    if (bSelected) {
        // A selected window needs a selected pane, so the first one is taken if there is none. A
        // pane chosen earlier is kept.
        if (!m_pSelPane && !m_lstPanes.isEmpty()) {
            m_pSelPane = m_lstPanes.first();
            m_pSelPane->SetSelected(true);
        }
        ui->oTitle->setVisible(m_pCapability && m_pCapability->nLayerSupport);
        return;
    }
    if (m_pSelPane)
        m_pSelPane->SetSelected(false);
    m_pSelPane = nullptr;
    ui->oTitle->hide();
}

void WallScreen::GetLockState(bool& bLocked, bool& bCanLock) const
{
    // A window whose capability is missing or has no layer support is reported as locked, whatever
    // its record says.
    bLocked = m_oWndInfo.bLocked || !(m_pCapability && m_pCapability->nLayerSupport);
    bCanLock = m_oWndInfo.bMaximized == 0;
}

// Switches the lock over rather than just setting it. Outside local mode the service has to accept
// the change before the record takes it.
void WallScreen::SetLocked()
{
    const int locked = m_oWndInfo.bLocked ? 0 : 1;
    if (m_nOperateMode != WallScene::OperateLocal) {
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->VideoWallSetLocked(m_lWallId, m_oWndInfo.nWndId, locked) : kSvcMissing;
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
    }
    m_oWndInfo.bLocked = locked;
    RefreshTitle();
}

// A single-pane window needs layer support and must not be locked. A split window cannot go full
// screen while it runs a patrol; otherwise the wall type is read from the service, so the call can
// be slow and gives false when that read fails.
void WallScreen::GetFullScreenState(bool& bFull, bool& bCanFull) const
{
    bFull = m_oWndInfo.nFullScreenState != WALL_FULL_SCREEN_NONE;
    if (m_oWndInfo.nLayout == VIDEO_LAYOUT_1) {
        bCanFull = m_pCapability && m_pCapability->nLayerSupport && !m_oWndInfo.bLocked;
        return;
    }
    if (RunsPatrol()) {
        bCanFull = false;
        return;
    }
    CVideoWallInfo wall;
    CServiceManager* svc = Svc();
    bCanFull = svc && svc->VideoWallGetWall(m_lWallId, wall) == 0 && wall.nWallType == VIDEO_WALL_JN;
}

// Changes the record alone and makes no service call; ToggleMaximize does that beforehand. A
// window in either full-screen state returns to none, and the index counts only when a split
// window enters full screen.
void WallScreen::ToggleFullScreen(int nIndex)
{
    if (m_oWndInfo.nFullScreenState != WALL_FULL_SCREEN_NONE) {
        m_oWndInfo.nFullScreenState = WALL_FULL_SCREEN_NONE;
    } else if (m_oWndInfo.nLayout != VIDEO_LAYOUT_1) {
        m_oWndInfo.nFullScreenState = WALL_FULL_SCREEN_PANE;
        m_oWndInfo.nFullScreenPane = nIndex;
    } else {
        m_oWndInfo.nFullScreenState = WALL_FULL_SCREEN_WINDOW;
    }
    RefreshLockMarks();
    emit ScreenSelected(this, true);
}

void WallScreen::ExitMaximize()
{
    if (!m_oWndInfo.bMaximized)
        return;
    CServiceManager* svc = Svc();
    if (m_nOperateMode != WallScene::OperateLocal) {
        // For a split window that runs a patrol or has no selected pane there is nothing to ask of
        // the service. The code stays 0 and just the flag is cleared.
        int rc = 0;
        if (!svc)
            rc = kSvcMissing;
        else if (m_oWndInfo.nLayout == VIDEO_LAYOUT_1)
            rc = svc->VideoWallMaxWnd(m_lWallId, m_oWndInfo.nWndId, 0);
        else if (!RunsPatrol() && m_pSelPane)
            rc = svc->VideoWallMaxSubWnd(m_lWallId, m_oWndInfo.nWndId, m_pSelPane->GetWndInfo().nSubWndId, 0);
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
    }
    m_oWndInfo.bMaximized = 0;
}

// With bUpdateRecord false the window is shown at the area while the record keeps its own.
// RefreshScreenGeometry uses this to show a window enlarged without losing the place it returns
// to.
void WallScreen::SetArea(const QRect& area, bool bUpdateRecord)
{
    if (bUpdateRecord) {
        m_oWndInfo.nLeft = area.left();
        m_oWndInfo.nTop = area.top();
        m_oWndInfo.nRight = area.right();
        m_oWndInfo.nBottom = area.bottom();
    }
    WallPaneBase::SetArea(area);
}

void WallScreen::RaiseAll()
{
    raise();
    for (int i = 0; i < ui->gridLayout->count(); ++i)
        if (QWidget* w = ui->gridLayout->itemAt(i)->widget())
            w->raise();
}

void WallScreen::ShowSubWndResult(const CVideoWallSceneSubWndInfo& info, int nCode)
{
    if (info.nSubWndId < 0 || info.nSubWndId >= m_lstPanes.size()) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kScreenLogSource, __LINE__, QStringLiteral("Invalid sub wnd [%1]").arg(info.nSubWndId));
        return;
    }
    // The sub window id serves as list index, which holds because SplitScreen gives pane i the id
    // i when it has no record of its own.
    WallPane* pane = m_lstPanes[info.nSubWndId];
    pane->SetWndInfo(info);
    pane->ShowResult(nCode);
    emit ScreenSelected(this, false);
}

void WallScreen::SetEventsBlocked(bool bBlocked)
{
    m_bBlockEvents = bBlocked;
    // Panes receive input events themselves, so the block has to reach each of them and not just
    // the window.
    for (WallPane* pane : m_lstPanes)
        pane->SetEventsBlocked(bBlocked);
}

bool WallScreen::IsSceneAudioValid() const
{
    WallScene* scene = GetScene();
    return scene && scene->IsAudioOutValid();
}

void WallScreen::SetAudioInfo(const std::list<CVideoWallAudioOut>& listAudioOut)
{
    for (WallPane* pane : m_lstPanes)
        pane->SetAudioInfo(m_oWndInfo.nWndId, listAudioOut);
    // Called for its effect: it copies the panes' updated records into the window's map.
    GetWndInfo();
}

qint64 WallScreen::GetSceneAudioWnd() const
{
    WallScene* scene = GetScene();
    return scene ? scene->GetAudioChnInUse() : -1;
}

bool WallScreen::SelectAudioChn(qint64& lChn)
{
    WallScene* scene = GetScene();
    return scene && scene->SelectAudioChn(lChn);
}

void WallScreen::RefreshPaneLabels()
{
    for (WallPane* pane : m_lstPanes)
        pane->RefreshLabel();
}

void WallScreen::ResetPanes()
{
    GetWndInfo();
    for (WallPane* pane : m_lstPanes) {
        pane->PlaceStatusBars();
        pane->RefreshStyle(false);
    }
}

// Reads the record again and splits the window anew, telling the user if the read fails.
// ReloadWndInfo is the quiet counterpart: it returns the code and leaves the panes as they are.
bool WallScreen::Reload()
{
    CVideoWallSceneWndBean rec;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallGetSceneWnd(m_lWallId, m_oWndInfo.nWndId, rec) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return false;
    }
    const int maximized = m_oWndInfo.bMaximized;
    m_oWndInfo = rec;
    m_oWndInfo.bMaximized = maximized;
    SplitScreen(m_oWndInfo.nLayout);
    return true;
}

int WallScreen::ReloadWndInfo()
{
    CVideoWallSceneWndBean rec;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallGetSceneWnd(m_lWallId, m_oWndInfo.nWndId, rec) : kSvcMissing;
    if (rc == 0) {
        const int maximized = m_oWndInfo.bMaximized;
        // The map now holds the service's records while the panes still show theirs. A split
        // carries the new ones to the panes, whereas GetWndInfo called first would overwrite them
        // with the old.
        m_oWndInfo = rec;
        m_oWndInfo.bMaximized = maximized;
    }
    return rc;
}

// Shows a lock state given by the caller without storing it. The next RefreshLockMarks goes back
// to what the record says.
void WallScreen::ShowLocked(bool bLocked)
{
    ui->oTitle->ui->btnLock->setVisible(bLocked);
    ui->oTitle->ui->btnEdit->setVisible(m_oWndInfo.bMaximized == 0);
    SetFixed(bLocked || !(m_pCapability && m_pCapability->nLayerSupport));
}

// ---- Title bar and marks

void WallScreen::RefreshLockMarks()
{
    // A window that cannot be layered is treated as locked and is therefore fixed in place.
    const bool locked = m_oWndInfo.bLocked || !(m_pCapability && m_pCapability->nLayerSupport);
    ui->oTitle->ui->btnLock->setVisible(locked);
    ui->oTitle->ui->btnEdit->setVisible(m_oWndInfo.bMaximized == 0);
    SetFixed(locked);
}

// The title bar has two faces: while coordinates are shown it holds just the area text, otherwise
// the buttons. Both branches set the visibility of the close button and the area text, so
// switching back leaves nothing behind.
void WallScreen::RefreshTitle()
{
    WallScreenStatus::Form* t = ui->oTitle->ui;
    if (m_bShowCoord) {
        QRect px;
        // The receiver fills px through the reference before the emit returns, which needs a
        // direct connection. Without a receiver the rectangle stays null.
        emit convert_pos_2_pixel(GetArea(), px);
        t->labelArea->setText(QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)").arg(px.left()).arg(px.top()).arg(px.right()).arg(px.bottom()));
        t->labelArea->show();
        t->btnClose->hide();
        t->btnEdit->hide();
        t->btnLock->hide();
        ui->oTitle->show();
        return;
    }
    if (!m_pSelPane)
        ui->oTitle->hide();
    RefreshLockMarks();
    t->btnClose->show();
    t->labelArea->hide();
}

void WallScreen::RefreshWndNo()
{
    if (!m_pLabWndNo)
        return;
    m_pLabWndNo->setText(QString::number(m_oWndInfo.nWndNo));
    // The label is fitted to its text because PlaceAlarmMarks places the other marks by its width.
    m_pLabWndNo->adjustSize();
    m_pLabWndNo->raise();
}

void WallScreen::PlaceAlarmMarks()
{
    if (!m_pLabWndNo)
        return;
    // The alarm mark and the check box follow the window number along the
    // window's top edge, inside the window so nothing of them is cut off.
    const int w = m_pLabWndNo->width();
    if (m_bAlarmWnd) {
        m_pBtnAlarm->show();
        m_pBtnAlarm->move(w, 0);
        m_pBtnAlarm->raise();
    } else {
        m_pBtnAlarm->hide();
    }
    // With a label 8 wide and the alarm button 16 wide, the box sits at 24; without the alarm mark
    // it moves up to 8.
    m_pCheckBox->move(m_bAlarmWnd ? w + m_pBtnAlarm->width() : w, 0);
}

void WallScreen::ShowCheckBox()
{
    if (!m_pCheckBox)
        return;
    m_pCheckBox->show();
    PlaceAlarmMarks();
    m_pCheckBox->raise();
}

void WallScreen::HideCheckBox()
{
    if (m_pCheckBox)
        m_pCheckBox->hide();
}

void WallScreen::SetChecked(bool bChecked)
{
    if (m_pCheckBox)
        m_pCheckBox->SetChecked(bChecked);
}

void WallScreen::Uncheck()
{
    if (m_pCheckBox && m_pCheckBox->IsChecked())
        m_pCheckBox->SetChecked(false);
}

bool WallScreen::IsChecked() const
{
    return m_pCheckBox && m_pCheckBox->IsChecked();
}

// ---- The alarming window

void WallScreen::CheckAlarmWnd()
{
    // Looks up in the settings whether this wall and window are the stored alarm window. A
    // takeover still marked as running is picked up again, but only if sub window 0 has a record,
    // since that is the one given the alarm play type.
    CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
    ini->LoadIni(CAlarmJNWallIni::SectionAll);
    if (ini->wallInfo.TVWallId != m_lWallId || ini->wallInfo.WndId != m_oWndInfo.nWndId)
        return;
    m_bAlarmWnd = true;
    PlaceAlarmMarks();
    auto it = m_oWndInfo.mapSubWnd.find(0);
    if (it != m_oWndInfo.mapSubWnd.end()) {
        m_bAlarmTakeover = ini->IsAlarming;
        it->second.nPlayType = WND_PLAY_TYPE_ALARM_LIVE;
    }
}

void WallScreen::SetAlarmWnd(bool bAlarm)
{
    if (bAlarm) {
        CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
        // Both ids have to be in place before saving. CheckAlarmWnd compares them to recognise the
        // window when it is created again.
        ini->wallInfo.TVWallId = m_lWallId;
        ini->wallInfo.WndId = m_oWndInfo.nWndId;
        ini->SaveIni(CAlarmJNWallIni::SectionAlarm);
        ini->SaveIni(CAlarmJNWallIni::SectionWallInfo);
    } else {
        RecoverFromAlarm();
    }
    m_bAlarmWnd = bAlarm;
    PlaceAlarmMarks();
}

void WallScreen::CancelAlarmWnd()
{
    // Only the alarming window gives the role up: closing another window
    // must not forget which window it is.
    if (!m_bAlarmWnd)
        return;
    // Recovery comes before the stored settings are reset and the flags dropped.
    if (m_bAlarmTakeover)
        RecoverFromAlarm();
    CAlarmJNWallIni::GetInstance()->Reset();
    m_bAlarmWnd = false;
    m_bAlarmTakeover = false;
    PlaceAlarmMarks();
}

// Ends the takeover but not the role: m_bAlarmWnd stays as it is. The flag is saved too, so that a
// window created later does not take up the old alarm again.
void WallScreen::ClearAlarmTakeover()
{
    m_bAlarmTakeover = false;
    CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
    ini->IsAlarming = false;
    ini->SaveIni(CAlarmJNWallIni::SectionAlarm);
}

// ---- Slots

void WallScreen::onPaneSelected(WallPane* pPane, bool bMultiSel)
{
    if (m_pCapability && m_pCapability->nLayerSupport && m_nOperateMode != WallScene::OperateView)
        ui->oTitle->show();
    // Each pane selection switches the box over, so selecting twice restores the first state.
    if (m_pCheckBox)
        m_pCheckBox->SetChecked(!m_pCheckBox->IsChecked());
    if (pPane != m_pSelPane) {
        if (m_pSelPane)
            m_pSelPane->SetSelected(false);
        m_pSelPane = pPane;
        if (m_pSelPane)
            m_pSelPane->SetSelected(true);
    }
    // Remembers the pane that ToggleMaximize will enlarge when the window is split.
    if (m_pSelPane)
        m_oWndInfo.nFullScreenPane = m_pSelPane->GetWndInfo().nSubWndId;
    // Runs after the selection is settled, because RefreshTitle hides the title bar of a window
    // without a selected pane.
    RefreshTitle();
    emit ScreenSelected(this, bMultiSel);
    if (WallParamCache::WndOnTop())
        emit wnd_to_top(this);
}

void WallScreen::OnScreenMoved(QRect& oArea)
{
    const QRect old = m_oWndInfo.Area();
    // The move is dropped only if all four edges shifted by less than the threshold, measured
    // against the record. Shifts of 99 everywhere put the frame back, while a single edge moved by
    // 100 is accepted.
    if (std::abs(oArea.left() - old.left()) < kMoveThreshold && std::abs(oArea.top() - old.top()) < kMoveThreshold
        && std::abs(oArea.right() - old.right()) < kMoveThreshold && std::abs(oArea.bottom() - old.bottom()) < kMoveThreshold) {
        // Too small a change: the frame goes back where it was.
        RefreshGeometry();
        return;
    }
    m_oWndInfo.nLeft = oArea.left();
    m_oWndInfo.nTop = oArea.top();
    m_oWndInfo.nRight = oArea.right();
    m_oWndInfo.nBottom = oArea.bottom();
    emit screen_moved(m_oWndInfo);
}

void WallScreen::OnBatchPlay(COMMON_ID lSubWndId, QList<CHN_ID>& listChn, int nStream, bool bScreen)
{
    // The pane does not know which window it belongs to in the scene, so the window adds itself to
    // the signal.
    emit batch_play(this, lSubWndId, listChn, nStream, bScreen);
}

void WallScreen::OnPaneDoubleClicked()
{
    emit pane_double_click(this);
}

void WallScreen::OnShowPtz(bool bShow)
{
    emit show_ptz(this, bShow);
}

void WallScreen::OnRecoverPlay()
{
    RecoverFromAlarm();
}

void WallScreen::MaxScreen()
{
    emit maximize_wnd(this);
}

void WallScreen::OnContextMenu(QMenu& menu)
{
    if (m_nWallType != VIDEO_WALL_JN || !m_pCapability || !m_pCapability->nLayerSupport || m_nOperateMode == WallScene::OperateView)
        return;
    // The actions belong to the window and are reused for each menu; adding them does not hand
    // them over. Their texts are therefore set anew each time from the present state.
    menu.addAction(m_pActTop);
    menu.addAction(m_pActBottom);
    if (m_oWndInfo.bMaximized == 0) {
        m_pActLock->setText(m_oWndInfo.bLocked ? tr("Unlock") : tr("Lock"));
        menu.addAction(m_pActLock);
    }
    bool full = false, canFull = false;
    // For a split window this may ask the service, so opening the menu can wait on it.
    GetFullScreenState(full, canFull);
    if (canFull) {
        m_pActFullScreen->setText(full ? tr("Exit Full Screen") : tr("Full Screen"));
        menu.addAction(m_pActFullScreen);
    }
}

void WallScreen::OnSetTop()
{
    emit wnd_to_top(this);
}

void WallScreen::OnSetBottom()
{
    emit wnd_to_bottom(this);
}

void WallScreen::OnSetLock()
{
    SetLocked();
    emit ScreenSelected(this, false);
}

void WallScreen::OnShowCoord(bool bShow)
{
    m_bShowCoord = bShow;
    RefreshTitle();
}

void WallScreen::OnClose()
{
    // Only announces the wish to close. The window stays until a receiver of the signal removes
    // it.
    emit close_screen(this);
}

void WallScreen::OnEdit()
{
    emit edit_screen(m_oWndInfo);
}
