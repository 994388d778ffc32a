/*
 * Builds the video wall page and keeps its parts on the same wall: bar entries, canvas pages,
 * toolbar, scene list and resource column. LoadWalls rebuilds entries and pages from the service's
 * list and, if there are walls, ends in SwitchWall, which moves the parts to the chosen one.
 * Service events enter through OnNotify, which copies them into queued signals; OnWallEvent then
 * reloads the walls or refreshes the canvases on the page's own thread. InitPage has to read the
 * user's permissions before the walls are loaded, because LoadWalls hands them on to the pages and
 * entries.
 */
#include "wallform.h"

#include "wall/wall_panebase.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wallarea.h"
#include "wall/wallchannelpanel.h"
#include "wall/wallchnpanel.h"
#include "widgets/custombtn.h"
#include "face/videoctrlpanelbtn.h"
#include "wall/walllocalchn.h"
#include "wall/wallconfigops.h"
#include "wall/wallctrlpanel.h"
#include "wall/wallcustommenu.h"
#include "wall/wallscenepanel.h"
#include "wall/wallvideowall.h"
#include "live/collect_panel.h"
#include "live/patrol_panel.h"
#include "login/logindlg.h"
#include "widgets/custommenu.h"

#include "core/pop_info.h"
#include "core/txterrcode.h"
#include "framework/sidebar.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Only an answer of exactly 1 counts as granted. Any other answer, or no service manager at all,
// is taken as a refusal.
bool HoldsPermission(int nPermission)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    return svc && svc->SessionQueryUserPermission(nPermission) == 1;
}

void WallPageError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

} // namespace

WallForm::WallForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("WallForm"));
    // report_wall_event carries this type over a queued connection, and Qt can only store
    // arguments whose type is registered by name. Without the registration the event would never
    // reach OnWallEvent.
    qRegisterMetaType<VideoWallChangeList>("VideoWallChangeList");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The resource column: a category bar over a 40-pixel column beside the
    // stacked resource pages.
    auto* side = new QFrame(this);
    m_pSide = side;
    side->setObjectName(QStringLiteral("PanelBackgroudWall"));
    side->setFixedWidth(300);
    auto* sideLayout = new QHBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->setSpacing(0);
    m_pSidebarFrame = new QFrame(side);
    m_pSidebarFrame->setObjectName(QStringLiteral("oSidebarframe"));
    m_pSidebarFrame->setFixedWidth(40);
    sideLayout->addWidget(m_pSidebarFrame);
    m_pStack = new QStackedWidget(side);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    sideLayout->addWidget(m_pStack, 1);
    m_pScenes = new WallScenePanel(m_pStack);
    m_pScenes->setObjectName(QStringLiteral("oScene"));
    m_pChannels = new WallChnPanel(m_pStack);
    m_pChannels->setObjectName(QStringLiteral("oGroup"));
    m_pLocalChn = new WallLocalChn(m_pStack);
    m_pLocalChn->setObjectName(QStringLiteral("oLocalchn"));
    m_pCollect = new CollectPanel(m_pStack);
    m_pCollect->setObjectName(QStringLiteral("oCollect"));
    m_pCollect->SetModuleType(3);
    m_pCollect->SetDragEnable(true, false, false);
    m_pPatrol = new PatrolPanel(m_pStack);
    m_pPatrol->setObjectName(QStringLiteral("oPatrol"));
    m_pPatrol->SetWallMode(true);
    // The pages are picked by widget pointer later on, so the order in which they are added
    // carries no meaning.
    m_pStack->addWidget(m_pPatrol);
    m_pStack->addWidget(m_pScenes);
    m_pStack->addWidget(m_pChannels);
    m_pStack->addWidget(m_pCollect);
    m_pStack->addWidget(m_pLocalChn);
    m_pStack->setCurrentWidget(m_pChannels);
    // Playing the checked channels on a window or the whole wall comes with
    // the wall's play operations; until then channels are dragged.
    m_pChannels->ToSelButton()->hide();
    m_pChannels->ToAllButton()->hide();
    m_pSidebar = new Sidebar(side);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIDEO_CHANNEL, true);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_SIGNAL_SOURCE, true);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_SEQUENCE_RESOURCE, true);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_SCENE, true);
    m_pSidebar->SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
    // Installed only once m_pSidebar exists, since eventFilter uses it without a check. The bar is
    // in no layout, so its position and height come from that filter.
    m_pSidebarFrame->installEventFilter(this);
    connect(m_pSidebar, &Sidebar::sigSidebarMousePress, this, [this](SIDEBAR_BTN_E e) { slotSidebarClick(e); });
    layout->addWidget(side);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(10, 8, 10, 10);
    right->setSpacing(8);
    m_pBar = new WallCustomMenu(this);
    m_pBar->setObjectName(QStringLiteral("oMenuPanel"));
    m_pBar->HideAddButton();
    right->addWidget(m_pBar);
    // Without walls the column holds only the large add button.
    m_pAddPanel = new QFrame(this);
    m_pAddPanel->setObjectName(QStringLiteral("AddWallPanel"));
    auto* grid = new QGridLayout(m_pAddPanel);
    grid->setHorizontalSpacing(40);
    // The stretch goes to the outer rows and columns, which keeps the button centred in the middle
    // cell.
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    m_pAddWall = new CustomMainBtn(m_pAddPanel);
    m_pAddWall->setObjectName(QStringLiteral("btnAddWallADU"));
    m_pAddWall->setIconSize(QSize(24, 24));
    m_pAddWall->setText(QStringLiteral(" ") + tr("Video Wall"));
    auto* addMenu = new CustomMenu(m_pAddWall);
    connect(addMenu->addAction(tr("Add JN Video Wall")), &QAction::triggered, this, [this] { AddWall(VIDEO_WALL_JN); });
    connect(addMenu->addAction(tr("Add Decoding Card Video Wall")), &QAction::triggered, this, [this] { AddWall(VIDEO_WALL_CARD); });
    m_pAddWall->setMenu(addMenu);
    grid->addWidget(m_pAddWall, 1, 1);
    m_pAddPanel->hide();
    right->addWidget(m_pAddPanel, 1);
    m_pCtrlPanel = new WallCtrlPanel(this);
    m_pArea = new WallArea(this);
    m_pArea->setObjectName(QStringLiteral("oWallArea"));
    m_pArea->SetPageMode(WallScene::OperateService);
    right->addWidget(m_pArea, 1);
    right->addWidget(m_pCtrlPanel);
    layout->addLayout(right, 1);
    m_pCtrlPanel->SetCurScene(nullptr);
    connect(m_pBar, &WallCustomMenu::sig_swichwall, this, &WallForm::SwitchWall);
    // The current wall is looked up at each click instead of being captured, because LoadWalls
    // replaces the pages. With no wall shown the click does nothing.
    connect(m_pCtrlPanel->SaveButton(), &QPushButton::clicked, this, [this] {
        if (WallVideoWall* wall = m_pArea->GetCurWall())
            wall->OnSaveScene();
    });
    connect(m_pCtrlPanel->SortButton(), &QPushButton::clicked, this, [this] {
        if (WallScene* canvas = GetCanvas())
            canvas->SortByPos();
    });
    connect(m_pArea, &WallArea::select_changed, this, &WallForm::RefreshSelPane);
    connect(m_pArea, &WallArea::show_ptz, this, &WallForm::OnShowPtz);
    // The signal names the wall it concerns. A refresh for a wall that is not shown must not bind
    // the toolbar to that wall's canvas.
    connect(m_pArea, &WallArea::refreshctrlpanel, this, [this](WALL_ID lWallId) {
        if (WallVideoWall* wall = m_pArea->GetCurWall(); wall && wall->Wall().lWallId == lWallId)
            m_pCtrlPanel->SetCurScene(wall->Canvas());
    });
    connect(m_pBar, &WallCustomMenu::add_wall_dc, this, [this] { AddWall(VIDEO_WALL_DECODER); });
    connect(m_pBar, &WallCustomMenu::add_wall_jn, this, [this] { AddWall(VIDEO_WALL_JN); });
    connect(m_pBar, &WallCustomMenu::add_wall_card, this, [this] { AddWall(VIDEO_WALL_CARD); });
    m_pCtrlPanel->bSpliceOffered = true;
    connect(m_pCtrlPanel->SplitJointButton(), &QPushButton::clicked, this, [this] {
        if (WallConfigOps::SpliceScreens(this, GetCanvas()))
            m_pCtrlPanel->SetCurScene(GetCanvas());
    });
    // The scene signals carry no wall id, so each one is applied to the wall shown at that moment.
    connect(m_pScenes, &WallScenePanel::switch_scene, this, &WallForm::OnSwitchScene);
    connect(m_pScenes, &WallScenePanel::add_scene, this, [this](COMMON_ID nCount) {
        if (WallVideoWall* wall = m_pArea->GetCurWall())
            wall->OnAddScene(nCount);
    });
    connect(m_pScenes, &WallScenePanel::edit_scene, this, [this](COMMON_ID lSceneId) {
        if (WallVideoWall* wall = m_pArea->GetCurWall())
            wall->OnEditScene(lSceneId);
    });
    connect(m_pScenes, &WallScenePanel::del_scene, this, [this](COMMON_ID lSceneId) {
        if (WallVideoWall* wall = m_pArea->GetCurWall())
            wall->OnDelScene(lSceneId);
    });
    if (LoginDlg* login = LoginDlg::GetInstance())
        connect(login, &LoginDlg::hide_collect, this, &WallForm::OnHideShowCollectPanel);
    m_pPatrol->ShowOperateButtons(false);
    HideSequencePlay();
    InitPatrolControls();
    // Queued, because the signal is emitted on the service's thread while the slot works on
    // widgets, which may only be touched on the page's thread.
    connect(this, &WallForm::report_wall_event, this, &WallForm::OnWallEvent, Qt::QueuedConnection);
    // An alarm sent to the wall takes over the alarming window of whichever wall it is on.
    connect(this, &WallForm::report_alarm_takeover, this, [this](qint64 lChnId) {
        for (WallVideoWall* wall : m_pArea->Walls())
            wall->Canvas()->TakeOverAlarmWnd(lChnId);
    }, Qt::QueuedConnection);
    // Attached after the report signals are connected. An event emitted before that would find no
    // slot and be lost.
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->AttachServiceEvent(this, std::list<tagEventGroup>{EVENT_GROUP_VIDEO_WALL, EVENT_GROUP_DECODER});
}

// Names the same two groups as the constructor. A group left out here could still notify a page
// that no longer exists.
WallForm::~WallForm()
{
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->DetachServiceEvent(this, std::list<tagEventGroup>{EVENT_GROUP_VIDEO_WALL, EVENT_GROUP_DECODER});
}

// Permissions come first: LoadWalls and UpdateWallView read bConfigure and m_bOperate to decide
// what the pages and entries offer and which parts are visible.
void WallForm::InitPage()
{
    // Record 1000 is read again once per login.
    WallParamCache::Invalidate();
    m_pCtrlPanel->bConfigure = HoldsPermission(USER_PERM_CONFIG_WALL);
    m_bOperate = HoldsPermission(USER_PERM_OPERATE_WALL);
    m_pAddWall->setVisible(m_pCtrlPanel->bConfigure);
    m_pPatrol->ShowOperateButtons(HoldsPermission(USER_PERM_EDIT_SEQUENCE));
    // Repeated now that the permissions are known: the whole-wall button follows m_bOperate, which
    // still had its default of true when the constructor made the first call.
    HideSequencePlay();
    m_pBar->ApplyPermission();
    LoadWalls();
    m_pChannels->GetChannelPanel()->InitTree(true, true, false, false);
    m_pScenes->SetButtonsVisible(HoldsPermission(USER_PERM_CONFIG_WALL));
}

WallScene* WallForm::GetCanvas() const
{
    WallVideoWall* wall = m_pArea->GetCurWall();
    return wall ? wall->Canvas() : nullptr;
}

WallVideoWall* WallForm::GetWall() const
{
    return m_pArea->GetCurWall();
}

// One page and one bar entry per wall; the wall shown before stays shown
// while it exists.
void WallForm::LoadWalls()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> walls;
    // A missing service manager is treated like a failed query, so the user gets a message in both
    // cases.
    const int rc = svc ? svc->VideoWallGetList(walls) : SVC_ERR_FAILED;
    // On failure the entries and pages already present are kept and only their visibility is
    // worked out again. The old content is cleared after a successful read only.
    if (rc != 0) {
        WallPageError(rc);
        UpdateWallView();
        return;
    }
    for (WallAddWallBtn* entry : qAsConst(m_listEntry)) {
        m_pBar->RemoveFromLayout(entry);
        delete entry;
    }
    m_listEntry.clear();
    m_pBar->Clear();
    // The toolbar lets go of its canvas before ClearWalls removes the pages, so it is not left
    // bound to a canvas that is going away.
    m_pCtrlPanel->SetCurScene(nullptr);
    m_pArea->ClearWalls();
    const bool live = m_bOperate;
    const bool configure = m_pCtrlPanel->bConfigure;
    // Points into the local list, which is not modified after this, so it stays valid until
    // SwitchWall takes its copy at the end.
    const CVideoWallInfo* keep = nullptr;
    for (const CVideoWallInfo& wall : walls) {
        m_pArea->AddWall(wall, live);
        auto* entry = new WallAddWallBtn(wall, configure, m_pBar);
        entry->SetSelected(false);
        connect(entry, &WallAddWallBtn::sig_SelWall, this, &WallForm::SwitchWall);
        connect(entry, &WallAddWallBtn::sig_EditWall, this, &WallForm::EditWall);
        // Nothing is refreshed here. The entry disappears when a wall-changed event makes
        // OnWallEvent load the list again.
        connect(entry, &WallAddWallBtn::sig_DelWall, this, [](WALL_ID lWallId) { WallConfigOps::DeleteWall(lWallId); });
        m_listEntry.append(entry);
        if (wall.lWallId == m_lCurWall)
            keep = &wall;
    }
    for (WallAddWallBtn* entry : qAsConst(m_listEntry))
        m_pBar->AddWallBtn(entry);
    UpdateWallView();
    // The id -1 stands for no wall. Storing it in the scene panel too makes the comparison in
    // SwitchWall differ for the next wall that appears, so its scenes are loaded.
    if (walls.empty()) {
        m_lCurWall = -1;
        m_pScenes->SetWall(-1);
        return;
    }
    // With walls 3, 5 and 8 in the list and m_lCurWall at 5, wall 5 stays in view. If 5 is gone,
    // or m_lCurWall is still -1, wall 3 is shown as the first in the list.
    SwitchWall(keep ? *keep : walls.front());
}

// Judges by the pages held in m_pArea, not by the service's list, so LoadWalls calls it after
// adding them. The add panel and the wall column share the same space and exactly one of them is
// made visible.
void WallForm::UpdateWallView()
{
    const bool any = !m_pArea->Walls().isEmpty();
    m_pAddPanel->setVisible(!any);
    m_pBar->setVisible(any);
    m_pArea->setVisible(any);
    m_pCtrlPanel->setVisible(any && m_bOperate);
    // Users who may not operate walls only look at them: no resources.
    m_pSide->setVisible(any && m_bOperate);
}

// Brings the parts of the page to one wall. It is reached from the bar, from a bar entry and from
// LoadWalls, and may be called for the wall already shown, as happens after a reload.
void WallForm::SwitchWall(CVideoWallInfo oWall)
{
    m_lCurWall = oWall.lWallId;
    // Selected before anything below asks m_pArea: GetCurWall, GetCanvas and GetSelPane answer for
    // the page selected there, and would otherwise still give the previous wall's objects.
    m_pArea->SelectWall(oWall);
    m_pBar->SetCurWall(oWall.lWallId);
    for (WallAddWallBtn* entry : qAsConst(m_listEntry))
        entry->SetSelected(entry->Wall().lWallId == oWall.lWallId);
    m_pBar->ArrangeButtons();
    // Wall type and device are read from the service again instead of being taken from oWall,
    // which is the caller's copy. If the read fails, the channel tree and the scene category are
    // left as they were.
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo stored;
    if (svc && svc->VideoWallGetWall(oWall.lWallId, stored) == 0) {
        WallChannelPanel* tree = m_pChannels->GetChannelPanel();
        tree->SetWallKind(stored.nWallType);
        tree->SetWallDevice(stored.lDevId);
        tree->DelayRefresh();
        // A decoding card's wall has no scenes of its own.
        m_pSidebar->SetItemVisible(SIDEBAR_BTN_SCENE, stored.nWallType != VIDEO_WALL_CARD);
    }
    if (WallVideoWall* wall = m_pArea->GetCurWall())
        RefreshTvwallModel(wall->Capability().bDecodeSupport);
    m_pLocalChn->SetWall(oWall.lWallId);
    m_pCtrlPanel->SetCurScene(GetCanvas());
    m_pCtrlPanel->SetCurPane(m_pArea->GetSelPane());
    // A reload that stays on the same wall leaves the scene list alone; only a real change of wall
    // sets it again.
    if (m_pScenes->WallId() != oWall.lWallId)
        m_pScenes->SetWall(oWall.lWallId);
    // The sequence state belongs to a wall, so it is worked out last, when m_lCurWall and the
    // selected page both name the new one.
    UpdatePatrolState();
}

// The new wall is shown at once; its event 44 reloads the bar once more.
void WallForm::AddWall(int nWallType)
{
    // Filled in by WallConfigOps::AddWall, and used only if that returns true. Otherwise the page
    // stays exactly as it is.
    CVideoWallInfo added;
    if (!WallConfigOps::AddWall(this, nWallType, m_pArea->GetWallCount(), added))
        return;
    // Set before the reload so that LoadWalls keeps the new wall in view. With wall 2 shown and
    // wall 7 just added, the loop matches 7 and passes it to SwitchWall.
    m_lCurWall = added.lWallId;
    LoadWalls();
}

// The bar entry sends only an id, so the page is looked up to supply the wall's record and its
// canvas. An id without a page is ignored.
void WallForm::EditWall(WALL_ID lWallId)
{
    WallVideoWall* wall = m_pArea->FindWall(lWallId);
    if (!wall)
        return;
    WallConfigOps::EditWall(this, wall->Wall(), wall->Canvas());
}

// Only asks the service to start the scene. The canvases follow when SVC_EVENT_WALL_SCENES_CHANGED
// arrives, so on an error there is nothing to undo and a message is enough.
void WallForm::OnSwitchScene(COMMON_ID lSceneId)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = svc ? svc->VideoWallEnableScene(m_lCurWall, lSceneId) : SVC_ERR_FAILED;
    if (rc != 0)
        WallPageError(rc);
}

// Called on the service's thread, so it touches no widget: it copies what it needs and emits a
// signal. Event types not named below are dropped.
void WallForm::OnNotify(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    // The change list belongs to the service: copied before this returns.
    VideoWallChangeList items;
    // lParam1 holds a pointer to a change list for this event type only. The type test must stay
    // in front of the cast, because in a takeover event the same field holds half of a channel id.
    if (pEvent->nType == SVC_EVENT_WALL_WINDOWS_CHANGED && pEvent->lParam1 != 0)
        items = *reinterpret_cast<const VideoWallChangeList*>(pEvent->lParam1);
    if (pEvent->nType == SVC_EVENT_WALL_ALARM_TAKEOVER) {
        // The 64-bit channel id arrives in halves, the high 32 bits in lParam2 and the low 32 in
        // lParam1. With lParam2 = 1 and lParam1 = 5 the result is 4294967301. The mask drops sign
        // extension: lParam1 = -1 with lParam2 = 0 gives 4294967295, where without it the high
        // half would be overwritten with ones.
        emit report_alarm_takeover(static_cast<qint64>((static_cast<quint64>(pEvent->lParam2) << 32) | (static_cast<quint64>(pEvent->lParam1) & 0xffffffffULL)));
        return;
    }
    // For event types other than a windows change the list travels empty. lParam2 goes along as
    // the operation, which OnWallEvent uses for windows changes only.
    if (pEvent->nType == SVC_EVENT_DECODER_OUTPUTS_CHANGED || pEvent->nType == SVC_EVENT_WALL_CHANGED
        || pEvent->nType == SVC_EVENT_WALL_SCENES_CHANGED || pEvent->nType == SVC_EVENT_WALL_WINDOWS_CHANGED)
        emit report_wall_event(pEvent->nType, static_cast<int>(pEvent->lParam2), items);
}

// Runs later than the event itself, once the page's event loop gets to it. The wall-changed case
// therefore carries no wall data and reads the whole list anew.
void WallForm::OnWallEvent(int nType, int nOperation, const VideoWallChangeList& listItem)
{
    switch (nType) {
    case SVC_EVENT_DECODER_OUTPUTS_CHANGED:
        // The event does not say which walls use the changed outputs, so the screens of all of
        // them are refreshed.
        for (WallVideoWall* wall : m_pArea->Walls())
            wall->Canvas()->RefreshScreens();
        break;
    case SVC_EVENT_WALL_CHANGED:
        LoadWalls();
        m_pChannels->GetChannelPanel()->DelayRefresh();
        break;
    case SVC_EVENT_WALL_SCENES_CHANGED:
        // Another scene plays: every wall shows what it plays now.
        for (WallVideoWall* wall : m_pArea->Walls())
            m_pArea->RefreshWallScene(wall->Wall().lWallId);
        // The shown wall is the same, but its scene may not be, so the toolbar is bound again to
        // bring it in line with the canvas.
        m_pCtrlPanel->SetCurScene(GetCanvas());
        break;
    case SVC_EVENT_WALL_WINDOWS_CHANGED: m_pArea->OnWindowsChanged(listItem, nOperation); break;
    default: break;
    }
}

// Changes only the stacked page, not the item marked in the bar. Code that calls it directly, as
// RefreshTvwallModel does, sets the bar's item itself. An unknown category leaves the current page
// in place.
void WallForm::slotSidebarClick(int eCategory)
{
    switch (eCategory) {
    case SIDEBAR_BTN_VIDEO_CHANNEL: m_pStack->setCurrentWidget(m_pChannels); break;
    case SIDEBAR_BTN_SIGNAL_SOURCE: m_pStack->setCurrentWidget(m_pLocalChn); break;
    case SIDEBAR_BTN_SCENE: m_pStack->setCurrentWidget(m_pScenes); break;
    case SIDEBAR_BTN_FAVORITES: m_pStack->setCurrentWidget(m_pCollect); break;
    case SIDEBAR_BTN_SEQUENCE_RESOURCE: m_pStack->setCurrentWidget(m_pPatrol); break;
    default: break;
    }
}

// Finds the two buttons by object name inside the sequence panel. A button that is not found is
// skipped without a message, so a renamed button would quietly escape this rule.
void WallForm::HideSequencePlay()
{
    // Choosing windows by check boxes is not offered; the whole wall is.
    if (auto* play = m_pPatrol->findChild<QWidget*>(QStringLiteral("btnPatrolToSel")))
        play->hide();
    if (auto* all = m_pPatrol->findChild<QWidget*>(QStringLiteral("btnPatrolToAll")))
        all->setVisible(m_bOperate);
}

// Also moves the user to another resource page: after each switch of wall the column returns to
// the channels, or to the local inputs if the wall does not decode, even if the scenes were open.
// This way the current item is never one that was just hidden.
void WallForm::RefreshTvwallModel(bool bDecodeSupported)
{
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIDEO_CHANNEL, bDecodeSupported);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_SEQUENCE_RESOURCE, bDecodeSupported);
    const SIDEBAR_BTN_E eItem = bDecodeSupported ? SIDEBAR_BTN_VIDEO_CHANNEL : SIDEBAR_BTN_SIGNAL_SOURCE;
    m_pSidebar->SetCurItem(eItem);
    slotSidebarClick(eItem);
}

void WallForm::OnHideShowCollectPanel(bool bShow)
{
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_FAVORITES, bShow);
}

// Consumes nothing: every event goes on to the base class, so the column still handles its own
// resizing.
bool WallForm::eventFilter(QObject* watched, QEvent* event)
{
    // The category bar lies over its column and follows its size.
    if (watched == m_pSidebarFrame && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // The bar and the column frame have the same parent, so the frame's x and y can be used
        // unmapped. The bar keeps its own width and takes only the height: a 60-pixel bar over a
        // 40 by 600 column becomes 60 by 600. Raising it keeps the part beyond the column above
        // the neighbouring pages.
        m_pSidebar->setGeometry(m_pSidebarFrame->x(), m_pSidebarFrame->y(), m_pSidebar->width(), m_pSidebarFrame->height());
        m_pSidebar->raise();
    }
    return PageForm::eventFilter(watched, event);
}
