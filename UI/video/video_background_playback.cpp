// The background worker's playback: the window of records to play, by time, by file, in step, its speed and pauses.
#include "video_background.h"
#include "video_background_time.h"

#include "core/svc.h"
#include "core/syslog.h"

#include "CommonUtil.h"
#include "SvcResult.h"

#include <QtCore/QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

bool Forward(int nSpeed) { return CCommonUtil::IsPlayForward(nSpeed) == 1; }

// What a playback asks of the service: the span it may play and where in
// it to start.
CVideoRecordParam PlayParam(CHN_ID lChnId, N_TIME_T nBegin, N_TIME_T nEnd, N_TIME_T nStart, int nSrc, int nType, bool bPreview)
{
    CVideoRecordParam oParam;
    oParam.bPreview = bPreview ? 1 : 0;
    oParam.lChnId = lChnId;
    oParam.nWndBeginTime = nBegin;
    oParam.nWndEndTime = nEnd;
    oParam.nStartTime = nStart;
    oParam.nRecordSrc = nSrc;
    oParam.nRecordType = nType;
    return oParam;
}

} // namespace

int VideoBackground::SpeedMargin(int nSpeed)
{
    return static_cast<int>(CCommonUtil::GetPlaybackSpeedMagnification(nSpeed) * 3.0);
}

bool VideoBackground::ChoosePlayWindow(const RECORD_LIST& listRecord, N_TIME_T lPlayTime, N_TIME_T nD0, N_TIME_T nD1,
                                       int nMargin, bool bForward, PlayWindow& out)
{
    return ScanPlayWindow(listRecord, lPlayTime, nD0, nD1, nMargin, bForward, true, false, out);
}

bool VideoBackground::ScanPlayWindow(const RECORD_LIST& listRecord, N_TIME_T lPlayTime, N_TIME_T nD0, N_TIME_T nD1,
                                     int nMargin, bool bForward, bool bSkipSmart, bool bStopOutside, PlayWindow& out)
{
    bool bChosen = false;
    N_TIME_T nWndBegin = 0, nWndEnd = 0, nStart = 0;
    int nGroup = 0;
    auto consider = [&](const CRecordBean& r) -> bool { // false ends the scan
        if (bSkipSmart && r.nRecordType == 6)
            return true;
        if (bForward ? (r.nEndTime - nMargin < lPlayTime) : (r.nBeginTime - nMargin > lPlayTime))
            return true;
        if (!bChosen || (r.nBeginTime <= lPlayTime && lPlayTime <= r.nEndTime)) {
            // A record wholly outside the window cannot start it: its window
            // would begin after it ends (today's next record lies in the next day).
            if (r.nBeginTime > nD1 || r.nEndTime < nD0)
                return !bChosen;
            bChosen = true;
            nWndBegin = std::max(r.nBeginTime, nD0);
            nWndEnd = std::min(r.nEndTime, nD1);
            nStart = bForward ? std::max(r.nBeginTime, lPlayTime) : std::min(lPlayTime, r.nEndTime - 3);
            nGroup = r.nGroupNo;
            return true;
        }
        if (r.nGroupNo != nGroup)
            return false;
        if (bStopOutside && (bForward ? r.nBeginTime >= nD1 : r.nEndTime <= nD0))
            return false;
        if (bForward)
            nWndEnd = std::min(r.nEndTime, nD1);
        else
            nWndBegin = std::max(r.nBeginTime, nD0);
        return true;
    };
    if (bForward) {
        for (auto it = listRecord.cbegin(); it != listRecord.cend(); ++it)
            if (!consider(*it))
                break;
    } else {
        for (auto it = listRecord.crbegin(); it != listRecord.crend(); ++it)
            if (!consider(*it))
                break;
    }
    if (bChosen) {
        out.nBegin = nWndBegin;
        out.nEnd = nWndEnd;
        out.nStart = nStart;
        out.nGroup = nGroup;
    }
    return bChosen;
}

void VideoBackground::NoRecord(N_HWND pPlayWnd)
{
    if (m_bSync) {
        // Nothing to play in this window: the stop only clears it.
        if (CServiceManager* pSvc = Svc())
            SvcCodeNotShown(pSvc->AvStopPlay(pPlayWnd), SvcWhy::Cleanup);
    } else {
        emit sig_norecord();
    }
}

void VideoBackground::OnPlayback(CHN_ID lChnId, const RECORD_LIST& listRecord, N_TIME_T lPlayTime, uint enSrc, int enType,
                                 N_HWND pPlayWnd, int nSpeed, bool bSmart)
{
    if (Dropped())
        return;
    CServiceManager* pSvc = Svc();
    N_TIME_T nD0 = 0, nD1 = 0;
    BgDayWindow(lChnId, lPlayTime, nD0, nD1);
    PlayWindow w;
    const bool bForward = bSmart || Forward(nSpeed);
    const bool bChosen = ChoosePlayWindow(listRecord, lPlayTime, nD0, nD1, SpeedMargin(nSpeed), bForward, w);
    if (!bChosen) {
        NoRecord(pPlayWnd);
        return;
    }
    CVideoRecordParam oParam = PlayParam(lChnId, w.nBegin, w.nEnd, w.nStart, static_cast<int>(enSrc), enType, m_bPreview.load());
    oParam.nGroupNo = w.nGroup;
    oParam.bSmart = bSmart ? 1 : 0;
    if (!bSmart)
        oParam.nSpeed = nSpeed;
    oParam.listRecord = listRecord;
    ReleaseSyncHold(pPlayWnd, false);
    const int nCode = pSvc ? pSvc->AvRecordPlay(pPlayWnd, oParam) : kSvcMissing;
    // In step, a camera whose next recording begins after the clock's time
    // waits there until the clock reaches it.
    const qint64 nAhead = bForward ? qint64(w.nStart) - lPlayTime : qint64(lPlayTime) - w.nStart;
    if (nCode == 0 && m_bSync && !bSmart && nAhead > 1)
        HoldForClock(pPlayWnd, nAhead, nSpeed);
    emit finish_playback(lChnId, nCode, enSrc);
}

void VideoBackground::OnPlayback(CHN_ID lChnId, const RECORD_LIST& listRecord, N_TIME_T lPlayTime, N_HWND pPlayWnd, int nSpeed)
{
    if (Dropped())
        return;
    CServiceManager* pSvc = Svc();
    N_TIME_T nD0 = 0, nD1 = 0;
    BgDayWindow(lChnId, lPlayTime, nD0, nD1);
    const bool bForward = Forward(nSpeed);
    const bool bFound = std::any_of(listRecord.cbegin(), listRecord.cend(), [&](const CRecordBean& r) {
        return r.nEndTime >= nD0 && r.nBeginTime <= nD1 && (bForward ? r.nEndTime > lPlayTime : r.nBeginTime < lPlayTime);
    });
    if (!bFound) {
        NoRecord(pPlayWnd);
        return;
    }
    CVideoRecordParam oParam = PlayParam(lChnId, nD0, nD1, lPlayTime, 2, 21, m_bPreview.load());
    oParam.nSpeed = nSpeed;
    oParam.listRecord = listRecord;
    const int nCode = pSvc ? pSvc->AvRecordPlay(pPlayWnd, oParam) : kSvcMissing;
    emit finish_playback(lChnId, nCode, 2);
}

void VideoBackground::OnPlayback(const RecordPair& oPair, N_TIME_T lStarTime, N_HWND pPlayWnd, int nSpeed)
{
    if (Dropped())
        return;
    CServiceManager* pSvc = Svc();
    RecordPair oOwn = oPair;
    const CRecordBean r0 = oOwn.first;
    RECORD_LIST& listSeg = oOwn.second;
    if (listSeg.empty()) {
        const int nCode = pSvc ? pSvc->AvSearchRecord(r0.lChnId, static_cast<tagRecordSrc>(r0.nRecordSrc), RECORD_TYPE_ALL,
                                                      r0.nBeginTime, r0.nEndTime, listSeg)
                               : kSvcMissing;
        if (nCode != 0 || listSeg.empty()) {
            emit finish_playback(r0.lChnId, nCode, static_cast<uint>(r0.nRecordSrc));
            return;
        }
        emit finish_search(oOwn);
    }
    const bool bForward = Forward(nSpeed);
    PlayWindow w;
    if (lStarTime == 0) {
        // From the first (or, backwards, the last) segment as a whole.
        const CRecordBean& s = bForward ? listSeg.front() : listSeg.back();
        w.nBegin = s.nBeginTime;
        w.nEnd = s.nEndTime;
        w.nStart = bForward ? s.nBeginTime : s.nEndTime;
        w.nGroup = s.nGroupNo;
    } else {
        // From the start time to the record's end (backwards: from its
        // beginning up to the start time), within one group of segments.
        const N_TIME_T nD0 = bForward ? lStarTime : r0.nBeginTime;
        const N_TIME_T nD1 = bForward ? r0.nEndTime : lStarTime;
        if (!ScanPlayWindow(listSeg, lStarTime, nD0, nD1, SpeedMargin(nSpeed), bForward, false, true, w)) {
            emit finish_playback(r0.lChnId, 0, static_cast<uint>(r0.nRecordSrc));
            return;
        }
        w.nStart = lStarTime;
    }
    CVideoRecordParam oParam = PlayParam(r0.lChnId, w.nBegin, w.nEnd, w.nStart, r0.nRecordSrc, r0.nRecordType, m_bPreview.load());
    oParam.nGroupNo = w.nGroup;
    oParam.nSpeed = nSpeed;
    oParam.listRecord = RECORD_LIST{r0};
    const int nCode = pSvc ? pSvc->AvRecordPlay(pPlayWnd, oParam) : kSvcMissing;
    if (lStarTime != 0)
        emit finish_onsetplaypos(lStarTime);
    else
        emit finish_playback(r0.lChnId, nCode, static_cast<uint>(r0.nRecordSrc));
}

void VideoBackground::OnPlaybackByFile(const CRecordBean& r, N_HWND pPlayWnd, int nSpeed)
{
    if (Dropped())
        return;
    const N_TIME_T nStart = Forward(nSpeed) ? r.nBeginTime : r.nEndTime;
    CVideoRecordParam oParam = PlayParam(r.lChnId, r.nBeginTime, r.nEndTime, nStart, r.nRecordSrc, r.nRecordType, m_bPreview.load());
    oParam.nSpeed = nSpeed;
    oParam.listRecord = RECORD_LIST{r};
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvRecordPlay(pPlayWnd, oParam) : kSvcMissing;
    emit finish_fileplayback(r.lChnId, nCode, static_cast<uint>(r.nRecordSrc));
}

void VideoBackground::OnSetPlayPos(N_TIME_T lTime, N_HWND pPlayWnd)
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvSetPlayTime(pPlayWnd, lTime));
    emit finish_onsetplaypos(lTime);
}

void VideoBackground::OnGetPlayTime(N_HWND pPlayWnd)
{
    if (Dropped())
        return;
    N_TIME_T nTime = 0;
    CServiceManager* pSvc = Svc();
    if (!pSvc || pSvc->AvGetPlayTime(pPlayWnd, nTime) != 0)
        nTime = 0;
    emit finish_get_play_time(nTime);
}

void VideoBackground::OnSyncPlayTime(N_HWND pPlayWnd, N_TIME_T lStdTime, N_TIME_T lThrethold, int nSpeed)
{
    if (Dropped())
        return;
    CServiceManager* pSvc = Svc();
    N_TIME_T nCur = 0;
    if (!pSvc || pSvc->AvGetPlayTime(pPlayWnd, nCur) != 0)
        return;
    // 64-bit sums: a threshold near the 32-bit edge must not wrap. Ahead
    // means further along the playing direction than the clock.
    const qint64 nCur64 = nCur, nStd = lStdTime, nThr = lThrethold;
    const qint64 nAhead = Forward(nSpeed) ? nCur64 - nStd : nStd - nCur64;
    if (nAhead > nThr) {
        HoldForClock(pPlayWnd, nAhead, nSpeed);
        return;
    }
    // Within reach of the clock: a window that was waiting for it plays on.
    ReleaseSyncHold(pPlayWnd, true);
    if (-nAhead > nThr) {
        // Behind: it catches up with the clock.
        SvcCodeNotShown(pSvc->AvSetPlayTime(pPlayWnd, lStdTime), SvcWhy::Unasked);
        SvcCodeNotShown(pSvc->AvSpeedPlay(pPlayWnd, static_cast<PLAYBACK_SPEED_E>(nSpeed)), SvcWhy::Unasked);
    }
}

// The window waits for the clock and plays on when the clock gets there.
void VideoBackground::HoldForClock(N_HWND pPlayWnd, qint64 nAhead, int nSpeed)
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    SvcCodeNotShown(pSvc->AvPausePlay(pPlayWnd, 1), SvcWhy::Unasked);
    const quint64 nToken = ++m_nSyncHoldSeq;
    m_mapSyncHold[pPlayWnd] = nToken;
    double dRate = std::fabs(CCommonUtil::GetPlaybackSpeedMagnification(nSpeed));
    if (dRate <= 0)
        dRate = 1;
    const int nWaitMs = static_cast<int>(qMin<double>(nAhead * 1000.0 / dRate, 24.0 * 3600 * 1000));
    QTimer::singleShot(nWaitMs, this, [this, pPlayWnd, nToken] {
        auto it = m_mapSyncHold.find(pPlayWnd);
        if (it == m_mapSyncHold.end() || it->second != nToken || Dropped())
            return;
        ReleaseSyncHold(pPlayWnd, true);
    });
}

void VideoBackground::ReleaseSyncHold(N_HWND pPlayWnd, bool bResume)
{
    auto it = m_mapSyncHold.find(pPlayWnd);
    if (it == m_mapSyncHold.end())
        return;
    m_mapSyncHold.erase(it);
    if (bResume)
        if (CServiceManager* pSvc = Svc())
            SvcCodeNotShown(pSvc->AvPausePlay(pPlayWnd, 0), SvcWhy::Unasked);
}

void VideoBackground::OnSetPlaySpeed(N_HWND pPlayWnd, int nSpeed)
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvSpeedPlay(pPlayWnd, static_cast<PLAYBACK_SPEED_E>(nSpeed)));
}

void VideoBackground::OnStopPlay(N_HWND pPlayWnd)
{
    if (Closed())
        return;
    ReleaseSyncHold(pPlayWnd, false);
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvStopPlay(pPlayWnd));
}

void VideoBackground::OnPausePlay(N_HWND pPlayWnd, bool bPause)
{
    if (Dropped())
        return;
    // The user's pause or play overrides waiting for the clock.
    ReleaseSyncHold(pPlayWnd, false);
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvPausePlay(pPlayWnd, bPause ? 1 : 0));
}

void VideoBackground::OnSetSync(bool bSync)
{
    if (Dropped())
        return;
    m_bSync = bSync;
    if (!bSync)
        while (!m_mapSyncHold.empty())
            ReleaseSyncHold(m_mapSyncHold.begin()->first, true);
}

void VideoBackground::OnPlayTrans(N_HWND pPlayWnd, CHN_ID nChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint lPlaySrc,
                                  uint ulSession)
{
    if (Dropped())
        return;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvPlayTransByTime(pPlayWnd, nChnId, lBeginTime, lEndTime, lPlaySrc, ulSession) : kSvcMissing;
    emit finish_playback(nChnId, nCode, lPlaySrc);
}
