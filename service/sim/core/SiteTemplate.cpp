#include "SiteTemplate.h"

#include "Clock.h"
#include "Control.h"
#include "Crypto.h"
#include "Log.h"
#include "Store.h"
#include "SiteKeys.h"
#include "CommonUtil.h"
#include "SimControl.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QFile>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <sqlite3.h>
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

    bool operator==(const Origin& o) const
    {
        return fixture == o.fixture && description == o.description && keyFile == o.keyFile
               && operatorSetup == o.operatorSetup && fastHash == o.fastHash && fixedClock == o.fixedClock;
    }
};

QByteArray FileDigest(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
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

bool StillFresh(const Copy& c, const Origin& now)
{
    if (!c.db || !(c.origin == now) || now.description.isEmpty() || now.keyFile.isEmpty())
        return false;
    const long long age = SteadyMs() - c.nTakenMs;
    const long long clock = Clock::NowMs();
    if (age < 0 || age >= kFreshForMs || HourOf(clock) != HourOf(c.nClockMs))
        return false;
    // A clock that was moved since is another time of the site.
    return now.fixedClock ? clock == c.nClockMs : std::llabs(clock - c.nClockMs - age) < 2000;
}

} // namespace

bool Restore(sqlite3* pDb)
{
    const Origin now = Now();
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!StillFresh(g_copy, now))
        return false;
    // The pictures first: a store without them would be a site half built.
    const QString folder = CCommonUtil::GetPicTempDir();
    for (const auto& picture : g_copy.pictures) {
        QFile out(folder + picture.first);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(picture.second) != picture.second.size())
            return false;
    }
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
    Drop();
    g_copy = std::move(c);
}

void Forget()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Drop();
}

} // namespace SiteTemplate
} // namespace Svc
