// The video window: built, wired to its worker, managers and overlays, and its small accessors.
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

#include "widgets/videoctrlpanelbtn.h"
#include "video/videoptzmanager.h"

#include "widgets/pop_info.h"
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

// Builds one video pane around a native child window and joins three parts with signals: the
// window, a worker object on its own thread, and a playback manager in the window's thread.
// Requests leave the window or the manager as queued signals, run one after another in the worker,
// and return as queued signals, mostly to the manager. Construction order matters: form, overlays,
// managers, wiring, thread start, then attachment to the service. The destructor detaches first,
// ends the thread, and only then stops the play and frees the parts. The small methods at the end
// read shared play state from the status bean or forward an action as a signal.
void VideoLabel::mouseMoveEvent(QMouseEvent* e)
{
    // The position is in the label's own coordinates, not the window's: with the label at (10,
    // 20), a move over its top left corner reports (0, 0).
    emit mouseMoveSig(e->pos());
    QLabel::mouseMoveEvent(e);
}

// The order of steps is binding. BuildForm creates VideoFrame and oVideoPlayArea, which the
// overlays and the native handle need; pCtrl, pStatus and pManualStatus must exist before the
// status bean that takes them, and the bean before the PTZ and playback managers.
VideoPlay::VideoPlay(bool bLiveIn, int nIndex, int nScreen, QWidget* parent, int nKind, TAB_PAGE_E enPage)
    : QWidget(parent), bScreenMenu(false), nPaneIndex(nIndex), nScreenId(nScreen), bLive(bLiveIn), ptPress(0, 0),
      nLiveChnId(-1), nLiveStream(255), nWallKind(nKind)
{
    // Queued signals copy their arguments into events, which Qt can do only for registered types,
    // so this comes before any connection is made.
    VideoMetaTypes::Register();
    BuildForm(enPage);

    pSlider = new CustomSlider(VideoFrame);
    pSlider->setObjectName(QStringLiteral("playbackInVideoSlider"));
    // QSlider ends at 99 by default, so the wider range has to be set explicitly.
    pSlider->setMaximum(1000);
    pSlider->hide();
    // Owned through its parent, the window, which is why the destructor does not delete it;
    // pRecTimer below has no parent and is deleted by hand.
    pConSnapTimer = new QTimer(this);
    frame_BK->setFrameShape(QFrame::NoFrame);
    label->setObjectName(QStringLiteral("VideoPlayLabel"));
    pRecTimer = new QTimer;
    // Midnight is given explicitly because a default QTime is invalid, and adding seconds to an
    // invalid time leaves it invalid.
    pRecTime = new QTime(0, 0, 0);
    connect(pRecTimer, &QTimer::timeout, this, &VideoPlay::Ondisplay);
    label->clear();
    setAcceptDrops(true);

    // Asking for the id makes Qt create the native window now. The control, both managers and the
    // service all receive this same value, so it identifies the pane everywhere.
    const N_HWND hWnd = GetPlayWnd();
    pCtrl = new VideoPlayCtrl(hWnd, bLive, VideoFrame);
    pManualStatus = new video_playmanualstatus(VideoFrame);
    pStatus = new VideoPlayStatus(pManualStatus, VideoFrame);
    pStatusBean = new VideoPlayStatusBean(pCtrl, pStatus, pManualStatus);
    pPtzMgr = new VideoPtzManager(pStatusBean, hWnd, nPaneIndex);
    pActions = new ActionManager;
    pPlaybackMgr = new VideoPlaybackMgr(pStatusBean, hWnd, nPaneIndex);
    // Created before the thread object, which takes a pointer to it; the destructor frees it only
    // after that thread has ended.
    pSeq = new VideoSeqDisplay(this);
    pThread = new VideoBackThread(pSeq);
    // Has no parent on purpose: Qt refuses to move an object with a parent to another thread.
    pWorker = new VideoBackground;

    const PlayAreaInfo& area = PlayArea(nScreenId);
    // Both conditions count. With the default wall kind of 3 the window is no wall preview even in
    // an area that has bWallPreview set; kind 1 in that area makes it one.
    bWallPreview = area.bWallPreview && nWallKind == 1;
    if (area.bWallAudio)
        pStatusBean->SetWallAudio(bWallPreview, false);

    // Needs every part created above, since the connections take their pointers. Being complete
    // before the thread starts, the wiring cannot miss an answer from the worker.
    Connect();
    ConnectActions();
    // From here on the worker's slots run in pThread when reached through queued connections. A
    // plain call on pWorker still runs in the caller's thread.
    pWorker->moveToThread(pThread);
    pThread->start(QThread::InheritPriority);

    pStatus->SetCloseVisible(false);
    pStatus->hide();
    pCtrl->hide();
    RefreshToolTip();
    // An explicit minimum overrides the size hint of the contents, so a long message in the label
    // cannot force the pane wider than its place in the grid.
    setMinimumSize(20, 20);
    label->setMinimumSize(20, 20);
    // These child widgets lie over the window and get the mouse events first; the filter lets
    // eventFilter of the window see them as well.
    label->installEventFilter(this);
    oNoVideo->installEventFilter(this);
    oPlayRec->installEventFilter(this);
    oVideoPlayArea->installEventFilter(this);
    VideoFrame->installEventFilter(this);
    // Without tracking, a widget gets move events only while a button is held. The label turns
    // tracking on in its own constructor.
    oNoVideo->setMouseTracking(true);
    oPlayRec->setMouseTracking(true);

    RefreshPlayStatus(-1);
    // Comes last, when all the parts an event could touch exist. Without a service the window is
    // still built and only the attachment is skipped.
    if (CServiceManager* pSvc = Svc())
        SvcCodeNotShown(pSvc->AttachVideoPlayEvent(this, hWnd), SvcWhy::Unasked);
}

void VideoPlay::SetPreview()
{
    // A plain call, not a queued signal: it runs in the caller's thread and overtakes requests
    // still waiting in the worker's queue.
    pWorker->SetPreview(true);
}

// Runs in three stages: cut off the sources of events, wait for the worker thread, then stop the
// play and free the parts. Freeing anything the worker or its thread uses before the wait would
// leave the running request with dangling pointers.
VideoPlay::~VideoPlay()
{
    // Read once at the start, so that detaching, stopping and releasing the control all name the
    // same native window.
    const N_HWND hWnd = GetPlayWnd();
    CServiceManager* pSvc = Svc();
    if (pSvc)
        SvcCodeNotShown(pSvc->DetachVideoPlayEvent(hWnd), SvcWhy::Teardown);
    // The page holding the window may be half destroyed already: what is
    // still queued here goes with the window and tells nobody.
    bClosing = true;
    // The former state is kept and put back after the wait. The playback manager's signals are
    // blocked too and stay so until it is deleted.
    const bool bWasBlocked = blockSignals(true);
    pPlaybackMgr->blockSignals(true);
    // Requests still waiting for the worker do nothing; the one running is
    // finished first. Requests and answers still queued carry values, which
    // go with their events when the worker and the manager are deleted.
    pWorker->Close();
    // Only asks the event loop to end; a slot that is running finishes first.
    pThread->quit();
    // Has no time limit, so closing the window takes as long as the service call in progress. Once
    // it returns, nothing else runs in that thread and the worker can be deleted from here.
    pThread->wait();
    blockSignals(bWasBlocked);
    if (pSvc) {
        // Stopped only after the thread has ended: a play request still running in the worker
        // could otherwise start the picture again after the stop.
        SvcCodeNotShown(pSvc->AvStopPlay(hWnd), SvcWhy::Teardown);
        SvcCodeNotShown(pSvc->DetachPlayCtrl(hWnd), SvcWhy::Teardown);
    }
    RemoveFromRegistry();
    pRecTimer->stop();
    delete pSeq;
    // Deleting an object that lives in another thread is allowed here because that thread has
    // finished. Requests still queued for it are dropped with it.
    delete pWorker;
    delete pPlaybackMgr;
    delete pActions;
    delete pStatusBean;
    delete pPtzMgr;
    delete pCtrl;
    delete pStatus;
    delete pManualStatus;
    // A child of VideoFrame deleted early: Qt takes it off its parent's list, so the frame does
    // not delete it a second time.
    delete pSlider;
    delete pRecTimer;
    delete pRecTime;
    // Last, and only valid after the wait above: destroying a QThread that still runs aborts the
    // program.
    delete pThread;
}

// Nests the widgets as window, VideoFrame, oVideoPlayArea, frame_BK. The last holds three
// placeholders side by side (label, idle picture, resume button), of which one is meant to show at
// a time. It uses only widgets it creates itself, so it can run before any manager exists.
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
    // The handle of this widget, not of the whole window, is what GetPlayWnd returns.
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
    // The default, AutoText, would render a name that looks like HTML as rich text instead of
    // showing it as written.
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
    // The object name is the only difference between the two idle pictures, and IdlePictureName
    // returns it, so renaming it changes what callers see.
    pNoVideoPic->setObjectName(enPage == TAB_PAGE_AUDIO ? QStringLiteral("NoAudio") : QStringLiteral("NoVideo"));
    pNoVideoLayout->addWidget(pNoVideoPic);
    auto* pResumeLayout = new QHBoxLayout(oPlayRec);
    pResumeLayout->setAlignment(Qt::AlignCenter);
    auto* pResume = new VideoCtrlPanelBtn;
    pResume->setObjectName(QStringLiteral("btnResumeInCenter"));
    pResumeLayout->addWidget(pResume);
    connect(pResume, &QPushButton::clicked, this, &VideoPlay::OnClickPlayRecord);
    // With this and the label hidden, the idle picture is the one left showing, and
    // VisiblePlaceholder gives 1 until a status refresh changes it.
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

// All connections are queued in both directions: emitting returns at once, and the slot runs later
// in the receiver's thread. Requests are handled in the order they were emitted, so a stop emitted
// after a play is also carried out after it.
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
    // The three play_record overloads all end in OnPlayback and are told apart by argument list
    // alone. The slot side writes uint and int where the signal has quint32 and qint32; these are
    // the same types, so the signatures match. A change to one list must be made on both sides and
    // in the matching connection to the lambda below.
    connect(m, QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>::of(&VideoPlaybackMgr::play_record),
            w, QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, uint, int, N_HWND, int, bool>::of(&VideoBackground::OnPlayback), Q);
    connect(m, QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, N_HWND, qint32>::of(&VideoPlaybackMgr::play_record), w,
            QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, N_HWND, int>::of(&VideoBackground::OnPlayback), Q);
    connect(m, QOverload<const RecordPair&, N_TIME_T, N_HWND, qint32>::of(&VideoPlaybackMgr::play_record), w,
            QOverload<const RecordPair&, N_TIME_T, N_HWND, int>::of(&VideoBackground::OnPlayback), Q);
    connect(m, &VideoPlaybackMgr::set_play_pos, w, &VideoBackground::OnSetPlayPos, Q);
    // Playback asked of the worker, for a Stop that comes before its status.
    const auto asked = [this] { bPlayAsked = true; };
    // The five signals wired to the lambda are those that can start a playback. Pause, position,
    // speed and plain searches do not set the flag; a new signal that starts playback needs this
    // second connection too.
    connect(m, &VideoPlaybackMgr::sigPlayRecordByFile, this, asked);
    connect(m, QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>::of(&VideoPlaybackMgr::play_record), this, asked);
    connect(m, QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, N_HWND, qint32>::of(&VideoPlaybackMgr::play_record), this, asked);
    connect(m, QOverload<const RecordPair&, N_TIME_T, N_HWND, qint32>::of(&VideoPlaybackMgr::play_record), this, asked);
    connect(m, &VideoPlaybackMgr::search_and_playback, this, asked);
    connect(m, &VideoPlaybackMgr::pause_play, w, &VideoBackground::OnPausePlay, Q);
    connect(m, &VideoPlaybackMgr::add_tag, w, &VideoBackground::OnAddTag, Q);
    connect(m, QOverload<const QList<CHN_ID>&, QDateTime, QDateTime, quint32, QString>::of(&VideoPlaybackMgr::search_tags), w,
            &VideoBackground::OnSearchRecordTags, Q);
    connect(m, QOverload<CHN_ID, QDate, quint32>::of(&VideoPlaybackMgr::search_tags), w,
            &VideoBackground::OnSearchOneChnIdTag, Q);
    connect(m, &VideoPlaybackMgr::modify_del_tag, w, &VideoBackground::OnModifyOrDelTag, Q);
    connect(m, &VideoPlaybackMgr::sig_setsync, w, &VideoBackground::OnSetSync, Q);
    connect(m, &VideoPlaybackMgr::searchrec_dailystatus, w, &VideoBackground::OnSearchRecDailyStatus, Q);
    connect(m, QOverload<CHN_ID, QDate, quint32>::of(&VideoPlaybackMgr::search_locks), w,
            &VideoBackground::OnSearchOneChnLock, Q);
    connect(m, QOverload<const QList<CHN_ID>&, QDateTime, QDateTime, quint32>::of(&VideoPlaybackMgr::search_locks), w,
            &VideoBackground::OnSearchRecordLocks, Q);
    connect(m, &VideoPlaybackMgr::add_lock, w, &VideoBackground::OnAddLock, Q);
    connect(m, &VideoPlaybackMgr::del_lock, w, &VideoBackground::OnDelLock, Q);
}

// The answers arrive queued, so the manager's slots run in the window's thread, possibly well
// after the request, when the user may have moved on to another channel or date.
void VideoPlay::ConnectWorkerToManager()
{
    const auto Q = Qt::QueuedConnection;
    VideoBackground* w = pWorker;
    VideoPlaybackMgr* m = pPlaybackMgr;

    // Worker -> playback manager.
    connect(w, &VideoBackground::search_failed, m, &VideoPlaybackMgr::OnSearchFailed, Q);
    connect(w, &VideoBackground::finish_recsearch, m, &VideoPlaybackMgr::OnFinishRecSearch, Q);
    connect(w, QOverload<const SnapMap&>::of(&VideoBackground::finish_search), m,
            QOverload<const SnapMap&>::of(&VideoPlaybackMgr::OnFinishSearch), Q);
    connect(w, QOverload<const RecordPair&>::of(&VideoBackground::finish_search), m,
            QOverload<const RecordPair&>::of(&VideoPlaybackMgr::OnFinishSearch), Q);
    connect(w, &VideoBackground::finish_alarmrec_search, m, &VideoPlaybackMgr::OnFinishAlarmSearch, Q);
    connect(w, &VideoBackground::finish_smartsearch, m, &VideoPlaybackMgr::OnFinishSmartSearch, Q);
    connect(w, &VideoBackground::finish_playback, m, &VideoPlaybackMgr::OnFinishPlayback, Q);
    connect(w, &VideoBackground::finish_fileplayback, m, &VideoPlaybackMgr::OnFinishRecFilePlayback, Q);
    connect(w, &VideoBackground::finish_get_play_time, m, &VideoPlaybackMgr::OnFinishGetPlayTime, Q);
    // Two slots differ by one letter: the TagMap result goes to OnFinishTagsSearch, the result for
    // one date to OnFinishTagSearch.
    connect(w, QOverload<const TagMap&>::of(&VideoBackground::finish_tagsearch), m,
            &VideoPlaybackMgr::OnFinishTagsSearch, Q);
    connect(w, QOverload<int, QDate, const RECORDTAG_LIST&>::of(&VideoBackground::finish_tagsearch), m,
            &VideoPlaybackMgr::OnFinishTagSearch, Q);
    connect(w, &VideoBackground::finish_addtag, m, &VideoPlaybackMgr::OnFinishAddTag, Q);
    connect(w, QOverload<int, QDate, const CPlaybackTagInfo&, bool>::of(&VideoBackground::finish_modify_del), m,
            QOverload<int, QDate, const CPlaybackTagInfo&, bool>::of(&VideoPlaybackMgr::OnFinishModifyDelTag), Q);
    connect(w, QOverload<int, const CPlaybackTagInfo&, bool>::of(&VideoBackground::finish_modify_del), m,
            QOverload<int, const CPlaybackTagInfo&, bool>::of(&VideoPlaybackMgr::OnFinishModifyDelTag), Q);
    connect(w, &VideoBackground::finish_rec_dailystatus, m, &VideoPlaybackMgr::OnFinshRecDailyStatus, Q);
    connect(w, QOverload<int, QDate, const RECORDLOCK_LIST&>::of(&VideoBackground::finish_locksearch), m,
            QOverload<int, QDate, const RECORDLOCK_LIST&>::of(&VideoPlaybackMgr::OnFinishLockSearch), Q);
    connect(w, QOverload<const LockMap&>::of(&VideoBackground::finish_locksearch), m,
            QOverload<const LockMap&>::of(&VideoPlaybackMgr::OnFinishLockSearch), Q);
    connect(w, &VideoBackground::finish_addlock, m, &VideoPlaybackMgr::OnFinishAddLock, Q);
    connect(w, &VideoBackground::finish_dellock, m, &VideoPlaybackMgr::OnFinishDelLock, Q);
    connect(w, &VideoBackground::finish_onsetplaypos, m, &VideoPlaybackMgr::finish_setplaypos, Q);
}

// Unlike the worker wiring, most of these use the default connection type. Both ends live in the
// same thread, so the window's slot runs inside the manager's emit and has finished when the emit
// returns.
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
    // The empty QOverload selects the version without arguments, which passes -1 on to the other
    // one.
    connect(m, &VideoPlaybackMgr::finish_setchannel, this, QOverload<>::of(&VideoPlay::RefreshPlayStatus));
    // Feeds a search result found elsewhere into the slot that also takes the worker's
    // finish_recsearch. Being direct, it passes the result map by reference without a copy, and
    // the manager is up to date when the emit returns.
    connect(this, &VideoPlay::finished_search, m, &VideoPlaybackMgr::OnFinishRecSearch, Qt::DirectConnection);
    // Queued although both ends share a thread: the emitter finishes its own work before the
    // manager begins to open the file.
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
    // The close button and the context action Close share one slot, so both close the window in
    // the same way.
    connect(pStatus->btnClose, &QPushButton::clicked, this, &VideoPlay::OnClickClose);

    // Context actions handled here; the snapshot, recording, PTZ, audio and
    // playback actions are wired by the window's action handlers.
    ActionManager* a = pActions;
    connect(a->pActMaximize, &QAction::triggered, this, &VideoPlay::OnMaximize);
    // Connected signal to signal: the action's checked flag is dropped and the window only passes
    // the request on to whoever holds it.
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

// The first call creates the native window, and the constructor makes that call. Belongs in the
// window's thread, which is why requests carry the handle as a value instead of letting the worker
// ask for it.
N_HWND VideoPlay::GetPlayWnd() const { return reinterpret_cast<N_HWND>(oVideoPlayArea->winId()); }

CHN_ID VideoPlay::WindowChannel() const
{
    // The two modes keep their channel in different places, so reading the status bean directly
    // would miss the playback manager's channel in a window that is not live.
    return bLive ? pStatusBean->oPlayStatus.lChnId : pPlaybackMgr->GetChnId();
}

// Returns a copy: changing it does not affect the window, and it does not follow later changes.
CPlayStatusBean VideoPlay::GetPlayStatus() const { return pStatusBean->oPlayStatus; }

VideoAllowedFlags VideoPlay::GetCapability() const { return pStatusBean->oAllowed; }

bool VideoPlay::IsPtzEnabled() const { return pStatusBean->oAllowed.bAllowPtz; }

void VideoPlay::SetPaneIndex(int nIndex)
{
    // Indexes from 64 up are ignored before anything is stored: 63 is taken, while 64 leaves the
    // old index in place here and in both managers, so the three stay in step.
    if (nIndex >= 64)
        return;
    nPaneIndex = nIndex;
    RefreshToolTip();
    pPtzMgr->SetPaneIndex(nIndex);
    pPlaybackMgr->SetPaneIndex(nIndex);
}

// Only records the state for those who read the status bean; the pane is not resized here.
void VideoPlay::SetMaximized(bool bMax) { pStatusBean->bSinglePane = bMax; }

void VideoPlay::SetFullScreen(bool bFull) { pStatusBean->bFullScreen = bFull; }

bool VideoPlay::IsLocking() const { return pStatusBean->bLocking; }

// Returns before the step is done; the worker carries it out when the request reaches the head of
// its queue.
void VideoPlay::StepBack() { emit step_back(GetPlayWnd()); }

void VideoPlay::StepForward() { emit step_forward(GetPlayWnd()); }

// Plays nothing itself: it reports the pane's index, read at the moment of the click, so a pane
// moved by SetPaneIndex reports its new place.
void VideoPlay::OnClickPlayRecord() { emit play_record(nPaneIndex); }

void VideoPlay::OnMaximize() { emit double_click_pane(nPaneIndex); }

void VideoPlay::OnWndInfo() { emit show_WndInfo(); }

void VideoPlay::OnAudio() { emit sig_Audio(); }

QString VideoPlay::GetLabelText() const { return label->text(); }

// Asks isHidden, not isVisible: a widget inside a window that is not on screen is never visible,
// yet is hidden only if it was hidden explicitly, so the answer also holds for a pane on a covered
// tab. The idle picture is tested first and wins if the button shows too. The label itself is not
// tested; 0 means that neither of the others shows.
int VideoPlay::VisiblePlaceholder() const
{
    if (!oNoVideo->isHidden())
        return 1;
    if (!oPlayRec->isHidden())
        return 2;
    return 0;
}

QString VideoPlay::IdlePictureName() const { return pNoVideoPic->objectName(); }
