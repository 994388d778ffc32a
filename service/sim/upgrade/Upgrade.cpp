// Client update: the look-up of an available client package and its
// download.
//
// The look-up reads the local update description res/update/update.json (a
// version and a package: type, file, SHA-256); it never asks a network. The
// download copies that local package file into the data folder's
// "UpgradeBag", checks its SHA-256 and reports progress on group 29. Nothing
// is ever run.
//
// States of the upgrade record: 20 look-up failed, 21 looked up, 36
// downloading (or cleared to download), 37 downloaded, 38 download failed.
// Events: 128 look-up result ready, 129 download state, 130 package ready,
// 131 download interrupted, 132 go-ahead for a download.
#include "Upgrade.h"
#include "SvcResult.h"

#include "ServiceManager.h"
#include "corvane_version.h"
#include "SimControl.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Paths.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

enum State
{
    StateNone = 0,
    StateCheckFailed = 20,
    StateChecked = 21,
    StateDownloading = 36,
    StateDownloaded = 37,
    StateFailed = 38
};

const char kPackageType[] = "corvane";
const int kDownloadChunks = 20;
// The copy is paced so that its progress can be followed.
const int kDownloadMs = 1000;

struct LookupResult
{
    int nCode = 0;           // 0, or why the description could not be used
    bool bAvailable = false; // a newer client than this one
    std::string strType;
    std::string strName; // the package's file name once downloaded
    QString strSource;   // the local package file
    QByteArray baSha256; // expected digest, lower-case hex
};

struct UpgradeState
{
    std::mutex mutex;
    int nState = StateNone;
    int nProgress = 0;
    std::string strType;
    std::string strName;
    QString strSource;
    QByteArray baSha256;
    QString strDownloaded;
    bool bOverride = false;
    std::string strOverrideVersion;
    std::thread lookup;
    std::thread download;
    bool bDownloading = false;
    std::atomic<bool> cancel{false};
};

UpgradeState& S()
{
    static UpgradeState* s = new UpgradeState;
    return *s;
}

// Dotted numbers compared part by part; false for anything else.
bool IsNewer(const QString& strVersion, const QString& strInstalled)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,6}(\\.[0-9]{1,6}){0,3}$"));
    if (!form.match(strVersion).hasMatch())
        return false;
    const QStringList a = strVersion.split(QLatin1Char('.'));
    const QStringList b = strInstalled.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const int x = i < a.size() ? a[i].toInt() : 0;
        const int y = i < b.size() ? b[i].toInt() : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

// A plain file name: no folders, no way out of the folder it is put in.
bool IsPlainFileName(const QString& strName)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,127}$"));
    return plain.match(strName).hasMatch() && !strName.contains(QLatin1String(".."));
}

LookupResult LookUp()
{
    LookupResult r;
    QFile file(Svc::ModuleDir() + QStringLiteral("res/update/update.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        r.nCode = SVC_ERR_FILE_NOT_FOUND;
        return r;
    }
    const QJsonObject root = QJsonDocument::fromJson(file.read(64 * 1024)).object();
    const QJsonObject package = root.value(QStringLiteral("package")).toObject();
    const QString fileName = package.value(QStringLiteral("file")).toString();
    const QByteArray sha = package.value(QStringLiteral("sha256")).toString().toLatin1().toLower();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String("corvane-update")
        || root.value(QStringLiteral("version")).toInt() != 1 || !IsPlainFileName(fileName) || sha.size() != 64) {
        r.nCode = SVC_ERR_INVALID_PARAMETER;
        return r;
    }
    QString version = package.value(QStringLiteral("version")).toString();
    {
        UpgradeState& s = S();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.bOverride)
            version = QString::fromStdString(s.strOverrideVersion);
    }
    r.strType = package.value(QStringLiteral("type")).toString().toStdString();
    r.bAvailable = IsNewer(version, QStringLiteral(CORVANE_VERSION));
    if (r.bAvailable)
        r.strName = QStringLiteral("Corvane_%1.pkg").arg(version).toStdString();
    r.strSource = Svc::ModuleDir() + QStringLiteral("res/update/") + fileName;
    r.baSha256 = sha;
    return r;
}

// Takes a look-up result into the state, unless a download is under way.
void Apply(const LookupResult& r)
{
    UpgradeState& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.bDownloading)
        return;
    if (r.nCode != 0) {
        s.nState = StateCheckFailed;
        s.strName.clear();
        s.nProgress = 0;
        return;
    }
    const bool samePackage = !r.strName.empty() && r.strName == s.strName;
    s.strType = r.strType;
    s.strName = r.strName;
    s.strSource = r.strSource;
    s.baSha256 = r.baSha256;
    if (samePackage && s.nState == StateDownloaded)
        return;
    s.nState = StateChecked;
    s.nProgress = 0;
    s.strDownloaded.clear();
}

void Finish(int nState, int nProgress, const QString& strPath)
{
    UpgradeState& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.nState = nState;
    s.nProgress = nProgress;
    s.strDownloaded = strPath;
    s.bDownloading = false;
}

void RunDownload(QString strSource, QString strName, QByteArray baSha256)
{
    Svc::Service& service = Svc::Service::Instance();
    UpgradeState& s = S();
    const QString folder = Svc::DataDir() + QStringLiteral("UpgradeBag/");
    const QString target = folder + strName;
    const QString part = target + QStringLiteral(".part");
    auto fail = [&](const QString& why) {
        QFile::remove(part);
        SVC_LOG(4, QStringLiteral("Client package download failed [%1]: %2").arg(strName, why));
        Finish(StateFailed, 0, QString());
        service.Raise(129);
    };

    QFile in(strSource);
    if (!Svc::MakePrivateDir(folder))
        return fail(QStringLiteral("no download folder"));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("package unreadable"));
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write"));

    QCryptographicHash hash(QCryptographicHash::Sha256);
    const qint64 size = in.size();
    const qint64 chunk = qMax<qint64>(1, (size + kDownloadChunks - 1) / kDownloadChunks);
    const auto start = std::chrono::steady_clock::now();
    qint64 done = 0;
    for (int i = 0; done < size || i == 0; ++i) {
        if (s.cancel.load()) {
            out.close();
            QFile::remove(part);
            Finish(StateChecked, 0, QString());
            SVC_LOG(2, QStringLiteral("Client package download cancelled [%1]").arg(strName));
            service.Raise(131);
            return;
        }
        const QByteArray data = in.read(chunk);
        if (data.isEmpty() && done < size)
            return fail(QStringLiteral("read error"));
        if (out.write(data) != data.size())
            return fail(QStringLiteral("write error"));
        hash.addData(data);
        done += data.size();
        const int progress = size > 0 ? static_cast<int>(done * 100 / size) : 100;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.nProgress = qMin(progress, 99);
        }
        service.Raise(129);
        std::this_thread::sleep_until(start + std::chrono::milliseconds(kDownloadMs * (i + 1) / kDownloadChunks));
        if (size == 0)
            break;
    }
    if (!out.flush())
        return fail(QStringLiteral("write error"));
    out.close();
    if (hash.result().toHex() != baSha256)
        return fail(QStringLiteral("checksum mismatch"));
    QFile::remove(target);
    if (!QFile::rename(part, target))
        return fail(QStringLiteral("cannot rename"));
    Finish(StateDownloaded, 100, target);
    SVC_LOG(2, QStringLiteral("Client package downloaded [%1]").arg(strName));
    service.Raise(129);
    service.Raise(130);
}

void JoinThreads()
{
    UpgradeState& s = S();
    std::thread lookup;
    std::thread download;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        lookup.swap(s.lookup);
        download.swap(s.download);
    }
    if (lookup.joinable())
        lookup.join();
    if (download.joinable())
        download.join();
}

} // namespace

namespace Svc {
namespace Upgrade {

void Shutdown()
{
    UpgradeState& s = S();
    s.cancel = true;
    JoinThreads();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.nState = StateNone;
    s.nProgress = 0;
    s.strType.clear();
    s.strName.clear();
    s.strSource.clear();
    s.baSha256.clear();
    s.strDownloaded.clear();
    s.bDownloading = false;
    s.bOverride = false;
    s.strOverrideVersion.clear();
    s.cancel = false;
}

} // namespace Upgrade
} // namespace Svc

using namespace Svc;

int CServiceManager::QueryUpgradeInfo()
{
    return Run("QueryUpgradeInfo", []() -> int {
        UpgradeState& s = S();
        // Callers one at a time, so no lookup is assigned over a running one
        // (the lookup thread itself never takes this lock).
        static std::mutex callers;
        std::lock_guard<std::mutex> serial(callers);
        std::thread previous;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            previous.swap(s.lookup);
        }
        if (previous.joinable())
            previous.join();
        std::thread lookup([] {
            Apply(LookUp());
            Service::Instance().Raise(128);
        });
        std::lock_guard<std::mutex> lock(s.mutex);
        s.lookup = std::move(lookup);
        return 0;
    });
}

int CServiceManager::CheckUpgradeInfo()
{
    return Run("CheckUpgradeInfo", []() -> int {
        const LookupResult r = LookUp();
        Apply(r);
        UpgradeState& s = S();
        bool goAhead = false;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            if (!s.bDownloading && !s.strName.empty() && (s.nState == StateChecked || s.nState == StateFailed)) {
                // A found package is cleared to download; a failed one is
                // announced again so that it can be retried.
                if (s.nState == StateChecked) {
                    s.nState = StateDownloading;
                    s.nProgress = 0;
                }
                goAhead = true;
            }
        }
        if (goAhead)
            Service::Instance().Raise(132);
        return r.nCode;
    });
}

int CServiceManager::GetCheckUpgradeInfo(CDeviceBean& oPackage)
{
    return Run("GetCheckUpgradeInfo", [&]() -> int {
        UpgradeState& s = S();
        std::lock_guard<std::mutex> lock(s.mutex);
        oPackage = CDeviceBean();
        oPackage.strPackageType = s.strType;
        oPackage.strPackageName = s.strName;
        oPackage.nUpgradeState = s.nState;
        oPackage.nDownloadProgress = s.nProgress;
        return 0;
    });
}

int CServiceManager::Download(CDeviceBean oPackage)
{
    return Run("Download", [&]() -> int {
        if (oPackage.strPackageType != kPackageType || oPackage.strPackageName.empty())
            return SVC_ERR_INVALID_PARAMETER;
        UpgradeState& s = S();
        std::thread previous;
        QString source;
        QByteArray sha;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            if (s.strName.empty() || oPackage.strPackageName != s.strName)
                return SVC_ERR_OBJECT_NOT_FOUND;
            if (s.bDownloading)
                return 0;
            s.bDownloading = true;
            s.nState = StateDownloading;
            s.nProgress = 0;
            s.strDownloaded.clear();
            s.cancel = false;
            previous.swap(s.download);
            source = s.strSource;
            sha = s.baSha256;
        }
        if (previous.joinable())
            previous.join();
        std::thread worker(RunDownload, source, QString::fromStdString(oPackage.strPackageName), sha);
        std::lock_guard<std::mutex> lock(s.mutex);
        s.download = std::move(worker);
        return 0;
    });
}

int CServiceManager::CancelDownload()
{
    return Run("CancelDownload", []() -> int {
        UpgradeState& s = S();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.bDownloading)
            s.cancel = true;
        return 0;
    });
}

int CServiceManager::GetFilePath(QString& strPath)
{
    return Run("GetFilePath", [&]() -> int {
        UpgradeState& s = S();
        std::lock_guard<std::mutex> lock(s.mutex);
        strPath = s.nState == StateDownloaded ? s.strDownloaded : QString();
        return strPath.isEmpty() ? int(SVC_ERR_OBJECT_NOT_FOUND) : SVC_OK;
    });
}

void SimControl::SetUpgradeAvailable(const std::string& strVersion)
{
    if (!Svc::ControlEnabled())
        return;
    UpgradeState& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.bOverride = true;
    s.strOverrideVersion = strVersion;
}
