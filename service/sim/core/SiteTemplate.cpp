#include "SiteTemplate.h"

#include "Clock.h"
#include "Control.h"
#include "Crypto.h"
#include "Log.h"
#include "Paths.h"
#include "Store.h"
#include "SiteKeys.h"
#include "CommonUtil.h"
#include "SimControl.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDataStream>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Svc {
namespace SiteTemplate {
namespace {

// A copy is taken for a start that builds the same site only this long after.
constexpr long long kFreshForMs = 30 * 1000;

// What a new site is built from besides the clock.
struct Origin
{
    std::string fixture;
    QByteArray description;
    QByteArray keyFile;
    bool operatorSetup = true;
    bool fastHash = false;
    bool fixedClock = false;
    // The library that builds it and the zone it runs in: a copy kept by
    // another process may come from a library built since, or another zone.
    QByteArray library;
    QByteArray zone;

    bool operator==(const Origin& o) const { return Key() == o.Key(); }
    QByteArray Key() const
    {
        return QByteArray(fixture.c_str()) + '\n' + description.toHex() + '\n' + keyFile.toHex() + '\n' + (operatorSetup ? '1' : '0')
               + (fastHash ? '1' : '0') + (fixedClock ? '1' : '0') + '\n' + library + '\n' + zone;
    }
};

QByteArray FileDigest(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The file of this library, as the loader found it: where, which file, and
// when it was written.
QByteArray LibraryIdentity()
{
    static const QByteArray identity = [] {
        Dl_info info;
        struct stat st;
        if (!dladdr(reinterpret_cast<void*>(&LibraryIdentity), &info) || !info.dli_fname || ::stat(info.dli_fname, &st) != 0)
            return QByteArray();
        return QByteArray(info.dli_fname) + ' ' + QByteArray::number(qulonglong(st.st_dev)) + ' ' + QByteArray::number(qulonglong(st.st_ino))
               + ' ' + QByteArray::number(qlonglong(st.st_size)) + ' ' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
               + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
    }();
    return identity;
}

Origin Now()
{
    Origin o;
    o.fixture = SimControl::Fixture();
    o.description = FileDigest(SiteKeys::DescriptionPath(o.fixture));
    o.keyFile = FileDigest(Crypto::KeyPath());
    o.operatorSetup = OperatorSetupWanted();
    o.fastHash = FastPasswordHashing();
    o.fixedClock = Clock::IsFixed();
    o.library = LibraryIdentity();
    o.zone = qgetenv("TZ") + ' ' + QByteArray::number(QDateTime::currentDateTime().offsetFromUtc());
    return o;
}

// The hour a clock time falls in: a copy never crosses one (a day's or an
// hour's records would differ from a site built after it).
QString HourOf(long long nClockMs)
{
    return QDateTime::fromMSecsSinceEpoch(nClockMs).toString(QStringLiteral("yyyyMMddHH"));
}

long long SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Copy
{
    sqlite3* db = nullptr; // in memory
    Origin origin;
    long long nClockMs = 0;
    long long nTakenMs = 0;
    std::vector<std::pair<QString, QByteArray>> pictures;
};

std::mutex g_mutex;
Copy g_copy;
// The folder a test run's processes keep their sites in (SimControl::SetSiteShare),
// and whether this process has started a site of its own yet.
QString g_share;
bool g_started = false;
thread_local int t_starts = 0;

void Drop()
{
    if (g_copy.db)
        sqlite3_close_v2(g_copy.db);
    g_copy = Copy();
}

bool Transfer(sqlite3* pTo, sqlite3* pFrom)
{
    sqlite3_backup* backup = sqlite3_backup_init(pTo, "main", pFrom, "main");
    if (!backup)
        return false;
    const int step = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    return step == SQLITE_DONE && finish == SQLITE_OK;
}

// Whether a site built from the same origin at nClockMs, nAgeMs ago, is
// what building now would store.
bool FreshAt(const Origin& now, long long nClockMs, long long nAgeMs)
{
    if (now.description.isEmpty() || now.keyFile.isEmpty())
        return false;
    const long long clock = Clock::NowMs();
    if (nAgeMs < 0 || nAgeMs >= kFreshForMs || HourOf(clock) != HourOf(nClockMs))
        return false;
    // A clock that was moved since is another time of the site.
    return now.fixedClock ? clock == nClockMs : std::llabs(clock - nClockMs - nAgeMs) < 2000;
}

bool StillFresh(const Copy& c, const Origin& now)
{
    return c.db && c.origin == now && FreshAt(now, c.nClockMs, SteadyMs() - c.nTakenMs);
}

bool WritePictures(const std::vector<std::pair<QString, QByteArray>>& pictures)
{
    const QString folder = CCommonUtil::GetPicTempDir();
    for (const auto& picture : pictures) {
        QFile out(folder + picture.first);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(picture.second) != picture.second.size())
            return false;
    }
    return true;
}

// The run's shared sites: one file per origin, written whole and renamed
// into place, so a reader finds the last one whole or none. The run's
// processes share one key too, the first one's, kept beside them: a site
// is only of use with the key its secrets were sealed with.
const quint32 kShareMagic = 0x43565354; // "CVST"
const quint32 kShareVersion = 1;

QString ShareKeyPath()
{
    return g_share + QStringLiteral("key.bin");
}

QString SharePath(const Origin& o)
{
    return g_share + QStringLiteral("site-%1.bin").arg(QString::fromLatin1(QCryptographicHash::hash(o.Key(), QCryptographicHash::Sha256).toHex().left(32)));
}

// A process starting its first site takes the run's key when it has none.
void AdoptSharedKey()
{
    if (!QFileInfo::exists(Crypto::KeyPath()) && QFileInfo::exists(ShareKeyPath()) && CopyPrivate(ShareKeyPath(), Crypto::KeyPath()))
        Crypto::ResetKey();
}

bool RestoreShared(sqlite3* pDb, const Origin& now, Copy& kept)
{
    QFile in(SharePath(now));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray payload, digest;
    {
        QDataStream outer(in.readAll());
        quint32 magic = 0, version = 0;
        outer >> magic >> version >> payload >> digest;
        // A file cut short or written over is no site: the store would
        // take its pages as they are.
        if (outer.status() != QDataStream::Ok || magic != kShareMagic || version != kShareVersion
            || digest != QCryptographicHash::hash(payload, QCryptographicHash::Sha256))
            return false;
    }
    QDataStream stream(payload);
    QByteArray key, image;
    qint64 clockMs = 0, takenMs = 0;
    quint32 count = 0;
    stream >> key >> clockMs >> takenMs >> count;
    if (stream.status() != QDataStream::Ok || key != now.Key())
        return false;
    const long long age = QDateTime::currentMSecsSinceEpoch() - takenMs;
    if (!FreshAt(now, clockMs, age))
        return false;
    Copy c;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString name;
        QByteArray bytes;
        stream >> name >> bytes;
        // Names of the site's own pictures, never a path.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
            return false;
        c.pictures.emplace_back(name, bytes);
    }
    stream >> image;
    if (stream.status() != QDataStream::Ok || image.isEmpty())
        return false;
    if (sqlite3_open_v2(":memory:", &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(c.db);
        return false;
    }
    auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(image.size())));
    if (!buffer) {
        sqlite3_close_v2(c.db);
        return false;
    }
    std::memcpy(buffer, image.constData(), size_t(image.size()));
    // The store it was copied from keeps a write-ahead log, which a copy in
    // memory cannot have: read as a plain file (the header's two format
    // bytes), it is the same pages.
    if (image.size() > 19 && buffer[18] == 2 && buffer[19] == 2)
        buffer[18] = buffer[19] = 1;
    // The copy owns the buffer from here, also when it refuses it.
    if (sqlite3_deserialize(c.db, "main", buffer, image.size(), image.size(), SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK
        || !WritePictures(c.pictures) || !Transfer(pDb, c.db)) {
        sqlite3_close_v2(c.db);
        return false;
    }
    c.origin = now;
    c.nClockMs = clockMs;
    c.nTakenMs = SteadyMs() - age;
    kept = std::move(c);
    SVC_LOG(2, QStringLiteral("Simulated site copied from the one another process built %1 ms ago [%2]")
                   .arg(age)
                   .arg(QString::fromStdString(now.fixture)));
    return true;
}

// Keeps a site just built for the run's other processes, when it was
// sealed with the run's key (the first process to build one gives it).
void Share(const Copy& c)
{
    if (!MakePrivateDir(g_share))
        return;
    QFile own(Crypto::KeyPath());
    if (!own.open(QIODevice::ReadOnly))
        return;
    const QByteArray key = own.readAll();
    if (!QFileInfo::exists(ShareKeyPath())) {
        // Whole under a name of this process's, then linked into place:
        // linking never replaces a key another process gave first.
        const QString mine = ShareKeyPath() + QStringLiteral(".%1").arg(::getpid());
        const bool linked = SaveWhole(mine, key, 1) == 0 && ::link(QFile::encodeName(mine).constData(), QFile::encodeName(ShareKeyPath()).constData()) == 0;
        QFile::remove(mine);
        if (!linked && !QFileInfo::exists(ShareKeyPath()))
            return;
    }
    QFile shared(ShareKeyPath());
    if (!shared.open(QIODevice::ReadOnly) || shared.readAll() != key)
        return;
    sqlite3_int64 size = 0;
    unsigned char* image = sqlite3_serialize(c.db, "main", &size, 0);
    if (!image)
        return;
    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream << c.origin.Key() << qint64(c.nClockMs) << qint64(QDateTime::currentMSecsSinceEpoch() - (SteadyMs() - c.nTakenMs))
               << quint32(c.pictures.size());
        for (const auto& picture : c.pictures)
            stream << picture.first << picture.second;
        stream << QByteArray::fromRawData(reinterpret_cast<const char*>(image), int(size));
    }
    sqlite3_free(image);
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << kShareMagic << kShareVersion << payload << QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
    }
    // Unshared, the other processes build their sites themselves.
    if (SaveWhole(SharePath(c.origin), bytes, 1) != 0)
        SVC_LOG(3, QStringLiteral("A site could not be kept for the test run [%1]").arg(SharePath(c.origin)));
}

} // namespace

bool Restore(sqlite3* pDb)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // Only a process's first site comes from the run's: after it, a site is
    // copied from this process's own, as before.
    const bool starting = t_starts > 0;
    const bool shared = starting && !g_started && !g_share.isEmpty();
    if (starting)
        g_started = true;
    if (shared)
        AdoptSharedKey();
    const Origin now = Now();
    if (!StillFresh(g_copy, now)) {
        Copy kept;
        if (!shared || !RestoreShared(pDb, now, kept))
            return false;
        Drop();
        g_copy = std::move(kept);
        return true;
    }
    // The pictures first: a store without them would be a site half built.
    if (!WritePictures(g_copy.pictures))
        return false;
    // A failed copy leaves the store as empty as it was (the copy is one
    // transaction), and the site is built instead.
    if (!Transfer(pDb, g_copy.db))
        return false;
    SVC_LOG(2, QStringLiteral("Simulated site copied from the one built %1 ms ago [%2]")
                   .arg(SteadyMs() - g_copy.nTakenMs)
                   .arg(QString::fromStdString(now.fixture)));
    return true;
}

void Capture(sqlite3* pDb)
{
    Copy c;
    c.origin = Now();
    c.nClockMs = Clock::NowMs();
    c.nTakenMs = SteadyMs();
    {
        const QString folder = CCommonUtil::GetPicTempDir();
        Stmt st(pDb, "SELECT file FROM map_pictures");
        while (st.Step()) {
            QFile in(folder + st.QText(0));
            if (!in.open(QIODevice::ReadOnly))
                return;
            c.pictures.emplace_back(st.QText(0), in.readAll());
        }
        if (st.Finished() != 0)
            return;
    }
    if (sqlite3_open_v2(":memory:", &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK
        || !Transfer(c.db, pDb)) {
        sqlite3_close_v2(c.db);
        return;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    g_started = true;
    if (!g_share.isEmpty())
        Share(c);
    Drop();
    g_copy = std::move(c);
}

void Forget()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Drop();
}

StartScope::StartScope()
{
    ++t_starts;
}

StartScope::~StartScope()
{
    --t_starts;
}

void ShareWith(const QString& strFolder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_share = strFolder.isEmpty() || strFolder.endsWith(QLatin1Char('/')) ? strFolder : strFolder + QLatin1Char('/');
}

} // namespace SiteTemplate
} // namespace Svc
