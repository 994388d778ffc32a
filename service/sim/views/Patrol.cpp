// Sequence resources: named lists of channels shown one after another.
#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Names.h"
#include "../core/Control.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../core/SiteSeeds.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <sqlite3.h>

using namespace Svc;

namespace {

// Builds the compact JSON array kept in the res column, one object per channel in list order.
// ResFromJson reads the same four names, so a name changed in only one of the two would read back
// as 0 or empty text from rows already stored. An empty list becomes [], which satisfies the
// column's NOT NULL.
QByteArray ResToJson(const std::vector<CPatrolRes>& vecRes)
{
    QJsonArray arr;
    for (const CPatrolRes& r : vecRes) {
        QJsonObject o;
        // The id goes in as text because JSON numbers are commonly held as doubles, exact only up
        // to 2^53, and a 64-bit id could lose digits.
        o.insert(QStringLiteral("chn"), QString::number(r.lChnId));
        o.insert(QStringLiteral("stream"), r.nStream);
        o.insert(QStringLiteral("preset"), r.nPreset);
        o.insert(QStringLiteral("key"), QString::fromStdString(r.strDevCode));
        arr.append(o);
    }
    return QJsonDocument(arr).toJson(QJsonDocument::Compact);
}

std::vector<CPatrolRes> ResFromJson(const QByteArray& json)
{
    std::vector<CPatrolRes> vecRes;
    // Bytes that are no JSON array give an empty list, not an error, and a value that is missing
    // or of another type becomes 0 or empty text.
    for (const QJsonValue& v : QJsonDocument::fromJson(json).array()) {
        const QJsonObject o = v.toObject();
        CPatrolRes r;
        r.lChnId = o.value(QStringLiteral("chn")).toString().toLongLong();
        r.nStream = o.value(QStringLiteral("stream")).toInt();
        r.nPreset = o.value(QStringLiteral("preset")).toInt();
        r.strDevCode = o.value(QStringLiteral("key")).toString().toStdString();
        vecRes.push_back(r);
    }
    return vecRes;
}

// Name 1..64 characters (not blank), remarks within 512 bytes, interval up to
// a day, at most 256 channels with a main, sub, third or adapting stream.
int CheckSequence(const CPatrolBean& oPatrol)
{
    if (const int rc = CheckText(oPatrol.strName, Name(64)))
        return rc;
    if (const int rc = CheckText(oPatrol.strDesc, Remarks(512).InBytes()))
        return rc;
    if (oPatrol.nInterval < 1 || oPatrol.nInterval > 86400 || oPatrol.vecPatrolRes.size() > 256)
        return int(SVC_ERR_INVALID_PARAMETER);
    for (const CPatrolRes& r : oPatrol.vecPatrolRes) {
        if (r.nStream < 0 || (r.nStream > 2 && r.nStream != 255))
            return int(SVC_ERR_INVALID_PARAMETER);
        if (const int rc = CheckText(r.strDevCode, Optional(256).InBytes()))
            return rc;
    }
    return int(SVC_OK);
}

// Runs on the caller's connection, for both a seeded and an added sequence, and expects a record
// that CheckSequence has passed. oPatrol.lId is set last, so a failure in here leaves it as it
// was.
int InsertSequence(sqlite3* db, CPatrolBean& oPatrol)
{
    // Looked up first so that a taken name gets its own code; left to the UNIQUE column it would
    // only show as a failed insert.
    Stmt dup(db, "SELECT 1 FROM patrols WHERE name=?1");
    dup.Bind(1, oPatrol.strName);
    if (dup.Step())
        return SVC_ERR_ORG_NAME_EXISTS;
    // Step is false both without a row and after an error, so Finished must tell a free name from
    // a failed look-up.
    if (const int rc = dup.Finished())
        return rc;
    Stmt st(db, "INSERT INTO patrols(name, state, descr, interval, res) VALUES(?1, ?2, ?3, ?4, ?5)");
    st.Bind(1, oPatrol.strName).Bind(2, oPatrol.nState).Bind(3, oPatrol.strDesc).Bind(4, oPatrol.nInterval);
    st.BindBlob(5, ResToJson(oPatrol.vecPatrolRes));
    if (!st.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // Holds the id of this connection's latest insert, so it must be read before anything else is
    // inserted on db.
    const long long id = sqlite3_last_insert_rowid(db);
    if (const int rc = KeepNarrowId(db, "patrols", id))
        return rc;
    oPatrol.lId = id;
    return 0;
}

} // namespace

// Takes the same checks and insert as PatrolAddElement, but on the connection it is given, and
// raises no event.
int Svc::Seeds::Sequence(sqlite3* pDb, CPatrolBean& oSequence)
{
    if (const int bad = CheckSequence(oSequence))
        return bad;
    return InsertSequence(pDb, oSequence);
}

int CServiceManager::PatrolAddElement(CPatrolBean& oPatrol)
{
    return Run("PatrolAddElement", [&] {
        if (const int bad = CheckSequence(oPatrol))
            return bad;
        const int rc = Store::Instance().Write([&](sqlite3* db) { return InsertSequence(db, oPatrol); });
        // Raised after Write has returned 0, so a refused or failed change announces nothing.
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_SEQUENCES_CHANGED, oPatrol.lId, 2);
        return rc;
    });
}

int CServiceManager::PatrolModifyElement(CPatrolBean& oPatrol)
{
    return Run("PatrolModifyElement", [&] {
        if (const int bad = CheckSequence(oPatrol))
            return bad;
        const int rc = Store::Instance().Write([&](sqlite3* db) {
            // An UPDATE that matches no row still succeeds in SQLite, so the id is looked up first
            // to report an unknown sequence.
            Stmt known(db, "SELECT 1 FROM patrols WHERE id=?1");
            known.Bind(1, oPatrol.lId);
            if (!known.Step())
                return known.Finished() ? known.Finished() : int(SVC_ERR_OBJECT_NOT_FOUND);
            // The sequence's own row is left out: number 7 saved again under its present name
            // finds no clash, while the name of number 9 is refused.
            Stmt dup(db, "SELECT 1 FROM patrols WHERE name=?1 AND id<>?2");
            dup.Bind(1, oPatrol.strName).Bind(2, oPatrol.lId);
            if (const int taken = dup.Clash(SVC_ERR_ORG_NAME_EXISTS))
                return taken;
            Stmt st(db, "UPDATE patrols SET name=?2, state=?3, descr=?4, interval=?5, res=?6 WHERE id=?1");
            st.Bind(1, oPatrol.lId).Bind(2, oPatrol.strName).Bind(3, oPatrol.nState).Bind(4, oPatrol.strDesc);
            st.Bind(5, oPatrol.nInterval);
            st.BindBlob(6, ResToJson(oPatrol.vecPatrolRes));
            return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_SEQUENCES_CHANGED, oPatrol.lId, 2);
        return rc;
    });
}

int CServiceManager::PatrolGetElement(long long lId, CPatrolBean& oPatrol)
{
    return Run("PatrolGetElement", [&]() -> int {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        Stmt st(db, "SELECT id, name, state, descr, interval, res FROM patrols WHERE id=?1");
        st.Bind(1, lId);
        if (!st.Step())
            return st.Absent(SVC_ERR_INVALID_PARAMETER);
        // Reset only once a row was found, so a failed look-up leaves the caller's record
        // untouched.
        oPatrol = CPatrolBean();
        oPatrol.lId = st.Int64(0);
        oPatrol.strName = st.Text(1);
        oPatrol.nState = st.Int(2);
        oPatrol.strDesc = st.Text(3);
        oPatrol.nInterval = st.Int(4);
        oPatrol.vecPatrolRes = ResFromJson(st.Blob(5));
        return 0;
    });
}

// Every sequence resource, by name; nWithRes 0 leaves the channel lists out.
int CServiceManager::PatrolQueryElement(std::list<CPatrolBean>& listPatrol, int nWithRes)
{
    // Emptied before Run and filled only by the swap after a complete read, so a failure leaves an
    // empty list, never a partial one.
    listPatrol.clear();
    return Run("PatrolQueryElement", [&] {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id, name, state, descr, interval, res FROM patrols ORDER BY name, id");
        std::list<CPatrolBean> found;
        while (st.Step()) {
            CPatrolBean patrol;
            patrol.lId = st.Int64(0);
            patrol.strName = st.Text(1);
            patrol.nState = st.Int(2);
            patrol.strDesc = st.Text(3);
            patrol.nInterval = st.Int(4);
            if (nWithRes != 0)
                patrol.vecPatrolRes = ResFromJson(st.Blob(5));
            found.push_back(patrol);
        }
        if (const int rc = st.Finished())
            return rc;
        listPatrol.swap(found);
        return 0;
    });
}

SVC_MIGRATION("views", 1,
              "CREATE TABLE patrols(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, state INTEGER NOT NULL,"
              " descr TEXT NOT NULL DEFAULT '', interval INTEGER NOT NULL, res BLOB NOT NULL);");
