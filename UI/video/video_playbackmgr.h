#pragma once
// Playback state of one video window: the channel and day it plays back,
// the recordings found per day and source, the source and type of the
// current playback, the one record played by file or by time, the
// play-position timer behind the progress slider, tags and locks per local
// day, and the clip or lock being marked. Every search, play and mark goes
// to the window's worker as a queued request; the answers come back here.

#include "beans/Av.h"
#include "SvcTypes.h"
#include "video_background.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <map>
#include <memory>

class QTimer;
class VideoPlayStatusBean;

class VideoPlaybackMgr : public QObject
{
    Q_OBJECT
public:
    // The start of the clip being marked, or -1.
    N_TIME_T GetCutBeginTime() const { return lCutBeginTime; }
    VideoPlaybackMgr(VideoPlayStatusBean* pStatusBean, N_HWND hPlayWnd, int nWndId, QObject* parent = nullptr);
    ~VideoPlaybackMgr() override;

    // Record cache and sources.
    bool GetDateRecords(QDate date, QMap<RECORD_SRC_E, RECORD_LIST>& out, int pageRecordType);
    void SearchRecord(CHN_ID chn, uint srcMask, int recordType, QDate date);
    void GetPlaySrc(QDate& date, int& src);
    bool HasRecordOfSource(QDate& date, int& src);
    bool IsDateWithoutRecord();
    QDate GetPlayDate();

    // Playing.
    void PlayRecord(N_TIME_T time, uint src, int speed, bool bSmart, bool bRestart);
    void PlaySyncRecord(QDateTime& playTime, int src, int speed, bool bSmart, bool bRestart);
    void SyncPlayTime(int src, QDateTime& stdTime, int threshold, int speed);
    void PlayFromTime(N_TIME_T time, bool bSmart, bool bRestart);
    void SearchAndPlayback(CHN_ID chn, uint src, int recordType, QDate date);
    void PlayRecordByFile(CRecordBean& record);
    void PlayRecordByTime(CRecordBean& record, N_TIME_T start);
    void PlayRecordList(CHN_ID chn, RECORD_LIST& records, N_TIME_T begin, N_TIME_T end);
    void PausePlay(bool bPause);
    // The service went on past a gap (event 68): still the play asked for.
    void ContinueAt(N_TIME_T time, bool bSmart);
    // The play asked for last has reached its end: Play then plays it again
    // from its start (PlayAgain) instead of resuming a playback at its end.
    bool IsEnded() const { return bEnded; }
    void SetEnded() { bEnded = true; }
    void ClearEnded() { bEnded = false; }
    // The record played by file or by time from its begin, a time of the
    // day from where that play began.
    void PlayAgain();
    void SetPlaySpeed(int speed);
    void SetSync(bool bSync);
    void GetPlayTime();
    void RefreshPlayTimer();
    void StopPlayTimer();
    void SetSliderMode(bool bOn) { bSliderMode = bOn; }
    void ClosePlayback();

    // Tags and locks.
    void GetDateTags(QDate date, RECORDTAG_LIST& out);
    void AddTag(CPlaybackTagInfo& tag, uint src);
    void ModifyTag(CPlaybackTagInfo& tag, bool bDel, bool bUndated);
    void SearchTags(QList<CHN_ID>& chnList, uint src, QDateTime begin, QDateTime end, QString keyWords);
    void GetDateLocks(QDate date, RECORDLOCK_LIST& out);
    void LockRecord(CPlaybackLockInfo& lock);
    void UnlockRecord(CPlaybackLockInfo& lock);
    void SearchLocks(QList<CHN_ID>& chnList, uint src, QDateTime& begin, QDateTime& end);
    // The channel's tags or locks (RECORD_MARK_TAG / RECORD_MARK_LOCK) changed
    // elsewhere: the other cached days are dropped and the day shown is read again.
    void ReloadMarks(int nKind);

    // Marking a clip or a lock range.
    void OnRecordCut(bool bStart, bool bCancel, bool bUseTime, N_TIME_T time);
    void OnLockRecord(bool bStart, bool bCancel, bool bUseTime, N_TIME_T time);

    // Smart and further searches.
    void SmartRecordSearch(CHN_ID chn, uint src, QDate date, N_BOOL* pMacroBlock, int lSensitiveValue, bool bSmartOnly);
    void SearchPicture(QList<CHN_ID>& chnList, QDateTime begin, QDateTime end);
    void SearchAlarmRecord(QList<CHN_ID>& chnList, uint src, int recordType, QDateTime begin, QDateTime end);
    void SearchRecDailyStatus(uint src, CRecMonthInfo& query);

    // Kept for the window.
    CHN_ID GetChnId() const { return lChnId; }
    QDate GetDate() const { return oDate; }
    // The first source holding a recording of the day searched (1, 2, 4, 8); 0 for none.
    uint FirstSourceOfDay() const;
    // The channel and day a preview window plays back (-1: none); the
    // window refreshes its panel on finish_setchannel.
    void SetChannel(CHN_ID lChn, const QDate& oDay);
    // Takes another window's lists of a day: this channel and day from now
    // on, the cache cleared first when the channel changes; sources already
    // cached for the day are replaced, others added.
    void MergeDayRecords(CHN_ID lChn, const QDate& oDay, const QMap<RECORD_SRC_E, RECORD_LIST>& mapLists);
    void SetPaneIndex(int nIndex) { nWndId = nIndex; }
    bool IsPlayTimerOn() const;
    const QPair<CRecordBean, RECORD_LIST>& GetPlayRecord() const { return oPlayRecord; }
    bool IsSliderMode() const { return bSliderMode; }
    bool IsRecordPlay() const { return bRecordPlay; }
    int GetRecordType() const { return nRecordType; }
    // Per mille of a play time within [begin, end], in 64 bits; -1 for an empty record.
    static int SliderPermille(N_TIME_T t, N_TIME_T begin, N_TIME_T end);

    // Open to the window and the playback pages (see the class comment).
    CHN_ID lChnId = -1;
    int enPlaySrc = 0;
    QDate oDate;
    QMap<QDate, QMap<RECORD_SRC_E, RECORD_LIST>> mapRecords;

signals:
    void setDownloadBeginTime(N_TIME_T begin, int nWndId);
    void resetDownloadStatus(int nWndId);
    void refresh_play_time(N_TIME_T time, int nWndId);
    void finish_playback();
    void finish_playback(RECORD_SRC_E enSrc, int nWndId);
    void smartplay_success();
    void refresh_record(QDate& date, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, int nWndId);
    void refresh_record(std::map<CHN_ID, RECORD_LIST>& mapRecord);
    void refresh_picture(std::map<CHN_ID, SNAP_LIST>& mapPicture);
    void refresh_alarmrecord(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pResult);
    void record_cut(N_TIME_T begin, N_TIME_T end);
    void finish_setchannel();
    void finish_close_playback();
    void set_err_msg(int code);
    void reset_panel();
    void refresh_slider(int permille);
    void refresh_recordTags(std::map<CHN_ID, RECORDTAG_LIST>& mapTags);
    void refresh_recordTags(QDate date, RECORDTAG_LIST& listTag, int nWndId);
    void refresh_recordLocks(QDate date, RECORDLOCK_LIST& listLock, int nWndId);
    void refresh_recordLocks(std::map<CHN_ID, RECORDLOCK_LIST>& mapLocks);
    void add_taginfo(CPlaybackTagInfo& tag, int nWndId);
    void refresh_dailyrecresult(CRecMonthResult& result);
    void add_lockinfo(CPlaybackLockInfo& lock, int nWndId);
    void sig_norecord();
    // Searches the day and plays it from start (0: from its first recording).
    void search_and_playback(const CSearchRecordInfo& oInfo, quint32 src, QDate date, N_HWND hWnd, qint32 speed, N_TIME_T start);
    void search_record(CHN_ID lChnId, QDate date, quint32 srcMask, qint32 recordType);
    void search_picture(const QList<CHN_ID>& listChn, QDateTime begin, QDateTime end);
    void search_alarmrec(const CSearchRecordInfo& oInfo, quint32 src);
    void play_record(CHN_ID lChnId, const RECORD_LIST& listRecord, N_TIME_T time, quint32 src, qint32 recordType, N_HWND hWnd,
                     qint32 speed, bool bSmart);
    void play_record(CHN_ID lChnId, const RECORD_LIST& listRecord, N_TIME_T time, N_HWND hWnd, qint32 speed);
    void get_play_time(N_HWND hWnd);
    void sync_play_time(N_HWND hWnd, N_TIME_T stdTime, N_TIME_T threshold, qint32 speed);
    void set_play_speed(N_HWND hWnd, qint32 speed);
    void play_record(const RecordPair& oPair, N_TIME_T start, N_HWND hWnd, qint32 speed);
    void sigPlayRecordByFile(const CRecordBean& oRecord, N_HWND hWnd, qint32 speed);
    void set_play_pos(N_TIME_T time, N_HWND hWnd);
    void pause_play(N_HWND hWnd, bool bPause);
    void record_smartsearch(CHN_ID lChnId, QDate date, quint32 src, N_HWND hWnd, const QVector<N_BOOL>& vecMacroBlock, qint32 lSensitiveValue,
                            bool bSmartOnly);
    void add_tag(const CPlaybackTagInfo& oTag, quint32 src);
    void search_tags(const QList<CHN_ID>& listChn, QDateTime begin, QDateTime end, quint32 src, QString keyWords);
    void modify_del_tag(const CPlaybackTagInfo& oTag, bool bDel, bool bUndated);
    void search_tags(CHN_ID lChnId, QDate date, quint32 src);
    void finish_tag_modify(CPlaybackTagInfo& tag, bool bDel);
    void sig_setsync(bool bSync);
    void searchrec_dailystatus(quint32 src, const CRecMonthInfo& oInfo);
    void setRecordLockBeginTime(N_TIME_T begin, int nWndId);
    void record_Lock(N_TIME_T begin, N_TIME_T end);
    void search_locks(CHN_ID lChnId, QDate date, quint32 src);
    void add_lock(const CPlaybackLockInfo& oLock);
    void del_lock(const CPlaybackLockInfo& oLock);
    void finish_del_lock(int nWndId, CPlaybackLockInfo& lock);
    void search_locks(const QList<CHN_ID>& listChn, QDateTime begin, QDateTime end, quint32 src);
    void setBtnLockStatus(bool bCheck);
    void playback_preview(N_TIME_T time, QPoint pos);
    void finish_setplaypos(N_TIME_T time);
    void playback_preview_hide();

public slots:
    void OnFinishRecSearch(CHN_ID lChnId, int lRet, QDate oDate, const SourceMap& mapResult);
    void OnPlayFile(N_HWND hWnd, QString szFilePath);

    // A multi-channel search that failed: its text is shown.
    void OnSearchFailed(int nCode);
    void OnFinishSearch(const SnapMap& mapResult);
    void OnFinishSearch(const RecordPair& oPair);
    void OnFinishAlarmSearch(const AlarmMap& mapResult);
    void OnFinishSmartSearch(CHN_ID lChnId, int lRet, QDate oDate, const SourceMap& mapComResult,
                             const SmartPair& oSmartResult, bool bSmartOnly);
    void OnFinishPlayback(CHN_ID lChnId, int lRet, uint ulPlaySrc);
    void OnFinishRecFilePlayback(CHN_ID lChnId, int lRet, uint lPlaySrc);
    void OnFinishGetPlayTime(N_TIME_T lTime);
    void OnTimeOut();
    void OnSetPlayPos(int permille);
    void SliderTimeOut(QPoint pos, int permille);
    void MouseOnSliderMove();
    void OnFinishTagsSearch(const TagMap& mapResult);
    void OnFinishTagSearch(int lRet, QDate oDate, const RECORDTAG_LIST& listTag);
    void OnFinishAddTag(int lRet, QDate oDate, const CPlaybackTagInfo& oTag);
    void OnFinishModifyDelTag(int lRet, QDate oDate, const CPlaybackTagInfo& oTag, bool bDel);
    void OnFinishModifyDelTag(int lRet, const CPlaybackTagInfo& oTag, bool bDel);
    void OnFinshRecDailyStatus(const CRecMonthResult& oResult);
    void OnFinishLockSearch(int lRet, QDate oDate, const RECORDLOCK_LIST& listLock);
    void OnFinishAddLock(int lRet, const CPlaybackLockInfo& oLock);
    void OnFinishDelLock(int lRet, const CPlaybackLockInfo& oLock);
    void OnFinishLockSearch(const LockMap& mapResult);

private:
    int CommonSearchType() const;
    bool InPlayRange(N_TIME_T time) const;
    int PlayState() const;
    void EndMarks();
    // Whether a tag or lock operation succeeded; says why when not.
    bool Answered(int lRet);
    bool CurrentPlayTime(N_TIME_T& t);
    // The local days a lock covers, from the day of its begin to that of its end.
    QList<QDate> LockDays(const CPlaybackLockInfo& lock) const;

    N_HWND hPlayWnd;
    int nWndId;
    int nRecordType = 21;
    VideoPlayStatusBean* pStatusBean;
    N_TIME_T lCutBeginTime = -1;
    N_TIME_T lLockBeginTime = -1;
    QMap<QDate, RECORDTAG_LIST> mapTags;
    QMap<QDate, RECORDLOCK_LIST> mapLocks;
    QPair<CRecordBean, RECORD_LIST> oPlayRecord;
    QTimer* pPlayTimer = nullptr;
    bool bSliderMode = false;
    bool bRecordPlay = false;
    // What PlayAgain plays: the kind of the play asked for last, and for a
    // time of the day where it began (0: the day's first recording).
    enum class Played
    {
        Nothing,
        Time,
        File,
        Record
    };
    Played ePlayed = Played::Nothing;
    N_TIME_T lPlayedFrom = 0;
    bool bPlayedSmart = false;
    bool bEnded = false;
    // The record search on its way (channel, day, sources): a refresh while
    // it is out waits for its answer instead of asking the same again.
    struct Searching
    {
        CHN_ID chn = -1;
        QDate day;
        uint mask = 0;
        bool operator==(const Searching& o) const { return chn == o.chn && day == o.day && mask == o.mask; }
    } oSearching;
};
