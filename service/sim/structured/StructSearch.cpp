// The searches of stored structured records: faces, persons with non-motor
// vehicles, and motor vehicles, a count and one page, newest first. Every
// item of the condition becomes a bound comparison; an item a search does
// not know is refused, never ignored, so a page never shows more than the
// operator asked for.
//
// Items (key, relation, value):
//   5, 3 / 4   capture time from / to (seconds since 1970), both required,
//              at most one week apart
//   5, 7       closes the time range, value empty
//   55, 3 / 4  instead of 5, 3 / 4: the range as the user reads it, each
//              record on its camera's device's clock (configuration 201)
//   4, 5       the camera's name contains the text
//   20, 5      the plate contains the text (vehicles)
//   53, 0      the make code is the text (vehicles)
//   54, 5 "1"  motor vehicles only (vehicles)
//   17, 41..52, 40, 21..24 with relation 0: an attribute code equals the value
#include "Structured.h"
#include "StructCounts.h"

#include "SvcQueryKeys.h"
#include "Beans.h"
#include "ServiceManager.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../config/ShownRange.h"
#include "../core/Store.h"
#include "../core/TaskPool.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <sqlite3.h>

namespace Svc {
namespace Structured {
namespace {

const int kKeyTime = QueryKey::kTime;
const int kKeyCamera = QueryKey::kCamera;
const int kKeyPlate = QueryKey::kPlate;
const int kKeyMake = QueryKey::kMake;
const int kKeyMotorOnly = QueryKey::kVehicleSearch;
const int kRelEqual = QueryOp::kEqual;
const int kRelFrom = QueryOp::kAtLeast;
const int kRelTo = QueryOp::kAtMost;
const int kRelContains = QueryOp::kContains;
const int kRelClose = QueryOp::kNewestFirst;
const int kMaxPage = 1000;
const int kMaxText = 64;
// Parts of the time range counted side by side.
const int kCountParts = 2;
// A week of one group is a few dozen megabytes: read in place from the
// mapped file rather than copied page by page through a 2 MB cache.
const char kMapStore[] = "PRAGMA mmap_size=268435456";

struct KeyAttr
{
    int nKey;
    int nAttr;
    bool bFace;
    bool bPerson;
    bool bVehicle;
};

const KeyAttr kKeyAttrs[] = {
    {17, kGender, true, true, false},
    {41, kAge, true, true, false},
    {42, kGlasses, true, false, false},
    {43, kSleeve, true, true, false},
    {44, kUpperColor, true, true, false},
    {45, kLowerType, true, true, false},
    {46, kLowerColor, true, true, false},
    {48, kShoe, true, true, false},
    {49, kHair, true, true, false},
    {50, kBag, true, true, false},
    {51, kSpeed, false, true, true},
    {52, kNonMotorType, false, true, false},
    {40, kDirection, false, true, true},
    {21, kVehicleType, false, false, true},
    {22, kPlateColor, false, false, true},
    {23, kPlateType, false, false, true},
    {24, kVehicleColor, false, false, true},
};

struct Arg
{
    bool bText = false;
    long long n = 0;
    std::string s;
};

// The items apart from the time range, which a search binds last: the
// page over the whole range, the count in parts of it.
struct Query
{
    std::string strWhere;
    std::vector<Arg> args;
    long long nFrom = -1; // as given, for the checks
    long long nTo = -1;
    long long nLow = -1; // what every item together leaves
    long long nHigh = -1;
    // The count as the kept copy answers it, while every item is one it knows.
    CountAsk ask;
    bool bKept = true;

    void Add(const std::string& strSql, long long n)
    {
        args.push_back({false, n, {}});
        strWhere += " AND " + strSql + "?" + std::to_string(args.size() + 1);
    }
    void AddText(const std::string& strSql, const std::string& s, const char* szTail)
    {
        args.push_back({true, 0, s});
        strWhere += " AND " + strSql + "?" + std::to_string(args.size() + 1) + szTail;
    }
    std::string Where() const
    {
        const std::string n = std::to_string(args.size() + 2);
        const std::string m = std::to_string(args.size() + 3);
        return " WHERE grp=?1 AND time>=?" + n + " AND time<=?" + m + strWhere;
    }
    // The group first (?1), then the items in order, then the time range.
    void BindAll(Stmt& st, int nGroup, long long nFromTime, long long nToTime) const
    {
        st.Bind(1, nGroup);
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i].bText)
                st.Bind(static_cast<int>(i) + 2, args[i].s);
            else
                st.Bind(static_cast<int>(i) + 2, args[i].n);
        }
        st.Bind(static_cast<int>(args.size()) + 2, nFromTime);
        st.Bind(static_cast<int>(args.size()) + 3, nToTime);
    }
};

TaskPool& CountPool()
{
    // Left to the process: its threads may still hold connections at exit.
    static auto* pool = new TaskPool(kCountParts);
    return *pool;
}

bool ReadNumber(const std::string& strValue, long long& n)
{
    bool ok = false;
    n = QString::fromStdString(strValue).toLongLong(&ok);
    return ok;
}

int BuildQuery(sqlite3* db, int nGroup, const CAlarmQueryCond& oCond, Query& q)
{
    ShownEnds shown;
    for (const CAlarmQueryCondItem& item : oCond.listItem) {
        const int rel = item.nOperator;
        long long n = 0;
        switch (item.nFieldId) {
        case kKeyTime:
            if (rel == kRelClose)
                continue;
            if ((rel != kRelFrom && rel != kRelTo) || !ReadNumber(item.strValue, n) || n < 0)
                return SVC_ERR_INVALID_PARAMETER;
            if (rel == kRelFrom) {
                q.nFrom = n;
                q.nLow = std::max(q.nLow, n);
            } else {
                // The range's end is checked; a later one (the moment of
                // the search) only narrows it.
                if (q.nTo < 0)
                    q.nTo = n;
                q.nHigh = q.nHigh < 0 ? n : std::min(q.nHigh, n);
            }
            continue;
        case QueryKey::kShownTime:
            if (!ReadNumber(item.strValue, n) || n < 0 || !shown.Take(rel, n))
                return SVC_ERR_INVALID_PARAMETER;
            continue;
        case kKeyCamera:
            if (rel != kRelContains || item.strValue.size() > static_cast<size_t>(kMaxText))
                return SVC_ERR_INVALID_PARAMETER;
            q.AddText("chn_id IN (SELECT id FROM channels WHERE instr(name, ", item.strValue, ")>0)");
            // The kept counts match one camera text; a second one (every
            // item must match) is counted in SQL.
            if (q.ask.bCameraText)
                q.bKept = false;
            q.ask.bCameraText = true;
            q.ask.strCamera = item.strValue;
            continue;
        case kKeyPlate:
            if (nGroup != 2 || rel != kRelContains || item.strValue.size() > static_cast<size_t>(kMaxText))
                return SVC_ERR_INVALID_PARAMETER;
            q.AddText("instr(plate, ", item.strValue, ")>0");
            q.bKept = false;
            continue;
        case kKeyMake:
            if (nGroup != 2 || rel != kRelEqual || item.strValue.size() > static_cast<size_t>(kMaxText))
                return SVC_ERR_INVALID_PARAMETER;
            q.AddText("logo=", item.strValue, "");
            q.bKept = false;
            continue;
        case kKeyMotorOnly:
            // Every record of the vehicle group is a motor vehicle.
            if (nGroup != 2 || rel != kRelContains || item.strValue != "1")
                return SVC_ERR_INVALID_PARAMETER;
            continue;
        default:
            break;
        }
        const KeyAttr* attr = nullptr;
        for (const KeyAttr& k : kKeyAttrs)
            if (k.nKey == item.nFieldId)
                attr = &k;
        const bool allowed = attr && (nGroup == 1 ? attr->bFace : nGroup == 0 ? attr->bPerson
                                                                              : attr->bVehicle);
        if (!allowed || rel != kRelEqual || !ReadNumber(item.strValue, n) || n < 0 || n > 255)
            return SVC_ERR_INVALID_PARAMETER;
        q.Add(std::string(Column(attr->nAttr)) + "=", n);
        q.ask.attrs.emplace_back(attr->nAttr, static_cast<int>(n));
    }
    if (shown.Any()) {
        // One range or the other; the week is the one the user typed. An
        // instant at most beside it is the moment of the search.
        if (q.nFrom >= 0)
            return SVC_ERR_INVALID_PARAMETER;
        ShownRange range;
        if (const int rc = shown.Read(db, range))
            return rc;
        if (shown.nTo - shown.nFrom > kMaxSpanSec)
            return SVC_ERR_RANGE_EXCEEDED;
        q.nFrom = q.nLow = range.nLow;
        q.nTo = q.nHigh = q.nHigh < 0 ? range.nHigh : std::min(q.nHigh, range.nHigh);
        if (range.NeedsClause()) {
            // Each camera on its own clock: the copy keeps no clocks.
            q.bKept = false;
            q.strWhere += " AND " + range.Clause("chn_id", "time", [&q](long long n) {
                q.args.push_back({false, n, {}});
                return "?" + std::to_string(q.args.size() + 1);
            });
        }
        return 0;
    }
    // A search names its week: both ends, in order, at most 7 days apart.
    if (q.nFrom < 0 || q.nTo < 0 || q.nTo < q.nFrom)
        return SVC_ERR_INVALID_PARAMETER;
    if (q.nTo - q.nFrom > kMaxSpanSec)
        return SVC_ERR_RANGE_EXCEEDED;
    return 0;
}

std::string RowColumns()
{
    std::string s = "kind, time, id, chn_id, riders, plate, logo";
    for (int i = 0; i < kAttrCount; ++i)
        s += std::string(", ") + Column(i);
    return s;
}

Row ReadRow(const Stmt& st)
{
    Row r;
    r.nKind = st.Int(0);
    r.nTime = st.Int64(1);
    r.lId = st.Int64(2);
    r.lChnId = st.Int64(3);
    r.nRiders = st.Int(4);
    r.strPlate = st.Text(5);
    r.strLogo = st.Text(6);
    for (int i = 0; i < kAttrCount; ++i)
        r.a[i] = st.Int(7 + i);
    return r;
}

CStructPersonAttrInfo PersonAttr(const Row& r)
{
    CStructPersonAttrInfo a;
    a.nGender = r.a[kGender];
    a.nAgeGroup = r.a[kAge];
    a.nUpperSleeve = r.a[kSleeve];
    a.nUpperColor = r.a[kUpperColor];
    a.nLowerType = r.a[kLowerType];
    a.nLowerColor = r.a[kLowerColor];
    a.nShoeStyle = r.a[kShoe];
    a.nHairstyle = r.a[kHair];
    a.nBagStyle = r.a[kBag];
    return a;
}

CAlarmSnapshotPic Scene(const Row& r)
{
    CAlarmSnapshotPic s;
    s.strPicUrl = SceneReference(r);
    s.lValue = r.lId;
    return s;
}

void ToRecord(const Row& r, const QString& name, CStructFaceRecordLogInfo& o)
{
    o.lRecordId = r.lId;
    o.nTime = static_cast<N_TIME_T>(r.nTime);
    o.strChnName = name;
    o.nAgeGroup = r.a[kAge];
    o.nGender = r.a[kGender];
    o.nGlasses = r.a[kGlasses];
    o.nUpperSleeve = r.a[kSleeve];
    o.nUpperColor = r.a[kUpperColor];
    o.nLowerType = r.a[kLowerType];
    o.nLowerColor = r.a[kLowerColor];
    o.nShoeStyle = r.a[kShoe];
    o.nHairstyle = r.a[kHair];
    o.nBagStyle = r.a[kBag];
    o.oFacePic.baData = DrawCutout(r, kPicFace);
    o.oPersonPic.baData = DrawCutout(r, kPicPerson);
    o.oSceneSnap = Scene(r);
    o.lChnId = r.lChnId;
}

void ToRecord(const Row& r, const QString& name, CStructNoMotorVheicleRecordLogInfo& o)
{
    o.lRecordId = r.lId;
    o.nTime = static_cast<N_TIME_T>(r.nTime);
    o.strChnName = name;
    o.nSpeedClass = r.a[kSpeed];
    o.nDirection = r.a[kDirection];
    o.nNonMotorType = r.a[kNonMotorType];
    if (r.nRiders > 0)
        o.listPersonAttr.append(PersonAttr(r));
    o.oNonMotorPic.baData = DrawCutout(r, r.nKind == kKindPerson ? kPicPerson : kPicNonMotor);
    o.oSceneSnap = Scene(r);
    o.lChnId = r.lChnId;
}

void ToRecord(const Row& r, const QString& name, CStructVehicleRecordLogInfo& o)
{
    o.lRecordId = r.lId;
    o.nTime = static_cast<N_TIME_T>(r.nTime);
    o.strChnName = name;
    o.strPlateNo = r.strPlate;
    o.nPlateColor = r.a[kPlateColor];
    o.nPlateType = r.a[kPlateType];
    o.nVehicleType = r.a[kVehicleType];
    o.nVehicleColor = r.a[kVehicleColor];
    o.nSpeedClass = r.a[kSpeed];
    o.nDirection = r.a[kDirection];
    o.strLogoKey = QString::fromStdString(r.strLogo);
    o.oVehiclePic.baData = DrawCutout(r, kPicVehicle);
    o.oPlatePic.baData = DrawCutout(r, kPicPlate);
    o.oSceneSnap = Scene(r);
    o.lChnId = r.lChnId;
}

template <class Rec>
int Search(int nGroup, const CAlarmQueryCond& oCond, int& nTotal, QList<Rec>& listRecord)
{
    if (oCond.nPageSize <= 0 || oCond.nPageSize > kMaxPage || oCond.nStartIndex < 0)
        return SVC_ERR_INVALID_PARAMETER;
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    Query q;
    if (const int rc = BuildQuery(db, nGroup, oCond, q))
        return rc;
    sqlite3_exec(db, kMapStore, nullptr, nullptr, nullptr);
    long long kept = 0;
    int keptRc = kNotKept;
    if (q.bKept) {
        q.ask.nGroup = nGroup;
        q.ask.nFrom = q.nLow;
        q.ask.nTo = q.nHigh;
        keptRc = CountKept(db, q.ask, kept);
        if (keptRc > 0)
            return keptRc;
    }
    // Else the count reads every row of the range, the page only the
    // newest: the parts of the range are counted on the pool while this
    // thread reads and draws the page.
    TaskParts<long long> parts(CountPool());
    const long long span = keptRc == kNotKept ? q.nHigh - q.nLow + 1 : 0;
    for (int i = 0; span > 0 && i < kCountParts; ++i) {
        const long long from = q.nLow + span * i / kCountParts;
        const long long to = q.nLow + span * (i + 1) / kCountParts - 1;
        parts.Add([q, nGroup, from, to]() -> long long {
            sqlite3* part = nullptr;
            if (ReadConnection(part) != 0)
                return -SVC_ERR_DB_CONNECT_FAILED;
            sqlite3_exec(part, kMapStore, nullptr, nullptr, nullptr);
            Stmt count(part, ("SELECT COUNT(*) FROM struct_records" + q.Where()).c_str());
            q.BindAll(count, nGroup, from, to);
            if (!count.Step())
                return -count.Absent(SVC_ERR_DB_OPERATION_FAILED);
            return count.Int64(0);
        });
    }
    // Waits for every part on every path: they read q.
    auto counted = [&parts, keptRc, kept](long long& nCount) -> int {
        int rc = 0;
        nCount = keptRc == 0 ? kept : 0;
        for (const long long n : parts.Results()) {
            if (n < 0 && rc == 0)
                rc = static_cast<int>(-n);
            nCount += std::max(0LL, n);
        }
        return rc;
    };
    const std::string sql = "SELECT " + RowColumns() + " FROM struct_records" + q.Where()
                            + " ORDER BY time DESC, id DESC LIMIT " + std::to_string(oCond.nPageSize) + " OFFSET "
                            + std::to_string(oCond.nStartIndex);
    Stmt page(db, sql.c_str());
    q.BindAll(page, nGroup, q.nLow, q.nHigh);
    std::vector<Row> rows;
    while (page.Step())
        rows.push_back(ReadRow(page));
    if (const int rc = page.Finished()) {
        long long ignored = 0;
        counted(ignored);
        return rc;
    }
    // Camera names as they are now: a renamed camera shows its new name.
    std::map<long long, QString> names;
    for (const Row& r : rows) {
        if (names.count(r.lChnId))
            continue;
        Stmt name(db, "SELECT name FROM channels WHERE id=?1");
        name.Bind(1, r.lChnId);
        if (name.Step()) {
            names[r.lChnId] = name.QText(0);
        } else if (const int rc = name.Finished()) {
            long long ignored = 0;
            counted(ignored);
            return rc;
        }
    }
    QList<Rec> list;
    for (const Row& r : rows) {
        Rec rec;
        ToRecord(r, names[r.lChnId], rec);
        list.append(rec);
    }
    long long total = 0;
    if (const int rc = counted(total))
        return rc;
    nTotal = static_cast<int>(std::min<long long>(total, 0x7fffffff));
    listRecord.swap(list);
    return 0;
}

} // namespace
} // namespace Structured
} // namespace Svc

using namespace Svc;

int CServiceManager::GetFaceRecordByDetail(const CAlarmQueryCond& oCond, int& nTotal, QList<CStructFaceRecordLogInfo>& listRecord)
{
    return Run("GetFaceRecordByDetail", [&]() -> int { return Structured::Search(1, oCond, nTotal, listRecord); });
}

int CServiceManager::GetNonVehicleRecordByDetail(const CAlarmQueryCond& oCond, int& nTotal,
                                                 QList<CStructNoMotorVheicleRecordLogInfo>& listRecord)
{
    return Run("GetNonVehicleRecordByDetail", [&]() -> int { return Structured::Search(0, oCond, nTotal, listRecord); });
}

int CServiceManager::GetVehicleRecordByDetail(const CAlarmQueryCond& oCond, int& nTotal,
                                              QList<CStructVehicleRecordLogInfo>& listRecord)
{
    return Run("GetVehicleRecordByDetail", [&]() -> int { return Structured::Search(2, oCond, nTotal, listRecord); });
}
