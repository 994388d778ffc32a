#include "video_play.h"
#include "ChannelRights.h"
#include "core/plain_text.h"
#include "core/svc.h"

#include "actionmanager.h"
#include "customslider.h"
#include "playareas.h"
#include "playwindows.h"
#include "video_background.h"
#include "video_playbackmgr.h"
#include "video_playmanualstatus.h"
#include "videoplayctrl.h"
#include "videoplaystatus.h"
#include "videoplaystatusbean.h"

#include "face/videoctrlpanelbtn.h"
#include "ptz/videoptzmanager.h"

#include "core/pop_info.h"
#include "core/queuedcalls.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "widgets/fitpicture.h"

#include "CommonUtil.h"
#include "SvcEvents.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <QtCore/QTimer>

namespace {

QString HandleText(N_HWND hWnd)
{
    return QStringLiteral("0x") + QString::number(reinterpret_cast<quintptr>(hWnd), 16);
}

// Channel names are stored as UTF-8.
QString ChannelName(const CChannelBean& oChn) { return QString::fromUtf8(oChn.strChnName.c_str()); }

} // namespace

// ---------------------------------------------------------------- VideoLabel

void VideoLabel::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMoveSig(e->pos());
    QLabel::mouseMoveEvent(e);
}

// ---------------------------------------------------------------- VideoSeqDisplay

VideoSeqDisplay::VideoSeqDisplay(VideoPlay* pWindow) : QObject(nullptr), pWnd(pWindow)
{
    oPatrol.lId = -1;
}

QString VideoSeqDisplay::WndText() const { return HandleText(pWnd->GetPlayWnd()); }

void VideoSeqDisplay::Start(long long lId)
{
    CServiceManager* pSvc = Svc();
    CPatrolBean oNew;
    if (!pSvc || pSvc->PatrolGetElement(lId, oNew) != 0 || oNew.vecPatrolRes.empty()) {
        Stop();
        return;
    }
    oPatrol = oNew;
    bPaused = false;
    nResIndex = 0;
    SYS_LOG(2, QStringLiteral("Start wnd [%1] seq display [%2][%3]")
                   .arg(WndText(), QString::fromStdString(oPatrol.strName))
                   .arg(oPatrol.lId));
    PlayCurrent();
    emit start_timer(oPatrol.nInterval * 1000);
}

void VideoSeqDisplay::Stop()
{
    SYS_LOG(2, QStringLiteral("Stop wnd [%1] seq display [%2][%3]")
                   .arg(WndText(), QString::fromStdString(oPatrol.strName))
                   .arg(oPatrol.lId));
    oPatrol.lId = -1;
    nResIndex = 0;
    bPaused = false;
    emit start_timer(kRetryMs);
}

void VideoSeqDisplay::PlayCurrent()
{
    if (oPatrol.lId <= 0) {
        SYS_LOG(3, QStringLiteral("Invalid res [%1]").arg(oPatrol.lId));
        return;
    }
    const int nCount = static_cast<int>(oPatrol.vecPatrolRes.size());
    if (nCount == 0)
        return;
    if (nResIndex < 0)
        nResIndex = nCount - 1;
    else if (nResIndex >= nCount)
        nResIndex = 0;
    const CPatrolRes& r = oPatrol.vecPatrolRes[static_cast<size_t>(nResIndex)];
    CViewRes oRes;
    oRes.nType = 0;
    oRes.lChnId = r.lChnId;
    oRes.nStream = r.nStream;
    oRes.nPreset = r.nPreset;
    oRes.strDevCode = r.strDevCode;
    oRes.nRecord = 0;
    pWnd->PlayViewRes(oRes, static_cast<PLAY_TYPE_E>(0));
}

void VideoSeqDisplay::Next()
{
    if (oPatrol.lId <= 0)
        return;
    ++nResIndex;
    PlayCurrent();
    if (!bPaused)
        emit start_timer(oPatrol.nInterval * 1000);
}

void VideoSeqDisplay::Prev()
{
    if (oPatrol.lId <= 0) {
        SYS_LOG(3, QStringLiteral("Invalid res [%1]").arg(oPatrol.lId));
        return;
    }
    --nResIndex;
    PlayCurrent();
    if (!bPaused)
        emit start_timer(oPatrol.nInterval * 1000);
}

void VideoSeqDisplay::TogglePause()
{
    if (oPatrol.lId <= 0) {
        SYS_LOG(3, QStringLiteral("Invalid res [%1]").arg(oPatrol.lId));
        return;
    }
    const bool bWasPaused = bPaused;
    bPaused = !bPaused;
    if (bWasPaused)
        emit start_timer(oPatrol.nInterval * 1000);
    else
        emit stop_timer();
}

void VideoSeqDisplay::OnTimeout()
{
    if (oPatrol.lId <= 0) {
        pWnd->RetryLinkChannel();
        return;
    }
    ++nResIndex;
    PlayCurrent();
}

// ---------------------------------------------------------------- VideoPlay

VideoPlay::VideoPlay(bool bLiveIn, int nIndex, int nScreen, QWidget* parent, int nKind, TAB_PAGE_E enPage)
    : QWidget(parent), bScreenMenu(false), nPaneIndex(nIndex), nScreenId(nScreen), bLive(bLiveIn), ptPress(0, 0),
      nLiveChnId(-1), nLiveStream(255), nWallKind(nKind)
{
    VideoMetaTypes::Register();
    BuildForm(enPage);

    pSlider = new CustomSlider(VideoFrame);
    pSlider->setObjectName(QStringLiteral("playbackInVideoSlider"));
    pSlider->setMaximum(1000);
    pSlider->hide();
    pConSnapTimer = new QTimer(this);
    frame_BK->setFrameShape(QFrame::NoFrame);
    label->setObjectName(QStringLiteral("VideoPlayLabel"));
    pRecTimer = new QTimer;
    pRecTime = new QTime(0, 0, 0);
    connect(pRecTimer, &QTimer::timeout, this, &VideoPlay::Ondisplay);
    label->clear();
    setAcceptDrops(true);

    const N_HWND hWnd = GetPlayWnd();
    pCtrl = new VideoPlayCtrl(hWnd, bLive, VideoFrame);
    pManualStatus = new video_playmanualstatus(VideoFrame);
    pStatus = new VideoPlayStatus(pManualStatus, VideoFrame);
    pStatusBean = new VideoPlayStatusBean(pCtrl, pStatus, pManualStatus);
    pPtzMgr = new VideoPtzManager(pStatusBean, hWnd, nPaneIndex);
    pActions = new ActionManager;
    pPlaybackMgr = new VideoPlaybackMgr(pStatusBean, hWnd, nPaneIndex);
    pSeq = new VideoSeqDisplay(this);
    pThread = new VideoBackThread(pSeq);
    pWorker = new VideoBackground;

    const PlayAreaInfo& area = PlayArea(nScreenId);
    bWallPreview = area.bWallPreview && nWallKind == 1;
    if (area.bWallAudio)
        pStatusBean->SetWallAudio(bWallPreview, false);

    Connect();
    ConnectActions();
    pWorker->moveToThread(pThread);
    pThread->start(QThread::InheritPriority);

    pStatus->SetCloseVisible(false);
    pStatus->hide();
    pCtrl->hide();
    RefreshToolTip();
    setMinimumSize(20, 20);
    label->setMinimumSize(20, 20);
    label->installEventFilter(this);
    oNoVideo->installEventFilter(this);
    oPlayRec->installEventFilter(this);
    oVideoPlayArea->installEventFilter(this);
    VideoFrame->installEventFilter(this);
    oNoVideo->setMouseTracking(true);
    oPlayRec->setMouseTracking(true);

    connect(this, &VideoPlay::report_event, this, &VideoPlay::OnReportEvent, Qt::QueuedConnection);
    RefreshPlayStatus(-1);
    if (CServiceManager* pSvc = Svc())
        pSvc->AttachVideoPlayEvent(this, hWnd);
}

VideoPlay::~VideoPlay()
{
    const N_HWND hWnd = GetPlayWnd();
    CServiceManager* pSvc = Svc();
    if (pSvc)
        pSvc->DetachVideoPlayEvent(hWnd);
    // Event copies already queued to the window are freed unhandled.
    // The page holding the window may be half destroyed already: what is
    // freed here tells nobody.
    bClosing = true;
    const bool bWasBlocked = blockSignals(true);
    pPlaybackMgr->blockSignals(true);
    QueuedCalls::Discard(this);
    // Requests still waiting for the worker free what they carry and call
    // nothing; the one running is finished first.
    QueuedCalls::DiscardOnItsThread(pWorker);
    pThread->quit();
    pThread->wait();
    // Answers already on their way own what they carry: the playback manager
    // takes them before it goes.
    QCoreApplication::sendPostedEvents(pPlaybackMgr, QEvent::MetaCall);
    blockSignals(bWasBlocked);
    if (pSvc) {
        pSvc->AvStopPlay(hWnd);
        pSvc->DetachPlayCtrl(hWnd);
    }
    RemoveFromRegistry();
    pRecTimer->stop();
    delete pSeq;
    delete pWorker;
    delete pPlaybackMgr;
    delete pActions;
    delete pStatusBean;
    delete pPtzMgr;
    delete pCtrl;
    delete pStatus;
    delete pManualStatus;
    delete pSlider;
    delete pRecTimer;
    delete pRecTime;
    delete pThread;
}

void VideoPlay::BuildForm(TAB_PAGE_E enPage)
{
    setObjectName(QStringLiteral("VideoPlay"));
    resize(671, 445);
    setMouseTracking(true);
    setAutoFillBackground(true);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    VideoFrame = new QFrame(this);
    VideoFrame->setObjectName(QStringLiteral("VideoFrame"));
    VideoFrame->setFrameShape(QFrame::Box);
    VideoFrame->setFrameShadow(QFrame::Plain);
    verticalLayout->addWidget(VideoFrame);
    auto* verticalLayout_2 = new QVBoxLayout(VideoFrame);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    oVideoPlayArea = new QWidget(VideoFrame);
    oVideoPlayArea->setObjectName(QStringLiteral("oVideoPlayArea"));
    oVideoPlayArea->setAcceptDrops(true);
    verticalLayout_2->addWidget(oVideoPlayArea);
    auto* horizontalLayout_2 = new QHBoxLayout(oVideoPlayArea);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    frame_BK = new QFrame(oVideoPlayArea);
    frame_BK->setObjectName(QStringLiteral("frame_BK"));
    frame_BK->setFrameShadow(QFrame::Raised);
    horizontalLayout_2->addWidget(frame_BK);
    auto* horizontalLayout = new QHBoxLayout(frame_BK);
    label = new VideoLabel(frame_BK);
    label->setTextFormat(Qt::PlainText); // messages name channels
    label->setLayoutDirection(Qt::LeftToRight);
    label->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(label);
    oNoVideo = new QWidget(frame_BK);
    oNoVideo->setObjectName(QStringLiteral("oNoVideo"));
    horizontalLayout->addWidget(oNoVideo);
    oPlayRec = new QWidget(frame_BK);
    oPlayRec->setObjectName(QStringLiteral("oPlayRec"));
    horizontalLayout->addWidget(oPlayRec);

    // The picture shrinks with the pane: 64 panes leave about 60 px of height.
    auto* pNoVideoLayout = new QHBoxLayout(oNoVideo);
    pNoVideoLayout->setContentsMargins(0, 0, 0, 0);
    pNoVideoPic = new FitPicture(oNoVideo);
    pNoVideoPic->setObjectName(enPage == TAB_PAGE_AUDIO ? QStringLiteral("NoAudio") : QStringLiteral("NoVideo"));
    pNoVideoLayout->addWidget(pNoVideoPic);
    auto* pResumeLayout = new QHBoxLayout(oPlayRec);
    pResumeLayout->setAlignment(Qt::AlignCenter);
    auto* pResume = new VideoCtrlPanelBtn;
    pResume->setObjectName(QStringLiteral("btnResumeInCenter"));
    pResumeLayout->addWidget(pResume);
    connect(pResume, &QPushButton::clicked, this, &VideoPlay::OnClickPlayRecord);
    oPlayRec->hide();
    label->hide();
}

void VideoPlay::Connect()
{
    ConnectWindowAndWorker();
    ConnectManagerToWorker();
    ConnectWorkerToManager();
    ConnectManagerToWindow();
    ConnectOverlaysAndActions();
}

void VideoPlay::ConnectWindowAndWorker()
{
    const auto Q = Qt::QueuedConnection;
    VideoBackground* w = pWorker;

    // Window -> worker.
    connect(this, QOverload<N_HWND>::of(&VideoPlay::start_intercom), w,
            QOverload<N_HWND>::of(&VideoBackground::OnStartIntercom), Q);
    connect(this, QOverload<CHN_ID>::of(&VideoPlay::start_intercom), w,
            QOverload<CHN_ID>::of(&VideoBackground::OnStartIntercom), Q);
    connect(this, &VideoPlay::stop_intercom, w, &VideoBackground::OnStopIntercom, Q);
    connect(this, &VideoPlay::start_sound, w, &VideoBackground::OnStartSound, Q);
    connect(this, &VideoPlay::stop_sound, w, &VideoBackground::OnStopSound, Q);
    connect(this, &VideoPlay::play_live, w, &VideoBackground::OnPlayLive, Q);
    connect(this, &VideoPlay::change_stream, w, &VideoBackground::OnChangeStream, Q);
    connect(this, &VideoPlay::stop_play, w, &VideoBackground::OnStopPlay, Q);
    connect(this, &VideoPlay::goto_preset, w, &VideoBackground::OnGotoPreset, Q);
    connect(this, &VideoPlay::play_trans, w, &VideoBackground::OnPlayTrans, Q);
    connect(this, &VideoPlay::step_back, w, &VideoBackground::OnStepBack, Q);
    connect(this, &VideoPlay::step_forward, w, &VideoBackground::OnStepForward, Q);
    connect(this, &VideoPlay::play_event, w, &VideoBackground::OnPlayEvent, Q);

    // Worker -> window.
    connect(w, &VideoBackground::finish_changestream, this, &VideoPlay::OnFinishChangeStream, Q);
    connect(w, &VideoBackground::finish_playsound, this, &VideoPlay::OnFinishPlaySound, Q);
    connect(w, &VideoBackground::sig_norecord, this, &VideoPlay::OnNoRecord, Q);
}

void VideoPlay::ConnectManagerToWorker()
{
    const auto Q = Qt::QueuedConnection;
    VideoBackground* w = pWorker;
    VideoPlaybackMgr* m = pPlaybackMgr;

    // Playback manager -> worker.
    connect(m, &VideoPlaybackMgr::get_play_time, w, &VideoBackground::OnGetPlayTime, Q);
    connect(m, &VideoPlaybackMgr::sync_play_time, w, &VideoBackground::OnSyncPlayTime, Q);
    connect(m, &VideoPlaybackMgr::set_play_speed, w, &VideoBackground::OnSetPlaySpeed, Q);
    connect(m, &VideoPlaybackMgr::search_record, w, &VideoBackground::OnStartSearch, Q);
    connect(m, &VideoPlaybackMgr::search_picture, w, &VideoBackground::OnStartSearchPic, Q);
    connect(m, &VideoPlaybackMgr::search_and_playback, w, &VideoBackground::OnSearchAndPlayback, Q);
    connect(m, &VideoPlaybackMgr::search_alarmrec, w, &VideoBackground::OnAlarmRecordSearch, Q);
    connect(m, &VideoPlaybackMgr::record_smartsearch, w, &VideoBackground::OnSmartSearch, Q);
    connect(m, &VideoPlaybackMgr::sigPlayRecordByFile, w, &VideoBackground::OnPlaybackByFile, Q);
    connect(m, QOverload<CHN_ID, RECORD_LIST*, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>::of(&VideoPlaybackMgr::play_record),
            w, QOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int, bool>::of(&VideoBackground::OnPlayback), Q);
    connect(m, QOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, qint32>::of(&VideoPlaybackMgr::play_record), w,
            QOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>::of(&VideoBackground::OnPlayback), Q);
    connect(m, QOverload<QPair<CRecordBean, RECORD_LIST>*, N_TIME_T, N_HWND, qint32>::of(&VideoPlaybackMgr::play_record), w,
            QOverload<QPair<CRecordBean, RECORD_LIST>*, N_TIME_T, N_HWND, int>::of(&VideoBackground::OnPlayback), Q);
    connect(m, &VideoPlaybackMgr::set_play_pos, w, &VideoBackground::OnSetPlayPos, Q);
    connect(m, &VideoPlaybackMgr::pause_play, w, &VideoBackground::OnPausePlay, Q);
    connect(m, &VideoPlaybackMgr::add_tag, w, &VideoBackground::OnAddTag, Q);
    connect(m, QOverload<QList<CHN_ID>*, QDateTime, QDateTime, quint32, QString>::of(&VideoPlaybackMgr::search_tags), w,
            &VideoBackground::OnSearchRecordTags, Q);
    connect(m, QOverload<CHN_ID, QDate, quint32>::of(&VideoPlaybackMgr::search_tags), w,
            &VideoBackground::OnSearchOneChnIdTag, Q);
    connect(m, &VideoPlaybackMgr::modify_del_tag, w, &VideoBackground::OnModifyOrDelTag, Q);
    connect(m, &VideoPlaybackMgr::sig_setsync, w, &VideoBackground::OnSetSync, Q);
    connect(m, &VideoPlaybackMgr::searchrec_dailystatus, w, &VideoBackground::OnSearchRecDailyStatus, Q);
    connect(m, QOverload<CHN_ID, QDate, quint32>::of(&VideoPlaybackMgr::search_locks), w,
            &VideoBackground::OnSearchOneChnLock, Q);
    connect(m, QOverload<QList<CHN_ID>*, QDateTime, QDateTime, quint32>::of(&VideoPlaybackMgr::search_locks), w,
            &VideoBackground::OnSearchRecordLocks, Q);
    connect(m, &VideoPlaybackMgr::add_lock, w, &VideoBackground::OnAddLock, Q);
    connect(m, &VideoPlaybackMgr::del_lock, w, &VideoBackground::OnDelLock, Q);
}

void VideoPlay::ConnectWorkerToManager()
{
    const auto Q = Qt::QueuedConnection;
    VideoBackground* w = pWorker;
    VideoPlaybackMgr* m = pPlaybackMgr;

    // Worker -> playback manager.
    connect(w, &VideoBackground::search_failed, m, &VideoPlaybackMgr::OnSearchFailed, Q);
    connect(w, &VideoBackground::finish_recsearch, m, &VideoPlaybackMgr::OnFinishRecSearch, Q);
    connect(w, QOverload<std::map<CHN_ID, SNAP_LIST>*>::of(&VideoBackground::finish_search), m,
            QOverload<std::map<CHN_ID, SNAP_LIST>*>::of(&VideoPlaybackMgr::OnFinishSearch), Q);
    connect(w, QOverload<QPair<CRecordBean, RECORD_LIST>*>::of(&VideoBackground::finish_search), m,
            QOverload<QPair<CRecordBean, RECORD_LIST>*>::of(&VideoPlaybackMgr::OnFinishSearch), Q);
    connect(w, &VideoBackground::finish_alarmrec_search, m, &VideoPlaybackMgr::OnFinishAlarmSearch, Q);
    connect(w, &VideoBackground::finish_smartsearch, m, &VideoPlaybackMgr::OnFinishSmartSearch, Q);
    connect(w, &VideoBackground::finish_playback, m, &VideoPlaybackMgr::OnFinishPlayback, Q);
    connect(w, &VideoBackground::finish_fileplayback, m, &VideoPlaybackMgr::OnFinishRecFilePlayback, Q);
    connect(w, &VideoBackground::finish_get_play_time, m, &VideoPlaybackMgr::OnFinishGetPlayTime, Q);
    connect(w, QOverload<std::map<CHN_ID, RECORDTAG_LIST>*>::of(&VideoBackground::finish_tagsearch), m,
            &VideoPlaybackMgr::OnFinishTagsSearch, Q);
    connect(w, QOverload<int, QDate, RECORDTAG_LIST*>::of(&VideoBackground::finish_tagsearch), m,
            &VideoPlaybackMgr::OnFinishTagSearch, Q);
    connect(w, &VideoBackground::finish_addtag, m, &VideoPlaybackMgr::OnFinishAddTag, Q);
    connect(w, QOverload<int, QDate, CPlaybackTagInfo*, bool>::of(&VideoBackground::finish_modify_del), m,
            QOverload<int, QDate, CPlaybackTagInfo*, bool>::of(&VideoPlaybackMgr::OnFinishModifyDelTag), Q);
    connect(w, QOverload<int, CPlaybackTagInfo*, bool>::of(&VideoBackground::finish_modify_del), m,
            QOverload<int, CPlaybackTagInfo*, bool>::of(&VideoPlaybackMgr::OnFinishModifyDelTag), Q);
    connect(w, &VideoBackground::finish_rec_dailystatus, m, &VideoPlaybackMgr::OnFinshRecDailyStatus, Q);
    connect(w, QOverload<int, QDate, RECORDLOCK_LIST*>::of(&VideoBackground::finish_locksearch), m,
            QOverload<int, QDate, RECORDLOCK_LIST*>::of(&VideoPlaybackMgr::OnFinishLockSearch), Q);
    connect(w, QOverload<std::map<CHN_ID, RECORDLOCK_LIST>*>::of(&VideoBackground::finish_locksearch), m,
            QOverload<std::map<CHN_ID, RECORDLOCK_LIST>*>::of(&VideoPlaybackMgr::OnFinishLockSearch), Q);
    connect(w, &VideoBackground::finish_addlock, m, &VideoPlaybackMgr::OnFinishAddLock, Q);
    connect(w, &VideoBackground::finish_dellock, m, &VideoPlaybackMgr::OnFinishDelLock, Q);
    connect(w, &VideoBackground::finish_onsetplaypos, m, &VideoPlaybackMgr::finish_setplaypos, Q);
}

void VideoPlay::ConnectManagerToWindow()
{
    const auto Q = Qt::QueuedConnection;
    VideoPlaybackMgr* m = pPlaybackMgr;

    // Playback manager -> window.
    // The marked clip (begin, end) is offered by the clip dialog of the
    // window's recording tools; it is not a start or stop of marking.
    connect(m, &VideoPlaybackMgr::set_err_msg, this, &VideoPlay::setErrMsg);
    connect(m, &VideoPlaybackMgr::reset_panel, this, &VideoPlay::ResetPanel);
    connect(m, &VideoPlaybackMgr::sig_norecord, this, &VideoPlay::OnNoRecord);
    connect(m, &VideoPlaybackMgr::smartplay_success, this, &VideoPlay::OnOpenSmartAreaDrea);
    connect(m, &VideoPlaybackMgr::refresh_slider, this, &VideoPlay::OnRefreshSlider);
    connect(m, &VideoPlaybackMgr::finish_setchannel, this, QOverload<>::of(&VideoPlay::RefreshPlayStatus));
    // The receiver takes ownership of the map, as it does of the worker's answers.
    connect(this, &VideoPlay::finished_search, m, &VideoPlaybackMgr::OnFinishRecSearch, Qt::DirectConnection);
    connect(this, &VideoPlay::play_file, m, &VideoPlaybackMgr::OnPlayFile, Q);
}

void VideoPlay::ConnectOverlaysAndActions()
{
    VideoPlaybackMgr* m = pPlaybackMgr;

    // Slider, overlays, label.
    connect(pSlider, &CustomSlider::moveToPos, m, &VideoPlaybackMgr::OnSetPlayPos);
    connect(pSlider, &QSlider::sliderMoved, m, &VideoPlaybackMgr::OnSetPlayPos);
    connect(pSlider, &CustomSlider::sliderTimeout, m, &VideoPlaybackMgr::SliderTimeOut);
    connect(pSlider, &CustomSlider::mousemove, m, &VideoPlaybackMgr::MouseOnSliderMove);
    connect(pStatus, &VideoPlayStatus::setCtrlPanel, this, &VideoPlay::OnSetCtrlPanel);
    connect(pManualStatus, &video_playmanualstatus::setCtrlPanel, this, &VideoPlay::OnSetCtrlPanel);
    connect(pSlider, &CustomSlider::setCtrlPanel, this, &VideoPlay::OnSetCtrlPanel);
    connect(pStatus, &VideoPlayStatus::size_changed, this, &VideoPlay::ResizeCtrlStatus);
    connect(pManualStatus, &video_playmanualstatus::size_changed, this, &VideoPlay::ResizeCtrlManual);
    connect(label, &VideoLabel::mouseMoveSig, this, &VideoPlay::mouseMoveSlot);
    connect(pStatus->btnClose, &QPushButton::clicked, this, &VideoPlay::OnClickClose);

    // Context actions handled here; the snapshot, recording, PTZ, audio and
    // playback actions are wired by the window's action handlers.
    ActionManager* a = pActions;
    connect(a->pActMaximize, &QAction::triggered, this, &VideoPlay::OnMaximize);
    connect(a->pActFullScreen, &QAction::triggered, this, &VideoPlay::full_screen);
    connect(a->pActSnapshotAll, &QAction::triggered, this, &VideoPlay::snap_all);
    connect(a->pActSysConfig, &QAction::triggered, this, &VideoPlay::sys_config);
    connect(a->pActClose, &QAction::triggered, this, &VideoPlay::OnClickClose);
    connect(a->pActCloseAll, &QAction::triggered, this, &VideoPlay::close_all_inthread);
    connect(a->pActMainStream, &QAction::triggered, this, &VideoPlay::OnClickMainStream);
    connect(a->pActSubStream, &QAction::triggered, this, &VideoPlay::OnClickSubStream);
    connect(a->pActThirdStream, &QAction::triggered, this, &VideoPlay::OnClickThirdStream);
    connect(a->pActWindowInfo, &QAction::triggered, this, &VideoPlay::OnWndInfo);
    connect(a->pActAudio, &QAction::triggered, this, &VideoPlay::OnAudio);
}

N_HWND VideoPlay::GetPlayWnd() const { return reinterpret_cast<N_HWND>(oVideoPlayArea->winId()); }

CHN_ID VideoPlay::WindowChannel() const
{
    return bLive ? pStatusBean->oPlayStatus.lChnId : pPlaybackMgr->GetChnId();
}

void VideoPlay::RefreshToolTip()
{
    const CHN_ID lChnId = WindowChannel();
    CChannelBean oChn;
    CServiceManager* pSvc = Svc();
    if (lChnId > 0 && pSvc && pSvc->GetChnInfo(lChnId, oChn) == 0)
        setToolTip(PlainText::ToolTip(ChannelName(oChn)));
    else
        setToolTip(tr("Window%1").arg(nPaneIndex + 1));
}

void VideoPlay::StartLive(CHN_ID lChnId, int nStream, bool bOpenRecord, bool bCloseRecord, PLAY_TYPE_E enPlayType)
{
    StopPlay();
    AskLive(lChnId, nStream, bOpenRecord, bCloseRecord, enPlayType);
}

void VideoPlay::PlayLive(CHN_ID lChnId, int nStream, bool bOpenRecord, bool bCloseRecord, PLAY_TYPE_E enPlayType)
{
    AskLive(lChnId, nStream, bOpenRecord, bCloseRecord, enPlayType);
}

void VideoPlay::AskLive(CHN_ID lChnId, int nStream, bool bOpenRecord, bool bCloseRecord, PLAY_TYPE_E enPlayType)
{
    // The error of the channel shown before must not come back on the next
    // resize (full screen, a layout change) over this one's picture.
    ClearErrMsg();
    lAskedLiveChn = lChnId;
    emit play_live(GetPlayWnd(), lChnId, nStream, bOpenRecord, bCloseRecord, enPlayType);
}

void VideoPlay::ClearErrMsg()
{
    strErrMsg.clear();
    lErrMsgChn = -1;
    label->clear();
}

void VideoPlay::StopPlay()
{
    if (pSeq->GetId() > 0)
        pSeq->Stop();
    pPlaybackMgr->StopPlayTimer();
    if (pStatusBean->oPlayStatus.nPlayType != VIDEO_PLAY_TYPE_IDLE) {
        emit stop_play(GetPlayWnd());
        CheckLinkDevice();
    }
    // A window no longer waits for a linked channel once it is stopped.
    if (pStatusBean->oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_WAIT_LINK)
        pStatusBean->oPlayStatus.nPlayType = 0;
    lAskedLiveChn = -1;
    ClearErrMsg();
    setCursor(Qt::ArrowCursor);
}

void VideoPlay::OnClickClose()
{
    StopPlay();
    if (!bLive)
        pPlaybackMgr->ClosePlayback();
    emit close_wnd(nPaneIndex);
}

void VideoPlay::ChangeStream(int nStream, bool bTip)
{
    if (pStatusBean->oPlayStatus.nPlayType != VIDEO_PLAY_TYPE_LIVE)
        return;
    if (nStream == 255) {
        const bool bRecording = pStatusBean->oPlayStatus.bLocalRecord || pStatusBean->oPlayStatus.bCentralRecord;
        if (pSeq->GetId() > 0 || isHidden() || bRecording)
            return;
    }
    emit change_stream(GetPlayWnd(), nStream, bTip);
}

void VideoPlay::OnClickMainStream()
{
    if (pStatusBean->oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_LIVE)
        emit change_stream(GetPlayWnd(), 0, true);
}

void VideoPlay::OnClickSubStream()
{
    if (pStatusBean->oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_LIVE)
        emit change_stream(GetPlayWnd(), 1, true);
}

void VideoPlay::OnClickThirdStream()
{
    if (pStatusBean->oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_LIVE)
        emit change_stream(GetPlayWnd(), 2, true);
}

void VideoPlay::OnFinishChangeStream(int nStream)
{
    switch (nStream) {
    case 0: PostMsg(0, tr("Switched to main stream successfully.")); break;
    case 1: PostMsg(0, tr("Switched to sub stream successfully.")); break;
    case 2: PostMsg(0, tr("Switched to third stream successfully.")); break;
    default: break;
    }
}

void VideoPlay::OnFinishPlaySound(int lRet)
{
    if (lRet != 0)
        PostMsg(0, TxtErrCode::GetInstance()->GetErrText(lRet));
    // The audio buttons follow the voice state the service reports.
    RefreshPlayStatus(-1);
}

CPlayStatusBean VideoPlay::GetPlayStatus() const { return pStatusBean->oPlayStatus; }

VideoAllowedFlags VideoPlay::GetCapability() const { return pStatusBean->oAllowed; }

bool VideoPlay::IsPtzEnabled() const { return pStatusBean->oAllowed.bAllowPtz; }

void VideoPlay::SetPaneIndex(int nIndex)
{
    if (nIndex >= 64)
        return;
    nPaneIndex = nIndex;
    RefreshToolTip();
    pPtzMgr->SetPaneIndex(nIndex);
    pPlaybackMgr->SetPaneIndex(nIndex);
}

void VideoPlay::SetMaximized(bool bMax) { pStatusBean->bSinglePane = bMax; }

void VideoPlay::SetFullScreen(bool bFull) { pStatusBean->bFullScreen = bFull; }

bool VideoPlay::IsLocking() const { return pStatusBean->bLocking; }

void VideoPlay::StepBack() { emit step_back(GetPlayWnd()); }

void VideoPlay::StepForward() { emit step_forward(GetPlayWnd()); }

void VideoPlay::OnClickPlayRecord() { emit play_record(nPaneIndex); }

void VideoPlay::OnMaximize() { emit double_click_pane(nPaneIndex); }

void VideoPlay::OnWndInfo() { emit show_WndInfo(); }

void VideoPlay::OnAudio() { emit sig_Audio(); }

QString VideoPlay::GetLabelText() const { return label->text(); }

int VideoPlay::VisiblePlaceholder() const
{
    if (!oNoVideo->isHidden())
        return 1;
    if (!oPlayRec->isHidden())
        return 2;
    return 0;
}

QString VideoPlay::IdlePictureName() const { return pNoVideoPic->objectName(); }

// ---------------------------------------------------------------- refresh

bool VideoPlay::CursorInside() const
{
    const QPoint pt = QCursor::pos();
    const QPoint tl = mapToGlobal(QPoint(0, 0));
    return pt.x() > tl.x() && pt.y() > tl.y() && pt.x() < tl.x() + width() && pt.y() < tl.y() + height();
}

void VideoPlay::RefreshPlayStatus(int lStaus)
{
    CServiceManager* pSvc = Svc();
    const N_HWND hWnd = GetPlayWnd();
    CPlayStatusBean oStatus;
    if (pSvc)
        pSvc->AvPlayGetStatus(hWnd, oStatus);
    if (lStaus != -1)
        oStatus.nPlayType = lStaus;
    // A window waiting for its linked channel keeps the resource the service does not know.
    if (oStatus.nPlayType == VIDEO_PLAY_TYPE_WAIT_LINK || (lStaus == -1 && oStatus.nPlayType == VIDEO_PLAY_TYPE_IDLE && pStatusBean->oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_WAIT_LINK)) {
        oStatus.nPlayType = 1;
        oStatus.lChnId = pStatusBean->oPlayStatus.lChnId;
        oStatus.strDevCode = pStatusBean->oPlayStatus.strDevCode;
        oStatus.nStream = pStatusBean->oPlayStatus.nStream;
        oStatus.nReserved = pStatusBean->oPlayStatus.nReserved;
    }
    pStatusBean->SetPlayStatus(oStatus, bLive);
    pPlaybackMgr->RefreshPlayTimer();
    ResetPanel();
    RefreshToolTip();

    unsigned int nCaps = 0;
    if (pSvc)
        pSvc->AvPlayGetCapability(hWnd, &nCaps);
    pStatusBean->ApplyCapability(nCaps, bLive, nScreenId);
    pPtzMgr->UpdatePtzEnabled();

    const int nType = pStatusBean->oPlayStatus.nPlayType;
    if (nType == VIDEO_PLAY_TYPE_PLAYBACK && bLive && (nCaps & 0x200) && pSvc) {
        CVoiceStateInfo oVoice;
        CChannelBean oChn;
        const CHN_ID lChnId = WindowChannel();
        bool bTalk = false;
        if (pSvc->AvGetVoiceStatus(oVoice) == 0 && pSvc->GetChnInfo(lChnId, oChn) == 0)
            bTalk = oVoice.lTalkChnId > 0 && oVoice.hTalk != 0 && oVoice.lTalkChnId == oChn.lChnId;
        pStatusBean->SetIntercom(bTalk);
    } else if (nType == VIDEO_PLAY_TYPE_IDLE) {
        pCtrl->hide();
        pStatus->SetCloseVisible(false);
        pStatus->hide();
    }

    pCtrl->SetLivePlaying(nType == VIDEO_PLAY_TYPE_LIVE);
    if (nType == VIDEO_PLAY_TYPE_FILE) {
        PLAYBACK_SPEED_E eSpeed = static_cast<PLAYBACK_SPEED_E>(3);
        if (pSvc)
            pSvc->AvGetPlaySpeed(hWnd, eSpeed);
        pCtrl->SetSpeedVisible(true);
        pCtrl->ShowPlaySpeed(eSpeed);
    } else {
        pCtrl->SetSpeedVisible(false);
    }

    if (PlayArea(nScreenId).bReportsStatus)
        emit playstatus_changed(static_cast<VIDEO_PLAY_TYPE_E>(nType), oStatus.lChnId, hWnd);

    UpdatePlayRegistry(oStatus.lChnId);

    if (nType != VIDEO_PLAY_TYPE_IDLE && CursorInside()) {
        if (nType != VIDEO_PLAY_TYPE_FILE) {
            if (pCtrl->isHidden())
                pCtrl->show();
            if (pStatus->isHidden())
                pStatus->show();
        }
        OnSetCtrlPanel();
    } else if (nType == VIDEO_PLAY_TYPE_FILE || (nType == VIDEO_PLAY_TYPE_LIVE && pStatusBean->oPlayStatus.bLocalRecord)) {
        OnSetCtrlPanel();
    }
}

void VideoPlay::RemoveFromRegistry()
{
    if (!hRegistered)
        return;
    const N_HWND h = hRegistered;
    const int registry = PlayArea(nScreenId).nRegistry;
    if (registry != PLAY_AREA_NONE)
        PlayWindows::Remove(registry, h);
    hRegistered = nullptr;
}

void VideoPlay::UpdatePlayRegistry(CHN_ID lChnId)
{
    const N_HWND h = GetPlayWnd();
    hRegistered = h;
    RemoveFromRegistry();
    if (!pStatusBean->oPlayStatus.bPlaying)
        return;
    const int registry = PlayArea(nScreenId).nRegistry;
    if (registry == PLAY_AREA_NONE)
        return;
    PlayWindows::Add(registry, lChnId, h);
    hRegistered = h;
}

// ---------------------------------------------------------------- events

void VideoPlay::OnNotify(CEventBean* pEvent)
{
    // The library's thread: copy and hand over, touch nothing else.
    if (!pEvent)
        return;
    auto* pCopy = new CEventBean(*pEvent);
    if (pEvent->nType == SVC_WND_EVENT_LOCAL_RECORD_DONE) {
        const QString* pPath = reinterpret_cast<const QString*>(pEvent->lParam2);
        if (!pPath || pPath->isEmpty()) {
            delete pCopy;
            return;
        }
        pCopy->lParam2 = reinterpret_cast<long long>(new QString(*pPath));
    }
    emit report_event(pCopy);
}

void VideoPlay::PostMsg(int nType, const QString& strText, const QString& strPath, const QString& strFile)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nType, strText, strPath, -1, strFile));
}

void VideoPlay::OnReportEvent(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    std::unique_ptr<CEventBean> pOwned(pEvent);
    std::unique_ptr<QString> pPath;
    if (pEvent->nType == SVC_WND_EVENT_LOCAL_RECORD_DONE)
        pPath.reset(reinterpret_cast<QString*>(pEvent->lParam2));
    if (bClosing)
        return;

    switch (pEvent->nType) {
    case SVC_WND_EVENT_PLAY_STATUS:
        RefreshPlayStatus(static_cast<int>(pEvent->lParam2));
        emit refresh_status(nPaneIndex);
        break;
    case SVC_WND_EVENT_PLAY_ERROR:
        // An answer about a channel this live window no longer plays (it
        // queued behind the request for the next one) names the wrong camera.
        if (bLive && pEvent->lParam1 > 0 && pEvent->lParam1 != lAskedLiveChn)
            break;
        setErrMsg(static_cast<int>(pEvent->lParam2));
        break;
    case SVC_WND_EVENT_CHANNEL_INFO: OnChannelInfoChanged(*pEvent); break;
    case SVC_WND_EVENT_LIBRARY: emit play_event(GetPlayWnd(), new CEventBean(*pEvent)); break;
    case SVC_WND_EVENT_PLAYBACK_CONTINUE:
        pPlaybackMgr->PlayFromTime(static_cast<N_TIME_T>(pEvent->lParam3), pStatusBean->oPlayStatus.bSmart != 0, true);
        break;
    case SVC_WND_EVENT_LOCAL_RECORD_DONE: OnLocalRecordDone(*pPath); break;
    case SVC_WND_EVENT_CENTRAL_RECORD_STOPPED: PostMsg(1, tr("Central recording stopped.")); break;
    case SVC_WND_EVENT_SNAPSHOT: OnSnapshotRequested(reinterpret_cast<N_HWND>(pEvent->lParam1)); break;
    case SVC_WND_EVENT_RECORD_SPACE_LOW: OnRecordSpaceLow(pEvent->lParam2 == 1); break;
    case SVC_WND_EVENT_LOCAL_RECORD_START: OnLocalRecordStarted(pEvent->lParam2 != 0, pEvent->lParam3); break;
    default: break;
    }
}

void VideoPlay::OnChannelInfoChanged(const CEventBean& oEvent)
{
    // Recorded video of a channel whose playback right is gone stops.
    if (pPlaybackMgr->GetChnId() > 0) {
        CServiceManager* pSvc = Svc();
        CChannelBean oChn;
        if (!pSvc || pSvc->GetChnInfo(pPlaybackMgr->GetChnId(), oChn) != 0 || !(oChn.nRights & (CHN_RIGHT_PLAYBACK | CHN_RIGHT_DOWNLOAD)))
            pPlaybackMgr->ClosePlayback();
    }
    emit play_event(GetPlayWnd(), new CEventBean(oEvent));
}

void VideoPlay::OnLocalRecordDone(const QString& strPath)
{
    pCtrl->btnRec->setChecked(false);
    pStatusBean->SetLocalRecord(false);
    pRecTimer->stop();
    QString strText = tr("Recording succeeded (%1).").arg(CCommonUtil::GetFileName(strPath));
    strText.replace(QLatin1String("$"), QLatin1String(" $"));
    PostMsg(2, strText, CCommonUtil::GetFilePath(strPath), strPath);
}

void VideoPlay::OnSnapshotRequested(N_HWND hTarget)
{
    CServiceManager* pSvc = Svc();
    if (!hTarget || !pSvc)
        return;
    QString strName;
    const int nCode = pSvc->AvSnapshot(hTarget, 0, strName);
    if (nCode != 0) {
        PostMsg(0, TxtErrCode::GetInstance()->GetErrText(nCode));
        return;
    }
    QString strText = tr("Snapshot succeeded (%1).").arg(CCommonUtil::GetFileName(strName));
    strText.replace(QLatin1String("$"), QLatin1String(" $"));
    QString strFile;
    CCommonUtil::ConvertFolderPath(strName, strFile);
    PostMsg(2, strText, CCommonUtil::GetFilePath(strName), strFile);
}

void VideoPlay::OnRecordSpaceLow(bool bMustClean)
{
    if (bMustClean)
        PostMsg(0, tr("Insufficient recording space. Please clean up the disk."));
    else
        MyMessagBox::ShowMessage(2, tr("Insufficient recording space."), QString(), QString());
}

void VideoPlay::OnLocalRecordStarted(bool bQuiet, long long nReason)
{
    if (nReason == 0) {
        pCtrl->btnRec->setChecked(true);
        pStatusBean->SetLocalRecord(true);
        *pRecTime = QTime(0, 0, 0);
        pStatus->SetRecTime(pRecTime->toString(QStringLiteral("hh:mm:ss")));
        pRecTimer->start(1000);
        return;
    }
    pCtrl->btnRec->setChecked(false);
    pStatusBean->SetLocalRecord(false);
    if (bQuiet)
        return;
    switch (nReason) {
    case 22: PostMsg(1, tr("Failed to start local recording due to insufficient CPU resources.")); break;
    case 23: PostMsg(0, tr("Insufficient recording space.")); break;
    case 24: PostMsg(0, tr("The maximum local recording channels has been exceeded.")); break;
    // Any other refusal (rights, an unusable folder, a failed write) says why.
    default: PostMsg(0, TxtErrCode::GetInstance()->GetErrText(static_cast<int>(nReason))); break;
    }
}

void VideoPlay::Ondisplay()
{
    *pRecTime = pRecTime->addSecs(1);
    pStatus->SetRecTime(pRecTime->toString(QStringLiteral("hh:mm:ss")));
}

void VideoPlay::setErrMsg(int lErrMsg)
{
    if (lErrMsg == 0) {
        ClearErrMsg();
    } else {
        const CHN_ID lChnId = WindowChannel();
        if (lChnId > 0) {
            lErrMsgChn = lChnId;
            const QString strSentence = TxtErrCode::GetInstance()->GetErrTextInSentence(lErrMsg);
            CChannelBean oChn;
            CServiceManager* pSvc = Svc();
            if (!pSvc || pSvc->GetChnInfo(lChnId, oChn) != 0)
                strErrMsg = strSentence;
            else if (lErrMsg == 2167)
                strErrMsg = strSentence;
            else
                strErrMsg = PlainText::Isolated(ChannelName(oChn)) + QLatin1Char(':') + strSentence;
            resetErrorMsg();
            pCtrl->hide();
        }
    }
    ResetPanel();
}

void VideoPlay::resetErrorMsg()
{
    const QFontMetrics fm(QApplication::font());
    label->setText(fm.elidedText(strErrMsg, Qt::ElideMiddle, width() - 10));
}

void VideoPlay::ResetPanel()
{
    const int nType = pStatusBean->oPlayStatus.nPlayType;
    int nShow = 0; // 0 label, 1 idle picture, 2 resume
    if (nType != 0) {
        nShow = 0;
    } else if (bLive || pPlaybackMgr->GetChnId() == -1) {
        nShow = 1;
    } else if (strErrMsg.isEmpty()) {
        if (!pPlaybackMgr->IsDateWithoutRecord()) {
            nShow = 2;
        } else {
            strErrMsg = tr("No Video");
            resetErrorMsg();
            nShow = 0;
        }
    }
    label->setVisible(nShow == 0);
    oNoVideo->setVisible(nShow == 1);
    oPlayRec->setVisible(nShow == 2);
    update();
}

void VideoPlay::HideOverlays()
{
    oPlayRec->hide();
    label->hide();
    pCtrl->hide();
    pStatus->hide();
    pManualStatus->hide();
    pSlider->hide();
    update();
}

// The toolbar, slider and status strips lie over the frame they belong to:
// placed by its size, which the layout may set after this pane's own.
void VideoPlay::ResizeCtrlStatus()
{
    const int W = VideoFrame->width(), H = VideoFrame->height(), T = pCtrl->height();
    pCtrl->setGeometry(1, H - T - 1, W - 2, T);
    pSlider->setGeometry(1, pCtrl->IsHiddenByLeave() ? H - 10 : H - T - 10, W - 2, 8);
    pStatus->move(W - pStatus->width() - 3, 2);
}

void VideoPlay::ResizeCtrlManual()
{
    const int W = VideoFrame->width(), H = VideoFrame->height(), T = pCtrl->height();
    pCtrl->setGeometry(1, H - T - 1, W - 2, T);
    pSlider->setGeometry(1, pCtrl->IsHiddenByLeave() ? H - 8 : H - T - 8, W, 8);
    pManualStatus->move(0, 1);
}

void VideoPlay::OnSetCtrlPanel()
{
    // The toolbar covers the picture whenever it shows: a status refresh
    // with the pointer inside shows it before any enter has.
    float fBottom = pCtrl->isHidden() ? 0.0f : static_cast<float>(pCtrl->height());
    if (!pSlider->isHidden())
        fBottom += pSlider->height();
    const bool bStatus = !pStatus->isHidden();
    const float h = bStatus ? pStatus->height() : 0.0f;
    const float w = bStatus ? pStatus->width() : 0.0f;
    if (CServiceManager* pSvc = Svc())
        pSvc->AvSetCtrlPanel(GetPlayWnd(), fBottom, h, w, h, 0.0f);
    emit sigRecStatusChanged();
}

void VideoPlay::OnRefreshSlider(int nValue)
{
    if (nValue < 0) {
        pSlider->hide();
        return;
    }
    pSlider->setValue(nValue);
    pSlider->show();
}

void VideoPlay::OnNoRecord() { PostMsg(1, tr("No recording for the specified time.")); }

void VideoPlay::enterEvent(QEvent* e)
{
    QWidget::enterEvent(e);
    CServiceManager* pSvc = Svc();
    if (pSvc)
        pSvc->AvSetPlayAreaRect(GetPlayWnd(), contentsRect());
    const bool bBusy = bLive ? pStatusBean->oPlayStatus.nPlayType != VIDEO_PLAY_TYPE_IDLE
                             : (pPlaybackMgr->GetChnId() > 0 || pStatusBean->oPlayStatus.lChnId > 0);
    const PlayAreaInfo& area = PlayArea(nScreenId);
    if (!bBusy || area.bLiveToolsHidden)
        return;
    if (!bLive) {
        if (!area.bPlaybackHoverTools)
            return;
        if (pSmartSearch) {
            pStatus->SetCloseVisible(true);
            return;
        }
    }
    if (pStatusBean->oPlayStatus.bPlaying) {
        pCtrl->show();
        pCtrl->ShowPanel();
        pPtzMgr->OnEnter();
    }
    pStatus->SetCloseVisible(true);
    pStatus->show();
    const float fBottom =
        (pCtrl->isHidden() || pCtrl->IsHiddenByLeave()) ? 0.0f : static_cast<float>(pCtrl->height())
                                                                      + (pSlider->isHidden() ? 0 : pSlider->height());
    const float h = pStatus->height(), w = pStatus->width();
    if (pSvc)
        pSvc->AvSetCtrlPanel(GetPlayWnd(), fBottom, h, w, h, 0.0f);
}

void VideoPlay::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    if (pStatusBean->oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_IDLE)
        return;
    if (!CursorInside()) {
        pCtrl->HidePanel();
        pStatus->SetCloseVisible(false);
    }
    pPtzMgr->OnLeave();
    OnSetCtrlPanel();
}

void VideoPlay::resizeEvent(QResizeEvent* e)
{
    if (CServiceManager* pSvc = Svc())
        pSvc->AvSetPlayAreaRect(GetPlayWnd(), contentsRect());
    bResized = true;
    tmLastResize.start();
    pPtzMgr->SetContentSize(contentsRect().width(), contentsRect().height());
    ResizeCtrlStatus();
    ResizeCtrlManual();
    resetErrorMsg();
    emit size_changed(nPaneIndex);
    QWidget::resizeEvent(e);
}

void VideoPlay::moveEvent(QMoveEvent* e)
{
    if (CServiceManager* pSvc = Svc())
        pSvc->AvSetPlayAreaRect(GetPlayWnd(), contentsRect());
    ResizeCtrlStatus();
    QWidget::moveEvent(e);
}

// ---------------------------------------------------------------- view resources

void VideoPlay::PlayViewRes(const CViewRes& oRes, PLAY_TYPE_E enPlayType)
{
    if (oRes.nType != 0) {
        pSeq->Start(oRes.nPatrolId);
        return;
    }
    long long lChnId = oRes.lChnId;
    CServiceManager* pSvc = Svc();
    if (pSvc && pSvc->ViewCheckLinkChannel(true, oRes.strDevCode, lChnId) == 1) {
        AskLive(lChnId, oRes.nStream, oRes.nRecord != 0, true, enPlayType);
        emit goto_preset(lChnId, oRes.nPreset);
        return;
    }
    CPlayStatusBean& s = pStatusBean->oPlayStatus;
    s.lChnId = oRes.lChnId;
    s.strDevCode = oRes.strDevCode;
    s.nStream = oRes.nStream;
    s.nReserved = oRes.nRecord;
    s.nPlayType = 1;
    lAskedLiveChn = oRes.lChnId;
    setErrMsg(2019);
}

void VideoPlay::PlayPatrol(long long lId) { pSeq->Start(lId); }

void VideoPlay::RetryLinkChannel()
{
    const CPlayStatusBean& s = pStatusBean->oPlayStatus;
    if (!bLive || s.nPlayType != VIDEO_PLAY_TYPE_WAIT_LINK)
        return;
    long long lChnId = s.lChnId;
    CServiceManager* pSvc = Svc();
    if (pSvc && pSvc->ViewCheckLinkChannel(false, s.strDevCode, lChnId) == 1) {
        AskLive(lChnId, s.nStream, s.nReserved != 0, false, static_cast<PLAY_TYPE_E>(3));
    }
}

void VideoPlay::CheckLinkDevice()
{
    CPlayStatusBean& s = pStatusBean->oPlayStatus;
    if (s.strDevCode.empty())
        return;
    CDeviceBean oDev;
    CServiceManager* pSvc = Svc();
    if (pSvc && pSvc->DevGetElement(s.strDevCode, oDev) == 0)
        return;
    s.lChnId = -1;
    s.strDevCode.clear();
    s.nPlayType = 0;
    s.nStream = 255;
    RefreshPlayStatus(0);
}

void VideoPlay::GetViewRes(CViewRes& out) const
{
    if (pSeq->GetId() > 0) {
        out.nType = 1;
        out.nPatrolId = static_cast<int>(pSeq->GetId());
        return;
    }
    const CPlayStatusBean& s = pStatusBean->oPlayStatus;
    if (s.nPlayType == VIDEO_PLAY_TYPE_IDLE)
        return;
    out.nType = 0;
    out.lChnId = s.lChnId;
    out.nStream = s.nStream;
    out.strDevCode = s.strDevCode;
    out.nRecord = s.nReserved;
}
