// Recording schedule operations: templates, each camera's plan, and copying
// a plan to cameras as a background batch reported through event 72.
#include "../config/RecPlans.h"
#include "../archive/RecordArchive.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../core/OpLog.h"

#include <atomic>
#include <limits>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sqlite3.h>
#include <thread>

namespace Svc {
namespace RecPlans {
namespace {

// Kinds of the background-task event.
const int kKindBatchStarted = 2;
const int kKindBatchResult = 3;
// How long the simulated camera takes to take a plan.
const int kCopyStepMs = 250;
const size_t kMaxCopyCameras = 1024;

bool IsRecorder(int nSubType) { return nSubType == 1 || nSubType == 36869; }

// The camera's device record, for a video channel of the site: 0, 2018, or a store code.
int LoadCameraDevice(sqlite3* db, long long lChnId, CDeviceBean& dev)
{
    CChannelBean chn;
    if (const int rc = Devices::LoadChannel(db, lChnId, chn))
        return rc;
    if (chn.nChnType != CHN_TYPE_VIDEO)
        return SVC_ERR_CAMERA_NOT_FOUND;
    return Devices::LoadDevice(db, Devices::DeviceOfChannel(lChnId), dev, SVC_ERR_CAMERA_NOT_FOUND);
}

CameraSupport SupportOf(const CDeviceBean& dev)
{
    CameraSupport s;
    s.nHoliday = IsRecorder(dev.nDevSubType) ? 1 : 0;
    s.nStorage = IsRecorder(dev.nDevSubType) ? 1 : 0;
    return s;
}

// The plan every camera starts from when its plan is switched on: all day.
CPlanBean AllDayPlan()
{
    CPlanBean plan;
    for (CDayPlanBean& day : plan.oDays)
        day.oSections[0].strEndTime = "24:00:00";
    return plan;
}

// Keeps, for the copy nCopy, what the camera's plan was before the copy
// changes it, and the history row the copy adds: an undo of that camera.
int KeepForUndo(sqlite3* db, int nCopy, long long lChnId, long long lHistoryId)
{
    Stmt old(db, "SELECT enable, src_type, src_id, plan FROM cam_rec_plans WHERE chn_id=?1");
    old.Bind(1, lChnId);
    const bool had = old.Step();
    if (!had)
        if (const int rc = old.Finished())
            return rc;
    Stmt undo(db, "INSERT OR IGNORE INTO rec_plan_copy_undo(copy_id, chn_id, had_plan, enable, src_type, src_id, plan, history_id)"
                  " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    undo.Bind(1, nCopy).Bind(2, lChnId).Bind(3, had ? 1 : 0).Bind(8, lHistoryId);
    if (had)
        undo.Bind(4, old.Int64(0)).Bind(5, old.Int64(1)).Bind(6, old.Int64(2)).Bind(7, old.Text(3));
    else
        undo.BindNull(4).BindNull(5).BindNull(6).BindNull(7);
    return undo.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
}

// Stores a camera's plan and the change the recordings follow from now on;
// as part of the copy nCopy (not 0), with what it replaces.
int StorePlan(long long lChnId, const CLocalRecordPlanBean& oPlan, int nCopy = 0)
{
    Rec::Archive archive;
    if (const int rc = Rec::LoadArchive(archive))
        return rc;
    const long long since = Rec::DeviceNow(archive, lChnId);
    const std::string json = EncodePlan(oPlan.oPlan).toStdString();
    const int enable = oPlan.nEnable ? 1 : 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt h(db, "INSERT INTO rec_plan_history(chn_id, since, enable, plan) VALUES(?1, ?2, ?3, ?4)");
        h.Bind(1, lChnId).Bind(2, since).Bind(3, enable).Bind(4, json);
        if (!h.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        if (nCopy != 0)
            if (const int kept = KeepForUndo(db, nCopy, lChnId, sqlite3_last_insert_rowid(db)))
                return kept;
        Stmt st(db, "INSERT OR REPLACE INTO cam_rec_plans(chn_id, enable, src_type, src_id, plan) VALUES(?1, ?2, ?3, ?4, ?5)");
        st.Bind(1, lChnId).Bind(2, enable).Bind(3, oPlan.oStoreSrc.nSrcType).Bind(4, oPlan.oStoreSrc.lSrcId).Bind(5, json);
        return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
    });
    if (rc == 0)
        Service::Instance().Raise(SVC_EVENT_DEVICE_CONFIG_CHANGED, lChnId);
    return rc;
}

// Checks and stores one camera's plan: what CameraSetLocalRecordPlan and
// every camera of a copy (nCopy) do.
int ApplyPlan(long long lChnId, const CLocalRecordPlanBean& oPlan, int nCopy = 0)
{
    CDeviceBean dev;
    {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = LoadCameraDevice(db, lChnId, dev))
            return rc;
    }
    if (!Devices::IsOnline(dev.nStatus))
        return SVC_ERR_CAMERA_OFFLINE;
    if ((oPlan.nEnable != 0 && oPlan.nEnable != 1) || oPlan.oStoreSrc.nSrcType < 0)
        return SVC_ERR_INVALID_PARAMETER;
    if (const int rc = CheckPlan(oPlan.oPlan, SupportOf(dev).nHoliday != 0))
        return rc;
    return StorePlan(lChnId, oPlan, nCopy);
}

int CheckTemplateId(long long lId)
{
    return lId >= 0 && lId <= kMaxTemplateId ? 0 : SVC_ERR_INVALID_PARAMETER;
}

// ---- copy batches -----------------------------------------------------------
//
// A copy is all or nothing across the service's end. Each camera takes the
// plan in a write of its own (so the task window sees it go camera by
// camera), which also keeps what the plan was (rec_plan_copy_undo); the copy's
// row (rec_plan_copies) goes once every camera has answered, a stop by the
// user or the session's end included, and the copy then stands as it went.
// A copy the service's stop or a kill cut off still has its row: its cameras
// are put back as they were, at the stop or at the next start, so no copy is
// left half done with nobody told.

struct CopyBatch
{
    int nId = 0;
    std::vector<long long> cameras;
    CLocalRecordPlanBean plan;
    unsigned long long nSession = 0;
    bool bStop = false;
    std::thread worker;
    bool bDone = false;
};

struct CopyBatches
{
    std::mutex mutex;
    std::condition_variable wake;
    std::map<int, std::shared_ptr<CopyBatch>> batches;
    bool bStopping = false;
};

CopyBatches& Batches()
{
    static auto* b = new CopyBatches;
    return *b;
}

void ReportResult(int nBatch, long long lChnId, int nResult)
{
    auto payload = std::make_shared<CNewSubRecplanBean>();
    payload->nBatchId = nBatch;
    payload->lDevId = lChnId;
    payload->nResult = nResult;
    Service::Instance().Events().Post(EVENT_GROUP_TASK,
                                      CEventBean(SVC_EVENT_BACKGROUND_TASK, nBatch, reinterpret_cast<long long>(payload.get()),
                                                 kKindBatchResult),
                                      {}, payload);
}

// The copy stands as it went: its undo goes with its row.
void Conclude(int nCopy)
{
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt undo(db, "DELETE FROM rec_plan_copy_undo WHERE copy_id=?1");
        undo.Bind(1, nCopy);
        Stmt copy(db, "DELETE FROM rec_plan_copies WHERE id=?1");
        copy.Bind(1, nCopy);
        return undo.Exec() && copy.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
    });
    if (rc != 0)
        SVC_LOG(4, QStringLiteral("Schedule copy [%1] could not be concluded: %2; the next start undoes it").arg(nCopy).arg(rc));
}

void RunBatch(std::shared_ptr<CopyBatch> batch)
{
    CopyBatches& b = Batches();
    bool cut = false;
    for (long long chn : batch->cameras) {
        bool stopped = false;
        {
            std::unique_lock<std::mutex> lock(b.mutex);
            b.wake.wait_for(lock, std::chrono::milliseconds(kCopyStepMs), [&] { return batch->bStop || b.bStopping; });
            cut = cut || b.bStopping;
            stopped = batch->bStop || b.bStopping || Service::Instance().SessionGeneration() != batch->nSession;
        }
        // A stopped batch still answers for every camera, so no row waits forever.
        const int rc = stopped ? SVC_ERR_FAILED : ApplyPlan(chn, batch->plan, batch->nId);
        if (rc != 0)
            SVC_LOG(2, QStringLiteral("Schedule copy [%1] to camera [%2]: %3").arg(batch->nId).arg(chn).arg(rc));
        ReportResult(batch->nId, chn, rc);
    }
    // Cut off by the service's stop: Shutdown undoes it.
    if (!cut)
        Conclude(batch->nId);
    std::lock_guard<std::mutex> lock(b.mutex);
    batch->bDone = true;
}

// The copy's row, whose id is the batch's: unique across starts, so an
// undo left by a killed process is never taken for a running copy's.
int OpenCopy(size_t nCameras, int& nCopy)
{
    return Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt st(db, "INSERT INTO rec_plan_copies(started, cameras) VALUES(?1, ?2)");
        st.Bind(1, Clock::NowMs() / 1000).Bind(2, static_cast<long long>(nCameras));
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        const long long id = sqlite3_last_insert_rowid(db);
        if (id <= 0 || id > std::numeric_limits<int>::max())
            return SVC_ERR_DB_OPERATION_FAILED;
        nCopy = static_cast<int>(id);
        return 0;
    });
}

// Joins the threads of finished batches; under the lock.
void ReapFinished(CopyBatches& b, std::vector<std::thread>& joinable)
{
    for (auto it = b.batches.begin(); it != b.batches.end();) {
        if (it->second->bDone) {
            joinable.push_back(std::move(it->second->worker));
            it = b.batches.erase(it);
        } else {
            ++it;
        }
    }
}

int StartCopy(const std::vector<long long>& cameras, const CLocalRecordPlanBean& plan)
{
    CopyBatches& b = Batches();
    auto batch = std::make_shared<CopyBatch>();
    batch->cameras = cameras;
    batch->plan = plan;
    batch->nSession = Service::Instance().SessionGeneration();
    std::vector<std::thread> finished;
    {
        std::lock_guard<std::mutex> lock(b.mutex);
        if (b.bStopping)
            return SVC_ERR_SERVICE_STOPPED;
        ReapFinished(b, finished);
    }
    for (std::thread& t : finished)
        t.join();
    if (const int rc = OpenCopy(cameras.size(), batch->nId))
        return rc;
    bool stopping = false;
    {
        std::lock_guard<std::mutex> lock(b.mutex);
        stopping = b.bStopping;
        if (!stopping)
            b.batches[batch->nId] = batch;
    }
    if (stopping) {
        Conclude(batch->nId); // nothing of it was done
        return SVC_ERR_SERVICE_STOPPED;
    }
    // The batch is announced before any of its results.
    auto ids = std::make_shared<std::list<long long>>(cameras.begin(), cameras.end());
    Service::Instance().Events().Post(EVENT_GROUP_TASK,
                                      CEventBean(SVC_EVENT_BACKGROUND_TASK, batch->nId, reinterpret_cast<long long>(ids.get()),
                                                 kKindBatchStarted),
                                      {}, ids);
    std::lock_guard<std::mutex> lock(b.mutex);
    batch->worker = std::thread(RunBatch, batch);
    return 0;
}

} // namespace

namespace {

// What one camera's plan was before a copy changed it.
struct CopyUndo
{
    int nCopy = 0;
    long long lChnId = 0;
    bool bHad = false;
    int nEnable = 0;
    int nSrcType = 0;
    long long lSrcId = 0;
    std::string strPlan;
    long long lHistoryId = 0;
};

// The plan as it was, unless the camera was given another one since; the
// change the recordings followed goes with the copy that made it.
int PutBack(sqlite3* db, const CopyUndo& u)
{
    Stmt later(db, "SELECT 1 FROM rec_plan_history WHERE chn_id=?1 AND id>?2");
    later.Bind(1, u.lChnId).Bind(2, u.lHistoryId);
    if (!later.Step()) {
        if (const int rc = later.Finished())
            return rc;
        if (u.bHad) {
            Stmt put(db, "INSERT OR REPLACE INTO cam_rec_plans(chn_id, enable, src_type, src_id, plan) VALUES(?1, ?2, ?3, ?4, ?5)");
            put.Bind(1, u.lChnId).Bind(2, u.nEnable).Bind(3, u.nSrcType).Bind(4, u.lSrcId).Bind(5, u.strPlan);
            if (!put.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        } else {
            Stmt drop(db, "DELETE FROM cam_rec_plans WHERE chn_id=?1");
            drop.Bind(1, u.lChnId);
            if (!drop.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
    }
    Stmt history(db, "DELETE FROM rec_plan_history WHERE id=?1");
    history.Bind(1, u.lHistoryId);
    return history.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
}

} // namespace

int UndoCutCopies()
{
    std::map<int, int> undone; // copy -> cameras put back
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        undone.clear();
        Stmt copies(db, "SELECT id FROM rec_plan_copies");
        while (copies.Step())
            undone.emplace(copies.Int(0), 0);
        if (const int read = copies.Finished())
            return read;
        // Latest first: a camera two cut copies changed ends as it was before both.
        std::vector<CopyUndo> rows;
        Stmt st(db, "SELECT copy_id, chn_id, had_plan, enable, src_type, src_id, plan, history_id FROM rec_plan_copy_undo"
                    " ORDER BY history_id DESC");
        while (st.Step())
            rows.push_back({st.Int(0), st.Int64(1), st.Int(2) != 0, st.Int(3), st.Int(4), st.Int64(5), st.Text(6), st.Int64(7)});
        if (const int read = st.Finished())
            return read;
        for (const CopyUndo& u : rows) {
            if (const int put = PutBack(db, u))
                return put;
            ++undone[u.nCopy];
        }
        return Store::Exec(db, "DELETE FROM rec_plan_copy_undo; DELETE FROM rec_plan_copies;") ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    for (const auto& entry : undone)
        SVC_LOG(2, QStringLiteral("Schedule copy [%1] was cut off: %2 camera(s) back to their former plan").arg(entry.first).arg(entry.second));
    return 0;
}

void Shutdown()
{
    CopyBatches& b = Batches();
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(b.mutex);
        b.bStopping = true;
        for (auto& entry : b.batches) {
            entry.second->bStop = true;
            if (entry.second->worker.joinable())
                threads.push_back(std::move(entry.second->worker));
        }
        b.batches.clear();
    }
    b.wake.notify_all();
    for (std::thread& t : threads)
        t.join();
    if (Store::Instance().IsOpen())
        if (const int rc = UndoCutCopies())
            SVC_LOG(4, QStringLiteral("Cut schedule copies could not be undone, the next start tries again: %1").arg(rc));
    std::lock_guard<std::mutex> lock(b.mutex);
    b.bStopping = false;
}

} // namespace RecPlans
} // namespace Svc

using namespace Svc;
using namespace Svc::RecPlans;

int CServiceManager::TempQueryElement(std::list<long long>& listId)
{
    listId.clear();
    return Run("TempQueryElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id FROM rec_templates ORDER BY id");
        while (st.Step())
            listId.push_back(st.Int64(0));
        if (const int rc = st.Finished()) {
            listId.clear();
            return rc;
        }
        return 0;
    });
}

int CServiceManager::TempGetElement(long long lId, CPlanTemplateBean& oTemplate)
{
    return Run("TempGetElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT name, plan FROM rec_templates WHERE id=?1");
        st.Bind(1, lId);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        CPlanTemplateBean t;
        t.lId = lId;
        t.strName = st.Text(0);
        if (!DecodePlan(QByteArray::fromStdString(st.Text(1)), t.oPlan))
            return SVC_ERR_DB_OPERATION_FAILED;
        oTemplate = t;
        return 0;
    });
}

// Templates 1 ("All Day") and 2 ("Work Day") are fixed; ids 0 and 3 to 19
// take the user's plans, a new id is stored on its first save.
int CServiceManager::TempModifyElement(CPlanTemplateBean& oTemplate)
{
    return Run("TempModifyElement", [&]() -> int {
        if (const int rc = CheckTemplateId(oTemplate.lId))
            return rc;
        if (oTemplate.lId == 1 || oTemplate.lId == 2)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckText(oTemplate.strName, Optional(64)))
            return rc;
        if (const int rc = CheckPlan(oTemplate.oPlan, true))
            return rc;
        const std::string json = EncodePlan(oTemplate.oPlan).toStdString();
        return Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "INSERT OR REPLACE INTO rec_templates(id, name, plan) VALUES(?1, ?2, ?3)");
            st.Bind(1, oTemplate.lId).Bind(2, oTemplate.strName).Bind(3, json);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
    });
}

int CServiceManager::CameraGetLocalRecordPlan(long long lChnId, CLocalRecordPlanBean& oPlan)
{
    return Run("CameraGetLocalRecordPlan", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CDeviceBean dev;
        if (const int rc = LoadCameraDevice(db, lChnId, dev))
            return rc;
        CLocalRecordPlanBean plan;
        const CameraSupport support = SupportOf(dev);
        plan.nHolidaySupport = support.nHoliday;
        plan.nStorageSupport = support.nStorage;
        Stmt st(db, "SELECT enable, src_type, src_id, plan FROM cam_rec_plans WHERE chn_id=?1");
        st.Bind(1, lChnId);
        if (st.Step()) {
            plan.nEnable = st.Int(0);
            plan.oStoreSrc.nSrcType = st.Int(1);
            plan.oStoreSrc.lSrcId = st.Int64(2);
            if (!DecodePlan(QByteArray::fromStdString(st.Text(3)), plan.oPlan))
                return SVC_ERR_DB_OPERATION_FAILED;
        } else if (const int rc = st.Finished()) {
            return rc;
        }
        oPlan = plan;
        return 0;
    });
}

int CServiceManager::CameraGetDefaultLocalRecordPlan(long long lChnId, CLocalRecordPlanBean& oPlan)
{
    return Run("CameraGetDefaultLocalRecordPlan", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CDeviceBean dev;
        if (const int rc = LoadCameraDevice(db, lChnId, dev))
            return rc;
        CLocalRecordPlanBean plan;
        const CameraSupport support = SupportOf(dev);
        plan.nHolidaySupport = support.nHoliday;
        plan.nStorageSupport = support.nStorage;
        plan.nEnable = 1;
        plan.oPlan = AllDayPlan();
        oPlan = plan;
        return 0;
    });
}

int CServiceManager::CameraSetLocalRecordPlan(long long lChnId, CLocalRecordPlanBean& oPlan)
{
    return Run("CameraSetLocalRecordPlan", [&]() -> int {
        // The camera whose schedule it is, in the log entry.
        CChannelBean chn;
        if (sqlite3* db = Store::Instance().Db())
            if (Devices::LoadChannel(db, lChnId, chn) == 0)
                OpLog::Note(chn.strChnName, std::string(), chn.strDevName);
        return ApplyPlan(lChnId, oPlan);
    });
}

// Checks the request at once (the plan, the list); each camera's own result
// comes with event 72 kind 3.
int CServiceManager::CopyRecplan(std::list<long long>& listChnId, CLocalRecordPlanBean& oPlan, int nReserved)
{
    Q_UNUSED(nReserved);
    return Run("CopyRecplan", [&]() -> int {
        std::vector<long long> cameras;
        std::set<long long> seen;
        for (long long id : listChnId)
            if (seen.insert(id).second)
                cameras.push_back(id);
        if (cameras.empty() || cameras.size() > kMaxCopyCameras)
            return SVC_ERR_INVALID_PARAMETER;
        if ((oPlan.nEnable != 0 && oPlan.nEnable != 1) || oPlan.oStoreSrc.nSrcType < 0)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckPlan(oPlan.oPlan, true))
            return rc;
        return StartCopy(cameras, oPlan);
    });
}

// Stops one running copy (0: every running copy); the cameras not yet done
// are reported as failed.
int CServiceManager::StopCopyRecPlan(int nTaskId)
{
    return Run("StopCopyRecPlan", [&]() -> int {
        CopyBatches& b = Batches();
        bool found = false;
        {
            std::lock_guard<std::mutex> lock(b.mutex);
            for (auto& entry : b.batches)
                if ((nTaskId == 0 || entry.first == nTaskId) && !entry.second->bDone) {
                    entry.second->bStop = true;
                    found = true;
                }
        }
        b.wake.notify_all();
        return found || nTaskId == 0 ? 0 : SVC_ERR_OBJECT_NOT_FOUND;
    });
}
