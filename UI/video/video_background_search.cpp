// The background worker's searches: a day's recordings by source, alarm records, smart search, pictures, month marks.
#include "video_background.h"
#include "video_background_time.h"

#include "core/svc.h"
#include "core/syslog.h"

#include "CommonUtil.h"
#include "SvcResult.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <memory>

namespace {

// Single bits of a source mask, tried in this order wherever a mask is split. A mask of 5 gives
// sources 1 and 4; a bit outside the list, such as 16, is passed over without a report. The order
// also ranks the sources when a day's recordings are looked for.
const uint kSources[] = {1, 2, 4, 8};

} // namespace

// Both ends belong to the day: it runs from 00:00:00 to 23:59:59 in whole seconds, so the next
// midnight is already outside.
void VideoBackground::GetDayRange(const QDate& oDate, QDateTime& oBegin, QDateTime& oEnd)
{
    oBegin = QDateTime(oDate, QTime(0, 0, 0));
    oEnd = QDateTime(oDate, QTime(23, 59, 59));
}

// Splits one request into an item per source bit, so that the sources can be searched side by
// side. A mask with no known bit gives an empty list, and the mapped search over it then returns
// no outcomes.
QList<CSearchRecordInfo> VideoBackground::BuildSourceItems(CHN_ID lChnId, uint ulSrc, int nType, const QDateTime& oBegin,
                                                           const QDateTime& oEnd)
{
    QList<CSearchRecordInfo> listItem;
    for (uint nSrc : kSources) {
        if (!(ulSrc & nSrc))
            continue;
        CSearchRecordInfo oItem;
        oItem.listChnId.push_back(lChnId);
        oItem.nRecordSrc = static_cast<int>(nSrc);
        oItem.nRecordType = nType;
        // Plain epoch seconds at this stage. SearchSourceRecords turns them back into a QDateTime
        // and converts them to the service's stamps for the item's own source.
        oItem.nBeginTime = static_cast<N_TIME_T>(oBegin.toSecsSinceEpoch());
        oItem.nEndTime = static_cast<N_TIME_T>(oEnd.toSecsSinceEpoch());
        listItem.append(oItem);
    }
    return listItem;
}

// Runs on the pool threads, so it works from its item alone and emits nothing. The service's code
// travels back beside the list, which lets MergeSourceResults tell a failed search from one
// without recordings.
SourceSearchOutcome VideoBackground::SearchSourceRecords(const CSearchRecordInfo& oItem)
{
    const tagRecordSrc eSrc = static_cast<tagRecordSrc>(oItem.nRecordSrc);
    if (oItem.listChnId.empty()) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, "UI/video_background", __LINE__, QStringLiteral("Channel list is empty, src[%1]").arg(oItem.nRecordSrc));
        // Code 0 makes this count as a search that found nothing, not as a failed source.
        return SourceSearchOutcome(eSrc, std::make_pair(0, RECORD_LIST()));
    }
    const CHN_ID lChnId = oItem.listChnId.front();
    const N_TIME_T nBegin = BgToDev(lChnId, QDateTime::fromSecsSinceEpoch(oItem.nBeginTime), oItem.nRecordSrc);
    const N_TIME_T nEnd = BgToDev(lChnId, QDateTime::fromSecsSinceEpoch(oItem.nEndTime), oItem.nRecordSrc);
    RECORD_LIST listRecord;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchRecord(lChnId, eSrc, static_cast<tagRecordType>(oItem.nRecordType), nBegin, nEnd,
                                                  listRecord)
                           : kSvcMissing;
    return SourceSearchOutcome(eSrc, std::make_pair(nCode, listRecord));
}

// A source that failed is left out of the map, while one that succeeded without recordings stays
// in it with an empty list. One failure sets bFailed but does not discard what the other sources
// found.
SourceMap VideoBackground::MergeSourceResults(const QList<SourceSearchOutcome>& listOutcome, bool& bFailed)
{
    bFailed = false;
    SourceMap mapResult;
    for (const SourceSearchOutcome& o : listOutcome) {
        if (o.second.first != 0)
            bFailed = true;
        else
            mapResult.insert(static_cast<RECORD_SRC_E>(o.first), o.second.second);
    }
    return mapResult;
}

// Returns the first source, in the order of kSources, with a recording that touches the day. Zero
// means that none of the sources in a filled map has one.
uint VideoBackground::FindSourceWithDayRecords(CHN_ID lChnId, const QDate& oDate, uint ulSrc,
                                               const QMap<RECORD_SRC_E, RECORD_LIST>& mapResult)
{
    if (mapResult.isEmpty())
        return ulSrc;
    int nBegin = 0, nEnd = 0;
    BgDevDayRange(lChnId, oDate, nBegin, nEnd, ulSrc);
    for (uint nSrc : kSources) {
        auto it = mapResult.constFind(static_cast<RECORD_SRC_E>(nSrc));
        if (it == mapResult.constEnd())
            continue;
        // Overlap with both ends included: for a day from 1000 to 2000, a recording from 900 to
        // 1000 counts and one from 2001 to 2100 does not. One that runs over midnight therefore
        // belongs to both days.
        for (const CRecordBean& r : it.value())
            if (r.nEndTime >= nBegin && r.nBeginTime <= nEnd)
                return nSrc;
    }
    return 0;
}

// Makes one item for each pair of channel and source: two channels with mask 3 give four items.
// Each holds exactly one channel, which SearchChannelSourceRecords insists on. The times are
// passed on unconverted, because the stamp depends on both channel and source.
QList<CSearchRecordInfo> VideoBackground::BuildAlarmSearchItems(const std::list<CHN_ID>& listChn, uint ulSrc, int nType,
                                                                N_TIME_T nBegin, N_TIME_T nEnd)
{
    QList<CSearchRecordInfo> listItem;
    for (CHN_ID lChnId : listChn)
        for (uint nSrc : kSources) {
            if (!(ulSrc & nSrc))
                continue;
            CSearchRecordInfo oItem;
            oItem.listChnId.push_back(lChnId);
            oItem.nRecordSrc = static_cast<int>(nSrc);
            oItem.nRecordType = nType;
            oItem.nBeginTime = nBegin;
            oItem.nEndTime = nEnd;
            listItem.append(oItem);
        }
    return listItem;
}

// The service's code goes to ShowSvcFailure and is not returned, so the caller cannot tell a
// failed search from an empty one by the outcome.
ChannelSearchOutcome VideoBackground::SearchChannelSourceRecords(const CSearchRecordInfo& oItem)
{
    if (oItem.listChnId.size() != 1) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, "UI/video_background", __LINE__,
                   QStringLiteral("Invalid mapped alarm search  channels (%1)").arg(oItem.listChnId.size()));
        return ChannelSearchOutcome();
    }
    const CHN_ID lChnId = oItem.listChnId.front();
    const tagRecordSrc eSrc = static_cast<tagRecordSrc>(oItem.nRecordSrc);
    // Each item converts with its own source: local recordings stay in local time.
    const N_TIME_T nBegin = BgToDev(lChnId, QDateTime::fromSecsSinceEpoch(oItem.nBeginTime), oItem.nRecordSrc);
    const N_TIME_T nEnd = BgToDev(lChnId, QDateTime::fromSecsSinceEpoch(oItem.nEndTime), oItem.nRecordSrc);
    RECORD_LIST listRecord;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvSearchRecord(lChnId, eSrc, static_cast<tagRecordType>(oItem.nRecordType), nBegin, nEnd, listRecord));
    return ChannelSearchOutcome(lChnId, qMakePair(eSrc, listRecord));
}

// One source's marks for a month, run on the pool threads by OnSearchRecDailyStatus.
CRecMonthResult VideoBackground::QueryMonthStatus(const CRecMonthInfo& oItem)
{
    CRecMonthResult oResult;
    CRecMonthInfo oQuery = oItem;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvQureryRecordMonthStatus(oQuery, oResult));
    // The request's keys are written over whatever the service left in them, so that the result
    // names the month and source asked for even when the call failed or was never made.
    oResult.listChnId = oItem.listChnId;
    oResult.nRecordSrc = oItem.nRecordSrc;
    oResult.nYear = oItem.nYear;
    oResult.nMonth = oItem.nMonth;
    oResult.nRecordType = oItem.nRecordType;
    return oResult;
}

// Folds one source's marks into another's, with 1 ranking over 2 and 2 over 0: 2 with 1 gives 1, 2
// with 0 gives 2, and any other value counts as 0. The rule is symmetric, so the order of the
// sources does not change the result.
void VideoBackground::MergeDayStatus(CRecMonthResult& oInto, const CRecMonthResult& oFrom)
{
    for (int i = 0; i < 32; ++i) {
        const int a = oInto.nDayStatus[i], b = oFrom.nDayStatus[i];
        oInto.nDayStatus[i] = (a == 1 || b == 1) ? 1 : (a == 2 || b == 2) ? 2
                                                                          : 0;
    }
}

// Both callers run this after finish_recsearch, so the recordings are announced before their tags
// and locks. The lock result is sent with its code even when the search failed, unless the request
// was dropped meanwhile.
void VideoBackground::SearchCenterTagAndLock(CHN_ID lChnId, const QDate& oDate)
{
    OnSearchOneChnIdTag(lChnId, oDate, 1);
    int nBegin = 0, nEnd = 0;
    BgDevDayRange(lChnId, oDate, nBegin, nEnd, 0);
    RECORDLOCK_LIST listLock;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchLockedRecord(lChnId, nBegin, nEnd, 1, listLock) : kSvcMissing;
    if (Dropped())
        return;
    emit finish_locksearch(nCode, oDate, listLock);
}

// Searches the sources in parallel, then reports the day with a single finish_recsearch. A dropped
// request ends silently, without any signal.
void VideoBackground::OnStartSearch(CHN_ID lChnId, QDate oDate, uint enSrc, int lType)
{
    if (Dropped())
        return;
    QDateTime oBegin, oEnd;
    GetDayRange(oDate, oBegin, oEnd);
    // Blocks the worker's thread until the last source has answered; the outcomes keep the order
    // of the items.
    const QList<SourceSearchOutcome> listOutcome =
        QtConcurrent::blockingMapped(BuildSourceItems(lChnId, enSrc, lType, oBegin, oEnd), &VideoBackground::SearchSourceRecords);
    // The session that asked may have ended while the service searched.
    if (Dropped())
        return;
    bool bFailed = false;
    const SourceMap mapResult = MergeSourceResults(listOutcome, bFailed);
    const uint nFound = FindSourceWithDayRecords(lChnId, oDate, enSrc, mapResult);
    // Recordings from one source are enough for code 0, even if another source failed. The failure
    // is passed on only in the other branch, where nothing was found for the day.
    if (nFound != 0) {
        emit finish_recsearch(lChnId, 0, oDate, mapResult);
        if (nFound == 1)
            SearchCenterTagAndLock(lChnId, oDate);
    } else {
        emit finish_recsearch(lChnId, bFailed ? 1 : 0, oDate, mapResult);
    }
}

// The same search as OnStartSearch, followed by playback from the source that was found. A request
// that does not name exactly one channel is ignored without a signal.
void VideoBackground::OnSearchAndPlayback(const CSearchRecordInfo& oSearchInfo, uint ulSearchSrc, QDate oDate,
                                          N_HWND pPlayWnd, int nSpeed, N_TIME_T lStart)
{
    if (Dropped())
        return;
    if (oSearchInfo.listChnId.size() != 1)
        return;
    const CHN_ID lChnId = oSearchInfo.listChnId.front();
    const int nType = oSearchInfo.nRecordType;

    QDateTime oBegin, oEnd;
    GetDayRange(oDate, oBegin, oEnd);
    const QList<SourceSearchOutcome> listOutcome = QtConcurrent::blockingMapped(
        BuildSourceItems(lChnId, ulSearchSrc, nType, oBegin, oEnd), &VideoBackground::SearchSourceRecords);
    // The session that asked may have ended while the service searched.
    if (Dropped())
        return;
    bool bFailed = false;
    const SourceMap mapResult = MergeSourceResults(listOutcome, bFailed);
    const uint nFound = FindSourceWithDayRecords(lChnId, oDate, ulSearchSrc, mapResult);
    if (nFound == 0) {
        emit finish_recsearch(lChnId, bFailed ? 1 : 0, oDate, mapResult);
        return;
    }
    // Playback gets the recordings of the found source alone, while the signal below carries the
    // results of all the sources that answered.
    const RECORD_LIST listFound = mapResult.value(static_cast<RECORD_SRC_E>(nFound));
    emit finish_recsearch(lChnId, 0, oDate, mapResult);
    if (nFound == 1)
        SearchCenterTagAndLock(lChnId, oDate);
    // From the time asked for: a window told to play a moment of a day it had
    // not searched yet (a synchronous clock's time, a seek) starts there, not
    // at the day's first recording.
    int nBegin = 0, nEnd = 0;
    // The day's begin is read for the found source, which was not known before the search; it is
    // used when lStart is zero or negative.
    BgDevDayRange(lChnId, oDate, nBegin, nEnd, nFound);
    OnPlayback(lChnId, listFound, lStart > 0 ? lStart : nBegin, nFound, nType, pPlayWnd, nSpeed, false);
}

// Searches the time range given in oSearchInfo, not a calendar day, over each pair of channel and
// source.
void VideoBackground::OnAlarmRecordSearch(const CSearchRecordInfo& oSearchInfo, uint ulSearchSrc)
{
    if (Dropped())
        return;
    if (oSearchInfo.listChnId.empty())
        return;
    const QList<CSearchRecordInfo> listItem = BuildAlarmSearchItems(oSearchInfo.listChnId, ulSearchSrc, oSearchInfo.nRecordType,
                                                                    oSearchInfo.nBeginTime, oSearchInfo.nEndTime);
    const QList<ChannelSearchOutcome> listOutcome =
        QtConcurrent::blockingMapped(listItem, &VideoBackground::SearchChannelSourceRecords);
    if (Dropped())
        return;
    AlarmMap mapResult;
    // A channel listed twice writes the same slot twice, and the later outcome replaces the
    // earlier one.
    for (const ChannelSearchOutcome& o : listOutcome)
        mapResult[o.first][static_cast<RECORD_SRC_E>(o.second.first)] = o.second.second;
    emit finish_alarmrec_search(mapResult);
}

// Works in two stages: a search for the day's recordings picks the source, then the service
// searches that source for the marked cells. With bSmartOnly the first stage is skipped,
// ulSearchSrc is used as it came and the map is sent empty.
void VideoBackground::OnSmartSearch(CHN_ID lChnId, QDate oDate, uint ulSearchSrc, N_HWND pPlayWnd,
                                    const QVector<N_BOOL>& vecMacroBlock, int lSensitiveValue, bool bSmartOnly)
{
    if (Dropped())
        return;
    Q_UNUSED(pPlayWnd);
    QDateTime oBegin, oEnd;
    GetDayRange(oDate, oBegin, oEnd);
    SourceMap mapResult;
    uint nSmartSrc = ulSearchSrc;
    if (!bSmartOnly) {
        const QList<SourceSearchOutcome> listOutcome = QtConcurrent::blockingMapped(
            BuildSourceItems(lChnId, ulSearchSrc, 21, oBegin, oEnd), &VideoBackground::SearchSourceRecords);
        if (Dropped())
            return;
        bool bFailed = false;
        mapResult = MergeSourceResults(listOutcome, bFailed);
        const uint nFound = FindSourceWithDayRecords(lChnId, oDate, ulSearchSrc, mapResult);
        // Ends with finish_recsearch in place of finish_smartsearch, so whoever waits for the
        // smart result has to listen to both.
        if (nFound == 0) {
            emit finish_recsearch(lChnId, bFailed ? 1 : 0, oDate, mapResult);
            return;
        }
        nSmartSrc = nFound;
    }
    SmartPair oSmart(static_cast<RECORD_SRC_E>(nSmartSrc), RECORD_LIST());
    // An empty grid is passed as null. Otherwise the pointer looks into vecMacroBlock itself,
    // without a copy.
    const N_BOOL* pCells = vecMacroBlock.isEmpty() ? nullptr : vecMacroBlock.constData();
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSmartRecordSearch(lChnId, static_cast<int>(nSmartSrc), BgToDev(lChnId, oBegin, 0),
                                                       BgToDev(lChnId, oEnd, 0), pCells, lSensitiveValue, oSmart.second)
                           : kSvcMissing;
    if (Dropped())
        return;
    emit finish_smartsearch(lChnId, nCode, oDate, mapResult, oSmart, bSmartOnly);
}

// Asks channel by channel, because the same shown time can be a different instant on each
// channel's clock. The first failure ends the loop, and the pictures gathered so far are then not
// sent: search_failed goes out alone.
void VideoBackground::OnStartSearchPic(const QList<CHN_ID>& listChn, QDateTime lBeginTime, QDateTime lEndTime)
{
    if (Dropped())
        return;
    SnapMap mapResult;
    CServiceManager* pSvc = Svc();
    int nCode = pSvc ? SVC_OK : SVC_ERR_NOT_SUPPORTED;
    // Pictures are kept with their instants; the range is read in the time
    // base, on each channel's own clock.
    for (int i = 0; pSvc && i < listChn.size() && nCode == SVC_OK; ++i) {
        const CHN_ID lChnId = listChn.at(i);
        // A channel listed twice is asked once, provided its first search left an entry in the
        // map.
        if (mapResult.count(lChnId))
            continue;
        std::map<CHN_ID, SNAP_LIST> one;
        nCode = pSvc->AvSearchSnap({lChnId}, TxtRc::EventInstantOfShown(lChnId, lBeginTime), TxtRc::EventInstantOfShown(lChnId, lEndTime),
                                   one);
        mapResult.insert(one.begin(), one.end());
    }
    if (Dropped())
        return;
    if (nCode != SVC_OK) {
        emit search_failed(nCode);
        return;
    }
    emit finish_search(mapResult);
}

// Queries the month once per source and merges the marks into one result.
void VideoBackground::OnSearchRecDailyStatus(uint ulSearchSrc, const CRecMonthInfo& oCopy)
{
    if (Dropped())
        return;
    QList<CRecMonthInfo> listItem;
    for (uint nSrc : kSources)
        if (ulSearchSrc & nSrc) {
            CRecMonthInfo oItem = oCopy;
            oItem.nRecordSrc = static_cast<int>(nSrc);
            listItem.append(oItem);
        }
    const QList<CRecMonthResult> listOutcome = QtConcurrent::blockingMapped(listItem, &VideoBackground::QueryMonthStatus);
    if (Dropped())
        return;
    CRecMonthResult oResult;
    // The describing fields come from the first outcome, which is the lowest source asked for.
    // nRecordSrc therefore names that source only, although the day marks below combine them all.
    if (!listOutcome.isEmpty()) {
        const CRecMonthResult& oFirst = listOutcome.first();
        oResult.nResult = oFirst.nResult;
        oResult.listChnId = oFirst.listChnId;
        oResult.nRecordSrc = oFirst.nRecordSrc;
        oResult.nYear = oFirst.nYear;
        oResult.nMonth = oFirst.nMonth;
        oResult.nRecordType = oFirst.nRecordType;
    }
    // The first outcome is merged too, since only its describing fields were copied above and not
    // its days.
    for (const CRecMonthResult& o : listOutcome)
        MergeDayStatus(oResult, o);
    emit finish_rec_dailystatus(oResult);
}

// Gives the day's range for source 1 only. On false, nBegin and nEnd are left as the caller set
// them.
bool VideoBackground::MarkSearchDay(CHN_ID lChnId, const QDate& oDate, uint src, int& nBegin, int& nEnd)
{
    if (Dropped() || src != 1)
        return false;
    BgDevDayRange(lChnId, oDate, nBegin, nEnd, 0);
    return true;
}
