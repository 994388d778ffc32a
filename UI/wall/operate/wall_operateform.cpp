/*
 * Runs the page where video walls are operated: resource panels on the left, the wall canvas with
 * its bar and control panel on the right. The constructor makes the frame and the channel page,
 * and hands the other panels and the wall column to later steps. InitPage then reads the user's
 * permissions and loads the walls, and SwitchWall brings every panel in line with one wall.
 * Service events are turned into queued signals, whose handlers reload or refresh what changed.
 * m_lCurWall remembers the shown wall across reloads.
 */
#include "wall/operate/wall_operateform.h"
#include "framework/pageparts.h"

#include "core/notice.h"
#include "core/svc.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_panebase.h"
#include "video/playselectstream.h"
#include "wall/plans/switchscenethread.h"
#include "hvdevices/group_hv_import.h"
#include "shared/channelcollectdialog.h"
#include "core/syslog.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallarea.h"
#include "wall/operate/wallchannelpanel.h"
#include "wall/operate/wallchnpanel.h"
#include "widgets/custombtn.h"
#include "widgets/videoctrlpanelbtn.h"
#include "wall/operate/walllocalchn.h"
#include "wall/config/wallconfigops.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/operate/wallcustommenu.h"
#include "wall/plans/wallscenepanel.h"
#include "wall/plans/sceneplanpanel.h"
#include "wall/operate/wallvideowall.h"
#include "ptz/videoptz.h"
#include "shared/collect_panel.h"
#include "shared/patrol_panel.h"
#include "login/logindlg.h"
#include "widgets/custommenu.h"

#include "widgets/pop_info.h"
#include "framework/sidebar.h"
#include "framework/unreadnote.h"
#include "framework/waitingdlg.h"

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

// Only an answer of exactly 1 counts as held, so a missing service or any other result denies the
// permission.
bool HoldsPermission(int nPermission)
{
    CServiceManager* svc = Svc();
    return svc && svc->SessionQueryUserPermission(nPermission) == 1;
}

const char kOperateLogSource[] = "UI/wall_operateform";

} // namespace

WallOperateForm::WallOperateForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("WallOperateForm"));
    // The queued report_wall_event carries this list, and Qt must know the type to copy it into
    // the event queue.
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
    // Made before the panels: Tab reaches the side bar first, as it stands.
    m_pSidebar = new Sidebar(side);
    m_pStack = new QStackedWidget(side);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    sideLayout->addWidget(m_pStack, 1);
    m_pChannels = new WallChnPanel(m_pStack);
    m_pChannels->setObjectName(QStringLiteral("oGroup"));
    m_pStack->addWidget(m_pChannels);
    m_pStack->setCurrentWidget(m_pChannels);
    // The resource pages not on show are a step of their own while the page
    // is made in steps, in their places around the channel page.
    PageParts::Later([this] {
        // BuildWallColumn connects m_pScenes and calls into m_pPatrol, so this step has to come
        // before that one.
        m_pScenes = new WallScenePanel(m_pStack);
        m_pScenes->setObjectName(QStringLiteral("oScene"));
        m_pLocalChn = new WallLocalChn(m_pStack);
        m_pLocalChn->setObjectName(QStringLiteral("oLocalchn"));
        m_pCollect = new CollectPanel(m_pStack);
        m_pCollect->setObjectName(QStringLiteral("oCollect"));
        m_pCollect->SetModuleType(3);
        m_pCollect->SetDragEnable(true, false, false);
        m_pPatrol = new PatrolPanel(m_pStack);
        m_pPatrol->setObjectName(QStringLiteral("oPatrol"));
        m_pPatrol->SetWallMode(true);
        m_pScenePlan = new ScenePlanPanel(m_pStack);
        m_pScenePlan->setObjectName(QStringLiteral("oScenePlan"));
        // Inserting before the channel page does not change which page is current. The final order
        // is patrol, scenes, scene plans, channels, favourites, local channels; pages are chosen
        // by pointer, so the indexes matter to nothing here.
        m_pStack->insertWidget(0, m_pPatrol);
        m_pStack->insertWidget(1, m_pScenes);
        m_pStack->insertWidget(2, m_pScenePlan);
        m_pStack->addWidget(m_pCollect);
        m_pStack->addWidget(m_pLocalChn);
    });
    // Over the panels it widens across.
    m_pSidebar->raise();
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIDEO_CHANNEL, true);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_SIGNAL_SOURCE, true);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_SEQUENCE_RESOURCE, true);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_SCENE, true);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_SCENE_SEQUENCE, true);
    m_pSidebar->SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
    // The side bar is in no layout; this filter is what keeps it aligned with the 40-pixel column.
    m_pSidebarFrame->installEventFilter(this);
    connect(m_pSidebar, &Sidebar::sigSidebarMousePress, this, [this](SIDEBAR_BTN_E e) { slotSidebarClick(e); });
    layout->addWidget(side);
    // The wall column is a step of its own while the page is made in steps.
    PageParts::Later([this, layout] { BuildWallColumn(layout); });
}

// Makes the right-hand column and then connects the whole page. It needs the resource panels to
// exist already, since their signals are connected here too. The add panel and the wall area share
// the stretching space, and UpdateWallView decides which of them shows.
void WallOperateForm::BuildWallColumn(QHBoxLayout* layout)
{
    auto* right = new QVBoxLayout;
    right->setContentsMargins(10, 8, 10, 10);
    right->setSpacing(8);
    m_pBar = new WallCustomMenu(this);
    m_pBar->setObjectName(QStringLiteral("oMenuPanel"));
    m_pBar->HideAddButton();
    right->addWidget(m_pBar);
    m_pUnread = new UnreadNote(tr("The video walls could not be read."), this);
    right->addWidget(m_pUnread);
    // Without walls the column holds only the large add button.
    m_pAddPanel = new QFrame(this);
    m_pAddPanel->setObjectName(QStringLiteral("AddWallPanel"));
    auto* grid = new QGridLayout(m_pAddPanel);
    grid->setHorizontalSpacing(40);
    // Equal stretch on the outer rows and columns keeps the button in cell 1, 1 centred.
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    m_pAddWall = new CustomMainBtn(m_pAddPanel);
    m_pAddWall->setObjectName(QStringLiteral("btnAddWallADU"));
    m_pAddWall->setIconSize(QSize(24, 24));
    m_pAddWall->setText(QStringLiteral(" ") + tr("Video Wall"));
    auto* addMenu = new CustomMenu(m_pAddWall);
    connect(addMenu->addAction(tr("Add JN Video Wall")), &QAction::triggered, this, &WallOperateForm::OnAddWallJN);
    connect(addMenu->addAction(tr("Add Decoding Card Video Wall")), &QAction::triggered, this, &WallOperateForm::OnAddWallCard);
    m_pAddWall->setMenu(addMenu);
    grid->addWidget(m_pAddWall, 1, 1);
    // Hidden until LoadWalls has an answer, so the add button does not flash up on a site that has
    // walls.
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
    connect(m_pBar, &WallCustomMenu::sig_swichwall, this, &WallOperateForm::SwitchWall);
    connect(m_pCtrlPanel->SaveButton(), &QPushButton::clicked, this, &WallOperateForm::OnSaveScene);
    connect(m_pCtrlPanel->SortButton(), &QPushButton::clicked, this, &WallOperateForm::OnSortByPos);
    connect(m_pArea, &WallArea::select_changed, this, &WallOperateForm::RefreshSelPane);
    connect(m_pArea, &WallArea::show_ptz, this, [this](WallScreen* pScreen, bool bShow) {
        OnShowPtz(pScreen, bShow);
        // Opened by the user from the keyboard's window: steered by keys from there on.
        if (bShow && m_pPtz && m_pPtz->isVisible() && window()->isActiveWindow())
            m_pPtz->TakeKeyboard(window());
    });
    connect(m_pArea, &WallArea::refreshctrlpanel, this, [this](WALL_ID lWallId) {
        // The control panel serves the shown wall alone, so a request naming another wall is
        // passed over.
        if (WallVideoWall* wall = m_pArea->GetCurWall(); wall && wall->Wall().lWallId == lWallId)
            m_pCtrlPanel->SetCurScene(wall->Canvas());
    });
    connect(m_pBar, &WallCustomMenu::add_wall_dc, this, &WallOperateForm::OnAddWallDC);
    connect(m_pBar, &WallCustomMenu::add_wall_jn, this, &WallOperateForm::OnAddWallJN);
    connect(m_pBar, &WallCustomMenu::add_wall_card, this, &WallOperateForm::OnAddWallCard);
    m_pCtrlPanel->bSpliceOffered = true;
    connect(m_pCtrlPanel->SplitJointButton(), &QPushButton::clicked, this, &WallOperateForm::OnSplitJoint);
    connect(m_pScenes, &WallScenePanel::switch_scene, this, &WallOperateForm::OnSwitchscene);
    connect(m_pScenes, &WallScenePanel::add_scene, this, &WallOperateForm::OnAddScene);
    connect(m_pScenes, &WallScenePanel::edit_scene, this, &WallOperateForm::OnEditScene);
    connect(m_pScenes, &WallScenePanel::del_scene, this, &WallOperateForm::OnDelScene);
    connect(m_pChannels, &WallChnPanel::WallToSel, this, &WallOperateForm::OnPlayToSelScreen);
    connect(m_pChannels, &WallChnPanel::WallToAll, this, &WallOperateForm::OnPlayToWall);
    connect(m_pChannels, &WallChnPanel::WallGroupManage, this, &WallOperateForm::OnWallGroupManage);
    connect(m_pChannels, &WallChnPanel::open_collect_dialog, this, &WallOperateForm::OnOpenCollectDialog);
    // Connecting covers later changes, and the direct call covers the state already reached.
    // Without a login dialog the favourites button is left as it is.
    if (LoginDlg* login = LoginDlg::GetInstance()) {
        connect(login, &LoginDlg::hide_collect, this, &WallOperateForm::OnHideShowCollectPanel);
        // Made after the login said it, the page takes the answer itself.
        OnHideShowCollectPanel(login->FavouritesOffered());
    }
    m_pPatrol->ShowOperateButtons(false);
    HideSequencePlay();
    InitPatrolControls();
    // Queued, so the handler runs from this page's event loop after the emitter has returned,
    // whichever thread the event came in on. The handlers rebuild widgets, which Qt allows only in
    // the GUI thread. The audio and alarm signals below are queued for the same reason.
    connect(this, &WallOperateForm::report_wall_event, this, &WallOperateForm::OnWallEvent, Qt::QueuedConnection);
    connect(
        this, &WallOperateForm::report_audio_changed, m_pArea, [this](qint64 lWallId) { m_pArea->RefreshAudioOut(lWallId); },
        Qt::QueuedConnection);
    // An alarm sent to the wall takes over the alarming window of whichever wall it is on.
    connect(
        this, &WallOperateForm::report_alarm_takeover, this, [this](qint64 lChnId) {
            for (WallVideoWall* wall : m_pArea->Walls())
                wall->Canvas()->TakeOverAlarmWnd(lChnId);
        },
        Qt::QueuedConnection);
    // Subscribing comes last: by now the panels and the queued connections that events depend on
    // are in place.
    ServiceEvents::Connect(this, {EVENT_GROUP_VIDEO_WALL, EVENT_GROUP_DECODER}, &WallOperateForm::OnServiceEvent);
}

WallOperateForm::~WallOperateForm()
{
    // It may lie over the top-level window rather than this tab.
    delete m_pOverlay;
}

// Applies the user's rights and fills the page. The order counts: LoadWalls hands bConfigure and
// m_bOperate on to the walls and bar entries it makes, and SwitchWall reads m_bScenePlanRight, so
// all three must be set before it is called.
void WallOperateForm::InitPage()
{
    // Record 1000 is read again once per login.
    WallParamCache::Invalidate();
    m_pCtrlPanel->bConfigure = HoldsPermission(USER_PERM_CONFIG_WALL);
    m_bOperate = HoldsPermission(USER_PERM_OPERATE_WALL);
    m_pAddWall->setVisible(m_pCtrlPanel->bConfigure);
    m_pPatrol->ShowOperateButtons(HoldsPermission(USER_PERM_EDIT_SEQUENCE));
    m_bScenePlanRight = HoldsPermission(USER_PERM_SEQUENCE_PLAN);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_SCENE_SEQUENCE, m_bScenePlanRight);
    // Repeated here because m_bOperate has only now been read for this user.
    HideSequencePlay();
    m_pBar->ApplyPermission();
    LoadWalls();
    m_pChannels->GetChannelPanel()->InitTree(true, true, false, false);
    m_pScenes->SetButtonsVisible(HoldsPermission(USER_PERM_CONFIG_WALL));
}

// Null when no wall is selected, so callers have to check before using the canvas.
WallScene* WallOperateForm::GetCanvas() const
{
    WallVideoWall* wall = m_pArea->GetCurWall();
    return wall ? wall->Canvas() : nullptr;
}

WallVideoWall* WallOperateForm::GetWall() const
{
    return m_pArea->GetCurWall();
}

// One page and one bar entry per wall; the wall shown before stays shown
// while it exists.
void WallOperateForm::LoadWalls()
{
    CServiceManager* svc = Svc();
    std::list<CVideoWallInfo> walls;
    // A list that could not be read leaves the present walls and entries standing; only the
    // visibility is settled again. A missing service goes the same way, through kSvcMissing.
    if (!m_pUnread->Take(svc ? svc->VideoWallGetList(walls) : kSvcMissing)) {
        UpdateWallView();
        return;
    }
    // Each entry leaves the bar's layout before it is deleted, and the list is emptied afterwards
    // so that no dangling pointer remains for SwitchWall to walk over.
    for (WallAddWallBtn* entry : qAsConst(m_listEntry)) {
        m_pBar->RemoveFromLayout(entry);
        delete entry;
    }
    m_listEntry.clear();
    m_pBar->Clear();
    // The control panel lets go of its canvas before the area clears the walls that own the
    // canvases.
    m_pCtrlPanel->SetCurScene(nullptr);
    m_pArea->ClearWalls();
    const bool live = m_bOperate;
    const bool configure = m_pCtrlPanel->bConfigure;
    // Points into the local list, which is not changed before the function returns, so the pointer
    // holds until SwitchWall takes its copy.
    const CVideoWallInfo* keep = nullptr;
    for (const CVideoWallInfo& wall : walls) {
        m_pArea->AddWall(wall, live);
        auto* entry = new WallAddWallBtn(wall, configure, m_pBar);
        entry->SetSelected(false);
        connect(entry, &WallAddWallBtn::sig_SelWall, this, &WallOperateForm::SwitchWall);
        connect(entry, &WallAddWallBtn::sig_EditWall, this, &WallOperateForm::OnEditWall);
        connect(entry, &WallAddWallBtn::sig_DelWall, this, &WallOperateForm::OnDelWall);
        m_listEntry.append(entry);
        if (wall.lWallId == m_lCurWall)
            keep = &wall;
    }
    for (WallAddWallBtn* entry : qAsConst(m_listEntry))
        m_pBar->AddWallBtn(entry);
    UpdateWallView();
    if (walls.empty()) {
        // Forgetting the old id and passing -1 to both scene panels leaves nothing tied to a wall
        // that is gone.
        m_lCurWall = -1;
        m_pScenes->SetWall(-1);
        m_pScenePlan->SetWall(-1);
        return;
    }
    // If the wall shown before is no longer listed, the first one takes its place. With walls 3, 5
    // and 8 and m_lCurWall 5, wall 5 stays; once 5 is deleted, wall 3 is shown.
    SwitchWall(keep ? *keep : walls.front());
}

// Settles the visible parts for three cases. With walls, the bar and area show, and the controls
// and resources join them for users who may operate. Without walls, only the add panel shows. If
// the list was never read, neither does, and the unread note is left to explain it.
void WallOperateForm::UpdateWallView()
{
    const bool any = !m_pArea->Walls().isEmpty();
    // Walls not read are not a site without walls: nothing offers the first.
    m_pAddPanel->setVisible(!any && !m_pUnread->Unread());
    m_pBar->setVisible(any);
    m_pArea->setVisible(any);
    m_pCtrlPanel->setVisible(any && m_bOperate);
    // Users who may not operate walls only look at them: no resources.
    m_pSide->setVisible(any && m_bOperate);
}

// Makes one wall current everywhere: area, bar, entries, resource tree, side bar, scene panels and
// control panel. It also runs for the wall already shown, after each LoadWalls, so every step must
// bear repeating. The wall's own record is read afresh because its kind and device decide which
// resources are offered.
void WallOperateForm::SwitchWall(CVideoWallInfo oWall)
{
    m_lCurWall = oWall.lWallId;
    m_pArea->SelectWall(oWall);
    m_pBar->SetCurWall(oWall.lWallId);
    for (WallAddWallBtn* entry : qAsConst(m_listEntry))
        entry->SetSelected(entry->Wall().lWallId == oWall.lWallId);
    m_pBar->ArrangeButtons();
    CServiceManager* svc = Svc();
    CVideoWallInfo stored;
    const int rc = svc ? svc->VideoWallGetWall(oWall.lWallId, stored) : kSvcMissing;
    // The wall list drew the canvas; a wall whose own record is not read is
    // not shown as if it were. The code is shown once, not at every reload.
    WallScene* canvas = GetCanvas();
    // Read before SetWallUnread overwrites it: the old state tells a first failure from a repeated
    // one, and a recovery from an ordinary switch.
    const bool wasUnread = canvas && canvas->WallUnread();
    if (canvas)
        canvas->SetWallUnread(rc != SVC_OK);
    if (rc != SVC_OK) {
        if (!wasUnread)
            ShowSvcError(rc);
    } else {
        // True only when there was a canvas, so the pointer can be used without another check. The
        // canvas was held back while its record was unread and has to be refreshed now.
        if (wasUnread)
            canvas->RefreshCurScene();
        WallChannelPanel* tree = m_pChannels->GetChannelPanel();
        // Kind and device are set before the refresh is asked for, so that the tree is filled for
        // the right wall.
        tree->SetWallKind(stored.nWallType);
        tree->SetWallDevice(stored.lDevId);
        tree->DelayRefresh();
        // A decoding card's wall has no scenes of its own, nor scene plans.
        m_pSidebar->SetItemVisible(SIDEBAR_BTN_SCENE, stored.nWallType != VIDEO_WALL_CARD);
        m_pSidebar->SetItemVisible(SIDEBAR_BTN_SCENE_SEQUENCE, stored.nWallType != VIDEO_WALL_CARD && m_bScenePlanRight);
    }
    // This also turns the resource column back to the channel or signal source page, whatever page
    // was open before.
    if (WallVideoWall* wall = m_pArea->GetCurWall())
        RefreshTvwallModel(wall->Capability().bDecodeSupport);
    m_pLocalChn->SetWall(oWall.lWallId);
    if (WallScene* canvas = GetCanvas())
        canvas->RefreshAudioOutState();
    m_pCtrlPanel->SetCurScene(GetCanvas());
    // The pane follows the scene, as in the other places that set both: first the canvas, then the
    // window selected on it.
    m_pCtrlPanel->SetCurPane(m_pArea->GetSelPane());
    // The scene panel is set again only for a different wall, so a reload of the same wall does
    // not reset it.
    if (m_pScenes->WallId() != oWall.lWallId)
        m_pScenes->SetWall(oWall.lWallId);
    // The plan panel tells the scene plan bar first: a running plan keeps
    // the sequence bar hidden.
    m_pScenePlan->SetWall(oWall.lWallId);
    UpdatePatrolState();
}

// The new wall is shown at once; its event 44 reloads the bar once more.
void WallOperateForm::AddWall(int nWallType)
{
    CVideoWallInfo added;
    // On false nothing was added, and the page stays as it was.
    if (!WallConfigOps::AddWall(this, nWallType, m_pArea->GetWallCount(), added))
        return;
    // Set before loading, so that LoadWalls finds the new wall as the one to keep and switches to
    // it.
    m_lCurWall = added.lWallId;
    LoadWalls();
}

void WallOperateForm::OnAddWallDC()
{
    AddWall(VIDEO_WALL_DECODER);
}

void WallOperateForm::OnAddWallJN()
{
    AddWall(VIDEO_WALL_JN);
}

void WallOperateForm::OnAddWallCard()
{
    AddWall(VIDEO_WALL_CARD);
}

void WallOperateForm::OnEditWall(WALL_ID lWallId)
{
    // The entry may name a wall the area no longer has; then there is nothing to edit.
    WallVideoWall* wall = m_pArea->FindWall(lWallId);
    if (!wall)
        return;
    WallConfigOps::EditWall(this, wall->Wall(), wall->Canvas());
}

void WallOperateForm::OnDelWall(WALL_ID lWallId)
{
    // The bar and the area are not touched here. They are rebuilt by LoadWalls when
    // SVC_EVENT_WALL_CHANGED arrives.
    WallConfigOps::DeleteWall(lWallId);
}

void WallOperateForm::OnSwitchscene(COMMON_ID lSceneId)
{
    WallVideoWall* wall = m_pArea->GetCurWall();
    if (!wall) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kOperateLogSource, __LINE__, QStringLiteral("pWall is null"));
        return;
    }
    // The switch runs as a task, and its result comes back through OnTaskFinished. Nothing on the
    // canvas changes until then.
    StartTask(new SwitchSceneThread(lSceneId, wall->Wall().lWallId));
}

void WallOperateForm::OnTaskFinished(int nResult, TaskThread* pThread)
{
    // Results of other kinds of task are ignored here. For a scene switch, 0 redraws the shown
    // wall and any other value is a service code shown to the user.
    if (!qobject_cast<SwitchSceneThread*>(pThread))
        return;
    if (nResult == 0)
        RefreshCurScene();
    else
        ShowSvcError(nResult);
}

void WallOperateForm::RefreshCurScene()
{
    WallVideoWall* wall = m_pArea->GetCurWall();
    if (!wall) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kOperateLogSource, __LINE__, QStringLiteral("pWall is null"));
        return;
    }
    WallScene* canvas = wall->Canvas();
    if (!canvas) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kOperateLogSource, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    canvas->RefreshCurScene();
    // The scene may send audio to a channel another wall took meanwhile.
    canvas->RemoveAudioOut();
    m_pCtrlPanel->SetCurScene(canvas);
    // The refresh may have replaced the windows, so the control panel must not go on holding the
    // pane selected earlier.
    m_pCtrlPanel->SetCurPane(nullptr);
}

// Gives the scene handlers below their wall. Null has already been logged, so they simply do
// nothing.
WallVideoWall* WallOperateForm::CurWallOrLog() const
{
    WallVideoWall* wall = m_pArea->GetCurWall();
    if (!wall)
        SYS_LOG_AT(LOG_LEVEL_FAILED, kOperateLogSource, __LINE__, QStringLiteral("pCurWall is null"));
    return wall;
}

void WallOperateForm::OnSaveScene()
{
    if (WallVideoWall* wall = CurWallOrLog())
        wall->OnSaveScene();
}

void WallOperateForm::OnAddScene(COMMON_ID nCount)
{
    if (WallVideoWall* wall = CurWallOrLog())
        wall->OnAddScene(nCount);
}

void WallOperateForm::OnEditScene(COMMON_ID lSceneId)
{
    if (WallVideoWall* wall = CurWallOrLog())
        wall->OnEditScene(lSceneId);
}

void WallOperateForm::OnDelScene(COMMON_ID lSceneId)
{
    if (WallVideoWall* wall = CurWallOrLog())
        wall->OnDelScene(lSceneId);
}

void WallOperateForm::OnPlayToSelScreen()
{
    PlayCheckedChannels(true);
}

void WallOperateForm::OnPlayToWall()
{
    PlayCheckedChannels(false);
}

// Sends the ticked channels to the wall, starting from the selected window; bScreen is true for
// the selected screen and false for the whole wall. Channels, window and stream type are checked
// in that order, so the stream dialog opens only when there is something to play and somewhere to
// play it. Leaving at any step keeps the ticks, and they are cleared only after BatchPlay has been
// called.
void WallOperateForm::PlayCheckedChannels(bool bScreen)
{
    WallChannelPanel* tree = m_pChannels->GetChannelPanel();
    QList<CHN_ID> listChn;
    if (!tree->GetCheckedChnList(listChn, true))
        return;
    WallPane* pane = m_pArea->GetSelPane();
    if (!pane) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a window."));
        return;
    }
    PlaySelectStream dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    pane->BatchPlay(listChn, dlg.GetStreamType(), bScreen);
    tree->ClearChecked();
}

void WallOperateForm::OnPlayStream(CHN_ID lChnId, int lStream)
{
    WallPane* pane = m_pArea->GetSelPane();
    // Unlike PlayCheckedChannels, a missing selection is only logged and the user gets no notice.
    if (!pane) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kOperateLogSource, __LINE__, QStringLiteral("pSelPane is null"));
        return;
    }
    pane->PlayLive(lChnId, lStream, 0);
    m_pCtrlPanel->SetCurPane(pane);
}

void WallOperateForm::OnSplitJoint()
{
    if (!m_pArea->GetCurWall())
        return;
    WallScene* canvas = GetCanvas();
    if (!canvas) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kOperateLogSource, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    // False means the screens were not spliced, so the control panel keeps its scene and pane.
    if (!WallConfigOps::SpliceScreens(this, canvas))
        return;
    m_pCtrlPanel->SetCurScene(canvas);
    m_pCtrlPanel->SetCurPane(nullptr);
}

void WallOperateForm::OnSortByPos()
{
    if (!m_pArea->GetCurWall())
        return;
    if (WallScene* canvas = GetCanvas())
        canvas->SortByPos();
    else
        SYS_LOG_AT(LOG_LEVEL_FAILED, kOperateLogSource, __LINE__, QStringLiteral("pScene is null"));
}

void WallOperateForm::OnOpenCollectDialog(CHN_ID lChnId)
{
    // Negative ids are not channels, and the dialog is not opened for them.
    if (lChnId < 0)
        return;
    ChannelCollectDialog dlg(lChnId, 3, this);
    dlg.exec();
}

void WallOperateForm::OnWallGroupManage()
{
    GroupHvImport dlg(this);
    dlg.exec();
}

// Sorts service events into the page's queued signals and touches no widget itself. Types not
// named here are dropped.
void WallOperateForm::OnServiceEvent(const SvcEvent& ev)
{
    const int type = ev.Type();
    const bool bChangeList = type == SVC_EVENT_WALL_WINDOWS_CHANGED || type == SVC_EVENT_WALL_LED_CHANGED;
    VideoWallChangeList items;
    // The list is copied because the signal is handled later, when the event may be gone. Events
    // without a list pass an empty one.
    if (bChangeList && ev.WallItems())
        items = *ev.WallItems();
    if (type == SVC_EVENT_WALL_ALARM_TAKEOVER) {
        // The channel id comes in two 32-bit halves, the high one in Param2. Param2 = 1 and Param1
        // = 5 give 4294967296 + 5 = 4294967301. The mask matters when Param1 is negative: its
        // widened sign bits would otherwise overwrite the high half.
        emit report_alarm_takeover(static_cast<qint64>((static_cast<quint64>(ev.Param2()) << 32) | (static_cast<quint64>(ev.Param1()) & 0xffffffffULL)));
        return;
    }
    if (type == SVC_EVENT_WALL_AUDIO_CHANGED) {
        emit report_audio_changed(static_cast<qint64>(ev.Param1()));
        return;
    }
    if (type == SVC_EVENT_DECODER_OUTPUTS_CHANGED || type == SVC_EVENT_WALL_CHANGED || type == SVC_EVENT_WALL_SCENES_CHANGED
        || bChangeList)
        emit report_wall_event(type, static_cast<int>(ev.Param2()), items);
}

// Handles the queued wall events in the page's own thread. The scope of the work follows the
// event: a changed wall rebuilds the whole bar and area, while outputs, scenes, windows and LEDs
// only refresh what already exists.
void WallOperateForm::OnWallEvent(int nType, int nOperation, const VideoWallChangeList& listItem)
{
    switch (nType) {
    case SVC_EVENT_DECODER_OUTPUTS_CHANGED:
        for (WallVideoWall* wall : m_pArea->Walls())
            wall->Canvas()->RefreshScreens();
        break;
    case SVC_EVENT_WALL_CHANGED:
        LoadWalls();
        // The channel tree depends on the walls as well, so it is refreshed along with them.
        m_pChannels->GetChannelPanel()->DelayRefresh();
        break;
    case SVC_EVENT_WALL_SCENES_CHANGED:
        // Another scene plays: every wall shows what it plays now.
        for (WallVideoWall* wall : m_pArea->Walls())
            m_pArea->RefreshWallScene(wall->Wall().lWallId, SvcFor::Client);
        // The canvas may be null here when no wall is shown; the control panel takes null as
        // having no scene, while the patrol state is left alone.
        m_pCtrlPanel->SetCurScene(GetCanvas());
        if (GetCanvas())
            UpdatePatrolState();
        break;
    case SVC_EVENT_WALL_WINDOWS_CHANGED: m_pArea->OnWindowsChanged(listItem, nOperation); break;
    // LED windows belong to one wall each: the same-controller flag is never set.
    case SVC_EVENT_WALL_LED_CHANGED: m_pArea->OnLedsChanged(listItem, nOperation, false); break;
    default: break;
    }
}

// Turns the stack to the page of the clicked category. It is also called directly by
// RefreshTvwallModel, and a category without a page leaves the current one in place.
void WallOperateForm::slotSidebarClick(int eCategory)
{
    switch (eCategory) {
    case SIDEBAR_BTN_VIDEO_CHANNEL: m_pStack->setCurrentWidget(m_pChannels); break;
    case SIDEBAR_BTN_SIGNAL_SOURCE: m_pStack->setCurrentWidget(m_pLocalChn); break;
    case SIDEBAR_BTN_SCENE: m_pStack->setCurrentWidget(m_pScenes); break;
    case SIDEBAR_BTN_SCENE_SEQUENCE: m_pStack->setCurrentWidget(m_pScenePlan); break;
    case SIDEBAR_BTN_FAVORITES: m_pStack->setCurrentWidget(m_pCollect); break;
    case SIDEBAR_BTN_SEQUENCE_RESOURCE: m_pStack->setCurrentWidget(m_pPatrol); break;
    default: break;
    }
}

void WallOperateForm::HideSequencePlay()
{
    // Sequences are sent to walls only by those who operate them.
    if (auto* play = m_pPatrol->findChild<QWidget*>(QStringLiteral("btnPatrolToSel")))
        play->setVisible(m_bOperate);
    // The buttons are looked up by object name, so renaming them in the patrol panel would
    // silently end this control over them. A button not found is skipped.
    if (auto* all = m_pPatrol->findChild<QWidget*>(QStringLiteral("btnPatrolToAll")))
        all->setVisible(m_bOperate);
}

// A wall that cannot decode has no use for channels or sequences, so both buttons go and the
// signal source page opens instead. The stacked page is turned by the direct call, to match the
// item marked in the side bar.
void WallOperateForm::RefreshTvwallModel(bool bDecodeSupported)
{
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIDEO_CHANNEL, bDecodeSupported);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_SEQUENCE_RESOURCE, bDecodeSupported);
    const SIDEBAR_BTN_E eItem = bDecodeSupported ? SIDEBAR_BTN_VIDEO_CHANNEL : SIDEBAR_BTN_SIGNAL_SOURCE;
    m_pSidebar->SetCurItem(eItem);
    slotSidebarClick(eItem);
}

void WallOperateForm::OnHideShowCollectPanel(bool bShow)
{
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_FAVORITES, bShow);
}

bool WallOperateForm::eventFilter(QObject* watched, QEvent* event)
{
    // The category bar lies over its column and follows its size.
    if (watched == m_pSidebarFrame && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // Both widgets have the same parent, so the column's coordinates can be used unchanged.
        // The bar keeps its own width, which may exceed the column's, and takes only position and
        // height from it.
        m_pSidebar->setGeometry(m_pSidebarFrame->x(), m_pSidebarFrame->y(), m_pSidebar->width(), m_pSidebarFrame->height());
        m_pSidebar->raise();
    }
    // The event is passed on, not consumed, so the column still handles its own resize and move.
    return PageForm::eventFilter(watched, event);
}
