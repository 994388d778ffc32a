#include "video_playbackmgr.h"

#include "videoplaystatusbean.h"

#include <memory>

VideoPlaybackMgr::VideoPlaybackMgr(VideoPlayStatusBean* pBean, N_HWND hWnd, int nIndex, QObject* parent)
    : QObject(parent), pStatusBean(pBean), hPlayWnd(hWnd), nPaneIndex(nIndex)
{
}

void VideoPlaybackMgr::SetChannel(CHN_ID lChn, const QDate& oDay)
{
    lChnId = lChn;
    oDate = oDay;
    bDayHasRecords = false;
    emit finish_setchannel();
}

void VideoPlaybackMgr::RefreshPlayTimer()
{
    const int nType = pStatusBean->oPlayStatus.nPlayType;
    bTimerOn = nType >= 3 && nType <= 5;
}

void VideoPlaybackMgr::ClosePlayback()
{
    lChnId = -1;
    bDayHasRecords = false;
    bTimerOn = false;
    emit refresh_slider(-1);
    emit finish_setchannel();
    emit finish_close_playback();
    emit set_err_msg(0);
}

void VideoPlaybackMgr::PlayFromTime(N_TIME_T lTime, bool bSmart, bool bRestart)
{
    Q_UNUSED(bSmart);
    Q_UNUSED(bRestart);
    if (lChnId > 0)
        emit set_play_pos(lTime, hPlayWnd);
}

void VideoPlaybackMgr::OnSetPlayPos(int nPos)
{
    const CPlayStatusBean& s = pStatusBean->oPlayStatus;
    if (lChnId <= 0 || s.nEndTime <= s.nBeginTime)
        return;
    const qint64 nSpan = static_cast<qint64>(s.nEndTime) - s.nBeginTime;
    emit set_play_pos(static_cast<N_TIME_T>(s.nBeginTime + nSpan * qBound(0, nPos, 1000) / 1000), hPlayWnd);
}

void VideoPlaybackMgr::OnPlayFile(N_HWND, QString) {}

void VideoPlaybackMgr::OnFinishRecSearch(CHN_ID lChn, int lRet, QDate oDay, QMap<RECORD_SRC_E, RECORD_LIST>* pResult)
{
    std::unique_ptr<QMap<RECORD_SRC_E, RECORD_LIST>> pOwned(pResult);
    if (lChn != lChnId || oDay != oDate || lRet != 0 || !pOwned)
        return;
    for (const RECORD_LIST& l : *pOwned)
        if (!l.empty())
            bDayHasRecords = true;
}

void VideoPlaybackMgr::OnFinishSearch(std::map<CHN_ID, SNAP_LIST>* pResult) { delete pResult; }
void VideoPlaybackMgr::OnFinishSearch(QPair<CRecordBean, RECORD_LIST>* pPair) { delete pPair; }
void VideoPlaybackMgr::OnFinishAlarmSearch(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pResult) { delete pResult; }

void VideoPlaybackMgr::OnFinishSmartSearch(CHN_ID, int, QDate, QMap<RECORD_SRC_E, RECORD_LIST>* pComResult,
                                           QPair<RECORD_SRC_E, RECORD_LIST>* pSmartResult, bool)
{
    delete pComResult;
    delete pSmartResult;
}

void VideoPlaybackMgr::OnFinishPlayback(CHN_ID, int lRet, uint)
{
    emit set_err_msg(lRet);
}

void VideoPlaybackMgr::OnFinishRecFilePlayback(CHN_ID, int lRet, uint) { emit set_err_msg(lRet); }
void VideoPlaybackMgr::OnFinishGetPlayTime(N_TIME_T) {}
void VideoPlaybackMgr::OnFinishTagsSearch(std::map<CHN_ID, RECORDTAG_LIST>* pResult) { delete pResult; }
void VideoPlaybackMgr::OnFinishTagSearch(int, QDate, RECORDTAG_LIST* pResult) { delete pResult; }
void VideoPlaybackMgr::OnFinishAddTag(int, QDate, CPlaybackTagInfo* pTag) { delete pTag; }
void VideoPlaybackMgr::OnFinishModifyDelTag(int, QDate, CPlaybackTagInfo* pTag, bool) { delete pTag; }
void VideoPlaybackMgr::OnFinishModifyDelTag(int, CPlaybackTagInfo* pTag, bool) { delete pTag; }
void VideoPlaybackMgr::OnFinshRecDailyStatus(CRecMonthResult* pResult) { delete pResult; }
void VideoPlaybackMgr::OnFinishLockSearch(int, QDate, RECORDLOCK_LIST* pResult) { delete pResult; }
void VideoPlaybackMgr::OnFinishLockSearch(std::map<CHN_ID, RECORDLOCK_LIST>* pResult) { delete pResult; }
void VideoPlaybackMgr::OnFinishAddLock(int, CPlaybackLockInfo* pLock) { delete pLock; }
void VideoPlaybackMgr::OnFinishDelLock(int, CPlaybackLockInfo* pLock) { delete pLock; }
