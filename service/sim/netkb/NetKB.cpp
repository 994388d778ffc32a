// Network keyboard mappings: which keyboard number calls up which camera
// (and stream), video wall or sequence resource. One table for the three
// kinds; a number and a target occur at most once per kind. Mappings of a
// target that no longer exists are not listed and give their number back
// at the next change of their kind.
#include "NetKB.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/EventBus.h"
#include "../core/Store.h"
#include "../core/SiteKeys.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QVariant>

#include <set>
#include <sqlite3.h>

using namespace Svc;

namespace {

// Serves the keyboard pages from one SQLite table whose rows are told apart by Kind. The get, set,
// modify and remove methods are thin: they wrap ListMappings, MapTargets, Renumber or Unmap in Run
// under their operation name, and Info supplies the limit, feed value, error code and SQL that
// differ between kinds. Reads join a mapping to its target's table. Changes run inside Store's
// Write and post to the feed hub once that has returned 0, so an observer reading on the event
// meets the new rows. SeedSite fills the same table directly and posts nothing.
enum Kind
{
    // The values are stored in the kind column and also index the tables in Info and ReadMappings,
    // while the SQL texts spell them as literals. Renumbering them would detach stored rows from
    // their queries.
    kCamera = 0,
    kWall = 1,
    kSequence = 2
};

// Upper limits are inclusive and numbers start at 1, so 0 is refused for every kind.
const int kMaxCameraNo = 99999999;
const int kMaxOtherNo = 254;
const int kVideoChannelKind = 0;

// What the keyboard page's tabs compare in lParam3 of the update feed.
const long long kFeedCameras = 2;
const long long kFeedWalls = 128;
const long long kFeedSequences = 4;

// What differs between the kinds, so that MapTargets and Renumber can be written once.
struct KindInfo
{
    int nMaxNo;
    long long lFeed;
    int nMissing;          // answer for a target that does not exist
    const char* szExists;  // one row when the target exists (?1)
    const char* szOrphans; // deletes the kind's mappings whose target is gone
};

// The entry for a kind, found by position: the initialisers must stay in the order camera, wall,
// sequence.
const KindInfo& Info(Kind eKind)
{
    static const KindInfo kinds[] = {
        {kMaxCameraNo, kFeedCameras, SVC_ERR_CAMERA_NOT_FOUND, "SELECT 1 FROM channels WHERE id=?1 AND kind=0",
         "DELETE FROM netkb_map WHERE kind=0 AND target_id NOT IN (SELECT id FROM channels WHERE kind=0)"},
        {kMaxOtherNo, kFeedWalls, SVC_ERR_OBJECT_NOT_FOUND, "SELECT 1 FROM walls WHERE id=?1",
         "DELETE FROM netkb_map WHERE kind=1 AND target_id NOT IN (SELECT id FROM walls)"},
        {kMaxOtherNo, kFeedSequences, SVC_ERR_OBJECT_NOT_FOUND, "SELECT 1 FROM patrols WHERE id=?1",
         "DELETE FROM netkb_map WHERE kind=2 AND target_id NOT IN (SELECT id FROM patrols)"},
    };
    return kinds[eKind];
}

// The hub is created on first use and is not deleted here, so an observer that detaches during
// static destruction still finds it.
ObserverHub<int, CEventBean>& FeedHub()
{
    static auto* s = new ObserverHub<int, CEventBean>("netkb-feed");
    return *s;
}

// Tells observers which kind changed, not which number; they have to read the list again. Key 0 is
// the one that observers attach under.
void Announce(Kind eKind)
{
    CEventBean event;
    event.lParam3 = Info(eKind).lFeed;
    FeedHub().Post(0, event);
}

// One row in a form common to the three kinds; the fill functions copy it into the record type of
// the operation.
struct Mapping
{
    int nNo = 0;
    long long lTarget = 0;
    int nStream = 0;
};

// Reads the mappings of a kind in number order. The inner join drops rows whose target is gone
// without deleting them, so a read needs no write. listOut is replaced only after the whole read
// succeeded.
int ReadMappings(Kind eKind, std::list<Mapping>& listOut)
{
    // Indexed by Kind, so the order of the three statements matters.
    static const char* const kSql[] = {
        "SELECT m.keyboard_no, m.target_id, m.stream FROM netkb_map m JOIN channels c ON c.id=m.target_id"
        " WHERE m.kind=0 AND c.kind=0 ORDER BY m.keyboard_no",
        "SELECT m.keyboard_no, m.target_id, m.stream FROM netkb_map m JOIN walls w ON w.id=m.target_id"
        " WHERE m.kind=1 ORDER BY m.keyboard_no",
        "SELECT m.keyboard_no, m.target_id, m.stream FROM netkb_map m JOIN patrols p ON p.id=m.target_id"
        " WHERE m.kind=2 ORDER BY m.keyboard_no",
    };
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    Stmt st(db, kSql[eKind]);
    std::list<Mapping> found;
    while (st.Step())
        found.push_back(Mapping{st.Int(0), st.Int64(1), st.Int(2)});
    // Step also ends the loop when the read fails; Finished tells that apart from the end of the
    // rows.
    if (const int rc = st.Finished())
        return rc;
    listOut.swap(found);
    return 0;
}

// A read of one kind's mappings as the records of its operation.
template <class Info, class Fill>
int ListMappings(const char* szOp, Kind eKind, std::list<Info>& listInfo, Fill fill)
{
    // Cleared ahead of Run, so a call that fails leaves an empty list and not the records of an
    // earlier one.
    listInfo.clear();
    return Run(szOp, [&]() -> int {
        std::list<Mapping> found;
        if (const int rc = ReadMappings(eKind, found))
            return rc;
        for (const Mapping& m : found) {
            // Info is the template parameter here, the record type, and hides the function of the
            // same name.
            Info info;
            fill(m, info);
            listInfo.push_back(info);
        }
        return 0;
    });
}

// Maps every listed target that has no number yet to the lowest free
// numbers, all or nothing.
int MapTargets(Kind eKind, const std::list<long long>& listTarget)
{
    const KindInfo& info = Info(eKind);
    int added = 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        // Orphans go first: their numbers must be missing from the set read below, or they would
        // count as taken.
        if (!Store::Exec(db, info.szOrphans))
            return SVC_ERR_DB_OPERATION_FAILED;
        // Targets already handled in this call; a repeated id in the list is skipped and is no
        // error.
        std::set<long long> seen;
        std::set<int> used;
        Stmt numbers(db, "SELECT keyboard_no FROM netkb_map WHERE kind=?1");
        numbers.Bind(1, static_cast<int>(eKind));
        while (numbers.Step())
            used.insert(numbers.Int(0));
        if (const int rc = numbers.Finished())
            return rc;
        // With 1, 2 and 4 taken and the targets 7, 7, 9, target 7 gets 3, its repeat is skipped
        // and 9 gets 5. The search never has to step back, because numbers are only added to used
        // during the call.
        int next = 1;
        for (long long target : listTarget) {
            if (!seen.insert(target).second)
                continue;
            Stmt exists(db, info.szExists);
            exists.Bind(1, target);
            // An unknown target ends the whole call with the kind's own error, even when earlier
            // targets were already inserted in this transaction.
            if (!exists.Step())
                return exists.Absent(info.nMissing);
            Stmt mapped(db, "SELECT 1 FROM netkb_map WHERE kind=?1 AND target_id=?2");
            mapped.Bind(1, static_cast<int>(eKind)).Bind(2, target);
            // The -1 is a private marker for "row found", kept apart from 0 for no row and from a
            // store error, which is passed on.
            if (const int taken = mapped.Clash(-1)) {
                if (taken == -1)
                    continue; // already has its number
                return taken;
            }
            while (used.count(next))
                ++next;
            // Tested after the search: with wall numbers 1 to 254 all in use, next arrives at 255
            // and the call is refused.
            if (next > info.nMaxNo)
                return SVC_ERR_CAPACITY_FULL;
            Stmt insert(db, "INSERT INTO netkb_map(kind, keyboard_no, target_id, stream) VALUES(?1, ?2, ?3, 0)");
            insert.Bind(1, static_cast<int>(eKind)).Bind(2, next).Bind(3, target);
            if (!insert.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            used.insert(next);
            ++added;
        }
        return 0;
    });
    // If every target was mapped already, the visible list is unchanged and observers are not
    // woken.
    if (rc == 0 && added > 0)
        Announce(eKind);
    return rc;
}

// A new number (and stream) for the target's mapping; the number must be
// free among the kind's other mappings.
int Renumber(Kind eKind, long long lTarget, int nNo, int nStream)
{
    const KindInfo& info = Info(eKind);
    // Checked before the write begins. Walls and sequences arrive with stream 0, so the stream
    // range matters for cameras alone.
    if (nNo < 1 || nNo > info.nMaxNo || nStream < 0 || nStream > 2)
        return SVC_ERR_INVALID_PARAMETER;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        // Frees numbers held by vanished targets, which would otherwise clash with nNo although no
        // list shows them.
        if (!Store::Exec(db, info.szOrphans))
            return SVC_ERR_DB_OPERATION_FAILED;
        Stmt known(db, "SELECT 1 FROM netkb_map WHERE kind=?1 AND target_id=?2");
        known.Bind(1, static_cast<int>(eKind)).Bind(2, lTarget);
        if (!known.Step())
            return known.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        // The target's own row is left out, so a camera on number 5 can keep 5 and change just its
        // stream. Without this test the primary key would stop the update and the caller would get
        // a general store error.
        Stmt clash(db, "SELECT 1 FROM netkb_map WHERE kind=?1 AND keyboard_no=?2 AND target_id<>?3");
        clash.Bind(1, static_cast<int>(eKind)).Bind(2, nNo).Bind(3, lTarget);
        if (const int taken = clash.Clash(SVC_ERR_CODE_EXISTS))
            return taken;
        Stmt st(db, "UPDATE netkb_map SET keyboard_no=?3, stream=?4 WHERE kind=?1 AND target_id=?2");
        st.Bind(1, static_cast<int>(eKind)).Bind(2, lTarget).Bind(3, nNo).Bind(4, nStream);
        return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
    });
    if (rc == 0)
        Announce(eKind);
    return rc;
}

// Deletes by number, not by target. A number without a mapping gives SVC_ERR_OBJECT_NOT_FOUND and
// posts no event.
int Unmap(Kind eKind, int nNo)
{
    int removed = 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt st(db, "DELETE FROM netkb_map WHERE kind=?1 AND keyboard_no=?2");
        st.Bind(1, static_cast<int>(eKind)).Bind(2, nNo);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // sqlite3_changes reports the latest completed statement of the connection, so it has to
        // be read before another change runs on it.
        removed = sqlite3_changes(db);
        return removed > 0 ? int(SVC_OK) : int(SVC_ERR_OBJECT_NOT_FOUND);
    });
    if (rc == 0)
        Announce(eKind);
    return rc;
}

} // namespace

int CServiceManager::NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* pObserver)
{
    return Run("NetKBAttachDeviceUpdateEvent", [&]() -> int {
        if (!pObserver)
            return SVC_ERR_INVALID_PARAMETER;
        FeedHub().Attach(0, pObserver);
        return 0;
    });
}

int CServiceManager::NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* pObserver)
{
    // Works logged out and while the test control fails calls: the observer is going away.
    if (!pObserver)
        return SVC_ERR_INVALID_PARAMETER;
    FeedHub().Detach(0, pObserver);
    return 0;
}

int CServiceManager::NetKBGetCamera(std::list<CNetKBCameraInfo>& listInfo)
{
    return ListMappings("NetKBGetCamera", kCamera, listInfo, [](const Mapping& m, CNetKBCameraInfo& info) {
        info.nKeyboardNo = m.nNo;
        info.nStreamType = m.nStream;
        info.lChnId = m.lTarget;
    });
}

int CServiceManager::NetKBGetHVWall(std::list<CNetKBHVWallInfo>& listInfo)
{
    return ListMappings("NetKBGetHVWall", kWall, listInfo, [](const Mapping& m, CNetKBHVWallInfo& info) {
        info.lWallId = m.lTarget;
        info.nKeyboardNo = m.nNo;
    });
}

int CServiceManager::NetKBGetSeqRes(std::list<CNetKBSeqResInfo>& listInfo)
{
    return ListMappings("NetKBGetSeqRes", kSequence, listInfo, [](const Mapping& m, CNetKBSeqResInfo& info) {
        info.lSeqResId = m.lTarget;
        info.nKeyboardNo = m.nNo;
    });
}

int CServiceManager::NetKBSetCamera(std::list<long long>& listChnId)
{
    return Run("NetKBSetCamera", [&] { return MapTargets(kCamera, listChnId); });
}

int CServiceManager::NetKBSetHVWall(std::list<long long>& listWallId)
{
    return Run("NetKBSetHVWall", [&] { return MapTargets(kWall, listWallId); });
}

int CServiceManager::NetKBSetSeqRes(std::list<long long>& listSeqResId)
{
    return Run("NetKBSetSeqRes", [&] { return MapTargets(kSequence, listSeqResId); });
}

int CServiceManager::NetKBModifyCamera(const CNetKBCameraInfo& oInfo)
{
    return Run("NetKBModifyCamera", [&] { return Renumber(kCamera, oInfo.lChnId, oInfo.nKeyboardNo, oInfo.nStreamType); });
}

int CServiceManager::NetKBModifyHVWall(const CNetKBHVWallInfo& oInfo)
{
    // A wall has no stream; 0 passes the range check and keeps the column at its default.
    return Run("NetKBModifyHVWall", [&] { return Renumber(kWall, oInfo.lWallId, oInfo.nKeyboardNo, 0); });
}

int CServiceManager::NetKBModifySeqRes(const CNetKBSeqResInfo& oInfo)
{
    return Run("NetKBModifySeqRes", [&] { return Renumber(kSequence, oInfo.lSeqResId, oInfo.nKeyboardNo, 0); });
}

int CServiceManager::NetKBRemoveCamera(int nKeyboardNo)
{
    return Run("NetKBRemoveCamera", [&] { return Unmap(kCamera, nKeyboardNo); });
}

int CServiceManager::NetKBRemoveHVWall(int nKeyboardNo)
{
    return Run("NetKBRemoveHVWall", [&] { return Unmap(kWall, nKeyboardNo); });
}

int CServiceManager::NetKBRemoveSeqRes(int nKeyboardNo)
{
    return Run("NetKBRemoveSeqRes", [&] { return Unmap(kSequence, nKeyboardNo); });
}

namespace Svc {
namespace NetKB {

// Posts the event and leaves the table alone; the orphaned rows stay until MapTargets or Renumber
// next runs for cameras.
void CamerasRemoved()
{
    Announce(kCamera);
}

void WallsRemoved()
{
    Announce(kWall);
}

// Works on the caller's connection and opens no transaction of its own. It stops at the first bad
// entry without undoing the ones inserted before it, so that is up to the caller.
int SeedSite(sqlite3* pDb, const QJsonObject& root, const std::map<QString, long long>& devIds)
{
    const QJsonObject keyboard = root.value(QStringLiteral("networkKeyboard")).toObject();
    // The target the lookup finds (one bound value) gets the number.
    auto map = [&](Kind eKind, const QJsonObject& entry, const char* szLookup, const QVariant& key) {
        Stmt lookup(pDb, szLookup);
        // Cameras are looked up by a numeric channel id, walls and sequences by name, and the
        // value is bound with the matching type.
        if (key.type() == QVariant::String)
            lookup.Bind(1, key.toString());
        else
            lookup.Bind(1, key.toLongLong());
        if (!lookup.Step())
            return false;
        // A missing or non-numeric number reads as 0 and is refused below, while a missing stream
        // means 0 and is accepted.
        const int no = entry.value(QStringLiteral("number")).toInt();
        const int stream = entry.value(QStringLiteral("stream")).toInt(0);
        if (no < 1 || no > Info(eKind).nMaxNo || stream < 0 || stream > 2)
            return false;
        // A number or target listed twice within a kind breaks one of the table's keys, so the
        // insert fails and seeding ends with an error.
        Stmt st(pDb, "INSERT INTO netkb_map(kind, keyboard_no, target_id, stream) VALUES(?1, ?2, ?3, ?4)");
        st.Bind(1, static_cast<int>(eKind)).Bind(2, no).Bind(3, lookup.Int64(0)).Bind(4, stream);
        return st.Exec();
    };
    for (const QJsonValue& v : keyboard.value(QStringLiteral("cameras")).toArray()) {
        const QJsonObject c = v.toObject();
        const auto dev = devIds.find(c.value(QStringLiteral("device")).toString());
        if (dev == devIds.end())
            return SVC_ERR_INVALID_PARAMETER;
        // The id is computed from the device and an index that defaults to 1; the lookup then
        // confirms that such a channel exists.
        const long long chnId = SiteKeys::ChannelId(dev->second, kVideoChannelKind, c.value(QStringLiteral("index")).toInt(1));
        if (!map(kCamera, c, "SELECT id FROM channels WHERE id=?1 AND kind=0", QVariant(chnId)))
            return SVC_ERR_INVALID_PARAMETER;
    }
    for (const QJsonValue& v : keyboard.value(QStringLiteral("walls")).toArray()) {
        const QJsonObject w = v.toObject();
        if (!map(kWall, w, "SELECT id FROM walls WHERE name=?1", w.value(QStringLiteral("wall")).toString()))
            return SVC_ERR_INVALID_PARAMETER;
    }
    for (const QJsonValue& v : keyboard.value(QStringLiteral("sequences")).toArray()) {
        const QJsonObject q = v.toObject();
        if (!map(kSequence, q, "SELECT id FROM patrols WHERE name=?1", q.value(QStringLiteral("sequence")).toString()))
            return SVC_ERR_INVALID_PARAMETER;
    }
    return 0;
}

} // namespace NetKB
} // namespace Svc

// The two keys enforce one target per number and one number per target within a kind. target_id
// points into a different table for each kind and so has no foreign key, which is why the orphan
// statements exist.
SVC_MIGRATION("netkb", 1,
              "CREATE TABLE netkb_map(kind INTEGER NOT NULL, keyboard_no INTEGER NOT NULL, target_id INTEGER NOT NULL,"
              " stream INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(kind, keyboard_no), UNIQUE(kind, target_id));");
