#pragma once
// The floor under an import: the same rows and pictures written by plain
// SQLite into a database of their own, beside the service's store and set up
// as it is (WAL, FULL synchronous), the same number of rows a transaction
// as the import commits. What an import takes beyond this is the client's
// and the service's own work.
#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <functional>

#include <sqlite3.h>

struct BulkRow
{
    QByteArray name;
    QByteArray number;
    QByteArray photo;
    QByteArray photoName;
};

// Milliseconds to insert nRows rows (row i filled by fill) into a fresh
// database at strPath, nPerCommit rows a transaction, each row with a
// membership row beside it as the libraries keep them; -1 on a failure.
inline double PlainBulkInsertMs(const QString& strPath, int nRows, int nPerCommit, const std::function<void(int, BulkRow&)>& fill)
{
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(strPath + QLatin1String(suffix));
    sqlite3* db = nullptr;
    if (sqlite3_open(strPath.toUtf8().constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE rows(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, number TEXT, photo BLOB, photo_name TEXT);"
                     "CREATE TABLE members(lib_id INTEGER, row_id INTEGER, PRIMARY KEY(lib_id, row_id));",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_stmt* member = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO rows(name, number, photo, photo_name) VALUES(?1, ?2, ?3, ?4)", -1, &row, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO members(lib_id, row_id) VALUES(1, ?1)", -1, &member, nullptr);
    bool ok = row && member;
    QElapsedTimer t;
    t.start();
    BulkRow r;
    for (int i = 0; ok && i < nRows; ++i) {
        if (i % nPerCommit == 0)
            ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        fill(i, r);
        sqlite3_bind_text(row, 1, r.name.constData(), r.name.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(row, 2, r.number.constData(), r.number.size(), SQLITE_TRANSIENT);
        if (r.photo.isEmpty())
            sqlite3_bind_null(row, 3);
        else
            sqlite3_bind_blob(row, 3, r.photo.constData(), r.photo.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(row, 4, r.photoName.constData(), r.photoName.size(), SQLITE_TRANSIENT);
        ok = ok && sqlite3_step(row) == SQLITE_DONE;
        sqlite3_reset(row);
        sqlite3_bind_int64(member, 1, sqlite3_last_insert_rowid(db));
        ok = ok && sqlite3_step(member) == SQLITE_DONE;
        sqlite3_reset(member);
        if (ok && ((i + 1) % nPerCommit == 0 || i + 1 == nRows))
            ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    sqlite3_finalize(row);
    sqlite3_finalize(member);
    sqlite3_close(db);
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(strPath + QLatin1String(suffix));
    return ok ? ms : -1;
}
