/*
 * Builds a live page, joins its panels to the window grid and answers login, tab close and view
 * plan events. The constructor makes the frame, the channel tree and the play area; the other
 * panels come in queued turns, and the docked PTZ panel and the windows in BuildStep. Until then
 * their pointers are null, so code that needs them calls FinishBuilding first or tests the
 * pointer. Play requests mostly go from a panel straight to the window manager, passing through
 * the form only where it keeps state of its own, such as the current view id or the plan name.
 */
#include "live/liveform.h"
#include "framework/pageparts.h"

#include "alarms/alarmoutctrldlg.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "widgets/videoctrlpanelbtn.h"
#include "shared/channelcollectdialog.h"
#include "shared/collect_panel.h"
#include "live/history_panel.h"
#include "live/liveplayctrl.h"
#include "live/livevideochnpanel.h"
#include "shared/patrol_panel.h"
#include "shared/view_panel.h"
#include "live/viewplan_panel.h"
#include "login/logindlg.h"
#include "ptz/videoptzfixed.h"
#include "video/livevideomanager.h"
#include "video/playctrllayout.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

const int kSidebarWidth = 40;
const int kStackMinWidth = 226;
const int kHotStripHeight = 2;
// The module number this page passes to the favourites panel, the collect dialog and the alarm
// output query, held once so that the three agree.
const int kLiveFormModule = 1;

// Qt does not evaluate property selectors in a style sheet again when a dynamic property changes,
// so the "state" property takes effect only after this unpolish and polish.
void RepolishLiveFrame(QWidget* pWidget)
{
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
}

} // namespace

// One value for all live pages. Page 0 reads it from the settings in its constructor and writes it
// back in its destructor; a page made before page 0 starts with the value given here.
bool LiveForm::s_bPtzSuspended = true;

LiveForm::LiveForm(int nScreenId, QWidget* parent, bool bInSteps) : PageForm(parent), m_lLiveId(nScreenId)
{
    // Comes first: everything below dereferences the widgets made there.
    BuildForm();
    oTitle->hide();
    // Over the panel it widens across.
    m_pSidebar->raise();

    // The tree is the only page of the stack now, at index 0. The panels inserted before it later
    // move it to index 4, and the stack keeps it current throughout, because it follows the widget
    // and not the number.
    stackedWidget->setCurrentWidget(oGroup);
    m_pSidebar->SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
    oGroup->setVisible(true);

    auto* model = new LiveTreeModel(oGroup->GetTreeView(), false, nullptr);
    // The same register of playing windows that the record-all commands walk, so tree and commands
    // work on one map.
    model->playRegistry = LiveVideoChnPanel::GetPlayWndMap();
    oGroup->SetModel(model);
    // Paired with RemovePanel in the destructor; the two must stay balanced, or the shared list
    // would keep a panel that is gone.
    LiveVideoChnPanel::AddPanel(oGroup);

    connect(oGroup, &LiveVideoChnPanel::refresh_device_chn, this, &LiveForm::OnRefreshDeviceChn);
    connect(oVideoPlay, &VideoManager::sigPtzSuspendedShow, this, &LiveForm::slotUpdatePtzMode);
    connect(oVideoPlay, &VideoManager::sigLivePtzShowMode, this, &LiveForm::slotFixedPtzShow);
    connect(oVideoPlay, &VideoManager::sigWindowFixedPtz, this, &LiveForm::slotSwitchWindow);
    connect(oVideoPlay, &VideoManager::sigCloseFixedPtz, this, &LiveForm::slotCloseFixedPtz);
    connect(oVideoPlay, &VideoManager::sigHideFixedPtz, this, &LiveForm::slotHideFixedPtz);
    connect(this, &LiveForm::sigGuidePlayLive, oGroup, &LiveVideoChnPanel::slotGuidePlayLive);
    oGroup->SetAlarmOutMenuEnabled(true);

    LiveFrm->setProperty("state", "normal");
    RepolishLiveFrame(LiveFrm);
    // The filter needs three sources: the bar for the mouse leaving it, the bottom strip for the
    // mouse entering it, and the side bar's frame for moves and resizes, which PlaceSidebar copies
    // to the side bar.
    oPlayCtrl->installEventFilter(this);
    blankFrame->installEventFilter(this);
    oSidebarframe->installEventFilter(this);

    oVideoPlay->InitLater(m_lLiveId, true, 0);
    // Hides just the frame at this point, as the docked panel is not made yet. MakeDockedPtz later
    // takes its visibility from the frame.
    SetDockedPtzVisible(false);

    ConnectPanels();
    ConnectPlayCtrl();
    // Only queues the work: oView, oPatrol, oHistory, oCollect and oViewPlan are still null when
    // this returns.
    MakeHiddenPanels();
    oVideoPlay->ShowPtzModeButton(true);

    if (m_lLiveId == 0)
        s_bPtzSuspended = ReadPtzShowMode();
    oVideoPlay->SetPtzSuspended(s_bPtzSuspended);

    // Shown for the time being; InitPage sets views and sequence resources again by the user's
    // permissions.
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIDEO_CHANNEL, true);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIEW, true);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_SEQUENCE_RESOURCE, true);
    connect(m_pSidebar, &Sidebar::sigSidebarMousePress, this, &LiveForm::slotSidebarClick);
    ServiceEvents::Connect(this, {EVENT_GROUP_VIEW_PLAN_SWITCH}, &LiveForm::OnReportEvent);
    if (!bInSteps)
        FinishBuilding();
}

// Does one piece of work per call and returns true while the caller should call again. The call
// that finds the window manager done does the final binding and still returns true. If the manager
// has three steps, call 1 makes the docked panel, calls 2 to 4 make windows, call 5 binds, and
// call 6 returns false.
bool LiveForm::BuildStep()
{
    if (m_bWhole)
        return false;
    // The docked PTZ panel, hidden until asked for, is a step of its own.
    if (!oVideoPtzFixed) {
        MakeDockedPtz();
        return true;
    }
    if (!oVideoPlay->BuildStep()) {
        // The docked panel's movement, lens, 3D, switches and guard are sent
        // by the floating panel (made with the windows), which stays bound
        // to the same pane while hidden.
        oVideoPtzFixed->ConnectFloating(oVideoPlay->GetPtz());
        // Selecting a pane needs the windows to exist, so it waits for the manager's last step.
        oVideoPlay->SetSelPane(0);
        m_bWhole = true;
    }
    return true;
}

LiveForm::~LiveForm()
{
    // The play area hides as the base widget takes it down, after this part
    // of the form is gone: its signals must not reach the form's slots then.
    if (oVideoPlay)
        oVideoPlay->disconnect(this);
    // The login dialog's connections end with their receivers.
    if (m_lLiveId == 0)
        WritePtzShowMode();
    // Must run while oGroup still lives; the base widget deletes it with the other children
    // afterwards.
    LiveVideoChnPanel::RemovePanel(oGroup);
    // A child deleted by hand leaves its parent's list, so the base widget does not delete it
    // twice. The null keeps PlaceSidebar from touching it.
    delete m_pSidebar;
    m_pSidebar = nullptr;
}

// Makes the widget tree only, without connections. Qt parents own everything here, so nothing
// needs deleting by hand.
void LiveForm::BuildForm()
{
    setObjectName(QStringLiteral("LiveForm"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setFrameShape(QFrame::NoFrame);
    splitter->setHandleWidth(1);
    // Keeps the user from dragging either side down to nothing.
    splitter->setChildrenCollapsible(false);
    outer->addWidget(splitter);

    oLeftPanel = new QFrame(splitter);
    oLeftPanel->setObjectName(QStringLiteral("oLeftPanel"));
    auto* left = new QHBoxLayout(oLeftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    oSidebarframe = new QFrame(oLeftPanel);
    oSidebarframe->setObjectName(QStringLiteral("oSidebarframe"));
    // Only reserves the column. The side bar itself is a child of oLeftPanel outside any layout,
    // laid over this frame, so it can grow wider without pushing the panels aside.
    oSidebarframe->setFixedWidth(kSidebarWidth);
    left->addWidget(oSidebarframe);
    // Made here, Tab reaches the side bar before the panel beside it.
    m_pSidebar = new Sidebar(oLeftPanel);
    oLeftframe = new QFrame(oLeftPanel);
    oLeftframe->setObjectName(QStringLiteral("LiveLeftPanel"));
    left->addWidget(oLeftframe, 1);
    auto* column = new QVBoxLayout(oLeftframe);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    stackedWidget = new QStackedWidget(oLeftframe);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // With the 40 pixels of the side bar's frame and no margins or spacing, the left side is never
    // narrower than 266 pixels.
    stackedWidget->setMinimumWidth(kStackMinWidth);
    column->addWidget(stackedWidget, 1);
    ptz_frame = new QFrame(oLeftframe);
    ptz_frame->setObjectName(QStringLiteral("ptz_frame"));
    auto* ptzLayout = new QVBoxLayout(ptz_frame);
    ptzLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(ptz_frame);

    // The channel tree shows first; the panels behind it come in
    // MakeHiddenPanels, each to its place in the stack: views, sequence
    // resources, history, favourites, the tree, view sequence plans.
    oGroup = new LiveVideoChnPanel(stackedWidget);
    oGroup->setObjectName(QStringLiteral("oGroup"));
    stackedWidget->addWidget(oGroup);

    oRightPanel = new QFrame(splitter);
    oRightPanel->setObjectName(QStringLiteral("LivePanelBackgroud"));
    auto* right = new QVBoxLayout(oRightPanel);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    oTitle = new QWidget(oRightPanel);
    oTitle->setObjectName(QStringLiteral("LiveTitle"));
    auto* titleLayout = new QHBoxLayout(oTitle);
    oTitleText = new QLabel(oTitle);
    oTitleText->setObjectName(QStringLiteral("LiveTitleText"));
    // Plan and view names are typed by users. Left to detect the format, the label would render a
    // name such as "<b>Gate</b>" as markup instead of showing it as written.
    oTitleText->setTextFormat(Qt::PlainText);
    titleLayout->addWidget(oTitleText);
    right->addWidget(oTitle);
    LiveFrm = new QFrame(oRightPanel);
    LiveFrm->setObjectName(QStringLiteral("LiveFrm"));
    auto* frm = new QVBoxLayout(LiveFrm);
    frm->setContentsMargins(0, 0, 0, 0);
    frm->setSpacing(0);
    oVideoPlay = new LiveVideoManager(LiveFrm);
    oVideoPlay->setObjectName(QStringLiteral("oVideoPlay"));
    frm->addWidget(oVideoPlay, 1);
    blankFrame = new QFrame(LiveFrm);
    blankFrame->setObjectName(QStringLiteral("LiveFormPlayCtrl"));
    // Hidden in normal mode. In full screen it is the strip whose mouse enter event brings the
    // control bar back.
    blankFrame->setFixedHeight(kHotStripHeight);
    blankFrame->hide();
    frm->addWidget(blankFrame);
    right->addWidget(LiveFrm, 1);
    oPlayCtrl = new LivePlayCtrl(oRightPanel);
    oPlayCtrl->setObjectName(QStringLiteral("oPlayCtrl"));
    right->addWidget(oPlayCtrl);

    splitter->addWidget(oLeftPanel);
    splitter->addWidget(oRightPanel);
    // Weights, not a fixed ratio: the splitter multiplies each factor by the widget's initial size
    // when it shares out extra width.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 8);
}

void LiveForm::ConnectPanels()
{
    // Without a login dialog nothing is connected and the favourites button stays as the side bar
    // made it.
    if (LoginDlg* login = LoginDlg::GetInstance()) {
        connect(login, &LoginDlg::hide_collect, this, &LiveForm::OnHideShowCollectPanel);
        connect(login, &LoginDlg::hide_chn_col_btn, oGroup, &LiveVideoChnPanel::OnShowColFlag);
        // Made after the login said it, the page takes the answer itself.
        OnHideShowCollectPanel(login->FavouritesOffered());
        oGroup->OnShowColFlag(login->FavouritesOffered());
    }
    connect(oGroup, &LiveVideoChnPanel::open_collect_dialog, this, &LiveForm::OnOpenCollectDialog);
    connect(oGroup, &LiveVideoChnPanel::play_stream, oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(oGroup, &LiveVideoChnPanel::play_group, oVideoPlay, &LiveVideoManager::OnPlayGroup);
    connect(oGroup, &LiveVideoChnPanel::sigAlarmOutputControl, this, &LiveForm::slotAlarmOutputContrlDlg);
    connect(oVideoPlay, &VideoManager::sel_chn, oGroup, &DevicePanel::OnSetSelectChn);
    // Selecting another pane and a sequence changing state both alter which sequence buttons
    // apply, so both lead to the same refresh.
    connect(oVideoPlay, &VideoManager::sel_pane_refresh, this, &LiveForm::updatePlayCtrl);
    connect(oVideoPlay, &VideoManager::seq_state_changed, this, &LiveForm::updatePlayCtrl);
    connect(oVideoPlay, &VideoManager::sig_full_screen, this, &LiveForm::OnFullScreen);
}

// The panels behind the channel tree, hidden until the side bar asks for
// one, a part each: together they were the longest turn of the page.
void LiveForm::MakeHiddenPanels()
{
    // The order of these parts matters twice. Each takes the panel made before it as its Tab
    // anchor, and the fixed indexes 0 to 3 count on the earlier insertions. The stack grows from
    // tree, to view and tree, to view, patrol and tree, and so on; history queued ahead of patrol
    // would find two pages and land behind the tree.
    PageParts::Later([this] {
        oView = new ViewPanel(stackedWidget);
        oView->setObjectName(QStringLiteral("oView"));
        stackedWidget->insertWidget(0, oView);
        // Tab reaches the panel shown where the channel tree stands: the
        // hidden ones follow the tree, before the windows' bar.
        PageParts::TabAfter(oGroup, oView);
        // Goes through the form, unlike the two sequence signals below, because OnPlayView must
        // note the view's id for a later save.
        connect(oView, &ViewPanel::play_view, this, &LiveForm::OnPlayView);
        connect(oView, &ViewPanel::seq_display_custom_views, oVideoPlay, &LiveVideoManager::OnPlayCustomViewSeq);
        connect(oView, &ViewPanel::seq_display_default_view, oVideoPlay, &LiveVideoManager::OnPlayDefaultViewSeq);
        connect(oVideoPlay, &LiveVideoManager::setCurPlayView, oView, &ViewPanel::setCurView);
        connect(oView, &ViewPanel::delete_view, this, &LiveForm::OnDeleteView);
    });
    PageParts::Later([this] {
        oPatrol = new PatrolPanel(stackedWidget);
        oPatrol->setObjectName(QStringLiteral("oPatrol"));
        stackedWidget->insertWidget(1, oPatrol);
        PageParts::TabAfter(oView, oPatrol);
        connect(oPatrol, &PatrolPanel::play_Patrol, oVideoPlay, &LiveVideoManager::OnPlayPatrol);
        connect(oVideoPlay, &VideoManager::sel_patrol, oPatrol, &PatrolPanel::OnSetSelectPatrol);
    });
    PageParts::Later([this] {
        oHistory = new HistoryPanel(stackedWidget);
        oHistory->setObjectName(QStringLiteral("oHistory"));
        stackedWidget->insertWidget(2, oHistory);
        PageParts::TabAfter(oPatrol, oHistory);
        connect(oHistory, &HistoryPanel::play_live, oVideoPlay, &LiveVideoManager::OnPlayHistory);
        // Two sources feed one slot: the channels restored through RecoverHistory and those the
        // windows report as they play.
        connect(this, &LiveForm::recover_history, oHistory, &HistoryPanel::AddHistoryItems);
        connect(oVideoPlay, &LiveVideoManager::record_history, oHistory, &HistoryPanel::AddHistoryItems);
    });
    PageParts::Later([this] {
        oCollect = new CollectPanel(stackedWidget);
        oCollect->setObjectName(QStringLiteral("oCollect"));
        stackedWidget->insertWidget(3, oCollect);
        PageParts::TabAfter(oHistory, oCollect);
        oCollect->SetCheckable(false);
        oCollect->SetModuleType(kLiveFormModule);
        oCollect->SetDragEnable(true, false, false);
        connect(oCollect, &CollectPanel::connect_live, oGroup, &LiveVideoChnPanel::onTreeItemDoubleClicked);
        connect(oGroup, &LiveVideoChnPanel::del_collect_chn, oCollect, &CollectPanel::OnDeleteOneChn);
        // The panel's signal carries two arguments and OnPlayStream takes four, so the lambda
        // fills the last two with 0.
        connect(oCollect, &CollectPanel::play_stream, oVideoPlay,
                [this](CHN_ID lChnId, qint32 nStream) { oVideoPlay->OnPlayStream(lChnId, nStream, 0, 0); });
    });
    PageParts::Later([this] {
        oViewPlan = new ViewPlanPanel(stackedWidget);
        oViewPlan->setObjectName(QStringLiteral("oViewPlan"));
        // Appended rather than inserted, so it stands behind the tree at index 5.
        stackedWidget->addWidget(oViewPlan);
        PageParts::TabAfter(oCollect, oViewPlan);
        oViewPlan->m_lScreenId = m_lLiveId;
        // Both signals carry a screen id, which the slots compare with the page's own before they
        // touch the title.
        connect(oViewPlan, &ViewPlanPanel::signal_PlayViewPlan, this, &LiveForm::OnViewPlanStart);
        connect(oViewPlan, &ViewPlanPanel::signal_StopViewPlan, this, &LiveForm::OnViewPlanStop);
    });
}

void LiveForm::MakeDockedPtz()
{
    oVideoPtzFixed = new VideoPtzFixed(ptz_frame);
    // Asks whether the frame would show if the form did. Plain isVisible is false while the page
    // itself is hidden, and would lose a request made before the panel existed.
    oVideoPtzFixed->setVisible(ptz_frame->isVisibleTo(this));
    // The cast holds because BuildForm gives ptz_frame a QVBoxLayout; another layout type there
    // needs a change here.
    static_cast<QVBoxLayout*>(ptz_frame->layout())->addWidget(oVideoPtzFixed, 0, Qt::AlignHCenter);
    connect(oVideoPtzFixed, &VideoPtzFixed::sigSwitchPtzMode, this, &LiveForm::slotUpdatePtzMode);
    connect(oVideoPtzFixed, &VideoPtzFixed::sigCloseFixedPtz, this, &LiveForm::slotCloseFixedPtz);
    connect(oVideoPlay, &VideoManager::sigMgrSet3DStatus, oVideoPtzFixed, &VideoPtzFixed::slotSet3DState);
    connect(oVideoPlay, &VideoManager::sigUpdatePtzInfo, oVideoPtzFixed, &VideoPtzFixed::slotSetInfo);
}

void LiveForm::ConnectPlayCtrl()
{
    connect(oPlayCtrl->LayoutPopup(), &PlayCtrlLayout::OnClickLayout, oVideoPlay, &VideoManager::SetPaneLayout);
    connect(oPlayCtrl->btnFull, &QPushButton::clicked, this, &LiveForm::OnFullScreen);
    connect(oPlayCtrl->btnStop, &QPushButton::clicked, oVideoPlay, &VideoManager::OnCloseAllInThread);
    connect(oPlayCtrl->btnSnapAll, &QPushButton::clicked, oVideoPlay, &VideoManager::OnClickSnapAll);
    connect(oPlayCtrl->btnNext, &QPushButton::clicked, this, &LiveForm::OnNext);
    // Pause and Resume end in the same toggle, since OnResume calls OnPause. What a press does
    // depends on the state of the sequence, not on the button.
    connect(oPlayCtrl->btnPause, &QPushButton::clicked, this, &LiveForm::OnPause);
    connect(oPlayCtrl->btnPrev, &QPushButton::clicked, this, &LiveForm::OnPrev);
    connect(oPlayCtrl->btnResume, &QPushButton::clicked, this, &LiveForm::OnResume);
    connect(oPlayCtrl->btnSaveAs, &QPushButton::clicked, this, &LiveForm::onSaveAsView);
    connect(oPlayCtrl->btnRecAllOpen, &QPushButton::clicked, this, &LiveForm::slotOpenAllRec);
    connect(oPlayCtrl->btnRecAllClose, &QPushButton::clicked, this, &LiveForm::slotCloseAllRec);
}

// ---- After login, and when the tab closes

void LiveForm::InitPage()
{
    // The tree is reloaded even without a service; everything below needs one.
    oGroup->ReloadTree();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // Reads oView, and oPatrol two lines down, without a test, so the queued panels must have been
    // made before this is called.
    oView->ShowOperateButtons(svc->SessionQueryUserPermission(USER_PERM_VIEW) != 0);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIEW, svc->SessionQueryUserPermission(USER_PERM_LIVE_PAGE) != 0);
    oPatrol->ShowOperateButtons(svc->SessionQueryUserPermission(USER_PERM_EDIT_SEQUENCE) != 0);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_SEQUENCE_RESOURCE, svc->SessionQueryUserPermission(USER_PERM_SEQUENCE_PLAN) != 0);
    if (!m_bOpened)
        return;
    // The view comes back marked, not played: the main window restores what
    // the windows showed.
    tagVideoLayout layout = static_cast<tagVideoLayout>(3);
    // Layout and id both start with a value, since a failed read is only reported and the code
    // below still uses them.
    long long viewId = 0;
    ShowSvcFailure(svc->GetLastScreenState(m_lLiveId, layout, viewId));
    // Carries the number from one enum type to another, so the values of the two must stay in
    // step.
    oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(layout));
    CViewBean view;
    // A view that cannot be read leaves both the mark in the panel and the current id as they
    // were.
    if (svc->ViewGetElement(viewId, view) == SVC_OK) {
        oView->setCurView(view);
        m_lCurViewId = view.lId;
    }
}

void LiveForm::OnPageClose()
{
    oVideoPlay->ResetScreen();
    if (oView)
        oView->ResetSearch();
    oGroup->ReloadTree();
    // Without this, Save View would offer the next user the view left from this session.
    m_lCurViewId = -1;
    // The name serves as the sign that a plan was started on this screen. Neither way of stopping
    // clears it, so it tells that one has started, not that one runs now.
    if (!m_strViewPlanName.isEmpty())
        StopViewPlan();
    // Nothing runs any more: the next user finds the sequence buttons off.
    updatePlayCtrl();
}

// The title goes even when the panel is not made yet.
void LiveForm::StopViewPlan()
{
    if (oViewPlan)
        oViewPlan->StopPlan();
    oTitle->hide();
}

// ---- What the page offers the main window

void LiveForm::RecoverHistory(std::list<CHN_ID>& listChnId)
{
    // Unlike GetHistoryList, this does not force the remaining parts to be built; it hands the
    // channels to the service instead.
    if (!oHistory) {
        // The panel, made in a later turn, shows what the service holds.
        std::list<long long> ids(listChnId.begin(), listChnId.end());
        if (CServiceManager* svc = Svc())
            ShowSvcFailure(svc->HisAddHistoryItems(ids));
        return;
    }
    // The signal passes a reference to the caller's list, which suits a direct call within one
    // thread.
    emit recover_history(listChnId);
}

void LiveForm::GetCurView(CViewBean& oViewOut)
{
    oVideoPlay->GetCurView(oViewOut);
}

int LiveForm::GetHistoryList(std::list<CHN_ID>& listChnId)
{
    // oHistory is null until its queued part has run, and the list can only come from the panel.
    FinishBuilding();
    return oHistory->GetHistoryList(listChnId);
}

bool LiveForm::IsSeqDisplaying() const
{
    return oVideoPlay->IsSeqDisplaying();
}

bool LiveForm::IsSeqPaused() const
{
    return oVideoPlay->IsSeqPaused();
}

// ---- Panels

void LiveForm::slotSidebarClick(SIDEBAR_BTN_E eCategory)
{
    // The panel asked for may not be made yet.
    FinishBuilding();
    // Pages are chosen by pointer, so the order in the stack can change without touching this
    // switch. An unlisted category leaves the current page showing.
    switch (eCategory) {
    case SIDEBAR_BTN_VIDEO_CHANNEL: stackedWidget->setCurrentWidget(oGroup); break;
    case SIDEBAR_BTN_FAVORITES: stackedWidget->setCurrentWidget(oCollect); break;
    case SIDEBAR_BTN_HISTORY: stackedWidget->setCurrentWidget(oHistory); break;
    case SIDEBAR_BTN_VIEW: stackedWidget->setCurrentWidget(oView); break;
    case SIDEBAR_BTN_SEQUENCE_RESOURCE: stackedWidget->setCurrentWidget(oPatrol); break;
    default: break;
    }
}

void LiveForm::OnHideShowCollectPanel(bool bShow)
{
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_FAVORITES, bShow);
}

void LiveForm::OnOpenCollectDialog(CHN_ID lChnId)
{
    ChannelCollectDialog dialog(lChnId, kLiveFormModule, this);
    dialog.exec();
}

void LiveForm::OnRefreshDeviceChn(DEV_ID lDevId)
{
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->DevRefreshElements(lDevId));
}

// The hover button sits on a device node: the id is the device's.
void LiveForm::slotAlarmOutputContrlDlg(CHN_ID lChnId)
{
    // Three outcomes: a failed read or a missing service is reported and ends here, an empty list
    // gives a notice, and only a device with at least one output opens the dialog.
    std::list<CChannelBean> outputs;
    CServiceManager* svc = Svc();
    // An unread list is not a device without outputs.
    if (ShowSvcFailure(svc ? svc->DevGetChannelList(lChnId, CHN_TYPE_ALARM_OUT, kLiveFormModule, outputs) : kSvcMissing))
        return;
    if (outputs.empty()) {
        ShowNotice(MSG_KIND_INFO, tr("The device has no alarm output."));
        return;
    }
    AlarmOutCtrlDlg dlg(lChnId, this);
    dlg.exec();
}

void LiveForm::OnPlayView(CViewBean& oViewIn)
{
    // Kept for Save View, which reads this view's record before it offers to overwrite it.
    m_lCurViewId = oViewIn.lId;
    oVideoPlay->OnPlayView(oViewIn);
}

void LiveForm::OnDeleteView(qint64 lViewId)
{
    // With view 12 current, deleting 12 resets the id to -1 and deleting 7 changes nothing. A
    // stale id would make Save View ask for a deleted record and stop at the failure.
    if (lViewId == m_lCurViewId)
        m_lCurViewId = -1;
}


void LiveForm::OnReportEvent(const SvcEvent& ev)
{
    // The first parameter is the view to show and the second the screen it is meant for. Every
    // live page gets the event, and those with another screen id drop it.
    if (ev.Type() != SVC_EVENT_VIEW_PLAN_SWITCHED || static_cast<qint32>(ev.Param2()) != m_lLiveId)
        return;
    // oView may still be null when a plan switches early.
    FinishBuilding();
    oView->PlayView(ev.Param1(), ViewPanel::OnReadFailure::Quiet);
    // Only for the title: a view gone since the plan was read shows no name.
    CViewBean view;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->ViewGetElement(ev.Param1(), view), SvcWhy::Unasked);
    // Sets the text only; OnViewPlanStart shows the title. The plan name also comes from there, so
    // a switch that arrives before the start shows an empty plan name. For plan "Night" and view
    // "Gate" it reads "Current view sequence: Night    Current view: Gate".
    oTitleText->setText(tr("Current view sequence: ") + m_strViewPlanName + tr("    Current view: ")
                        + QString::fromUtf8(view.strName.c_str()));
}

void LiveForm::OnViewPlanStart(qint32 lLiveID, CPatrolPlanInfo& oPlan)
{
    if (lLiveID != m_lLiveId)
        return;
    // Stored for the title text, which the next switch event composes, and for the test in
    // OnPageClose.
    m_strViewPlanName = QString::fromUtf8(oPlan.strName.c_str());
    oTitle->show();
}

void LiveForm::OnViewPlanStop(qint32 lLiveID, COMMON_ID lPlanId)
{
    Q_UNUSED(lPlanId);
    // Hides the title and keeps the plan's name. The plan id is not compared: any stop on this
    // screen counts.
    if (lLiveID == m_lLiveId)
        oTitle->hide();
}
