#pragma once
// The worker of one video window and the thread it runs on. Every service
// call of a window that may block is made here, one request at a time in the
// order the window and its playback manager sent them; answers go back as
// queued signals. Pointers handed in belong to the worker unless a request
// says otherwise; every pointer handed out belongs to its receiver. When the
// window closes, requests still queued are discarded (QueuedCalls): each
// frees what it carries and calls nothing.

#include "SvcTypes.h"
#include "beans/Av.h"
#include "core/service_events.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QThread>

#include <map>
#include <memory>
#include <utility>

class QTimer;

// One source search of a day: (source, (code, records)).
typedef QPair<tagRecordSrc, std::pair<int, RECORD_LIST>> SourceSearchOutcome;
// One item of an alarm-record search: (channel, (source, records)).
typedef QPair<CHN_ID, QPair<tagRecordSrc, RECORD_LIST>> ChannelSearchOutcome;

class VideoBackground : public QObject
{
    Q_OBJECT
public:
    explicit VideoBackground(QObject* parent = nullptr);

    // 00:00:00 and 23:59:59 of the date, local time.
    static void GetDayRange(const QDate& oDate, QDateTime& oBegin, QDateTime& oEnd);
    // One item per source bit (1, 2, 4, 8) of the request.
    static QList<CSearchRecordInfo> BuildSourceItems(CHN_ID lChnId, uint ulSrc, int nType, const QDateTime& oBegin,
                                                     const QDateTime& oEnd);
    static SourceSearchOutcome SearchSourceRecords(const CSearchRecordInfo& oItem);
    // Joins outcomes in item order; bFailed tells whether any search failed.
    static QMap<RECORD_SRC_E, RECORD_LIST>* MergeSourceResults(const QList<SourceSearchOutcome>& listOutcome, bool& bFailed);
    // The first source of 1, 2, 4, 8 with a record in the day; the requested
    // bits when nothing was found at all; 0 when found lists miss the day.
    static uint FindSourceWithDayRecords(CHN_ID lChnId, const QDate& oDate, uint ulSrc,
                                         const QMap<RECORD_SRC_E, RECORD_LIST>& mapResult);
    static QList<CSearchRecordInfo> BuildAlarmSearchItems(const std::list<CHN_ID>& listChn, uint ulSrc, int nType,
                                                          N_TIME_T nBegin, N_TIME_T nEnd);
    static ChannelSearchOutcome SearchChannelSourceRecords(const CSearchRecordInfo& oItem);
    static CRecMonthResult QueryMonthStatus(const CRecMonthInfo& oItem);
    // Playback margin: media seconds passing in three seconds of play at that speed.
    static int SpeedMargin(int nSpeed);
    // Start record and play window of ordinary record playback: false when
    // the list holds no playable record for the play time.
    struct PlayWindow
    {
        N_TIME_T nBegin = 0;
        N_TIME_T nEnd = 0;
        N_TIME_T nStart = 0;
        int nGroup = 0;
    };
    static bool ChoosePlayWindow(const RECORD_LIST& listRecord, N_TIME_T lPlayTime, N_TIME_T nD0, N_TIME_T nD1,
                                 int nMargin, bool bForward, PlayWindow& out);
    // The scan behind ChoosePlayWindow; a playback pair's segments keep
    // smart records and end the window at the first segment outside
    // [nD0, nD1].
    static bool ScanPlayWindow(const RECORD_LIST& listRecord, N_TIME_T lPlayTime, N_TIME_T nD0, N_TIME_T nD1, int nMargin,
                               bool bForward, bool bSkipSmart, bool bStopOutside, PlayWindow& out);
    // Month status of two sources: 1 over 2 over 0, day by day.
    static void MergeDayStatus(CRecMonthResult& oInto, const CRecMonthResult& oFrom);

public slots:
    void OnStartSearch(CHN_ID lChnId, QDate oDate, uint enSrc, int lType);
    void OnStartSearchPic(QList<CHN_ID>* pList, QDateTime lBeginTime, QDateTime lEndTime);
    void OnPlayback(CHN_ID lChnId, RECORD_LIST* pRecordList, N_TIME_T lPlayTime, uint enSrc, int enType, N_HWND pPlayWnd,
                    int nSpeed, bool bSmart);
    void OnPlayback(CHN_ID lChnId, RECORD_LIST* pRecordList, N_TIME_T lPlayTime, N_HWND pPlayWnd, int nSpeed);
    void OnPlayback(QPair<CRecordBean, RECORD_LIST>* pPair, N_TIME_T lStarTime, N_HWND pPlayWnd, int nSpeed);
    void OnPlaybackByFile(CRecordBean* pRecord, N_HWND pPlayWnd, int nSpeed);
    void OnSetPlayPos(N_TIME_T lTime, N_HWND pPlayWnd);
    void OnGetPlayTime(N_HWND pPlayWnd);
    void OnSyncPlayTime(N_HWND pPlayWnd, N_TIME_T lStdTime, N_TIME_T lThrethold, int nSpeed);
    void OnSetPlaySpeed(N_HWND pPlayWnd, int nSpeed);
    void OnStopPlay(N_HWND pPlayWnd);
    void OnSearchAndPlayback(CSearchRecordInfo* pSearchInfo, uint ulSearchSrc, QDate oDate, N_HWND pPlayWnd, int nSpeed,
                             N_TIME_T lStart);
    void OnAlarmRecordSearch(CSearchRecordInfo* pSearchInfo, uint ulSearchSrc);
    void OnSmartSearch(CHN_ID lChnId, QDate oDate, uint ulSearchSrc, N_HWND pPlayWnd, N_BOOL* pMacroBlock,
                       int lSensitiveValue, bool bSmartOnly);
    void OnStartIntercom(N_HWND pPlayWnd);
    void OnStartIntercom(CHN_ID lChnId);
    void OnStopIntercom();
    void OnStartSound(N_HWND pPlayWnd);
    void OnStopSound();
    void OnPlayLive(N_HWND pPlayWnd, CHN_ID nChnId, int nStream, bool bOpenRecord, bool bStopRecord, PLAY_TYPE_E enPlayType);
    void OnChangeStream(N_HWND pPlayWnd, int nStream, bool bTip);
    void OnPausePlay(N_HWND pPlayWnd, bool bPause);
    void OnGotoPreset(CHN_ID nChn, int nPreset);
    void OnStepBack(N_HWND pPlayWnd);
    void OnStepForward(N_HWND pPlayWnd);
    void OnPlayTrans(N_HWND pPlayWnd, CHN_ID nChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint lPlaySrc, uint ulSession);
    void OnAddTag(CPlaybackTagInfo* pTag, uint enSrc);
    void OnSearchRecordTags(QList<CHN_ID>* pChnList, QDateTime lBeginTime, QDateTime lEndTime, uint enSrc,
                            QString strKeyWords);
    void OnModifyOrDelTag(CPlaybackTagInfo* pTag, bool bDel, bool bNoDate);
    void OnSearchOneChnIdTag(CHN_ID lChnId, QDate oDate, uint src);
    void OnSetSync(bool bSync);
    void OnSearchRecDailyStatus(uint ulSearchSrc, CRecMonthInfo* pInfo);
    void OnSearchOneChnLock(CHN_ID lChnId, QDate oDate, uint src);
    void OnSearchRecordLocks(QList<CHN_ID>* pChnList, QDateTime lBeginTime, QDateTime lEndTime, uint enSrc);
    void OnAddLock(CPlaybackLockInfo* pLock);
    void OnDelLock(CPlaybackLockInfo* pLock);
    void OnPlayEvent(N_HWND pPlayWnd, const SvcEvent& ev);

signals:
    void finish_recsearch(CHN_ID lChnId, int lRet, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pResult);
    // A multi-channel picture, tag or lock search failed with this code; its
    // finish_search / finish_tagsearch / finish_locksearch follows with null.
    void search_failed(int nCode);
    void finish_search(std::map<CHN_ID, SNAP_LIST>* pResult);
    void finish_search(QPair<CRecordBean, RECORD_LIST>* pPair);
    void finish_alarmrec_search(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pResult);
    void finish_playback(CHN_ID lChnId, int lRet, uint enSrc);
    void finish_fileplayback(CHN_ID lChnId, int lRet, uint ulPlaySrc);
    void finish_playsound(int lRet);
    void finish_get_play_time(N_TIME_T lTime);
    void finish_smartsearch(CHN_ID lChnId, int lRet, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pComResult,
                            QPair<RECORD_SRC_E, RECORD_LIST>* pSmartResult, bool bSmartOnly);
    void finish_tagsearch(int lRet, QDate oDate, RECORDTAG_LIST* pResult);
    void finish_tagsearch(std::map<CHN_ID, RECORDTAG_LIST>* pResult);
    void finish_addtag(int lRet, QDate oDate, CPlaybackTagInfo* pTagInfo);
    void finish_modify_del(int lRet, QDate oDate, CPlaybackTagInfo* pTagInfo, bool bDel);
    void finish_modify_del(int lRet, CPlaybackTagInfo* pTagInfo, bool bDel);
    void sig_norecord();
    void finish_rec_dailystatus(CRecMonthResult* pResult);
    void finish_locksearch(int lRet, QDate oDate, RECORDLOCK_LIST* pResult);
    void finish_locksearch(std::map<CHN_ID, RECORDLOCK_LIST>* pResult);
    void finish_addlock(int lRet, CPlaybackLockInfo* pLockInfo);
    void finish_dellock(int lRet, CPlaybackLockInfo* pLockInfo);
    void finish_onsetplaypos(N_TIME_T lTime);
    void finish_changestream(int nStream);

private:
    // The window is closing: free the request's payload, do nothing else.
    bool Dropped() const;
    void SearchCenterTagAndLock(CHN_ID lChnId, const QDate& oDate);
    // The device-time day a one-day tag or lock search reads; false when the
    // request is dropped or is not for the centre's recordings.
    bool MarkSearchDay(CHN_ID lChnId, const QDate& oDate, uint src, int& nBegin, int& nEnd);
    // The list a playback request brought; nullptr when the request is
    // dropped, or brought none (the window then stops).
    std::unique_ptr<RECORD_LIST> TakeRecords(RECORD_LIST* pRecordList, N_HWND pPlayWnd);
    void NoRecord(N_HWND pPlayWnd);
    // A window held for the synchronous clock is let go (its pending
    // resume forgotten); bResume also lets it play on.
    void ReleaseSyncHold(N_HWND pPlayWnd, bool bResume);
    // Pauses a window nAhead media seconds ahead of the synchronous clock
    // until the clock, running at that speed, gets there.
    void HoldForClock(N_HWND pPlayWnd, qint64 nAhead, int nSpeed);

    bool m_bSync = false; // touched only on the worker thread
    // Windows paused because they ran ahead of the synchronous clock, each
    // with the token of the resume that is due when the clock reaches it.
    std::map<N_HWND, quint64> m_mapSyncHold;
    quint64 m_nSyncHoldSeq = 0;
};

// The thread of one window; it also runs the timer of the window's sequence.
class VideoBackThread : public QThread
{
    Q_OBJECT
public:
    VideoBackThread(QObject* pOwner, QObject* parent = nullptr);
    ~VideoBackThread() override;

protected:
    void run() override;

private:
    QObject* m_pOwner;
    QTimer* m_pTimer = nullptr;
};

// The pointers the queued requests and answers carry.
Q_DECLARE_METATYPE(RECORD_LIST*)
Q_DECLARE_METATYPE(QList<CHN_ID>*)
Q_DECLARE_METATYPE(CSearchRecordInfo*)
Q_DECLARE_METATYPE(VIDEO_LINK_BALL_E)
Q_DECLARE_METATYPE(CPlaybackTagInfo*)
Q_DECLARE_METATYPE(CPlaybackLockInfo*)
Q_DECLARE_METATYPE(CRecMonthInfo*)
Q_DECLARE_METATYPE(CRecMonthResult*)
Q_DECLARE_METATYPE(CRecordBean*)
Q_DECLARE_METATYPE(N_BOOL*)
Q_DECLARE_METATYPE(CEventBean*)
Q_DECLARE_METATYPE(RECORDTAG_LIST*)
Q_DECLARE_METATYPE(RECORDLOCK_LIST*)
typedef QMap<RECORD_SRC_E, RECORD_LIST>* SourceMapPtr;
typedef QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* AlarmMapPtr;
typedef QPair<CRecordBean, RECORD_LIST>* RecordPairPtr;
typedef QPair<RECORD_SRC_E, RECORD_LIST>* SmartPairPtr;
typedef std::map<CHN_ID, SNAP_LIST>* SnapMapPtr;
typedef std::map<CHN_ID, RECORDTAG_LIST>* TagMapPtr;
typedef std::map<CHN_ID, RECORDLOCK_LIST>* LockMapPtr;
Q_DECLARE_METATYPE(SourceMapPtr)
Q_DECLARE_METATYPE(AlarmMapPtr)
Q_DECLARE_METATYPE(RecordPairPtr)
Q_DECLARE_METATYPE(SmartPairPtr)
Q_DECLARE_METATYPE(SnapMapPtr)
Q_DECLARE_METATYPE(TagMapPtr)
Q_DECLARE_METATYPE(LockMapPtr)

namespace VideoMetaTypes {
// Every type the queued requests and answers of a window carry; safe to call often.
void Register();
}
