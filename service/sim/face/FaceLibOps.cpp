// Face library operations of the facade: the libraries of each face-capable
// device with their capacity, creating, renaming, emptying and deleting a
// library, adding faces to and removing them from a library, the device's
// face-detection switch and the custom attributes.
#include "Faces.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"

#include <sqlite3.h>

#include <vector>

using namespace Svc;
using namespace Svc::Faces;

namespace Svc {
namespace Faces {

// A library counts as monitored as soon as some row of face_task_libs names it. The status of the
// task behind that row is not looked at, so a library listed by a task that is not active is
// monitored too.
int LibraryMonitored(sqlite3* db, long long lLibId, bool& bMonitored)
{
    Stmt st(db, "SELECT 1 FROM face_task_libs WHERE lib_id=?1 LIMIT 1");
    st.Bind(1, lLibId);
    bMonitored = st.Step();
    return bMonitored ? 0 : st.Finished();
}


// FillLib reads these columns by position, 0 to 4, so a column added or moved here must be matched
// there. Both subqueries refer to the alias l, which every query using this list has to give
// face_libs. The face count is taken from face_members at each read, so there is no stored counter
// to keep in step.
const char* const kLibColumns =
    "l.id, l.name, l.type, (SELECT COUNT(*) FROM face_members m WHERE m.lib_id=l.id),"
    " EXISTS(SELECT 1 FROM face_task_libs t WHERE t.lib_id=l.id)";

// Expects a statement that stands on a row selected with kLibColumns. The reset comes first so
// that a field the query does not deliver holds its default and nothing from an earlier use of
// lib.
static void FillLib(const Stmt& st, CFaceLibInfo& lib)
{
    lib = CFaceLibInfo();
    lib.lLibId = st.Int64(0);
    lib.strName = st.QText(1);
    lib.nType = st.Int(2);
    lib.nCount = st.Int(3);
    lib.bMonitor = st.Int(4) != 0;
}

// The caller's lib is written only once a row was found, and a missing library is answered with
// SVC_ERR_OBJECT_NOT_FOUND. The write operations below call this inside their own write, so
// existence and the monitored flag are checked on the state they change.
int LoadLib(sqlite3* db, long long lLibId, CFaceLibInfo& lib)
{
    Stmt st(db, (std::string("SELECT ") + kLibColumns + " FROM face_libs l WHERE l.id=?1").c_str());
    st.Bind(1, lLibId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    FillLib(st, lib);
    return 0;
}

} // namespace Faces
} // namespace Svc

namespace {

// A device's row of face_devices together with its general record, so that one load serves the
// online check, the library limit and the smart function.
struct FaceDevice
{
    CDeviceBean dev;
    int nMaxLibs = 0;
    int nSmartType = 0;
    bool bSmartOn = true;
};

// A face-capable device: 0, 8 for any other id, 1001.
int LoadFaceDevice(sqlite3* db, long long lDevId, FaceDevice& out)
{
    // The face_devices row is asked for first: a device that exists but has no such row is
    // reported as not found, before its general record is read.
    Stmt st(db, "SELECT max_libs, smart_type, smart_on FROM face_devices WHERE device_id=?1");
    st.Bind(1, lDevId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    out.nMaxLibs = st.Int(0);
    out.nSmartType = st.Int(1);
    out.bSmartOn = st.Int(2) != 0;
    return Devices::LoadDevice(db, lDevId, out.dev);
}

// What a library change needs of its device: on line, detecting faces.
int CheckWorking(const FaceDevice& d)
{
    // The status value itself goes out as the result code, so the caller sees which state kept the
    // device from working. Being online is checked first; the detection switch matters only for a
    // device that passed.
    if (!Devices::IsOnline(d.dev.nStatus))
        return d.dev.nStatus;
    return d.bSmartOn ? 0 : SVC_ERR_FACE_DETECTION_FAILED;
}

// A name is unique within its device, so two devices may each have a library of the same name.
// lSelf is the library left out of the search: FaceEditLib passes the library's own id, so saving
// an unchanged name is no clash, and FaceAddLib passes 0 because its library has no id yet.
int CheckLibName(sqlite3* db, long long lDevId, long long lSelf, const QString& strName)
{
    if (const int rc = CheckText(strName, Name(kMaxLibName)))
        return rc;
    Stmt st(db, "SELECT 1 FROM face_libs WHERE device_id=?1 AND name=?2 AND id<>?3");
    st.Bind(1, lDevId).Bind(2, strName).Bind(3, lSelf);
    return st.Clash(SVC_ERR_NAME_EXISTS);
}

// Faces that belong to no library any more go with their last library.
bool DropOrphans(sqlite3* db)
{
    // The sweep covers the whole faces table, not just the faces of the library at hand. It has to
    // run after the memberships are gone: a face in libraries A and B stays when A is emptied, and
    // goes when B is emptied as well.
    return Store::Exec(db, "DELETE FROM faces WHERE NOT EXISTS(SELECT 1 FROM face_members m WHERE m.face_id=faces.id)");
}

// The libraries of one device, its own entry first.
int AppendDevice(sqlite3* db, long long lDevId, QList<CFaceLibInfo>& out)
{
    // The device's own entry carries library id 0 and the device's name, which is how a reader of
    // the flat list finds where the next device begins. Entries are appended as they are read, so
    // an error can leave out partly filled; FaceGetAllLib therefore passes a list of its own.
    CDeviceBean dev;
    if (const int rc = Devices::LoadDevice(db, lDevId, dev))
        return rc;
    CFaceLibInfo self;
    self.lLibId = 0;
    self.strName = QString::fromStdString(dev.strName);
    out.append(self);
    Stmt st(db, (std::string("SELECT ") + kLibColumns + " FROM face_libs l WHERE l.device_id=?1 ORDER BY l.id").c_str());
    st.Bind(1, lDevId);
    while (st.Step()) {
        CFaceLibInfo lib;
        FillLib(st, lib);
        out.append(lib);
    }
    return st.Finished();
}

// Adds faces to or takes them out of one library, one result per face.
int ChangeMembers(const char* szOp, std::list<long long>& listFaceId, long long lLibId, std::list<CBatchTaskResult>& listResult,
                  bool bAdd)
{
    // Results are gathered in a local list and swapped in only after the write succeeded, so on an
    // error the caller's listResult is left as it was.
    return Run(szOp, [&]() -> int {
        std::list<CBatchTaskResult> results;
        bool changed = false;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CFaceLibInfo lib;
            if (const int r = LoadLib(db, lLibId, lib))
                return r;
            // A monitored library refuses the whole call, adding as well as removing, before the
            // first face is looked at.
            if (lib.bMonitor)
                return SVC_ERR_FACE_LIBRARY_MONITORED;
            for (long long face : listFaceId) {
                // A face that does not exist gets its own result and the batch goes on, while a
                // database error ends the whole batch. With faces 5 and 9 of which only 5 exists,
                // the call returns 0 and the list holds 5 with 0 and 9 with
                // SVC_ERR_OBJECT_NOT_FOUND.
                CBatchTaskResult result(face, 0);
                Stmt exists(db, "SELECT 1 FROM faces WHERE id=?1");
                exists.Bind(1, face);
                // Step() gives false both for no row and for a failed read; Finished() tells the
                // two apart, and only a nonzero code from it is an error.
                if (!exists.Step()) {
                    if (const int r = exists.Finished())
                        return r;
                    result.nResult = SVC_ERR_OBJECT_NOT_FOUND;
                } else {
                    // Adding a face twice or removing one that is not a member touches no row and
                    // still reports 0 for that face: the result says that the wanted state holds,
                    // not that something was done.
                    Stmt st(db, bAdd ? "INSERT OR IGNORE INTO face_members(lib_id, face_id) VALUES(?1, ?2)"
                                     : "DELETE FROM face_members WHERE lib_id=?1 AND face_id=?2");
                    st.Bind(1, lLibId).Bind(2, face);
                    if (!st.Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                    // sqlite3_changes speaks of the latest insert, update or delete on the
                    // connection, so it has to be read before another such statement runs. It is
                    // what keeps a batch without effect from raising an event.
                    changed = changed || sqlite3_changes(db) > 0;
                }
                results.push_back(result);
            }
            // One sweep after the loop serves the whole batch. Adding needs none, since it takes
            // no membership away.
            if (!bAdd && changed && !DropOrphans(db))
                return SVC_ERR_DB_OPERATION_FAILED;
            return 0;
        });
        if (rc == 0) {
            listResult.swap(results);
            if (changed)
                Service::Instance().Raise(SVC_EVENT_FACE_MEMBERS_CHANGED, lLibId);
        }
        return rc;
    });
}

} // namespace

// An lDevId of -1 lists the libraries of all face devices. An id that is not a face device gives
// an empty list and 0, where FaceGetLibCap answers the same id with SVC_ERR_OBJECT_NOT_FOUND.
int CServiceManager::FaceGetAllLib(long long lDevId, QList<CFaceLibInfo>& listLib)
{
    return Run("FaceGetAllLib", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        QList<CFaceLibInfo> out;
        // The join leaves out rows of face_devices without a device and supplies the sort order.
        // The ids are collected completely before AppendDevice starts statements of its own for
        // each of them.
        Stmt st(db, "SELECT f.device_id FROM face_devices f JOIN devices d ON d.id=f.device_id"
                    " WHERE ?1=-1 OR f.device_id=?1 ORDER BY d.sort, d.id");
        st.Bind(1, lDevId);
        std::vector<long long> devices;
        while (st.Step())
            devices.push_back(st.Int64(0));
        if (const int rc = st.Finished())
            return rc;
        for (long long dev : devices)
            if (const int rc = AppendDevice(db, dev, out))
                return rc;
        listLib.swap(out);
        return 0;
    });
}

int CServiceManager::FaceGetLibCap(long long lDevId, CFaceLibCapacity& oCap)
{
    return Run("FaceGetLibCap", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        FaceDevice d;
        if (const int rc = LoadFaceDevice(db, lDevId, d))
            return rc;
        Stmt st(db, "SELECT COUNT(*) FROM face_libs WHERE device_id=?1");
        st.Bind(1, lDevId);
        if (!st.Step())
            return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
        CFaceLibCapacity cap;
        cap.nMaxLib = d.nMaxLibs;
        // With a limit of 10 and 3 libraries 7 are free. A device that holds more than its limit,
        // say 6 with a limit of 4, reports 0 and not -2.
        cap.nFreeLib = qMax(0, d.nMaxLibs - st.Int(0));
        oCap = cap;
        return 0;
    });
}

int CServiceManager::FaceGetLibInfo(long long lLibId, CFaceLibInfo& oLib)
{
    return Run("FaceGetLibInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        return LoadLib(db, lLibId, oLib);
    });
}

bool CServiceManager::isFaceLibMonitor(long long lLibId)
{
    bool monitored = true; // a check that cannot be made lets nothing through
    Run("isFaceLibMonitor", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        return LibraryMonitored(db, lLibId, monitored);
    });
    return monitored;
}

// Device, working state, name and limit are checked in this order inside one write, so the first
// failing check decides the code. Of oLib only the name and type are read; its id is filled in
// after the write succeeded.
int CServiceManager::FaceAddLib(long long lDevId, CFaceLibInfo& oLib)
{
    return Run("FaceAddLib", [&]() -> int {
        long long created = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            FaceDevice d;
            if (const int r = LoadFaceDevice(db, lDevId, d))
                return r;
            if (const int r = CheckWorking(d))
                return r;
            if (const int r = CheckLibName(db, lDevId, 0, oLib.strName))
                return r;
            // The low 32 bits of an id are the library's number within its device; the mask
            // 4294967295 cuts them out. The next number is the highest in use plus one: 1, 2 and 5
            // give 6, and a device without libraries starts at 1. Gaps are not filled, but the
            // number of a deleted library comes back if it was the highest.
            Stmt count(db, "SELECT COUNT(*), COALESCE(MAX(id & 4294967295), 0) FROM face_libs WHERE device_id=?1");
            count.Bind(1, lDevId);
            if (!count.Step())
                return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
            if (count.Int(0) >= d.nMaxLibs)
                return SVC_ERR_NO_MORE_LIBRARIES_ALLOWED;
            created = LibraryId(lDevId, count.Int(1) + 1);
            Stmt st(db, "INSERT INTO face_libs(id, device_id, name, type) VALUES(?1, ?2, ?3, ?4)");
            st.Bind(1, created).Bind(2, lDevId).Bind(3, oLib.strName).Bind(4, oLib.nType);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0) {
            oLib.lLibId = created;
            // The last argument tells the changes apart: 0 for a new library here, 1 for a deleted
            // one in FaceDeleteLib and 2 for an edited one in FaceEditLib.
            Service::Instance().Raise(SVC_EVENT_FACE_LIBRARY_CHANGED, created, 0);
        }
        return rc;
    });
}

// Only the name is stored; a changed type in oLib is ignored. There is no check of the monitored
// flag, so a library in use by a task can be renamed.
int CServiceManager::FaceEditLib(CFaceLibInfo& oLib)
{
    return Run("FaceEditLib", [&]() -> int {
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CFaceLibInfo stored;
            if (const int r = LoadLib(db, oLib.lLibId, stored))
                return r;
            FaceDevice d;
            // The device is worked out from the library id, so the caller need not name it. This
            // holds because FaceAddLib builds each id from the device and a number.
            if (const int r = LoadFaceDevice(db, DeviceOfLibrary(oLib.lLibId), d))
                return r;
            if (const int r = CheckWorking(d))
                return r;
            if (const int r = CheckLibName(db, DeviceOfLibrary(oLib.lLibId), oLib.lLibId, oLib.strName))
                return r;
            Stmt st(db, "UPDATE face_libs SET name=?2 WHERE id=?1");
            st.Bind(1, oLib.lLibId).Bind(2, oLib.strName);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_FACE_LIBRARY_CHANGED, oLib.lLibId, 2);
        return rc;
    });
}

// nDelete 1 deletes the library, 0 empties it.
int CServiceManager::FaceDeleteLib(long long lLibId, int nDelete)
{
    return Run("FaceDeleteLib", [&]() -> int {
        if (nDelete != 0 && nDelete != 1)
            return SVC_ERR_INVALID_PARAMETER;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CFaceLibInfo lib;
            if (const int r = LoadLib(db, lLibId, lib))
                return r;
            // The same obstacle has two codes, so the caller can tell a refused deletion from a
            // refused emptying.
            if (lib.bMonitor)
                return nDelete ? SVC_ERR_FACE_LIBRARY_MONITORED : SVC_ERR_CLEAR_LIBRARY_FAILED;
            // Only deleting needs the device online and detecting faces. Emptying goes through for
            // an offline device too.
            if (nDelete) {
                FaceDevice d;
                if (const int r = LoadFaceDevice(db, DeviceOfLibrary(lLibId), d))
                    return r;
                if (const int r = CheckWorking(d))
                    return r;
            }
            Stmt st(db, nDelete ? "DELETE FROM face_libs WHERE id=?1" : "DELETE FROM face_members WHERE lib_id=?1");
            st.Bind(1, lLibId);
            return st.Exec() && DropOrphans(db) ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        // Emptying raises its event even if the library had no members, unlike ChangeMembers,
        // which stays silent when nothing changed.
        if (rc == 0) {
            if (nDelete)
                Service::Instance().Raise(SVC_EVENT_FACE_LIBRARY_CHANGED, lLibId, 1);
            else
                Service::Instance().Raise(SVC_EVENT_FACE_MEMBERS_CHANGED, lLibId);
        }
        return rc;
    });
}

// Whatever the name suggests, this adds faces: the true at the end makes ChangeMembers insert
// memberships.
int CServiceManager::FaceWipeFaceInfo(std::list<long long>& listFaceId, long long lLibId, std::list<CBatchTaskResult>& listResult)
{
    return ChangeMembers("FaceWipeFaceInfo", listFaceId, lLibId, listResult, true);
}

// The counterpart that takes faces out. A face that loses its last library this way is deleted
// altogether by the sweep in ChangeMembers.
int CServiceManager::FaceWipeFaceCancel(std::list<long long>& listFaceId, long long lLibId, std::list<CBatchTaskResult>& listResult)
{
    return ChangeMembers("FaceWipeFaceCancel", listFaceId, lLibId, listResult, false);
}

int CServiceManager::FaceGetDevSmartStatus(long long lDevId, CDevSmartStatus& oStatus)
{
    return Run("FaceGetDevSmartStatus", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        FaceDevice d;
        if (const int rc = LoadFaceDevice(db, lDevId, d))
            return rc;
        if (!Devices::IsOnline(d.dev.nStatus))
            return d.dev.nStatus;
        CDevSmartStatus status;
        // Enabled means that the switch is on and the function set is face detection. A device
        // running another function is reported with that type and a state of 0. Both lists hold
        // one entry each and belong together by position.
        status.nEnable = d.bSmartOn && d.nSmartType == kSmartFace ? 1 : 0;
        status.listSmartType = {d.nSmartType};
        status.listSmartState = {status.nEnable};
        oStatus = status;
        return 0;
    });
}

// Face detection becomes the device's smart function, in place of any other.
int CServiceManager::FaceSetDevSmartStatus(long long lDevId, CDevSmartStatus& oStatus)
{
    return Run("FaceSetDevSmartStatus", [&]() -> int {
        // Of oStatus only the type list is read, and face detection must be in it; other types in
        // the list are passed over.
        if (!oStatus.listSmartType.contains(kSmartFace))
            return SVC_ERR_INVALID_PARAMETER;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            FaceDevice d;
            if (const int r = LoadFaceDevice(db, lDevId, d))
                return r;
            if (!Devices::IsOnline(d.dev.nStatus))
                return d.dev.nStatus;
            // CheckWorking is not used before this update, as it would refuse a device whose
            // detection is off, which is just the one to be switched on. Type and switch are set
            // together, so FaceGetDevSmartStatus reports 1 afterwards.
            Stmt st(db, "UPDATE face_devices SET smart_type=?2, smart_on=1 WHERE device_id=?1");
            st.Bind(1, lDevId).Bind(2, kSmartFace);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        return rc;
    });
}

// Creates the attributes not there yet; names of existing ones stay as the
// users left them.
int CServiceManager::InitCustomProperty(const std::list<CCustomProperty>& listProperty)
{
    return Run("InitCustomProperty", [&]() -> int {
        int added = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            for (const CCustomProperty& p : listProperty) {
                // Ids run from 1 to kPropertySlots. One entry outside this range, or with a name
                // that fails the check, ends the whole call with an error.
                if (p.lId < 1 || p.lId > kPropertySlots)
                    return SVC_ERR_INVALID_PARAMETER;
                if (const int r = CheckText(p.strName, Name(kMaxLibName)))
                    return r;
                Stmt st(db, "INSERT OR IGNORE INTO face_props(id, enabled, name) VALUES(?1, ?2, ?3)");
                st.Bind(1, static_cast<long long>(p.lId)).Bind(2, p.bEnable ? 1 : 0).Bind(3, p.strName);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                // An ignored insert counts 0, so calling again with the same list leaves added at
                // 0 and raises no event.
                added += sqlite3_changes(db);
            }
            return 0;
        });
        if (rc == 0 && added > 0)
            Service::Instance().Raise(SVC_EVENT_FACE_ATTRIBUTES_CHANGED);
        return rc;
    });
}

int CServiceManager::GetAllCustomProperty(std::list<CCustomProperty>& listProperty)
{
    return Run("GetAllCustomProperty", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        std::list<CCustomProperty> out;
        Stmt st(db, "SELECT id, enabled, name FROM face_props ORDER BY id");
        while (st.Step()) {
            CCustomProperty p;
            p.lId = st.Int64(0);
            p.bEnable = st.Int(1);
            p.strName = st.Text(2);
            out.push_back(p);
        }
        if (const int rc = st.Finished())
            return rc;
        // The caller's list is replaced only after all rows were read, so an error does not leave
        // half a list behind.
        listProperty.swap(out);
        return 0;
    });
}
