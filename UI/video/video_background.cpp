#include "video_background.h"

#include "video_play.h"

#include "core/queuedcalls.h"
#include "core/svc.h"
#include "core/syslog.h"

#include "CommonUtil.h"
#include "SvcResult.h"

#include "core/txt_rc.h"

#include <QtConcurrent/QtConcurrentMap>
#include <QtCore/QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const uint kSources[] = {1, 2, 4, 8};

// Device-time conversions: the record-text table's, safe from the pool threads.
N_TIME_T ToDev(CHN_ID lChnId, const QDateTime& oLocal, uint nSrc)
{
    return TxtRc::SwitchTimeToDev(lChnId, oLocal, static_cast<RECORD_SRC_E>(nSrc));
}
QDateTime ToLocal(CHN_ID lChnId, N_TIME_T nDev, uint nSrc)
{
    return TxtRc::SwitchTimeToLocal(lChnId, nDev, static_cast<RECORD_SRC_E>(nSrc));
}
void DevDayRange(CHN_ID lChnId, const QDate& oDate, int& nBegin, int& nEnd, uint nSrc)
{
    TxtRc::GetDevDayBeginEndTime(lChnId, oDate, nBegin, nEnd, static_cast<RECORD_SRC_E>(nSrc));
}

// Begin and end of the local day of a play time, in device time.
void DayWindow(CHN_ID lChnId, N_TIME_T lPlayTime, N_TIME_T& nD0, N_TIME_T& nD1)
{
    const QDate oDate = ToLocal(lChnId, lPlayTime, 0).date();
    nD0 = ToDev(lChnId, QDateTime(oDate, QTime(0, 0, 0)), 0);
    nD1 = ToDev(lChnId, QDateTime(oDate, QTime(23, 59, 59)), 0);
}

bool Forward(int nSpeed) { return CCommonUtil::IsPlayForward(nSpeed) == 1; }

// The day a tag is searched under (see TxtRc::DayOfDevTime).
QDate LocalDateOfTag(const CPlaybackTagInfo& oTag) { return TxtRc::DayOfDevTime(oTag.lChnId, oTag.nTagTime); }

// What a playback asks of the service: the span it may play and where in
// it to start.
CVideoRecordParam PlayParam(CHN_ID lChnId, N_TIME_T nBegin, N_TIME_T nEnd, N_TIME_T nStart, int nSrc, int nType)
{
    CVideoRecordParam oParam;
    oParam.lChnId = lChnId;
    oParam.nWndBeginTime = nBegin;
    oParam.nWndEndTime = nEnd;
    oParam.nStartTime = nStart;
    oParam.nRecordSrc = nSrc;
    oParam.nRecordType = nType;
    return oParam;
}

} // namespace

namespace VideoMetaTypes {
void Register()
{
    static const bool s_done = [] {
        qRegisterMetaType<CHN_ID>("CHN_ID");
        qRegisterMetaType<N_TIME_T>("N_TIME_T");
        qRegisterMetaType<N_HWND>("N_HWND");
        qRegisterMetaType<VIDEO_LINK_BALL_E>("VIDEO_LINK_BALL_E");
        qRegisterMetaType<N_BOOL>("N_BOOL");
        qRegisterMetaType<PLAY_TYPE_E>("PLAY_TYPE_E");
        qRegisterMetaType<RECORD_SRC_E>("RECORD_SRC_E");
        qRegisterMetaType<VIDEO_PLAY_TYPE_E>("VIDEO_PLAY_TYPE_E");
        qRegisterMetaType<CEventBean*>("CEventBean*");
        qRegisterMetaType<RECORD_LIST*>("RECORD_LIST*");
        qRegisterMetaType<QList<CHN_ID>*>("QList<CHN_ID>*");
        qRegisterMetaType<CSearchRecordInfo*>("CSearchRecordInfo*");
        qRegisterMetaType<CPlaybackTagInfo*>("CPlaybackTagInfo*");
        qRegisterMetaType<CPlaybackLockInfo*>("CPlaybackLockInfo*");
        qRegisterMetaType<CRecMonthInfo*>("CRecMonthInfo*");
        qRegisterMetaType<CRecMonthResult*>("CRecMonthResult*");
        qRegisterMetaType<CRecordBean*>("CRecordBean*");
        qRegisterMetaType<N_BOOL*>("N_BOOL*");
        qRegisterMetaType<RECORDTAG_LIST*>("RECORDTAG_LIST*");
        qRegisterMetaType<RECORDLOCK_LIST*>("RECORDLOCK_LIST*");
        qRegisterMetaType<SourceMapPtr>("QMap<RECORD_SRC_E,RECORD_LIST>*");
        qRegisterMetaType<AlarmMapPtr>("QMap<CHN_ID,QMap<RECORD_SRC_E,RECORD_LIST> >*");
        qRegisterMetaType<RecordPairPtr>("QPair<CRecordBean,RECORD_LIST>*");
        qRegisterMetaType<SmartPairPtr>("QPair<RECORD_SRC_E,RECORD_LIST>*");
        qRegisterMetaType<SnapMapPtr>("std::map<CHN_ID,SNAP_LIST>*");
        qRegisterMetaType<TagMapPtr>("std::map<CHN_ID,RECORDTAG_LIST>*");
        qRegisterMetaType<LockMapPtr>("std::map<CHN_ID,RECORDLOCK_LIST>*");
        return true;
    }();
    Q_UNUSED(s_done);
}
} // namespace VideoMetaTypes

VideoBackground::VideoBackground(QObject* parent) : QObject(parent)
{
    VideoMetaTypes::Register();
}

void VideoBackground::GetDayRange(const QDate& oDate, QDateTime& oBegin, QDateTime& oEnd)
{
    oBegin = QDateTime(oDate, QTime(0, 0, 0));
    oEnd = QDateTime(oDate, QTime(23, 59, 59));
}

int VideoBackground::SpeedMargin(int nSpeed)
{
    return static_cast<int>(CCommonUtil::GetPlaybackSpeedMagnification(nSpeed) * 3.0);
}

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
        oItem.nBeginTime = static_cast<N_TIME_T>(oBegin.toSecsSinceEpoch());
        oItem.nEndTime = static_cast<N_TIME_T>(oEnd.toSecsSinceEpoch());
        listItem.append(oItem);
    }
    return listItem;
}

SourceSearchOutcome VideoBackground::SearchSourceRecords(const CSearchRecordInfo& oItem)
{
    const tagRecordSrc eSrc = static_cast<tagRecordSrc>(oItem.nRecordSrc);
    if (oItem.listChnId.empty()) {
        SYS_LOG_AT(4, "UI/video_background", __LINE__, QStringLiteral("Channel list is empty, src[%1]").arg(oItem.nRecordSrc));
        return SourceSearchOutcome(eSrc, std::make_pair(0, RECORD_LIST()));
    }
    const CHN_ID lChnId = oItem.listChnId.front();
    const N_TIME_T nBegin = ToDev(lChnId, QDateTime::fromSecsSinceEpoch(oItem.nBeginTime), oItem.nRecordSrc);
    const N_TIME_T nEnd = ToDev(lChnId, QDateTime::fromSecsSinceEpoch(oItem.nEndTime), oItem.nRecordSrc);
    RECORD_LIST listRecord;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchRecord(lChnId, eSrc, static_cast<tagRecordType>(oItem.nRecordType), nBegin, nEnd,
                                                  listRecord)
                           : 4;
    return SourceSearchOutcome(eSrc, std::make_pair(nCode, listRecord));
}

QMap<RECORD_SRC_E, RECORD_LIST>* VideoBackground::MergeSourceResults(const QList<SourceSearchOutcome>& listOutcome,
                                                                      bool& bFailed)
{
    bFailed = false;
    auto* pMap = new QMap<RECORD_SRC_E, RECORD_LIST>;
    for (const SourceSearchOutcome& o : listOutcome) {
        if (o.second.first != 0)
            bFailed = true;
        else
            pMap->insert(static_cast<RECORD_SRC_E>(o.first), o.second.second);
    }
    return pMap;
}

uint VideoBackground::FindSourceWithDayRecords(CHN_ID lChnId, const QDate& oDate, uint ulSrc,
                                               const QMap<RECORD_SRC_E, RECORD_LIST>& mapResult)
{
    if (mapResult.isEmpty())
        return ulSrc;
    int nBegin = 0, nEnd = 0;
    DevDayRange(lChnId, oDate, nBegin, nEnd, ulSrc);
    for (uint nSrc : kSources) {
        auto it = mapResult.constFind(static_cast<RECORD_SRC_E>(nSrc));
        if (it == mapResult.constEnd())
            continue;
        for (const CRecordBean& r : it.value())
            if (r.nEndTime >= nBegin && r.nBeginTime <= nEnd)
                return nSrc;
    }
    return 0;
}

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

ChannelSearchOutcome VideoBackground::SearchChannelSourceRecords(const CSearchRecordInfo& oItem)
{
    if (oItem.listChnId.size() != 1) {
        SYS_LOG_AT(4, "UI/video_background", __LINE__,
                   QStringLiteral("Invalid mapped alarm search  channels (%1)").arg(oItem.listChnId.size()));
        return ChannelSearchOutcome();
    }
    const CHN_ID lChnId = oItem.listChnId.front();
    const tagRecordSrc eSrc = static_cast<tagRecordSrc>(oItem.nRecordSrc);
    // Each item converts with its own source: local recordings stay in local time.
    const N_TIME_T nBegin = ToDev(lChnId, QDateTime::fromSecsSinceEpoch(oItem.nBeginTime), oItem.nRecordSrc);
    const N_TIME_T nEnd = ToDev(lChnId, QDateTime::fromSecsSinceEpoch(oItem.nEndTime), oItem.nRecordSrc);
    RECORD_LIST listRecord;
    if (CServiceManager* pSvc = Svc())
        pSvc->AvSearchRecord(lChnId, eSrc, static_cast<tagRecordType>(oItem.nRecordType), nBegin, nEnd, listRecord);
    return ChannelSearchOutcome(lChnId, qMakePair(eSrc, listRecord));
}

CRecMonthResult VideoBackground::QueryMonthStatus(const CRecMonthInfo& oItem)
{
    CRecMonthResult oResult;
    CRecMonthInfo oQuery = oItem;
    if (CServiceManager* pSvc = Svc())
        pSvc->AvQureryRecordMonthStatus(oQuery, oResult);
    oResult.listChnId = oItem.listChnId;
    oResult.nRecordSrc = oItem.nRecordSrc;
    oResult.nYear = oItem.nYear;
    oResult.nMonth = oItem.nMonth;
    oResult.nRecordType = oItem.nRecordType;
    return oResult;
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

void VideoBackground::MergeDayStatus(CRecMonthResult& oInto, const CRecMonthResult& oFrom)
{
    for (int i = 0; i < 32; ++i) {
        const int a = oInto.nDayStatus[i], b = oFrom.nDayStatus[i];
        oInto.nDayStatus[i] = (a == 1 || b == 1) ? 1 : (a == 2 || b == 2) ? 2 : 0;
    }
}

// ---------------------------------------------------------------- searches

void VideoBackground::SearchCenterTagAndLock(CHN_ID lChnId, const QDate& oDate)
{
    OnSearchOneChnIdTag(lChnId, oDate, 1);
    int nBegin = 0, nEnd = 0;
    DevDayRange(lChnId, oDate, nBegin, nEnd, 0);
    auto* pList = new RECORDLOCK_LIST;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchLockedRecord(lChnId, nBegin, nEnd, 1, *pList) : 4;
    emit finish_locksearch(nCode, oDate, pList);
}

void VideoBackground::OnStartSearch(CHN_ID lChnId, QDate oDate, uint enSrc, int lType)
{
    if (Dropped())
        return;
    QDateTime oBegin, oEnd;
    GetDayRange(oDate, oBegin, oEnd);
    const QList<SourceSearchOutcome> listOutcome =
        QtConcurrent::blockingMapped(BuildSourceItems(lChnId, enSrc, lType, oBegin, oEnd), &VideoBackground::SearchSourceRecords);
    bool bFailed = false;
    QMap<RECORD_SRC_E, RECORD_LIST>* pMap = MergeSourceResults(listOutcome, bFailed);
    const uint nFound = FindSourceWithDayRecords(lChnId, oDate, enSrc, *pMap);
    if (nFound != 0) {
        emit finish_recsearch(lChnId, 0, oDate, pMap);
        if (nFound == 1)
            SearchCenterTagAndLock(lChnId, oDate);
    } else {
        emit finish_recsearch(lChnId, bFailed ? 1 : 0, oDate, pMap);
    }
}

void VideoBackground::OnSearchAndPlayback(CSearchRecordInfo* pSearchInfo, uint ulSearchSrc, QDate oDate, N_HWND pPlayWnd,
                                          int nSpeed, N_TIME_T lStart)
{
    std::unique_ptr<CSearchRecordInfo> pInfo(pSearchInfo);
    if (Dropped())
        return;
    if (!pInfo || pInfo->listChnId.size() != 1)
        return;
    const CHN_ID lChnId = pInfo->listChnId.front();
    const int nType = pInfo->nRecordType;
    pInfo.reset();

    QDateTime oBegin, oEnd;
    GetDayRange(oDate, oBegin, oEnd);
    const QList<SourceSearchOutcome> listOutcome = QtConcurrent::blockingMapped(
        BuildSourceItems(lChnId, ulSearchSrc, nType, oBegin, oEnd), &VideoBackground::SearchSourceRecords);
    bool bFailed = false;
    QMap<RECORD_SRC_E, RECORD_LIST>* pMap = MergeSourceResults(listOutcome, bFailed);
    const uint nFound = FindSourceWithDayRecords(lChnId, oDate, ulSearchSrc, *pMap);
    if (nFound == 0) {
        emit finish_recsearch(lChnId, bFailed ? 1 : 0, oDate, pMap);
        return;
    }
    auto* pList = new RECORD_LIST(pMap->value(static_cast<RECORD_SRC_E>(nFound)));
    emit finish_recsearch(lChnId, 0, oDate, pMap); // the receiver owns the map from here on
    if (nFound == 1)
        SearchCenterTagAndLock(lChnId, oDate);
    // From the time asked for: a window told to play a moment of a day it had
    // not searched yet (a synchronous clock's time, a seek) starts there, not
    // at the day's first recording.
    int nBegin = 0, nEnd = 0;
    DevDayRange(lChnId, oDate, nBegin, nEnd, nFound);
    OnPlayback(lChnId, pList, lStart > 0 ? lStart : nBegin, nFound, nType, pPlayWnd, nSpeed, false);
}

void VideoBackground::OnAlarmRecordSearch(CSearchRecordInfo* pSearchInfo, uint ulSearchSrc)
{
    std::unique_ptr<CSearchRecordInfo> pInfo(pSearchInfo);
    if (Dropped())
        return;
    if (!pInfo || pInfo->listChnId.empty())
        return;
    const QList<CSearchRecordInfo> listItem =
        BuildAlarmSearchItems(pInfo->listChnId, ulSearchSrc, pInfo->nRecordType, pInfo->nBeginTime, pInfo->nEndTime);
    pInfo.reset();
    const QList<ChannelSearchOutcome> listOutcome =
        QtConcurrent::blockingMapped(listItem, &VideoBackground::SearchChannelSourceRecords);
    auto* pMap = new QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>;
    for (const ChannelSearchOutcome& o : listOutcome)
        (*pMap)[o.first][static_cast<RECORD_SRC_E>(o.second.first)] = o.second.second;
    emit finish_alarmrec_search(pMap);
}

void VideoBackground::OnSmartSearch(CHN_ID lChnId, QDate oDate, uint ulSearchSrc, N_HWND pPlayWnd, N_BOOL* pMacroBlock,
                                    int lSensitiveValue, bool bSmartOnly)
{
    // The request's own copy of the cells.
    std::unique_ptr<N_BOOL[]> pCells(pMacroBlock);
    if (Dropped())
        return;
    Q_UNUSED(pPlayWnd);
    QDateTime oBegin, oEnd;
    GetDayRange(oDate, oBegin, oEnd);
    auto* pMap = new QMap<RECORD_SRC_E, RECORD_LIST>;
    uint nSmartSrc = ulSearchSrc;
    if (!bSmartOnly) {
        const QList<SourceSearchOutcome> listOutcome = QtConcurrent::blockingMapped(
            BuildSourceItems(lChnId, ulSearchSrc, 21, oBegin, oEnd), &VideoBackground::SearchSourceRecords);
        bool bFailed = false;
        delete pMap;
        pMap = MergeSourceResults(listOutcome, bFailed);
        const uint nFound = FindSourceWithDayRecords(lChnId, oDate, ulSearchSrc, *pMap);
        if (nFound == 0) {
            emit finish_recsearch(lChnId, bFailed ? 1 : 0, oDate, pMap);
            return;
        }
        nSmartSrc = nFound;
    }
    auto* pPair = new QPair<RECORD_SRC_E, RECORD_LIST>(static_cast<RECORD_SRC_E>(nSmartSrc), RECORD_LIST());
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSmartRecordSearch(lChnId, static_cast<int>(nSmartSrc), ToDev(lChnId, oBegin, 0),
                                                       ToDev(lChnId, oEnd, 0), pMacroBlock, lSensitiveValue, pPair->second)
                           : 4;
    emit finish_smartsearch(lChnId, nCode, oDate, pMap, pPair, bSmartOnly);
}

void VideoBackground::OnStartSearchPic(QList<CHN_ID>* pList, QDateTime lBeginTime, QDateTime lEndTime)
{
    std::unique_ptr<QList<CHN_ID>> pChn(pList);
    if (Dropped())
        return;
    std::list<CHN_ID> listChn;
    if (pChn)
        listChn.assign(pChn->begin(), pChn->end());
    auto pMap = std::make_unique<std::map<CHN_ID, SNAP_LIST>>();
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchSnap(listChn, static_cast<N_TIME_T>(lBeginTime.toSecsSinceEpoch()),
                                                static_cast<N_TIME_T>(lEndTime.toSecsSinceEpoch()), *pMap)
                           : SVC_ERR_NOT_SUPPORTED;
    pChn.reset();
    if (nCode != SVC_OK) {
        emit search_failed(nCode);
        pMap.reset();
    }
    emit finish_search(pMap.release());
}

void VideoBackground::OnSearchRecDailyStatus(uint ulSearchSrc, CRecMonthInfo* pInfo)
{
    std::unique_ptr<CRecMonthInfo> pRequest(pInfo);
    if (Dropped())
        return;
    const CRecMonthInfo oCopy = pRequest ? *pRequest : CRecMonthInfo();
    pRequest.reset();
    QList<CRecMonthInfo> listItem;
    for (uint nSrc : kSources)
        if (ulSearchSrc & nSrc) {
            CRecMonthInfo oItem = oCopy;
            oItem.nRecordSrc = static_cast<int>(nSrc);
            listItem.append(oItem);
        }
    const QList<CRecMonthResult> listOutcome = QtConcurrent::blockingMapped(listItem, &VideoBackground::QueryMonthStatus);
    auto* pResult = new CRecMonthResult;
    if (!listOutcome.isEmpty()) {
        const CRecMonthResult& oFirst = listOutcome.first();
        pResult->nResult = oFirst.nResult;
        pResult->listChnId = oFirst.listChnId;
        pResult->nRecordSrc = oFirst.nRecordSrc;
        pResult->nYear = oFirst.nYear;
        pResult->nMonth = oFirst.nMonth;
        pResult->nRecordType = oFirst.nRecordType;
    }
    for (const CRecMonthResult& o : listOutcome)
        MergeDayStatus(*pResult, o);
    emit finish_rec_dailystatus(pResult);
}

bool VideoBackground::MarkSearchDay(CHN_ID lChnId, const QDate& oDate, uint src, int& nBegin, int& nEnd)
{
    if (Dropped() || src != 1)
        return false;
    DevDayRange(lChnId, oDate, nBegin, nEnd, 0);
    return true;
}

void VideoBackground::OnSearchOneChnIdTag(CHN_ID lChnId, QDate oDate, uint src)
{
    int nBegin = 0, nEnd = 0;
    if (!MarkSearchDay(lChnId, oDate, src, nBegin, nEnd))
        return;
    auto* pList = new RECORDTAG_LIST;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchRecordTags(lChnId, 1, nBegin, nEnd, std::string(), *pList) : 4;
    emit finish_tagsearch(nCode, oDate, pList);
}

void VideoBackground::OnSearchOneChnLock(CHN_ID lChnId, QDate oDate, uint src)
{
    int nBegin = 0, nEnd = 0;
    if (!MarkSearchDay(lChnId, oDate, src, nBegin, nEnd))
        return;
    auto* pList = new RECORDLOCK_LIST;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchLockedRecord(lChnId, nBegin, nEnd, 1, *pList) : 4;
    emit finish_locksearch(nCode, oDate, pList);
}

void VideoBackground::OnSearchRecordTags(QList<CHN_ID>* pChnList, QDateTime lBeginTime, QDateTime lEndTime, uint enSrc,
                                         QString strKeyWords)
{
    std::unique_ptr<QList<CHN_ID>> pChn(pChnList);
    if (Dropped())
        return;
    std::list<CHN_ID> listChn;
    if (pChn)
        listChn.assign(pChn->begin(), pChn->end());
    auto pMap = std::make_unique<std::map<CHN_ID, RECORDTAG_LIST>>();
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchChnsRecTags(listChn, static_cast<int>(enSrc),
                                                       static_cast<N_TIME_T>(lBeginTime.toSecsSinceEpoch()),
                                                       static_cast<N_TIME_T>(lEndTime.toSecsSinceEpoch()),
                                                       strKeyWords.toUtf8().toStdString(), *pMap)
                           : SVC_ERR_NOT_SUPPORTED;
    pChn.reset();
    if (nCode != SVC_OK) {
        emit search_failed(nCode);
        emit finish_tagsearch(static_cast<std::map<CHN_ID, RECORDTAG_LIST>*>(nullptr));
        return;
    }
    for (CHN_ID lChnId : listChn)
        (*pMap)[lChnId];
    emit finish_tagsearch(pMap.release());
}

void VideoBackground::OnSearchRecordLocks(QList<CHN_ID>* pChnList, QDateTime lBeginTime, QDateTime lEndTime, uint enSrc)
{
    std::unique_ptr<QList<CHN_ID>> pChn(pChnList);
    if (Dropped())
        return;
    std::list<CHN_ID> listChn;
    if (pChn)
        listChn.assign(pChn->begin(), pChn->end());
    auto pMap = std::make_unique<std::map<CHN_ID, RECORDLOCK_LIST>>();
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchLockedRecord(listChn, static_cast<N_TIME_T>(lBeginTime.toSecsSinceEpoch()),
                                                        static_cast<N_TIME_T>(lEndTime.toSecsSinceEpoch()),
                                                        static_cast<int>(enSrc), *pMap)
                           : SVC_ERR_NOT_SUPPORTED;
    pChn.reset();
    if (nCode != SVC_OK) {
        emit search_failed(nCode);
        emit finish_locksearch(static_cast<std::map<CHN_ID, RECORDLOCK_LIST>*>(nullptr));
        return;
    }
    for (CHN_ID lChnId : listChn)
        (*pMap)[lChnId];
    emit finish_locksearch(pMap.release());
}

void VideoBackground::OnAddTag(CPlaybackTagInfo* pTag, uint enSrc)
{
    if (!pTag)
        return;
    if (Dropped()) {
        delete pTag;
        return;
    }
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvAddChnTag(*pTag, static_cast<int>(enSrc), pTag->strTagId) : 4;
    emit finish_addtag(nCode, LocalDateOfTag(*pTag), pTag);
}

void VideoBackground::OnModifyOrDelTag(CPlaybackTagInfo* pTag, bool bDel, bool bNoDate)
{
    if (!pTag)
        return;
    if (Dropped()) {
        delete pTag;
        return;
    }
    CServiceManager* pSvc = Svc();
    // Renames and deletions always name the center, whatever the tag was added with.
    const int nCode = !pSvc ? 4 : bDel ? pSvc->AvDeleteTag(*pTag, 1) : pSvc->AvModifyTagName(*pTag, 1);
    if (bNoDate)
        emit finish_modify_del(nCode, pTag, bDel);
    else
        emit finish_modify_del(nCode, LocalDateOfTag(*pTag), pTag, bDel);
}

void VideoBackground::OnAddLock(CPlaybackLockInfo* pLock)
{
    if (!pLock)
        return;
    if (Dropped()) {
        delete pLock;
        return;
    }
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvAddRecordLock(*pLock) : 4;
    if (nCode == 0 && pLock->strLockId.empty()) {
        // The stored lock's id, so that it shows as stored and unlocks by id.
        RECORDLOCK_LIST listLock;
        if (pSvc->AvSearchLockedRecord(pLock->lChnId, pLock->nBeginTime, pLock->nEndTime, pLock->nRecordSrc, listLock) == 0)
            for (const CPlaybackLockInfo& oStored : listLock)
                if (oStored.nBeginTime == pLock->nBeginTime && oStored.nEndTime == pLock->nEndTime) {
                    pLock->strLockId = oStored.strLockId;
                    break;
                }
    }
    emit finish_addlock(nCode, pLock);
}

void VideoBackground::OnDelLock(CPlaybackLockInfo* pLock)
{
    if (!pLock)
        return;
    if (Dropped()) {
        delete pLock;
        return;
    }
    CServiceManager* pSvc = Svc();
    emit finish_dellock(pSvc ? pSvc->AvDeleteReordLock(*pLock) : 4, pLock);
}

// ---------------------------------------------------------------- playback

bool VideoBackground::Dropped() const
{
    return QueuedCalls::Discarding(this);
}

std::unique_ptr<RECORD_LIST> VideoBackground::TakeRecords(RECORD_LIST* pRecordList, N_HWND pPlayWnd)
{
    std::unique_ptr<RECORD_LIST> pList(pRecordList);
    if (Dropped())
        return nullptr;
    if (!pList) {
        if (CServiceManager* pSvc = Svc())
            pSvc->AvStopPlay(pPlayWnd);
    }
    return pList;
}

void VideoBackground::NoRecord(N_HWND pPlayWnd)
{
    if (m_bSync) {
        if (CServiceManager* pSvc = Svc())
            pSvc->AvStopPlay(pPlayWnd);
    } else {
        emit sig_norecord();
    }
}

void VideoBackground::OnPlayback(CHN_ID lChnId, RECORD_LIST* pRecordList, N_TIME_T lPlayTime, uint enSrc, int enType,
                                 N_HWND pPlayWnd, int nSpeed, bool bSmart)
{
    CServiceManager* pSvc = Svc();
    std::unique_ptr<RECORD_LIST> pList = TakeRecords(pRecordList, pPlayWnd);
    if (!pList)
        return;
    N_TIME_T nD0 = 0, nD1 = 0;
    DayWindow(lChnId, lPlayTime, nD0, nD1);
    PlayWindow w;
    const bool bForward = bSmart || Forward(nSpeed);
    const bool bChosen = ChoosePlayWindow(*pList, lPlayTime, nD0, nD1, SpeedMargin(nSpeed), bForward, w);
    if (!bChosen) {
        NoRecord(pPlayWnd);
        return;
    }
    CVideoRecordParam oParam = PlayParam(lChnId, w.nBegin, w.nEnd, w.nStart, static_cast<int>(enSrc), enType);
    oParam.nGroupNo = w.nGroup;
    oParam.bSmart = bSmart ? 1 : 0;
    if (!bSmart)
        oParam.nSpeed = nSpeed;
    oParam.listRecord = *pList;
    pList.reset();
    ReleaseSyncHold(pPlayWnd, false);
    const int nCode = pSvc ? pSvc->AvRecordPlay(pPlayWnd, oParam) : 4;
    // In step, a camera whose next recording begins after the clock's time
    // waits there until the clock reaches it.
    const qint64 nAhead = bForward ? qint64(w.nStart) - lPlayTime : qint64(lPlayTime) - w.nStart;
    if (nCode == 0 && m_bSync && !bSmart && nAhead > 1)
        HoldForClock(pPlayWnd, nAhead, nSpeed);
    emit finish_playback(lChnId, nCode, enSrc);
}

void VideoBackground::OnPlayback(CHN_ID lChnId, RECORD_LIST* pRecordList, N_TIME_T lPlayTime, N_HWND pPlayWnd, int nSpeed)
{
    CServiceManager* pSvc = Svc();
    std::unique_ptr<RECORD_LIST> pList = TakeRecords(pRecordList, pPlayWnd);
    if (!pList)
        return;
    N_TIME_T nD0 = 0, nD1 = 0;
    DayWindow(lChnId, lPlayTime, nD0, nD1);
    const bool bForward = Forward(nSpeed);
    const bool bFound = std::any_of(pList->cbegin(), pList->cend(), [&](const CRecordBean& r) {
        return r.nEndTime >= nD0 && r.nBeginTime <= nD1 && (bForward ? r.nEndTime > lPlayTime : r.nBeginTime < lPlayTime);
    });
    if (!bFound) {
        NoRecord(pPlayWnd);
        return;
    }
    CVideoRecordParam oParam = PlayParam(lChnId, nD0, nD1, lPlayTime, 2, 21);
    oParam.nSpeed = nSpeed;
    oParam.listRecord = *pList;
    pList.reset();
    const int nCode = pSvc ? pSvc->AvRecordPlay(pPlayWnd, oParam) : 4;
    emit finish_playback(lChnId, nCode, 2);
}

void VideoBackground::OnPlayback(QPair<CRecordBean, RECORD_LIST>* pPair, N_TIME_T lStarTime, N_HWND pPlayWnd, int nSpeed)
{
    std::unique_ptr<QPair<CRecordBean, RECORD_LIST>> pOwned(pPair);
    if (Dropped())
        return;
    if (!pOwned)
        return;
    CServiceManager* pSvc = Svc();
    const CRecordBean r0 = pOwned->first;
    RECORD_LIST& listSeg = pOwned->second;
    if (listSeg.empty()) {
        const int nCode = pSvc ? pSvc->AvSearchRecord(r0.lChnId, static_cast<tagRecordSrc>(r0.nRecordSrc), RECORD_TYPE_ALL,
                                                      r0.nBeginTime, r0.nEndTime, listSeg)
                               : 4;
        if (nCode != 0 || listSeg.empty()) {
            emit finish_playback(r0.lChnId, nCode, static_cast<uint>(r0.nRecordSrc));
            return;
        }
        // The receiver gets its own copy: this pair is gone when the request ends.
        emit finish_search(new QPair<CRecordBean, RECORD_LIST>(*pOwned));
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
    CVideoRecordParam oParam = PlayParam(r0.lChnId, w.nBegin, w.nEnd, w.nStart, r0.nRecordSrc, r0.nRecordType);
    oParam.nGroupNo = w.nGroup;
    oParam.nSpeed = nSpeed;
    oParam.listRecord = RECORD_LIST{r0};
    const int nCode = pSvc ? pSvc->AvRecordPlay(pPlayWnd, oParam) : 4;
    if (lStarTime != 0)
        emit finish_onsetplaypos(lStarTime);
    else
        emit finish_playback(r0.lChnId, nCode, static_cast<uint>(r0.nRecordSrc));
}

void VideoBackground::OnPlaybackByFile(CRecordBean* pRecord, N_HWND pPlayWnd, int nSpeed)
{
    std::unique_ptr<CRecordBean> pOwned(pRecord);
    if (Dropped())
        return;
    if (!pOwned)
        return;
    const CRecordBean r = *pOwned;
    const N_TIME_T nStart = Forward(nSpeed) ? r.nBeginTime : r.nEndTime;
    CVideoRecordParam oParam = PlayParam(r.lChnId, r.nBeginTime, r.nEndTime, nStart, r.nRecordSrc, r.nRecordType);
    oParam.nSpeed = nSpeed;
    oParam.listRecord = RECORD_LIST{r};
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvRecordPlay(pPlayWnd, oParam) : 4;
    emit finish_fileplayback(r.lChnId, nCode, static_cast<uint>(r.nRecordSrc));
}

void VideoBackground::OnSetPlayPos(N_TIME_T lTime, N_HWND pPlayWnd)
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        pSvc->AvSetPlayTime(pPlayWnd, lTime);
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
        pSvc->AvSetPlayTime(pPlayWnd, lStdTime);
        pSvc->AvSpeedPlay(pPlayWnd, static_cast<PLAYBACK_SPEED_E>(nSpeed));
    }
}

// The window waits for the clock and plays on when the clock gets there.
void VideoBackground::HoldForClock(N_HWND pPlayWnd, qint64 nAhead, int nSpeed)
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    pSvc->AvPausePlay(pPlayWnd, 1);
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
            pSvc->AvPausePlay(pPlayWnd, 0);
}

void VideoBackground::OnSetPlaySpeed(N_HWND pPlayWnd, int nSpeed)
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        pSvc->AvSpeedPlay(pPlayWnd, static_cast<PLAYBACK_SPEED_E>(nSpeed));
}

void VideoBackground::OnStopPlay(N_HWND pPlayWnd)
{
    if (Dropped())
        return;
    ReleaseSyncHold(pPlayWnd, false);
    if (CServiceManager* pSvc = Svc())
        pSvc->AvStopPlay(pPlayWnd);
}

void VideoBackground::OnPausePlay(N_HWND pPlayWnd, bool bPause)
{
    if (Dropped())
        return;
    // The user's pause or play overrides waiting for the clock.
    ReleaseSyncHold(pPlayWnd, false);
    if (CServiceManager* pSvc = Svc())
        pSvc->AvPausePlay(pPlayWnd, bPause ? 1 : 0);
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
    const int nCode = pSvc ? pSvc->AvPlayTransByTime(pPlayWnd, nChnId, lBeginTime, lEndTime, lPlaySrc, ulSession) : 4;
    emit finish_playback(nChnId, nCode, lPlaySrc);
}

// ---------------------------------------------------------------- live, sound

void VideoBackground::OnPlayLive(N_HWND pPlayWnd, CHN_ID nChnId, int nStream, bool bOpenRecord, bool bStopRecord,
                                 PLAY_TYPE_E enPlayType)
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        pSvc->AvPlayLive(nChnId, pPlayWnd, nStream, bOpenRecord ? 1 : 0, bStopRecord ? 1 : 0, enPlayType);
}

void VideoBackground::OnChangeStream(N_HWND pPlayWnd, int nStream, bool bTip)
{
    if (Dropped())
        return;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvRealPlayChangeStream(pPlayWnd, nStream) : 4;
    if (nCode == 0 && bTip)
        emit finish_changestream(nStream);
}

void VideoBackground::OnStartIntercom(N_HWND pPlayWnd)
{
    if (Dropped())
        return;
    CServiceManager* pSvc = Svc();
    emit finish_playsound(pSvc ? pSvc->AvStartIntercom(pPlayWnd) : 4);
}

void VideoBackground::OnStartIntercom(CHN_ID lChnId)
{
    if (Dropped())
        return;
    CServiceManager* pSvc = Svc();
    emit finish_playsound(pSvc ? pSvc->AvStartIntercom(static_cast<long long>(lChnId)) : 4);
}

void VideoBackground::OnStopIntercom()
{
    if (Dropped())
        return;
    CServiceManager* pSvc = Svc();
    emit finish_playsound(pSvc ? pSvc->AvStopIntercom() : 4);
}

void VideoBackground::OnStartSound(N_HWND pPlayWnd)
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        pSvc->AvStartSound(pPlayWnd);
}

void VideoBackground::OnStopSound()
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        pSvc->AvStopSound();
}

void VideoBackground::OnGotoPreset(CHN_ID nChn, int nPreset)
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        pSvc->PtzGotoPreset(nChn, nPreset);
}

void VideoBackground::OnStepBack(N_HWND pPlayWnd)
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        pSvc->AvStepBack(pPlayWnd);
}

void VideoBackground::OnStepForward(N_HWND pPlayWnd)
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        pSvc->AvStepForward(pPlayWnd);
}

void VideoBackground::OnPlayEvent(N_HWND pPlayWnd, CEventBean* pEvent)
{
    std::unique_ptr<CEventBean> pOwned(pEvent);
    if (Dropped())
        return;
    if (pOwned)
        if (CServiceManager* pSvc = Svc())
            pSvc->AvOnReportEvent(pPlayWnd, pOwned.get());
}

// ---------------------------------------------------------------- thread

VideoBackThread::VideoBackThread(QObject* pOwner, QObject* parent) : QThread(parent), m_pOwner(pOwner)
{
    // Connected here, before the thread runs, so a sequence started at once
    // (a restored screen) is not lost; the queued calls wait for the loop
    // and keep their order: the retry first, then any start from the owner.
    m_pTimer = new QTimer;
    connect(m_pTimer, SIGNAL(timeout()), m_pOwner, SLOT(OnTimeout()));
    connect(m_pOwner, SIGNAL(start_timer(int)), m_pTimer, SLOT(start(int)));
    connect(m_pOwner, SIGNAL(stop_timer()), m_pTimer, SLOT(stop()));
    m_pTimer->moveToThread(this);
    QMetaObject::invokeMethod(m_pTimer, "start", Qt::QueuedConnection, Q_ARG(int, VideoSeqDisplay::kRetryMs));
}

VideoBackThread::~VideoBackThread()
{
    // Only left when the thread never ran its loop.
    delete m_pTimer;
}

void VideoBackThread::run()
{
    exec();
    m_pTimer->stop();
    delete m_pTimer;
    m_pTimer = nullptr;
}
