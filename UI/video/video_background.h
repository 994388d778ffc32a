#pragma once
// The worker of one video window and the thread it runs on. Every service
// call of a window that may block is made here, one request at a time in the
// order the window and its playback manager sent them; answers go back as
// queued signals. Requests and answers carry values, so a call still queued
// when the window closes frees what it carries with the event; the window
// marks the worker closed first, so such a call does nothing.

#include "SvcTypes.h"
#include "beans/Av.h"
#include "core/service_events.h"
#include "core/session_tag.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QThread>
#include <QtCore/QVector>

#include <atomic>

#include <map>
#include <memory>
#include <utility>

class QTimer;

// One source search of a day: (source, (code, records)).
typedef QPair<tagRecordSrc, std::pair<int, RECORD_LIST>> SourceSearchOutcome;
// One item of an alarm-record search: (channel, (source, records)).
typedef QPair<CHN_ID, QPair<tagRecordSrc, RECORD_LIST>> ChannelSearchOutcome;
// What the queued requests and answers carry.
typedef QMap<RECORD_SRC_E, RECORD_LIST> SourceMap;
typedef QMap<CHN_ID, SourceMap> AlarmMap;
typedef QPair<CRecordBean, RECORD_LIST> RecordPair;
typedef QPair<RECORD_SRC_E, RECORD_LIST> SmartPair;
typedef std::map<CHN_ID, SNAP_LIST> SnapMap;
typedef std::map<CHN_ID, RECORDTAG_LIST> TagMap;
typedef std::map<CHN_ID, RECORDLOCK_LIST> LockMap;

class VideoBackground : public QObject
{
    Q_OBJECT
public:
    explicit VideoBackground(QObject* parent = nullptr);

    // The plays of a preview window are the client's own look ahead: the
    // service writes no operation-log entry for them. Set from the GUI thread.
    void SetPreview(bool bPreview) { m_bPreview.store(bPreview); }

    // 00:00:00 and 23:59:59 of the date, local time.
    static void GetDayRange(const QDate& oDate, QDateTime& oBegin, QDateTime& oEnd);
    // One item per source bit (1, 2, 4, 8) of the request.
    static QList<CSearchRecordInfo> BuildSourceItems(CHN_ID lChnId, uint ulSrc, int nType, const QDateTime& oBegin,
                                                     const QDateTime& oEnd);
    static SourceSearchOutcome SearchSourceRecords(const CSearchRecordInfo& oItem);
    // Joins outcomes in item order; bFailed tells whether any search failed.
    static SourceMap MergeSourceResults(const QList<SourceSearchOutcome>& listOutcome, bool& bFailed);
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
    void OnStartSearchPic(const QList<CHN_ID>& listChn, QDateTime lBeginTime, QDateTime lEndTime);
    void OnPlayback(CHN_ID lChnId, const RECORD_LIST& listRecord, N_TIME_T lPlayTime, uint enSrc, int enType,
                    N_HWND pPlayWnd, int nSpeed, bool bSmart);
    void OnPlayback(CHN_ID lChnId, const RECORD_LIST& listRecord, N_TIME_T lPlayTime, N_HWND pPlayWnd, int nSpeed);
    void OnPlayback(const RecordPair& oPair, N_TIME_T lStarTime, N_HWND pPlayWnd, int nSpeed);
    void OnPlaybackByFile(const CRecordBean& oRecord, N_HWND pPlayWnd, int nSpeed);
    void OnSetPlayPos(N_TIME_T lTime, N_HWND pPlayWnd);
    void OnGetPlayTime(N_HWND pPlayWnd);
    void OnSyncPlayTime(N_HWND pPlayWnd, N_TIME_T lStdTime, N_TIME_T lThrethold, int nSpeed);
    void OnSetPlaySpeed(N_HWND pPlayWnd, int nSpeed);
    void OnStopPlay(N_HWND pPlayWnd);
    void OnSearchAndPlayback(const CSearchRecordInfo& oSearchInfo, uint ulSearchSrc, QDate oDate, N_HWND pPlayWnd,
                             int nSpeed, N_TIME_T lStart);
    void OnAlarmRecordSearch(const CSearchRecordInfo& oSearchInfo, uint ulSearchSrc);
    // An empty list of cells searches without any.
    void OnSmartSearch(CHN_ID lChnId, QDate oDate, uint ulSearchSrc, N_HWND pPlayWnd, const QVector<N_BOOL>& vecMacroBlock,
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
    void OnAddTag(const CPlaybackTagInfo& oTag, uint enSrc);
    void OnSearchRecordTags(const QList<CHN_ID>& listChn, QDateTime lBeginTime, QDateTime lEndTime, uint enSrc,
                            QString strKeyWords);
    void OnModifyOrDelTag(const CPlaybackTagInfo& oTag, bool bDel, bool bNoDate);
    void OnSearchOneChnIdTag(CHN_ID lChnId, QDate oDate, uint src);
    void OnSetSync(bool bSync);
    void OnSearchRecDailyStatus(uint ulSearchSrc, const CRecMonthInfo& oInfo);
    void OnSearchOneChnLock(CHN_ID lChnId, QDate oDate, uint src);
    void OnSearchRecordLocks(const QList<CHN_ID>& listChn, QDateTime lBeginTime, QDateTime lEndTime, uint enSrc);
    void OnAddLock(const CPlaybackLockInfo& oLock);
    void OnDelLock(const CPlaybackLockInfo& oLock);
    void OnPlayEvent(N_HWND pPlayWnd, const SvcEvent& ev);
    // A session has ended: the requests queued after this are the next one's.
    void OnSessionEnded(quint64 nEnds) { m_nSessionEnds.store(nEnds); }

signals:
    void finish_recsearch(CHN_ID lChnId, int lRet, QDate oDate, const SourceMap& mapResult);
    // A multi-channel picture, tag or lock search failed with this code; no
    // finish_search / finish_tagsearch / finish_locksearch follows.
    void search_failed(int nCode);
    void finish_search(const SnapMap& mapResult);
    void finish_search(const RecordPair& oPair);
    void finish_alarmrec_search(const AlarmMap& mapResult);
    void finish_playback(CHN_ID lChnId, int lRet, uint enSrc);
    void finish_fileplayback(CHN_ID lChnId, int lRet, uint ulPlaySrc);
    void finish_playsound(int lRet);
    void finish_get_play_time(N_TIME_T lTime);
    void finish_smartsearch(CHN_ID lChnId, int lRet, QDate oDate, const SourceMap& mapComResult,
                            const SmartPair& oSmartResult, bool bSmartOnly);
    void finish_tagsearch(int lRet, QDate oDate, const RECORDTAG_LIST& listResult);
    void finish_tagsearch(const TagMap& mapResult);
    void finish_addtag(int lRet, QDate oDate, const CPlaybackTagInfo& oTagInfo);
    void finish_modify_del(int lRet, QDate oDate, const CPlaybackTagInfo& oTagInfo, bool bDel);
    void finish_modify_del(int lRet, const CPlaybackTagInfo& oTagInfo, bool bDel);
    void sig_norecord();
    void finish_rec_dailystatus(const CRecMonthResult& oResult);
    void finish_locksearch(int lRet, QDate oDate, const RECORDLOCK_LIST& listResult);
    void finish_locksearch(const LockMap& mapResult);
    void finish_addlock(int lRet, const CPlaybackLockInfo& oLockInfo);
    void finish_dellock(int lRet, const CPlaybackLockInfo& oLockInfo);
    void finish_onsetplaypos(N_TIME_T lTime);
    void finish_changestream(int nStream);

public:
    // The window is closing: requests still queued or yet to run do nothing.
    // Safe from any thread.
    void Close() { m_bClosed.store(true); }

private:
    // The window closed, or the request (or the one running) belongs to a
    // session that has ended: until the end's notice arrives here, what the
    // queue holds was queued before it.
    bool Dropped() const { return m_bClosed.load() || m_nSessionEnds.load() != SessionTag::Ends(); }
    // A stop is done whatever session it was queued in: it ends video and
    // sound the last user left running, and the service logs it for nobody.
    bool Closed() const { return m_bClosed.load(); }
    void SearchCenterTagAndLock(CHN_ID lChnId, const QDate& oDate);
    // The device-time day a one-day tag or lock search reads; false when the
    // request is dropped or is not for the centre's recordings.
    bool MarkSearchDay(CHN_ID lChnId, const QDate& oDate, uint src, int& nBegin, int& nEnd);
    void NoRecord(N_HWND pPlayWnd);
    // A window held for the synchronous clock is let go (its pending
    // resume forgotten); bResume also lets it play on.
    void ReleaseSyncHold(N_HWND pPlayWnd, bool bResume);
    // Pauses a window nAhead media seconds ahead of the synchronous clock
    // until the clock, running at that speed, gets there.
    void HoldForClock(N_HWND pPlayWnd, qint64 nAhead, int nSpeed);

    std::atomic<bool> m_bClosed{false};
    std::atomic<bool> m_bPreview{false};
    std::atomic<quint64> m_nSessionEnds{SessionTag::Ends()};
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

// The values the queued requests and answers carry.
Q_DECLARE_METATYPE(RECORD_LIST)
Q_DECLARE_METATYPE(CSearchRecordInfo)
Q_DECLARE_METATYPE(VIDEO_LINK_BALL_E)
Q_DECLARE_METATYPE(CPlaybackTagInfo)
Q_DECLARE_METATYPE(CPlaybackLockInfo)
Q_DECLARE_METATYPE(CRecMonthInfo)
Q_DECLARE_METATYPE(CRecMonthResult)
Q_DECLARE_METATYPE(CRecordBean)
Q_DECLARE_METATYPE(CEventBean*)
Q_DECLARE_METATYPE(RECORDTAG_LIST)
Q_DECLARE_METATYPE(RECORDLOCK_LIST)
Q_DECLARE_METATYPE(SourceMap)
Q_DECLARE_METATYPE(AlarmMap)
Q_DECLARE_METATYPE(RecordPair)
Q_DECLARE_METATYPE(SmartPair)
Q_DECLARE_METATYPE(SnapMap)
Q_DECLARE_METATYPE(TagMap)
Q_DECLARE_METATYPE(LockMap)
// Pointers the playback manager and the pages hand each other directly.
Q_DECLARE_METATYPE(SourceMap*)
Q_DECLARE_METATYPE(AlarmMap*)
Q_DECLARE_METATYPE(CPlaybackLockInfo*)
Q_DECLARE_METATYPE(CRecordBean*)

namespace VideoMetaTypes {
// Every type the queued requests and answers of a window carry; safe to call often.
void Register();
}
