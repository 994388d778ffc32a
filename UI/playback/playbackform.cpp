#include "playbackform.h"

#include "playbackcustomtag.h"
#include "playbackfileview.h"
#include "playbacklockdetail.h"
#include "playbacklockfile.h"
#include "playbackpictureview.h"
#include "playbackplayctrl.h"
#include "playbackrightpanel.h"
#include "playbacktagview.h"
#include "playbacktimelineform.h"
#include "zoompreviewwidget.h"

#include "core/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "face/videoctrlpanelbtn.h"
#include "framework/mymessagbox.h"
#include "framework/sidebar.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "live/channelcollectdialog.h"
#include "live/collect_panel.h"
#include "live/view_panel.h"
#include "login/logindlg.h"
#include "video/playctrllayout.h"
#include "video/smartsearch.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "widgets/cshowpicturewidget.h"
#include "widgets/custom_calendar.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"

#include "core/txt_rc.h"

#include "CommonUtil.h"
#include "SvcEvents.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtCore/QSet>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kPbFormSource = "UI/playback_form";
const int kPbPaneCount = 16;
const int kPbRecordTypeAll = 21;
const uint kPbMaskRemote = RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP;
// Play types of a window that plays recordings (recorded video, a file).
const int kPbPlayTypeRecord = VIDEO_PLAY_TYPE_PLAYBACK;
const int kPbPlayTypeFile = VIDEO_PLAY_TYPE_FILE;
// Module types the favourites are asked for: playback channels, and the
// playback page in the "add to favourites" dialog.
const int kPbCollectModule = 6;
const int kPbCollectDialogModule = 2;

QFrame* PbFrame(const char* szName, QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(szName));
    return f;
}

void Repolish(QWidget* w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}

} // namespace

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
    SYS_LOG_AT(4, kPbFormSource, __LINE__, QStringLiteral("Invalid playback type (value: %1)").arg(nCode));
    return nCode;
}

QList<CHN_ID> PlayBackForm::LimitChannels(const QList<CHN_ID>& listRemembered, const QList<CHN_ID>& listChecked, bool& bOverflow)
{
    bOverflow = listChecked.size() > kMaxChannels;
    if (!bOverflow)
        return listChecked;
    QList<CHN_ID> kept = listRemembered;
    for (CHN_ID id : listChecked) {
        if (kept.size() >= kMaxChannels)
            break;
        if (!kept.contains(id))
            kept << id;
    }
    return kept;
}

int PlayBackForm::GetRecordTypeCode(int nValue)
{
    switch (nValue) {
    case PB_TYPE_NORMAL:
    case PB_TYPE_LOCAL_RECORD:
        return RECORD_TYPE_ALL;
    case PB_TYPE_SMART:
        return RECORD_TYPE_SMART;
    case PB_TYPE_EVENT:
        return RECORD_TYPE_EVENT_1;
    case PB_TYPE_VCA:
        return RECORD_TYPE_ANALYTICS_FIRST;
    default:
        break;
    }
    if (nValue >= 1001 && nValue <= 1004)
        return nValue - 999;
    if (nValue >= 3002 && nValue <= 3010)
        return nValue - 2990;
    SYS_LOG_AT(4, kPbFormSource, __LINE__, QStringLiteral("Invalid playback type %1").arg(nValue));
    return RECORD_TYPE_ALL;
}

bool PlayBackForm::CheckTimeRange(const QDateTime& oStart, const QDateTime& oEnd, int nLimitSecs)
{
    if (oStart >= oEnd) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The start time should be earlier than the end time.")));
        return false;
    }
    if (nLimitSecs >= 0 && oStart.addSecs(nLimitSecs) < oEnd) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The search time should not exceed one week.")));
        return false;
    }
    return true;
}

PlayBackForm::PlayBackForm(int nPlayArea, QWidget* parent) : PageForm(parent), m_nPlayArea(nPlayArea)
{
    m_ePageId = TAB_PAGE_PLAYBACK;
    m_pSmartSearch = new CSmartSearch(this);
    BuildLayout();
    m_pVideoPlay->Init(m_nPlayArea, false, kPbPaneCount);
    m_pPlayCtrl->SetPlaybackType(PB_TYPE_NORMAL);
    m_pTimeline->SetPlaybackType(PB_TYPE_NORMAL);
    m_pRcdType->setCurrentIndex(m_pRcdType->findData(0, Qt::UserRole));
    connect(m_pRcdType, QOverload<int>::of(&QComboBox::activated), this, &PlayBackForm::OnSetPlaybackType);
    ConnectAll();
    CreateZoomPreviews();
    AdjustPanels();
    ApplyPlaybackType(PB_TYPE_NORMAL);
    m_pVideoPlay->SetPaneLayout(VIDEO_LAYOUT_4);
    m_pVideoPlay->SetSelPane(0);
    m_pPlayCtrl->installEventFilter(this);
    m_pBlankFrame->installEventFilter(this);
    connect(this, &PlayBackForm::marks_changed, this, &PlayBackForm::OnRecordMarksChanged, Qt::QueuedConnection);
    if (CServiceManager* svc = Svc())
        svc->AttachServiceEvent(this, EVENT_GROUP_RECORD_MARKS);
}

PlayBackForm::~PlayBackForm()
{
    if (CServiceManager* svc = Svc())
        svc->DetachServiceEvent(this, EVENT_GROUP_RECORD_MARKS);
}

void PlayBackForm::OnNotify(CEventBean* pEvent)
{
    if (pEvent && pEvent->nType == SVC_EVENT_RECORD_MARKS_CHANGED)
        emit marks_changed(static_cast<CHN_ID>(pEvent->lParam1), static_cast<int>(pEvent->lParam2));
}

void PlayBackForm::OnRecordMarksChanged(CHN_ID lChnId, int nKind)
{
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
    m_pSourceGroup->setExclusive(true);
    for (QPushButton* b : {m_pBtnDevice, m_pBtnLocal}) {
        b->setObjectName(QStringLiteral("CustomTabBtn2"));
        b->setCheckable(true);
        b->setMinimumWidth(80);
        m_pSourceGroup->addButton(b);
        sourceRow->addWidget(b);
    }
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
    m_pRcdType->setMinimumWidth(135);
    typeRow->addWidget(m_pRcdType);
    column->addWidget(m_pFrameRcdType);
    m_pStack = new QStackedWidget(m_pLeftPanel);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    m_pGroupPanel = new PlaybackVideoChnPanel(nullptr);
    m_pGroupPanel->setObjectName(QStringLiteral("oGroupPanel"));
    m_pStack->addWidget(m_pGroupPanel);
    m_pCollect = new CollectPanel(m_pStack);
    m_pCollect->setObjectName(QStringLiteral("oCollect"));
    m_pCollect->SetModuleType(kPbCollectModule);
    m_pCollect->SetCheckable(true);
    m_pCollect->SetDragEnable(false, false, false);
    m_pStack->addWidget(m_pCollect);
    m_pView = new ViewPanel(m_pStack);
    m_pView->setObjectName(QStringLiteral("oView"));
    m_pView->SetMode(1);
    m_pStack->addWidget(m_pView);
    m_pStack->setCurrentWidget(m_pGroupPanel);
    column->addWidget(m_pStack, 1);

    auto* btnTime = new QPushButton(tr("Search Time"), m_pLeftPanel);
    btnTime->setObjectName(QStringLiteral("PanelCtrlInPlayback"));
    column->addWidget(btnTime);
    m_pTimePanel = new QWidget(m_pLeftPanel);
    m_pTimePanel->setObjectName(QStringLiteral("PanelBackgroud"));
    m_pTimePanel->setMinimumHeight(100);
    m_pTimePanel->setMaximumHeight(300);
    auto* time = new QVBoxLayout(m_pTimePanel);
    m_pCalendar = new CustomCalendar(m_pTimePanel, false);
    m_pCalendar->setObjectName(QStringLiteral("oCalendar"));
    m_pCalendar->setMinimumHeight(230);
    m_pCalendar->SetMinYear(2001);
    m_pCalendar->SetMaxYear(2036);
    time->addWidget(m_pCalendar);
    m_pTimeRange = new QWidget(m_pTimePanel);
    m_pTimeRange->setObjectName(QStringLiteral("oTimeRangeInPlayback"));
    auto* range = new QVBoxLayout(m_pTimeRange);
    m_pStartTime = new CustomDateTimeEdit(m_pTimeRange);
    m_pEndTime = new CustomDateTimeEdit(m_pTimeRange);
    m_pStartTime->setObjectName(QStringLiteral("oStartTime"));
    m_pEndTime->setObjectName(QStringLiteral("oEndTime"));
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
    time->addWidget(m_pTimeRange);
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
    m_pPicturePanel->hide();
    videoRow->addWidget(m_pPicturePanel, 1);
    m_pDivider = new QPushButton(m_pLiveFrm);
    m_pDivider->setObjectName(QStringLiteral("btnRightPanelCtrl"));
    m_pDivider->setCheckable(true);
    m_pDivider->setFixedSize(10, 80);
    videoRow->addWidget(m_pDivider);
    m_pRightPanel = new PlaybackRightPanel(m_pLiveFrm);
    m_pRightPanel->setObjectName(QStringLiteral("oRightPanel"));
    m_pRightPanel->setFixedWidth(222);
    videoRow->addWidget(m_pRightPanel);
    right->addWidget(m_pLiveFrm, 1);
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
    m_pPushBtnFrame->hide();
    right->addWidget(m_pPushBtnFrame);
    m_pTimeline = new PlayBackTimelineForm(rightPart);
    m_pTimeline->setObjectName(QStringLiteral("oSearchResult"));
    m_pTimeline->setMaximumHeight(144);
    right->addWidget(m_pTimeline);

    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);

    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIDEO_CHANNEL, true);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIEW, true);
    m_pSidebar->SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
}

void PlayBackForm::ConnectAll()
{
    connect(m_pGroupPanel, &DevicePanel::open_collect_dialog, this, &PlayBackForm::OnOpenCollectDialog);
    if (LoginDlg* login = LoginDlg::GetInstance()) {
        connect(login, &LoginDlg::hide_collect, this, &PlayBackForm::OnHideShowCollectPanel);
        connect(login, &LoginDlg::hide_chn_col_btn, m_pGroupPanel, &PlaybackVideoChnPanel::OnShowColFlag);
    }
    connect(m_pGroupPanel, &DevicePanel::del_collect_chn, m_pCollect, &CollectPanel::OnDeleteOneChn);
    connect(m_pCollect, &CollectPanel::check_changed, this, &PlayBackForm::OnColCheckedChanged);
    connect(m_pGroupPanel, &DevicePanel::check_changed, this, &PlayBackForm::OnChnCheckedChanged);
    connect(m_pCollect, &CollectPanel::select_chn, this, &PlayBackForm::GetSelSmartChn);
    connect(m_pGroupPanel, &PlaybackVideoChnPanel::select_chn, this, &PlayBackForm::GetSelSmartChn);
    connect(m_pView, &ViewPanel::play_view, this, &PlayBackForm::OnViewRecordSearch);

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
    connect(m_pRightPanel->oPlayback_PicView, &PlaybackPictureView::picture_preview, m_pPicturePanel, &CShowPictureWidget::PicturePreview);
    connect(m_pPicturePanel, &CShowPictureWidget::picture_changed, m_pRightPanel->oPlayback_PicView, &PlaybackPictureView::PictureChanged);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::rec_lock, this, &PlayBackForm::OnLockRecord);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::download_event, this, &PlayBackForm::OnRecordDownload);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::play_record, this, &PlayBackForm::OnPausePlay);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::changePlaySpeed, this, &PlayBackForm::OnChangeSpeed);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::sync_play, this, &PlayBackForm::OnSyncPlay);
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
    ConnectPanes();
}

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

void PlayBackForm::AdjustPanels()
{
    const bool local = m_eRecordSrc == RECORD_SRC_LOCAL;
    m_pRadioPanel->setVisible(local);
    m_pFrameRcdType->setVisible(!local);
    m_pSearchType->setVisible(!m_bFullScreen);
    const bool viewItem = m_eRecordSrc == RECORD_SRC_DEVICE && m_nPlaybackType != PB_TYPE_SMART;
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIEW, viewItem);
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
    m_pRightPanel->setVisible(panelType && m_bRightPanelShown);
    m_pDivider->setChecked(!m_bRightPanelShown);
    // Points where the panel goes: right to fold it away, left to bring it back.
    m_pDivider->setText(m_bRightPanelShown ? QStringLiteral("\u203A") : QStringLiteral("\u2039"));

    switch (m_nPlaybackType) {
    case PB_TYPE_NORMAL:
    case PB_TYPE_LOCAL_RECORD:
    case PB_TYPE_SMART:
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
        return;
    default:
        SYS_LOG_AT(3, kPbFormSource, __LINE__, QStringLiteral("Invalid playback type [%1]").arg(m_nPlaybackType));
        return;
    }
    m_pVideoPlay->show();
    m_pPicturePanel->hide();
    update();
}

void PlayBackForm::ApplyPlaybackType(int nType)
{
    AdjustPanels();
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

void PlayBackForm::ApplyTypeLayout(int nType)
{
    if (nType != PB_TYPE_LOCAL_PICTURE)
        m_bRightPanelShown = true;
    m_pCollect->SetCheckable(nType != PB_TYPE_SMART);
    if (nType == PB_TYPE_SMART) {
        if (CServiceManager* svc = Svc())
            svc->AvSetRenderScale(m_pVideoPlay->GetPaneHandle(0), 0);
    }
    m_pVideoPlay->SetPaneLayout(nType == PB_TYPE_NORMAL || nType == PB_TYPE_LOCAL_RECORD ? VIDEO_LAYOUT_4 : VIDEO_LAYOUT_1);
}

// The common part of entering a type: windows closed, marks and choice forgotten.
void PlayBackForm::EnterType(int nType)
{
    if (nType != PB_TYPE_SMART && m_pSmartSearch->IsDrawing())
        m_pSmartSearch->OpenSmartAreaDraw(false);
    OnCloseAll();
    m_nPlaybackType = nType;
    m_bSyncMode = false;
    m_pTimeline->Reset();
    m_listCheckedChn.clear();
    m_pCalendar->ClearRecMonthResult();
    m_pVideoPlay->bSmartMode = nType == PB_TYPE_SMART;
    AttachSmartGrid(nType == PB_TYPE_SMART);
}

// The smart grid lives on window 0 while the type is smart search.
void PlayBackForm::AttachSmartGrid(bool bOn)
{
    if (VideoPlay* pane = m_pVideoPlay->GetPane(0))
        pane->SetSmartSearch(bOn, bOn ? m_pSmartSearch : nullptr);
}

void PlayBackForm::OnSetPlaybackType(int)
{
    const int type = MapPlaybackType(m_pRcdType->currentData(Qt::UserRole).toInt());
    if (type == m_nPlaybackType)
        return;
    EnterType(type);
    ApplyPlaybackType(type);
    ApplyTypeLayout(type);
    m_pVideoPlay->SetSelPane(0);
}

void PlayBackForm::OnBtnDeviceRecordClicked()
{
    if (m_eRecordSrc == RECORD_SRC_DEVICE)
        return;
    const int answer = MyMessagBox::ShowMessage(1, tr("Switching the source will clear current search results. Continue?"));
    if (answer != 1) {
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
    m_eRecordSrc = RECORD_SRC_DEVICE;
    m_eSpeed = PLAYBACK_SPEED_1;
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
    OnSetPlaybackType(m_pRcdType->currentIndex());
}

void PlayBackForm::OnBtnLocalRecordClicked()
{
    if (m_eRecordSrc == RECORD_SRC_LOCAL)
        return;
    const int answer = MyMessagBox::ShowMessage(1, tr("Switching the source will clear current search results. Continue?"));
    if (answer != 1) {
        if (m_eRecordSrc == RECORD_SRC_DEVICE)
            m_pBtnDevice->setChecked(true);
        return;
    }
    m_eRecordSrc = RECORD_SRC_LOCAL;
    const int type = m_pRadioRecord->isChecked() ? PB_TYPE_LOCAL_RECORD : PB_TYPE_LOCAL_PICTURE;
    EnterType(type);
    m_eSpeed = PLAYBACK_SPEED_1;
    m_pVideoPlay->bSmartMode = false;
    ApplyPlaybackType(type);
    ApplyTypeLayout(type);
}

void PlayBackForm::OnRadioBtnClicked()
{
    m_bTreeFollowsType = false;
    if (m_pRadioPicture->isChecked()) {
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
        m_pPicturePanel->ResetPictures();
        m_pRightPanel->oPlayback_PicView->Clear();
        RebuildPlayingChannels();
        m_nPlaybackType = PB_TYPE_LOCAL_RECORD;
    }
    ApplyPlaybackType(m_nPlaybackType);
    m_bTreeFollowsType = true;
}

void PlayBackForm::RebuildPlayingChannels()
{
    m_pGroupPanel->listPlayingChn.clear();
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        if (pane && pane->GetPlaybackMgr() && pane->GetPlaybackMgr()->GetChnId() > 0)
            m_pGroupPanel->listPlayingChn << pane->GetPlaybackMgr()->GetChnId();
    }
    m_pGroupPanel->DelayRefresh();
}

void PlayBackForm::OnChnCheckedChanged()
{
    if (m_nPlaybackType != PB_TYPE_NORMAL && m_nPlaybackType != PB_TYPE_LOCAL_RECORD)
        return;
    UpdateCheckedChannels(CheckedVideoChannels(), false);
}

void PlayBackForm::OnColCheckedChanged()
{
    if (m_nPlaybackType != PB_TYPE_NORMAL && m_nPlaybackType != PB_TYPE_LOCAL_RECORD)
        return;
    QList<CHN_ID> ids;
    m_pCollect->GetCheckedChnList(ids, false);
    UpdateCheckedChannels(ids, true);
}

void PlayBackForm::OnOpenCollectDialog(CHN_ID lChnId)
{
    if (lChnId < 0)
        return;
    ChannelCollectDialog dialog(lChnId, kPbCollectDialogModule, this);
    dialog.exec();
}

void PlayBackForm::OnHideShowCollectPanel(bool bShow)
{
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_FAVORITES, bShow);
    if (!bShow && m_pStack->currentWidget() == m_pCollect) {
        m_pStack->setCurrentWidget(m_pGroupPanel);
        m_pSidebar->SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
    }
}

// Only video channels count: a device checked whole also checks its alarm nodes.
QList<CHN_ID> PlayBackForm::CheckedVideoChannels() const
{
    QList<qint64> ids;
    m_pGroupPanel->GetModel()->GetCheckedIdList(ids, TREE_NODE_CHANNEL, true, true);
    // A channel listed under several groups comes once.
    QList<CHN_ID> out;
    QSet<CHN_ID> seen;
    for (qint64 id : ids)
        if (!seen.contains(id)) {
            seen.insert(id);
            out << id;
        }
    return out;
}

// Exactly these channels checked; earlier checks go first, quietly.
void PlayBackForm::CheckExactly(const QList<CHN_ID>& listChn)
{
    TreeModel* model = m_pGroupPanel->GetModel();
    {
        const QSignalBlocker quiet(model);
        model->ClearChecked();
    }
    model->SetCheckedIdList(QList<qint64>(listChn.begin(), listChn.end()), TREE_NODE_CHANNEL);
}

void PlayBackForm::SetCheckedChnList(const QList<CHN_ID>& listChn)
{
    CheckExactly(listChn);
    OnChnCheckedChanged();
}

void PlayBackForm::UpdateCheckedChannels(const QList<CHN_ID>& listChecked, bool bFromCollect)
{
    bool overflow = false;
    const QList<CHN_ID> kept = LimitChannels(m_listCheckedChn, listChecked, overflow);
    if (!overflow) {
        // The tree hands its checked ids in no fixed order: the same set is no change.
        if (kept.size() == m_listCheckedChn.size()
            && QSet<CHN_ID>(kept.begin(), kept.end()) == QSet<CHN_ID>(m_listCheckedChn.begin(), m_listCheckedChn.end()))
            return;
        m_listCheckedChn = kept;
    } else {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels)));
        m_listCheckedChn = kept;
        if (bFromCollect) {
            QList<CHN_ID> ids = kept;
            {
                const QSignalBlocker quiet(m_pCollect->GetModel());
                m_pCollect->ClearChecked();
            }
            m_pCollect->SetCheckedList(ids, TREE_NODE_CHANNEL);
        } else {
            CheckExactly(kept);
        }
    }
    if (!m_listCheckedChn.isEmpty()
        && (m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_SMART || m_nPlaybackType == PB_TYPE_LOCAL_RECORD)) {
        int year = 0;
        int month = 0;
        m_pCalendar->GetCurrentPage(year, month);
        OnCalendarCurrentPageChanged(year, month);
    } else {
        m_pCalendar->ClearRecMonthResult();
    }
}

QList<CHN_ID> PlayBackForm::GetSelIdList()
{
    QList<CHN_ID> ids;
    if (m_nPlaybackType == PB_TYPE_SMART)
        return ids;
    if (m_pStack->currentWidget() == m_pCollect)
        m_pCollect->GetCheckedChnList(ids, false);
    else
        ids = CheckedVideoChannels();
    if (ids.size() > kMaxChannels) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels)));
        ids = ids.mid(0, kMaxChannels);
    }
    return ids;
}

void PlayBackForm::GetSelSmartChn(CHN_ID lChnId)
{
    if (m_nPlaybackType != PB_TYPE_SMART)
        return;
    m_listCheckedChn = QList<CHN_ID>{lChnId};
    int year = 0;
    int month = 0;
    m_pCalendar->GetCurrentPage(year, month);
    OnCalendarCurrentPageChanged(year, month);
}

CHN_ID PlayBackForm::CurSmartChannel() const
{
    return m_pGroupPanel->GetCurItemId(TREE_NODE_CHANNEL);
}

void PlayBackForm::slotSidebarClick(SIDEBAR_BTN_E eBtn)
{
    switch (eBtn) {
    case SIDEBAR_BTN_VIDEO_CHANNEL: m_pStack->setCurrentWidget(m_pGroupPanel); break;
    case SIDEBAR_BTN_FAVORITES: m_pStack->setCurrentWidget(m_pCollect); break;
    case SIDEBAR_BTN_VIEW: m_pStack->setCurrentWidget(m_pView); break;
    default: break;
    }
}

void PlayBackForm::RequestMonthMarks(int nYear, int nMonth)
{
    VideoPlay* pane = SelPane();
    if (!pane || !pane->GetPlaybackMgr() || m_listCheckedChn.isEmpty())
        return;
    CRecMonthInfo query;
    for (CHN_ID id : m_listCheckedChn)
        query.listChnId.push_back(id);
    query.nRecordSrc = m_eRecordSrc == RECORD_SRC_LOCAL ? RECORD_SRC_LOCAL : static_cast<int>(kPbMaskRemote);
    query.nYear = nYear;
    query.nMonth = nMonth;
    query.nRecordType = kPbRecordTypeAll;
    pane->GetPlaybackMgr()->SearchRecDailyStatus(static_cast<uint>(query.nRecordSrc), query);
}

void PlayBackForm::OnCalendarCurrentPageChanged(int nYear, int nMonth)
{
    RequestMonthMarks(nYear, nMonth);
}

void PlayBackForm::OnRefreshDailyRecResult(CRecMonthResult& result)
{
    m_pCalendar->SetRecMonthResult(result);
    m_pTimeline->GetCalendar()->SetRecMonthResult(result);
}

void PlayBackForm::OnPopCalendarDailyRec(QDate oDate)
{
    RequestMonthMarks(oDate.year(), oDate.month());
}

void PlayBackForm::OnCalendarClicked(QDate oDate)
{
    m_oCurDate = oDate;
}

// Channels go to the windows from the selected one on (at most up to the
// 16th); each window searches its day and plays it.
void PlayBackForm::SearchChannels(const QList<CHN_ID>& listChn, const QDate& oDate)
{
    const int first = SelPaneIndex();
    if (first < 0 || first >= kPbPaneCount) {
        SYS_LOG_AT(3, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(first));
        return;
    }
    const int count = qMin(listChn.size(), kPbPaneCount - first);
    const uint mask = m_eRecordSrc == RECORD_SRC_LOCAL ? static_cast<uint>(RECORD_SRC_LOCAL) : kPbMaskRemote;
    if (m_bSyncMode) {
        // The clock of the day played before would take every window back to
        // that day: in step the new day waits for Play or a click on the timeline.
        m_bSyncPaused = true;
        m_pTimeline->SetSyncPause(true);
        m_pTimeline->ClearSyncTime();
    }
    for (int i = 0; i < count; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(first + i);
        VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
        if (!mgr)
            continue;
        if (pane->GetPlayStatus().nPlayType != 0)
            pane->StopPlay();
        mgr->ClosePlayback();
        mgr->oDate = oDate;
        mgr->SetSync(m_bSyncMode);
        if (m_bSyncMode)
            mgr->SearchRecord(listChn.at(i), mask, kPbRecordTypeAll, oDate);
        else
            mgr->SearchAndPlayback(listChn.at(i), mask, kPbRecordTypeAll, oDate);
        if (listChn.at(i) > 0 && !m_pGroupPanel->listPlayingChn.contains(listChn.at(i)))
            m_pGroupPanel->listPlayingChn << listChn.at(i);
    }
    m_pCalendar->ClearRecMonthResult();
    const int needed = first + count;
    if (needed > CCommonUtil::GetWndCountByViewLayout(m_pVideoPlay->GetCurLayout()))
        m_pVideoPlay->SetPaneLayoutByNum(needed);
    m_pGroupPanel->DelayRefresh();
    m_pGroupPanel->ClearChecked();
    m_pCollect->ClearChecked();
}

void PlayBackForm::on_btnQuery_clicked()
{
    if (m_pStack->currentWidget() == m_pView) {
        const long long viewId = m_pView->GetCurViewId();
        CServiceManager* svc = Svc();
        CViewBean view;
        if (viewId != -1 && svc && svc->ViewGetElement(viewId, view) == SVC_OK)
            OnViewRecordSearch(view);
        return;
    }
    if (m_nPlaybackType == PB_TYPE_SMART) {
        SmartSearchQuery();
        return;
    }
    const QList<CHN_ID> ids = GetSelIdList();
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select video channels.")));
        return;
    }
    SearchByType(ids);
}

// A saved view searched pane by pane: a pane without a linked channel
// searches channel 0, so every channel keeps its place in the view.
void PlayBackForm::OnViewRecordSearch(CViewBean& oView)
{
    if (m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_LOCAL_RECORD)
        m_pVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(oView.nLayout));
    OnCloseAll();
    if (SelPaneIndex() != 0)
        m_pVideoPlay->SetSelPane(0);
    const int panes = qMin(kPbPaneCount, CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(oView.nLayout)));
    CServiceManager* svc = Svc();
    QList<CHN_ID> ids;
    // Panes the view leaves empty count too: the next channel stays in its pane.
    const int last = oView.mapRes.empty() ? -1 : oView.mapRes.rbegin()->first;
    for (int pane = 0; pane < panes && pane <= last; ++pane) {
        long long chn = 0;
        auto it = oView.mapRes.find(pane);
        if (it == oView.mapRes.end() || !svc || svc->ViewCheckLinkChannel(false, it->second.strDevCode, chn) != 1)
            chn = 0;
        ids << chn;
    }
    SearchByType(ids);
}

void PlayBackForm::SearchByType(const QList<CHN_ID>& ids)
{
    switch (m_nPlaybackType) {
    case PB_TYPE_NORMAL:
    case PB_TYPE_LOCAL_RECORD:
        m_oCurDate = m_pCalendar->GetSelectedDate().isValid() ? m_pCalendar->GetSelectedDate() : QDate::currentDate();
        m_pTimeline->SetDate(m_oCurDate);
        SearchChannels(ids, m_oCurDate);
        break;
    case PB_TYPE_EVENT:
    case PB_TYPE_VCA:
        SearchEventRecords(ids);
        break;
    case PB_TYPE_LOCAL_PICTURE:
        SearchPictures(ids);
        break;
    default:
        SYS_LOG_AT(3, kPbFormSource, __LINE__, QStringLiteral("Invalid playback type [%1]").arg(m_nPlaybackType));
        break;
    }
}

// The searched channels show as playing in the tree; the checks go.
void PlayBackForm::HandSearchedChannels(const QList<CHN_ID>& listChn)
{
    m_pGroupPanel->listPlayingChn = listChn;
    m_pGroupPanel->DelayRefresh();
    m_pGroupPanel->ClearChecked();
    m_pCollect->ClearChecked();
}

// Event and VCA recordings of at most a week, all channels in one request.
void PlayBackForm::SearchEventRecords(const QList<CHN_ID>& listChn)
{
    const QDateTime start = m_pStartTime->dateTime();
    const QDateTime end = m_pEndTime->dateTime();
    if (!CheckTimeRange(start, end, 604800))
        return;
    OnCloseAll();
    m_mapAlarmRecords.clear();
    VideoPlay* pane = m_pVideoPlay->GetPane(0);
    if (!pane || !pane->GetPlaybackMgr())
        return;
    QList<CHN_ID> chns = listChn;
    pane->GetPlaybackMgr()->SearchAlarmRecord(chns, RECORD_SRC_DEVICE,
                                              GetRecordTypeCode(m_pRcdType->currentData(Qt::UserRole).toInt()), start, end);
    HandSearchedChannels(listChn);
}

void PlayBackForm::SearchPictures(const QList<CHN_ID>& listChn)
{
    const QDateTime start = m_pStartTime->dateTime();
    const QDateTime end = m_pEndTime->dateTime();
    if (!CheckTimeRange(start, end, -1))
        return;
    OnCloseAll();
    m_pPicturePanel->ResetPictures();
    m_pRightPanel->oPlayback_PicView->Clear();
    VideoPlay* pane = m_pVideoPlay->GetPane(0);
    if (!pane || !pane->GetPlaybackMgr())
        return;
    QList<CHN_ID> chns = listChn;
    pane->GetPlaybackMgr()->SearchPicture(chns, start, end);
    HandSearchedChannels(listChn);
}

void PlayBackForm::OnRefreshAlarmRec(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pResult)
{
    // The sender frees the map once this returns: keep a copy.
    m_mapAlarmRecords = pResult ? *pResult : QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>();
    m_pRightPanel->oPlayback_FileView->SetAlarmRecords(m_mapAlarmRecords);
    RefreshCtrl();
}

void PlayBackForm::OnRefreshPicture(std::map<CHN_ID, SNAP_LIST>& mapPicture)
{
    std::map<CHN_ID, SNAP_LIST> copy = mapPicture;
    m_pRightPanel->oPlayback_PicView->SetPictureMap(copy);
    m_pPicturePanel->SetPictureMap(copy);
}

// ---- Smart search: motion in marked cells of one channel's day

void PlayBackForm::SmartSearchQuery()
{
    const CHN_ID chn = CurSmartChannel();
    if (chn < 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select video channels.")));
        return;
    }
    QDate day = m_pCalendar->GetSelectedDate();
    if (!day.isValid())
        day = QDate::currentDate();
    m_pTimeline->SetDate(day);
    m_oCurDate = day;
    VideoPlay* pane = m_pVideoPlay->GetPane(0);
    if (!pane || !pane->GetPlaybackMgr())
        return;
    if (pane->GetPlayStatus().nPlayType != 0)
        pane->StopPlay();
    pane->GetPlaybackMgr()->ClosePlayback();
    pane->GetPlaybackMgr()->oDate = day;
    StartSmartSearch(false, m_pTimeline->GetPlaySrc());
    m_pPlayCtrl->SetSmartEditChecked(true);
}

void PlayBackForm::StartSmartSearch(bool bSmartOnly, RECORD_SRC_E eSrc)
{
    VideoPlay* pane = m_pVideoPlay->GetPane(0);
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr)
        return;
    const int sensitivity = m_pPlayCtrl->GetSensitivity();
    if (bSmartOnly) {
        if (mgr->GetChnId() <= 0)
            return; // nothing loaded to search again
        if (eSrc != RECORD_SRC_CENTER && eSrc != RECORD_SRC_DEVICE && eSrc != RECORD_SRC_BACKUP)
            eSrc = static_cast<RECORD_SRC_E>(mgr->enPlaySrc);
        mgr->SmartRecordSearch(mgr->GetChnId(), static_cast<uint>(eSrc), m_oCurDate, m_pSmartSearch->GetSmartArea(), sensitivity,
                               true);
    } else {
        // Centre and device together: the service answers the first that recorded.
        mgr->SmartRecordSearch(CurSmartChannel(), RECORD_SRC_CENTER | RECORD_SRC_DEVICE, m_oCurDate,
                               m_pSmartSearch->GetSmartArea(), sensitivity, false);
    }
}

void PlayBackForm::OnSmartRecordSearch(bool bSmartOnly)
{
    if (m_nPlaybackType != PB_TYPE_SMART)
        return;
    StartSmartSearch(bSmartOnly, m_pTimeline->GetPlaySrc());
}

void PlayBackForm::OnDrawSmartArea(bool bOn)
{
    if (m_nPlaybackType != PB_TYPE_SMART)
        return;
    if (VideoPlay* pane = m_pVideoPlay->GetPane(0))
        pane->DrawSmartArea(bOn);
}

void PlayBackForm::OnClearOrFullScreenDraw(bool bAll)
{
    if (m_pSmartSearch->IsDrawing())
        m_pSmartSearch->SetAllArea(bAll);
}

void PlayBackForm::OnRefreshRecord(QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, int nWndId)
{
    // Only the day shown: a window closed for a new search reports the day it
    // played, which must not take the timeline back there.
    if (nWndId != SelPaneIndex() || !pRecords || (m_nPlaybackType != PB_TYPE_EVENT && oDate != m_oCurDate))
        return;
    VideoPlay* pane = SelPane();
    const CHN_ID chn = pane && pane->GetPlaybackMgr() ? pane->GetPlaybackMgr()->GetChnId() : -1;
    const int type = pane && pane->GetPlaybackMgr() ? pane->GetPlaybackMgr()->GetRecordType() : kPbRecordTypeAll;
    m_pTimeline->SetRecordResult(chn, oDate, *pRecords, type, pane && pane->GetPlaybackMgr() ? pane->GetPlaybackMgr()->GetCutBeginTime() : -1);
    m_pRightPanel->oPlayback_FileView->SetRecords(chn, oDate, *pRecords);
    LoadZoomPreviews(pane);
    RefreshCtrl();
}

void PlayBackForm::ShowSelPaneResult()
{
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr || mgr->GetChnId() <= 0) {
        m_pTimeline->ClearResult();
        m_pTimeline->SetPlayTime(-1);
        m_pRightPanel->oPlayback_FileView->Clear();
        m_pRightPanel->tag_listView->Clear();
        m_pRightPanel->oPlaybackLockFile->Clear();
        return;
    }
    QDate day = mgr->GetDate();
    QMap<RECORD_SRC_E, RECORD_LIST> records = mgr->mapRecords.value(day);
    m_pTimeline->SetRecordResult(mgr->GetChnId(), day, records, kPbRecordTypeAll, mgr->GetCutBeginTime());
    m_pTimeline->SetPlaySrc(static_cast<RECORD_SRC_E>(mgr->enPlaySrc));
    if (m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_LOCAL_RECORD)
        RefreshPanePanels(day);
}

void PlayBackForm::OnSelPaneRefresh()
{
    if (SelPane())
        m_pZoomTimer->start(kZoomDelayMs);
    ShowSelPaneResult();
    RefreshCtrl();
}

void PlayBackForm::OnFinshRecPlay(RECORD_SRC_E eSrc, int nWndId)
{
    if (nWndId == SelPaneIndex()) {
        m_pTimeline->SetPlaySrc(eSrc);
        m_pRightPanel->SetPlaySrc(eSrc);
    }
    RefreshCtrl();
}

void PlayBackForm::OnFinishClosePlayBack()
{
    m_pTimeline->SetPlaySrc(static_cast<RECORD_SRC_E>(0));
    m_pRightPanel->SetPlaySrc(0);
    RefreshCtrl();
}

void PlayBackForm::OnSetPlayPos(N_TIME_T lTime, int nWndId)
{
    if (nWndId != SelPaneIndex())
        return;
    m_pTimeline->SetPlayTime(lTime > 0 ? lTime : -1);
    m_pRightPanel->oPlayback_FileView->SetPlayPos(lTime);
}

void PlayBackForm::OnGetPlayTime()
{
    VideoPlay* pane = SelPane();
    if (pane && pane->GetPlaybackMgr())
        pane->GetPlaybackMgr()->GetPlayTime();
}

void PlayBackForm::OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E eSrc)
{
    if (m_nPlaybackType == PB_TYPE_SMART) {
        VideoPlay* pane0 = m_pVideoPlay->GetPane(0);
        VideoPlaybackMgr* mgr = pane0 ? pane0->GetPlaybackMgr() : nullptr;
        const CHN_ID chn = mgr ? mgr->GetChnId() : -1;
        if (!mgr || chn <= 0)
            return;
        int begin = 0;
        int end = 0;
        TxtRc::GetDevDayBeginEndTime(chn, m_oCurDate, begin, end, static_cast<RECORD_SRC_E>(0));
        if (lTime < begin || lTime > end)
            return;
        mgr->SetSync(false);
        tagRecordSrc playing = static_cast<tagRecordSrc>(0);
        CServiceManager* svc = Svc();
        if (svc && svc->AvGetPlaySrc(pane0->GetPlayWnd(), playing) == 0 && static_cast<int>(playing) == static_cast<int>(eSrc)) {
            mgr->PlayRecord(lTime, eSrc, m_eSpeed, true, true);
            return;
        }
        int src = eSrc;
        QDate day = m_oCurDate;
        if (mgr->HasRecordOfSource(day, src))
            mgr->SmartRecordSearch(chn, static_cast<uint>(eSrc), day, m_pSmartSearch->GetSmartArea(), m_pPlayCtrl->GetSensitivity(),
                                   true);
        return;
    }
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr || mgr->GetChnId() <= 0)
        return;
    mgr->PlayRecord(lTime, eSrc, m_eSpeed, false, true);
}

void PlayBackForm::OnPlaySyncRecord(QDateTime& oTime, RECORD_SRC_E eSrc)
{
    if (!m_bSyncMode)
        return;
    m_bSyncPaused = false;
    // The one clock every window follows starts here, whoever asked.
    m_pTimeline->StartSyncClock(oTime, eSrc);
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        if (pane && pane->GetPlaybackMgr() && pane->GetPlaybackMgr()->GetChnId() > 0)
            pane->GetPlaybackMgr()->PlaySyncRecord(oTime, eSrc, m_eSpeed, false, true);
    }
    RefreshCtrl();
    m_pRightPanel->oPlayback_FileView->SetPlayTime(oTime);
}

void PlayBackForm::OnSyncPlayTime(RECORD_SRC_E eSrc, QDateTime& oTime, N_TIME_T lThreshold)
{
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        if (pane && pane->GetPlaybackMgr() && pane->GetPlaybackMgr()->GetChnId() > 0)
            pane->GetPlaybackMgr()->SyncPlayTime(eSrc, oTime, lThreshold, m_eSpeed);
    }
    m_pRightPanel->oPlayback_FileView->SetPlayTime(oTime);
}

void PlayBackForm::OnCurDateChanged(QDate oDate)
{
    m_oCurDate = oDate;
    if (!SelPane())
        return;
    // Smart results live only on the timeline: the cached day has none.
    if (m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_LOCAL_RECORD)
        RefreshPanePanels(oDate);
    RefreshCtrl();
}

// The selected window's day on the file list and the tag list: its records
// and its tags (both searched when the window has not got them yet).
void PlayBackForm::RefreshPanePanels(const QDate& oDate)
{
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr) {
        SYS_LOG_AT(3, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(SelPaneIndex()));
        return;
    }
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    RECORDTAG_LIST tags;
    RECORDLOCK_LIST locks;
    if (mgr->GetChnId() > 0 && mgr->GetDateRecords(oDate, records, m_eRecordSrc == RECORD_SRC_LOCAL ? 2000 : 0)) {
        mgr->GetDateTags(oDate, tags);
        mgr->GetDateLocks(oDate, locks);
    }
    m_pRightPanel->oPlayback_FileView->SetRecords(mgr->GetChnId(), oDate, records);
    m_pRightPanel->tag_listView->SetTagList(mgr->GetChnId(), oDate, tags);
    m_pTimeline->SetTagResult(mgr->GetChnId(), oDate, tags);
    if (mgr->GetChnId() > 0)
        m_pRightPanel->oPlaybackLockFile->SetLockList(mgr->GetChnId(), oDate, locks);
    else
        m_pRightPanel->oPlaybackLockFile->Clear();
    m_pTimeline->SetLockResult(mgr->GetChnId(), oDate, locks);
}

void PlayBackForm::RefreshCtrl()
{
    const int sel = SelPaneIndex();
    if (sel > 15) {
        SYS_LOG_AT(3, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(sel));
        return;
    }
    VideoPlay* pane = SelPane();
    if (!pane)
        return;
    CPlayStatusBean status = pane->GetPlayStatus();
    VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
    const int src = mgr ? mgr->enPlaySrc : 0;
    bool noRecords = true;
    if (mgr) {
        for (const RECORD_LIST& list : mgr->mapRecords.value(mgr->GetDate()))
            if (!list.empty())
                noRecords = false;
    }
    if (m_bSyncMode && m_nPlaybackType == PB_TYPE_NORMAL) {
        status.nPlayType = kPbPlayTypeRecord;
        status.bPlaying = !m_bSyncPaused;
        status.bPaused = m_bSyncPaused;
        status.nSpeed = m_eSpeed;
    }
    m_pPlayCtrl->UpdateCtrlStatus(m_bSyncMode, src, noRecords, status, pane->IsLocking());
}

void PlayBackForm::OnPausePlay(bool bPlay)
{
    const bool pause = !bPlay;
    if (m_bSyncMode) {
        m_bSyncPaused = pause;
        m_pTimeline->SetSyncPause(pause);
        for (int i = 0; i < kPbPaneCount; ++i) {
            VideoPlay* pane = m_pVideoPlay->GetPane(i);
            if (pane && pane->GetPlaybackMgr() && IsRecordOpen(pane->GetPlayStatus().nPlayType))
                pane->GetPlaybackMgr()->PausePlay(pause);
        }
        // Windows with nothing open yet start at the clock's time at once.
        if (!pause)
            m_pTimeline->SyncNow();
    } else if (VideoPlay* pane = SelPane()) {
        VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
        const int state = pane->GetPlayStatus().nPlayType;
        if (mgr && (state == kPbPlayTypeRecord || state == kPbPlayTypeFile))
            mgr->PausePlay(pause);
        else if (mgr && mgr->GetChnId() > 0 && bPlay) {
            int pos = 0;
            m_pTimeline->GetPlayPos(pos);
            mgr->PlayRecord(pos > 0 ? pos : m_pTimeline->GetBeginTime(), static_cast<uint>(mgr->enPlaySrc), m_eSpeed, false, true);
        }
    }
    RefreshCtrl();
}

void PlayBackForm::OnChangeSpeed(PLAYBACK_SPEED_E eSpeed)
{
    m_eSpeed = eSpeed;
    m_pTimeline->SetSyncSpeed(eSpeed);
    if (m_bSyncMode) {
        for (int i = 0; i < kPbPaneCount; ++i) {
            VideoPlay* pane = m_pVideoPlay->GetPane(i);
            if (pane && pane->GetPlaybackMgr() && pane->GetPlaybackMgr()->GetChnId() > 0)
                pane->GetPlaybackMgr()->SetPlaySpeed(eSpeed);
        }
    } else if (VideoPlay* pane = SelPane()) {
        if (pane->GetPlaybackMgr())
            pane->GetPlaybackMgr()->SetPlaySpeed(eSpeed);
    }
}

void PlayBackForm::OnSyncPlay(bool bSync)
{
    if (bSync) {
        // Every window starts again from the clock the timeline gives.
        for (int i = 0; i < kPbPaneCount; ++i)
            if (VideoPlay* pane = m_pVideoPlay->GetPane(i))
                if (pane->GetPlayStatus().nPlayType != 0)
                    pane->StopPlay();
        m_pTimeline->SetPlaySrc(RECORD_SRC_DEVICE);
    } else {
        for (int i = 0; i < kPbPaneCount; ++i) {
            VideoPlay* pane = m_pVideoPlay->GetPane(i);
            if (pane && pane->GetPlaybackMgr() && IsRecordOpen(pane->GetPlayStatus().nPlayType))
                pane->GetPlaybackMgr()->PausePlay(false);
        }
        m_pTimeline->SetSyncPause(true);
    }
    m_bSyncMode = bSync;
    m_bSyncPaused = true;
    m_pTimeline->SetSyncMode(bSync);
    if (bSync)
        m_pTimeline->SetSyncSrc(RECORD_SRC_DEVICE);
    if (bSync) {
        m_pTimeline->ClearSyncTime();
        m_pTimeline->SetSyncSpeed(m_eSpeed);
    }
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        if (pane && pane->GetPlaybackMgr())
            pane->GetPlaybackMgr()->SetSync(bSync);
    }
    RefreshCtrl();
}

void PlayBackForm::OnCloseAll()
{
    if (m_bSyncMode) {
        m_bSyncPaused = true;
        m_pTimeline->SetSyncPause(true);
        m_pTimeline->ClearSyncTime();
    }
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        if (!pane || !pane->GetPlaybackMgr())
            continue;
        if (pane->GetPlayStatus().nPlayType != 0)
            pane->StopPlay();
        if (pane->GetPlaybackMgr()->GetChnId() > 0)
            pane->GetPlaybackMgr()->ClosePlayback();
    }
    ClearRecordData();
    m_pTimeline->SetPlayTime(-1);
    m_pGroupPanel->listPlayingChn.clear();
    m_pGroupPanel->DelayRefresh();
    RefreshCtrl();
}

void PlayBackForm::ClearRecordData()
{
    m_pRightPanel->oPlayback_FileView->Clear();
    m_pRightPanel->tag_listView->Clear();
    m_pRightPanel->oPlaybackLockFile->Clear();
    m_pTimeline->ClearResult();
    m_pTimeline->SetPlaySrc(static_cast<RECORD_SRC_E>(0));
}

bool PlayBackForm::IsRecordOpen(int nState)
{
    return nState == kPbPlayTypeRecord || nState == kPbPlayTypeFile;
}

void PlayBackForm::OnStop()
{
    if (m_bSyncMode) {
        m_bSyncPaused = true;
        m_pTimeline->SetSyncPause(true);
        m_pTimeline->ClearSyncTime();
        for (int i = 0; i < kPbPaneCount; ++i)
            if (VideoPlay* pane = m_pVideoPlay->GetPane(i))
                if (pane->GetPlayStatus().nPlayType != 0)
                    pane->StopPlay();
    } else if (VideoPlay* pane = SelPane()) {
        if (pane->GetPlayStatus().nPlayType != 0)
            pane->StopPlay();
    }
    m_pTimeline->SetPlayTime(-1);
    m_pRightPanel->oPlayback_FileView->ResetFile();
    m_pRightPanel->oPlayback_FileView->RefreshTree();
    RefreshCtrl();
}

// Frame steps only while a recording plays (not a local file, not idle).
void PlayBackForm::OnStepBack()
{
    VideoPlay* pane = SelPane();
    if (pane && pane->GetPlayStatus().nPlayType == kPbPlayTypeRecord)
        pane->StepBack();
    RefreshCtrl();
}

void PlayBackForm::OnStepForward()
{
    VideoPlay* pane = SelPane();
    if (pane && pane->GetPlayStatus().nPlayType == kPbPlayTypeRecord)
        pane->StepForward();
    RefreshCtrl();
}

void PlayBackForm::OnPlayWndRecord(int nPaneId)
{
    m_pVideoPlay->SetSelPane(nPaneId);
    OnPausePlay(true);
}

// From the begin forwards, or from the end backwards; in step, every window at that moment.
void PlayBackForm::PlayRecordInRange(N_TIME_T lBegin, N_TIME_T lEnd)
{
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr) {
        SYS_LOG_AT(3, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(SelPaneIndex()));
        return;
    }
    const RECORD_SRC_E src = static_cast<RECORD_SRC_E>(mgr->enPlaySrc > 0 ? mgr->enPlaySrc : m_eRecordSrc);
    if (!m_bSyncMode) {
        const int speed = pane->GetPlayStatus().nSpeed > 0 ? pane->GetPlayStatus().nSpeed : m_eSpeed;
        OnPlayRecord(CCommonUtil::IsPlayForward(speed) ? lBegin : lEnd, src);
        return;
    }
    const N_TIME_T t = CCommonUtil::IsPlayForward(m_eSpeed) ? lBegin : lEnd;
    QDateTime local = TxtRc::SwitchTimeToLocal(mgr->GetChnId(), t, static_cast<RECORD_SRC_E>(0));
    OnPlaySyncRecord(local, src);
}

void PlayBackForm::OnPlayTagTime(N_TIME_T lTime, int nAdvance)
{
    PlayRecordInRange(lTime - nAdvance, lTime + nAdvance);
}

void PlayBackForm::slotPlayRecordByTime(CRecordBean* pRecord)
{
    if (!pRecord)
        return;
    const CRecordBean record = *pRecord;
    if (m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_LOCAL_RECORD) {
        PlayRecordInRange(record.nBeginTime, record.nEndTime);
        return;
    }
    VideoPlay* pane = m_pVideoPlay->GetPane(0);
    if (pane && pane->GetPlaybackMgr()) {
        CRecordBean copy = record;
        pane->GetPlaybackMgr()->PlayRecordByTime(copy, 0);
    }
    m_zoomPreviews[0]->PlayRecordFile(&record);
}

void PlayBackForm::slotPlayRecordByFile(CRecordBean* pRecord)
{
    if (!pRecord)
        return;
    CRecordBean record = *pRecord;
    if (m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_LOCAL_RECORD) {
        PlayRecordInRange(record.nBeginTime, record.nEndTime);
        return;
    }
    // Event and VCA results play in the single window.
    m_pVideoPlay->SetSelPane(0);
    if (VideoPlay* pane = m_pVideoPlay->GetPane(0))
        if (pane->GetPlaybackMgr())
            pane->GetPlaybackMgr()->PlayRecordByFile(record);
}

// ---- Tags: marks on centre recordings

bool PlayBackForm::CheckTagSupported() const
{
    if (m_pTimeline->GetPlaySrc() == RECORD_SRC_CENTER)
        return true;
    SYS_LOG_AT(2, kPbFormSource, __LINE__, QStringLiteral("Dev tag record not support"));
    return false;
}

void PlayBackForm::AddTag(const QString& strName, N_TIME_T lTime)
{
    if (lTime <= 0)
        return;
    CPlaybackTagInfo tag;
    tag.strTagName = strName.toStdString();
    tag.nTagTime = lTime;
    if (m_bSyncMode) {
        for (int i = 0; i < kPbPaneCount; ++i) {
            VideoPlay* pane = m_pVideoPlay->GetPane(i);
            if (!pane || !pane->GetPlaybackMgr() || pane->GetPlayStatus().nPlayType != kPbPlayTypeRecord)
                continue;
            CPlaybackTagInfo mine = tag;
            mine.lChnId = pane->GetPlayStatus().lChnId;
            mine.nReserved = pane->GetPlayStatus().nReserved;
            pane->GetPlaybackMgr()->AddTag(mine, static_cast<uint>(m_pTimeline->GetPlaySrc()));
        }
        return;
    }
    VideoPlay* pane = SelPane();
    if (!pane || !pane->GetPlaybackMgr())
        return;
    tag.lChnId = pane->GetPlaybackMgr()->GetChnId();
    tag.nReserved = pane->GetPlayStatus().nReserved;
    pane->GetPlaybackMgr()->AddTag(tag, static_cast<uint>(pane->GetPlaybackMgr()->enPlaySrc));
}

void PlayBackForm::OnQuickTag()
{
    if (!CheckTagSupported())
        return;
    int pos = -1;
    m_pTimeline->GetPlayPos(pos);
    AddTag(QStringLiteral("TAG"), pos);
}

int PlayBackForm::ExecTagDialog(PlaybackCustomTag& dialog)
{
    return dialog.exec();
}

void PlayBackForm::OnDetailTag()
{
    VideoPlay* pane = SelPane();
    if (!CheckTagSupported() || !pane || !pane->GetPlaybackMgr())
        return;
    OnPausePlay(false);
    int pos = -1;
    m_pTimeline->GetPlayPos(pos);
    PlaybackCustomTag dialog(nullptr);
    dialog.SetTagInfo(QString(), TxtRc::GetDevTimeString(pane->GetPlaybackMgr()->GetChnId(), pos));
    if (ExecTagDialog(dialog) == 1) {
        QString name;
        dialog.GetTagName(name);
        AddTag(name, pos);
    }
    OnPausePlay(true);
}

void PlayBackForm::OnModifyOrDelTag(CPlaybackTagInfo& oTag, bool bDel)
{
    VideoPlay* pane = SelPane();
    if (pane && pane->GetPlaybackMgr())
        pane->GetPlaybackMgr()->ModifyTag(oTag, bDel, false);
}

void PlayBackForm::OnFinishTagModifyDel(CPlaybackTagInfo& oTag, bool bDel)
{
    m_pRightPanel->tag_listView->FinishTagModifyDel(oTag, bDel);
    VideoPlay* pane = SelPane();
    if (pane && pane->GetPlaybackMgr() && pane->GetPlaybackMgr()->GetChnId() == oTag.lChnId) {
        RECORDTAG_LIST tags;
        pane->GetPlaybackMgr()->GetDateTags(m_oCurDate, tags);
        m_pTimeline->SetTagResult(oTag.lChnId, m_oCurDate, tags);
    }
}

void PlayBackForm::OnFinishAddTag(CPlaybackTagInfo& oTag, int nPaneId)
{
    if (nPaneId != SelPaneIndex())
        return;
    VideoPlay* pane = SelPane();
    if (!pane || !pane->GetPlaybackMgr())
        return;
    RECORDTAG_LIST tags;
    pane->GetPlaybackMgr()->GetDateTags(m_oCurDate, tags);
    m_pRightPanel->tag_listView->SetCurTagKey(oTag);
    m_pRightPanel->tag_listView->SetTagList(oTag.lChnId, m_oCurDate, tags);
    m_pTimeline->SetTagResult(oTag.lChnId, m_oCurDate, tags);
    m_pRightPanel->SetTagBtnChecked(true);
}

void PlayBackForm::OnRefreshRecordTag(QDate oDate, RECORDTAG_LIST& listTag, int nPaneId)
{
    if (nPaneId != SelPaneIndex() || (m_nPlaybackType != PB_TYPE_EVENT && oDate != m_oCurDate))
        return;
    VideoPlay* pane = SelPane();
    const CHN_ID chn = pane && pane->GetPlaybackMgr() ? pane->GetPlaybackMgr()->GetChnId() : -1;
    RECORDTAG_LIST tags = listTag;
    m_pRightPanel->tag_listView->SetTagList(chn, oDate, tags);
    m_pTimeline->SetTagResult(chn, oDate, tags);
}

void PlayBackForm::on_oDivider_clicked()
{
    m_bRightPanelShown = !m_bRightPanelShown;
    m_pDivider->show();
    m_pRightPanel->setVisible(m_bRightPanelShown);
    m_pDivider->setChecked(!m_bRightPanelShown);
    // Points where the panel goes: right to fold it away, left to bring it back.
    m_pDivider->setText(m_bRightPanelShown ? QStringLiteral("\u203A") : QStringLiteral("\u2039"));
}

void PlayBackForm::on_pushButton_clicked()
{
    const bool show = m_pTimeline->isHidden();
    m_pTimeline->setVisible(show);
    m_pPushButton->setChecked(show);
}

void PlayBackForm::PlaceCtrlBar(bool bWithTimeline)
{
    const QRect screen = QApplication::desktop()->screenGeometry(this);
    int bottom = screen.bottom() + 1;
    if (m_pPushBtnFrame->isVisible())
        bottom -= m_pPushBtnFrame->height();
    if (bWithTimeline && m_pTimeline->isVisible())
        bottom -= m_pTimeline->height();
    m_pPlayCtrl->setGeometry(0, bottom - m_pPlayCtrl->height() - screen.top(), screen.width(), m_pPlayCtrl->height());
}

void PlayBackForm::OnFullScreen()
{
    if (!m_bFullScreen) {
        m_pLiveFrm->setProperty("state", QStringLiteral("active"));
        m_pLine->hide();
        m_pPushBtnFrame->show();
        m_pBlankFrame->show();
        m_bFullScreen = true;
        AdjustPanels();
        m_pTimeline->hide();
        m_pPushButton->setChecked(false);
        PlaceCtrlBar(false);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        QTimer::singleShot(100, this, &PlayBackForm::OnFullScreenTimeout);
    } else {
        m_pLiveFrm->setProperty("state", QStringLiteral("normal"));
        m_pLine->show();
        m_bFullScreen = false;
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        showNormal();
        emit sig_full_screen(m_ePageId, false);
        AdjustPanels();
        m_pBlankFrame->hide();
        m_pPushBtnFrame->hide();
    }
    Repolish(m_pLiveFrm);
    m_pPlayCtrl->SetFullScreenBtn(m_bFullScreen);
    m_pVideoPlay->SetFullScreenState(m_bFullScreen);
}

void PlayBackForm::OnFullScreenTimeout()
{
    if (!m_bFullScreen)
        return;
    emit sig_full_screen(m_ePageId, true);
    showFullScreen();
    setGeometry(QApplication::desktop()->screenGeometry(this));
}

bool PlayBackForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bFullScreen) {
        if (watched == m_pPlayCtrl && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)) {
            if (!m_pPlayCtrl->GetLayoutPicker()->isVisible())
                m_pPlayCtrl->hide();
        } else if (watched == m_pBlankFrame && event->type() == QEvent::Enter) {
            PlaceCtrlBar(true);
            m_pPlayCtrl->show();
        }
    }
    return PageForm::eventFilter(watched, event);
}

void PlayBackForm::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
    PageForm::keyReleaseEvent(event);
}

void PlayBackForm::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    PageForm::showEvent(event);
}

void PlayBackForm::hideEvent(QHideEvent* event)
{
    OnBarZoomPreviewHide();
    PageForm::hideEvent(event);
}

void PlayBackForm::OnPageClose()
{
    m_pZoomTimer->stop();
    OnBarZoomPreviewHide();
    LoadZoomPreviews(nullptr);
    m_pSmartSearch->SetAllArea(true);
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
    m_pCalendar->ShowDateTime(QDateTime::currentDateTime());
    m_nPlaybackType = PB_TYPE_NONE;
    m_pPicturePanel->ResetPictures();
    m_pRightPanel->oPlayback_PicView->Clear();
    m_eRecordSrc = RECORD_SRC_DEVICE;
    m_pBtnDevice->setChecked(true);
    m_pRcdType->setCurrentIndex(m_pRcdType->findData(0, Qt::UserRole));
    m_pRcdType->setEnabled(true);
    OnSetPlaybackType(m_pRcdType->currentIndex());
    m_bSyncMode = false;
    m_eSpeed = PLAYBACK_SPEED_1;
    m_bSyncPaused = true;
}

// ---- Locks

void PlayBackForm::OnLockRecord(bool bStart)
{
    VideoPlay* pane = SelPane();
    if (!pane || !pane->GetPlaybackMgr()) {
        SYS_LOG_AT(3, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(SelPaneIndex()));
        return;
    }
    int pos = 0;
    if (m_bSyncMode)
        m_pTimeline->GetPlayPos(pos);
    pane->GetPlaybackMgr()->OnLockRecord(bStart, false, m_bSyncMode, m_bSyncMode ? pos : 0);
    RefreshCtrl();
}

void PlayBackForm::OnSetRecordLockStartTime(N_TIME_T lTime, int nPaneId)
{
    if (nPaneId == SelPaneIndex())
        m_pTimeline->SetLockBegin(lTime);
}

int PlayBackForm::ExecLockDialog(PlaybackLockDetail& dialog)
{
    return dialog.exec();
}

void PlayBackForm::OnSetRecordLock(N_TIME_T lBegin, N_TIME_T lEnd)
{
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr) {
        SYS_LOG_AT(3, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(SelPaneIndex()));
        return;
    }
    CPlaybackLockInfo lock;
    lock.lChnId = mgr->GetChnId();
    lock.nRecordSrc = mgr->enPlaySrc;
    lock.nBeginTime = lBegin;
    lock.nEndTime = lEnd;
    lock.nPlayStatus = pane->GetPlayStatus().nReserved;
    PlaybackLockDetail dialog(nullptr);
    dialog.SetLockInfo(lock);
    if (ExecLockDialog(dialog) == QDialog::Accepted)
        mgr->LockRecord(dialog.oLockInfo);
    RefreshCtrl();
}

void PlayBackForm::OnUnlockRecord(CPlaybackLockInfo* pLockInfo)
{
    VideoPlay* pane = SelPane();
    if (!pane || !pane->GetPlaybackMgr()) {
        SYS_LOG_AT(3, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(SelPaneIndex()));
        return;
    }
    if (!pLockInfo) {
        SYS_LOG_AT(4, kPbFormSource, __LINE__, QStringLiteral("pLockInfo is null"));
        return;
    }
    pane->GetPlaybackMgr()->UnlockRecord(*pLockInfo);
}

void PlayBackForm::OnShowLock(CPlaybackLockInfo* pLockInfo)
{
    if (!pLockInfo) {
        SYS_LOG_AT(4, kPbFormSource, __LINE__, QStringLiteral("pLockInfo is null"));
        return;
    }
    m_pRightPanel->oPlaybackLockFile->SelectLock(pLockInfo);
    m_pTimeline->OnShowLock(pLockInfo);
}

void PlayBackForm::OnFinishAddLock(CPlaybackLockInfo& oLockInfo, int nPaneId)
{
    if (nPaneId != SelPaneIndex())
        return;
    VideoPlay* pane = SelPane();
    if (!pane || !pane->GetPlaybackMgr())
        return;
    RECORDLOCK_LIST locks;
    pane->GetPlaybackMgr()->GetDateLocks(m_oCurDate, locks);
    CPlaybackLockInfo lock = oLockInfo;
    m_pRightPanel->oPlaybackLockFile->SetLockList(lock.lChnId, m_oCurDate, locks);
    m_pRightPanel->oPlaybackLockFile->SelectLock(&lock);
    m_pTimeline->SetLockResult(lock.lChnId, m_oCurDate, locks);
    m_pTimeline->OnShowLock(&lock);
    m_pRightPanel->SetLockBtnChecked(true);
}

void PlayBackForm::OnFinishDelLock(int nPaneId, CPlaybackLockInfo& oInfo)
{
    if (nPaneId != SelPaneIndex())
        return;
    CPlaybackLockInfo lock = oInfo;
    m_pRightPanel->oPlaybackLockFile->RemoveLock(lock);
    m_pTimeline->OnDelLock(lock);
}

void PlayBackForm::OnRefreshRecordLock(QDate oDate, RECORDLOCK_LIST& listLock, int nPaneId)
{
    if (nPaneId != SelPaneIndex() || oDate != m_oCurDate)
        return;
    VideoPlay* pane = SelPane();
    const CHN_ID chn = pane && pane->GetPlaybackMgr() ? pane->GetPlaybackMgr()->GetChnId() : -1;
    if (chn <= 0)
        return;
    RECORDLOCK_LIST locks = listLock;
    m_pRightPanel->oPlaybackLockFile->SetLockList(chn, oDate, locks);
    m_pTimeline->SetLockResult(chn, oDate, locks);
}
