#include "Store.h"
#include "Clock.h"
#include "Control.h"
#include "Crypto.h"
#include "Log.h"
#include "Paths.h"
#include "SiteTemplate.h"
#include "StartupRecord.h"
#include "TaskPool.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "SvcResult.h"

#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <list>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

namespace Svc {

// ---------------------------------------------------------------- Space

namespace Space {
namespace {
thread_local bool t_spaceFailed = false;
} // namespace

bool Failed() { return t_spaceFailed; }

void Note() { t_spaceFailed = true; }

bool Reset()
{
    const bool was = t_spaceFailed;
    t_spaceFailed = false;
    return was;
}

bool IsSpaceErrno(int nErrno)
{
    // EFBIG: the file may not grow (a size limit), as full for this file.
    return nErrno == ENOSPC || nErrno == EDQUOT || nErrno == EFBIG;
}

int Code(int nCode)
{
    const bool writeFailure = nCode == SVC_ERR_DB_OPERATION_FAILED || nCode == SVC_ERR_IO_FAILED || nCode == SVC_ERR_FILE_WRITE_FAILED;
    return writeFailure && t_spaceFailed ? int(SVC_ERR_DISK_SPACE_NOT_ENOUGH) : nCode;
}

Scope::~Scope()
{
    if (m_outer)
        t_spaceFailed = true;
}

} // namespace Space

// ---------------------------------------------------------------- Stmt

namespace {

// Notes a failed statement's cause when it was space: SQLite answers a
// write that found no room (ENOSPC) as full, one past a file size limit
// (EFBIG) as an I/O error whose errno it does not always keep, so the errno
// the call left (nErrno, read right after it) counts too.
void NoteFailure(sqlite3* db, int rc, int nErrno)
{
    const int primary = rc & 0xff;
    const bool io = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
    if (primary == SQLITE_FULL
        || (io && (Space::IsSpaceErrno(nErrno) || (db && Space::IsSpaceErrno(sqlite3_system_errno(db))))))
        Space::Note();
}

std::atomic<unsigned long long> g_commits{0};
// SQLite reports a commit before it is visible to other connections; the
// count moves on only once the statement that committed has returned, so a
// reader that saw the old count never keeps a result of the old tables
// under the new count.
thread_local bool t_committing = false;

int OnCommit(void*)
{
    t_committing = true;
    return 0;
}

void CountCommit()
{
    if (t_committing) {
        t_committing = false;
        g_commits.fetch_add(1);
    }
}

struct ReadFault
{
    std::atomic<bool> armed{false};
    std::atomic<int> failed{0};
    std::mutex mutex;
    std::string fragment;
};

ReadFault& ReadFaults()
{
    static auto* f = new ReadFault;
    return *f;
}

// Whether the test control wants this statement to fail as a read.
bool ReadFails(const char* szSql)
{
    ReadFault& f = ReadFaults();
    if (!f.armed.load(std::memory_order_relaxed))
        return false;
    while (*szSql == ' ' || *szSql == '\n')
        ++szSql;
    if (std::strncmp(szSql, "SELECT", 6) != 0)
        return false;
    std::lock_guard<std::mutex> lock(f.mutex);
    if (f.fragment.empty() || std::strstr(szSql, f.fragment.c_str()) == nullptr)
        return false;
    ++f.failed;
    return true;
}

// Prepared statements kept per connection for the next Stmt of the same
// text: the service runs a few hundred statements over and over, and
// preparing them again was most of the time of a site build. A statement
// in use is never handed out twice; the least recently used go first.
class StmtCache
{
public:
    static StmtCache& Instance()
    {
        static auto* c = new StmtCache; // used by threads that may outlive static destruction
        return *c;
    }

    sqlite3_stmt* Take(sqlite3* db, const char* szSql)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto conn = m_conns.find(db);
        if (conn == m_conns.end())
            return nullptr;
        Conn& c = conn->second;
        auto it = c.index.find(szSql);
        if (it == c.index.end())
            return nullptr;
        sqlite3_stmt* stmt = it->second->second;
        c.lru.erase(it->second);
        c.index.erase(it);
        return stmt;
    }

    // Connections the store opened and closes; a statement of any other
    // connection is finalized as before, so it cannot outlive its connection.
    void Register(sqlite3* db)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_conns[db];
    }

    // Keeps a statement done with (reset, bindings cleared).
    void Give(sqlite3* db, sqlite3_stmt* stmt)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto conn = m_conns.find(db);
        if (conn == m_conns.end()) {
            sqlite3_finalize(stmt);
            return;
        }
        Conn& c = conn->second;
        c.lru.emplace_front(std::string(sqlite3_sql(stmt)), stmt);
        c.index.emplace(c.lru.front().first, c.lru.begin());
        if (c.lru.size() > kPerConnection) {
            auto last = std::prev(c.lru.end());
            for (auto range = c.index.equal_range(last->first); range.first != range.second; ++range.first) {
                if (range.first->second == last) {
                    c.index.erase(range.first);
                    break;
                }
            }
            sqlite3_finalize(last->second);
            c.lru.erase(last);
        }
    }

    // Before a connection closes: its statements go with it.
    void Drop(sqlite3* db)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto conn = m_conns.find(db);
        if (conn == m_conns.end())
            return;
        for (auto& entry : conn->second.lru)
            sqlite3_finalize(entry.second);
        m_conns.erase(conn);
    }

private:
    static constexpr size_t kPerConnection = 256;
    using Lru = std::list<std::pair<std::string, sqlite3_stmt*>>;
    struct Conn
    {
        Lru lru;
        std::unordered_multimap<std::string, Lru::iterator> index;
    };
    std::mutex m_mutex;
    std::unordered_map<sqlite3*, Conn> m_conns;
};

} // namespace

void Store::FailReads(const std::string& strFragment)
{
    if (!ControlEnabled())
        return;
    ReadFault& f = ReadFaults();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.fragment = strFragment;
    f.failed = 0;
    f.armed.store(!strFragment.empty());
}

int Store::FailedReads()
{
    return ReadFaults().failed.load();
}

Stmt::Stmt(sqlite3* pDb, const char* szSql) : m_db(pDb)
{
    if (!pDb) {
        m_rc = SQLITE_MISUSE;
        return;
    }
    if (ReadFails(szSql)) {
        SVC_LOG(4, QStringLiteral("SQL read failed by the test control [%1]").arg(QString::fromUtf8(szSql)));
        m_rc = SQLITE_IOERR;
        return;
    }
    m_stmt = StmtCache::Instance().Take(pDb, szSql);
    if (m_stmt) {
        m_rc = SQLITE_OK;
        return;
    }
    m_rc = sqlite3_prepare_v3(pDb, szSql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
    if (m_rc != SQLITE_OK) {
        SVC_LOG(4, QStringLiteral("SQL prepare failed [%1]: %2").arg(QString::fromUtf8(szSql), QString::fromUtf8(sqlite3_errmsg(pDb))));
        m_stmt = nullptr;
    }
}

Stmt::~Stmt()
{
    if (!m_stmt)
        return;
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    StmtCache::Instance().Give(m_db, m_stmt);
}

Stmt& Stmt::Bind(int nIndex, long long nValue)
{
    if (m_stmt)
        sqlite3_bind_int64(m_stmt, nIndex, nValue);
    return *this;
}

Stmt& Stmt::Bind(int nIndex, const std::string& strValue)
{
    if (m_stmt)
        sqlite3_bind_text(m_stmt, nIndex, strValue.data(), static_cast<int>(strValue.size()), SQLITE_TRANSIENT);
    return *this;
}

Stmt& Stmt::BindBlob(int nIndex, const QByteArray& data)
{
    if (m_stmt)
        sqlite3_bind_blob(m_stmt, nIndex, data.constData(), data.size(), SQLITE_TRANSIENT);
    return *this;
}

Stmt& Stmt::BindNull(int nIndex)
{
    if (m_stmt)
        sqlite3_bind_null(m_stmt, nIndex);
    return *this;
}

bool Stmt::Step()
{
    if (!m_stmt)
        return false;
    errno = 0;
    m_rc = sqlite3_step(m_stmt);
    if (m_rc == SQLITE_ROW)
        return true;
    const int error = errno;
    CountCommit();
    if (m_rc != SQLITE_DONE) {
        NoteFailure(m_db, m_rc, error);
        SVC_LOG(4, QStringLiteral("SQL step failed: %1").arg(QString::fromUtf8(sqlite3_errmsg(m_db))));
    }
    return false;
}

int Stmt::Finished() const
{
    return m_stmt && m_rc == SQLITE_DONE ? 0 : SVC_ERR_DB_OPERATION_FAILED;
}

bool Stmt::Exec()
{
    Step();
    return m_rc == SQLITE_DONE || m_rc == SQLITE_ROW;
}

void Stmt::Reset()
{
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
}

long long Stmt::Int64(int nCol) const { return m_stmt ? sqlite3_column_int64(m_stmt, nCol) : 0; }

std::string Stmt::Text(int nCol) const
{
    if (!m_stmt)
        return std::string();
    const unsigned char* p = sqlite3_column_text(m_stmt, nCol);
    return p ? std::string(reinterpret_cast<const char*>(p), sqlite3_column_bytes(m_stmt, nCol)) : std::string();
}

const char* Stmt::TextData(int nCol, int& nBytes) const
{
    nBytes = 0;
    if (!m_stmt)
        return nullptr;
    const unsigned char* p = sqlite3_column_text(m_stmt, nCol);
    if (p)
        nBytes = sqlite3_column_bytes(m_stmt, nCol);
    return reinterpret_cast<const char*>(p);
}

QByteArray Stmt::Blob(int nCol) const
{
    if (!m_stmt)
        return QByteArray();
    const void* p = sqlite3_column_blob(m_stmt, nCol);
    return p ? QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(m_stmt, nCol)) : QByteArray();
}

bool Stmt::IsNull(int nCol) const { return !m_stmt || sqlite3_column_type(m_stmt, nCol) == SQLITE_NULL; }

// ---------------------------------------------------------------- Migrations

namespace {

struct Migration
{
    std::string module;
    int step;
    const char* sql;
};

std::vector<Migration>& Registry()
{
    static std::vector<Migration> s;
    return s;
}

} // namespace

bool Migrations::Register(const char* szModule, int nStep, const char* szSql)
{
    Registry().push_back({szModule, nStep, szSql});
    return true;
}

int Migrations::Apply(sqlite3* pDb, QString* pError)
{
    const auto reason = [pDb, pError] {
        if (pError)
            *pError = QString::fromUtf8(sqlite3_errmsg(pDb));
    };
    if (!Store::Exec(pDb, "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT)")
        || !Store::Exec(pDb, "CREATE TABLE IF NOT EXISTS schema_migrations(module TEXT NOT NULL, step INTEGER NOT NULL,"
                             " applied_at INTEGER NOT NULL, PRIMARY KEY(module, step))")) {
        reason();
        return SVC_ERR_DB_OPERATION_FAILED;
    }
    std::vector<Migration> steps = Registry();
    std::sort(steps.begin(), steps.end(), [](const Migration& a, const Migration& b) {
        return a.module != b.module ? a.module < b.module : a.step < b.step;
    });
    // Two steps under one name would leave one of them silently unapplied.
    for (size_t i = 1; i < steps.size(); ++i)
        if (steps[i].module == steps[i - 1].module && steps[i].step == steps[i - 1].step)
            qFatal("migration %s/%d registered twice", steps[i].module.c_str(), steps[i].step);
    for (const Migration& m : steps) {
        Stmt check(pDb, "SELECT 1 FROM schema_migrations WHERE module=?1 AND step=?2");
        check.Bind(1, m.module).Bind(2, m.step);
        if (check.Step())
            continue;
        // A step whose record cannot be read may have run already: running
        // it again could apply a data change twice.
        if (const int rc = check.Finished()) {
            reason();
            return rc;
        }
        if (!Store::Exec(pDb, "BEGIN IMMEDIATE")) {
            reason();
            return SVC_ERR_DB_OPERATION_FAILED;
        }
        bool ok = Store::Exec(pDb, m.sql);
        if (ok) {
            Stmt mark(pDb, "INSERT INTO schema_migrations(module, step, applied_at) VALUES(?1, ?2, ?3)");
            mark.Bind(1, m.module).Bind(2, m.step).Bind(3, QDateTime::currentSecsSinceEpoch());
            ok = mark.Exec();
        }
        if (ok) {
            Stmt version(pDb, "INSERT INTO meta(key, value) VALUES('schema_version',"
                              " (SELECT COUNT(*) FROM schema_migrations))"
                              " ON CONFLICT(key) DO UPDATE SET value=excluded.value");
            ok = version.Exec();
        }
        if (!ok || !Store::Exec(pDb, "COMMIT")) {
            reason();
            Store::Exec(pDb, "ROLLBACK");
            SVC_LOG(5, QStringLiteral("Schema step %1.%2 failed").arg(QString::fromStdString(m.module)).arg(m.step));
            return SVC_ERR_DB_OPERATION_FAILED;
        }
    }
    return 0;
}

// ---------------------------------------------------------------- Store

namespace {

// Connections open now, for the memory figures of the long-run benchmark.
std::atomic<int> g_openConnections{0};

void CloseConnection(sqlite3* db)
{
    if (db)
        StmtCache::Instance().Drop(db);
    if (db && sqlite3_close_v2(db) == SQLITE_OK)
        --g_openConnections;
}

// Connections of threads that ended, for the next thread to take: a new
// connection reads the whole schema at its first statement and starts on a
// cold page cache with no statement prepared, a few milliseconds that a
// short-lived worker (an export, a page's read) paid every time.
struct IdleConnections
{
    static const size_t kKept = 4;
    std::mutex mutex;
    std::vector<std::pair<sqlite3*, int>> idle; // connection, store generation
    std::atomic<bool> bRefilling{false};        // a spare is being made

    static IdleConnections& Instance()
    {
        static auto* c = new IdleConnections; // used by threads that may outlive static destruction
        return *c;
    }
    void Give(sqlite3* db, int nGeneration)
    {
        if (!db)
            return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (nGeneration == Store::Instance().Generation() && idle.size() < kKept) {
                idle.emplace_back(db, nGeneration);
                return;
            }
        }
        CloseConnection(db);
    }
    // A connection of the store of nGeneration, or null; bEmptied: none is left.
    sqlite3* Take(int nGeneration, bool& bEmptied)
    {
        std::vector<sqlite3*> stale;
        sqlite3* db = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex);
            while (!idle.empty() && !db) {
                const std::pair<sqlite3*, int> last = idle.back();
                idle.pop_back();
                if (last.second == nGeneration)
                    db = last.first;
                else
                    stale.push_back(last.first);
            }
            bEmptied = idle.empty();
        }
        for (sqlite3* s : stale)
            CloseConnection(s);
        return db;
    }
    void CloseAll()
    {
        std::vector<std::pair<sqlite3*, int>> all;
        {
            std::lock_guard<std::mutex> lock(mutex);
            all.swap(idle);
        }
        for (const auto& c : all)
            CloseConnection(c.first);
    }
};

struct ThreadConnection
{
    sqlite3* db = nullptr;
    int generation = 0;
    ~ThreadConnection()
    {
        IdleConnections::Instance().Give(db, generation);
    }
};

thread_local ThreadConnection t_connection;

// What the Write under way on this thread runs once it has committed.
struct WriteUnderWay
{
    bool bIn = false;
    unsigned long long nSerial = 0;
    std::vector<std::function<void()>> done;
};
thread_local WriteUnderWay t_write;

} // namespace

int Store::OpenConnections() { return g_openConnections.load(); }

unsigned long long Store::Commits()
{
    CountCommit(); // a commit of this thread's own raw statement
    return g_commits.load();
}

Store& Store::Instance()
{
    static Store* s = new Store; // used by threads that may outlive static destruction
    return *s;
}

QString Store::Path() const { return DataDir() + QStringLiteral("svc.db"); }

bool Store::Exec(sqlite3* pDb, const char* szSql)
{
    char* err = nullptr;
    errno = 0;
    const int rc = sqlite3_exec(pDb, szSql, nullptr, nullptr, &err);
    const int error = errno;
    CountCommit();
    if (rc != SQLITE_OK) {
        NoteFailure(pDb, rc, error);
        SVC_LOG(4, QStringLiteral("SQL failed [%1]: %2").arg(QString::fromUtf8(szSql).left(200), QString::fromUtf8(err ? err : "")));
        sqlite3_free(err);
        return false;
    }
    return true;
}

sqlite3* Store::OpenConnection(QString* pError, int* pCode)
{
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(Path());
    const int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        if (pError)
            *pError = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        if (pCode)
            *pCode = rc;
        sqlite3_close_v2(db);
        return nullptr;
    }
    ++g_openConnections;
    StmtCache::Instance().Register(db);
    sqlite3_busy_timeout(db, 10000);
    sqlite3_commit_hook(db, OnCommit, nullptr);
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db, "PRAGMA synchronous=FULL");
    Exec(db, "PRAGMA foreign_keys=ON");
    return db;
}

namespace {

const char* const kStoreFileSuffixes[] = {"", "-wal", "-shm"};

// Only these mean the file itself is damaged; a full disk, a read-only
// folder or a locked file leave a healthy store that must stay where it is.
bool IsCorruption(int nSqliteCode)
{
    const int primary = nSqliteCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

QString MarkerPath(const QString& strStore) { return strStore + QStringLiteral(".set-aside"); }

// A store closed cleanly leaves a stamp of its file beside it. The next
// start skips the full check when the file is still that file, unchanged,
// and has no WAL to apply, as a file system skips its check after a clean
// unmount; the stamp goes at every open, so a run that ends any other way
// is checked at the next start. The stamp costs the same for any size of
// store (a digest of every byte took seconds for each start and stop of a
// large one): the file's identity, size and modification time, and a
// digest of its first and last pages, where SQLite keeps its header and
// appends what grows.
QString CleanStampPath(const QString& strStore) { return strStore + QStringLiteral(".clean"); }

QByteArray StoreFileStamp(const QString& strFile)
{
    const QByteArray name = QFile::encodeName(strFile);
    struct stat st;
    if (sodium_init() < 0 || ::stat(name.constData(), &st) != 0)
        return QByteArray();
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    const qint64 kEdge = 64 * 1024;
    QByteArray edges = file.read(kEdge);
    if (file.size() > kEdge && file.seek(std::max(kEdge, file.size() - kEdge)))
        edges += file.read(kEdge);
    if (file.error() != QFileDevice::NoError)
        return QByteArray();
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(edges.constData()), size_t(edges.size()),
                       nullptr, 0);
    return QByteArrayLiteral("2 ") + QByteArray::number(qulonglong(st.st_dev)) + ' ' + QByteArray::number(qulonglong(st.st_ino)) + ' '
           + QByteArray::number(qlonglong(st.st_size)) + ' ' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
           + QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + ' '
           + QByteArray(reinterpret_cast<const char*>(digest), int(sizeof digest)).toHex();
}

bool UnchangedSinceCleanClose(const QString& strStore)
{
    QFile stamp(CleanStampPath(strStore));
    if (!stamp.open(QIODevice::ReadOnly))
        return false;
    const QByteArray expected = stamp.readAll();
    stamp.close();
    if (!stamp.remove())
        return false;
    const QFileInfo wal(strStore + QStringLiteral("-wal"));
    if (wal.exists() && wal.size() > 0)
        return false;
    return !expected.isEmpty() && StoreFileStamp(strStore) == expected;
}

void StampCleanClose(const QString& strStore)
{
    const QByteArray digest = StoreFileStamp(strStore);
    QFile stamp(CleanStampPath(strStore));
    if (digest.isEmpty() || !stamp.open(QIODevice::WriteOnly | QIODevice::Truncate) || stamp.write(digest) != digest.size()) {
        stamp.remove();
        return;
    }
    stamp.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// A store file left read-only (a restore from a backup, a copy) would open
// for reading only, or with a read-only shared-memory file that fails every
// later write: give the owner write access back to all three files.
void MakeStoreWritable(const QString& strStore)
{
    for (const char* suffix : kStoreFileSuffixes) {
        const QString file = strStore + QLatin1String(suffix);
        const QFileInfo info(file);
        if (info.exists() && !(info.permissions() & QFile::WriteOwner)
            && QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner))
            SVC_LOG(3, QStringLiteral("Store file made writable again [%1]").arg(file));
    }
}

} // namespace

int Store::Fail(int nStage, int nCode, const QString& strPath, const QString& strDetail)
{
    m_openResult = nCode;
    return StartupReport::Fail(nStage, nCode, strPath, strDetail);
}

int Store::SetAside(const QString& strWhy)
{
    const QString store = Path();
    const QString aside = store + QStringLiteral(".corrupt-%1").arg(Clock::NowMs() / 1000);
    m_damaged = true; // never start afresh behind the user's back in this run
    // The main file moves first: if it cannot, nothing has changed. Its WAL
    // holds committed pages and goes with it, or the move is undone.
    QFile main(store);
    if (!main.rename(aside)) {
        StartupReport::StoreSetAside(store, true);
        return Fail(STARTUP_STAGE_STORE, SVC_ERR_DB_OPERATION_FAILED, store,
                    QStringLiteral("the store is damaged (%1) and could not be moved aside (%2)").arg(strWhy, main.errorString()));
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        QFile part(store + QLatin1String(suffix));
        if (part.exists() && !part.rename(aside + QLatin1String(suffix))) {
            const QString error = part.errorString();
            QFile::rename(aside, store);
            StartupReport::StoreSetAside(store, true);
            return Fail(STARTUP_STAGE_STORE, SVC_ERR_DB_OPERATION_FAILED, store,
                        QStringLiteral("the store is damaged (%1) and its %2 file could not be moved aside (%3)")
                            .arg(strWhy, QLatin1String(suffix + 1), error));
        }
    }
    // Tells the next start, which builds a fresh store, where the old one went.
    QFile marker(MarkerPath(store));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate) || marker.write(QFile::encodeName(aside)) < 0)
        SVC_LOG(4, QStringLiteral("Cannot note where the damaged store went [%1]").arg(marker.fileName()));
    StartupReport::StoreSetAside(aside, false);
    return Fail(STARTUP_STAGE_STORE, SVC_ERR_DB_OPERATION_FAILED, aside, QStringLiteral("the store is damaged (%1) and was moved aside").arg(strWhy));
}

int Store::Open()
{
    std::lock_guard<std::mutex> lock(m_openMutex);
    if (m_open)
        return SVC_OK;
    if (m_damaged)
        return SVC_ERR_DB_OPERATION_FAILED;
    m_madeEmpty = false;
    const QString folder = DataDir();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir())
        return Fail(STARTUP_STAGE_DATA_FOLDER, SVC_ERR_DB_CONNECT_FAILED, folder, QStringLiteral("the data folder does not exist and cannot be made"));
    if (!folderInfo.isWritable())
        return Fail(STARTUP_STAGE_DATA_FOLDER, SVC_ERR_DB_CONNECT_FAILED, folder, QStringLiteral("the data folder is not writable"));
    MakeStoreWritable(Path());

    const bool brandNew = !QFileInfo::exists(Path()) && !QFileInfo::exists(Path() + QStringLiteral("-wal"));
    // SQLite takes an empty file for a new database, and a store that lost
    // its contents would start as a new demo site. A store has been here
    // when its key, a WAL or the stamp of a clean close is beside it.
    if (!brandNew && QFileInfo(Path()).size() == 0
        && (QFileInfo::exists(Crypto::KeyPath()) || QFileInfo::exists(Path() + QStringLiteral("-wal"))
            || QFileInfo::exists(CleanStampPath(Path()))))
        return SetAside(QStringLiteral("the store file is empty"));
    const bool cleanlyClosed = UnchangedSinceCleanClose(Path());
    QString error;
    int code = 0;
    sqlite3* db = OpenConnection(&error, &code);
    if (!db) {
        if (IsCorruption(code))
            return SetAside(error);
        return Fail(STARTUP_STAGE_STORE, SVC_ERR_DB_CONNECT_FAILED, Path(), QStringLiteral("the store cannot be opened (%1)").arg(error));
    }
    if (!cleanlyClosed) {
        Stmt check(db, "PRAGMA quick_check");
        const bool row = check.Step();
        const int rc = check.Error();
        const QString verdict = row ? check.QText(0) : QString::fromUtf8(sqlite3_errmsg(db));
        if (!row || verdict != QLatin1String("ok")) {
            // Closing must not checkpoint into the file or drop its WAL.
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            CloseConnection(db);
            if (row || IsCorruption(rc))
                return SetAside(verdict.left(200));
            return Fail(STARTUP_STAGE_STORE, SVC_ERR_DB_CONNECT_FAILED, Path(), QStringLiteral("the store cannot be read (%1)").arg(verdict));
        }
    }
    // A store that opens but cannot take a write lock (read-only file or
    // folder, another process holding it) is not usable either.
    if (sqlite3_db_readonly(db, "main") == 1 || !Exec(db, "BEGIN IMMEDIATE") || !Exec(db, "ROLLBACK")) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
        CloseConnection(db);
        return Fail(STARTUP_STAGE_STORE, SVC_ERR_DB_CONNECT_FAILED, Path(), QStringLiteral("the store cannot be written (%1)").arg(error));
    }
    std::lock_guard<std::mutex> writeLock(m_writeMutex);
    const bool copied = brandNew && SiteReuseWanted() && SiteTemplate::Restore(db);
    m_madeEmpty = brandNew && !copied;
    const int rc = Migrations::Apply(db, &error);
    if (rc != 0) {
        CloseConnection(db);
        return Fail(STARTUP_STAGE_STORE, rc, Path(), QStringLiteral("the store's tables cannot be brought up to date (%1)").arg(error));
    }
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    QFile marker(MarkerPath(Path()));
    if (marker.open(QIODevice::ReadOnly)) {
        StartupReport::StoreSetAside(QFile::decodeName(marker.readAll()), false);
        marker.close();
        marker.remove();
    }
    // Hand this connection to the opening thread.
    if (t_connection.db)
        CloseConnection(t_connection.db);
    t_connection.db = db;
    t_connection.generation = m_generation;
    m_openResult = 0;
    m_open = true;
    return SVC_OK;
}

void Store::Close()
{
    std::lock_guard<std::mutex> lock(m_openMutex);
    if (!m_open)
        return;
    {
        std::lock_guard<std::mutex> writeLock(m_writeMutex);
        bool checkpointed = false;
        if (sqlite3* db = Db()) {
            Stmt checkpoint(db, "PRAGMA wal_checkpoint(TRUNCATE)");
            checkpointed = checkpoint.Step() && checkpoint.Int(0) == 0;
        }
        if (checkpointed)
            StampCleanClose(Path());
        m_open = false;
        ++m_generation;
        g_commits.fetch_add(1);
    }
    if (t_connection.db) {
        CloseConnection(t_connection.db);
        t_connection.db = nullptr;
    }
    IdleConnections::Instance().CloseAll();
}

void Store::Destroy()
{
    Close();
    std::lock_guard<std::mutex> lock(m_openMutex);
    ++m_generation;
    g_commits.fetch_add(1);
    QFile::remove(Path());
    QFile::remove(Path() + QStringLiteral("-wal"));
    QFile::remove(Path() + QStringLiteral("-shm"));
    QFile::remove(MarkerPath(Path()));
    QFile::remove(CleanStampPath(Path()));
    m_openResult = 0;
    m_damaged = false;
}

sqlite3* Store::Db()
{
    if (!m_open && Open() != 0)
        return nullptr;
    if (t_connection.db && t_connection.generation == m_generation)
        return t_connection.db;
    if (t_connection.db)
        CloseConnection(t_connection.db);
    const int generation = m_generation;
    IdleConnections& idle = IdleConnections::Instance();
    bool emptied = false;
    t_connection.db = idle.Take(generation, emptied);
    if (!t_connection.db)
        t_connection.db = OpenConnection(nullptr, nullptr);
    t_connection.generation = generation;
    // The next thread finds one ready: made aside with the schema read.
    if (emptied && !idle.bRefilling.exchange(true)) {
        static auto* spares = new TaskPool(1); // left to the process, as the store
        spares->Post([this, generation] {
            IdleConnections& idle = IdleConnections::Instance();
            sqlite3* spare = nullptr;
            {
                // Only into the store still open: a closed or deleted one
                // must not be made again as an empty file.
                std::lock_guard<std::mutex> lock(m_openMutex);
                if (m_open && m_generation == generation)
                    spare = OpenConnection(nullptr, nullptr);
                if (spare) {
                    Stmt schema(spare, "SELECT COUNT(*) FROM sqlite_master");
                    schema.Step();
                }
            }
            idle.Give(spare, generation);
            idle.bRefilling = false;
        });
    }
    return t_connection.db;
}

int Store::Write(const std::function<int(sqlite3*)>& fn)
{
    sqlite3* db = Db();
    if (!db)
        return OpenResult() ? OpenResult() : 1000;
    // Answers 2075 for this write's own failure for want of space; the
    // note stays for the operation around it.
    Space::Scope space;
    std::lock_guard<std::mutex> lock(m_writeMutex);
    if (!Exec(db, "BEGIN IMMEDIATE"))
        return Space::Code(SVC_ERR_DB_OPERATION_FAILED);
    struct UnderWay
    {
        UnderWay()
        {
            static std::atomic<unsigned long long> serials{0};
            t_write.bIn = true;
            t_write.nSerial = ++serials;
        }
        ~UnderWay()
        {
            t_write.bIn = false;
            t_write.done.clear();
        }
    } underWay;
    int rc = 0;
    try {
        rc = fn(db);
    } catch (...) {
        Exec(db, "ROLLBACK");
        throw;
    }
    if (rc != 0) {
        Exec(db, "ROLLBACK");
        return Space::Code(rc);
    }
    if (!Exec(db, "COMMIT")) {
        Exec(db, "ROLLBACK");
        return Space::Code(SVC_ERR_DB_OPERATION_FAILED);
    }
    std::vector<std::function<void()>> done;
    done.swap(t_write.done);
    t_write.bIn = false;
    for (const std::function<void()>& f : done)
        f();
    return 0;
}

unsigned long long Store::CurrentWrite()
{
    return t_write.bIn ? t_write.nSerial : 0;
}

bool Store::AfterCommit(std::function<void()> fnDone)
{
    if (!t_write.bIn)
        return false;
    t_write.done.push_back(std::move(fnDone));
    return true;
}

ReadSnapshot::ReadSnapshot(sqlite3* db) : m_db(db), m_own(db && sqlite3_get_autocommit(db) != 0 && Store::Exec(db, "BEGIN")) {}

ReadSnapshot::~ReadSnapshot()
{
    if (m_own && !Store::Exec(m_db, "COMMIT"))
        Store::Exec(m_db, "ROLLBACK");
}

} // namespace Svc
