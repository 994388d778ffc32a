#include "core/Service.h"
#include "config/ConfigCodec.h"
#include "access/Doors.h"
#include "access/FaceAccess.h"
#include "access/Inout.h"
#include "face/Faces.h"
#include "structured/Structured.h"
#include "alarms/Alarms.h"
#include "core/Control.h"
#include "core/Crypto.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/SiteTemplate.h"
#include "core/StartupRecord.h"
#include "core/Store.h"
#include "cloud/MyCloud.h"
#include "devices/DeviceStore.h"
#include "devices/TimeSync.h"
#include "media/MediaEngine.h"
#include "media/MediaOps.h"
#include "site/SiteGenerator.h"
#include "core/SiteKeys.h"
#include "config/RecPlans.h"
#include "recordings/Downloads.h"
#include "upgrade/Upgrade.h"
#include "walls/WallStore.h"
#include "walls/WallTimers.h"
#include "devices/PtzMotion.h"
#include "smart/Smart.h"
#include "vehicle/Vehicles.h"
#include "views/ViewPlans.h"

#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>

#include <cstdlib>

#include <sys/stat.h>

namespace Svc {
namespace {

// The data folder is its user's alone, at every start: whatever this process
// writes from now on is 0600 (folders 0700), and files or folders an earlier
// version or another umask left open are closed.
void MakeDataPrivate()
{
    ::umask(077);
    const QString dir = DataDir();
    MakePrivateDir(dir);
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray path = QFile::encodeName(it.next());
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || S_ISLNK(st.st_mode) || !(st.st_mode & 077))
            continue;
        ::chmod(path.constData(), st.st_mode & 0700);
    }
}

// A process that ends without CleanupService (a plain return from main, an
// exit from anywhere) still has the service's workers stopped and joined
// before the static objects they use go.
void StopAtExit()
{
    Service& service = Service::Instance();
    if (service.IsStarted())
        service.Cleanup();
}

} // namespace

Service& Service::Instance()
{
    // Never destroyed: library threads may still report while the process ends.
    static Service* s = new Service;
    return *s;
}

int Service::Startup()
{
    // Callers on several threads start the service once: the second waits
    // for the first and finds it started.
    std::lock_guard<std::mutex> lock(m_startMutex);
    if (m_started)
        return 0;
    MakeDataPrivate();
    if (!Crypto::Init())
        return StartupReport::Fail(STARTUP_STAGE_NONE, SVC_ERR_SYSTEM_FAILED, QString(), QStringLiteral("the crypto library cannot be initialised"));
    Store& store = Store::Instance();
    int rc = 0;
    {
        const SiteTemplate::StartScope starting;
        rc = store.Open();
    }
    if (rc != 0)
        return rc;
    QString why;
    rc = Crypto::PrepareKey(&why);
    if (rc != 0)
        return StartupReport::Fail(STARTUP_STAGE_KEY, rc, Crypto::KeyPath(), why);
    rc = Crypto::PrepareDecoy();
    if (rc != 0)
        return StartupReport::Fail(STARTUP_STAGE_STORE, rc, store.Path(), QStringLiteral("the store cannot be written"));
    rc = SiteGenerator::EnsureSite(SimControl::Fixture(), &why);
    if (rc != 0)
        return StartupReport::Fail(STARTUP_STAGE_SITE, rc, SiteKeys::DescriptionPath(SimControl::Fixture()), why);
    if (store.MadeEmpty() && SiteReuseWanted())
        SiteTemplate::Capture(store.Db());
    StartupReport::ClearFailure();
    // Downloads take back their part files first; what is left of theirs is
    // swept, and local recordings a kill cut off are finished.
    Downloads::RestoreInterrupted();
    Downloads::RemoveLeftovers();
    Media::FinishCutRecordings();
    // A schedule copy a kill cut off is undone before anything reads the plans.
    if (const int undo = RecPlans::UndoCutCopies())
        SVC_LOG(4, QStringLiteral("Cut schedule copies could not be undone, the next start tries again: %1").arg(undo));
    m_started = true;
    Media::OnServiceStarted();
    Alarms::StartEngine();
    FaceAccess::StartEngine();
    Doors::StartEngine();
    Inout::StartEngine();
    Faces::InstallLiveProducer();
    Vehicles::InstallLiveProducer();
    Structured::InstallLiveProducer();
    Smart::StartEngine();
    // Tests keep the histories they fixed; a running site keeps its logs
    // for the days record 102 says.
    if (!ControlEnabled())
        TrimLogsToRetention();
    Walls::OnServiceStarted();
    ViewPlans::StartRunner();
    Walls::StartTimers();
    Devices::ResumeRestarts();
    Devices::StartTimeSync();
    // Registered once everything the workers use exists: handlers run in the
    // reverse order of registration, so the stop comes before those objects'
    // destructors.
    static const bool stopAtExit = std::atexit(&StopAtExit) == 0;
    (void)stopAtExit;
    SVC_LOG(2, QStringLiteral("Service started [%1]").arg(store.Path()));
    return 0;
}

void Service::Cleanup()
{
    std::lock_guard<std::mutex> lock(m_startMutex);
    ClearUser();
    ClearCloud();
    MyCloud::Forget();
    Upgrade::Shutdown();
    Downloads::Shutdown();
    RecPlans::Shutdown();
    Alarms::StopEngine();
    FaceAccess::StopEngine();
    Doors::StopEngine();
    Inout::StopEngine();
    Smart::StopEngine();
    // What the cameras read before the stop is committed before the store closes.
    Vehicles::StopLiveWriter();
    ViewPlans::StopRunner();
    Walls::StopTimers();
    Devices::StopRestarts();
    Devices::StopTimeSync();
    Media::Engine::Instance().Shutdown();
    Media::VoiceShutdown();
    Walls::OnServiceStopping();
    m_events.Stop();
    // Entries a full disk kept back get a last chance; what still waits is lost, logged.
    if (Store::Instance().IsOpen())
        OpLog::WriteHeldEntries();
    OpLog::DropHeldEntries();
    Store::Instance().Close();
    if (m_started)
        SVC_LOG(2, QStringLiteral("Service stopped"));
    m_started = false;
}

void Service::Raise(int nType, long long p1, long long p2, long long p3)
{
    if (EventHub::IsPushType(nType) && !PushAllowed()) {
        SVC_LOG(1, QStringLiteral("Push without a subscription dropped [%1]").arg(nType));
        return;
    }
    const int group = EventHub::GroupOfType(nType);
    if (group >= 0)
        m_events.Post(group, CEventBean(nType, p1, p2, p3));
}

unsigned long long Service::OpenSession() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loggedIn.load() ? m_generation.load() : 0;
}

SessionUser Service::User() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_user;
}

void Service::SetUser(const SessionUser& user)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_user = user;
        ++m_generation;
        m_pushSubscribed = false;
        m_loggedIn = true;
    }
    // A task window attached before this login learns of the user's
    // downloads of earlier sessions and runs (one attaching later, when it does).
    Downloads::ReportUserTasks();
}

void Service::ClearUser()
{
    // Subscriptions belong to the session's windows.
    Smart::Clear();
    Media::VoiceSessionEnded();
    // The cloud account was opened by this session's user: it is not the next user's.
    MyCloud::Forget();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_user = SessionUser();
    ++m_generation;
    m_pushSubscribed = false;
    m_loggedIn = false;
}

int ReadConnection(sqlite3*& db)
{
    db = Store::Instance().Db();
    return db ? 0 : SVC_ERR_DB_CONNECT_FAILED;
}

CloudAccount Service::Cloud() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cloud;
}

void Service::SetCloud(const CloudAccount& account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cloud = account;
    m_cloudLoggedIn = true;
}

void Service::ClearCloud()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cloud = CloudAccount();
    m_cloudLoggedIn = false;
}

void Service::ResetStore()
{
    Cleanup();
    Store::Instance().Destroy();
    Alarms::RemoveOutbox();
    Crypto::ResetKey();
    Ptz::Reset();
    Media::ResetImageAdjust();
    Media::ResetDevicePicture();
    StartupReport::Reset();
    LogReopen();
}

} // namespace Svc
