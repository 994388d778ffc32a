// Vehicle library operations of the facade: the libraries under the root,
// their vehicles (plates, colours, types, photo), paged queries with bound
// filters, adding, editing, deleting, removing and assigning vehicles, and
// the plate provinces.
#include "Vehicles.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "beans/VehicleEvents.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/PageMarks.h"
#include "../core/Pictures.h"
#include "../core/Store.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>

#include <sqlite3.h>

#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

using namespace Svc;
using namespace Svc::Vehicles;

namespace {

// Filter items of a vehicle query.
enum Field
{
    FieldPlate = 20,
    FieldVehicleType = 21,
    FieldPlateColor = 22,
    FieldPlateType = 23,
    FieldVehicleColor = 24
};
// Each filter takes a single operator: the plate only "contains", the code fields only "equal".
// BuildQuery refuses any other pairing as an invalid parameter.
const int kCompareEqual = 0;
const int kCompareContains = 5;
const int kMaxPageSize = 1000;
// Counted in bytes of the std::string, not in characters, so a plate filter with multi-byte
// characters reaches the limit sooner.
const int kMaxPlateFilter = 64;

// Event 92's second value: what happened to the library.
const int kLibChanged = 0;
// Also sent after the root library was cleared, although its row stays in vehicle_libs.
const int kLibRemoved = 1;

// A query as SQL over the vehicles of one library: every value bound.
struct Query
{
    std::string strFrom;
    std::string strWhere;
    std::string strOrder;           // the id the rows come in: the index the query walks
    // Must be the column strOrder sorts by. ReadPage continues a listing with "strKey > last id",
    // which skips or repeats rows if the two differ.
    std::string strKey;             // that id's column
    std::vector<std::string> texts; // bound as ?1.. in order
    std::vector<long long> numbers; // bound after the texts
};

// Accepts a whole decimal number from 0 to nMax. An empty or non-numeric text fails, and nCode is
// written only on success.
bool ParseCode(const std::string& strValue, int nMax, int& nCode)
{
    bool ok = false;
    const int v = QString::fromStdString(strValue).toInt(&ok);
    if (!ok || v < 0 || v > nMax)
        return false;
    nCode = v;
    return true;
}

// Turns the filter items into clauses joined by AND. Each clause is built from fixed text with a
// mark (?T, ?N or ?L) where a value belongs, and the value itself goes to q.texts or q.numbers.
// The marks become numbered placeholders at the end, once the number of texts is known. q must
// come in empty, since everything is appended to it.
int BuildQuery(const CAlarmQueryCond& cond, long long lLibId, Query& q)
{
    // The root library has no rows in vehicle_members; it stands for the whole vehicles table.
    // Other libraries start from their member rows and join the vehicle to each.
    q.strFrom = lLibId == kRootLibrary ? " FROM vehicles v"
                                       : " FROM vehicle_members m JOIN vehicles v ON v.id=m.vehicle_id";
    q.strKey = lLibId == kRootLibrary ? "v.id" : "m.vehicle_id";
    q.strOrder = " ORDER BY " + q.strKey;
    std::vector<std::string> clauses;
    if (lLibId != kRootLibrary) {
        clauses.push_back("m.lib_id=?L");
        // Clause and value are added together, here and below. The numbering further down relies
        // on both lists growing in the same order.
        q.numbers.push_back(lLibId);
    }
    for (const CAlarmQueryCondItem& item : cond.listItem) {
        const char* column = nullptr;
        int max = 0;
        switch (item.nFieldId) {
        case FieldPlate:
            if (item.nOperator != kCompareContains || item.strValue.size() > kMaxPlateFilter || !IsCleanText(item.strValue))
                return SVC_ERR_INVALID_PARAMETER;
            // instr() takes the text itself: % and _ are no wildcards here.
            clauses.push_back("instr(v.plate, ?T)>0");
            q.texts.push_back(item.strValue);
            continue;
        case FieldVehicleType:
            column = "v.vehicle_type";
            max = kMaxVehicleType;
            break;
        case FieldPlateColor:
            column = "v.plate_color";
            max = kMaxPlateColor;
            break;
        case FieldPlateType:
            column = "v.plate_type";
            max = kMaxPlateType;
            break;
        case FieldVehicleColor:
            column = "v.vehicle_color";
            max = kMaxVehicleColor;
            break;
        default:
            SVC_LOG(3, QStringLiteral("Invalid vehicle search item [%1] [%2]").arg(item.nFieldId).arg(item.nOperator));
            return SVC_ERR_INVALID_PARAMETER;
        }
        int code = 0;
        // The upper limit chosen in the switch applies here, so a code outside its field's range
        // is an error and not merely a query without matches.
        if (item.nOperator != kCompareEqual || !ParseCode(item.strValue, max, code))
            return SVC_ERR_INVALID_PARAMETER;
        clauses.push_back(std::string(column) + "=?N");
        q.numbers.push_back(code);
    }
    // Numbered placeholders: texts first, then numbers, in the order added.
    int nextText = 1;
    // Library 7 with a plate filter "A1" and plate colour 3 gives texts {"A1"} and numbers {7, 3}.
    // The clauses become m.lib_id=?2, instr(v.plate, ?1)>0 and v.plate_color=?3, which is the
    // order BindQuery binds in.
    int nextNumber = static_cast<int>(q.texts.size()) + 1;
    for (std::string& c : clauses) {
        // Each clause holds exactly one mark, two characters long, so at most one of the three is
        // found and replaced.
        for (const char* mark : {"?T", "?N", "?L"}) {
            const size_t at = c.find(mark);
            if (at != std::string::npos)
                c.replace(at, 2, "?" + std::to_string(mark[1] == 'T' ? nextText++ : nextNumber++));
        }
        q.strWhere += q.strWhere.empty() ? " WHERE " : " AND ";
        q.strWhere += c;
    }
    return 0;
}

// Binds texts from ?1 on and the numbers after them, matching the numbering of BuildQuery.
// Placeholders that a caller adds itself must start after both lists, as in ReadPage.
void BindQuery(Stmt& st, const Query& q)
{
    int n = 1;
    for (const std::string& t : q.texts)
        st.Bind(n++, t);
    for (long long v : q.numbers)
        st.Bind(n++, v);
}

// FillVehicle reads these columns by position, so a change of order here needs the same change
// there. The two EXISTS joined by OR form one column, number 8: a vehicle is monitored when a task
// lists it directly or when a task watches a library it is a member of.
const char* const kVehicleColumns =
    "v.id, v.plate, v.plate_color, v.plate_type, v.vehicle_type, v.vehicle_color, v.photo_name, v.photo,"
    " EXISTS(SELECT 1 FROM vehicle_task_members t WHERE t.vehicle_id=v.id)"
    " OR EXISTS(SELECT 1 FROM vehicle_tasks t JOIN vehicle_members vm ON vm.lib_id=t.lib_id WHERE vm.vehicle_id=v.id)";

void FillVehicle(const Stmt& st, CVehicleInfo& v)
{
    // Starting from a fresh object clears whatever the caller's object held in fields that the
    // columns do not supply.
    v = CVehicleInfo();
    v.lVehicleId = st.Int64(0);
    v.strPlateNo = st.Text(1);
    v.nPlateColor = st.Int(2);
    v.nPlateType = st.Int(3);
    v.nVehicleType = st.Int(4);
    v.nVehicleColor = st.Int(5);
    v.oPicFile.strFileName = st.QText(6);
    v.oPicFile.baData = st.Blob(7);
    v.nInMonitor = st.Int(8) ? 1 : 0;
}

int CountMatches(sqlite3* db, const Query& q, int& nCount)
{
    Stmt st(db, ("SELECT COUNT(*)" + q.strFrom + q.strWhere).c_str());
    BindQuery(st, q);
    // COUNT gives one row even when nothing matches, so a missing row here is a failure and not a
    // count of zero.
    if (!st.Step())
        return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
    nCount = st.Int(0);
    return 0;
}

PageMarks& VehicleMarks()
{
    // One set of marks serves the whole process, shared by the list pages of VehicleQueryLib and
    // the export pages of VehicleGetElement.
    static PageMarks marks;
    return marks;
}

// A page of the matches; with pTotal, their total too. A page that follows
// the one read last (an export's next) starts after that page's last
// vehicle and takes the total counted then.
int ReadPage(sqlite3* db, const Query& q, int nStart, int nCount, std::list<CVehicleInfo>& out, int* pTotal = nullptr)
{
    // The key holds everything that shapes the result: SQL, page size and bound values. Since the
    // library id is among the numbers, two libraries with the same filter get different keys. The
    // \x1f separator keeps neighbouring values from running together, so numbers 1 and 23 differ
    // from 12 and 3.
    std::string search = q.strFrom + q.strWhere + '/' + std::to_string(nCount);
    for (const std::string& t : q.texts)
        search += '\x1f' + t;
    for (long long v : q.numbers)
        search += '\x1f' + std::to_string(v);
    PageMark mark;
    const bool follows = VehicleMarks().Find(search, nStart, mark);
    // -1 stands for "not counted" and goes into the mark like that when the caller wants no total.
    // A later page that does want one then counts afresh, while a known total is reused without
    // another COUNT over the matches.
    int total = -1;
    if (pTotal) {
        if (follows && mark.nTotal >= 0)
            total = static_cast<int>(mark.nTotal);
        else if (const int rc = CountMatches(db, q, total))
            return rc;
    }
    // The paging values take the three places after the query's own: limit, offset, then the id to
    // start after.
    const int limitAt = static_cast<int>(q.texts.size() + q.numbers.size()) + 1;
    // The id condition is present in every case so that one statement serves both ways of paging.
    // A page that follows the last one uses that page's last id with offset 0. Any other page uses
    // the smallest long long, which excludes no ordinary id, with nStart as the offset. With start
    // 200, the first way goes straight to the next id, while the second steps over 200 rows.
    const std::string where = q.strWhere + (q.strWhere.empty() ? " WHERE " : " AND ") + q.strKey + ">?" + std::to_string(limitAt + 2);
    const std::string sql = std::string("SELECT ") + kVehicleColumns + q.strFrom + where + q.strOrder + " LIMIT ?"
                            + std::to_string(limitAt) + " OFFSET ?" + std::to_string(limitAt + 1);
    Stmt st(db, sql.c_str());
    BindQuery(st, q);
    st.Bind(limitAt, nCount).Bind(limitAt + 1, follows ? 0 : nStart);
    st.Bind(limitAt + 2, follows ? mark.nKey1 : std::numeric_limits<long long>::min());
    // Rows are gathered here first, so a read that fails halfway leaves the caller's list and
    // total as they were.
    std::list<CVehicleInfo> page;
    while (st.Step()) {
        CVehicleInfo v;
        FillVehicle(st, v);
        page.push_back(v);
    }
    if (const int rc = st.Finished())
        return rc;
    PageMark next;
    next.nTotal = total;
    if (!page.empty())
        next.nKey1 = page.back().lVehicleId;
    // Only a full page can have a successor. Start 200 with 100 rows of 100 asked expects the next
    // request at 300; with 40 rows the listing is at its end and -1 fits no valid start. The cast
    // to long long keeps the sum from overflowing an int.
    next.nNext = static_cast<int>(page.size()) == nCount ? static_cast<long long>(nStart) + nCount : -1;
    VehicleMarks().Keep(search, nStart, next);
    out.splice(out.end(), page);
    if (pTotal)
        *pTotal = total;
    return 0;
}

int LibraryExists(sqlite3* db, long long lLibId)
{
    Stmt st(db, "SELECT 1 FROM vehicle_libs WHERE id=?1");
    st.Bind(1, lLibId);
    return st.Step() ? 0 : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
}

int LoadLib(sqlite3* db, long long lLibId, CVehicleLibInfo& lib)
{
    // The root's member count comes from the vehicles table, because vehicle_members holds no rows
    // for it. The in-monitor flag here concerns tasks that watch the library itself, not tasks
    // that list single vehicles.
    Stmt st(db, "SELECT l.id, l.name,"
                " CASE WHEN l.id=1 THEN (SELECT COUNT(*) FROM vehicles)"
                " ELSE (SELECT COUNT(*) FROM vehicle_members m WHERE m.lib_id=l.id) END,"
                " EXISTS(SELECT 1 FROM vehicle_tasks t WHERE t.lib_id=l.id)"
                " FROM vehicle_libs l WHERE l.id=?1");
    st.Bind(1, lLibId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    lib = CVehicleLibInfo();
    lib.lLibId = st.Int64(0);
    lib.strName = st.Text(1);
    lib.nMemberCount = st.Int(2);
    lib.nInMonitor = st.Int(3) ? 1 : 0;
    return 0;
}

int CheckLibName(sqlite3* db, long long lSelf, const std::string& strName)
{
    if (const int rc = CheckText(strName, Name(kMaxLibName)))
        return rc;
    // lSelf lets a library keep its own name when edited; a new one passes 0. The root is left out
    // of the comparison, so its stored name does not block another library from using the same
    // text.
    Stmt st(db, "SELECT 1 FROM vehicle_libs WHERE name=?1 AND id<>?2 AND id<>1");
    st.Bind(1, strName).Bind(2, lSelf);
    return st.Clash(SVC_ERR_NAME_EXISTS);
}

// What a vehicle record may carry: plate, codes, photo.
int CheckVehicle(const CVehicleInfo& v, bool bInternational, bool bCheckPlate, bool bCheckPhoto = true)
{
    // The edition matters only for the plate. An edit that leaves the plate alone skips this
    // check, so a plate entered under other rules does not block changes to the other fields.
    if (bCheckPlate)
        if (const int rc = CheckPlate(v.strPlateNo, bInternational))
            return rc;
    if (v.nPlateColor < 0 || v.nPlateColor > kMaxPlateColor || v.nPlateType < 0 || v.nPlateType > kMaxPlateType
        || v.nVehicleType < 0 || v.nVehicleType > kMaxVehicleType || v.nVehicleColor < 0 || v.nVehicleColor > kMaxVehicleColor)
        return SVC_ERR_INVALID_PARAMETER;
    const QByteArray& photo = v.oPicFile.baData;
    // The size limit holds even when bCheckPhoto is false, and it comes first so that an oversized
    // photo is refused before Pictures::Check has to look at it.
    if (photo.size() > kMaxPhotoBytes)
        return SVC_ERR_IMAGE_TOO_BIG;
    if (!photo.isEmpty() && bCheckPhoto)
        if (const int rc = Pictures::Check(photo, Pictures::Formats::Jpeg, Pictures::kPhoto, SVC_ERR_IMAGE_NOT_JPG,
                                           SVC_ERR_IMAGE_RESOLUTION_TOO_HIGH))
            return rc;
    if (const int rc = CheckText(v.oPicFile.strFileName.toStdString(), Optional(kMaxPhotoName)))
        return rc;
    return CheckText(v.strReserved, Optional(kMaxReservedText));
}

// One vehicle per plate: a plate already stored (under another id) is refused.
int CheckPlateFree(sqlite3* db, const std::string& strPlate, long long lSelf)
{
    Stmt st(db, "SELECT 1 FROM vehicles WHERE plate=?1 AND id<>?2");
    // A new vehicle passes -1 as lSelf. The duplicate answer is SVC_ERR_NAME_EXISTS, which
    // BatchAddVehicle tells apart from a database failure.
    st.Bind(1, strPlate).Bind(2, lSelf);
    return st.Clash(SVC_ERR_NAME_EXISTS);
}

int MemberCount(sqlite3* db, long long lLibId, int& nCount)
{
    // The condition ?1=1 holds for the root's id and is there so that both statements have a ?1 to
    // bind.
    Stmt st(db, lLibId == kRootLibrary ? "SELECT COUNT(*) FROM vehicles WHERE ?1=1"
                                       : "SELECT COUNT(*) FROM vehicle_members WHERE lib_id=?1");
    st.Bind(1, lLibId);
    if (!st.Step())
        return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
    nCount = st.Int(0);
    return 0;
}

// False has two meanings, told apart by rc: 0 when the vehicle is not there, otherwise the code of
// a failed read. rc is not written when the vehicle is found, so the caller sets it to 0
// beforehand.
bool VehicleExists(sqlite3* db, long long lId, int& rc)
{
    Stmt st(db, "SELECT 1 FROM vehicles WHERE id=?1");
    st.Bind(1, lId);
    if (st.Step())
        return true;
    rc = st.Finished();
    return false;
}

// Events of the vehicle pages. 93 and 94 carry a list of {id, -, -} the
// receiver copies during its callback; the list goes after the last one.
void RaiseList(int nType, const std::vector<long long>& ids, long long lFlag)
{
    auto list = std::make_shared<std::list<CVehicleEventItem>>();
    for (long long id : ids) {
        CVehicleEventItem item;
        item.lId = id;
        list->push_back(item);
    }
    // The event carries only the address as a number, which would not keep the list alive after
    // this function returns. The owning shared pointer is therefore handed to Post as well.
    const long long pointer = static_cast<long long>(reinterpret_cast<intptr_t>(list.get()));
    Service::Instance().Events().Post(EVENT_GROUP_VEHICLE_TASK, CEventBean(nType, pointer, lFlag, 0), {}, list);
}

// The flag tells an edit (1) from vehicles added, removed or reassigned (0). An empty list is used
// as well: VehicleDeleteLib sends one when vehicles went without their ids being collected.
void RaiseVehicles(const std::vector<long long>& ids, bool bEdited)
{
    RaiseList(SVC_EVENT_VEHICLES_CHANGED, ids, bEdited ? 1 : 0);
}

void RaiseLibraries(const std::vector<long long>& ids)
{
    RaiseList(SVC_EVENT_VEHICLE_LIBRARIES_CHANGED, ids, 0);
}

void RaiseTree(long long lLibId, int nKind)
{
    Service::Instance().Raise(SVC_EVENT_VEHICLE_LIBRARY_TREE, lLibId, nKind);
}

// The query of the last VehicleQueryElement, which VehicleGetElement pages
// through (one export at a time, as the client runs them).
struct ElementQuery
{
    std::mutex mutex;
    CAlarmQueryCond cond;
    // -1 until the first query is stored. VehicleGetElement uses cond only when its own library
    // equals this one.
    long long lLibId = -1;
};

ElementQuery& LastElementQuery()
{
    // Allocated once and never deleted, so the mutex stays usable for calls that are still running
    // while static objects are destroyed at exit.
    static ElementQuery* q = new ElementQuery;
    return *q;
}

// Members join or leave one library; one result per vehicle.
int ChangeMembers(const char* szOp, std::list<long long>& listId, long long lLibId, std::list<CBatchTaskResult>& listResult,
                  bool bAdd)
{
    // The changes run in one Store write and gather their results in local lists. Only after the
    // write succeeds are the results handed over and the events raised, so nothing is announced
    // that was not stored.
    return Run(szOp, [&]() -> int {
        if (lLibId == kRootLibrary && !bAdd)
            return SVC_ERR_INVALID_PARAMETER; // the root holds every vehicle
        std::list<CBatchTaskResult> results;
        std::vector<long long> changed;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int r = LibraryExists(db, lLibId))
                return r;
            // Kept up to date by hand through the loop, so the member limit holds within a batch
            // without counting again for each vehicle.
            int count = 0;
            if (const int r = MemberCount(db, lLibId, count))
                return r;
            for (long long id : listId) {
                CBatchTaskResult result(id, 0);
                int r = 0;
                // An unknown vehicle is noted in its own result and the loop goes on, while a
                // failed read ends the whole batch.
                if (!VehicleExists(db, id, r)) {
                    if (r)
                        return r;
                    result.nResult = SVC_ERR_OBJECT_NOT_FOUND;
                } else if (lLibId != kRootLibrary) {
                    // ?3 switches the insert off when the library is full: SELECT ... WHERE 0
                    // yields no row. The delete has the same third placeholder, bound to 1, so one
                    // Bind chain serves both. OR IGNORE makes adding an existing member a success
                    // without a change. Adding to the root never gets here, since every stored
                    // vehicle belongs to it already.
                    Stmt st(db, bAdd ? "INSERT OR IGNORE INTO vehicle_members(lib_id, vehicle_id) SELECT ?1, ?2 WHERE ?3"
                                     : "DELETE FROM vehicle_members WHERE lib_id=?1 AND vehicle_id=?2 AND ?3");
                    st.Bind(1, lLibId).Bind(2, id).Bind(3, bAdd ? (count < kMaxMembers ? 1 : 0) : 1);
                    if (!st.Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                    // Only real changes count. An existing member added again, or a non-member
                    // removed, reports 0 as its result but moves neither the count nor the event
                    // list.
                    if (sqlite3_changes(db) > 0) {
                        changed.push_back(id);
                        count += bAdd ? 1 : -1;
                    } else if (bAdd && count >= kMaxMembers) {
                        // In a full library, "nothing inserted" can mean that the vehicle was a
                        // member already or that there was no room. With the library at
                        // kMaxMembers, a vehicle already in it still gets 0, while a new one gets
                        // SVC_ERR_NO_MORE_LIBRARY_MEMBERS.
                        Stmt member(db, "SELECT 1 FROM vehicle_members WHERE lib_id=?1 AND vehicle_id=?2");
                        member.Bind(1, lLibId).Bind(2, id);
                        if (!member.Step())
                            result.nResult = SVC_ERR_NO_MORE_LIBRARY_MEMBERS;
                    }
                }
                results.push_back(result);
            }
            return 0;
        });
        if (rc == 0) {
            listResult.swap(results);
            if (!changed.empty()) {
                RaiseVehicles(changed, false);
                RaiseTree(lLibId, kLibChanged);
            }
        }
        return rc;
    });
}

} // namespace

namespace Svc {
namespace Vehicles {

// Judges only the form of a plate; whether it is already taken is for CheckPlateFree. The national
// form is a province from Provinces() followed by a letter and further letters or digits, while
// the international one is any text that CheckText accepts up to its own length limit.
int CheckPlate(const std::string& strPlate, bool bInternational)
{
    if (strPlate.empty())
        return SVC_ERR_EMPTY_NUMBER;
    // U+FFFD is what a reader makes of bytes it could not decode: never a plate.
    if (strPlate.find("\xEF\xBF\xBD") != std::string::npos)
        return SVC_ERR_INVALID_NUMBER;
    // The codes of CheckText are folded into one, so callers see a bad plate as
    // SVC_ERR_INVALID_NUMBER whatever the reason.
    if (bInternational)
        return CheckText(strPlate, Name(kMaxInternationalPlate)) == 0 ? 0 : SVC_ERR_INVALID_NUMBER;
    for (const std::string& province : Provinces()) {
        // Compared and cut by bytes, using the province's own size, so a province name of
        // multi-byte characters is split off whole. The first province that matches decides the
        // result.
        if (strPlate.compare(0, province.size(), province) != 0)
            continue;
        // After the province, "A12345" and a lone "A" match, while "1A234" fails for its leading
        // digit and "a12345" for its small letter. The pattern is static so that it is built once
        // and not for every plate of a batch.
        static const QRegularExpression rest(QStringLiteral("^[A-Z][0-9A-Z]{0,6}$"));
        return rest.match(QString::fromStdString(strPlate.substr(province.size()))).hasMatch() ? 0 : SVC_ERR_INVALID_NUMBER;
    }
    return SVC_ERR_INVALID_NUMBER;
}

bool InternationalEdition(sqlite3* db)
{
    CDeviceVerInfo defaults;
    Stmt edition(db, "SELECT value FROM meta WHERE key='edition'");
    if (!edition.Step())
        return defaults.nInternational != 0;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(edition.Text(0))).object();
    // A missing row, a text that is not JSON and a missing or non-numeric "international" value
    // all lead to the default of CDeviceVerInfo.
    return o.value(QStringLiteral("international")).toInt(defaults.nInternational) != 0;
}

} // namespace Vehicles
} // namespace Svc

int CServiceManager::VehicleGetAllLib(std::list<CVehicleLibInfo>& listLib)
{
    return Run("VehicleGetAllLib", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // The ids are read to the end first and each library is then loaded through LoadLib, so
        // this list and VehicleGetLibInfo use the same counts and flags.
        std::vector<long long> ids;
        Stmt st(db, "SELECT id FROM vehicle_libs ORDER BY id");
        while (st.Step())
            ids.push_back(st.Int64(0));
        if (const int rc = st.Finished())
            return rc;
        std::list<CVehicleLibInfo> out;
        for (long long id : ids) {
            CVehicleLibInfo lib;
            if (const int rc = LoadLib(db, id, lib))
                return rc;
            out.push_back(lib);
        }
        // Swapped in only when every library was loaded; an error on the way leaves the caller's
        // list unchanged.
        listLib.swap(out);
        return 0;
    });
}

int CServiceManager::VehicleGetLibInfo(long long lLibId, CVehicleLibInfo& oLib)
{
    return Run("VehicleGetLibInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        return LoadLib(db, lLibId, oLib);
    });
}

int CServiceManager::isVehicleLibMonitor(long long lLibId)
{
    int monitored = 1; // a check that cannot be made lets nothing through
    Run("isVehicleLibMonitor", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT 1 FROM vehicle_tasks WHERE lib_id=?1 LIMIT 1");
        st.Bind(1, lLibId);
        monitored = st.Step() ? 1 : 0;
        return monitored ? 0 : st.Finished();
    });
    return monitored;
}

int CServiceManager::VehicleAddLib(CVehicleLibInfo& oLib)
{
    return Run("VehicleAddLib", [&]() -> int {
        long long created = 0;
        // The name check, the limit and the insert share one write, so the checks still hold at
        // the moment the row is added.
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int r = CheckLibName(db, 0, oLib.strName))
                return r;
            // The root is not counted, so kMaxLibraries is the number of libraries that can be
            // added beside it.
            Stmt count(db, "SELECT COUNT(*) FROM vehicle_libs WHERE id<>1");
            if (!count.Step())
                return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
            if (count.Int(0) >= kMaxLibraries)
                return SVC_ERR_NO_MORE_LIBRARIES_ALLOWED;
            Stmt st(db, "INSERT INTO vehicle_libs(name) VALUES(?1)");
            st.Bind(1, oLib.strName);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // Read directly after the insert on the same connection, since a later insert there
            // would replace the value. The caller's object gets the id only once the write has
            // succeeded.
            created = sqlite3_last_insert_rowid(db);
            return 0;
        });
        if (rc == 0) {
            oLib.lLibId = created;
            RaiseTree(created, kLibChanged);
        }
        return rc;
    });
}

int CServiceManager::VehicleEditLib(CVehicleLibInfo& oLib)
{
    return Run("VehicleEditLib", [&]() -> int {
        // The root library cannot be renamed.
        if (oLib.lLibId == kRootLibrary)
            return SVC_ERR_INVALID_PARAMETER;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // Needed because an UPDATE that matches no row still succeeds in SQLite; without this
            // check, editing a deleted library would report success.
            if (const int r = LibraryExists(db, oLib.lLibId))
                return r;
            if (const int r = CheckLibName(db, oLib.lLibId, oLib.strName))
                return r;
            Stmt st(db, "UPDATE vehicle_libs SET name=?2 WHERE id=?1");
            st.Bind(1, oLib.lLibId).Bind(2, oLib.strName);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0) {
            RaiseTree(oLib.lLibId, kLibChanged);
            RaiseLibraries({oLib.lLibId});
        }
        return rc;
    });
}

// The root library is only ever cleared (its vehicles deleted); another
// library is deleted, with its vehicles when nDeleteVehicles is 1. A library
// a monitoring task watches is not deleted.
int CServiceManager::VehicleDeleteLib(long long lLibId, int nDeleteVehicles)
{
    return Run("VehicleDeleteLib", [&]() -> int {
        if (nDeleteVehicles != 0 && nDeleteVehicles != 1)
            return SVC_ERR_INVALID_PARAMETER;
        // Clearing vehicles is the one thing this call can do to the root, so asking to keep them
        // is refused instead of silently doing nothing.
        if (lLibId == kRootLibrary && nDeleteVehicles != 1)
            return SVC_ERR_INVALID_PARAMETER;
        bool vehiclesGone = false;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CVehicleLibInfo lib;
            if (const int r = LoadLib(db, lLibId, lib))
                return r;
            // The root is dealt with before the monitoring check, so a task that watches it does
            // not prevent the clearing. Its row in vehicle_libs stays.
            if (lLibId == kRootLibrary) {
                vehiclesGone = lib.nMemberCount > 0;
                return Store::Exec(db, "DELETE FROM vehicles") ? 0 : SVC_ERR_DB_OPERATION_FAILED;
            }
            if (lib.nInMonitor)
                return SVC_ERR_IN_USE_FOR_MONITORING;
            if (nDeleteVehicles == 1 && lib.nMemberCount > 0) {
                // Deletes the vehicles themselves and not just their membership, so they vanish
                // from every other library they were in too. It has to run before the library is
                // deleted, while the member rows still tell which vehicles are meant.
                Stmt st(db, "DELETE FROM vehicles WHERE id IN (SELECT vehicle_id FROM vehicle_members WHERE lib_id=?1)");
                st.Bind(1, lLibId);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                vehiclesGone = true;
            }
            Stmt st(db, "DELETE FROM vehicle_libs WHERE id=?1");
            st.Bind(1, lLibId);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0) {
            RaiseTree(lLibId, kLibRemoved);
            // The ids were not collected, so the event goes out with an empty list. It is left out
            // when no vehicle was deleted.
            if (vehiclesGone)
                RaiseVehicles({}, false);
        }
        return rc;
    });
}

int CServiceManager::VehicleQueryLib(const CAlarmQueryCond& oCond, long long lLibId, int& nTotal, std::list<CVehicleInfo>& listVehicle)
{
    return Run("VehicleQueryLib", [&]() -> int {
        if (oCond.nPageSize <= 0 || oCond.nPageSize > kMaxPageSize || oCond.nStartIndex < 0)
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // No library chosen: nothing matches.
        if (lLibId == -1) {
            // This comes before LibraryExists, which would answer -1 with an object-not-found
            // error.
            nTotal = 0;
            listVehicle.clear();
            return 0;
        }
        if (const int rc = LibraryExists(db, lLibId))
            return rc;
        Query q;
        if (const int rc = BuildQuery(oCond, lLibId, q))
            return rc;
        // Total and page stay local until both are read, so on an error the caller keeps its
        // previous values.
        int total = 0;
        std::list<CVehicleInfo> page;
        if (const int rc = ReadPage(db, q, oCond.nStartIndex, oCond.nPageSize, page, &total))
            return rc;
        nTotal = total;
        listVehicle.swap(page);
        return 0;
    });
}

// First half of an export: counts the matches and remembers the filter, which VehicleGetElement
// then applies to each page it reads. The filter is stored last, after it has been built and
// counted successfully, so a refused query leaves the earlier one in place.
int CServiceManager::VehicleQueryElement(const CAlarmQueryCond& oCond, long long lLibId, int& nCount)
{
    return Run("VehicleQueryElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = LibraryExists(db, lLibId))
            return rc;
        Query q;
        if (const int rc = BuildQuery(oCond, lLibId, q))
            return rc;
        int count = 0;
        if (const int rc = CountMatches(db, q, count))
            return rc;
        ElementQuery& last = LastElementQuery();
        std::lock_guard<std::mutex> lock(last.mutex);
        last.cond = oCond;
        last.lLibId = lLibId;
        nCount = count;
        return 0;
    });
}

// Second half of an export: reads one page with the filter kept by VehicleQueryElement, since this
// call gets only a range and a library. Pages requested in order with the same nCount continue
// from the last id through the marks of ReadPage.
int CServiceManager::VehicleGetElement(int nStart, int nCount, long long lLibId, std::list<CVehicleInfo>& listVehicle)
{
    return Run("VehicleGetElement", [&]() -> int {
        if (nStart < 0 || nCount <= 0 || nCount > kMaxPageSize)
            return SVC_ERR_INVALID_PARAMETER;
        CAlarmQueryCond cond;
        {
            ElementQuery& last = LastElementQuery();
            std::lock_guard<std::mutex> lock(last.mutex);
            // If the last query was for another library, cond stays without items and the page
            // runs over all vehicles of this one. The filter is copied under the lock so that the
            // database is read without holding it.
            if (last.lLibId == lLibId)
                cond = last.cond;
        }
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = LibraryExists(db, lLibId))
            return rc;
        Query q;
        if (const int rc = BuildQuery(cond, lLibId, q))
            return rc;
        std::list<CVehicleInfo> page;
        // No total is asked for, so no COUNT is run for the pages of an export.
        if (const int rc = ReadPage(db, q, nStart, nCount, page))
            return rc;
        listVehicle.swap(page);
        return 0;
    });
}

int CServiceManager::VehicleGetMemberInfo(long long lVehicleId, CVehicleInfo& oVehicle)
{
    return Run("VehicleGetMemberInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // Uses the shared column list, and its alias v, so that FillVehicle can read the row just
        // as it does for a page.
        Stmt st(db, (std::string("SELECT ") + kVehicleColumns + " FROM vehicles v WHERE v.id=?1").c_str());
        st.Bind(1, lVehicleId);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        FillVehicle(st, oVehicle);
        return 0;
    });
}

int CServiceManager::VehicleGetPlateProvince(std::list<std::string>& listProvince)
{
    return Run("VehicleGetPlateProvince", [&]() -> int {
        listProvince = Provinces();
        return 0;
    });
}

// Each vehicle is checked and stored on its own: one refused vehicle does not
// hold back the others. A full library refuses the rest with 2102.
int CServiceManager::BatchAddVehicle(long long lLibId, std::list<CVehicleInfo>& listVehicle, std::list<CBatchTaskResult>& listResult)
{
    return Run("BatchAddVehicle", [&]() -> int {
        std::list<CBatchTaskResult> results;
        std::vector<long long> added;
        // One transaction for the batch; each vehicle in a savepoint of its
        // own, so that one the store refuses fails alone.
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // Both lists are filled inside the callback, so they are emptied here to describe this
            // run alone.
            results.clear();
            added.clear();
            if (const int r = LibraryExists(db, lLibId))
                return r;
            // Read once and used for the whole batch, so all its plates are judged by the same
            // rules.
            const bool international = InternationalEdition(db);
            int total = 0;
            int members = 0;
            if (const int r = MemberCount(db, kRootLibrary, total))
                return r;
            // For the root library both counts are the same number and grow together, so whichever
            // of kMaxVehicles and kMaxMembers is smaller sets the limit.
            if (const int r = MemberCount(db, lLibId, members))
                return r;
            for (const CVehicleInfo& v : listVehicle) {
                CBatchTaskResult result(-1, 0);
                // The caller's index is passed back so that a result can be matched to its vehicle
                // even when it was refused and has no id.
                result.lIndex = v.nIndex;
                result.nResult = CheckVehicle(v, international, true);
                if (result.nResult == 0) {
                    // Vehicles inserted earlier in this batch are already visible here, so of two
                    // entries with the same plate the first is stored and the second gets
                    // SVC_ERR_NAME_EXISTS. Any other code means the read failed, and that ends the
                    // whole batch.
                    if (const int r = CheckPlateFree(db, v.strPlateNo, -1); r != SVC_ERR_NAME_EXISTS && r != 0)
                        return r;
                    else
                        result.nResult = r;
                }
                if (result.nResult == 0 && (total >= kMaxVehicles || members >= kMaxMembers))
                    result.nResult = SVC_ERR_NO_MORE_LIBRARY_MEMBERS;
                if (result.nResult == 0) {
                    if (!Stmt(db, "SAVEPOINT vehicle").Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                    Stmt st(db, "INSERT INTO vehicles(plate, plate_color, plate_type, vehicle_type, vehicle_color, photo_name, photo)"
                                " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
                    st.Bind(1, v.strPlateNo)
                        .Bind(2, v.nPlateColor)
                        .Bind(3, v.nPlateType)
                        .Bind(4, v.nVehicleType)
                        .Bind(5, v.nVehicleColor)
                        .Bind(6, v.oPicFile.strFileName);
                    // No photo is stored as NULL and not as an empty blob; VehicleEditMemberInfo
                    // tests for NULL when it decides whether the photo changed.
                    if (v.oPicFile.baData.isEmpty())
                        st.BindNull(7);
                    else
                        st.BindBlob(7, v.oPicFile.baData);
                    bool stored = st.Exec();
                    if (stored) {
                        // Must be read before the member row is inserted, because that insert can
                        // change the last row id of the connection.
                        result.lId = sqlite3_last_insert_rowid(db);
                        if (lLibId != kRootLibrary) {
                            Stmt m(db, "INSERT INTO vehicle_members(lib_id, vehicle_id) VALUES(?1, ?2)");
                            m.Bind(1, lLibId).Bind(2, result.lId);
                            stored = m.Exec();
                        }
                    }
                    if (stored) {
                        ++total;
                        ++members;
                        added.push_back(result.lId);
                    } else {
                        result.nResult = Space::Code(SVC_ERR_DB_OPERATION_FAILED); // a full disk said as such
                        result.lId = -1;
                        // Takes back the vehicle row as well when only the member insert failed,
                        // so no vehicle is left outside the library it was meant for. ROLLBACK TO
                        // leaves the savepoint itself open, which is why RELEASE follows in both
                        // cases.
                        if (!Stmt(db, "ROLLBACK TO vehicle").Exec())
                            return SVC_ERR_DB_OPERATION_FAILED;
                    }
                    if (!Stmt(db, "RELEASE vehicle").Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                }
                results.push_back(result);
            }
            return 0;
        });
        if (rc == 0) {
            listResult.swap(results);
            // A batch in which every vehicle was refused still returns its results but raises no
            // event.
            if (!added.empty()) {
                RaiseVehicles(added, false);
                RaiseTree(lLibId, kLibChanged);
            }
        }
        return rc;
    });
}

int CServiceManager::VehicleEditMemberInfo(CVehicleInfo& oVehicle)
{
    return Run("VehicleEditMemberInfo", [&]() -> int {
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt stored(db, "SELECT plate, photo FROM vehicles WHERE id=?1");
            stored.Bind(1, oVehicle.lVehicleId);
            if (!stored.Step())
                return stored.Absent(SVC_ERR_OBJECT_NOT_FOUND);
            // A plate stored under the other edition stays valid as it is,
            // and so does a photo stored before pictures were read.
            const bool plateChanged = stored.Text(0) != oVehicle.strPlateNo;
            // A stored NULL equals an empty new photo: NULL against empty is no change, NULL
            // against some bytes is one. Otherwise the bytes are compared, so sending back the
            // same picture skips the picture check.
            const bool photoChanged = stored.IsNull(1) ? !oVehicle.oPicFile.baData.isEmpty() : stored.Blob(1) != oVehicle.oPicFile.baData;
            if (const int r = CheckVehicle(oVehicle, InternationalEdition(db), plateChanged, photoChanged))
                return r;
            if (plateChanged)
                if (const int r = CheckPlateFree(db, oVehicle.strPlateNo, oVehicle.lVehicleId))
                    return r;
            // Writes every column from the caller's object, so it has to be complete. Sending it
            // without the photo data removes the stored photo.
            Stmt st(db, "UPDATE vehicles SET plate=?2, plate_color=?3, plate_type=?4, vehicle_type=?5, vehicle_color=?6,"
                        " photo_name=?7, photo=?8 WHERE id=?1");
            st.Bind(1, oVehicle.lVehicleId)
                .Bind(2, oVehicle.strPlateNo)
                .Bind(3, oVehicle.nPlateColor)
                .Bind(4, oVehicle.nPlateType)
                .Bind(5, oVehicle.nVehicleType)
                .Bind(6, oVehicle.nVehicleColor)
                .Bind(7, oVehicle.oPicFile.strFileName);
            if (oVehicle.oPicFile.baData.isEmpty())
                st.BindNull(8);
            else
                st.BindBlob(8, oVehicle.oPicFile.baData);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0)
            RaiseVehicles({oVehicle.lVehicleId}, true);
        return rc;
    });
}

int CServiceManager::BatchVehicleDelete(std::list<long long>& listVehicleId, std::list<CBatchTaskResult>& listResult)
{
    return Run("BatchVehicleDelete", [&]() -> int {
        std::list<CBatchTaskResult> results;
        std::vector<long long> deleted;
        std::set<long long> libs;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            for (long long id : listVehicleId) {
                CBatchTaskResult result(id, 0);
                // The memberships are read before the delete, while they still show which
                // libraries lose a vehicle.
                Stmt member(db, "SELECT lib_id FROM vehicle_members WHERE vehicle_id=?1");
                member.Bind(1, id);
                while (member.Step())
                    libs.insert(member.Int64(0));
                if (const int r = member.Finished())
                    return r;
                Stmt st(db, "DELETE FROM vehicles WHERE id=?1");
                st.Bind(1, id);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                // An id that matched nothing is reported as not found and does not stop the batch.
                // An id given twice is deleted the first time and not found the second.
                if (sqlite3_changes(db) > 0)
                    deleted.push_back(id);
                else
                    result.nResult = SVC_ERR_OBJECT_NOT_FOUND;
                results.push_back(result);
            }
            return 0;
        });
        if (rc == 0) {
            listResult.swap(results);
            if (!deleted.empty()) {
                RaiseVehicles(deleted, false);
                // The root's count changes with every deleted vehicle, so it is always announced.
                // The set names each other affected library once, however many of its vehicles
                // went.
                RaiseTree(kRootLibrary, kLibChanged);
                for (long long lib : libs)
                    RaiseTree(lib, kLibChanged);
            }
        }
        return rc;
    });
}

int CServiceManager::VehicleWipeInfoCancel(std::list<long long>& listVehicleId, long long lLibId, std::list<CBatchTaskResult>& listResult)
{
    // Takes the vehicles out of the library but keeps them stored. The root is refused, since no
    // vehicle can leave it.
    return ChangeMembers("VehicleWipeInfoCancel", listVehicleId, lLibId, listResult, false);
}

int CServiceManager::VehicleWipeVehicleInfo(std::list<long long>& listVehicleId, long long lLibId, std::list<CBatchTaskResult>& listResult)
{
    // Despite its name this adds the vehicles to the library: the last argument is true, and
    // nothing is deleted.
    return ChangeMembers("VehicleWipeVehicleInfo", listVehicleId, lLibId, listResult, true);
}
