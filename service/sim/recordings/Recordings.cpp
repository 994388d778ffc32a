// Recording searches: day searches per source and type, month status and
// smart (motion-in-cells) search, over the archive of archive/RecordArchive.h.
#include "../archive/RecordArchive.h"
#include "LocalRecords.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include "ShownTime.h"
#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../config/ConfigCodec.h"
#include "../media/MediaEngine.h"

#include <QtCore/QDate>

#include <vector>
#include <sqlite3.h>

using namespace Svc;

namespace {

CRecordBean ToBean(long long nChnId, int nSrc, const Rec::Piece& p)
{
    CRecordBean bean;
    bean.lChnId = nChnId;
    bean.nBeginTime = static_cast<N_TIME_T>(p.begin);
    bean.nEndTime = static_cast<N_TIME_T>(p.end);
    bean.nRecordSrc = nSrc;
    bean.nRecordType = p.type;
    bean.nGroupNo = p.group;
    return bean;
}

// 0 for a single source: the recorders' (1, 2, 4) or the local files (8).
int CheckSource(int nSrc)
{
    return Rec::IsArchiveSource(nSrc) || nSrc == Rec::SrcLocal ? 0 : SVC_ERR_INVALID_PARAMETER;
}

// Local files hold plain recordings only.
int SearchLocal(long long nChnId, int nType, long long nBegin, long long nEnd, std::list<CRecordBean>& out)
{
    if (nType != RECORD_TYPE_ALL && nType != 0)
        return 0;
    int rc = 0;
    for (const Rec::LocalFile& f : Rec::LocalFiles(nChnId, nBegin, nEnd, &rc))
        out.push_back(ToBean(nChnId, Rec::SrcLocal, {f.begin, f.end, Rec::TypePlain, f.group}));
    return rc;
}

bool TypeMatches(int nAsked, int nType)
{
    switch (nAsked) {
    case RECORD_TYPE_ALL: return true;
    case RECORD_TYPE_EVENT_1: return nType >= Rec::TypeAlarm && nType <= Rec::TypeAudio; // every event type
    default: return nType == nAsked;
    }
}

bool IsSearchType(int nType)
{
    return (nType >= 0 && nType <= RECORD_TYPE_SMART) || (nType >= RECORD_TYPE_ANALYTICS_FIRST && nType <= RECORD_TYPE_ALL);
}

} // namespace

int CServiceManager::AvSearchRecord(long long lChnId, tagRecordSrc eSrc, tagRecordType eType, N_TIME_T nBeginTime,
                                    N_TIME_T nEndTime, std::list<CRecordBean>& listRecord)
{
    listRecord.clear();
    return Run("AvSearchRecord", [&]() -> int {
        const int nSrc = RawEnum(eSrc);
        const int nType = RawEnum(eType);
        if (const int rc = CheckSource(nSrc))
            return rc;
        if (!IsSearchType(nType) || nBeginTime > nEndTime) {
            SVC_LOG(3, QStringLiteral("Invalid record search [type %1, %2..%3]").arg(nType).arg(nBeginTime).arg(nEndTime));
            return SVC_ERR_INVALID_PARAMETER;
        }
        if (const int rc = Rec::CheckVideoChannel(lChnId))
            return rc;
        if (const int rc = Media::CheckRight(Media::ActPlayback, lChnId))
            return rc;
        Rec::Archive archive;
        if (const int rc = Rec::LoadArchive(archive))
            return rc;
        if (nSrc == Rec::SrcLocal)
            return SearchLocal(lChnId, nType, nBeginTime, nEndTime, listRecord);
        // Analytics recordings: what a face or structured camera's analytics
        // saw in its recorded time (11 asks for all of them).
        if (nType >= RECORD_TYPE_ANALYTICS_FIRST && nType <= RECORD_TYPE_ANALYTICS_LAST) {
            for (const Rec::Piece& p : Rec::AnalyticsOfDay(archive, lChnId, nSrc, nBeginTime, nEndTime))
                if (nType == RECORD_TYPE_ANALYTICS_FIRST || p.type == nType)
                    listRecord.push_back(ToBean(lChnId, nSrc, p));
            return 0;
        }
        const bool smart = nType == RECORD_TYPE_SMART;
        for (const Rec::Piece& p : Rec::Available(archive, lChnId, eSrc, nBeginTime, nEndTime, smart))
            if (smart || TypeMatches(nType, p.type))
                listRecord.push_back(ToBean(lChnId, eSrc, p));
        if (archive.nFailed)
            listRecord.clear();
        return archive.nFailed;
    });
}

int CServiceManager::AvQureryRecordMonthStatus(CRecMonthInfo& oInfo, CRecMonthResult& oResult)
{
    return Run("AvQureryRecordMonthStatus", [&]() -> int {
        CRecMonthResult result;
        result.listChnId = oInfo.listChnId;
        result.nRecordSrc = oInfo.nRecordSrc;
        result.nYear = oInfo.nYear;
        result.nMonth = oInfo.nMonth;
        result.nRecordType = oInfo.nRecordType; // the caller's own word, carried back
        oResult = result;
        if (const int rc = CheckSource(oInfo.nRecordSrc))
            return rc;
        const QDate first(oInfo.nYear, oInfo.nMonth, 1);
        if (!first.isValid() || oInfo.nYear < 1970 || oInfo.nYear > 2037 || oInfo.listChnId.empty())
            return SVC_ERR_INVALID_PARAMETER;
        for (CHN_ID chn : oInfo.listChnId) {
            if (const int rc = Rec::CheckVideoChannel(chn))
                return rc;
            if (const int rc = Media::CheckRight(Media::ActPlayback, chn))
                return rc;
        }
        Rec::Archive archive;
        if (const int rc = Rec::LoadArchive(archive))
            return rc;
        // 1: every channel asked has recordings that day; 2: some of them; 0: none.
        // A day is the day the user reads (the time base of 201), as the
        // client's day searches count it: its stamps differ per channel.
        CServiceParam base;
        ReadConfig(SYS_CFG_SERVICE, &base);
        std::vector<CDevTimeCfg> clocks(oInfo.listChnId.size());
        {
            size_t i = 0;
            for (CHN_ID chn : oInfo.listChnId)
                Rec::ChannelClock(chn, clocks[i++]);
        }
        const int stampSrc = oInfo.nRecordSrc == Rec::SrcLocal ? int(RECORD_SRC_LOCAL) : int(RECORD_SRC_DEVICE);
        for (int d = 1; d <= first.daysInMonth(); ++d) {
            const QDate date = first.addDays(d - 1);
            const int from = static_cast<int>(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
            const int next = static_cast<int>(QDateTime(date.addDays(1), QTime(0, 0)).toSecsSinceEpoch());
            size_t with = 0;
            size_t i = 0;
            for (CHN_ID chn : oInfo.listChnId) {
                const CDevTimeCfg& clock = clocks[i++];
                const long long b = CShownTime::ShownToStamp(clock, base.nUseDevTime, from, stampSrc);
                const long long e = CShownTime::ShownToStamp(clock, base.nUseDevTime, next, stampSrc) - 1;
                if (oInfo.nRecordSrc == Rec::SrcLocal ? !Rec::LocalFiles(chn, b, e, &archive.nFailed).empty()
                                                      : !Rec::Available(archive, chn, oInfo.nRecordSrc, b, e).empty())
                    ++with;
            }
            if (archive.nFailed)
                return archive.nFailed;
            result.nDayStatus[d] = with == 0 ? 0 : with == oInfo.listChnId.size() ? 1
                                                                                  : 2;
            if (with)
                ++result.nResult;
        }
        oResult = result;
        return 0;
    });
}

int CServiceManager::AvSmartRecordSearch(CHN_ID lChnId, int nRecordSrc, N_TIME_T nBeginTime, N_TIME_T nEndTime,
                                         const int* pMacroBlock, int nSensitivity, RECORD_LIST& listRecord)
{
    listRecord.clear();
    return Run("AvSmartRecordSearch", [&]() -> int {
        const int archiveBits = Rec::SrcCenter | Rec::SrcDevice | Rec::SrcBackup;
        if (nRecordSrc == Rec::SrcLocal)
            return SVC_ERR_NOT_SUPPORTED;
        if (!pMacroBlock || nSensitivity < 1 || nSensitivity > 8 || nBeginTime > nEndTime || nRecordSrc <= 0
            || (nRecordSrc & ~archiveBits) != 0) {
            SVC_LOG(3, QStringLiteral("Invalid smart search [src %1, sensitivity %2]").arg(nRecordSrc).arg(nSensitivity));
            return SVC_ERR_INVALID_PARAMETER;
        }
        if (const int rc = Rec::CheckVideoChannel(lChnId))
            return rc;
        if (const int rc = Media::CheckRight(Media::ActPlayback, lChnId))
            return rc;
        Rec::Archive archive;
        if (const int rc = Rec::LoadArchive(archive))
            return rc;
        // Several sources asked at once: the first of them (centre, device,
        // backup) that recorded in the span is searched.
        for (int src : {Rec::SrcCenter, Rec::SrcDevice, Rec::SrcBackup}) {
            if (!(nRecordSrc & src) || Rec::Available(archive, lChnId, src, nBeginTime, nEndTime).empty())
                continue;
            for (const Rec::Piece& p : Rec::SmartMatches(archive, lChnId, src, nBeginTime, nEndTime, pMacroBlock, nSensitivity))
                listRecord.push_back(ToBean(lChnId, src, p));
            break;
        }
        if (archive.nFailed)
            listRecord.clear();
        return archive.nFailed;
    });
}
