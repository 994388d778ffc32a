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
