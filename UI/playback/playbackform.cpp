// The playback page: its layout and wiring, the record source and type, the
// page's life (shown, hidden, closed) and the marks the service reports.
#include "playbackform.h"
#include "core/service_events.h"
#include "framework/pageparts.h"
#include "playbackform_shared.h"

#include "playbackpictureview.h"
#include "shared/playbackplayctrl.h"
#include "playbackrightpanel.h"
#include "playbacktimelineform.h"
#include "zoompreviewwidget.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "widgets/videoctrlpanelbtn.h"
#include "framework/mymessagbox.h"
#include "framework/sidebar.h"
#include "shared/collect_panel.h"
#include "shared/view_panel.h"
#include "login/logindlg.h"
#include "video/playctrllayout.h"
#include "video/smartsearch.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "widgets/cshowpicturewidget.h"
#include "widgets/custom_calendar.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"

#include "SvcEvents.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Module type the favourites are asked for: playback channels.
const int kPbCollectModule = 6;

// The object name is what style sheet rules select the frame by; the parent owns the frame.
QFrame* PbFrame(const char* szName, QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(szName));
    return f;
}

} // namespace

// Folds the codes of the record type box into the types the page works with: 1002 becomes
// PB_TYPE_EVENT and 3005 becomes PB_TYPE_VCA. A code that fits no case is logged and comes back
// unchanged, so the result is not certain to be a known type.
int PlayBackForm::MapPlaybackType(int nCode)
{
    switch (nCode) {
    case PB_TYPE_NORMAL:
    case PB_TYPE_TAG:
    case PB_TYPE_LOCK:
    case PB_TYPE_SMART:
        return nCode;
    default:
        break;
    }
    if (nCode >= 1000 && nCode <= 1004)
        return PB_TYPE_EVENT;
    if (nCode == PB_TYPE_VCA || (nCode >= 3002 && nCode <= 3010))
        return PB_TYPE_VCA;
    SYS_LOG_AT(LOG_LEVEL_FAILED, kPbFormSource, __LINE__, QStringLiteral("Invalid playback type (value: %1)").arg(nCode));
    return nCode;
}

PlayBackForm::PlayBackForm(int nPlayArea, QWidget* parent, bool bInSteps) : PageForm(parent), m_nPlayArea(nPlayArea)
{
    m_ePageId = TAB_PAGE_PLAYBACK;
    m_pSmartSearch = new CSmartSearch(this);
    BuildLayout();
    // The right part (windows, control bar, timeline) and what joins it to the
    // left column are a step of their own while the page is made in steps.
    PageParts::Later([this] {
        BuildRightPart();
        // After the right part's own parts.
        PageParts::Later([this] { ConnectParts(); });
    });
    // Unless the page is made in steps, the constructor finishes it before returning. With
    // bInSteps the caller must not count on the right part or the connections being there yet.
    if (!bInSteps)
        FinishBuilding();
}

// Needs the parts made in the deferred steps of both BuildLayout and BuildRightPart, such as the
// calendar, the favourites, the control bar and the timeline. That is why it is queued from within
// the step that builds the right part.
void PlayBackForm::ConnectParts()
{
    // Prepares the video windows without making them all here; BuildStep goes on with them.
    m_pVideoPlay->InitLater(m_nPlayArea, false, kPbPaneCount);
    m_pPlayCtrl->SetPlaybackType(PB_TYPE_NORMAL);
    m_pTimeline->SetPlaybackType(PB_TYPE_NORMAL);
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex. Code that
    // changes the entry and wants the type to follow has to call OnSetPlaybackType itself, as
    // OnPageClose does.
    m_pRcdType->setCurrentIndex(m_pRcdType->findData(0, Qt::UserRole));
    connect(m_pRcdType, QOverload<int>::of(&QComboBox::activated), this, &PlayBackForm::OnSetPlaybackType);
    ConnectAll();
    CreateZoomPreviews();
    m_pPlayCtrl->installEventFilter(this);
    m_pBlankFrame->installEventFilter(this);
    // Queued, so OnRecordMarksChanged runs from the event loop of the page's own thread, whichever
    // thread OnServiceEvent was called on.
    connect(this, &PlayBackForm::marks_changed, this, &PlayBackForm::OnRecordMarksChanged, Qt::QueuedConnection);
    ServiceEvents::Connect(this, {EVENT_GROUP_RECORD_MARKS}, &PlayBackForm::OnServiceEvent);
}

// Makes one piece per call and returns true while the caller should call again. The order is video
// windows, zoom previews, then the wiring and the first layout. The call that completes the page
// also returns true; the one after it finds m_bWhole set and returns false.
bool PlayBackForm::BuildStep()
{
    if (m_bWhole)
        return false;
    // The windows come first because ConnectPanes skips a pane that is not there, and nothing
    // would connect it later.
    if (m_pVideoPlay->BuildStep())
        return true;
    for (auto& preview : m_zoomPreviews) {
        // An empty pointer marks a preview still to be made; one is made per call.
        if (!preview) {
            preview = std::make_unique<ZoomPreviewWidget>();
            return true;
        }
    }
    // From here on the last step runs in one go: signals first, then the panels for normal
    // playback, then four windows with the first one selected.
    ConnectPanes();
    AdjustPanels();
    ApplyPlaybackType(PB_TYPE_NORMAL);
    m_pVideoPlay->SetPaneLayout(VIDEO_LAYOUT_4);
    m_pVideoPlay->SetSelPane(0);
    m_bWhole = true;
    return true;
}

PlayBackForm::~PlayBackForm()
{
}

// Filters the service's events down to changed marks and passes on the channel and the kind of
// mark.
void PlayBackForm::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_RECORD_MARKS_CHANGED)
        emit marks_changed(static_cast<CHN_ID>(ev.Param1()), static_cast<int>(ev.Param2()));
}

void PlayBackForm::OnRecordMarksChanged(CHN_ID lChnId, int nKind)
{
    // The loop does not stop at the first match, since more than one window may be playing the
    // channel. Ids of 0 or less match no window.
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
        if (mgr && lChnId > 0 && mgr->GetChnId() == lChnId)
            mgr->ReloadMarks(nKind);
    }
}

QWidget* PlayBackForm::GetTimePanelCalendar() const
{
    return m_pCalendar;
}

// Builds the left column. The visible frame of it is made at once, while the heavier panels are
// handed to PageParts::Later and put into the layouts made here. The lambdas capture plain
// pointers to layouts and widgets, which stay valid because their Qt parents own them.
void PlayBackForm::BuildLayout()
{
    setObjectName(QStringLiteral("PlayBackForm"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("splitter"));
    m_pSplitter->setHandleWidth(1);
    page->addWidget(m_pSplitter);

    // Left column: source switch, side bar with the channel sources, record type, time.
    m_pLeftPanel = new QWidget(m_pSplitter);
    m_pLeftPanel->setObjectName(QStringLiteral("oLeftPanel"));
    auto* left = new QVBoxLayout(m_pLeftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    m_pSearchType = PbFrame("PanelBackgroud", m_pLeftPanel);
    auto* sourceRow = new QHBoxLayout(m_pSearchType);
    m_pBtnDevice = new QPushButton(tr("Device"), m_pSearchType);
    m_pBtnLocal = new QPushButton(tr("Local"), m_pSearchType);
    m_pSourceGroup = new QButtonGroup(this);
    // Exactly one of the two buttons is down. A click has therefore already moved the mark when
    // the slot runs, and a declined switch has to set it back.
    m_pSourceGroup->setExclusive(true);
    for (QPushButton* b : {m_pBtnDevice, m_pBtnLocal}) {
        b->setObjectName(QStringLiteral("CustomTabBtn2"));
        b->setCheckable(true);
        b->setMinimumWidth(80);
        m_pSourceGroup->addButton(b);
        sourceRow->addWidget(b);
    }
    // setChecked emits no clicked signal, so this does not start a change of source.
    m_pBtnDevice->setChecked(true);
    left->addWidget(m_pSearchType);
    m_pLine = PbFrame("LineInPlayback", m_pLeftPanel);
    m_pLine->setFixedHeight(1);
    left->addWidget(m_pLine);

    auto* body = new QHBoxLayout();
    body->setSpacing(0);
    auto* sideFrame = PbFrame("oSidebarframe", m_pLeftPanel);
    sideFrame->setFixedWidth(40);
    auto* sideBox = new QVBoxLayout(sideFrame);
    sideBox->setContentsMargins(0, 0, 0, 0);
    m_pSidebar = new Sidebar(sideFrame);
    sideBox->addWidget(m_pSidebar);
    body->addWidget(sideFrame);
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    m_pFrameRcdType = PbFrame("oFrameRcdType", m_pLeftPanel);
    auto* typeRow = new QHBoxLayout(m_pFrameRcdType);
    m_pRcdType = new RcdTypeComboBox(m_pFrameRcdType);
    m_pRcdType->setObjectName(QStringLiteral("oRcdType"));
    m_pRcdType->setAccessibleName(tr("Record Type"));
    m_pRcdType->setMinimumWidth(135);
    typeRow->addWidget(m_pRcdType);
    column->addWidget(m_pFrameRcdType);
    m_pStack = new QStackedWidget(m_pLeftPanel);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    // Made in its place: one made alone and moved in is styled twice.
    m_pGroupPanel = new PlaybackVideoChnPanel(m_pStack);
    m_pGroupPanel->setObjectName(QStringLiteral("oGroupPanel"));
    m_pStack->addWidget(m_pGroupPanel);
    m_pStack->setCurrentWidget(m_pGroupPanel);
    // The favourites and the views stay hidden until the side bar asks.
    PageParts::Later([this] {
        m_pCollect = new CollectPanel(m_pStack);
        m_pCollect->setObjectName(QStringLiteral("oCollect"));
        m_pCollect->SetModuleType(kPbCollectModule);
        m_pCollect->SetCheckable(true);
        m_pCollect->SetDragEnable(false, false, false);
        m_pStack->addWidget(m_pCollect);
        // Tab reaches the panels made later where they stand.
        PageParts::TabAfter(m_pGroupPanel, m_pCollect);
    });
    PageParts::Later([this] {
        m_pView = new ViewPanel(m_pStack);
        m_pView->setObjectName(QStringLiteral("oView"));
        m_pView->SetMode(1);
        m_pStack->addWidget(m_pView);
        PageParts::TabAfter(m_pCollect, m_pView);
    });
    column->addWidget(m_pStack, 1);

    auto* btnTime = new QPushButton(tr("Search Time"), m_pLeftPanel);
    btnTime->setObjectName(QStringLiteral("PanelCtrlInPlayback"));
    column->addWidget(btnTime);
    m_pTimePanel = new QWidget(m_pLeftPanel);
    m_pTimePanel->setObjectName(QStringLiteral("PanelBackgroud"));
    m_pTimePanel->setMinimumHeight(100);
    m_pTimePanel->setMaximumHeight(300);
    auto* time = new QVBoxLayout(m_pTimePanel);
    // The month calendar and the time range (shown for event searches) a
    // part each, at the top of the time panel in that order.
    PageParts::Later([this, time, btnTime] {
        m_pCalendar = new CustomCalendar(m_pTimePanel, false);
        m_pCalendar->setObjectName(QStringLiteral("oCalendar"));
        m_pCalendar->setMinimumHeight(230);
        m_pCalendar->SetMinYear(2001);
        m_pCalendar->SetMaxYear(2036);
        // Inserted at the top rather than appended, because the panel with the radio buttons is
        // added to this layout before the deferred step runs.
        time->insertWidget(0, m_pCalendar);
        PageParts::TabAfter(btnTime, m_pCalendar);
    });
    PageParts::Later([this, time] {
        m_pTimeRange = new QWidget(m_pTimePanel);
        m_pTimeRange->setObjectName(QStringLiteral("oTimeRangeInPlayback"));
        auto* range = new QVBoxLayout(m_pTimeRange);
        m_pStartTime = new CustomDateTimeEdit(m_pTimeRange);
        m_pEndTime = new CustomDateTimeEdit(m_pTimeRange);
        m_pStartTime->setObjectName(QStringLiteral("oStartTime"));
        m_pEndTime->setObjectName(QStringLiteral("oEndTime"));
        // The range starts as the whole of today, 00:00:00 to 23:59:59; OnPageClose sets the same
        // range again.
        const QDate today = QDate::currentDate();
        for (CustomDateTimeEdit* e : {m_pStartTime, m_pEndTime}) {
            e->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
            e->SetDefaultRange(true);
            e->SetCalendarMode(2);
            e->SetTimeType(0);
        }
        m_pStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
        m_pEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
        range->addWidget(new QLabel(tr("Start Time"), m_pTimeRange));
        range->addWidget(m_pStartTime);
        range->addWidget(new QLabel(tr("End Time"), m_pTimeRange));
        range->addWidget(m_pEndTime);
        // Position 1 lies between the calendar and the radio buttons, which relies on the calendar
        // having been inserted by the step before.
        time->insertWidget(1, m_pTimeRange);
        PageParts::TabAfter(m_pCalendar, m_pTimeRange);
    });
    // Chooses between local recordings and local pictures; AdjustPanels shows it for the local
    // source.
    m_pRadioPanel = new QWidget(m_pTimePanel);
    m_pRadioPanel->setObjectName(QStringLiteral("LeftBottomframeInPlayback"));
    auto* radios = new QHBoxLayout(m_pRadioPanel);
    m_pRadioRecord = new QRadioButton(tr("Recording"), m_pRadioPanel);
    m_pRadioPicture = new QRadioButton(tr("Picture"), m_pRadioPanel);
    m_pRadioRecord->setChecked(true);
    radios->addWidget(m_pRadioRecord);
    radios->addWidget(m_pRadioPicture);
    time->addWidget(m_pRadioPanel);
    column->addWidget(m_pTimePanel);
    auto* queryFrame = PbFrame("LeftBottomframeInPlayback", m_pLeftPanel);
    auto* queryRow = new QHBoxLayout(queryFrame);
    m_pBtnQuery = new CustomMainBtn(queryFrame);
    m_pBtnQuery->setText(tr("Search"));
    queryRow->addWidget(m_pBtnQuery);
    column->addWidget(queryFrame);
    body->addLayout(column, 1);
    left->addLayout(body, 1);

    // This is the starting state; AdjustPanels takes the view item away again for the local source
    // and for smart search.
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIDEO_CHANNEL, true);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIEW, true);
    m_pSidebar->SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
}

// Builds the video area at once and defers the file list, the control bar and the timeline. The
// deferred steps append to the same two layouts, so the order in which they run is the order on
// screen: the file list right of the divider, then the control bar, the folding strip and the
// timeline downwards.
void PlayBackForm::BuildRightPart()
{
    // Right part: video windows over the control bar and the timeline.
    auto* rightPart = new QWidget(m_pSplitter);
    rightPart->setObjectName(QStringLiteral("RightPanelInPlayback"));
    auto* right = new QVBoxLayout(rightPart);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    m_pLiveFrm = PbFrame("LiveFrm", rightPart);
    m_pLiveFrm->setProperty("state", QStringLiteral("normal"));
    auto* videoRow = new QHBoxLayout(m_pLiveFrm);
    videoRow->setContentsMargins(0, 0, 0, 0);
    videoRow->setSpacing(0);
    m_pVideoPlay = new PlaybackVideoManager(m_pLiveFrm);
    m_pVideoPlay->setObjectName(QStringLiteral("oVideoPlay"));
    videoRow->addWidget(m_pVideoPlay, 1);
    m_pPicturePanel = new CShowPictureWidget(m_pLiveFrm);
    m_pPicturePanel->setObjectName(QStringLiteral("oPicturePanel"));
    // Shares the row with the video windows. AdjustPanels shows one of the two, the pictures for
    // PB_TYPE_LOCAL_PICTURE and the windows for the other types it knows.
    m_pPicturePanel->hide();
    videoRow->addWidget(m_pPicturePanel, 1);
    m_pDivider = new QPushButton(m_pLiveFrm);
    m_pDivider->setObjectName(QStringLiteral("btnRightPanelCtrl"));
    // Checked means that the right panel is folded away.
    m_pDivider->setCheckable(true);
    m_pDivider->setFixedSize(10, 80);
    m_pDivider->setToolTip(tr("Right Panel"));
    videoRow->addWidget(m_pDivider);
    right->addWidget(m_pLiveFrm, 1);
    m_pSplitter->setChildrenCollapsible(false);
    // The left column keeps its width and the right part takes the extra space. Set after
    // rightPart has joined the splitter, since a factor for an index without a widget has no
    // effect.
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);

    // The file list, the control bar and the timeline a part each, in the
    // order of their places.
    PageParts::Later([this, videoRow] {
        m_pRightPanel = new PlaybackRightPanel(m_pLiveFrm);
        m_pRightPanel->setObjectName(QStringLiteral("oRightPanel"));
        m_pRightPanel->setFixedWidth(222);
        videoRow->addWidget(m_pRightPanel);
    });
    PageParts::Later([this, rightPart, right] {
        m_pPlayCtrl = new PlaybackPlayctrl(rightPart);
        m_pPlayCtrl->setObjectName(QStringLiteral("oPlayCtrl"));
        right->addWidget(m_pPlayCtrl);
        m_pBlankFrame = PbFrame("blankFrame", rightPart);
        m_pBlankFrame->setMinimumHeight(2);
        m_pBlankFrame->setMaximumHeight(5);
        m_pBlankFrame->hide();
        right->addWidget(m_pBlankFrame);
        m_pPushBtnFrame = PbFrame("pushBtnFrame", rightPart);
        m_pPushBtnFrame->setMaximumHeight(10);
        auto* pushRow = new QHBoxLayout(m_pPushBtnFrame);
        pushRow->setContentsMargins(0, 0, 0, 0);
        m_pPushButton = new QPushButton(m_pPushBtnFrame);
        m_pPushButton->setObjectName(QStringLiteral("btnBottomPanelCtrl"));
        m_pPushButton->setCheckable(true);
        m_pPushButton->setFixedSize(80, 10);
        pushRow->addWidget(m_pPushButton, 0, Qt::AlignHCenter);
        // Hidden until AdjustPanels shows the strip in full screen, where the timeline is out of
        // sight.
        m_pPushBtnFrame->hide();
        right->addWidget(m_pPushBtnFrame);
    });
    PageParts::Later([this, rightPart, right] {
        m_pTimeline = new PlayBackTimelineForm(rightPart);
        m_pTimeline->setObjectName(QStringLiteral("oSearchResult"));
        m_pTimeline->setMaximumHeight(144);
        right->addWidget(m_pTimeline);
    });
}

// Wires the parts of the page to each other and to its slots. It runs once, from ConnectParts: a
// second run would double each connection and call the slots twice per signal. The signals of the
// single video windows are connected separately in ConnectPanes.
void PlayBackForm::ConnectAll()
{
    connect(m_pGroupPanel, &DevicePanel::open_collect_dialog, this, &PlayBackForm::OnOpenCollectDialog);
    // Without a login dialog the favourites keep the state they were built with.
    if (LoginDlg* login = LoginDlg::GetInstance()) {
        connect(login, &LoginDlg::hide_collect, this, &PlayBackForm::OnHideShowCollectPanel);
        connect(login, &LoginDlg::hide_chn_col_btn, m_pGroupPanel, &PlaybackVideoChnPanel::OnShowColFlag);
        // Made after the login said it, the page takes the answer itself.
        OnHideShowCollectPanel(login->FavouritesOffered());
        m_pGroupPanel->OnShowColFlag(login->FavouritesOffered());
    }
    connect(m_pGroupPanel, &DevicePanel::del_collect_chn, m_pCollect, &CollectPanel::OnDeleteOneChn);
    connect(m_pCollect, &CollectPanel::check_changed, this, &PlayBackForm::OnColCheckedChanged);
    connect(m_pGroupPanel, &DevicePanel::check_changed, this, &PlayBackForm::OnChnCheckedChanged);
    connect(m_pCollect, &CollectPanel::select_chn, this, &PlayBackForm::GetSelSmartChn);
    connect(m_pGroupPanel, &PlaybackVideoChnPanel::select_chn, this, &PlayBackForm::GetSelSmartChn);
    connect(m_pView, &ViewPanel::play_view, this, &PlayBackForm::OnViewRecordSearch);

    // Goes straight to the video manager; the page has no part in a layout chosen by the user.
    connect(m_pPlayCtrl->GetLayoutPicker(), &PlayCtrlLayout::OnClickLayout, m_pVideoPlay, &VideoManager::SetPaneLayout);
    connect(m_pPlayCtrl->btnFullScreen, &QPushButton::clicked, this, &PlayBackForm::OnFullScreen);
    connect(m_pPlayCtrl->btnCloseAll, &QPushButton::clicked, this, &PlayBackForm::OnCloseAll);
    connect(m_pPlayCtrl->btnSnapAll, &QPushButton::clicked, m_pVideoPlay, &VideoManager::OnClickSnapAll);
    connect(m_pPlayCtrl->btnStop, &QPushButton::clicked, this, &PlayBackForm::OnStop);
    connect(m_pPlayCtrl->btnStepBack, &QPushButton::clicked, this, &PlayBackForm::OnStepBack);
    connect(m_pPlayCtrl->btnStepForward, &QPushButton::clicked, this, &PlayBackForm::OnStepForward);
    connect(m_pPlayCtrl->btnTag, &QPushButton::clicked, this, &PlayBackForm::OnQuickTag);
    connect(m_pPlayCtrl->btnTagDetail, &QPushButton::clicked, this, &PlayBackForm::OnDetailTag);
    connect(m_pRightPanel, &PlaybackRightPanel::sigPlayRecordByFile, this, &PlayBackForm::slotPlayRecordByFile);
    connect(m_pRightPanel, &PlaybackRightPanel::sigPlayRecordByTime, this, &PlayBackForm::slotPlayRecordByTime);
    connect(m_pRightPanel, &PlaybackRightPanel::play_tagtime, this, &PlayBackForm::OnPlayTagTime);
    connect(m_pRightPanel, &PlaybackRightPanel::modify_del_tag, this, &PlayBackForm::OnModifyOrDelTag);
    connect(m_pRightPanel, &PlaybackRightPanel::show_lock, this, &PlayBackForm::OnShowLock);
    connect(m_pRightPanel, &PlaybackRightPanel::unlock_record, this, &PlayBackForm::OnUnlockRecord);
    // List and picture panel follow each other: the list asks for a preview, and the panel reports
    // a changed picture back to the list.
    connect(m_pRightPanel->oPlayback_PicView, &PlaybackPictureView::picture_preview, m_pPicturePanel, &CShowPictureWidget::PicturePreview);
    connect(m_pPicturePanel, &CShowPictureWidget::picture_changed, m_pRightPanel->oPlayback_PicView, &PlaybackPictureView::PictureChanged);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::rec_lock, this, &PlayBackForm::OnLockRecord);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::download_event, this, &PlayBackForm::OnRecordDownload);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::play_record, this, &PlayBackForm::OnPausePlay);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::changePlaySpeed, this, &PlayBackForm::OnChangeSpeed);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::sync_play, this, &PlayBackForm::OnSyncPlay);
    // Here the control bar is the receiver: smart search tells it about drawing, while the signals
    // below carry the bar's own requests to the page.
    connect(m_pSmartSearch, &CSmartSearch::smartarea_draw, m_pPlayCtrl, &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::smart_area, this, &PlayBackForm::OnDrawSmartArea);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::clear_all_area, this, &PlayBackForm::OnClearOrFullScreenDraw);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::samrtrecord_search, this, &PlayBackForm::OnSmartRecordSearch);

    connect(m_pTimeline, &PlayBackTimelineForm::playRecord, this, &PlayBackForm::OnPlayRecord);
    connect(m_pTimeline, &PlayBackTimelineForm::playSyncRecord, this, &PlayBackForm::OnPlaySyncRecord);
    connect(m_pTimeline, &PlayBackTimelineForm::get_play_time, this, &PlayBackForm::OnGetPlayTime);
    connect(m_pTimeline, &PlayBackTimelineForm::sync_play_time, this, &PlayBackForm::OnSyncPlayTime);
    connect(m_pTimeline, &PlayBackTimelineForm::pop_calendar_daliyrec, this, &PlayBackForm::OnPopCalendarDailyRec);
    connect(m_pTimeline, &PlayBackTimelineForm::show_lock, this, &PlayBackForm::OnShowLock);
    connect(m_pTimeline, &PlayBackTimelineForm::date_changed, this, &PlayBackForm::OnCurDateChanged);

    connect(m_pCalendar, &CustomCalendar::currentpage_changed, this, &PlayBackForm::OnCalendarCurrentPageChanged);
    connect(m_pCalendar, &CustomCalendar::calendar_clicked, this, &PlayBackForm::OnCalendarClicked);
    connect(m_pVideoPlay, &VideoManager::sel_pane_refresh, this, &PlayBackForm::OnSelPaneRefresh);
    connect(m_pVideoPlay, &VideoManager::sig_full_screen, this, &PlayBackForm::OnFullScreen);
    connect(m_pVideoPlay, &VideoManager::close_all_panel, this, &PlayBackForm::OnCloseAll);
    connect(m_pBtnDevice, &QPushButton::clicked, this, &PlayBackForm::OnBtnDeviceRecordClicked);
    connect(m_pBtnLocal, &QPushButton::clicked, this, &PlayBackForm::OnBtnLocalRecordClicked);
    connect(m_pRadioRecord, &QRadioButton::clicked, this, &PlayBackForm::OnRadioBtnClicked);
    connect(m_pRadioPicture, &QRadioButton::clicked, this, &PlayBackForm::OnRadioBtnClicked);
    connect(m_pBtnQuery, &QPushButton::clicked, this, &PlayBackForm::on_btnQuery_clicked);
    connect(m_pDivider, &QPushButton::clicked, this, &PlayBackForm::on_oDivider_clicked);
    connect(m_pPushButton, &QPushButton::clicked, this, &PlayBackForm::on_pushButton_clicked);
    connect(m_pSidebar, &Sidebar::sigSidebarMousePress, this, &PlayBackForm::slotSidebarClick);
}

// Connects each window and its playback manager to the page. Called from the last step of
// BuildStep, when the windows exist; a window without a manager is left out altogether, its own
// signals included.
void PlayBackForm::ConnectPanes()
{
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
        if (!mgr)
            continue;
        connect(pane, &VideoPlay::play_record, this, &PlayBackForm::OnPlayWndRecord);
        connect(pane, &VideoPlay::record_cut, this, &PlayBackForm::OnRecordCut);
        connect(pane, &VideoPlay::download_event, this, &PlayBackForm::OnPaneDownload);
        connect(mgr, &VideoPlaybackMgr::setDownloadBeginTime, this, &PlayBackForm::OnSetDowStartTime);
        connect(mgr, &VideoPlaybackMgr::resetDownloadStatus, this, &PlayBackForm::OnSetDowEndTime);
        // QOverload names the argument list because the signal has several versions and its bare
        // address would be ambiguous.
        connect(mgr, QOverload<QDate, RECORDTAG_LIST&, int>::of(&VideoPlaybackMgr::refresh_recordTags), this,
                &PlayBackForm::OnRefreshRecordTag);
        connect(mgr, &VideoPlaybackMgr::finish_tag_modify, this, &PlayBackForm::OnFinishTagModifyDel);
        connect(mgr, &VideoPlaybackMgr::add_taginfo, this, &PlayBackForm::OnFinishAddTag);
        connect(mgr, &VideoPlaybackMgr::refresh_play_time, this, &PlayBackForm::OnSetPlayPos);
        connect(mgr, QOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>::of(&VideoPlaybackMgr::refresh_record), this,
                &PlayBackForm::OnRefreshRecord);
        connect(mgr, &VideoPlaybackMgr::refresh_dailyrecresult, this, &PlayBackForm::OnRefreshDailyRecResult);
        connect(mgr, &VideoPlaybackMgr::refresh_alarmrecord, this, &PlayBackForm::OnRefreshAlarmRec);
        connect(mgr, &VideoPlaybackMgr::refresh_picture, this, &PlayBackForm::OnRefreshPicture);
        connect(mgr, QOverload<RECORD_SRC_E, int>::of(&VideoPlaybackMgr::finish_playback), this, &PlayBackForm::OnFinshRecPlay);
        connect(mgr, &VideoPlaybackMgr::finish_close_playback, this, &PlayBackForm::OnFinishClosePlayBack);
        // Bypasses the page: the lock button's state goes directly to the control bar.
        connect(mgr, &VideoPlaybackMgr::setBtnLockStatus, m_pPlayCtrl, &PlaybackPlayctrl::OnSetBtnLockStatus);
        connect(mgr, &VideoPlaybackMgr::setRecordLockBeginTime, this, &PlayBackForm::OnSetRecordLockStartTime);
        connect(mgr, &VideoPlaybackMgr::record_Lock, this, &PlayBackForm::OnSetRecordLock);
        connect(mgr, &VideoPlaybackMgr::add_lockinfo, this, &PlayBackForm::OnFinishAddLock);
        connect(mgr, &VideoPlaybackMgr::finish_del_lock, this, &PlayBackForm::OnFinishDelLock);
        connect(mgr, QOverload<QDate, RECORDLOCK_LIST&, int>::of(&VideoPlaybackMgr::refresh_recordLocks), this,
                &PlayBackForm::OnRefreshRecordLock);
        connect(mgr, &VideoPlaybackMgr::playback_preview, this, &PlayBackForm::OnPlayBackPreview);
        connect(mgr, &VideoPlaybackMgr::playback_preview_hide, this, &PlayBackForm::OnBarZoomPreviewHide);
    }
}

// Null when the selected id lies outside 0 to kPbPaneCount - 1, so callers have to test the
// result. SelPaneIndex returns the same id unchecked.
VideoPlay* PlayBackForm::SelPane() const
{
    const int sel = m_pVideoPlay->GetSelPaneId();
    return sel >= 0 && sel < kPbPaneCount ? m_pVideoPlay->GetPane(sel) : nullptr;
}

int PlayBackForm::SelPaneIndex() const
{
    return m_pVideoPlay->GetSelPaneId();
}

void PlayBackForm::InitPage()
{
    m_pGroupPanel->listPlayingChn.clear();
    m_pGroupPanel->ReloadTree();
}

// Derives what is visible from four members: the source, the type, full screen and whether the
// right panel is wanted. It changes none of them, so it can be called again after any change, but
// the members must be set before the call.
void PlayBackForm::AdjustPanels()
{
    const bool local = m_eRecordSrc == RECORD_SRC_LOCAL;
    m_pRadioPanel->setVisible(local);
    m_pFrameRcdType->setVisible(!local);
    m_pSearchType->setVisible(!m_bFullScreen);
    // Views belong to the device source and are not offered for smart search.
    const bool viewItem = m_eRecordSrc == RECORD_SRC_DEVICE && m_nPlaybackType != PB_TYPE_SMART;
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIEW, viewItem);
    // If the view list is showing when its side bar item goes, the stack falls back to the channel
    // list. Otherwise it would show a list that no item in the side bar stands for.
    if (!viewItem && m_pStack->currentWidget() == m_pView) {
        m_pStack->setCurrentWidget(m_pGroupPanel);
        m_pSidebar->SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
    }
    // The right panel lists record files, tags, locks or pictures; smart
    // search has none.
    const bool panelType = m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_LOCAL_RECORD
                           || m_nPlaybackType == PB_TYPE_EVENT || m_nPlaybackType == PB_TYPE_VCA
                           || m_nPlaybackType == PB_TYPE_LOCAL_PICTURE;
    m_pDivider->setVisible(panelType);
    // The type and the user's choice both have to allow the panel. The choice stays in
    // m_bRightPanelShown while a type without a panel is active.
    m_pRightPanel->setVisible(panelType && m_bRightPanelShown);
    m_pDivider->setChecked(!m_bRightPanelShown);
    // Points where the panel goes: right to fold it away, left to bring it back.
    m_pDivider->setText(m_bRightPanelShown ? QStringLiteral("\u203A") : QStringLiteral("\u2039"));

    switch (m_nPlaybackType) {
    case PB_TYPE_NORMAL:
    case PB_TYPE_LOCAL_RECORD:
    case PB_TYPE_SMART:
        // These types search by day and play along the timeline. Full screen gives the left column
        // and the timeline to the video and shows the small button below instead.
        if (m_bFullScreen) {
            m_pLeftPanel->hide();
            m_pTimeline->hide();
            m_pPushBtnFrame->show();
            m_pPushButton->show();
        } else {
            m_pLeftPanel->show();
            m_pPlayCtrl->show();
            m_pTimeline->show();
        }
        m_pCalendar->show();
        m_pTimeRange->hide();
        break;
    // Event searches run over a time range, so the start and end fields replace the calendar, and
    // there is no timeline in either mode.
    case PB_TYPE_EVENT:
    case PB_TYPE_VCA:
        if (m_bFullScreen) {
            m_pLeftPanel->hide();
            m_pPushButton->hide();
            m_pPushBtnFrame->hide();
        } else {
            m_pLeftPanel->show();
            m_pPlayCtrl->show();
        }
        m_pTimeline->hide();
        m_pCalendar->hide();
        m_pTimeRange->show();
        break;
    case PB_TYPE_LOCAL_PICTURE:
        m_pPlayCtrl->show();
        m_pLeftPanel->setVisible(!m_bFullScreen);
        m_pPushButton->hide();
        m_pPushBtnFrame->hide();
        m_pCalendar->hide();
        m_pTimeRange->show();
        m_pTimeline->hide();
        m_pVideoPlay->hide();
        m_pPicturePanel->show();
        update();
        // Leaves before the lines after the switch, which would bring the video windows back in
        // place of the pictures.
        return;
    default:
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPbFormSource, __LINE__, QStringLiteral("Invalid playback type [%1]").arg(m_nPlaybackType));
        // An unknown type keeps the video, calendar and timeline as they were; just the settings
        // above the switch have been applied.
        return;
    }
    m_pVideoPlay->show();
    m_pPicturePanel->hide();
    update();
}

// Passes the type to the parts of the page. AdjustPanels takes no argument and reads
// m_nPlaybackType, so code that changes the type has to set that member before calling this.
void PlayBackForm::ApplyPlaybackType(int nType)
{
    AdjustPanels();
    // OnRadioBtnClicked clears the flag for the time of its call, so switching between local
    // recordings and pictures leaves the channel tree alone.
    if (m_bTreeFollowsType) {
        m_pGroupPanel->nPlaybackType = nType;
        m_pGroupPanel->InitTree(nType != PB_TYPE_SMART, false, false, false);
    }
    m_pView->RefreshTree();
    m_pTimeline->SetPlaybackType(nType);
    m_pRightPanel->SetPlaybackType(nType);
    m_pPlayCtrl->SetPlaybackType(nType);
    m_pGroupPanel->nRecordSrc = m_eRecordSrc;
    RefreshCtrl();
}

// Second half of a change of type, after ApplyPlaybackType: the favourites' check boxes and the
// number of windows. Normal and local playback get four windows, the other types one.
void PlayBackForm::ApplyTypeLayout(int nType)
{
    if (nType != PB_TYPE_LOCAL_PICTURE)
        m_bRightPanelShown = true;
    m_pCollect->SetCheckable(nType != PB_TYPE_SMART);
    if (nType == PB_TYPE_SMART) {
        // Done for the first window, the one that remains in the single layout of smart search.
        if (CServiceManager* svc = Svc())
            ShowSvcFailure(svc->AvSetRenderScale(m_pVideoPlay->GetPaneHandle(0), 0));
    }
    m_pVideoPlay->SetPaneLayout(nType == PB_TYPE_NORMAL || nType == PB_TYPE_LOCAL_RECORD ? VIDEO_LAYOUT_4 : VIDEO_LAYOUT_1);
}

// The common part of entering a type: windows closed, marks and choice forgotten.
void PlayBackForm::EnterType(int nType)
{
    // An area still being drawn belongs to smart search and is ended before the windows close.
    if (nType != PB_TYPE_SMART && m_pSmartSearch->IsDrawing())
        m_pSmartSearch->OpenSmartAreaDraw(false);
    // Runs while m_nPlaybackType still holds the type being left; the new one is set after it.
    OnCloseAll();
    m_nPlaybackType = nType;
    m_bSyncMode = false;
    m_pTimeline->Reset();
    m_listCheckedChn.clear();
    m_pCalendar->ClearRecMonthResult();
    m_pVideoPlay->bSmartMode = nType == PB_TYPE_SMART;
    AttachSmartGrid(nType == PB_TYPE_SMART);
}

// The index is ignored and the type read from the box's current entry, so the combo box signal and
// direct calls work alike.
void PlayBackForm::OnSetPlaybackType(int)
{
    const int type = MapPlaybackType(m_pRcdType->currentData(Qt::UserRole).toInt());
    // Choosing the current type again keeps the open windows and the results. OnPageClose sets
    // PB_TYPE_NONE beforehand to get past this test.
    if (type == m_nPlaybackType)
        return;
    // EnterType comes first because it sets m_nPlaybackType, which AdjustPanels reads within
    // ApplyPlaybackType.
    EnterType(type);
    ApplyPlaybackType(type);
    ApplyTypeLayout(type);
    m_pVideoPlay->SetSelPane(0);
}

// Switches from local files to the device after a question. Unlike the switch to local, it clears
// just what the type being left has filled: the pictures, or the open windows.
void PlayBackForm::OnBtnDeviceRecordClicked()
{
    if (m_eRecordSrc == RECORD_SRC_DEVICE)
        return;
    const int answer = MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Switching the source will clear current search results. Continue?"));
    if (answer != 1) {
        // The click has already checked Device in the exclusive group, so a refusal checks Local
        // again; source and results stay as they were.
        if (m_eRecordSrc == RECORD_SRC_LOCAL)
            m_pBtnLocal->setChecked(true);
        return;
    }
    if (m_nPlaybackType == PB_TYPE_LOCAL_PICTURE) {
        m_pPicturePanel->ResetPictures();
        m_pRightPanel->oPlayback_PicView->Clear();
        RebuildPlayingChannels();
    } else if (m_nPlaybackType == PB_TYPE_LOCAL_RECORD) {
        OnCloseAll();
    }
    // Set before ApplyPlaybackType, whose panels depend on the source: the type box returns and
    // the radio buttons go.
    m_eRecordSrc = RECORD_SRC_DEVICE;
    m_eSpeed = PLAYBACK_SPEED_1;
    // This is the code as the box holds it, not yet folded by MapPlaybackType; the parts of the
    // page get the mapped type below.
    m_nPlaybackType = m_pRcdType->currentData(Qt::UserRole).toInt();
    m_pRcdType->setEnabled(true);
    m_pCalendar->ClearRecMonthResult();
    m_pVideoPlay->bSmartMode = m_nPlaybackType == PB_TYPE_SMART;
    if (m_nPlaybackType != PB_TYPE_SMART && m_pSmartSearch->IsDrawing())
        m_pSmartSearch->OpenSmartAreaDraw(false);
    AttachSmartGrid(m_nPlaybackType == PB_TYPE_SMART);
    const int mapped = MapPlaybackType(m_nPlaybackType);
    ApplyPlaybackType(mapped);
    ApplyTypeLayout(mapped);
    m_pVideoPlay->SetSelPane(0);
    // Returns at once when the box's code and its mapped type are equal. For a code that
    // MapPlaybackType folds into another, the stored value differs from the mapped one, so the
    // type is entered in full and m_nPlaybackType ends up holding the mapped type.
    OnSetPlaybackType(m_pRcdType->currentIndex());
}

// Switches to local files after the same question. The radio buttons decide whether recordings or
// pictures come up, so the choice made on an earlier visit is taken up again.
void PlayBackForm::OnBtnLocalRecordClicked()
{
    if (m_eRecordSrc == RECORD_SRC_LOCAL)
        return;
    const int answer = MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Switching the source will clear current search results. Continue?"));
    if (answer != 1) {
        if (m_eRecordSrc == RECORD_SRC_DEVICE)
            m_pBtnDevice->setChecked(true);
        return;
    }
    m_eRecordSrc = RECORD_SRC_LOCAL;
    const int type = m_pRadioRecord->isChecked() ? PB_TYPE_LOCAL_RECORD : PB_TYPE_LOCAL_PICTURE;
    // Closes the windows and sets m_nPlaybackType, which the panels below are arranged by.
    EnterType(type);
    m_eSpeed = PLAYBACK_SPEED_1;
    m_pVideoPlay->bSmartMode = false;
    ApplyPlaybackType(type);
    ApplyTypeLayout(type);
}

// Switches between local recordings and local pictures. Each direction clears what the other one
// showed, and a click that would change nothing leaves the page as it is.
void PlayBackForm::OnRadioBtnClicked()
{
    // Holds back the tree for the ApplyPlaybackType call below. Each way out of this method has to
    // set the flag again, or later changes of type would no longer rebuild the tree.
    m_bTreeFollowsType = false;
    if (m_pRadioPicture->isChecked()) {
        // Already on pictures, or not on local recordings: nothing to switch.
        if (m_nPlaybackType != PB_TYPE_LOCAL_RECORD) {
            m_bTreeFollowsType = true;
            return;
        }
        OnCloseAll();
        m_nPlaybackType = PB_TYPE_LOCAL_PICTURE;
    } else {
        if (m_nPlaybackType != PB_TYPE_LOCAL_PICTURE) {
            m_bTreeFollowsType = true;
            return;
        }
        // The pictures and their list are emptied before the type changes back to recordings.
        m_pPicturePanel->ResetPictures();
        m_pRightPanel->oPlayback_PicView->Clear();
        RebuildPlayingChannels();
        m_nPlaybackType = PB_TYPE_LOCAL_RECORD;
    }
    ApplyPlaybackType(m_nPlaybackType);
    m_bTreeFollowsType = true;
}

void PlayBackForm::on_oDivider_clicked()
{
    m_bRightPanelShown = !m_bRightPanelShown;
    m_pDivider->show();
    m_pRightPanel->setVisible(m_bRightPanelShown);
    // A click toggles a checkable button by itself; setting the state from the flag keeps the two
    // in step.
    m_pDivider->setChecked(!m_bRightPanelShown);
    // Points where the panel goes: right to fold it away, left to bring it back.
    m_pDivider->setText(m_bRightPanelShown ? QStringLiteral("\u203A") : QStringLiteral("\u2039"));
}

void PlayBackForm::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    PageForm::showEvent(event);
}

void PlayBackForm::hideEvent(QHideEvent* event)
{
    // The zoom previews are created without a parent, so hiding the page would not hide them along
    // with it.
    OnBarZoomPreviewHide();
    PageForm::hideEvent(event);
}

// Puts the page back to its starting state for the next opening: drawing ended, windows closed,
// results, dates and pictures cleared, device source and first record type chosen. Members are set
// directly instead of through the button slots, which would ask the user first.
void PlayBackForm::OnPageClose()
{
    // Stopped before the previews are hidden, so no tick comes between the two.
    m_pZoomTimer->stop();
    OnBarZoomPreviewHide();
    LoadZoomPreviews(nullptr);
    // The grid goes back to the whole picture for the next opening, which
    // pushes it again.
    SvcCodeNotShown(m_pSmartSearch->SetAllArea(true), SvcWhy::Teardown);
    if (m_pSmartSearch->IsDrawing())
        m_pSmartSearch->OpenSmartAreaDraw(false);
    AttachSmartGrid(false);
    OnCloseAll();
    m_pTimeline->Reset();
    m_pGroupPanel->listPlayingChn.clear();
    m_pGroupPanel->ReloadTree();
    m_pCalendar->ClearRecMonthResult();
    const QDate today = QDate::currentDate();
    m_pStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    // Today chosen, as the timeline shows it: the day the last user chose
    // must not stay selected under another date.
    QDateTime now = QDateTime::currentDateTime();
    m_pCalendar->PrepareShow(now);
    // Matches no type the box is expected to yield, so OnSetPlaybackType below does its full work
    // even if the page was already on the type it returns to.
    m_nPlaybackType = PB_TYPE_NONE;
    m_pPicturePanel->ResetPictures();
    m_pRightPanel->oPlayback_PicView->Clear();
    // Set ahead of OnSetPlaybackType, whose AdjustPanels shows the type box or the radio buttons
    // according to the source.
    m_eRecordSrc = RECORD_SRC_DEVICE;
    m_pBtnDevice->setChecked(true);
    // Has to precede the call below, which reads the type from the current entry; changing the
    // entry from code triggers nothing by itself.
    m_pRcdType->setCurrentIndex(m_pRcdType->findData(0, Qt::UserRole));
    m_pRcdType->setEnabled(true);
    OnSetPlaybackType(m_pRcdType->currentIndex());
    m_bSyncMode = false;
    // Speed and pause state are not touched by EnterType itself, so they are reset here.
    m_eSpeed = PLAYBACK_SPEED_1;
    m_bSyncPaused = true;
}
