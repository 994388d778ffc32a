#pragma once
// One video window: plays a live channel, a recording or a local file into
// a native child window the service renders into. It owns its worker and
// thread (every blocking call), its toolbar, status strip, overlays and play
// state, its playback state and its window sequence.

#include "core/app_types.h"

#include "beans/Av.h"
#include "beans/View.h"
#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtCore/QDate>
#include <QtCore/QMap>
#include <QtCore/QPoint>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTime>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <list>

class ActionManager;
struct VideoAllowedFlags;
class CSmartSearch;
class CustomSlider;
class FitPicture;
class QDropEvent;
class QFrame;
class QMenu;
class QTimer;
class VideoBackThread;
class VideoBackground;
class VideoPlay;
class VideoPlaybackMgr;
class VideoPlayCtrl;
class VideoPlayStatus;
class VideoPlayStatusBean;
class VideoPtzManager;
class video_playmanualstatus;

// The label of a window: shows its error text and reports mouse moves.
class VideoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit VideoLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

signals:
    void mouseMoveSig(QPoint pt);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
};

// The sequence of one window: cycles through the channels of a sequence
// resource. Its timer lives in the window's worker thread.
class VideoSeqDisplay : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRetryMs = 30000;

    explicit VideoSeqDisplay(VideoPlay* pWnd);

    void Start(long long lId);
    void Stop();
    void Next();
    void Prev();
    void TogglePause();
    bool IsRunning() const { return oPatrol.lId > 0; }
    bool IsPaused() const { return bPaused; }
    long long GetId() const { return oPatrol.lId; }
    int GetResIndex() const { return nResIndex; }
    int GetResCount() const { return static_cast<int>(oPatrol.vecPatrolRes.size()); }

signals:
    void start_timer(int nMs);
    void stop_timer();

public slots:
    void OnTimeout();

private:
    void PlayCurrent();
    QString WndText() const;

    int nResIndex = 0;
    CPatrolBean oPatrol;
    bool bPaused = false;
    VideoPlay* pWnd;
};

class VideoPlay : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    VideoPlay(bool bLive, int nPaneIndex, int nScreenId, QWidget* parent = nullptr, int nWallKind = 3,
              TAB_PAGE_E enPage = TAB_PAGE_NONE);
    ~VideoPlay() override;

    void OnNotify(CEventBean* pEvent) override;

    N_HWND GetPlayWnd() const;
    void StartLive(CHN_ID lChnId, int nStream, bool bOpenRecord, bool bCloseRecord, PLAY_TYPE_E enPlayType);
    void PlayLive(CHN_ID lChnId, int nStream, bool bOpenRecord, bool bCloseRecord, PLAY_TYPE_E enPlayType);
    void StopPlay();
    // Plays, or a play went to the worker whose status is not back yet: a
    // window a stop must reach.
    bool IsPlayingOrAsked() const;
    void ChangeStream(int nStream, bool bTip);
    CPlayStatusBean GetPlayStatus() const;
    VideoAllowedFlags GetCapability() const;
    bool IsPtzEnabled() const;
    void SetPaneIndex(int nIndex);
    int GetPaneIndex() const { return nPaneIndex; }
    int GetScreenId() const { return nScreenId; }
    bool IsLive() const { return bLive; }
    void SetMaximized(bool bMax);
    void SetFullScreen(bool bFull);
    bool IsLocking() const;
    void StepBack();
    void StepForward();
    VideoPlayStatus* GetStatusWidget() const { return pStatus; }
    void HideOverlays();
    // A preview window (the playback timeline's zoom) plays on the client's
    // own account: none of its plays is an entry of the operation log.
    void SetPreview();

    // View resources and the window sequence.
    void PlayViewRes(const CViewRes& oRes, PLAY_TYPE_E enPlayType);
    void PlayPatrol(long long lId);
    void GetViewRes(CViewRes& out) const;
    void RetryLinkChannel();
    void CheckLinkDevice();
    VideoSeqDisplay* GetSeqDisplay() const { return pSeq; }

    // Parts the window owns, for its managers and pages.
    VideoPlayStatusBean* GetStatusBean() const { return pStatusBean; }
    VideoPlaybackMgr* GetPlaybackMgr() const { return pPlaybackMgr; }
    VideoPlayCtrl* GetCtrl() const { return pCtrl; }
    VideoPtzManager* GetPtzMgr() const { return pPtzMgr; }
    ActionManager* GetActions() const { return pActions; }
    QString GetErrMsg() const { return strErrMsg; }
    // The channel the error text was written for (-1: a text of no channel)
    // and the channel the window plays now: a text must belong to it.
    CHN_ID GetErrMsgChannel() const { return lErrMsgChn; }
    CHN_ID WindowChannel() const;
    QString GetLabelText() const;
    // Which placeholder shows: 0 label, 1 idle picture, 2 resume button.
    int VisiblePlaceholder() const;
    QString IdlePictureName() const;
    CustomSlider* GetSlider() const { return pSlider; }

    // Audio, wall preview, smart search and tool modes (video_play_actions.cpp).
    void StartIntercom(CHN_ID lChnId);
    void StopIntercom();
    void SetPreviewMode(int nScreen, bool bAudio);
    void SetWallPaneInfo(int nPaneType, bool bAudio);
    void SetAudioState(bool bOn);
    void SetSmartSearch(bool bOn, CSmartSearch* pSearch);
    void DrawSmartArea(bool bOn);
    void SetFisheyeMode(int nPane, int nFixMode, int nPtzMode, bool bFisheye);
    void ResetMouseMove();
    bool IsAudioBusy();
    // nKind 0 before listening audio, 1 before two-way audio; true to go ahead.
    bool CheckAudioConflict(int nKind);
    // Plays a chosen local recording (".ts" or ".mp4"); false when refused.
    bool PlayLocalFile(const QString& strPath);
    // Rewrites a snapshot with the zoomed region beside the whole picture.
    void ComposeZoomSnapshot(const QString& strFile);
    bool IsManualSnap() const { return bManualSnap; }
    void SetManualSnap(bool bManual) { bManualSnap = bManual; }
    QTimer* GetConSnapTimer() const { return pConSnapTimer; }
    // The context menu as it would be shown now (the caller deletes it); null
    // when the window offers none.
    QMenu* BuildContextMenu();

    bool bScreenMenu;

public slots:
    void RefreshPlayStatus(int lStaus);
    void RefreshPlayStatus() { RefreshPlayStatus(-1); }
    void OnClickClose();
    void OnReportEvent(const SvcEvent& ev);
    void setErrMsg(int lErrMsg);
    void resetErrorMsg();
    void ResetPanel();
    void OnSetCtrlPanel();
    void ResizeCtrlStatus();
    void ResizeCtrlManual();
    void Ondisplay();
    void OnRefreshSlider(int nValue);
    void OnNoRecord();
    void OnFinishChangeStream(int nStream);
    void OnFinishPlaySound(int lRet);
    void OnClickPlayRecord();
    void OnMaximize();
    void OnClickMainStream();
    void OnClickSubStream();
    void OnClickThirdStream();
    void OnWndInfo();
    void OnAudio();
    void OnRecordCut(N_TIME_T lBeginTime, N_TIME_T lEndTime);
    void OnOpenSmartAreaDrea();
    void mouseMoveSlot(QPoint pt);

    // Snapshots, recording and clipping.
    void onClickSnap();
    void Snap();
    void onClickContinuousSnap();
    void ClickContinuousSnap();
    void ClickConSnap();
    void onClickRec(bool bOn);
    void OnRec();
    void OnManualRec();
    void onClickCut(bool bOn);
    void OnCut();
    void OnDownload();
    // Audio, instant playback and other actions.
    void OnSetSound(bool bOn);
    void OnSetIntercom(bool bOn);
    void OnToggleIntercom();
    void OnClickPlayback();
    void OnToggleInstant();
    void OnStopClicked();
    void OnPlayClicked(bool bOn);
    void OnSetPlaySpeed(int lSpeed);
    void OnPlayLocalVideo();
    void onClickAlarm();
    void OnAlarmOut();
    void OnImageEnhance();
    void slotBtnAccessClicked();
    void OnViewCameraInfo();
    // The wall window chosen in "Select Video Wall" takes over the live stream.
    void OnPlayToVideoWall();
    // Tool modes.
    void onClickZoom();
    void onClickTrackPTZ();
    void OnStretch();
    void onScale();
    void OnSelLinkType(VIDEO_LINK_BALL_E enType);
    void OnLinkAuto();
    void OnLinkManual();
    void OnLinkRect();
    void OnLinkClick();
    void onClickPtz();
    void onClickFisheye();

signals:
    void double_click_pane(int nIndex);
    void click_pane(int nIndex);
    void show_ptz(int nIndex);
    void set_panestyle(int nIndex);
    void show_fisheye(int nIndex);
    void mouse_move_in_pane(QPoint pt);
    void full_screen();
    void sys_config();
    void close_all_inthread();
    void close_wnd(int nIndex);
    void swap_wnd(int nFrom, int nTo);
    void view_CameraInfo(int nIndex);
    void size_changed(int nIndex);
    void play_videochn(int nIndex, CHN_ID lChnId, N_BOOL bFlag);
    void play_group(std::list<CHN_ID>& listChn);
    void play_audio(CHN_ID lChnId);
    void play_record(int nIndex);
    void refresh_status(int nIndex);
    // The recording played to its end; the window holds its last picture.
    void playback_ended();
    void play_event(N_HWND hWnd, const SvcEvent& ev);
    void snap_finished(QString& strSnapshotName);
    void record_cut(bool bStart, int nIndex);
    void start_intercom(N_HWND hWnd);
    void start_intercom(CHN_ID lChnId);
    void stop_intercom();
    void start_sound(N_HWND hWnd);
    void stop_sound();
    void play_live(N_HWND hWnd, CHN_ID nChnId, qint32 nStream, bool bOpenRecord, bool bCloseRecord, PLAY_TYPE_E enPlayType);
    void change_stream(N_HWND hWnd, qint32 nStream, bool bTip);
    void stop_play(N_HWND hWnd);
    void goto_preset(CHN_ID lChnId, int nPreset);
    void play_trans(N_HWND hWnd, CHN_ID nChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, quint32 lPlaySrc, quint32 ulSession);
    void video_play_dropevent(QDropEvent* event);
    void download_event(N_TIME_T lBegin, N_TIME_T lEnd);
    void step_back(N_HWND hWnd);
    void step_forward(N_HWND hWnd);
    void playstatus_changed(VIDEO_PLAY_TYPE_E enType, CHN_ID lChnId, N_HWND hWnd);
    void snap_all();
    void finished_search(CHN_ID lChnId, int lRet, QDate oDate, const QMap<RECORD_SRC_E, RECORD_LIST>& mapResult);
    void sigGetMultiSeqStatus(N_BOOL& bRun, N_BOOL& bPause);
    void sigSetMultiSeqStatus(N_BOOL bRun, N_BOOL bPause);
    void play_file(N_HWND hWnd, QString strFile);
    void show_WndInfo();
    void screen_contextmenuevent(QMenu& menu);
    void sig_Audio();
    void sigRecStatusChanged();

protected:
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

public:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectActions();
    bool SmartGridActive() const;
    void RunSnapRequest(bool bContinuous);
    void BuildForm(TAB_PAGE_E enPage);
    // Wiring at construction, in steps: window and worker, playback manager
    // and worker both ways, manager to window, overlays and context actions.
    void Connect();
    void ConnectWindowAndWorker();
    void ConnectManagerToWorker();
    void ConnectWorkerToManager();
    void ConnectManagerToWindow();
    void ConnectOverlaysAndActions();
    // The per-window events of the service, one handler each.
    void OnChannelInfoChanged(const SvcEvent& ev);
    void OnLocalRecordDone(const QString& strPath);
    void OnSnapshotRequested(N_HWND hTarget);
    void OnRecordSpaceLow(bool bMustClean);
    void OnLocalRecordStarted(bool bQuiet, long long nReason);
    // Asks the worker for live video of a channel: the text of what the
    // window showed before goes, and errors of other channels are dropped.
    void AskLive(CHN_ID lChnId, int nStream, bool bOpenRecord, bool bCloseRecord, PLAY_TYPE_E enPlayType);
    // What the window shows goes before another camera is asked for,
    // whatever that one answers (off line, refused): its picture must not
    // run on under the next one's text. The window's sequence goes on.
    void StopShown();
    // The same, unless the window already shows or asked for that channel.
    void StopShownUnless(CHN_ID lNext);
    void ClearErrMsg();
    void RefreshToolTip();
    void UpdatePlayRegistry(CHN_ID lChnId);
    void RemoveFromRegistry();
    // Puts the tool bar and the close button away, as when the pointer left.
    void HideHoverTools();
    bool CursorInside() const;
    float BottomCovered(bool bHiddenCounts) const;

    // The form.
    QFrame* VideoFrame = nullptr;
    QWidget* oVideoPlayArea = nullptr;
    QFrame* frame_BK = nullptr;
    VideoLabel* label = nullptr;
    QWidget* oNoVideo = nullptr;
    QWidget* oPlayRec = nullptr;
    FitPicture* pNoVideoPic = nullptr;

    int nPaneIndex;
    int nScreenId;
    bool bLive;
    QPoint ptPress;
    QElapsedTimer tmLastResize;
    CHN_ID nLiveChnId;
    int nLiveStream;
    QTimer* pConSnapTimer = nullptr;
    int nConSnapIndex = 0, nConSnapCount = 0, nConSnapInterval = 0;
    bool bManualSnap = false;
    bool bAudioOn = false;
    bool bWallPreview = false;
    bool bHasAudio = false;
    bool bResized = false;
    int nWallPaneType = 0;
    int nWallKind;
    VideoPlayCtrl* pCtrl = nullptr;
    VideoPlayStatus* pStatus = nullptr;
    video_playmanualstatus* pManualStatus = nullptr;
    VideoPlayStatusBean* pStatusBean = nullptr;
    VideoPtzManager* pPtzMgr = nullptr;
    ActionManager* pActions = nullptr;
    VideoPlaybackMgr* pPlaybackMgr = nullptr;
    VideoBackground* pWorker = nullptr;
    VideoBackThread* pThread = nullptr;
    VideoSeqDisplay* pSeq = nullptr;
    CustomSlider* pSlider = nullptr;
    CSmartSearch* pSmartSearch = nullptr;
    QString strErrMsg;
    CHN_ID lAskedLiveChn = -1; // the channel live video was last asked for; -1 none
    bool bPlayAsked = false;   // a play went to the worker and its status is not back yet
    CHN_ID lErrMsgChn = -1;
    bool bNoVideoText = false; // the label says "No Video", not an error
    QTimer* pRecTimer = nullptr;
    QTime* pRecTime = nullptr;
    N_HWND hRegistered = nullptr; // the handle as the registries know it
    bool bClosing = false;        // the destructor runs
};
