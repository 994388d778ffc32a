#pragma once
// Playback state of one video window: its channel and day, the requests it
// sends to the window's worker and the answers it owns.
//
// This holds what the window and its worker are wired to: every request
// signal and every answer slot, each answer slot taking ownership of what it
// is handed. Choosing what to search and play, the record cache, the slider
// and marks are the playback manager's own work.

#include "Beans.h"
#include "SvcTypes.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <map>

class VideoPlayStatusBean;

class VideoPlaybackMgr : public QObject
{
    Q_OBJECT
public:
    VideoPlaybackMgr(VideoPlayStatusBean* pStatusBean, N_HWND hWnd, int nPaneIndex, QObject* parent = nullptr);

    CHN_ID GetChnId() const { return lChnId; }
    QDate GetDate() const { return oDate; }
    // Sets the channel and day the window plays back (-1: none).
    void SetChannel(CHN_ID lChn, const QDate& oDay);
    void SetPaneIndex(int nIndex) { nPaneIndex = nIndex; }
    void StopPlayTimer() { bTimerOn = false; }
    void RefreshPlayTimer();
    bool IsPlayTimerOn() const { return bTimerOn; }
    void ClosePlayback();
    // True unless a search of the day found records.
    bool IsDateWithoutRecord() const { return !bDayHasRecords; }
    void PlayFromTime(N_TIME_T lTime, bool bSmart, bool bRestart);

public slots:
    void OnSetPlayPos(int nPos);
    void SliderTimeOut() {}
    void MouseOnSliderMove(int) {}
    void OnPlayFile(N_HWND hWnd, QString strFile);

    void OnFinishRecSearch(CHN_ID lChnId, int lRet, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pResult);
    void OnFinishSearch(std::map<CHN_ID, SNAP_LIST>* pResult);
    void OnFinishSearch(QPair<CRecordBean, RECORD_LIST>* pPair);
    void OnFinishAlarmSearch(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pResult);
    void OnFinishSmartSearch(CHN_ID lChnId, int lRet, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pComResult,
                             QPair<RECORD_SRC_E, RECORD_LIST>* pSmartResult, bool bSmartOnly);
    void OnFinishPlayback(CHN_ID lChnId, int lRet, uint enSrc);
    void OnFinishRecFilePlayback(CHN_ID lChnId, int lRet, uint ulPlaySrc);
    void OnFinishGetPlayTime(N_TIME_T lTime);
    void OnFinishTagsSearch(std::map<CHN_ID, RECORDTAG_LIST>* pResult);
    void OnFinishTagSearch(int lRet, QDate oDate, RECORDTAG_LIST* pResult);
    void OnFinishAddTag(int lRet, QDate oDate, CPlaybackTagInfo* pTag);
    void OnFinishModifyDelTag(int lRet, QDate oDate, CPlaybackTagInfo* pTag, bool bDel);
    void OnFinishModifyDelTag(int lRet, CPlaybackTagInfo* pTag, bool bDel);
    void OnFinshRecDailyStatus(CRecMonthResult* pResult);
    void OnFinishLockSearch(int lRet, QDate oDate, RECORDLOCK_LIST* pResult);
    void OnFinishLockSearch(std::map<CHN_ID, RECORDLOCK_LIST>* pResult);
    void OnFinishAddLock(int lRet, CPlaybackLockInfo* pLock);
    void OnFinishDelLock(int lRet, CPlaybackLockInfo* pLock);

signals:
    // Requests to the window's worker.
    void get_play_time(N_HWND hWnd);
    void sync_play_time(N_HWND hWnd, N_TIME_T lStdTime, N_TIME_T lThreshold, qint32 nSpeed);
    void set_play_speed(N_HWND hWnd, qint32 nSpeed);
    void search_record(CHN_ID lChnId, QDate oDate, quint32 enSrc, qint32 lType);
    void search_picture(QList<CHN_ID>* pList, QDateTime oBegin, QDateTime oEnd);
    void search_and_playback(CSearchRecordInfo* pInfo, quint32 ulSrc, QDate oDate, N_HWND hWnd, qint32 nSpeed);
    void search_alarmrec(CSearchRecordInfo* pInfo, quint32 ulSrc);
    void record_smartsearch(CHN_ID lChnId, QDate oDate, quint32 ulSrc, N_HWND hWnd, N_BOOL* pMacroBlock, qint32 nSens,
                            bool bSmartOnly);
    void sigPlayRecordByFile(CRecordBean* pRecord, N_HWND hWnd, qint32 nSpeed);
    void play_record(CHN_ID lChnId, RECORD_LIST* pList, N_TIME_T lTime, quint32 enSrc, qint32 enType, N_HWND hWnd,
                     qint32 nSpeed, bool bSmart);
    void play_record(CHN_ID lChnId, RECORD_LIST* pList, N_TIME_T lTime, N_HWND hWnd, qint32 nSpeed);
    void play_record(QPair<CRecordBean, RECORD_LIST>* pPair, N_TIME_T lTime, N_HWND hWnd, qint32 nSpeed);
    void set_play_pos(N_TIME_T lTime, N_HWND hWnd);
    void pause_play(N_HWND hWnd, bool bPause);
    void add_tag(CPlaybackTagInfo* pTag, quint32 enSrc);
    void search_tags(QList<CHN_ID>* pList, QDateTime oBegin, QDateTime oEnd, quint32 enSrc, QString strKeyWords);
    void search_tags(CHN_ID lChnId, QDate oDate, quint32 enSrc);
    void modify_del_tag(CPlaybackTagInfo* pTag, bool bDel, bool bNoDate);
    void sig_setsync(bool bSync);
    void searchrec_dailystatus(quint32 ulSrc, CRecMonthInfo* pInfo);
    void search_locks(CHN_ID lChnId, QDate oDate, quint32 enSrc);
    void search_locks(QList<CHN_ID>* pList, QDateTime oBegin, QDateTime oEnd, quint32 enSrc);
    void add_lock(CPlaybackLockInfo* pLock);
    void del_lock(CPlaybackLockInfo* pLock);

    // To the window.
    void record_cut(bool bStart, int nPaneIndex);
    void set_err_msg(int nCode);
    void reset_panel();
    void sig_norecord();
    void smartplay_success();
    void refresh_slider(int nValue);
    void finish_setchannel();
    void finish_setplaypos(N_TIME_T lTime);
    void finish_close_playback();

private:
    VideoPlayStatusBean* pStatusBean;
    N_HWND hPlayWnd;
    int nPaneIndex;
    CHN_ID lChnId = -1;
    QDate oDate;
    bool bDayHasRecords = false;
    bool bTimerOn = false;
};
