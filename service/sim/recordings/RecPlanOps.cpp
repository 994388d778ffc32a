// Recording schedule operations: templates, each camera's plan, and copying
// a plan to cameras as a background batch reported through event 72.
#include "../config/RecPlans.h"
#include "../archive/RecordArchive.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../core/OpLog.h"

#include <atomic>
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

// Stores a camera's plan and the change the recordings follow from now on.
int StorePlan(long long lChnId, const CLocalRecordPlanBean& oPlan)
{
    Rec::Archive archive;
    if (const int rc = Rec::LoadArchive(archive))
        return rc;
    const long long since = Rec::DeviceNow(archive, lChnId);
    const std::string json = EncodePlan(oPlan.oPlan).toStdString();
    const int enable = oPlan.nEnable ? 1 : 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt st(db, "INSERT OR REPLACE INTO cam_rec_plans(chn_id, enable, src_type, src_id, plan) VALUES(?1, ?2, ?3, ?4, ?5)");
        st.Bind(1, lChnId).Bind(2, enable).Bind(3, oPlan.oStoreSrc.nSrcType).Bind(4, oPlan.oStoreSrc.lSrcId).Bind(5, json);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        Stmt h(db, "INSERT INTO rec_plan_history(chn_id, since, enable, plan) VALUES(?1, ?2, ?3, ?4)");
        h.Bind(1, lChnId).Bind(2, since).Bind(3, enable).Bind(4, json);
        return h.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
    });
    if (rc == 0)
        Service::Instance().Raise(SVC_EVENT_DEVICE_CONFIG_CHANGED, lChnId);
    return rc;
}

// Checks and stores one camera's plan: what CameraSetLocalRecordPlan and
// every camera of a copy do.
int ApplyPlan(long long lChnId, const CLocalRecordPlanBean& oPlan)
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
    return StorePlan(lChnId, oPlan);
}

int CheckTemplateId(long long lId)
{
    return lId >= 0 && lId <= kMaxTemplateId ? 0 : SVC_ERR_INVALID_PARAMETER;
}

// ---- copy batches -----------------------------------------------------------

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
    int nNextId = 1;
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

void RunBatch(std::shared_ptr<CopyBatch> batch)
{
    CopyBatches& b = Batches();
    for (long long chn : batch->cameras) {
        bool stopped = false;
        {
            std::unique_lock<std::mutex> lock(b.mutex);
            b.wake.wait_for(lock, std::chrono::milliseconds(kCopyStepMs), [&] { return batch->bStop || b.bStopping; });
            stopped = batch->bStop || b.bStopping || Service::Instance().SessionGeneration() != batch->nSession;
        }
        // A stopped batch still answers for every camera, so no row waits forever.
        const int rc = stopped ? SVC_ERR_FAILED : ApplyPlan(chn, batch->plan);
        if (rc != 0)
            SVC_LOG(2, QStringLiteral("Schedule copy [%1] to camera [%2]: %3").arg(batch->nId).arg(chn).arg(rc));
        ReportResult(batch->nId, chn, rc);
    }
    std::lock_guard<std::mutex> lock(b.mutex);
    batch->bDone = true;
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
        batch->nId = b.nNextId++;
        b.batches[batch->nId] = batch;
    }
    for (std::thread& t : finished)
        t.join();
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
