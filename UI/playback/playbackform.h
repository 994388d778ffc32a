#pragma once
// The Playback page: the operator picks a record source (device recordings
// or local files), a playback type, up to 16 channels and a day; the page
// searches, shows the selected window's recordings on the timeline and plays
// them in up to 16 windows, alone or in step. Beside the page: its channel
// tree, its grid of video windows and its record-type choice.

#include "framework/pageform.h"
#include "framework/sidebar.h"
#include "video/playbackchnpanel.h"
#include "video/video_manager.h"
#include "widgets/custombasecombobox.h"

#include "Observer.h"
#include "beans/Av.h"
#include "SvcTypes.h"
#include "beans/View.h"

#include <QtCore/QDate>
#include <QtCore/QRect>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPoint>

#include <array>
#include <functional>
#include <map>
#include <memory>

class SvcEvent;
class CShowPictureWidget;
class CollectPanel;
class CSmartSearch;
class RecordDownload;
class CustomCalendar;
class CustomDateTimeEdit;
class PlayBackTimelineForm;
class PlaybackCustomTag;
class PlaybackLockDetail;
class PlaybackRightPanel;
class PlaybackPlayctrl;
class QButtonGroup;
class QFrame;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class Sidebar;
class ViewPanel;
class ZoomPreviewWidget;


// The page's grid of video windows; in smart search a double click keeps the layout.
class PlaybackVideoManager : public VideoManager
{
    Q_OBJECT
public:
    explicit PlaybackVideoManager(QWidget* parent = nullptr) : VideoManager(parent) {}

    bool bSmartMode = false;

public slots:
    virtual void OnDoubleClickPane(int nPane);
};

// The record-type choice: four families, the event and VCA families with
// their sub-types, the code in each entry's user data.
class RcdTypeComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit RcdTypeComboBox(QWidget* parent = nullptr);

    QTreeWidget* GetTreeView() const { return m_pTreeView; }

private:
    QTreeWidget* m_pTreeView = nullptr;
};

class PlayBackForm : public PageForm
{
    Q_OBJECT
public:
    static constexpr int kMaxChannels = 16;
    static constexpr int kZoomPreviewCount = 4;
    static constexpr int kZoomDelayMs = 1000;

    // With bInSteps the play windows and the zoom previews are left for BuildStep.
    explicit PlayBackForm(int nPlayArea, QWidget* parent = nullptr, bool bInSteps = false);
    ~PlayBackForm() override;

    void InitPage() override;
    bool BuildStep() override;
    void OnPageClose() override;
    // Tag and lock changes.
    void OnServiceEvent(const SvcEvent& ev);
    void SetCheckedChnList(const QList<CHN_ID>& listChn);

    // The page's playback type for a record-type code (event and VCA sub-types
    // fold into their family); other values are logged and kept.
    static int MapPlaybackType(int nCode);
    // The channels a change leaves remembered: at most 16, earlier ones kept
    // first; bOverflow tells the caller to warn and re-check the tree.
    static QList<CHN_ID> LimitChannels(const QList<CHN_ID>& listRemembered, const QList<CHN_ID>& listChecked, bool& bOverflow);
    // The record-type code the service searches for a playback type or a
    // record-type combo value; unknown values are logged and search all.
    static int GetRecordTypeCode(int nValue);
    // Start before end, and (nLimitSecs >= 0) the span at most that long; a
    // refusal says why.
    static bool CheckTimeRange(const QDateTime& oStart, const QDateTime& oEnd, int nLimitSecs);

    int GetPlayArea() const { return m_nPlayArea; }
    int GetPlaybackType() const { return m_nPlaybackType; }
    int GetRecordSrc() const { return m_eRecordSrc; }
    bool IsSyncMode() const { return m_bSyncMode; }
    bool IsSyncPaused() const { return m_bSyncPaused; }
    bool IsFullScreen() const { return m_bFullScreen; }
    void EndFullScreen() override;
    const QList<CHN_ID>& GetCheckedChannels() const { return m_listCheckedChn; }
    QDate GetCurDate() const { return m_oCurDate; }

    PlaybackVideoChnPanel* GetChannelPanel() const { return m_pGroupPanel; }
    CollectPanel* GetCollectPanel() const { return m_pCollect; }
    ViewPanel* GetViewPanel() const { return m_pView; }
    Sidebar* GetSidebar() const { return m_pSidebar; }
    QStackedWidget* GetCategoryStack() const { return m_pStack; }
    PlaybackVideoManager* GetVideoManager() const { return m_pVideoPlay; }
    RcdTypeComboBox* GetRecordTypeCombo() const { return m_pRcdType; }
    PlaybackPlayctrl* GetPlayCtrl() const { return m_pPlayCtrl; }
    PlayBackTimelineForm* GetTimeline() const { return m_pTimeline; }
    PlaybackRightPanel* GetRightPanel() const { return m_pRightPanel; }
    CustomCalendar* GetCalendar() const { return m_pCalendar; }
    QPushButton* GetDeviceButton() const { return m_pBtnDevice; }
    QPushButton* GetLocalButton() const { return m_pBtnLocal; }
    QPushButton* GetQueryButton() const { return m_pBtnQuery; }
    QWidget* GetTimePanelCalendar() const;
    QWidget* GetTimeRange() const { return m_pTimeRange; }
    QWidget* GetLeftPanel() const { return m_pLeftPanel; }
    QWidget* GetRadioPanel() const { return m_pRadioPanel; }
    QWidget* GetBlankFrame() const { return m_pBlankFrame; }
    CustomDateTimeEdit* GetStartTimeEdit() const { return m_pStartTime; }
    CustomDateTimeEdit* GetEndTimeEdit() const { return m_pEndTime; }
    CShowPictureWidget* GetPicturePanel() const { return m_pPicturePanel; }
    CSmartSearch* GetSmartSearch() const { return m_pSmartSearch; }
    // The preview of a record source: 2, 4 and 8 have their own, any other the first.
    static int ZoomPreviewIndex(int nSrc);
    ZoomPreviewWidget* GetZoomPreview(int nIndex) const;
    QTimer* GetZoomTimer() const { return m_pZoomTimer; }
    // The alarm-record search's last answer: records by channel and source.
    const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& GetAlarmRecords() const { return m_mapAlarmRecords; }

signals:
    void marks_changed(CHN_ID lChnId, int nKind);

public slots:
    void OnSetPlaybackType(int nIndex);
    void OnBtnDeviceRecordClicked();
    void OnBtnLocalRecordClicked();
    void OnRadioBtnClicked();
    void OnChnCheckedChanged();
    void OnColCheckedChanged();
    void OnOpenCollectDialog(CHN_ID lChnId);
    void OnHideShowCollectPanel(bool bShow);
    void OnViewRecordSearch(CViewBean& oView);
    QList<CHN_ID> GetSelIdList();
    void slotSidebarClick(SIDEBAR_BTN_E eBtn);
    void OnFullScreen();
    void OnFullScreenTimeout();
    void on_oDivider_clicked();
    void on_pushButton_clicked();
    void on_btnQuery_clicked();
    void GetSelSmartChn(CHN_ID lChnId);

    // Play control.
    void OnPausePlay(bool bPlay);
    void OnChangeSpeed(PLAYBACK_SPEED_E eSpeed);
    void OnSyncPlay(bool bSync);
    void OnCloseAll();
    void OnStop();
    void OnStepBack();
    void OnStepForward();
    void OnPlayWndRecord(int nPaneId);
    // A recording or tag clip chosen in the right panel; the record lives for the call.
    void slotPlayRecordByTime(CRecordBean* pRecord);
    void slotPlayRecordByFile(CRecordBean* pRecord);
    void OnPlayTagTime(N_TIME_T lTime, int nAdvance);

    // Tags.
    void OnQuickTag();
    void OnDetailTag();
    void OnModifyOrDelTag(CPlaybackTagInfo& oTag, bool bDel);
    void OnFinishTagModifyDel(CPlaybackTagInfo& oTag, bool bDel);
    void OnFinishAddTag(CPlaybackTagInfo& oTag, int nPaneId);
    void OnRefreshRecordTag(QDate oDate, RECORDTAG_LIST& listTag, int nPaneId);
    void OnLockRecord(bool bStart);
    void OnSetRecordLockStartTime(N_TIME_T lTime, int nPaneId);
    void OnSetRecordLock(N_TIME_T lBegin, N_TIME_T lEnd);
    void OnUnlockRecord(CPlaybackLockInfo* pLockInfo);
    void OnShowLock(CPlaybackLockInfo* pLockInfo);
    void OnFinishAddLock(CPlaybackLockInfo& oLockInfo, int nPaneId);
    void OnFinishDelLock(int nPaneId, CPlaybackLockInfo& oInfo);
    void OnRefreshRecordLock(QDate oDate, RECORDLOCK_LIST& listLock, int nPaneId);
    // Tags or locks of a channel changed, here or elsewhere: every window
    // showing the channel reads its day's marks again.
    void OnRecordMarksChanged(CHN_ID lChnId, int nKind);

    // Timeline and windows.
    void OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E eSrc);
    void OnPlaySyncRecord(QDateTime& oTime, RECORD_SRC_E eSrc);
    bool EarliestSyncRecording(RECORD_SRC_E eSrc, QDateTime& oFirst) const;
    void OnGetPlayTime();
    void OnSyncPlayTime(RECORD_SRC_E eSrc, QDateTime& oTime, N_TIME_T lThreshold);
    void OnPopCalendarDailyRec(QDate oDate);
    void OnCurDateChanged(QDate oDate);
    void OnCalendarClicked(QDate oDate);
    void OnCalendarCurrentPageChanged(int nYear, int nMonth);
    void OnSelPaneRefresh();
    void OnSetPlayPos(N_TIME_T lTime, int nWndId);
    void OnRefreshRecord(QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, int nWndId);
    void OnRefreshDailyRecResult(CRecMonthResult& result);
    void OnFinshRecPlay(RECORD_SRC_E eSrc, int nWndId);
    void OnFinishClosePlayBack();
    void OnRefreshAlarmRec(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pResult);
    void OnRefreshPicture(std::map<CHN_ID, SNAP_LIST>& mapPicture);

    // Smart search.
    void OnSmartRecordSearch(bool bSmartOnly);
    void OnDrawSmartArea(bool bOn);
    void OnClearOrFullScreenDraw(bool bAll);

    // Zoom previews.
    void OnZoomTimeOut();
    void OnBarZoomPreview(QPoint pos);
    void OnBarZoomPreviewHide();
    void OnPlayRecordZoomPreview(N_TIME_T lTime, RECORD_SRC_E eSrc);
    void OnPlayBackPreview(N_TIME_T lTime, QPoint pos);

    // Downloads and clips.
    void OnRecordDownload();
    void OnDownloadRecord(N_TIME_T lBegin, N_TIME_T lEnd);
    void OnPaneDownload(N_TIME_T lBegin, N_TIME_T lEnd);
    void OnRecordCut(bool bCutting, int nId);
    void OnSetDowStartTime(N_TIME_T lTime, int nPaneId);
    void OnSetDowEndTime(int nPaneId);

public:
    // Keeps the channels the predicate allows: tags and locks also lose the
    // channels without any.
    static void KeepDownloadable(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& mapRecords,
                                 std::map<CHN_ID, RECORDTAG_LIST>& mapTags, std::map<CHN_ID, RECORDLOCK_LIST>& mapLocks,
                                 const std::function<bool(CHN_ID)>& mayDownload);
    // The channel's download right (bit 0x4 of its rights word); false when
    // the service does not return the channel.
    static bool HasDownloadRight(CHN_ID lChnId);

protected:
    // Runs the tag dialog (tests answer it instead).
    virtual int ExecTagDialog(PlaybackCustomTag& dialog);
    // Runs the lock dialog (tests answer it instead).
    virtual int ExecLockDialog(PlaybackLockDetail& dialog);
    // Runs the download dialog (tests answer it instead).
    virtual int ExecDownloadDialog(RecordDownload& dialog);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildLayout();
    void BuildRightPart();
    void ConnectParts();
    void ConnectAll();
    void ConnectPanes();
    void AdjustPanels();
    void ApplyPlaybackType(int nType);
    void ApplyTypeLayout(int nType);
    void EnterType(int nType);
    void UpdateCheckedChannels(const QList<CHN_ID>& listChecked, bool bFromCollect);
    void SearchByType(const QList<CHN_ID>& listChn);
    QList<CHN_ID> CheckedVideoChannels() const;
    void CheckExactly(const QList<CHN_ID>& listChn);
    void RefreshCtrl();
    void ShowSelPaneResult();
    // Event and analytics searches: one list of every channel found.
    bool IsAlarmSearchType() const;
    void RebuildPlayingChannels();
    void PlaceCtrlBar(bool bWithTimeline);
    void SearchChannels(const QList<CHN_ID>& listChn, const QDate& oDate);
    VideoPlay* SelPane() const;
    int SelPaneIndex() const;
    void RequestMonthMarks(int nYear, int nMonth);
    void SearchEventRecords(const QList<CHN_ID>& listChn);
    void SearchPictures(const QList<CHN_ID>& listChn);
    void SmartSearchQuery();
    void StartSmartSearch(bool bSmartOnly, RECORD_SRC_E eSrc);
    CHN_ID CurSmartChannel() const;
    void AttachSmartGrid(bool bOn);
    void CreateZoomPreviews();
    void LoadZoomPreviews(VideoPlay* pPane);
    void HandSearchedChannels(const QList<CHN_ID>& listChn);
    void PlayRecordInRange(N_TIME_T lBegin, N_TIME_T lEnd);
    void ClearRecordData();
    void RefreshPanePanels(const QDate& oDate);
    bool CheckTagSupported() const;
    void AddTag(const QString& strName, N_TIME_T lTime);
    static bool IsRecordOpen(int nState);

    int m_nPlayArea = 1;
    RECORD_SRC_E m_eRecordSrc = RECORD_SRC_DEVICE;
    int m_nPlaybackType = PB_TYPE_NORMAL;
    bool m_bRightPanelShown = true;
    bool m_bFullScreen = false;
    QRect m_rcFullScreen; // the page's own screen, taken as full screen starts
    bool m_bSyncMode = false;
    PLAYBACK_SPEED_E m_eSpeed = PLAYBACK_SPEED_1;
    bool m_bSyncPaused = true;
    bool m_bTreeFollowsType = true;
    bool m_bWhole = false;
    QDate m_oCurDate;
    QList<CHN_ID> m_listCheckedChn;
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> m_mapAlarmRecords;
    CSmartSearch* m_pSmartSearch = nullptr;
    QButtonGroup* m_pSourceGroup = nullptr;

    QFrame* m_pSearchType = nullptr;
    QPushButton* m_pBtnDevice = nullptr;
    QPushButton* m_pBtnLocal = nullptr;
    QFrame* m_pLine = nullptr;
    QSplitter* m_pSplitter = nullptr;
    QWidget* m_pLeftPanel = nullptr;
    Sidebar* m_pSidebar = nullptr;
    QFrame* m_pFrameRcdType = nullptr;
    RcdTypeComboBox* m_pRcdType = nullptr;
    QStackedWidget* m_pStack = nullptr;
    PlaybackVideoChnPanel* m_pGroupPanel = nullptr;
    // The page's later parts make these and the right part below (null until then).
    CollectPanel* m_pCollect = nullptr;
    ViewPanel* m_pView = nullptr;
    QWidget* m_pTimePanel = nullptr;
    CustomCalendar* m_pCalendar = nullptr;
    QWidget* m_pTimeRange = nullptr;
    CustomDateTimeEdit* m_pStartTime = nullptr;
    CustomDateTimeEdit* m_pEndTime = nullptr;
    QWidget* m_pRadioPanel = nullptr;
    QRadioButton* m_pRadioRecord = nullptr;
    QRadioButton* m_pRadioPicture = nullptr;
    QPushButton* m_pBtnQuery = nullptr;
    QFrame* m_pLiveFrm = nullptr;
    PlaybackVideoManager* m_pVideoPlay = nullptr;
    CShowPictureWidget* m_pPicturePanel = nullptr;
    QPushButton* m_pDivider = nullptr;
    PlaybackRightPanel* m_pRightPanel = nullptr;
    PlaybackPlayctrl* m_pPlayCtrl = nullptr;
    QFrame* m_pBlankFrame = nullptr;
    QFrame* m_pPushBtnFrame = nullptr;
    QPushButton* m_pPushButton = nullptr;
    PlayBackTimelineForm* m_pTimeline = nullptr;
    // Top-level tool windows: owned here, not by a parent.
    std::array<std::unique_ptr<ZoomPreviewWidget>, kZoomPreviewCount> m_zoomPreviews;
    QTimer* m_pZoomTimer = nullptr;
};
