// Facade lifecycle, events and logging.
#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "corvane_version.h"

#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/Service.h"
#include "../recordings/Downloads.h"

#include <QtCore/QDateTime>

#include <mutex>
#include <sqlite3.h>

namespace {
std::mutex g_instanceMutex;
CServiceManager* g_instance = nullptr;
} // namespace

CServiceManager::CServiceManager() = default;
CServiceManager::~CServiceManager() = default;

CServiceManager* CServiceManager::GetInstance()
{
    if (!Svc::FacadeAvailable())
        return nullptr;
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance)
        g_instance = new CServiceManager;
    return g_instance;
}

void CServiceManager::DelInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_instance;
    g_instance = nullptr;
}

int CServiceManager::StartupService()
{
    return Svc::Run("StartupService", []() -> int { return Svc::Service::Instance().Startup(); });
}

int CServiceManager::CleanupService()
{
    // Leaving the client ends its user's session as a logout does, with the
    // log entry saying so. The service stops even when that logout fails,
    // and the caller hears the logout's code (the stop's own answer would
    // then only say that the session ended meanwhile).
    const int loggedOut = Svc::Service::Instance().LoggedIn() ? SessionLogout() : 0;
    const int stopped = Svc::Run("CleanupService", []() -> int {
        Svc::Service::Instance().Cleanup();
        return 0;
    });
    return loggedOut != 0 ? loggedOut : stopped;
}

int CServiceManager::SysLog(long long nPid, long long nTid, int nLevel, const char* szFile, int nLine, const QString& strText)
{
    Svc::LogLine(nPid, nTid, nLevel, szFile, nLine, strText);
    return 0;
}

int CServiceManager::AttachServiceEvent(IObserver<CEventBean>* pObserver, tagEventGroup eGroup)
{
    return Svc::Run("AttachServiceEvent", [&]() -> int {
        const int nGroup = Svc::RawEnum(eGroup);
        if (!pObserver || nGroup < 0 || nGroup >= EVENT_GROUP_COUNT)
            return SVC_ERR_INVALID_PARAMETER;
        Svc::Service::Instance().Events().Attach(eGroup, pObserver);
        // A task window learns of its user's downloads it has not heard of.
        if (eGroup == EVENT_GROUP_TASK)
            Svc::Downloads::ReportUserTasks(pObserver);
        // The main window hears what the operation log could not keep.
        if (eGroup == EVENT_GROUP_MAIN_3)
            Svc::OpLog::TellHeldEntries();
        return 0;
    });
}

int CServiceManager::AttachServiceEvent(IObserver<CEventBean>* pObserver, const std::list<tagEventGroup>& listGroup)
{
    int rc = 0;
    for (tagEventGroup group : listGroup)
        if (int r = AttachServiceEvent(pObserver, group))
            rc = r;
    return rc;
}

int CServiceManager::DetachServiceEvent(IObserver<CEventBean>* pObserver, tagEventGroup eGroup)
{
    // A detach also has to work while the test control fails calls: the
    // observer is about to be deleted.
    if (!pObserver)
        return SVC_ERR_INVALID_PARAMETER;
    Svc::Service::Instance().Events().Detach(eGroup, pObserver);
    if (Svc::ControlEnabled())
        Svc::RecordCall("DetachServiceEvent", 0, 0, std::to_string(eGroup));
    return 0;
}

int CServiceManager::DetachServiceEvent(IObserver<CEventBean>* pObserver, const std::list<tagEventGroup>& listGroup)
{
    int rc = 0;
    for (tagEventGroup group : listGroup)
        if (int r = DetachServiceEvent(pObserver, group))
            rc = r;
    return rc;
}

int CServiceManager::ReportEvent(const CEventBean& oEvent)
{
    return Svc::Run("ReportEvent", [&]() -> int {
        const int group = Svc::EventHub::GroupOfType(oEvent.nType);
        if (group < 0) {
            SVC_LOG(3, QStringLiteral("Event type without group [%1]").arg(oEvent.nType));
            return SVC_ERR_INVALID_PARAMETER;
        }
        // A client tells the others of its own doings only: the service's
        // events (a forced logout, devices, alarms) come from the service.
        // The vehicle task page tells the library trees and the other task
        // pages when a change has been applied.
        const bool own = oEvent.nType == SVC_EVENT_THEME_SWITCHED || oEvent.nType == SVC_EVENT_VEHICLE_LIBRARY_TREE
                         || oEvent.nType == SVC_EVENT_VEHICLE_TASKS_CHANGED;
        if (!own) {
            SVC_LOG(3, QStringLiteral("Event type not for clients to report [%1]").arg(oEvent.nType));
            return SVC_ERR_INVALID_PARAMETER;
        }
        Svc::Service::Instance().Events().Post(group, oEvent);
        return 0;
    });
}

int CServiceManager::WriteVersionRecord()
{
    return Svc::Run("WriteVersionRecord", []() -> int {
        const std::string version = CORVANE_VERSION;
        const long long now = QDateTime::currentSecsSinceEpoch();
        return Svc::Store::Instance().Write([&](sqlite3* db) -> int {
            Svc::Stmt st(db, "INSERT INTO versions(version, first_run, last_run, runs) VALUES(?1, ?2, ?2, 1)"
                             " ON CONFLICT(version) DO UPDATE SET last_run=excluded.last_run, runs=runs+1");
            st.Bind(1, version).Bind(2, now);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
    });
}

SVC_MIGRATION("core", 1,
              "CREATE TABLE versions(version TEXT PRIMARY KEY, first_run INTEGER NOT NULL,"
              " last_run INTEGER NOT NULL, runs INTEGER NOT NULL)");
