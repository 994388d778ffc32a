// Person library operations of face access terminals: the libraries of a
// terminal with its capacity, creating, renaming and deleting a library,
// adding, changing and deleting persons, and the member query the library
// pages page through.
#include "FaceAccess.h"

#include "SvcQueryKeys.h"
#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Names.h"
#include "../core/PageMarks.h"
#include "../core/SharedPhotos.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"

#include <sqlite3.h>

#include <limits>
#include <set>

using namespace Svc;
using namespace Svc::FaceAccess;

namespace {

// Search keys of a member query.
const int kKeyLibrary = QueryKey::kLibrary;
const int kKeyPerson = QueryKey::kPerson;
const int kKeyName = QueryKey::kMemberName;
const int kKeyIdNo = QueryKey::kIdNo;

// LoadTerminal fills this from two places: the limits from the terminal's row in access_terminals,
// the device with its name and on-line state from the device store.
struct Terminal
{
    CDeviceBean dev;
    int nMaxLibs = 0;
    int nMaxPersons = 0;
};

// A face access terminal: 0, 8 for any other id, 1001.
int LoadTerminal(sqlite3* db, long long lDevId, Terminal& out)
{
    Stmt st(db, "SELECT max_libs, max_persons FROM access_terminals WHERE device_id=?1");
    st.Bind(1, lDevId);
    // A door controller has no row in access_terminals, so it ends here with the same code as an
    // id that does not exist.
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    out.nMaxLibs = st.Int(0);
    out.nMaxPersons = st.Int(1);
    return Devices::LoadDevice(db, lDevId, out.dev);
}

// A change reaches a terminal only while it is on line.
int LoadWorkingTerminal(sqlite3* db, long long lDevId, Terminal& out)
{
    if (const int rc = LoadTerminal(db, lDevId, out))
        return rc;
    // The device's own status serves as the result code here, so the caller learns in which state
    // the terminal is, not just that it could not be reached.
    return Devices::IsOnline(out.dev.nStatus) ? 0 : out.dev.nStatus;
}

// FillLib reads these by position, so a change of the order or a new column has to be made in
// both. A query that uses them must give access_libs the alias l.
const char* const kLibColumns = "l.id, l.name, l.type, l.person_count";

void FillLib(const Stmt& st, CFaceLibInfo& lib)
{
    // Starting from a fresh object keeps values of an earlier row or of the caller out of the
    // fields that no column fills.
    lib = CFaceLibInfo();
    lib.lLibId = st.Int64(0);
    lib.strName = st.QText(1);
    lib.nType = st.Int(2);
    lib.nCount = st.Int(3);
}

// The caller's object is written only when the row was found; on any other result it keeps what it
// held.
int LoadLib(sqlite3* db, long long lLibId, CFaceLibInfo& lib)
{
    Stmt st(db, (std::string("SELECT ") + kLibColumns + " FROM access_libs l WHERE l.id=?1").c_str());
    st.Bind(1, lLibId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    FillLib(st, lib);
    return 0;
}

// Names are unique within one terminal, so two terminals may each have a library of the same name.
// lSelf is the library being renamed, which may keep its own name; a new library passes 0, which
// no library has, because the lower half of an id starts at 1.
int CheckLibName(sqlite3* db, long long lDevId, long long lSelf, const QString& strName)
{
    if (const int rc = CheckText(strName, Name(kMaxLibName)))
        return rc;
    Stmt st(db, "SELECT 1 FROM access_libs WHERE device_id=?1 AND name=?2 AND id<>?3");
    st.Bind(1, lDevId).Bind(2, strName).Bind(3, lSelf);
    return st.Clash(SVC_ERR_NAME_EXISTS);
}

// Adds up the counters on the library rows instead of counting the persons themselves. SUM over no
// rows is NULL, so COALESCE turns a terminal without libraries into 0.
int CountPersons(sqlite3* db, long long lDevId, int& nCount)
{
    Stmt st(db, "SELECT COALESCE(SUM(person_count), 0) FROM access_libs WHERE device_id=?1");
    st.Bind(1, lDevId);
    if (!st.Step())
        return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
    nCount = st.Int(0);
    return 0;
}

// A No. names one person of a library.
int CheckNoFree(sqlite3* db, long long lLibId, long long lSelf, const QString& strNo)
{
    // The same No. may appear in another library, even on the same terminal. For a new person
    // lSelf is 0, and since person ids start above 2^32 that leaves out nobody.
    Stmt st(db, "SELECT 1 FROM access_persons WHERE lib_id=?1 AND code=?2 AND id<>?3");
    st.Bind(1, lLibId).Bind(2, strNo).Bind(3, lSelf);
    return st.Clash(SVC_ERR_NAME_EXISTS);
}

// FillPerson depends on this order: the photo is column 8 and its name column 9. The alias p is
// the one kMemberWhere gives to access_persons.
const char* const kPersonColumns =
    "p.id, p.lib_id, p.name, p.code, p.id_type, p.id_no, p.ic_card, p.remarks, " SVC_PHOTO_OF("p") ", p.photo_name";

void FillPerson(const Stmt& st, CFaceInfo& face)
{
    face = CFaceInfo();
    face.lFaceId = st.Int64(0);
    face.lLibId = st.Int64(1);
    face.strName = st.Text(2);
    face.strPersonCode = st.QText(3);
    face.nIdType = st.Int(4);
    face.strIdNo = st.Text(5);
    face.strICCard = st.Text(6);
    face.strRemarks = st.QText(7);
    face.oPic.baData = st.Blob(8);
    face.oPic.strFileName = st.QText(9);
    // A person belongs to one library, so the list gets exactly the id that is also in lLibId.
    face.listLibId.push_back(face.lLibId);
}

// The defaults of the last three fields mean "no restriction": kMemberWhere lets every person
// through for a person id of 0 and for an empty name or ID No. The library has no such default and
// is always compared.
struct MemberQuery
{
    long long lLibId = -1;
    long long lPersonId = 0;
    std::string strName;
    std::string strIdNo;
};

// The library passed as argument holds only until an item with the library key replaces it. With
// argument 0 and an item "21474836481" the query goes to library 21474836481. When a key comes
// twice the last item wins.
int ReadQuery(long long lLibId, const CAlarmQueryCond& oCond, MemberQuery& q)
{
    q.lLibId = lLibId;
    for (const CAlarmQueryCondItem& item : oCond.listItem) {
        bool ok = true;
        switch (item.nFieldId) {
        case kKeyLibrary:
            q.lLibId = QString::fromStdString(item.strValue).toLongLong(&ok);
            break;
        case kKeyPerson:
            q.lPersonId = QString::fromStdString(item.strValue).toLongLong(&ok);
            break;
        case kKeyName:
            q.strName = item.strValue;
            break;
        case kKeyIdNo:
            q.strIdNo = item.strValue;
            break;
        // Keys this query does not know are passed over, not refused.
        default:
            break;
        }
        // Only the two number keys can clear ok, when their text is not a whole number that fits
        // 64 bits.
        if (!ok)
            return SVC_ERR_INVALID_PARAMETER;
    }
    return 0;
}

// The filter of a member query; the texts match anywhere, taken literally.
const char* const kMemberWhere =
    " FROM access_persons p WHERE p.lib_id=?1 AND (?2=0 OR p.id=?2)"
    " AND (?3='' OR instr(p.name, ?3)>0) AND (?4='' OR instr(p.id_no, ?4)>0)";

// One set of marks for the whole process, made at first use, so a later query can go on from the
// page an earlier call left.
PageMarks& PersonMarks()
{
    static PageMarks marks;
    return marks;
}

} // namespace

namespace Svc {
namespace FaceAccess {

// Member query of an access library: 0 with the page and the total; 8 for a
// library that is not there, 1001.
int QueryMembers(long long lLibId, const CAlarmQueryCond& oCond, unsigned int& nTotal, QList<CFaceInfo>* pList)
{
    // The order matters: the filter is read first, because it may name another library than the
    // argument, and that library must exist before anything is counted. Without this check an
    // unknown library would look like one with no matches.
    MemberQuery q;
    if (const int rc = ReadQuery(lLibId, oCond, q))
        return rc;
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    CFaceLibInfo lib;
    if (const int rc = LoadLib(db, q.lLibId, lib))
        return rc;
    // A page that follows the one read last (an export's next) starts
    // after that page's last person and takes the total counted then.
    const std::string search = std::to_string(q.lLibId) + '\x1f' + std::to_string(q.lPersonId) + '\x1f' + q.strName + '\x1f'
                               + q.strIdNo + '/' + std::to_string(oCond.nPageSize);
    // The search text holds every filter and the page size, so a mark serves only the same query.
    // The separator keeps neighbouring texts apart: name "ab" with ID No. "c" must not read the
    // same as name "a" with "bc".
    PageMark mark;
    const bool follows = pList && oCond.nPageSize > 0 && PersonMarks().Find(search, oCond.nStartIndex, mark);
    unsigned int total = 0;
    if (follows) {
        // No new count is made here, so persons added or deleted since the first page do not
        // change the total while the pages are followed.
        total = static_cast<unsigned int>(mark.nTotal);
    } else {
        Stmt count(db, (std::string("SELECT COUNT(*)") + kMemberWhere).c_str());
        count.Bind(1, q.lLibId).Bind(2, q.lPersonId).Bind(3, q.strName).Bind(4, q.strIdNo);
        if (!count.Step())
            return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
        total = static_cast<unsigned int>(count.Int64(0));
    }
    if (pList) {
        QList<CFaceInfo> page;
        // A page size of 0 or less gives the caller an empty list together with the true total.
        if (oCond.nPageSize > 0) {
            // One statement serves both ways of finding the page. Following a mark, ?7 is the last
            // id already read and the offset is 0, so the rows before it are not walked again.
            // Otherwise ?7 is the smallest possible number, which filters nothing, and the offset
            // does the skipping: start 40 with size 20 skips 40 rows. Both rely on the order by
            // id.
            Stmt st(db, (std::string("SELECT ") + kPersonColumns + kMemberWhere + " AND p.id>?7 ORDER BY p.id LIMIT ?5 OFFSET ?6").c_str());
            st.Bind(1, q.lLibId).Bind(2, q.lPersonId).Bind(3, q.strName).Bind(4, q.strIdNo).Bind(5, oCond.nPageSize).Bind(6, follows ? 0 : std::max(0, oCond.nStartIndex)).Bind(7, follows ? mark.nKey1 : std::numeric_limits<long long>::min());
            while (st.Step()) {
                CFaceInfo face;
                FillPerson(st, face);
                page.append(face);
            }
            // The loop also ends when a read fails. Returning here keeps a partial page from
            // reaching the caller or being kept as a mark.
            if (const int rc = st.Finished())
                return rc;
            PageMark next;
            next.nTotal = total;
            // last() needs at least one row. An empty page leaves the key unset, which does no
            // harm since its nNext becomes -1.
            if (!page.isEmpty())
                next.nKey1 = page.last().lFaceId;
            // Only a full page can have a successor. With size 20 and start 40, 20 rows give 60
            // and 13 rows give -1. If the last page happens to be full, the next query simply
            // finds no rows.
            next.nNext = page.size() == oCond.nPageSize ? std::max(0, oCond.nStartIndex) + page.size() : -1;
            PersonMarks().Keep(search, oCond.nStartIndex, next);
        }
        *pList = page;
    }
    // Set last, so a query that fails leaves the caller's total as it was.
    nTotal = total;
    return 0;
}

// Whether a member query names an access library (decided before the face
// libraries are asked).
int NamesAccessLibrary(long long lLibId, const CAlarmQueryCond& oCond, bool& bAccess)
{
    bAccess = false;
    MemberQuery q;
    // A query that cannot be read counts as not naming an access library; the result stays 0 and
    // bAccess false, so the bad value is not reported from here.
    if (ReadQuery(lLibId, oCond, q) != 0)
        return 0;
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    return IsAccessLibrary(db, q.lLibId, bAccess);
}

} // namespace FaceAccess
} // namespace Svc

// Reads through LoadTerminal, so a terminal that is off line still shows its stored libraries. The
// caller's list is replaced only after all rows were read.
int CServiceManager::AccessGetDevLib(const long long& lDevId, QList<CFaceLibInfo>& listLib)
{
    return Run("AccessGetDevLib", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Terminal t;
        if (const int rc = LoadTerminal(db, lDevId, t))
            return rc;
        QList<CFaceLibInfo> out;
        // The first entry stands for the terminal itself: id 0 and the device's name. The list
        // therefore has one entry even when the terminal has no library, and its size is one more
        // than the number of libraries.
        CFaceLibInfo self;
        self.lLibId = 0;
        self.strName = QString::fromStdString(t.dev.strName);
        out.append(self);
        Stmt st(db, (std::string("SELECT ") + kLibColumns + " FROM access_libs l WHERE l.device_id=?1 ORDER BY l.id").c_str());
        st.Bind(1, lDevId);
        while (st.Step()) {
            CFaceLibInfo lib;
            FillLib(st, lib);
            out.append(lib);
        }
        if (const int rc = st.Finished())
            return rc;
        listLib = out;
        return 0;
    });
}

int CServiceManager::GetAccessLibCap(long long lDevId, CFaceLibCapacity& oCap)
{
    return Run("GetAccessLibCap", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Terminal t;
        if (const int rc = LoadTerminal(db, lDevId, t))
            return rc;
        int persons = 0;
        if (const int rc = CountPersons(db, lDevId, persons))
            return rc;
        Stmt libs(db, "SELECT COUNT(*) FROM access_libs WHERE device_id=?1");
        libs.Bind(1, lDevId);
        if (!libs.Step())
            return libs.Absent(SVC_ERR_DB_OPERATION_FAILED);
        CFaceLibCapacity cap;
        cap.nTotalSpace = t.nMaxPersons;
        cap.nUsedSpace = persons;
        cap.nMaxFace = t.nMaxPersons;
        // Never below zero: a limit of 100 with 120 persons stored gives 0 free places, not -20.
        // The free libraries are worked out the same way.
        cap.nFreeSpace = std::max(0, t.nMaxPersons - persons);
        cap.nMaxLib = t.nMaxLibs;
        cap.nFreeLib = std::max(0, t.nMaxLibs - libs.Int(0));
        oCap = cap;
        return 0;
    });
}

int CServiceManager::GetAccessLibInfo(long long lLibId, CFaceLibInfo& oLib)
{
    return Run("GetAccessLibInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        return LoadLib(db, lLibId, oLib);
    });
}

// Name, limit and new number are checked and taken in the transaction that inserts the row, so
// they still hold when it is written. oLib gets its id and type only once that transaction
// succeeded.
int CServiceManager::AccessAddLib(long long lDevId, CFaceLibInfo& oLib)
{
    return Run("AccessAddLib", [&]() -> int {
        long long created = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Terminal t;
            if (const int r = LoadWorkingTerminal(db, lDevId, t))
                return r;
            if (const int r = CheckLibName(db, lDevId, 0, oLib.strName))
                return r;
            // The mask keeps the lower 32 bits, the library's number within its terminal. COALESCE
            // gives 0 for a terminal without libraries, so its first one gets number 1.
            Stmt count(db, "SELECT COUNT(*), COALESCE(MAX(id & 4294967295), 0) FROM access_libs WHERE device_id=?1");
            count.Bind(1, lDevId);
            if (!count.Step())
                return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
            if (count.Int(0) >= t.nMaxLibs)
                return SVC_ERR_NO_MORE_LIBRARIES_ALLOWED;
            // The terminal goes into the upper half, where DeviceOfLibrary finds it again.
            // Terminal 5 with 3 as its highest number gives 5 * 2^32 + 4 = 21474836484. When the
            // library with the highest number is deleted, the next one created takes that number
            // again.
            created = static_cast<long long>((static_cast<unsigned long long>(lDevId) << 32) | static_cast<unsigned>(count.Int(1) + 1));
            Stmt st(db, "INSERT INTO access_libs(id, device_id, name, type) VALUES(?1, ?2, ?3, 3)");
            st.Bind(1, created).Bind(2, lDevId).Bind(3, oLib.strName);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0) {
            oLib.lLibId = created;
            oLib.nType = 3;
            // Raised after the write, so whoever reads on the event finds the library. The last
            // argument tells the kind of change: 0 for a new library, 1 for a deleted one and 2
            // for a renamed one.
            Service::Instance().Raise(SVC_EVENT_PERSON_LIBRARIES_CHANGED, created, 0);
        }
        return rc;
    });
}

// Only the name is stored; the type and count in oLib are not looked at. Passing the library's own
// id to the name check lets it be saved again under the name it already has.
int CServiceManager::AccessEditLib(CFaceLibInfo& oLib)
{
    return Run("AccessEditLib", [&]() -> int {
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CFaceLibInfo stored;
            if (const int r = LoadLib(db, oLib.lLibId, stored))
                return r;
            Terminal t;
            if (const int r = LoadWorkingTerminal(db, DeviceOfLibrary(oLib.lLibId), t))
                return r;
            if (const int r = CheckLibName(db, DeviceOfLibrary(oLib.lLibId), oLib.lLibId, oLib.strName))
                return r;
            Stmt st(db, "UPDATE access_libs SET name=?2 WHERE id=?1");
            st.Bind(1, oLib.lLibId).Bind(2, oLib.strName);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_PERSON_LIBRARIES_CHANGED, oLib.lLibId, 2);
        return rc;
    });
}

// nDelete 1 deletes the library with its persons; anything else is refused.
int CServiceManager::AccessDeleteLib(long long lLibId, int nDelete)
{
    return Run("AccessDeleteLib", [&]() -> int {
        if (nDelete != 1)
            return SVC_ERR_INVALID_PARAMETER;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CFaceLibInfo lib;
            // A DELETE that matches no row still succeeds, so the library is looked up first to
            // report one that is not there.
            if (const int r = LoadLib(db, lLibId, lib))
                return r;
            Terminal t;
            if (const int r = LoadWorkingTerminal(db, DeviceOfLibrary(lLibId), t))
                return r;
            Stmt st(db, "DELETE FROM access_libs WHERE id=?1");
            st.Bind(1, lLibId);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_PERSON_LIBRARIES_CHANGED, lLibId, 1);
        return rc;
    });
}

// The return value speaks for the batch as a whole: unknown library, unknown terminal or a failing
// store. What became of each person is in listResult, in the order of listFace, and a batch of
// refused persons still returns 0.
int CServiceManager::AccessBatchAddFace(const COMMON_ID& lLibId, std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult)
{
    return Run("AccessBatchAddFace", [&]() -> int {
        std::list<CBatchTaskResult> results;
        int added = 0;
        // One transaction for the batch; each person in a savepoint of its
        // own, so one refused person leaves the others stored.
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            results.clear();
            added = 0;
            CFaceLibInfo lib;
            if (const int r = LoadLib(db, lLibId, lib))
                return r;
            Terminal t;
            if (const int r = LoadTerminal(db, DeviceOfLibrary(lLibId), t))
                return r;
            // A terminal off line refuses each person with its state.
            const int offline = Devices::IsOnline(t.dev.nStatus) ? 0 : t.dev.nStatus;
            int persons = 0;
            if (const int r = CountPersons(db, t.dev.lDevId, persons))
                return r;
            for (const CFaceInfo& face : listFace) {
                // Every result carries the library's id, so lIndex is what ties it to its person.
                CBatchTaskResult r(lLibId, 0);
                r.lIndex = face.lIndex;
                // The checks run from here on in a fixed order and the first failure is the one
                // reported: terminal state, the person's data, free places, then the No.
                r.nResult = offline ? offline : CheckPerson(face);
                // The count was read once and grows with each person stored. With a limit of 100
                // and 98 persons, a batch of four good ones stores two and refuses the other two.
                if (r.nResult == 0 && persons >= t.nMaxPersons)
                    r.nResult = SVC_ERR_NO_MORE_LIBRARY_MEMBERS;
                // The query runs inside the open transaction and so sees the persons stored just
                // before. Of two with the same No. in one batch, the first is stored and the
                // second refused.
                if (r.nResult == 0)
                    r.nResult = CheckNoFree(db, lLibId, 0, face.strPersonCode);
                if (r.nResult == 0) {
                    // The savepoint opens before the photo is referenced, so that undoing a failed
                    // insert takes back the photo reference as well.
                    if (!Stmt(db, "SAVEPOINT person").Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                    long long photo = 0;
                    const bool pictured = !face.oPic.baData.isEmpty();
                    bool stored = !pictured || SharedPhotos::Ref(db, face.oPic.baData, photo) == 0;
                    Stmt st(db, "INSERT INTO access_persons(lib_id, name, code, id_type, id_no, ic_card, remarks, photo_ref, photo_name)"
                                " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
                    // clang-format off
                    st.Bind(1, lLibId).Bind(2, face.strName).Bind(3, face.strPersonCode).Bind(4, face.nIdType)
                        .Bind(5, face.strIdNo).Bind(6, face.strICCard).Bind(7, face.strRemarks);
                    // clang-format on
                    if (pictured)
                        st.Bind(8, photo);
                    else
                        st.BindNull(8);
                    st.Bind(9, face.oPic.strFileName);
                    // If the photo could not be stored the insert is not tried, so no person is
                    // left without the photo that was sent.
                    if (stored && st.Exec()) {
                        ++persons;
                    } else {
                        r.nResult = Space::Code(SVC_ERR_DB_OPERATION_FAILED); // a full disk said as such
                        if (!Stmt(db, "ROLLBACK TO person").Exec())
                            return SVC_ERR_DB_OPERATION_FAILED;
                    }
                    // Needed after success and after an undo alike: ROLLBACK TO takes back the
                    // changes but leaves the savepoint open, and the next person's would then nest
                    // inside it.
                    if (!Stmt(db, "RELEASE person").Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                }
                if (r.nResult == 0)
                    ++added;
                results.push_back(r);
            }
            return 0;
        });
        if (rc != 0)
            return rc;
        // Handed over only after the write succeeded, so persons of a batch that was undone are
        // never reported as stored.
        listResult = results;
        // One event for the whole batch, and none when nobody was added.
        if (added > 0)
            Service::Instance().Raise(SVC_EVENT_PERSONS_CHANGED, lLibId);
        return 0;
    });
}

// Unlike adding, deleting does not report an off-line terminal person by person; the call ends
// with its status and listResult stays untouched.
int CServiceManager::AccessBatchFaceDel(const long long& lLibId, std::list<long long>& listFaceId, std::list<CBatchTaskResult>& listResult)
{
    return Run("AccessBatchFaceDel", [&]() -> int {
        std::list<CBatchTaskResult> results;
        int removed = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CFaceLibInfo lib;
            if (const int r = LoadLib(db, lLibId, lib))
                return r;
            Terminal t;
            if (const int r = LoadWorkingTerminal(db, DeviceOfLibrary(lLibId), t))
                return r;
            for (long long id : listFaceId) {
                // The library is part of the condition, so the id of a person in another library
                // deletes nothing and is reported as not found.
                Stmt st(db, "DELETE FROM access_persons WHERE id=?1 AND lib_id=?2");
                st.Bind(1, id).Bind(2, lLibId);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                // The DELETE succeeds even without a match, so the number of changed rows decides.
                // It belongs to the latest statement on this connection and must be read before
                // another one runs. An id listed twice gives 0 the first time and not found the
                // second.
                const bool gone = sqlite3_changes(db) == 1;
                removed += gone ? 1 : 0;
                results.emplace_back(id, gone ? 0 : SVC_ERR_OBJECT_NOT_FOUND);
            }
            return 0;
        });
        if (rc != 0)
            return rc;
        listResult = results;
        if (removed > 0)
            Service::Instance().Raise(SVC_EVENT_PERSONS_CHANGED, lLibId);
        return 0;
    });
}

// Replaces every stored field of the person, so the caller has to pass the complete record and not
// just what changed. The data is checked before the store is touched.
int CServiceManager::AccessFaceEditInfo(const CFaceInfo& oFace)
{
    return Run("AccessFaceEditInfo", [&]() -> int {
        if (const int rc = CheckPerson(oFace))
            return rc;
        long long lib = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // The library comes from the stored row and not from oFace, so an edit cannot move a
            // person to another library.
            Stmt find(db, "SELECT lib_id FROM access_persons WHERE id=?1");
            find.Bind(1, oFace.lFaceId);
            if (!find.Step())
                return find.Absent(SVC_ERR_OBJECT_NOT_FOUND);
            lib = find.Int64(0);
            Terminal t;
            if (const int r = LoadWorkingTerminal(db, DeviceOfLibrary(lib), t))
                return r;
            // The person is left out of the search and may therefore keep the No. it has.
            if (const int r = CheckNoFree(db, lib, oFace.lFaceId, oFace.strPersonCode))
                return r;
            // An edit without a photo takes the person's photo away.
            long long photo = 0;
            if (!oFace.oPic.baData.isEmpty())
                if (const int r = SharedPhotos::Ref(db, oFace.oPic.baData, photo))
                    return r;
            // Clearing the photo column leaves photo_ref as the only place the row takes its photo
            // from after an edit.
            Stmt st(db, "UPDATE access_persons SET name=?2, code=?3, id_type=?4, id_no=?5, ic_card=?6, remarks=?7, photo=NULL,"
                        " photo_ref=?8, photo_name=?9 WHERE id=?1");
            // clang-format off
            st.Bind(1, oFace.lFaceId).Bind(2, oFace.strName).Bind(3, oFace.strPersonCode).Bind(4, oFace.nIdType)
                .Bind(5, oFace.strIdNo).Bind(6, oFace.strICCard).Bind(7, oFace.strRemarks);
            // clang-format on
            if (oFace.oPic.baData.isEmpty())
                st.BindNull(8);
            else
                st.Bind(8, photo);
            st.Bind(9, oFace.oPic.strFileName);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        // lib was set inside the write and is used only when that succeeded, so the event names
        // the library the person was found in.
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_PERSONS_CHANGED, lib);
        return rc;
    });
}
