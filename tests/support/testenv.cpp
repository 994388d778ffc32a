/*
 * Gives a test process its own folder tree and environment, then helps its tests start simulated
 * sites, log in and look things up. PrepareProcess runs first, since the data paths hang off the
 * one temporary root it creates. FreshService then resets and starts the service, and Login
 * follows, taking the password from the description file of the fixture in use. The lookups and
 * DropVehicleTasksOf query the running service through its single manager instance.
 */
#include "testenv.h"
#include "testcodes.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* g_root = nullptr;
}

namespace TestEnv {

void PrepareProcess()
{
    g_root = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/corvane-test-XXXXXX"));
    // The folder goes with the process (thousands of runs would fill the disk);
    // by then main has stopped the service's threads.
    std::atexit([] {
        delete g_root;
        g_root = nullptr;
    });
    const QString data = g_root->path() + QStringLiteral("/data");
    const QString runtime = g_root->path() + QStringLiteral("/runtime");
    QDir().mkpath(data);
    QDir().mkpath(runtime);
    // The XDG rules want the runtime folder open to its owner alone, and Qt checks the mode when
    // it resolves that path.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("CORVANE_DATA_DIR", data.toUtf8());
    // The configuration folder (remembered login servers) of this process only.
    const QString config = g_root->path() + QStringLiteral("/config");
    QDir().mkpath(config);
    qputenv("CORVANE_CONFIG_DIR", config.toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("HOME", g_root->path().toUtf8());
    // A platform chosen by the caller wins, so the same tests can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    SimControl::Enable();
    SimControl::SetFastPasswordHashing(true);
    // Most test cases start a fresh site: one built moments before in this
    // process is copied rather than built again, and a process's first one
    // from another process of the same run (CTest names the folder they
    // share).
    SimControl::SetSiteReuse(true);
    SimControl::SetSiteShare(qEnvironmentVariable("CORVANE_TEST_SITES").toStdString());
}

// Dereferences g_root, so it is valid only between PrepareProcess and the exit handler.
QString DataDir()
{
    return g_root->path() + QStringLiteral("/data/");
}

// Qt knows this path only once the application object exists; PasswordOf, and through it Login,
// share that condition.
QString BinDir()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

int FreshService(const std::string& strFixture, bool bOperatorSetup)
{
    SimControl::Reset(strFixture, bOperatorSetup);
    return CServiceManager::GetInstance()->StartupService();
}

long long DeviceId(const std::string& strName)
{
    QList<CDeviceBean> list;
    // A refused query fails the running test but does not leave this function: the list is then
    // searched as it stands.
    SVC_EXPECT(CServiceManager::GetInstance()->DevQueryListByType({}, {}, list));
    for (const CDeviceBean& d : list)
        if (d.strName == strName)
            return d.lDevId;
    return -1;
}

// Packs kind, index and device into one number: bits 48 up hold the kind, 32 to 47 the index, 0 to
// 31 the device. Device 5, kind 1, index 2 gives high = 0x10002 and the id 0x0001000200000005. The
// index must stay within 0 to 65535 or it runs into the kind.
long long ChannelId(long long lDevId, int nKind, int nIndex)
{
    const unsigned long long high = (static_cast<unsigned long long>(nKind) << 16) | static_cast<unsigned>(nIndex);
    // Without the cut to 32 bits a negative device id would be sign-extended over kind and index.
    return static_cast<long long>((high << 32) | static_cast<uint32_t>(lDevId));
}

int DropVehicleTasksOf(long long lLibId)
{
    std::list<CVehicleTaskInfo> tasks;
    if (const int rc = CServiceManager::GetInstance()->VehicleGetTaskList(tasks))
        return rc;
    std::list<CBatchTaskResult> del;
    for (const CVehicleTaskInfo& t : tasks)
        if (t.lLibId == lLibId)
            del.emplace_back(t.lTaskId, 0);
    // With no task on the library there is nothing to delete, which counts as success without
    // calling the service.
    return del.empty() ? 0 : CServiceManager::GetInstance()->VehicleDeleteTaskInfoList(del);
}

std::string FirstPlateOf(const std::string& strLibrary)
{
    std::list<CVehicleLibInfo> libs;
    SVC_EXPECT(CServiceManager::GetInstance()->VehicleGetAllLib(libs));
    for (const CVehicleLibInfo& l : libs) {
        if (l.strName != strLibrary)
            continue;
        CAlarmQueryCond cond;
        // One member is enough, as only the front one is read.
        cond.nPageSize = 1;
        int total = 0;
        std::list<CVehicleInfo> members;
        SVC_EXPECT(CServiceManager::GetInstance()->VehicleQueryLib(cond, l.lLibId, total, members));
        // The first library of that name decides, even when it has no members.
        return members.empty() ? std::string() : members.front().strPlateNo;
    }
    return std::string();
}

int DefaultSite::StartDefaultSite()
{
    if (const int started = FreshService("default"))
        return started;
    if (const int login = Login("admin"))
        return login;
    nvr = DeviceId("NVR Building A");
    dome = DeviceId("Lobby PTZ Dome");
    domeCam = ChannelId(dome, 0, 1);
    // domeCam is no use as a check: built from a dome of -1 it is still positive, 0x1FFFFFFFF.
    return nvr > 0 && dome > 0 ? 0 : -1;
}

std::string PasswordOf(const std::string& strUser)
{
    // The users of the site the service was last built from.
    QFile file(BinDir() + QStringLiteral("res/site/%1.json").arg(QString::fromStdString(SimControl::Fixture())));
    file.open(QIODevice::ReadOnly);
    const QJsonArray users = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("users")).toArray();
    for (const QJsonValue& u : users)
        if (u.toObject().value(QStringLiteral("name")).toString().toUtf8().toStdString() == strUser)
            return u.toObject().value(QStringLiteral("password")).toString().toStdString();
    // An unknown user gets an empty password, which Login hands to the service as it is.
    return std::string();
}

int Login(const std::string& strUser)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = svc->SessionLogin("127.0.0.1", 9000, strUser, PasswordOf(strUser));
    // Like the client's login: the session subscribes to pushed information.
    return rc == 0 ? svc->SessionSetCallBack() : rc;
}

QString ReadServiceLog()
{
    QFile file(DataDir() + QStringLiteral("svc.log"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace TestEnv
