// The background worker's tags and locks: searched for a channel's day, added, changed, deleted.
#include "video_background.h"
#include "video_background_time.h"

#include "core/svc.h"

#include "SvcResult.h"

namespace {

// The day a tag is searched under (see TxtRc::DayOfDevTime).
QDate LocalDateOfTag(const CPlaybackTagInfo& oTag) { return TxtRc::DayOfDevTime(oTag.lChnId, oTag.nTagTime); }

} // namespace

void VideoBackground::OnSearchOneChnIdTag(CHN_ID lChnId, QDate oDate, uint src)
{
    int nBegin = 0, nEnd = 0;
    if (!MarkSearchDay(lChnId, oDate, src, nBegin, nEnd))
        return;
    RECORDTAG_LIST listTag;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchRecordTags(lChnId, 1, nBegin, nEnd, std::string(), listTag) : kSvcMissing;
    emit finish_tagsearch(nCode, oDate, listTag);
}

void VideoBackground::OnSearchOneChnLock(CHN_ID lChnId, QDate oDate, uint src)
{
    int nBegin = 0, nEnd = 0;
    if (!MarkSearchDay(lChnId, oDate, src, nBegin, nEnd))
        return;
    RECORDLOCK_LIST listLock;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchLockedRecord(lChnId, nBegin, nEnd, 1, listLock) : kSvcMissing;
    emit finish_locksearch(nCode, oDate, listLock);
}

void VideoBackground::OnSearchRecordTags(const QList<CHN_ID>& listAsked, QDateTime lBeginTime, QDateTime lEndTime,
                                         uint enSrc, QString strKeyWords)
{
    if (Dropped())
        return;
    const std::list<CHN_ID> listChn(listAsked.begin(), listAsked.end());
    TagMap mapResult;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchChnsRecTags(listChn, static_cast<int>(enSrc),
                                                       static_cast<N_TIME_T>(lBeginTime.toSecsSinceEpoch()),
                                                       static_cast<N_TIME_T>(lEndTime.toSecsSinceEpoch()),
                                                       strKeyWords.toUtf8().toStdString(), mapResult)
                           : kSvcMissing;
    if (nCode != SVC_OK) {
        emit search_failed(nCode);
        return;
    }
    for (CHN_ID lChnId : listChn)
        mapResult[lChnId];
    emit finish_tagsearch(mapResult);
}

void VideoBackground::OnSearchRecordLocks(const QList<CHN_ID>& listAsked, QDateTime lBeginTime, QDateTime lEndTime,
                                          uint enSrc)
{
    if (Dropped())
        return;
    const std::list<CHN_ID> listChn(listAsked.begin(), listAsked.end());
    LockMap mapResult;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSearchLockedRecord(listChn, static_cast<N_TIME_T>(lBeginTime.toSecsSinceEpoch()),
                                                        static_cast<N_TIME_T>(lEndTime.toSecsSinceEpoch()),
                                                        static_cast<int>(enSrc), mapResult)
                           : kSvcMissing;
    if (nCode != SVC_OK) {
        emit search_failed(nCode);
        return;
    }
    for (CHN_ID lChnId : listChn)
        mapResult[lChnId];
    emit finish_locksearch(mapResult);
}

void VideoBackground::OnAddTag(const CPlaybackTagInfo& oAsked, uint enSrc)
{
    if (Dropped())
        return;
    CPlaybackTagInfo oTag = oAsked;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvAddChnTag(oTag, static_cast<int>(enSrc), oTag.strTagId) : kSvcMissing;
    emit finish_addtag(nCode, LocalDateOfTag(oTag), oTag);
}

void VideoBackground::OnModifyOrDelTag(const CPlaybackTagInfo& oAsked, bool bDel, bool bNoDate)
{
    if (Dropped())
        return;
    CPlaybackTagInfo oTag = oAsked;
    CServiceManager* pSvc = Svc();
    // Renames and deletions always name the center, whatever the tag was added with.
    const int nCode = !pSvc ? 4 : bDel ? pSvc->AvDeleteTag(oTag, 1)
                                       : pSvc->AvModifyTagName(oTag, 1);
    if (bNoDate)
        emit finish_modify_del(nCode, oTag, bDel);
    else
        emit finish_modify_del(nCode, LocalDateOfTag(oTag), oTag, bDel);
}

void VideoBackground::OnAddLock(const CPlaybackLockInfo& oAsked)
{
    if (Dropped())
        return;
    CPlaybackLockInfo oLock = oAsked;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvAddRecordLock(oLock) : kSvcMissing;
    if (nCode == 0 && oLock.strLockId.empty()) {
        // The stored lock's id, so that it shows as stored and unlocks by id.
        RECORDLOCK_LIST listLock;
        if (pSvc->AvSearchLockedRecord(oLock.lChnId, oLock.nBeginTime, oLock.nEndTime, oLock.nRecordSrc, listLock) == 0)
            for (const CPlaybackLockInfo& oStored : listLock)
                if (oStored.nBeginTime == oLock.nBeginTime && oStored.nEndTime == oLock.nEndTime) {
                    oLock.strLockId = oStored.strLockId;
                    break;
                }
    }
    emit finish_addlock(nCode, oLock);
}

void VideoBackground::OnDelLock(const CPlaybackLockInfo& oAsked)
{
    if (Dropped())
        return;
    CPlaybackLockInfo oLock = oAsked;
    CServiceManager* pSvc = Svc();
    emit finish_dellock(pSvc ? pSvc->AvDeleteReordLock(oLock) : 4, oLock);
}
