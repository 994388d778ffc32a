#include "ShownRange.h"

#include "Beans.h"
#include "ShownTime.h"
#include "SvcConfigIds.h"
#include "SvcQueryKeys.h"
#include "SvcResult.h"

#include "../core/Store.h"
#include "ConfigCodec.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <climits>

#include <sqlite3.h>

namespace Svc {

namespace ShownRanges {

// The reading of this machine's clock at a local time, as seconds of a UTC
// clock: what a device's wall clock shows when it reads the same.
long long WallOf(long long nLocal)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(nLocal, Qt::LocalTime);
    return QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch();
}

} // namespace ShownRanges

std::string ShownRange::Clause(const std::string& strDevice, const std::string& strTime,
                               const std::function<std::string(long long)>& fnBind) const
{
    if (!m_bClause)
        return std::string();
    // The device's wall clock at the record's instant (summer time by its
    // settings), against the range as that clock reads it; a record whose
    // device has no settings is read on this machine's clock.
    const std::string t = strTime;
    std::string sql = "COALESCE((SELECT " + t + " + d.tz_minutes * 60 + CASE WHEN d.dst <> 0 AND " + t + " >= d.dst_begin AND " + t
                      + " < d.dst_end THEN d.dst_bias * 60 ELSE 0 END FROM dev_time d WHERE d.device_id = ((" + strDevice
                      + ") & 4294967295)) BETWEEN ";
    sql += fnBind(m_nWallFrom);
    sql += " AND ";
    sql += fnBind(m_nWallTo);
    sql += ", " + t + " BETWEEN ";
    sql += fnBind(m_nFrom);
    sql += " AND ";
    sql += fnBind(m_nTo);
    sql += ")";
    return sql;
}

int ReadShownRange(sqlite3* pDb, long long nFrom, long long nTo, ShownRange& out)
{
    // The clock conversions count in 32 bits, as recordings do.
    if (nFrom > nTo || nFrom < 0 || nTo > INT_MAX)
        return SVC_ERR_INVALID_PARAMETER;
    ShownRange r;
    r.m_nFrom = nFrom;
    r.m_nTo = nTo;
    r.nLow = nFrom;
    r.nHigh = nTo;
    CServiceParam param;
    if (const int rc = ReadConfig(SYS_CFG_SERVICE, &param))
        return rc;
    if (param.nUseDevTime) {
        r.m_nWallFrom = ShownRanges::WallOf(nFrom);
        r.m_nWallTo = ShownRanges::WallOf(nTo);
        // Each clock's span of instants; the range needs the condition once
        // one of them reads it otherwise than this machine's clock.
        Stmt st(pDb, "SELECT DISTINCT tz_minutes, dst, dst_bias, dst_begin, dst_end FROM dev_time");
        while (st.Step()) {
            CDevTimeCfg cfg;
            cfg.bValid = 1;
            cfg.nTimeZoneMinutes = st.Int(0);
            cfg.bDst = st.Int(1);
            cfg.nDstBiasMinutes = st.Int(2);
            cfg.nDstBegin = st.Int(3);
            cfg.nDstEnd = st.Int(4);
            const long long low = CShownTime::ShownToStamp(cfg, 1, static_cast<int>(nFrom), RECORD_SRC_LOCAL);
            const long long high = CShownTime::ShownToStamp(cfg, 1, static_cast<int>(nTo), RECORD_SRC_LOCAL);
            if (low != nFrom || high != nTo)
                r.m_bClause = true;
            r.nLow = std::min(r.nLow, low);
            r.nHigh = std::max(r.nHigh, high);
        }
        if (const int rc = st.Finished())
            return rc;
        // Summer time moves a clock by its bias at the switch: the span of
        // instants of a clock that holds one is taken an hour wider each
        // way, the condition says which of them are in.
        if (r.m_bClause) {
            Stmt bias(pDb, "SELECT COALESCE(MAX(abs(dst_bias)), 0) FROM dev_time WHERE dst <> 0");
            if (!bias.Step())
                return bias.Absent(SVC_ERR_DB_OPERATION_FAILED);
            const long long slack = bias.Int64(0) * 60;
            r.nLow -= slack;
            r.nHigh += slack;
        }
    }
    out = r;
    return 0;
}

bool ShownEnds::Take(int nRelation, long long nValue)
{
    if (nRelation == QueryOp::kAtLeast) {
        nFrom = bFrom ? std::max(nFrom, nValue) : nValue;
        bFrom = true;
        return true;
    }
    if (nRelation == QueryOp::kAtMost) {
        nTo = bTo ? std::min(nTo, nValue) : nValue;
        bTo = true;
        return true;
    }
    return false;
}

int ShownEnds::Read(sqlite3* pDb, ShownRange& out) const
{
    if (!bFrom || !bTo)
        return SVC_ERR_INVALID_PARAMETER;
    return ReadShownRange(pDb, nFrom, nTo, out);
}

} // namespace Svc
