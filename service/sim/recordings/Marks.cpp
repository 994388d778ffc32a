// Tags and locks on recordings, kept in the store: add, rename, delete and
// search; and the seeded ones of a new site.
#include "../archive/RecordArchive.h"
#include "../archive/RecordSeed.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Names.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Rights.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../media/MediaEngine.h"
#include "../core/SiteKeys.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <sqlite3.h>

using namespace Svc;

namespace {

const int kMaxTagName = 32;     // characters
const int kMaxLockRemarks = 20; // characters, as the lock dialog allows
// Both limits are themselves allowed: a lock of exactly 10 or exactly 86400 seconds is accepted.
const int kMinLockSeconds = 10;
const int kMaxLockSeconds = 86400;

// After the commit: every page and window showing the channel's marks reads them again.
void RaiseMarkChange(CHN_ID lChnId, int nKind, int nOperation)
{
    Service::Instance().Raise(SVC_EVENT_RECORD_MARKS_CHANGED, lChnId, nKind, nOperation);
}

bool IsKnownSource(int nSrc) { return Rec::IsArchiveSource(nSrc); }

// Marks need the right to play back the channel's recordings.
int CheckChannel(CHN_ID chn)
{
    // The channel's existence is settled before the right, so an unknown channel is reported as
    // such and not as a missing permission.
    if (const int rc = Rec::CheckVideoChannel(chn))
        return rc;
    return Media::CheckRight(Media::ActPlayback, chn);
}

// Whether a search over several channels takes this one: 1 yes, 0 skip it
// (no video channel, or one the user may not play back), or the failure.
int Readable(CHN_ID chn, bool& bRead)
{
    const int rc = CheckChannel(chn);
    bRead = rc == 0;
    // Both refusals turn into 0 with bRead false, so callers must look at bRead as well as at the
    // result.
    return rc == 0 || rc == SVC_ERR_CAMERA_NOT_FOUND || rc == SVC_ERR_NO_DEVICE_PERMISSION ? 0 : rc;
}

// The channel of a stored tag or lock: 0 and the channel, 8 when there is
// none, 1000 / 1001 when the store failed.
int ChannelOf(const char* szSql, const std::string& uid, CHN_ID& chn)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_CONNECT_FAILED;
    Stmt st(db, szSql);
    st.Bind(1, uid);
    // Step gives false both for no row and for a failed read; Absent picks the code, with the one
    // passed here for a missing row.
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    chn = st.Int64(0);
    return 0;
}

// Reads by position, so the column order must match the SELECT in SearchTags: uid, chn_id,
// tag_time, name, reserved. The source is not among them.
CPlaybackTagInfo ReadTag(const Stmt& st)
{
    CPlaybackTagInfo tag;
    tag.strTagId = st.Text(0);
    tag.lChnId = st.Int64(1);
    tag.nTagTime = st.Int(2);
    tag.strTagName = st.Text(3);
    tag.nReserved = st.Int(4);
    return tag;
}

// Reads by position, as ReadTag does: a column added to or moved in the SELECT of SearchLocks has
// to be followed here.
CPlaybackLockInfo ReadLock(const Stmt& st)
{
    CPlaybackLockInfo lock;
    lock.strLockId = st.Text(0);
    lock.lChnId = st.Int64(1);
    lock.nRecordSrc = st.Int(2);
    lock.nBeginTime = st.Int(3);
    lock.nEndTime = st.Int(4);
    lock.strRemarks = st.Text(5);
    lock.nPlayStatus = st.Int(6);
    return lock;
}

bool Matches(const std::string& name, const QString& keyword)
{
    // Comparing in Qt folds case for letters beyond ASCII too, which SQLite's built-in LIKE does
    // not do by default. An empty keyword takes every tag.
    return keyword.isEmpty() || QString::fromStdString(name).contains(keyword, Qt::CaseInsensitive);
}

int SearchTags(sqlite3* db, CHN_ID chn, int src, N_TIME_T b, N_TIME_T e, const QString& keyword, RECORDTAG_LIST& out)
{
    // BETWEEN includes both ends. Tags of the same second come in the order they were added, by
    // id, so repeated searches list them alike.
    Stmt st(db, "SELECT uid, chn_id, tag_time, name, reserved FROM rec_tags"
                " WHERE chn_id=?1 AND src=?2 AND tag_time BETWEEN ?3 AND ?4 ORDER BY tag_time, id");
    st.Bind(1, chn).Bind(2, src).Bind(3, b).Bind(4, e);
    while (st.Step()) {
        CPlaybackTagInfo tag = ReadTag(st);
        if (Matches(tag.strTagName, keyword))
            out.push_back(tag);
    }
    // The loop ends on the last row and on an error alike; Finished tells which. After an error,
    // out may already hold some rows.
    return st.Finished();
}

int SearchLocks(sqlite3* db, CHN_ID chn, int src, N_TIME_T b, N_TIME_T e, RECORDLOCK_LIST& out)
{
    // Takes locks that overlap the window, not just those inside it: a lock of 100..200 is found
    // for 200..300 but not for 201..300.
    Stmt st(db, "SELECT uid, chn_id, src, begin_time, end_time, remarks, play_status FROM rec_locks"
                " WHERE chn_id=?1 AND src=?2 AND end_time>=?3 AND begin_time<=?4 ORDER BY begin_time, id");
    st.Bind(1, chn).Bind(2, src).Bind(3, b).Bind(4, e);
    while (st.Step())
        out.push_back(ReadLock(st));
    return st.Finished();
}

// Common checks of the searches: source, times.
int CheckSearch(int nSrc, N_TIME_T b, N_TIME_T e)
{
    // Local recordings are a real source without marks, so they get their own code; any other
    // unknown source is a bad parameter.
    if (!IsKnownSource(nSrc))
        return nSrc == Rec::SrcLocal ? SVC_ERR_NOT_SUPPORTED : SVC_ERR_INVALID_PARAMETER;
    // Equal times are valid and search a single second.
    return b > e ? int(SVC_ERR_INVALID_PARAMETER) : SVC_OK;
}

// Adds the row and gives it its identifier; returns the row id, or 0 when either statement fails.
// Meant to run inside a store write, as both statements belong together. It checks neither name
// nor rights: that is the caller's part.
long long InsertTag(sqlite3* db, CHN_ID chn, int src, N_TIME_T t, const std::string& name, int reserved, std::string& uid)
{
    // The identifier is made from the row id, which exists only once the row is in. So uid, which
    // may not be null, starts empty and the update below fills it.
    Stmt ins(db, "INSERT INTO rec_tags(uid, chn_id, src, tag_time, name, reserved) VALUES('', ?1, ?2, ?3, ?4, ?5)");
    ins.Bind(1, chn).Bind(2, src).Bind(3, t).Bind(4, name).Bind(5, reserved);
    if (!ins.Exec())
        return 0;
    const long long id = sqlite3_last_insert_rowid(db);
    // Row 4294967301 becomes "T4294967301"; locks use "L", so the two kinds of identifier never
    // coincide.
    uid = "T" + std::to_string(id);
    Stmt set(db, "UPDATE rec_tags SET uid=?1 WHERE id=?2");
    set.Bind(1, uid).Bind(2, id);
    return set.Exec() ? id : 0;
}

// A lock is its maker's: the session user, or (made with the site, no
// session) the site's, which ranks as the highest level.
long long InsertLock(sqlite3* db, const CPlaybackLockInfo& lock)
{
    Service& service = Service::Instance();
    // Without a session the default user is only a placeholder: the binds below then store 0 for
    // both owner and level.
    const SessionUser user = service.LoggedIn() ? service.User() : SessionUser();
    const bool site = !service.LoggedIn();
    Stmt ins(db, "INSERT INTO rec_locks(uid, chn_id, src, begin_time, end_time, remarks, play_status, owner_id, owner_level)"
                 " VALUES('', ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    // clang-format off
    ins.Bind(1, lock.lChnId).Bind(2, lock.nRecordSrc).Bind(3, lock.nBeginTime).Bind(4, lock.nEndTime)
        .Bind(5, lock.strRemarks).Bind(6, lock.nPlayStatus).Bind(7, site ? 0LL : user.lUserId).Bind(8, site ? 0 : user.nLevel);
    // clang-format on
    if (!ins.Exec())
        return 0;
    const long long id = sqlite3_last_insert_rowid(db);
    Stmt set(db, "UPDATE rec_locks SET uid=?1 WHERE id=?2");
    // Unlike InsertTag, this does not hand the identifier back, so a client that just made a lock
    // knows it by its span alone.
    set.Bind(1, "L" + std::to_string(id)).Bind(2, id);
    return set.Exec() ? id : 0;
}

// Locks are evidence: one the session user did not make is changed or
// removed with kChangeOthersLocks only, and never one of a user of a higher
// level than the session's (an operator's never touches an administrator's).
// Reads the locks the statement selects; 0, 2025, or 1001.
int CheckLockOwners(Stmt& locks)
{
    // The statement must select owner_id first and owner_level second. When it selects no row
    // there is nobody to protect and the result is 0, so callers find out for themselves whether a
    // lock exists.
    const SessionUser user = Service::Instance().User();
    while (locks.Step()) {
        const long long owner = locks.Int64(0);
        // Owner 0 is the site, so such a lock is never taken for the session user's own, whatever
        // that user's id.
        if (owner != 0 && owner == user.lUserId)
            continue;
        // Asked only on meeting a lock of someone else, so users changing their own locks do not
        // need this right.
        if (const int rc = CheckNeed(kChangeOthersLocks, "another user's recording lock"))
            return rc;
        // A smaller number is a higher level. A user of level 2 is refused a lock of level 1, but
        // with the right above may change one of level 2 or 3. The site's locks have level 0, so
        // only a session of level 0 or below gets past this test.
        if (locks.Int(1) < user.nLevel) {
            SVC_LOG(2, QStringLiteral("Refused: a lock of a higher level's user [%1]").arg(QString::fromStdString(user.strName)));
            return SVC_ERR_NO_DEVICE_PERMISSION;
        }
    }
    return locks.Finished();
}

} // namespace

// Who made each lock (see InsertLock): locks made before have no maker and
// count as the site's.
SVC_MIGRATION("recordings_locks", 1,
              "ALTER TABLE rec_locks ADD COLUMN owner_id INTEGER NOT NULL DEFAULT 0;"
              "ALTER TABLE rec_locks ADD COLUMN owner_level INTEGER NOT NULL DEFAULT 0;");

// AUTOINCREMENT never hands out the id of a deleted row again, so an old "T" or "L" identifier
// cannot come to name a newer mark. The chn indexes serve the searches by channel, source and
// time; the uid indexes serve changes and deletions by identifier.
SVC_MIGRATION("recordings", 1,
              "CREATE TABLE rec_centre(chn_id INTEGER PRIMARY KEY);"
              "CREATE TABLE rec_tags(id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL, chn_id INTEGER NOT NULL,"
              " src INTEGER NOT NULL, tag_time INTEGER NOT NULL, name TEXT NOT NULL, reserved INTEGER NOT NULL DEFAULT 0);"
              "CREATE INDEX rec_tags_chn ON rec_tags(chn_id, src, tag_time);"
              "CREATE INDEX rec_tags_uid ON rec_tags(uid);"
              "CREATE TABLE rec_locks(id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL, chn_id INTEGER NOT NULL,"
              " src INTEGER NOT NULL, begin_time INTEGER NOT NULL, end_time INTEGER NOT NULL,"
              " remarks TEXT NOT NULL DEFAULT '', play_status INTEGER NOT NULL DEFAULT 0);"
              "CREATE INDEX rec_locks_chn ON rec_locks(chn_id, src, begin_time);"
              "CREATE INDEX rec_locks_uid ON rec_locks(uid);");
// Tags and locks numbered from 2^32 on (a store that already made some keeps
// its numbering).
SVC_MIGRATION("recordings", 2, SVC_WIDE_IDS("rec_tags") SVC_WIDE_IDS("rec_locks"));

// ---- tags ------------------------------------------------------------------

int CServiceManager::AvAddChnTag(CPlaybackTagInfo& oTag, int nRecordSrc, const std::string& strTagId)
{
    return Run("AvAddChnTag", [&]() -> int {
        if (!IsKnownSource(nRecordSrc))
            return nRecordSrc == Rec::SrcLocal ? SVC_ERR_NOT_SUPPORTED : SVC_ERR_INVALID_PARAMETER;
        // The separate identifier is optional, but when given it must agree with the one in the
        // tag. Neither is stored: the new row gets its own.
        if (!strTagId.empty() && strTagId != oTag.strTagId) {
            SVC_LOG(3, QStringLiteral("Tag identifier does not match the tag"));
            return SVC_ERR_INVALID_PARAMETER;
        }
        // Zero or a negative value counts as no time given.
        if (oTag.nTagTime <= 0)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckText(oTag.strTagName, Name(kMaxTagName)))
            return rc;
        if (const int rc = CheckChannel(oTag.lChnId))
            return rc;
        std::string uid;
        // The identifier goes into a local first, so the caller's tag is left unchanged when the
        // write fails.
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            return InsertTag(db, oTag.lChnId, nRecordSrc, oTag.nTagTime, oTag.strTagName, oTag.nReserved, uid) ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        // Announced only after the write succeeded: listeners read the marks again at once and
        // have to find the new row.
        if (rc == 0) {
            oTag.strTagId = uid;
            RaiseMarkChange(oTag.lChnId, RECORD_MARK_TAG, RECORD_MARK_ADDED);
        }
        return rc;
    });
}

int CServiceManager::AvModifyTagName(CPlaybackTagInfo& oTag, int nRecordSrc)
{
    return Run("AvModifyTagName", [&]() -> int {
        // The client names the centre whatever source the tag was added
        // with, so the identifier alone finds the tag.
        if (!IsKnownSource(nRecordSrc) || oTag.strTagId.empty())
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckText(oTag.strTagName, Name(kMaxTagName)))
            return rc;
        CHN_ID chn = 0;
        // The channel comes from the stored row. The right below and the event both use it, and
        // oTag.lChnId is not consulted.
        if (const int rc = ChannelOf("SELECT chn_id FROM rec_tags WHERE uid=?1", oTag.strTagId, chn))
            return rc;
        if (chn == 0)
            return SVC_ERR_OBJECT_NOT_FOUND;
        // Adding also checks for a video channel through CheckChannel; for a tag that already
        // exists the playback right is enough.
        if (const int rc = Media::CheckRight(Media::ActPlayback, chn))
            return rc;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "UPDATE rec_tags SET name=?1 WHERE uid=?2");
            st.Bind(1, oTag.strTagName).Bind(2, oTag.strTagId);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // SQLite counts matched rows, so setting the same name again is still a success. Zero
            // means the tag went away between the lookup above and this write.
            return sqlite3_changes(db) ? 0 : SVC_ERR_OBJECT_NOT_FOUND;
        });
        if (rc == 0)
            RaiseMarkChange(chn, RECORD_MARK_TAG, RECORD_MARK_CHANGED);
        return rc;
    });
}

int CServiceManager::AvDeleteTag(CPlaybackTagInfo& oTag, int nRecordSrc)
{
    return Run("AvDeleteTag", [&]() -> int {
        if (!IsKnownSource(nRecordSrc) || oTag.strTagId.empty())
            return SVC_ERR_INVALID_PARAMETER;
        // Same path as renaming: the stored row gives the channel, which is also needed for the
        // event once the row is gone.
        CHN_ID chn = 0;
        if (const int rc = ChannelOf("SELECT chn_id FROM rec_tags WHERE uid=?1", oTag.strTagId, chn))
            return rc;
        if (chn == 0)
            return SVC_ERR_OBJECT_NOT_FOUND;
        if (const int rc = Media::CheckRight(Media::ActPlayback, chn))
            return rc;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "DELETE FROM rec_tags WHERE uid=?1");
            st.Bind(1, oTag.strTagId);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // Covers a tag deleted by someone else after ChannelOf found it; no event is raised
            // then.
            return sqlite3_changes(db) ? 0 : SVC_ERR_OBJECT_NOT_FOUND;
        });
        if (rc == 0)
            RaiseMarkChange(chn, RECORD_MARK_TAG, RECORD_MARK_DELETED);
        return rc;
    });
}

int CServiceManager::AvSearchRecordTags(CHN_ID lChnId, int nRecordSrc, N_TIME_T nBeginTime, N_TIME_T nEndTime,
                                        const std::string& strKeyword, RECORDTAG_LIST& listTag)
{
    // Emptied before Run, so a search refused by one of the checks does not leave the caller with
    // an earlier result.
    listTag.clear();
    return Run("AvSearchRecordTags", [&]() -> int {
        if (const int rc = CheckSearch(nRecordSrc, nBeginTime, nEndTime))
            return rc;
        // With a single channel, an unknown or forbidden one is an error to report; the search
        // over several channels skips it instead.
        if (const int rc = CheckChannel(lChnId))
            return rc;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        // Trimming makes a keyword of blanks empty, which finds all tags in the window.
        return SearchTags(db, lChnId, nRecordSrc, nBeginTime, nEndTime, QString::fromStdString(strKeyword).trimmed(), listTag);
    });
}

int CServiceManager::AvSearchChnsRecTags(const std::list<CHN_ID>& listChnId, int nRecordSrc, N_TIME_T nBeginTime,
                                         N_TIME_T nEndTime, const std::string& strKeywords,
                                         std::map<CHN_ID, RECORDTAG_LIST>& mapTag)
{
    mapTag.clear();
    return Run("AvSearchChnsRecTags", [&]() -> int {
        if (const int rc = CheckSearch(nRecordSrc, nBeginTime, nEndTime))
            return rc;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        const QString keyword = QString::fromStdString(strKeywords).trimmed();
        // Ids that are no video channel (an empty view pane), or channels the
        // user may not play back, have no tags to show.
        for (CHN_ID chn : listChnId) {
            bool read = false;
            // A channel listed twice is searched once if it had tags. One without tags has no
            // entry and is simply searched again.
            if (mapTag.count(chn))
                continue;
            if (const int rc = Readable(chn, read)) {
                mapTag.clear();
                return rc;
            }
            if (!read)
                continue;
            RECORDTAG_LIST tags;
            if (const int rc = SearchTags(db, chn, nRecordSrc, nBeginTime, nEndTime, keyword, tags))
                return rc;
            // Channels without a match get no entry, so callers must not expect a key for each
            // channel they asked about.
            if (!tags.empty())
                mapTag[chn] = tags;
        }
        return 0;
    });
}

// ---- locks -----------------------------------------------------------------

int CServiceManager::AvAddRecordLock(const CPlaybackLockInfo& oLock)
{
    return Run("AvAddRecordLock", [&]() -> int {
        if (!IsKnownSource(oLock.nRecordSrc))
            return oLock.nRecordSrc == Rec::SrcLocal ? SVC_ERR_NOT_SUPPORTED : SVC_ERR_INVALID_PARAMETER;
        // Lengths as the lock dialog counts them: end minus begin.
        const long long length = static_cast<long long>(oLock.nEndTime) - oLock.nBeginTime;
        if (oLock.nBeginTime <= 0 || length < kMinLockSeconds) {
            SVC_LOG(3, QStringLiteral("Invalid lock range [%1..%2]").arg(oLock.nBeginTime).arg(oLock.nEndTime));
            return SVC_ERR_INVALID_PARAMETER;
        }
        // Too long has a code of its own, apart from the invalid range above, so the client can
        // tell the two cases apart.
        if (length > kMaxLockSeconds)
            return SVC_ERR_RANGE_EXCEEDED;
        if (const int rc = CheckText(oLock.strRemarks, Remarks(kMaxLockRemarks)))
            return rc;
        if (const int rc = CheckChannel(oLock.lChnId))
            return rc;
        // A lock takes more than a tag: the download right as well as the playback right.
        if (const int rc = Rec::CheckDownloadRight(oLock.lChnId))
            return rc;
        // Set inside the write and read after it, to choose between an added and a changed event.
        bool bExisting = false;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // The same span locked twice stays one lock.
            Stmt same(db, "SELECT 1 FROM rec_locks WHERE chn_id=?1 AND src=?2 AND begin_time=?3 AND end_time=?4");
            same.Bind(1, oLock.lChnId).Bind(2, oLock.nRecordSrc).Bind(3, oLock.nBeginTime).Bind(4, oLock.nEndTime);
            // No row and a failed read both end up here. Finished separates them, so that an error
            // does not lead on to inserting a second lock for the span.
            if (!same.Step()) {
                if (const int rc = same.Finished())
                    return rc;
            } else {
                bExisting = true;
                // Changing the remarks of an existing lock counts as changing the lock, so its
                // owner is checked just as for a deletion.
                Stmt owners(db, "SELECT owner_id, owner_level FROM rec_locks"
                                " WHERE chn_id=?1 AND src=?2 AND begin_time=?3 AND end_time=?4");
                owners.Bind(1, oLock.lChnId).Bind(2, oLock.nRecordSrc).Bind(3, oLock.nBeginTime).Bind(4, oLock.nEndTime);
                if (const int refused = CheckLockOwners(owners))
                    return refused;
                // Only the remarks change. The lock keeps its identifier, its play status and its
                // first maker, even when another user locks the span again.
                Stmt upd(db, "UPDATE rec_locks SET remarks=?5 WHERE chn_id=?1 AND src=?2 AND begin_time=?3 AND end_time=?4");
                upd.Bind(1, oLock.lChnId).Bind(2, oLock.nRecordSrc).Bind(3, oLock.nBeginTime).Bind(4, oLock.nEndTime).Bind(5, oLock.strRemarks);
                return upd.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
            }
            return InsertLock(db, oLock) ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0)
            RaiseMarkChange(oLock.lChnId, RECORD_MARK_LOCK, bExisting ? RECORD_MARK_CHANGED : RECORD_MARK_ADDED);
        return rc;
    });
}

// Finds the lock by its identifier, or without one by channel, source and exact begin and end. The
// rights are checked on the channel, then the owner inside the write.
int CServiceManager::AvDeleteReordLock(const CPlaybackLockInfo& oLock)
{
    return Run("AvDeleteReordLock", [&]() -> int {
        // The client's channel stands only for a lock named by its span; with an identifier,
        // ChannelOf replaces it by the stored one.
        CHN_ID chn = oLock.lChnId;
        if (!oLock.strLockId.empty())
            if (const int rc = ChannelOf("SELECT chn_id FROM rec_locks WHERE uid=?1", oLock.strLockId, chn))
                return rc;
        if (chn == 0)
            return SVC_ERR_OBJECT_NOT_FOUND;
        if (const int rc = Media::CheckRight(Media::ActPlayback, chn))
            return rc;
        if (const int rc = Rec::CheckDownloadRight(chn))
            return rc;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // Must select the same rows as the DELETE below, for either way of naming the lock: a
            // lock deleted but not selected here would skip the owner check.
            Stmt owners(db, oLock.strLockId.empty() ? "SELECT owner_id, owner_level FROM rec_locks"
                                                      " WHERE chn_id=?1 AND src=?2 AND begin_time=?3 AND end_time=?4"
                                                    : "SELECT owner_id, owner_level FROM rec_locks WHERE uid=?5");
            owners.Bind(1, oLock.lChnId).Bind(2, oLock.nRecordSrc).Bind(3, oLock.nBeginTime).Bind(4, oLock.nEndTime).Bind(5, oLock.strLockId);
            // With no matching lock this passes, and the count after the deletion reports it as
            // not found.
            if (const int refused = CheckLockOwners(owners))
                return refused;
            // A lock the client made itself carries no identifier: its span names it.
            if (!oLock.strLockId.empty()) {
                Stmt st(db, "DELETE FROM rec_locks WHERE uid=?1");
                st.Bind(1, oLock.strLockId);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            } else {
                Stmt st(db, "DELETE FROM rec_locks WHERE chn_id=?1 AND src=?2 AND begin_time=?3 AND end_time=?4");
                st.Bind(1, oLock.lChnId).Bind(2, oLock.nRecordSrc).Bind(3, oLock.nBeginTime).Bind(4, oLock.nEndTime);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            // Reports on the latest DELETE of this connection, so no other changing statement may
            // come between the two.
            return sqlite3_changes(db) ? 0 : SVC_ERR_OBJECT_NOT_FOUND;
        });
        if (rc == 0)
            RaiseMarkChange(chn, RECORD_MARK_LOCK, RECORD_MARK_DELETED);
        return rc;
    });
}

// The search for one channel: a channel that is unknown or may not be played back is an error
// here, whereas the overload for a list passes over it.
int CServiceManager::AvSearchLockedRecord(CHN_ID lChnId, N_TIME_T nBeginTime, N_TIME_T nEndTime, int nRecordSrc,
                                          RECORDLOCK_LIST& listLock)
{
    listLock.clear();
    return Run("AvSearchLockedRecord", [&]() -> int {
        if (const int rc = CheckSearch(nRecordSrc, nBeginTime, nEndTime))
            return rc;
        if (const int rc = CheckChannel(lChnId))
            return rc;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        return SearchLocks(db, lChnId, nRecordSrc, nBeginTime, nEndTime, listLock);
    });
}

// Goes through the channels one by one, as AvSearchChnsRecTags does. The result has entries just
// for channels with at least one lock in the window.
int CServiceManager::AvSearchLockedRecord(const std::list<CHN_ID>& listChnId, N_TIME_T nBeginTime, N_TIME_T nEndTime,
                                          int nRecordSrc, std::map<CHN_ID, RECORDLOCK_LIST>& mapLock)
{
    mapLock.clear();
    return Run("AvSearchLockedRecord", [&]() -> int {
        if (const int rc = CheckSearch(nRecordSrc, nBeginTime, nEndTime))
            return rc;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        for (CHN_ID chn : listChnId) {
            bool read = false;
            // Avoids searching again for a channel that is listed twice and already has its locks.
            if (mapLock.count(chn))
                continue;
            if (const int rc = Readable(chn, read)) {
                mapLock.clear();
                return rc;
            }
            if (!read)
                continue;
            RECORDLOCK_LIST locks;
            if (const int rc = SearchLocks(db, chn, nRecordSrc, nBeginTime, nEndTime, locks))
                return rc;
            if (!locks.empty())
                mapLock[chn] = locks;
        }
        return 0;
    });
}

// ---- seeded marks of a new site --------------------------------------------

namespace Svc {
namespace Rec {

// Fills the centre channel table from the site description, then places its tags and locks on
// those channels' recordings. Places follow from the seed, the item's index and the current day,
// so the same seed on the same day gives the same marks. Returns 0, or the code of the first
// failure.
int SeedSite(sqlite3* db, uint64_t nSeed, const QJsonObject& root)
{
    const QJsonObject rec = root.value(QStringLiteral("recordings")).toObject();
    std::vector<long long> centre;
    for (const QJsonValue& v : rec.value(QStringLiteral("centreChannels")).toArray()) {
        Stmt find(db, "SELECT id FROM channels WHERE name=?1 AND kind=0");
        find.Bind(1, v.toString());
        // An unknown name stops the seeding instead of being skipped, since the channels'
        // positions in the list decide where the marks go.
        if (!find.Step()) {
            SVC_LOG(4, QStringLiteral("Site description names an unknown centre channel [%1]").arg(v.toString()));
            return SVC_ERR_INVALID_PARAMETER;
        }
        centre.push_back(find.Int64(0));
        // A name listed twice stays one row here, but it is in the vector twice and so gets a
        // larger share of the marks.
        Stmt ins(db, "INSERT OR IGNORE INTO rec_centre(chn_id) VALUES(?1)");
        ins.Bind(1, centre.back());
        if (!ins.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    // Without centre channels there are no recordings to mark, so any tags and locks described are
    // passed over.
    if (centre.empty())
        return 0;

    // Marks sit on the centre recordings of the last days before the site was built.
    Archive archive;
    archive.seed = nSeed;
    // Read once, so that all marks count their days back from the same today.
    archive.now = NowSeconds();
    archive.today = DayOf(archive.now);
    // A time inside a centre recording: the first recorded second at or after t.
    auto recorded = [&](long long chn, long long t) -> long long {
        // Searches up to yesterday and gives 0 when nothing is recorded by then. With pieces
        // 100..200 and 400..500, a time of 150 stays 150 and 300 moves on to 400.
        for (long long day = DayOf(t); day < archive.today; ++day)
            for (const Piece& p : DayPieces(nSeed, chn, SrcCenter, day))
                if (p.end >= t)
                    return std::max(p.begin, t);
        return 0;
    };

    const QJsonArray tags = rec.value(QStringLiteral("tags")).toArray();
    for (int i = 0; i < tags.size(); ++i) {
        // Deals the tags out in turn: with two channels, tags 0, 1 and 2 go to the first, the
        // second and the first.
        const long long chn = centre[static_cast<size_t>(i) % centre.size()];
        // The 201 here and the 202 for locks keep the two series apart, so a tag and a lock of the
        // same index do not share a hash.
        const uint64_t h = SiteKeys::Hash(nSeed, 201, static_cast<uint64_t>(i));
        // Tags spread over the last five full days, between 8 and 18 hours into the day. Tag 7
        // lies 3 days back (7 % 5 = 2, plus 1); a hash of 100000 leaves 28000 seconds, which is
        // 15:46:40.
        const long long t = recorded(chn, DayStart(archive.today - 1 - i % 5) + 8 * 3600 + static_cast<long long>(h % (10 * 3600)));
        // A tag that finds no recording is left out without an error, so a site may have fewer
        // marks than its description lists.
        if (t <= 0)
            continue;
        std::string uid;
        if (!InsertTag(db, chn, SrcCenter, static_cast<N_TIME_T>(t), tags[i].toString().toStdString(), 0, uid))
            return SVC_ERR_DB_OPERATION_FAILED;
    }

    const QJsonArray locks = rec.value(QStringLiteral("locks")).toArray();
    for (int i = 0; i < locks.size(); ++i) {
        // Starts one channel further than the tags, so with several channels the first lock and
        // the first tag are on different ones.
        const long long chn = centre[static_cast<size_t>(i + 1) % centre.size()];
        const uint64_t h = SiteKeys::Hash(nSeed, 202, static_cast<uint64_t>(i));
        // Each lock lies one day further back than the one before, without the wrap of the tags,
        // and starts between 9 and 17 hours into the day unless recorded() moves it on.
        const long long b = recorded(chn, DayStart(archive.today - 1 - i) + 9 * 3600 + static_cast<long long>(h % (8 * 3600)));
        if (b <= 0)
            continue;
        CPlaybackLockInfo lock;
        lock.lChnId = chn;
        lock.nRecordSrc = SrcCenter;
        lock.nBeginTime = static_cast<N_TIME_T>(b);
        // The length is 300 to 1799 seconds, well within the limits for locks made by users.
        // Shifting the hash keeps the length from simply following the start: a remainder of 700
        // gives 1000 seconds.
        lock.nEndTime = static_cast<N_TIME_T>(b + 300 + static_cast<long long>((h >> 20) % 1500));
        lock.strRemarks = locks[i].toString().toStdString();
        // Goes straight to the insert, without the checks or the event of AvAddRecordLock. With no
        // session the lock belongs to the site.
        if (!InsertLock(db, lock))
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

} // namespace Rec
} // namespace Svc
