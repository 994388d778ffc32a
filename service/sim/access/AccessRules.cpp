// Time templates, permission groups and the black list of the door access
// control. Every change is one transaction and raises its event (81 for the
// groups, 82 for the black list) after it committed; a batch delete runs
// per item and raises the event once when anything went.
#include "Doors.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../devices/DeviceStore.h"

#include <QtCore/QSet>

#include <sqlite3.h>

namespace Svc {
namespace Doors {
namespace {

int ReadGroupDoors(sqlite3* db, long long lGroupId, QList<qint64>& listChn)
{
    listChn.clear();
    Stmt st(db, "SELECT channel_id FROM acs_group_doors WHERE group_id=?1 ORDER BY rowid");
    st.Bind(1, lGroupId);
    while (st.Step())
        listChn << st.Int64(0);
    return st.Finished();
}

int LoadGroup(sqlite3* db, long long lGroupId, CAcsPermissionGroupInfo& oGroup)
{
    Stmt st(db, "SELECT id, name, value, template_id FROM acs_groups WHERE id=?1");
    st.Bind(1, lGroupId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    oGroup = CAcsPermissionGroupInfo();
    oGroup.lGroupId = st.Int64(0);
    oGroup.strName = st.QText(1);
    oGroup.nValue = st.Int(2);
    oGroup.nTemplateId = static_cast<unsigned int>(st.Int64(3));
    return ReadGroupDoors(db, oGroup.lGroupId, oGroup.listChnId);
}

// What a group may hold: a name of its own, a template the service has (or
// none), and at least one door. A door no longer on the site is kept when
// the group had it already, so that a group can still be saved after a
// controller went.
int CheckGroup(sqlite3* db, const CAcsPermissionGroupInfo& oGroup, long long lSelf)
{
    if (const int rc = CheckText(oGroup.strName, Name(kMaxGroupName)))
        return rc;
    Stmt same(db, "SELECT 1 FROM acs_groups WHERE name=?1 AND id<>?2");
    same.Bind(1, oGroup.strName).Bind(2, lSelf);
    if (const int rc = same.Clash(SVC_ERR_NAME_EXISTS))
        return rc;
    if (oGroup.nTemplateId != 0) {
        Stmt t(db, "SELECT 1 FROM acs_templates WHERE id=?1");
        t.Bind(1, static_cast<long long>(oGroup.nTemplateId));
        if (!t.Step())
            return t.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    }
    if (oGroup.listChnId.isEmpty())
        return SVC_ERR_INVALID_PARAMETER;
    QList<qint64> kept;
    if (lSelf > 0)
        if (const int rc = ReadGroupDoors(db, lSelf, kept))
            return rc;
    for (qint64 chnId : oGroup.listChnId) {
        if (kept.contains(chnId))
            continue;
        CChannelBean chn;
        if (const int rc = Devices::LoadChannel(db, chnId, chn, SVC_ERR_OBJECT_NOT_FOUND))
            return rc;
        if (chn.nChnType != CHN_TYPE_DOOR)
            return SVC_ERR_INVALID_PARAMETER;
    }
    return 0;
}

int WriteGroupDoors(sqlite3* db, long long lGroupId, const QList<qint64>& listChn)
{
    Stmt clear(db, "DELETE FROM acs_group_doors WHERE group_id=?1");
    clear.Bind(1, lGroupId);
    if (!clear.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    QSet<qint64> seen;
    for (qint64 chn : listChn) {
        if (seen.contains(chn))
            continue;
        seen.insert(chn);
        Stmt st(db, "INSERT INTO acs_group_doors(group_id, channel_id) VALUES(?1, ?2)");
        st.Bind(1, lGroupId).Bind(2, static_cast<long long>(chn));
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

int CheckEntry(sqlite3* db, const CAcsBlackListInfo& oEntry, long long lSelf)
{
    if (!IsIdType(oEntry.nIdType))
        return SVC_ERR_INVALID_PARAMETER;
    if (const int rc = CheckText(oEntry.strIdNo, Name(kMaxIdNo)))
        return rc;
    Stmt same(db, "SELECT 1 FROM acs_blacklist WHERE id_type=?1 AND id_no=?2 AND id<>?3");
    same.Bind(1, oEntry.nIdType).Bind(2, oEntry.strIdNo).Bind(3, lSelf);
    return same.Clash(SVC_ERR_NAME_EXISTS);
}

// Deletes the rows named by a batch, one result per item: 0, 8, the code
// of szInUse when it finds the row still used, or the store's code (which
// fails the whole batch).
int DeleteEach(std::list<CBatchTaskResult>& listItem, const char* szSql, bool& bAny, const char* szInUse = nullptr,
               int nInUse = 0)
{
    return Store::Instance().Write([&](sqlite3* db) -> int {
        bAny = false;
        for (CBatchTaskResult& item : listItem) {
            if (szInUse) {
                Stmt used(db, szInUse);
                used.Bind(1, item.lId);
                item.nResult = used.Clash(nInUse);
                if (item.nResult == SVC_ERR_DB_OPERATION_FAILED)
                    return item.nResult;
                if (item.nResult != 0)
                    continue;
            }
            Stmt st(db, szSql);
            st.Bind(1, item.lId);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            item.nResult = sqlite3_changes(db) == 1 ? 0 : int(SVC_ERR_OBJECT_NOT_FOUND);
            bAny = bAny || item.nResult == 0;
        }
        return 0;
    });
}

} // namespace

bool IsIdType(int nIdType)
{
    return nIdType == 0 || nIdType == 2 || nIdType == 3 || nIdType == 99;
}

int SeedSite(sqlite3* db)
{
    const char* const templates[] = {"All Day", "Working Hours", "Weekdays"};
    for (int i = 0; i < 3; ++i) {
        Stmt st(db, "INSERT INTO acs_templates(id, name) VALUES(?1, ?2)");
        st.Bind(1, i + 1).Bind(2, templates[i]);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    QList<qint64> doors;
    Stmt list(db, "SELECT id FROM channels WHERE kind=?1 ORDER BY device_id, idx");
    list.Bind(1, static_cast<int>(CHN_TYPE_DOOR));
    while (list.Step())
        doors << list.Int64(0);
    if (const int rc = list.Finished())
        return rc;
    struct Seed
    {
        const char* name;
        int nTemplate;
        QList<qint64> doors;
    };
    const QList<Seed> groups = {{"All Doors", 1, doors},
                                {"Office Hours", 2, doors.mid(doors.size() > 2 ? doors.size() - 4 : 0, 2)},
                                {"Front Gate", 3, doors.mid(0, 1)}};
    for (const Seed& g : groups) {
        if (g.doors.isEmpty())
            continue;
        Stmt st(db, "INSERT INTO acs_groups(name, value, template_id) VALUES(?1, 1, ?2)");
        st.Bind(1, g.name).Bind(2, g.nTemplate);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        if (const int rc = WriteGroupDoors(db, sqlite3_last_insert_rowid(db), g.doors))
            return rc;
    }
    Stmt black(db, "INSERT INTO acs_blacklist(id_type, id_no) VALUES(0, '440301199001011234'), (2, 'E12345678')");
    return black.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
}

} // namespace Doors
} // namespace Svc

using namespace Svc;

int CServiceManager::GetAllAcsTemplate(std::list<CPlanTemplateInfo>& listTemplate)
{
    return Run("GetAllAcsTemplate", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        std::list<CPlanTemplateInfo> out;
        Stmt st(db, "SELECT id, name FROM acs_templates ORDER BY id");
        while (st.Step()) {
            CPlanTemplateInfo t;
            t.lId = st.Int64(0);
            t.strName = st.Text(1);
            out.push_back(t);
        }
        if (const int rc = st.Finished())
            return rc;
        listTemplate.swap(out);
        return 0;
    });
}

int CServiceManager::AcsGetPermissionGroupList(QList<CAcsPermissionGroupInfo>& listGroup)
{
    return Run("AcsGetPermissionGroupList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        QList<long long> ids;
        Stmt st(db, "SELECT id FROM acs_groups ORDER BY id");
        while (st.Step())
            ids << st.Int64(0);
        if (const int rc = st.Finished())
            return rc;
        QList<CAcsPermissionGroupInfo> out;
        for (long long id : ids) {
            CAcsPermissionGroupInfo g;
            if (const int rc = Doors::LoadGroup(db, id, g))
                return rc;
            out << g;
        }
        listGroup = out;
        return 0;
    });
}

int CServiceManager::AcsGetPermissionGroupInfo(unsigned int nGroupId, CAcsPermissionGroupInfo& oGroup)
{
    return Run("AcsGetPermissionGroupInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        return Doors::LoadGroup(db, static_cast<long long>(nGroupId), oGroup);
    });
}

int CServiceManager::AcsAddPermissionGroup(CAcsPermissionGroupInfo& oGroup)
{
    return Run("AcsAddPermissionGroup", [&]() -> int {
        long long id = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int bad = Doors::CheckGroup(db, oGroup, 0))
                return bad;
            Stmt st(db, "INSERT INTO acs_groups(name, value, template_id) VALUES(?1, ?2, ?3)");
            st.Bind(1, oGroup.strName).Bind(2, oGroup.nValue).Bind(3, static_cast<long long>(oGroup.nTemplateId));
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            id = sqlite3_last_insert_rowid(db);
            if (const int full = KeepNarrowId(db, "acs_groups", id))
                return full;
            return Doors::WriteGroupDoors(db, id, oGroup.listChnId);
        });
        if (rc != 0)
            return rc;
        oGroup.lGroupId = id;
        Service::Instance().Raise(SVC_EVENT_PERMISSION_GROUPS_CHANGED, id);
        return 0;
    });
}

int CServiceManager::AcsModifyPermissionGroup(CAcsPermissionGroupInfo& oGroup)
{
    return Run("AcsModifyPermissionGroup", [&]() -> int {
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CAcsPermissionGroupInfo stored;
            if (const int missing = Doors::LoadGroup(db, oGroup.lGroupId, stored))
                return missing;
            if (const int bad = Doors::CheckGroup(db, oGroup, oGroup.lGroupId))
                return bad;
            Stmt st(db, "UPDATE acs_groups SET name=?2, value=?3, template_id=?4 WHERE id=?1");
            st.Bind(1, oGroup.lGroupId).Bind(2, oGroup.strName).Bind(3, oGroup.nValue).Bind(4, static_cast<long long>(oGroup.nTemplateId));
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            return Doors::WriteGroupDoors(db, oGroup.lGroupId, oGroup.listChnId);
        });
        if (rc != 0)
            return rc;
        Service::Instance().Raise(SVC_EVENT_PERMISSION_GROUPS_CHANGED, oGroup.lGroupId);
        return 0;
    });
}

int CServiceManager::AcsDeleteAcsPermissionGroup(std::list<CBatchTaskResult>& listGroup)
{
    return Run("AcsDeleteAcsPermissionGroup", [&]() -> int {
        if (listGroup.empty())
            return SVC_ERR_INVALID_PARAMETER;
        bool any = false;
        // A group that still opens doors for a visitor stays.
        if (const int rc = Doors::DeleteEach(listGroup, "DELETE FROM acs_groups WHERE id=?1", any,
                                             "SELECT 1 FROM acs_visitor_groups WHERE group_id=?1", SVC_ERR_PERMISSION_GROUP_ASSIGNED))
            return rc;
        if (any)
            Service::Instance().Raise(SVC_EVENT_PERMISSION_GROUPS_CHANGED, 0);
        return 0;
    });
}

int CServiceManager::AcsGetBlackListList(QList<CAcsBlackListInfo>& listEntry)
{
    return Run("AcsGetBlackListList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        QList<CAcsBlackListInfo> out;
        Stmt st(db, "SELECT id, id_type, id_no FROM acs_blacklist ORDER BY id");
        while (st.Step()) {
            CAcsBlackListInfo e;
            e.lId = st.Int64(0);
            e.nIdType = st.Int(1);
            e.strIdNo = st.Text(2);
            out << e;
        }
        if (const int rc = st.Finished())
            return rc;
        listEntry = out;
        return 0;
    });
}

int CServiceManager::AcsAddPersonBlackList(CAcsBlackListInfo& oEntry)
{
    return Run("AcsAddPersonBlackList", [&]() -> int {
        long long id = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int bad = Doors::CheckEntry(db, oEntry, 0))
                return bad;
            Stmt st(db, "INSERT INTO acs_blacklist(id_type, id_no) VALUES(?1, ?2)");
            st.Bind(1, oEntry.nIdType).Bind(2, oEntry.strIdNo);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            id = sqlite3_last_insert_rowid(db);
            return 0;
        });
        if (rc != 0)
            return rc;
        oEntry.lId = id;
        Service::Instance().Raise(SVC_EVENT_BLACKLIST_CHANGED, id);
        return 0;
    });
}

int CServiceManager::AcsModifyPersonBlackList(CAcsBlackListInfo& oEntry)
{
    return Run("AcsModifyPersonBlackList", [&]() -> int {
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt there(db, "SELECT 1 FROM acs_blacklist WHERE id=?1");
            there.Bind(1, oEntry.lId);
            if (!there.Step())
                return there.Absent(SVC_ERR_OBJECT_NOT_FOUND);
            if (const int bad = Doors::CheckEntry(db, oEntry, oEntry.lId))
                return bad;
            Stmt st(db, "UPDATE acs_blacklist SET id_type=?2, id_no=?3 WHERE id=?1");
            st.Bind(1, oEntry.lId).Bind(2, oEntry.nIdType).Bind(3, oEntry.strIdNo);
            return st.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc != 0)
            return rc;
        Service::Instance().Raise(SVC_EVENT_BLACKLIST_CHANGED, oEntry.lId);
        return 0;
    });
}

int CServiceManager::AcsDeletePersonBlackList(std::list<CBatchTaskResult>& listEntry)
{
    return Run("AcsDeletePersonBlackList", [&]() -> int {
        if (listEntry.empty())
            return SVC_ERR_INVALID_PARAMETER;
        bool any = false;
        if (const int rc = Doors::DeleteEach(listEntry, "DELETE FROM acs_blacklist WHERE id=?1", any))
            return rc;
        if (any)
            Service::Instance().Raise(SVC_EVENT_BLACKLIST_CHANGED, 0);
        return 0;
    });
}

SVC_MIGRATION("doors", 2,
              "CREATE TABLE acs_templates(id INTEGER PRIMARY KEY, name TEXT NOT NULL);"
              "CREATE TABLE acs_groups(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE,"
              " value INTEGER NOT NULL DEFAULT 1, template_id INTEGER NOT NULL DEFAULT 0);"
              "CREATE TABLE acs_group_doors(group_id INTEGER NOT NULL REFERENCES acs_groups(id) ON DELETE CASCADE,"
              " channel_id INTEGER NOT NULL, PRIMARY KEY(group_id, channel_id));"
              "CREATE TABLE acs_blacklist(id INTEGER PRIMARY KEY AUTOINCREMENT, id_type INTEGER NOT NULL,"
              " id_no TEXT NOT NULL, UNIQUE(id_type, id_no));");

// Permission group ids stay 32-bit: the facade reads a group by an unsigned int.
SVC_MIGRATION("doors", 3, SVC_WIDE_IDS("acs_blacklist"));
