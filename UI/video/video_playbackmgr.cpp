#include "video_playbackmgr.h"

#include "videoplaystatusbean.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"

#include "CommonUtil.h"
#include "SvcEvents.h"

#include <QtCore/QTimer>

#include <algorithm>

#define PLAYBACK_LOG(level, text) SYS_LOG_AT((level), "UI/video_playbackmgr", __LINE__, (text))

namespace {

const int kTimerMs = 1000;
const int kLocalPageType = 2000;
const uint kMaskLocal = 8;
const uint kMaskRemote = 7;
const int kTypeSmart = 6;
const int kTypeAll = 21;
const int kSmartCells = 396; // 18 rows of 22 cells

bool IsPlaybackState(int nState)
{
    return nState == 3 || nState == 4 || nState == 5;
}

template <class List, class TimeOf>
void StableSortBy(List& list, TimeOf timeOf)
{
    std::vector<typename List::value_type> items(list.begin(), list.end());
    std::stable_sort(items.begin(), items.end(),
                     [&](const typename List::value_type& a, const typename List::value_type& b) { return timeOf(a) < timeOf(b); });
    list.assign(items.begin(), items.end());
}

// Before the first entry whose time is greater: equal times keep their arrival order.
template <class List, class TimeOf>
void InsertByTime(List& list, const typename List::value_type& item, TimeOf timeOf)
{
    auto it = list.begin();
    while (it != list.end() && timeOf(*it) <= timeOf(item))
        ++it;
    list.insert(it, item);
}

// The day's marks from the cache into out; false when the day is not cached.
template <class List>
bool FromCache(const QMap<QDate, List>& map, QDate date, List& out)
{
    auto it = map.constFind(date);
    if (it == map.constEnd())
        return false;
    out = it.value();
    return true;
}

// Every cached day dropped but the one shown, which keeps its marks until the
// answer replaces them: a change of this window's own arriving meanwhile
// still finds its day.
template <class List>
void KeepOnlyDay(QMap<QDate, List>& map, QDate day)
{
    const bool shown = map.contains(day);
    const List marks = map.value(day);
    map.clear();
    if (shown)
        map.insert(day, marks);
}

N_TIME_T TagTime(const CPlaybackTagInfo& t)
{
    return t.nTagTime;
}

N_TIME_T LockBegin(const CPlaybackLockInfo& l)
{
    return l.nBeginTime;
}

} // namespace

VideoPlaybackMgr::VideoPlaybackMgr(VideoPlayStatusBean* pStatusBean, N_HWND hPlayWnd, int nWndId, QObject* parent)
    : QObject(parent), oDate(QDate::currentDate()), hPlayWnd(hPlayWnd), nWndId(nWndId), pStatusBean(pStatusBean)
{
}

VideoPlaybackMgr::~VideoPlaybackMgr()
{
    if (pPlayTimer) {
        pPlayTimer->stop();
        delete pPlayTimer;
    }
}

int VideoPlaybackMgr::PlayState() const
{
    return pStatusBean ? pStatusBean->oPlayStatus.nPlayType : 0;
}

bool VideoPlaybackMgr::InPlayRange(N_TIME_T time) const
{
    if (!pStatusBean)
        return false;
    const CPlayStatusBean& s = pStatusBean->oPlayStatus;
    return s.nBeginTime <= time && time <= s.nEndTime;
}

bool VideoPlaybackMgr::IsPlayTimerOn() const
{
    return pPlayTimer && pPlayTimer->isActive();
}

bool VideoPlaybackMgr::Answered(int lRet)
{
    if (lRet == 0)
        return true;
    ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(lRet));
    return false;
}

void VideoPlaybackMgr::SetChannel(CHN_ID lChn, const QDate& oDay)
{
    lChnId = lChn;
    oDate = oDay;
    emit finish_setchannel();
}

void VideoPlaybackMgr::MergeDayRecords(CHN_ID lChn, const QDate& oDay, const QMap<RECORD_SRC_E, RECORD_LIST>& mapLists)
{
    if (lChn != lChnId)
        mapRecords.clear();
    lChnId = lChn;
    oDate = oDay;
    QMap<RECORD_SRC_E, RECORD_LIST>& day = mapRecords[oDay];
    for (auto it = mapLists.constBegin(); it != mapLists.constEnd(); ++it)
        day[it.key()] = it.value();
}

// ---- Record cache and sources

bool VideoPlaybackMgr::GetDateRecords(QDate date, QMap<RECORD_SRC_E, RECORD_LIST>& out, int pageRecordType)
{
    oDate = date;
    out.clear();
    if (lChnId < 0)
        return true;
    auto it = mapRecords.constFind(date);
    if (it != mapRecords.constEnd()) {
        out = it.value();
        emit reset_panel();
        return true;
    }
    const Searching asked{lChnId, date, pageRecordType == kLocalPageType ? kMaskLocal : kMaskRemote};
    if (oSearching == asked)
        return false;
    oSearching = asked;
    emit search_record(lChnId, date, asked.mask, CommonSearchType());
    return false;
}

// The record search and the searches behind playing never ask for smart
// segments: those come only from the smart search with its marked cells, and
// the plain search would hand back every segment of the day as smart.
int VideoPlaybackMgr::CommonSearchType() const
{
    return nRecordType == kTypeSmart ? kTypeAll : nRecordType;
}

void VideoPlaybackMgr::SearchRecord(CHN_ID chn, uint srcMask, int recordType, QDate date)
{
    nRecordType = recordType;
    oSearching = Searching{chn, date, srcMask};
    emit search_record(chn, date, srcMask, recordType);
}

void VideoPlaybackMgr::OnFinishRecSearch(CHN_ID chn, int lRet, QDate date, const SourceMap& answer)
{
    if (oSearching.chn == chn && oSearching.day == date)
        oSearching = Searching();
    lChnId = chn;
    oDate = date;
    if (lRet != 0) {
        emit set_err_msg(lRet);
        return;
    }
    auto it = mapRecords.find(date);
    if (it == mapRecords.end()) {
        mapRecords.insert(date, answer);
    } else {
        // Sources missing from the answer keep what they delivered before.
        for (auto s = answer.constBegin(); s != answer.constEnd(); ++s)
            it.value()[s.key()] = s.value();
    }
    QMap<RECORD_SRC_E, RECORD_LIST> merged = mapRecords.value(date);
    emit refresh_record(oDate, &merged, nWndId);
    emit set_err_msg(0);
}

void VideoPlaybackMgr::GetPlaySrc(QDate& date, int& src)
{
    if (enPlaySrc == 1 || enPlaySrc == 2 || enPlaySrc == 4) {
        src = enPlaySrc;
        return;
    }
    int begin = 0;
    int end = 0;
    TxtRc::GetDevDayBeginEndTime(lChnId, date, begin, end, static_cast<RECORD_SRC_E>(0));
    auto it = mapRecords.constFind(date);
    if (it == mapRecords.constEnd()) {
        PLAYBACK_LOG(3, QStringLiteral("fail find Chn record [%1]  playSrc[%2]").arg(date.toString()).arg(src));
        return;
    }
    for (int s : {1, 2, 4}) {
        const RECORD_LIST list = it.value().value(static_cast<RECORD_SRC_E>(s));
        for (const CRecordBean& r : list)
            if (r.nEndTime >= begin && r.nBeginTime <= end) {
                src = s;
                return;
            }
    }
}

bool VideoPlaybackMgr::HasRecordOfSource(QDate& date, int& src)
{
    auto it = mapRecords.constFind(date);
    if (it == mapRecords.constEnd())
        return false;
    if (!it.value().value(static_cast<RECORD_SRC_E>(src)).empty())
        return true;
    emit sig_norecord();
    return false;
}

bool VideoPlaybackMgr::IsDateWithoutRecord()
{
    auto it = mapRecords.constFind(oDate);
    if (mapRecords.isEmpty() || it == mapRecords.constEnd() || it.value().isEmpty())
        return true;
    for (int s : {1, 2, 4, 8}) {
        const RECORD_SRC_E src = static_cast<RECORD_SRC_E>(s);
        if (!it.value().contains(src))
            continue;
        int begin = 0;
        int end = 0;
        TxtRc::GetDevDayBeginEndTime(lChnId, oDate, begin, end, src);
        for (const CRecordBean& r : it.value().value(src))
            if (r.nEndTime > begin && r.nBeginTime < end)
                return false;
    }
    return true;
}

uint VideoPlaybackMgr::FirstSourceOfDay() const
{
    const auto it = mapRecords.constFind(oDate);
    if (it == mapRecords.constEnd())
        return 0;
    for (int s : {1, 2, 4, 8}) {
        const RECORD_SRC_E src = static_cast<RECORD_SRC_E>(s);
        int begin = 0;
        int end = 0;
        TxtRc::GetDevDayBeginEndTime(lChnId, oDate, begin, end, src);
        for (const CRecordBean& r : it.value().value(src))
            if (r.nEndTime > begin && r.nBeginTime < end)
                return static_cast<uint>(s);
    }
    return 0;
}

QDate VideoPlaybackMgr::GetPlayDate()
{
    N_TIME_T t = 0;
    CServiceManager* svc = Svc();
    if (PlayState() == 4 && svc && svc->AvGetPlayTime(hPlayWnd, t) == 0 && t > 0)
        oDate = TxtRc::DayOfDevTime(lChnId, t);
    return oDate;
}

// ---- Playing

void VideoPlaybackMgr::PlayRecord(N_TIME_T time, uint src, int speed, bool bSmart, bool bRestart)
{
    if (lChnId == -1 || src == 0 || src == 65535)
        return;
    bEnded = false;
    if (!bRestart && static_cast<int>(src) == enPlaySrc && InPlayRange(time)) {
        emit set_play_pos(time, hPlayWnd);
        return;
    }
    bSliderMode = false;
    bRecordPlay = false;
    ePlayed = Played::Time;
    lPlayedFrom = time;
    bPlayedSmart = bSmart;
    if (pStatusBean)
        pStatusBean->oPlayStatus.nSpeed = speed;
    // Records are kept under the day searched, a day of the device's clock:
    // a moment late in this machine's day may lie in the device's next day.
    QDate day = src == RECORD_SRC_LOCAL ? TxtRc::SwitchTimeToLocal(lChnId, time, static_cast<RECORD_SRC_E>(src)).date()
                                        : TxtRc::DayOfDevTime(lChnId, time);
    // A smart search keeps its day's recordings under the day it searched, also
    // where the device's day begins on the local day before.
    if (bSmart && !mapRecords.contains(day) && mapRecords.contains(oDate))
        day = oDate;
    auto searchAndPlay = [&] {
        CSearchRecordInfo info;
        info.listChnId.push_back(lChnId);
        info.nRecordType = CommonSearchType();
        emit search_and_playback(info, src, day, hPlayWnd, speed, time);
    };
    auto it = mapRecords.constFind(day);
    if (it == mapRecords.constEnd()) {
        searchAndPlay();
        return;
    }
    const RECORD_SRC_E key = static_cast<RECORD_SRC_E>(src);
    if (it.value().contains(key)) {
        emit play_record(lChnId, it.value().value(key), time, src, nRecordType, hPlayWnd, speed, bSmart);
        return;
    }
    if (bSmart)
        return;
    PLAYBACK_LOG(3, QStringLiteral("chn[%1] of src [%2] no record").arg(lChnId).arg(src));
    searchAndPlay();
}

void VideoPlaybackMgr::SearchAndPlayback(CHN_ID chn, uint src, int recordType, QDate date)
{
    bSliderMode = false;
    bRecordPlay = false;
    bEnded = false;
    ePlayed = Played::Time;
    lPlayedFrom = 0;
    bPlayedSmart = false;
    nRecordType = recordType;
    CSearchRecordInfo info;
    info.listChnId.push_back(chn);
    info.nRecordType = recordType;
    emit search_and_playback(info, src, date, hPlayWnd, pStatusBean ? pStatusBean->oPlayStatus.nSpeed : 3, 0);
}

void VideoPlaybackMgr::PlaySyncRecord(QDateTime& playTime, int src, int speed, bool bSmart, bool bRestart)
{
    PlayRecord(TxtRc::SwitchTimeToDev(lChnId, playTime, static_cast<RECORD_SRC_E>(0)), static_cast<uint>(src), speed, bSmart,
               bRestart);
}

void VideoPlaybackMgr::SyncPlayTime(int src, QDateTime& stdTime, int threshold, int speed)
{
    // The clock in the searched channel's device time: a window that has not
    // played yet has no channel in its play status.
    const CHN_ID chn = lChnId > 0 || !pStatusBean ? lChnId : pStatusBean->oPlayStatus.lChnId;
    const N_TIME_T t = TxtRc::SwitchTimeToDev(chn, stdTime, static_cast<RECORD_SRC_E>(0));
    N_TIME_T current = 0;
    CServiceManager* svc = Svc();
    if (IsPlaybackState(PlayState()) && svc && svc->AvGetPlayTime(hPlayWnd, current) == 0 && InPlayRange(current)) {
        // The clock past the end of the span played (its start, backward):
        // the worker cannot seek there, the window opens the clock's time.
        const CPlayStatusBean& s = pStatusBean->oPlayStatus;
        const bool forward = CCommonUtil::IsPlayForward(speed) == 1;
        if (forward ? t <= s.nEndTime : t >= s.nBeginTime) {
            emit sync_play_time(hPlayWnd, t, threshold, speed);
            return;
        }
    }
    oDate = TxtRc::DayOfDevTime(chn, t);
    PlayRecord(t, static_cast<uint>(src), speed, false, false);
    emit reset_panel();
}

void VideoPlaybackMgr::PlayFromTime(N_TIME_T time, bool bSmart, bool bRestart)
{
    if (bRecordPlay) {
        PlayRecordByTime(oPlayRecord.first, time);
        bSliderMode = false;
        return;
    }
    PlayRecord(time, static_cast<uint>(enPlaySrc), pStatusBean ? pStatusBean->oPlayStatus.nSpeed : 3, bSmart, bRestart);
}

void VideoPlaybackMgr::ContinueAt(N_TIME_T time, bool bSmart)
{
    const Played played = ePlayed;
    const N_TIME_T from = lPlayedFrom;
    PlayFromTime(time, bSmart, true);
    if (played == Played::Time && ePlayed == Played::Time)
        lPlayedFrom = from;
}

void VideoPlaybackMgr::PlayAgain()
{
    const int speed = pStatusBean ? pStatusBean->oPlayStatus.nSpeed : 3;
    switch (ePlayed) {
    case Played::File: {
        CRecordBean record = oPlayRecord.first;
        PlayRecordByFile(record);
        return;
    }
    case Played::Record: {
        CRecordBean record = oPlayRecord.first;
        PlayRecordByTime(record, 0);
        return;
    }
    case Played::Time: {
        N_TIME_T from = lPlayedFrom;
        // A search played its day from the first recording of the source.
        const RECORD_LIST first = mapRecords.value(oDate).value(static_cast<RECORD_SRC_E>(enPlaySrc));
        if (from == 0 && !first.empty())
            from = first.front().nBeginTime;
        if (from != 0) {
            PlayRecord(from, static_cast<uint>(enPlaySrc), speed, bPlayedSmart, true);
            return;
        }
        break;
    }
    case Played::Nothing: break;
    }
    PausePlay(false);
}

void VideoPlaybackMgr::PlayRecordByFile(CRecordBean& record)
{
    bSliderMode = true;
    bEnded = false;
    ePlayed = Played::File;
    oPlayRecord = qMakePair(record, RECORD_LIST());
    emit sigPlayRecordByFile(oPlayRecord.first, hPlayWnd, pStatusBean ? pStatusBean->oPlayStatus.nSpeed : 3);
}

void VideoPlaybackMgr::PlayRecordByTime(CRecordBean& record, N_TIME_T start)
{
    bSliderMode = true;
    bRecordPlay = true;
    bEnded = false;
    ePlayed = Played::Record;
    if (start == 0)
        oPlayRecord = qMakePair(record, RECORD_LIST());
    emit play_record(oPlayRecord, start, hPlayWnd,
                     pStatusBean ? pStatusBean->oPlayStatus.nSpeed : 3);
}

void VideoPlaybackMgr::OnFinishSearch(const RecordPair& oPair)
{
    if (&oPair != &oPlayRecord && oPair.first == oPlayRecord.first)
        oPlayRecord.second = oPair.second;
}

void VideoPlaybackMgr::PlayRecordList(CHN_ID chn, RECORD_LIST& records, N_TIME_T begin, N_TIME_T end)
{
    bEnded = false;
    ePlayed = Played::Nothing;
    lChnId = chn;
    bSliderMode = true;
    bRecordPlay = true;
    oPlayRecord.first.nBeginTime = begin;
    oPlayRecord.first.nEndTime = end;
    emit play_record(chn, records, begin, hPlayWnd, 3);
}

void VideoPlaybackMgr::OnPlayFile(N_HWND hWnd, QString szFilePath)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (const int code = svc->AvFilePlay(hWnd, szFilePath)) {
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(code));
        return;
    }
    int len = 1;
    ShowSvcFailure(svc->AvGetFileTime(hWnd, len));
    CRecordBean record;
    record.nBeginTime = 0;
    record.nEndTime = len;
    oPlayRecord.first = record;
    PLAYBACK_SPEED_E eSpeed = static_cast<PLAYBACK_SPEED_E>(3);
    ShowSvcFailure(svc->AvGetPlaySpeed(hWnd, eSpeed));
    const int speed = static_cast<int>(eSpeed);
    if (pStatusBean && speed != pStatusBean->oPlayStatus.nSpeed && PlayState() != 0) {
        pStatusBean->oPlayStatus.nSpeed = speed;
        emit set_play_speed(hPlayWnd, speed);
    }
    bSliderMode = true;
    bRecordPlay = true;
    RefreshPlayTimer();
}

void VideoPlaybackMgr::OnFinishPlayback(CHN_ID chn, int lRet, uint ulPlaySrc)
{
    lChnId = chn;
    enPlaySrc = static_cast<int>(ulPlaySrc);
    emit set_err_msg(lRet);
    emit finish_playback(static_cast<RECORD_SRC_E>(enPlaySrc), nWndId);
    emit finish_playback();
    if (lRet == 0) {
        if (nRecordType == kTypeSmart)
            emit smartplay_success();
        if (bSliderMode)
            emit refresh_slider(0);
    }
}

void VideoPlaybackMgr::OnFinishRecFilePlayback(CHN_ID chn, int lRet, uint lPlaySrc)
{
    lChnId = chn;
    enPlaySrc = static_cast<int>(lPlaySrc);
    if (lRet == 0)
        emit refresh_slider(0);
    emit set_err_msg(lRet);
}

// ---- Play position

void VideoPlaybackMgr::EndMarks()
{
    lCutBeginTime = -1;
    if (pStatusBean)
        pStatusBean->SetClipping(false);
    emit resetDownloadStatus(nWndId);
    if (pStatusBean)
        pStatusBean->SetLocking(false);
    emit setBtnLockStatus(false);
    lLockBeginTime = -1;
    emit setRecordLockBeginTime(-1, nWndId);
}

void VideoPlaybackMgr::RefreshPlayTimer()
{
    if (!IsPlaybackState(PlayState())) {
        EndMarks();
        if (pPlayTimer && pPlayTimer->isActive()) {
            pPlayTimer->stop();
            emit refresh_slider(-1);
        }
        return;
    }
    if (!bSliderMode)
        return;
    if (!pPlayTimer) {
        pPlayTimer = new QTimer(this);
        connect(pPlayTimer, &QTimer::timeout, this, &VideoPlaybackMgr::OnTimeOut);
    }
    pPlayTimer->start(kTimerMs);
}

void VideoPlaybackMgr::StopPlayTimer()
{
    if (pPlayTimer && pPlayTimer->isActive()) {
        pPlayTimer->stop();
        emit refresh_slider(-1);
    }
}

int VideoPlaybackMgr::SliderPermille(N_TIME_T t, N_TIME_T begin, N_TIME_T end)
{
    if (end == begin)
        return -1;
    // 64-bit: a record of more than about 25 days overflows 32 bits here.
    return static_cast<int>((static_cast<qint64>(t) - begin) * 1000 / (static_cast<qint64>(end) - begin));
}

void VideoPlaybackMgr::OnTimeOut()
{
    N_TIME_T t = 0;
    CServiceManager* svc = Svc();
    if (!svc || svc->AvGetPlayTime(hPlayWnd, t) != 0)
        return;
    if (oPlayRecord.first.nEndTime == oPlayRecord.first.nBeginTime)
        return;
    emit refresh_slider(SliderPermille(t, oPlayRecord.first.nBeginTime, oPlayRecord.first.nEndTime));
}

void VideoPlaybackMgr::OnSetPlayPos(int permille)
{
    const qint64 begin = oPlayRecord.first.nBeginTime;
    const qint64 end = oPlayRecord.first.nEndTime;
    const N_TIME_T t = static_cast<N_TIME_T>(begin + (end - begin) * permille / 1000);
    if (!InPlayRange(t))
        PlayRecordByTime(oPlayRecord.first, t);
    else
        emit set_play_pos(t, hPlayWnd);
}

void VideoPlaybackMgr::SliderTimeOut(QPoint pos, int permille)
{
    const qint64 begin = oPlayRecord.first.nBeginTime;
    const qint64 end = oPlayRecord.first.nEndTime;
    emit playback_preview(static_cast<N_TIME_T>(begin + (end - begin) * permille / 1000), pos);
}

void VideoPlaybackMgr::MouseOnSliderMove()
{
    emit playback_preview_hide();
}

void VideoPlaybackMgr::GetPlayTime()
{
    if (lChnId < 0)
        return;
    if (!IsPlaybackState(PlayState())) {
        emit refresh_play_time(0, nWndId);
        return;
    }
    emit get_play_time(hPlayWnd);
}

void VideoPlaybackMgr::OnFinishGetPlayTime(N_TIME_T lTime)
{
    emit refresh_play_time(lTime, nWndId);
}

void VideoPlaybackMgr::PausePlay(bool bPause)
{
    emit pause_play(hPlayWnd, bPause);
}

void VideoPlaybackMgr::SetPlaySpeed(int speed)
{
    if (!pStatusBean || speed == pStatusBean->oPlayStatus.nSpeed || PlayState() == 0)
        return;
    pStatusBean->oPlayStatus.nSpeed = speed;
    emit set_play_speed(hPlayWnd, speed);
}

void VideoPlaybackMgr::SetSync(bool bSync)
{
    emit sig_setsync(bSync);
}

void VideoPlaybackMgr::ClosePlayback()
{
    // The day played is read on the channel's own clock, before the channel
    // is forgotten (the device of no channel cannot be asked).
    QDate day = GetPlayDate();
    lChnId = -1;
    enPlaySrc = 0;
    bEnded = false;
    ePlayed = Played::Nothing;
    mapRecords.clear();
    oSearching = Searching();
    QMap<RECORD_SRC_E, RECORD_LIST> none;
    emit refresh_record(day, &none, nWndId);
    mapTags.clear();
    RECORDTAG_LIST noTags;
    emit refresh_recordTags(oDate, noTags, nWndId);
    mapLocks.clear();
    RECORDLOCK_LIST noLocks;
    emit refresh_recordLocks(oDate, noLocks, nWndId);
    emit finish_setchannel();
    emit finish_close_playback();
    emit set_err_msg(0);
}

// ---- Tags and locks

void VideoPlaybackMgr::GetDateTags(QDate date, RECORDTAG_LIST& out)
{
    oDate = date;
    out.clear();
    if (lChnId < 0)
        return;
    if (FromCache(mapTags, date, out))
        emit reset_panel();
    else
        emit search_tags(lChnId, date, 1);
}

void VideoPlaybackMgr::GetDateLocks(QDate date, RECORDLOCK_LIST& out)
{
    oDate = date;
    out.clear();
    if (lChnId < 0)
        return;
    if (FromCache(mapLocks, date, out))
        emit reset_panel();
    else
        emit search_locks(lChnId, date, 1);
}

void VideoPlaybackMgr::ReloadMarks(int nKind)
{
    if (lChnId <= 0)
        return;
    if (nKind == RECORD_MARK_TAG) {
        KeepOnlyDay(mapTags, oDate);
        emit search_tags(lChnId, oDate, 1);
    } else if (nKind == RECORD_MARK_LOCK) {
        KeepOnlyDay(mapLocks, oDate);
        emit search_locks(lChnId, oDate, 1);
    }
}

void VideoPlaybackMgr::AddTag(CPlaybackTagInfo& tag, uint src)
{
    emit add_tag(tag, src);
}

void VideoPlaybackMgr::ModifyTag(CPlaybackTagInfo& tag, bool bDel, bool bUndated)
{
    emit modify_del_tag(tag, bDel, bUndated);
}

void VideoPlaybackMgr::LockRecord(CPlaybackLockInfo& lock)
{
    emit add_lock(lock);
}

void VideoPlaybackMgr::UnlockRecord(CPlaybackLockInfo& lock)
{
    emit del_lock(lock);
}

void VideoPlaybackMgr::SearchTags(QList<CHN_ID>& chnList, uint src, QDateTime begin, QDateTime end, QString keyWords)
{
    emit search_tags(chnList, begin, end, src, keyWords);
}

void VideoPlaybackMgr::SearchLocks(QList<CHN_ID>& chnList, uint src, QDateTime& begin, QDateTime& end)
{
    emit search_locks(chnList, begin, end, src);
}

void VideoPlaybackMgr::SearchPicture(QList<CHN_ID>& chnList, QDateTime begin, QDateTime end)
{
    emit search_picture(chnList, begin, end);
}

void VideoPlaybackMgr::SearchAlarmRecord(QList<CHN_ID>& chnList, uint src, int recordType, QDateTime begin, QDateTime end)
{
    CSearchRecordInfo info;
    for (CHN_ID id : chnList)
        info.listChnId.push_back(id);
    info.nRecordType = recordType;
    info.nBeginTime = static_cast<N_TIME_T>(begin.toSecsSinceEpoch());
    info.nEndTime = static_cast<N_TIME_T>(end.toSecsSinceEpoch());
    emit search_alarmrec(info, src);
}

void VideoPlaybackMgr::SearchRecDailyStatus(uint src, CRecMonthInfo& query)
{
    emit searchrec_dailystatus(src, query);
}

void VideoPlaybackMgr::OnFinishTagSearch(int lRet, QDate date, const RECORDTAG_LIST& listTag)
{
    if (lRet != 0)
        return;
    RECORDTAG_LIST sorted = listTag;
    StableSortBy(sorted, TagTime);
    mapTags[date] = sorted;
    oDate = date;
    emit refresh_recordTags(oDate, mapTags[date], nWndId);
}

void VideoPlaybackMgr::OnFinishLockSearch(int lRet, QDate date, const RECORDLOCK_LIST& listLock)
{
    oDate = date;
    RECORDLOCK_LIST shown;
    if (lRet == 0) {
        shown = listLock;
        StableSortBy(shown, LockBegin);
        mapLocks[date] = shown;
    }
    emit refresh_recordLocks(oDate, shown, nWndId);
}

void VideoPlaybackMgr::OnFinishTagsSearch(const TagMap& mapResult)
{
    TagMap copy = mapResult;
    for (auto& entry : copy)
        StableSortBy(entry.second, TagTime);
    emit refresh_recordTags(copy);
}

void VideoPlaybackMgr::OnFinishLockSearch(const LockMap& mapResult)
{
    LockMap copy = mapResult;
    for (auto& entry : copy)
        StableSortBy(entry.second, LockBegin);
    emit refresh_recordLocks(copy);
}

void VideoPlaybackMgr::OnFinishAddTag(int lRet, QDate date, const CPlaybackTagInfo& oTag)
{
    if (!Answered(lRet))
        return;
    CPlaybackTagInfo tag = oTag;
    // Only a day already read takes the tag in; another day (a tag near
    // midnight on a camera whose clock differs from this machine's lands on
    // the next or previous local day) is read whole when it is shown, rather
    // than cached as this one tag.
    const bool cached = mapTags.contains(date);
    if (cached)
        InsertByTime(mapTags[date], tag, TagTime);
    emit add_taginfo(tag, nWndId);
    if (cached)
        emit refresh_recordTags(date, mapTags[date], nWndId);
}

void VideoPlaybackMgr::OnFinishModifyDelTag(int lRet, QDate date, const CPlaybackTagInfo& oTag, bool bDel)
{
    if (!Answered(lRet))
        return;
    if (!mapTags.contains(date)) {
        PLAYBACK_LOG(3, QStringLiteral("modify del tag not find in map"));
        return;
    }
    RECORDTAG_LIST& list = mapTags[date];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->strTagId != oTag.strTagId)
            continue;
        if (bDel)
            list.erase(it);
        else
            *it = oTag;
        break;
    }
    emit refresh_recordTags(date, list, nWndId);
}

void VideoPlaybackMgr::OnFinishModifyDelTag(int lRet, const CPlaybackTagInfo& oTag, bool bDel)
{
    if (!Answered(lRet))
        return;
    CPlaybackTagInfo tag = oTag;
    emit finish_tag_modify(tag, bDel);
}

QList<QDate> VideoPlaybackMgr::LockDays(const CPlaybackLockInfo& lock) const
{
    QList<QDate> days;
    const QDate first = TxtRc::DayOfDevTime(lock.lChnId, lock.nBeginTime);
    const QDate last = TxtRc::DayOfDevTime(lock.lChnId, lock.nEndTime);
    // A lock longer than a year would be a broken record: never walk further.
    for (QDate d = first; d.isValid() && d <= last && days.size() <= 366; d = d.addDays(1))
        days << d;
    return days;
}

void VideoPlaybackMgr::OnFinishAddLock(int lRet, const CPlaybackLockInfo& oLock)
{
    if (!Answered(lRet))
        return;
    CPlaybackLockInfo lock = oLock;
    // As with tags: days not read yet are read whole when shown.
    for (const QDate& day : LockDays(lock)) {
        if (!mapLocks.contains(day))
            continue;
        InsertByTime(mapLocks[day], lock, LockBegin);
        emit refresh_recordLocks(day, mapLocks[day], nWndId);
    }
    emit add_lockinfo(lock, nWndId);
}

void VideoPlaybackMgr::OnFinishDelLock(int lRet, const CPlaybackLockInfo& oLock)
{
    if (!Answered(lRet))
        return;
    CPlaybackLockInfo lock = oLock;
    for (const QDate& day : LockDays(lock)) {
        if (!mapLocks.contains(day))
            continue;
        RECORDLOCK_LIST& list = mapLocks[day];
        for (auto it = list.begin(); it != list.end(); ++it)
            if (lock.strLockId.empty() ? *it == lock : it->strLockId == lock.strLockId) {
                list.erase(it);
                break;
            }
    }
    emit finish_del_lock(nWndId, lock);
}

// ---- Marking

// The time a mark starts or ends at when the caller gives none; says why
// when it cannot be read.
bool VideoPlaybackMgr::CurrentPlayTime(N_TIME_T& t)
{
    CServiceManager* svc = Svc();
    if (svc && svc->AvGetPlayTime(hPlayWnd, t) == 0)
        return true;
    ShowNotice(MSG_KIND_INFO, tr("Failed to get playing time."));
    return false;
}

void VideoPlaybackMgr::OnRecordCut(bool bStart, bool bCancel, bool bUseTime, N_TIME_T time)
{
    if (bCancel) {
        lCutBeginTime = -1;
        if (pStatusBean)
            pStatusBean->SetClipping(false);
        emit resetDownloadStatus(nWndId);
        return;
    }
    N_TIME_T t = time;
    if (!bUseTime && !CurrentPlayTime(t))
        return;
    if (pStatusBean)
        pStatusBean->SetClipping(bStart);
    if (bStart) {
        if (pStatusBean && pStatusBean->bLocking) {
            pStatusBean->SetLocking(false);
            emit setBtnLockStatus(false);
            lLockBeginTime = -1;
            emit setRecordLockBeginTime(-1, nWndId);
        }
        lCutBeginTime = t;
        emit setDownloadBeginTime(t, nWndId);
        return;
    }
    const N_TIME_T begin = lCutBeginTime;
    lCutBeginTime = -1;
    emit resetDownloadStatus(nWndId);
    const CHN_ID chn = pStatusBean ? pStatusBean->oPlayStatus.lChnId : -1;
    if (begin != -1 && chn != -1 && t != -1)
        emit record_cut(begin, t);
    else
        ShowNotice(MSG_KIND_INFO, tr("Invalid parameters."));
}

void VideoPlaybackMgr::OnLockRecord(bool bStart, bool bCancel, bool bUseTime, N_TIME_T time)
{
    if (bCancel) {
        if (pStatusBean)
            pStatusBean->SetLocking(false);
        emit setBtnLockStatus(false);
        lLockBeginTime = -1;
        emit setRecordLockBeginTime(-1, nWndId);
        return;
    }
    N_TIME_T t = time;
    if (!bUseTime && !CurrentPlayTime(t))
        return;
    if (pStatusBean)
        pStatusBean->SetLocking(bStart);
    if (bStart) {
        if (pStatusBean && pStatusBean->bClipping) {
            lCutBeginTime = -1;
            pStatusBean->SetClipping(false);
            emit resetDownloadStatus(nWndId);
        }
        lLockBeginTime = t;
        emit setRecordLockBeginTime(t, nWndId);
        return;
    }
    const N_TIME_T begin = lLockBeginTime;
    lLockBeginTime = -1;
    emit setRecordLockBeginTime(-1, nWndId);
    const CHN_ID chn = pStatusBean ? pStatusBean->oPlayStatus.lChnId : -1;
    if (begin != -1 && chn != -1 && t != -1)
        emit record_Lock(begin, t);
    else
        ShowNotice(MSG_KIND_INFO, tr("Invalid parameters."));
}

// ---- Smart and further searches

void VideoPlaybackMgr::SmartRecordSearch(CHN_ID chn, uint src, QDate date, N_BOOL* pMacroBlock, int lSensitiveValue,
                                         bool bSmartOnly)
{
    bSliderMode = false;
    bRecordPlay = false;
    nRecordType = kTypeSmart;
    // The worker reads the cells later, while the user may be editing the
    // grid: it gets a copy of its own.
    QVector<N_BOOL> cells;
    if (pMacroBlock)
        cells = QVector<N_BOOL>(pMacroBlock, pMacroBlock + kSmartCells);
    emit record_smartsearch(chn, date, src, hPlayWnd, cells, lSensitiveValue, bSmartOnly);
}

void VideoPlaybackMgr::OnFinishSmartSearch(CHN_ID chn, int lRet, QDate date, const SourceMap& mapComResult,
                                           const SmartPair& smart, bool bSmartOnly)
{
    SourceMap com = mapComResult;
    lChnId = chn;
    oDate = date;
    if (lRet != 0) {
        emit set_err_msg(lRet);
        return;
    }
    if (bSmartOnly) {
        if (mapRecords.contains(date))
            com = mapRecords.value(date);
        else
            PLAYBACK_LOG(4, QStringLiteral("fail find common record(date: %1)").arg(date.toString(QStringLiteral("dd.MM.yyyy"))));
    } else {
        mapRecords.clear();
        mapRecords.insert(date, com);
    }
    if (!com.contains(smart.first)) {
        PLAYBACK_LOG(4, QStringLiteral("fail find related src record(date: %1, src: %2)")
                            .arg(date.toString(QStringLiteral("dd.MM.yyyy")))
                            .arg(static_cast<int>(smart.first)));
    } else {
        enPlaySrc = static_cast<int>(smart.first);
        RECORD_LIST& list = com[smart.first];
        list.insert(list.end(), smart.second.begin(), smart.second.end());
    }
    emit refresh_record(oDate, &com, nWndId);
    int begin = 0;
    int end = 0;
    TxtRc::GetDevDayBeginEndTime(lChnId, oDate, begin, end, static_cast<RECORD_SRC_E>(0));
    if (bRecordPlay) {
        PlayRecordByTime(oPlayRecord.first, begin);
        bSliderMode = false;
    } else {
        PlayRecord(begin, static_cast<uint>(enPlaySrc), pStatusBean ? pStatusBean->oPlayStatus.nSpeed : 3, true, true);
    }
}

void VideoPlaybackMgr::OnFinishSearch(const SnapMap& mapResult)
{
    SnapMap copy = mapResult;
    emit refresh_picture(copy);
}

void VideoPlaybackMgr::OnSearchFailed(int nCode)
{
    ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(nCode));
}

void VideoPlaybackMgr::OnFinishAlarmSearch(const AlarmMap& mapResult)
{
    AlarmMap copy = mapResult;
    emit refresh_alarmrecord(&copy);
}

void VideoPlaybackMgr::OnFinshRecDailyStatus(const CRecMonthResult& oResult)
{
    CRecMonthResult copy = oResult;
    emit refresh_dailyrecresult(copy);
}
