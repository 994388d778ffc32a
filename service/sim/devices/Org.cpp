// Organisation operations: the physical organisation tree with its devices,
// and the logical tree (groups of channels beside it).
//
// Kinds in the store: 0 physical organisation, 4 physical organisation that
// holds channels of its own, 2 logical group. The roots of the logical tree
// are the logical groups without a parent; root id 1 stands for the physical
// tree (its top organisation has id 1).
#include "ServiceManager.h"
#include "SvcResult.h"

#include "DeviceStore.h"
#include "../core/Service.h"
#include "FavouriteOwners.h"
#include "../core/Control.h"
#include "../core/Store.h"
#include "../users/Capability.h"
#include "../users/UserRights.h"

#include <sqlite3.h>

#include <unordered_map>

using namespace Svc;


namespace {

// Pasted into the SQL of ListOrgs as text, so it has to name the same kinds as IsPhysical.
const char* const kPhysicalKinds = "(0, 4)";
const int kLogicalKind = 2;
// Has to equal Favourites::kFolderKind, by which CheckOwner tells a folder from other
// organisations.
const int kFavouritesKind = 3;

// Reads by position: each query that feeds it selects id, parent_id, kind, name, text2 in this
// order.
void FillOrg(const Stmt& st, COrgBean& org)
{
    org = COrgBean();
    org.lOrgId = st.Int64(0);
    org.lParentId = st.Int64(1);
    org.nOrgType = st.Int(2);
    org.strOrgName = st.Text(3);
    org.strText2 = st.Text(4);
}

// 0 and the kind of an organisation (-1 when there is none), or 1001.
int KindOf(sqlite3* db, long long id, int& kind)
{
    // A false Step means either no row or a failed read. Both leave kind at -1, and Finished then
    // tells them apart, so callers get 0 with -1 only for a missing organisation.
    Stmt st(db, "SELECT kind FROM orgs WHERE id=?1");
    st.Bind(1, id);
    kind = st.Step() ? st.Int(0) : -1;
    return kind == -1 ? st.Finished() : 0;
}

// 0 when the organisation is of the kind the predicate accepts, 8 when not.
template <class Pred>
int RequireKind(sqlite3* db, long long id, Pred accepts)
{
    // A missing organisation arrives as kind -1, which neither predicate used here accepts, so it
    // gets the same answer as one of the wrong kind.
    int kind = -1;
    if (const int rc = KindOf(db, id, kind))
        return rc;
    return accepts(kind) ? 0 : SVC_ERR_OBJECT_NOT_FOUND;
}

bool IsPhysical(int kind)
{
    return kind == 0 || kind == 4;
}

// Favourites folders are a tree of their own beside the logical groups.
bool IsGroupTree(int kind)
{
    return kind == kLogicalKind || kind == kFavouritesKind;
}

// Children of a physical organisation, or of a group tree's node (of the same kind).
int ListOrgs(sqlite3* db, long long parent, bool physical, std::list<COrgBean>& out, int subKind = kLogicalKind)
{
    // The physical query matches both physical kinds and has no ?2; the group query matches
    // exactly one kind. That is why subKind is bound only in the second case.
    const std::string sql = std::string("SELECT id, parent_id, kind, name, text2 FROM orgs WHERE parent_id=?1 AND ")
                            + (physical ? std::string("kind IN ") + kPhysicalKinds : std::string("kind=?2"))
                            + " ORDER BY sort, id";
    Stmt st(db, sql.c_str());
    st.Bind(1, parent);
    if (!physical)
        st.Bind(2, subKind);
    while (st.Step()) {
        COrgBean org;
        FillOrg(st, org);
        out.push_back(org);
    }
    // A failed read empties the list, so out must hold nothing but this call's rows; the callers
    // clear it beforehand.
    if (const int rc = st.Finished()) {
        out.clear();
        return rc;
    }
    return 0;
}

} // namespace

int CServiceManager::OrgGetOrgList(long long lParentId, std::list<COrgBean>& listOrg)
{
    listOrg.clear();
    return Run("OrgGetOrgList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // 0 is the parent id of the top organisations and not an organisation itself, so it skips
        // the kind check.
        if (lParentId != 0)
            if (const int rc = RequireKind(db, lParentId, IsPhysical))
                return rc;
        return ListOrgs(db, lParentId, true, listOrg);
    });
}

// Appends, as callers gather the devices of several organisations in one list.
int CServiceManager::OrgGetDevList(long long lOrgId, std::list<CDeviceBean>& listDev)
{
    return Run("OrgGetDevList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // A group or favourites id is refused with the not-found code, where the query alone would
        // give an empty list and success.
        if (const int rc = RequireKind(db, lOrgId, IsPhysical))
            return rc;
        Stmt st(db, (std::string("SELECT ") + Devices::kDeviceColumns + " FROM devices d WHERE d.org_id=?1 ORDER BY d.sort, d.id").c_str());
        st.Bind(1, lOrgId);
        // Appended only when the whole list was read.
        std::list<CDeviceBean> found;
        while (st.Step()) {
            CDeviceBean dev;
            Devices::FillDevice(st, dev);
            found.push_back(std::move(dev));
        }
        if (const int rc = st.Finished())
            return rc;
        // Moves the nodes to the end of the caller's list without copying, so devices gathered by
        // earlier calls stay in front.
        listDev.splice(listDev.end(), found);
        return 0;
    });
}

int CServiceManager::OrgGetRootOrgList(std::list<long long>& listRootId)
{
    listRootId.clear();
    return Run("OrgGetRootOrgList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // Id 1 is reported only when it exists and is physical. A missing one is no error: the
        // list then holds just the logical roots.
        int rootKind = -1;
        if (const int rc = KindOf(db, 1, rootKind))
            return rc;
        if (IsPhysical(rootKind))
            listRootId.push_back(1);
        // Matching the kind keeps favourites roots out, which may have no parent either.
        Stmt st(db, "SELECT id FROM orgs WHERE parent_id=0 AND kind=?1 ORDER BY sort, id");
        st.Bind(1, kLogicalKind);
        while (st.Step())
            listRootId.push_back(st.Int64(0));
        // Id 1 may already be in the list, so it is dropped too and a failure returns no partial
        // roots.
        if (const int rc = st.Finished()) {
            listRootId.clear();
            return rc;
        }
        return 0;
    });
}

// Answers for logical groups and for the session user's favourites folders. oOrg is written only
// after each check has passed, so a refused call leaves it as it was.
int CServiceManager::OrgGetLogicOrgBean(long long lOrgId, COrgBean& oOrg)
{
    return Run("OrgGetLogicOrgBean", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id, parent_id, kind, name, text2 FROM orgs WHERE id=?1");
        st.Bind(1, lOrgId);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        // A physical organisation is reported as not found, just like an id that does not exist.
        if (!IsGroupTree(st.Int(2)))
            return SVC_ERR_OBJECT_NOT_FOUND;
        if (const int other = Favourites::CheckOwner(db, lOrgId))
            return other;
        // The statement still stands on its row here, as CheckOwner runs statements of its own.
        FillOrg(st, oOrg);
        return 0;
    });
}

// The sub-groups of a logical group; the type word selects nothing more here.
// Under 0, the top of the logical tree (nType 2): the channel groups.
int CServiceManager::OrgGetSubOrgList(long long lOrgId, std::list<COrgBean>& listOrg, unsigned int nType)
{
    listOrg.clear();
    return Run("OrgGetSubOrgList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // There is no organisation to check for kind or owner at the top. Any other type word with
        // 0 goes on as an ordinary id lookup.
        if (lOrgId == 0 && nType == unsigned(kLogicalKind))
            return ListOrgs(db, 0, false, listOrg, kLogicalKind);
        int kind = -1;
        if (const int rc = KindOf(db, lOrgId, kind))
            return rc;
        if (!IsGroupTree(kind))
            return SVC_ERR_OBJECT_NOT_FOUND;
        // Passes logical groups at once; only favourites folders are traced to their owner.
        if (const int other = Favourites::CheckOwner(db, lOrgId))
            return other;
        // The parent's own kind is passed on, so a favourites folder lists folders and a channel
        // group lists groups, never a mixture.
        return ListOrgs(db, lOrgId, false, listOrg, kind);
    });
}

// The flag word narrows nothing here: every channel of the kind is listed.
int CServiceManager::OrgGetLogicChnList(long long lOrgId, tagChannelType eType, unsigned int nFlag, std::list<CChannelBean>& listChn)
{
    Q_UNUSED(nFlag);
    listChn.clear();
    return Run("OrgGetLogicChnList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // The kind is checked before the owner because CheckOwner also accepts physical
        // organisations.
        if (const int rc = RequireKind(db, lOrgId, IsGroupTree))
            return rc;
        if (const int other = Favourites::CheckOwner(db, lOrgId))
            return other;
        Stmt st(db, (std::string("SELECT ") + Devices::kChannelColumns
                     + " FROM org_channels o JOIN channels c ON c.id=o.channel_id JOIN devices d ON d.id=c.device_id"
                       " WHERE o.org_id=?1 AND c.kind=?2 ORDER BY o.sort, c.id")
                        .c_str());
        st.Bind(1, lOrgId).Bind(2, static_cast<int>(eType));
        while (st.Step()) {
            CChannelBean chn;
            Devices::FillChannel(st, chn);
            // Camera rights apply to video channels only; channels of other types are listed
            // without asking. A camera the session may not see is left out silently, so the list
            // can be shorter than the stored group.
            if (eType != CHN_TYPE_VIDEO || Users::SessionSeesCamera(chn.lChnId))
                listChn.push_back(chn);
        }
        if (const int rc = st.Finished()) {
            listChn.clear();
            return rc;
        }
        return 0;
    });
}

// Returns the groups below lOrgId and the channels of each. The top group is not in listOrg, but
// its own channels are in mapChn under its id. A group with no channel to show has no key in
// mapChn. Everything is built in local containers and handed over at the end, so a failure leaves
// both results empty.
int CServiceManager::OrgGetLogicTree(long long lOrgId, tagChannelType eType, unsigned int nFlag, std::list<COrgBean>& listOrg,
                                     std::map<long long, std::list<CChannelBean>>& mapChn)
{
    Q_UNUSED(nFlag);
    listOrg.clear();
    mapChn.clear();
    return Run("OrgGetLogicTree", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        int kind = -1;
        if (const int rc = KindOf(db, lOrgId, kind))
            return rc;
        if (!IsGroupTree(kind))
            return SVC_ERR_OBJECT_NOT_FOUND;
        // The groups below belong to whoever owns the top one.
        if (const int other = Favourites::CheckOwner(db, lOrgId))
            return other;
        // Collects the ids below the top group, following one kind only. The top itself is not
        // among them, which is why the channel queries also test for org_id=?1. UNION ALL keeps
        // repeated ids, so the parent links must form no loop.
        const char* const kBelow = "WITH RECURSIVE below(id) AS (SELECT id FROM orgs WHERE parent_id=?1 AND kind=?2"
                                   " UNION ALL SELECT o.id FROM orgs o JOIN below b ON o.parent_id=b.id WHERE o.kind=?2) ";
        std::list<COrgBean> orgs;
        {
            Stmt st(db, (std::string(kBelow) + "SELECT id, parent_id, kind, name, text2 FROM orgs WHERE id IN below ORDER BY sort, id").c_str());
            st.Bind(1, lOrgId).Bind(2, kind);
            // Listed by sort order alone; parents go before their children below.
            while (st.Step()) {
                COrgBean org;
                FillOrg(st, org);
                orgs.push_back(org);
            }
            if (const int rc = st.Finished())
                return rc;
        }
        // Splitting the sorted rows by parent keeps the sort order among siblings.
        std::map<long long, std::list<COrgBean>> children;
        for (COrgBean& org : orgs)
            children[org.lParentId].push_back(std::move(org));
        std::list<COrgBean> ordered;
        std::vector<long long> parents{lOrgId};
        // Walks level by level while parents grows inside the loop, hence the index: push_back may
        // move the vector's storage and invalidate iterators. With 20 and 30 under the top group
        // 10, and 21 under 20, the order is 20, 30, 21.
        for (size_t i = 0; i < parents.size(); ++i) {
            auto it = children.find(parents[i]);
            if (it == children.end())
                continue;
            for (const COrgBean& org : it->second) {
                ordered.push_back(org);
                parents.push_back(org.lOrgId);
            }
        }
        // A channel in many folders is read once: its record, then where it is.
        std::unordered_map<long long, CChannelBean> seen;
        {
            Stmt st(db, (std::string(kBelow) + "SELECT " + Devices::kChannelColumns
                         + " FROM channels c JOIN devices d ON d.id=c.device_id WHERE c.kind=?3 AND c.id IN"
                           " (SELECT o.channel_id FROM org_channels o WHERE o.org_id=?1 OR o.org_id IN below)")
                            .c_str());
            st.Bind(1, lOrgId).Bind(2, kind).Bind(3, static_cast<int>(eType));
            // The rights are fetched once before the loop and used for each row, where
            // OrgGetLogicChnList asks anew for each camera.
            const SessionCameraRights rights;
            const auto session = Users::SessionRights();
            while (st.Step()) {
                CChannelBean chn;
                Devices::FillChannel(st, chn, rights);
                // Cameras the session may not see never enter seen, and that alone keeps them out
                // of the map built below.
                if (eType != CHN_TYPE_VIDEO || Users::SeesCamera(session.get(), chn.lChnId))
                    seen.emplace(chn.lChnId, chn);
            }
            if (const int rc = st.Finished())
                return rc;
        }
        std::map<long long, std::list<CChannelBean>> channels;
        {
            // Reads only pairs of group and channel, in each group's own order. Channel 7 placed
            // in groups 20 and 21 gives two rows here, and its single record in seen is copied
            // into both lists.
            Stmt st(db, (std::string(kBelow) + "SELECT o.org_id, o.channel_id FROM org_channels o JOIN channels c ON c.id=o.channel_id"
                                               " WHERE (o.org_id=?1 OR o.org_id IN below) AND c.kind=?3 ORDER BY o.org_id, o.sort, c.id")
                            .c_str());
            st.Bind(1, lOrgId).Bind(2, kind).Bind(3, static_cast<int>(eType));
            while (st.Step()) {
                auto it = seen.find(st.Int64(1));
                if (it != seen.end())
                    channels[st.Int64(0)].push_back(it->second);
            }
            if (const int rc = st.Finished())
                return rc;
        }
        // Reached only when all three reads succeeded; the swaps cannot fail halfway.
        listOrg.swap(ordered);
        mapChn.swap(channels);
        return 0;
    });
}
