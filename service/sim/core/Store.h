#pragma once
// The service's SQLite store: one database in the data folder, WAL mode,
// FULL synchronous, one connection per thread, one writer at a time. Every
// write is one transaction; values are always bound, never spliced into SQL.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Svc {

class Stmt
{
public:
    Stmt(sqlite3* pDb, const char* szSql);
    ~Stmt();
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    bool Ok() const { return m_stmt != nullptr; }
    // Binds by position, from 1.
    Stmt& Bind(int nIndex, long long nValue);
    Stmt& Bind(int nIndex, int nValue) { return Bind(nIndex, static_cast<long long>(nValue)); }
    Stmt& Bind(int nIndex, const std::string& strValue);
    Stmt& Bind(int nIndex, const QString& strValue) { return Bind(nIndex, strValue.toStdString()); }
    Stmt& Bind(int nIndex, const char* szValue) { return Bind(nIndex, std::string(szValue)); }
    Stmt& BindBlob(int nIndex, const QByteArray& data);
    Stmt& BindNull(int nIndex);

    // True while a row is available; false when done or on error (see Error).
    bool Step();
    // Runs a statement that returns no rows; true on success.
    bool Exec();
    void Reset();

    long long Int64(int nCol) const;
    int Int(int nCol) const { return static_cast<int>(Int64(nCol)); }
    std::string Text(int nCol) const;
    QString QText(int nCol) const { return QString::fromStdString(Text(nCol)); }
    // The column's text where the statement holds it, valid until the next
    // Step or Reset: nothing copied (null and 0 bytes for NULL).
    const char* TextData(int nCol, int& nBytes) const;
    QByteArray Blob(int nCol) const;
    bool IsNull(int nCol) const;
    int Error() const { return m_rc; }
    // After reading the rows to the end: 0, or 1001 when the statement
    // failed, so a broken read is never answered as an empty result.
    int Finished() const;
    // After a Step that found no row: nNotFound when the statement ran,
    // 1001 when it failed, so a broken lookup never reads as "no such object".
    int Absent(int nNotFound) const
    {
        const int rc = Finished();
        return rc ? rc : nNotFound;
    }
    // Steps once for a row that must not be there (a name taken, a window
    // already bound): nFound when there is one, 0 when the statement ran
    // without one, 1001 when it failed, so a broken check never lets a
    // write through.
    int Clash(int nFound)
    {
        return Step() ? nFound : Finished();
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = 0;
};

// A full disk said as such. Every store statement that fails notes whether
// the cause was space (SQLITE_FULL, or an I/O error whose errno is ENOSPC,
// EDQUOT or EFBIG); writers of the service's own files note it the same way.
// A write (Store::Write) and a facade operation (Run in Control.h) answer
// 2075 instead of 1001 when space was the cause, so the user hears "Not
// enough disk space." rather than a store or write failure.
namespace Space {
// Whether a failure for want of space was noted on this thread since the
// last Reset.
bool Failed();
void Note();
// Clears this thread's note and returns what it was, for a caller that
// keeps the note of an outer operation (see Scope).
bool Reset();
// Whether an errno says the disk or the file's room is exhausted.
bool IsSpaceErrno(int nErrno);
// nCode, or 2075 when it is a store or write failure (1001, 6, 8010) and
// space was the cause.
int Code(int nCode);

// Notes of one operation: cleared at the start, and given back to the outer
// operation at the end, so an operation inside another leaves its note there.
class Scope
{
public:
    Scope() : m_outer(Reset()) {}
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    bool m_outer;
};
} // namespace Space

// Schema steps, registered by the modules that own the tables and applied in
// (module, step) order, each once, each in its own transaction.
class Migrations
{
public:
    static bool Register(const char* szModule, int nStep, const char* szSql);
    // pError: SQLite's reason when a step fails, read before the rollback
    // that would replace it with "not an error".
    static int Apply(sqlite3* pDb, QString* pError = nullptr);
};

class Store
{
public:
    static Store& Instance();

    // Opens (creating and migrating) the database: 0; 1001 for a damaged
    // file, which is set aside; 1000 (files untouched) when the folder or
    // the file cannot be opened, read or written.
    int Open();
    bool IsOpen() const { return m_open.load(); }
    // Checkpoints the WAL and closes; connections of other threads reopen on demand.
    void Close();
    // Closes and deletes the database and its WAL (test control).
    void Destroy();
    QString Path() const;
    // Changes whenever the database is closed or replaced, so that what was
    // read from an earlier one is not taken for this one's.
    int Generation() const { return m_generation.load(); }
    // Moves on after every transaction committed on any connection of this
    // process, and when the store is closed or replaced: what was worked out
    // from the tables while it read one value still holds while it does.
    static unsigned long long Commits();
    // The result of the last Open: 0, or why the store is unusable.
    int OpenResult() const { return m_openResult.load(); }
    // Whether the last Open made the file from nothing and built its tables
    // itself (not copied from SiteTemplate.h): a site built into it next may
    // be kept as the copy.
    bool MadeEmpty() const { return m_madeEmpty.load(); }

    // Connections open now, on all threads.
    static int OpenConnections();

    // This thread's connection, opened on demand; null when the store is unusable.
    sqlite3* Db();

    // Runs fn inside one write transaction. fn returns a code: 0 commits,
    // anything else rolls back and is returned. A failed commit answers 1001,
    // and a 1001 whose cause was space answers 2075 (Space::Code).
    int Write(const std::function<int(sqlite3*)>& fn);
    // Inside a Write's fn: runs fnDone once that write has committed, on its
    // thread and still inside it (writes stay in their order), and never
    // if it rolls back; false (and nothing kept) outside a Write.
    static bool AfterCommit(std::function<void()> fnDone);
    // A number of the Write under way on this thread, new for each; 0 outside one.
    static unsigned long long CurrentWrite();

    // Plain statement on this thread's connection (no transaction of its own).
    static bool Exec(sqlite3* pDb, const char* szSql);

    // Test control: every read (a statement that begins with SELECT) whose
    // text holds the fragment fails as on a damaged page, on every
    // connection, while the writes still go through; an empty fragment ends
    // it. A look-up inside a write can so fail alone. No-op unless the test
    // control is on.
    static void FailReads(const std::string& strFragment);
    // Reads failed so since the last FailReads.
    static int FailedReads();

private:
    Store() = default;
    sqlite3* OpenConnection(QString* pError, int* pCode);
    // Records why the store cannot be used, for the start-up report.
    int Fail(int nStage, int nCode, const QString& strPath, const QString& strDetail);
    // Moves a damaged store, its WAL and shared memory aside together: 1001.
    int SetAside(const QString& strWhy);

    std::mutex m_openMutex;
    std::mutex m_writeMutex;
    std::atomic<bool> m_open{false};
    std::atomic<int> m_openResult{0};
    std::atomic<int> m_generation{1};
    std::atomic<bool> m_madeEmpty{false};
    bool m_damaged = false; // a damaged file was set aside: do not start afresh behind the user's back
};

// One read transaction over the statements of a call, on the connection of
// the calling thread: a count and its page, or the rows of a set, see the
// same store. Inside a Write (or another snapshot) it adds nothing: that
// transaction already holds one view.
class ReadSnapshot
{
public:
    explicit ReadSnapshot(sqlite3* db);
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
    sqlite3* m_db;
    bool m_own;
};

} // namespace Svc

#define SVC_CAT2(a, b) a##b
#define SVC_CAT(a, b) SVC_CAT2(a, b)
#define SVC_MIGRATION(module, step, sql) \
    static const bool SVC_CAT(svcMigration_, __LINE__) = ::Svc::Migrations::Register((module), (step), (sql))
