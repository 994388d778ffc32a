// The stored maps: elements, the view position of each map, pictures, and
// the alarm marks of elements cleared on the map.
#include "Maps.h"

#include "beans/Map.h"
#include "SvcResult.h"

#include "../core/Store.h"
#include "../core/WideIds.h"

#include <algorithm>
#include <set>
#include <sqlite3.h>

namespace Svc {
namespace Maps {

// A map is two rows with one id: its hot zone in map_elements and its view position in maps.
// Deleting the element takes the maps row and the alarm mark along, provided foreign keys are
// enabled on the connection. link_id has no reference because its target table depends on the
// kind. cleared_upto holds an alarm id, not a time.
SVC_MIGRATION("maps", 1,
              "CREATE TABLE map_elements(id INTEGER PRIMARY KEY AUTOINCREMENT, map_id INTEGER NOT NULL,"
              " kind INTEGER NOT NULL, name TEXT NOT NULL, link_id INTEGER NOT NULL,"
              " pos_x INTEGER NOT NULL DEFAULT 0, pos_y INTEGER NOT NULL DEFAULT 0, color INTEGER NOT NULL DEFAULT 0,"
              " cloud_flag INTEGER NOT NULL DEFAULT 0, info1 TEXT NOT NULL DEFAULT '', info2 TEXT NOT NULL DEFAULT '',"
              " chn_type INTEGER NOT NULL DEFAULT 0, out_data INTEGER NOT NULL DEFAULT 0, out_state INTEGER NOT NULL DEFAULT 2);"
              "CREATE INDEX map_elements_map ON map_elements(map_id, id);"
              "CREATE INDEX map_elements_link ON map_elements(link_id);"
              "CREATE TABLE maps(id INTEGER PRIMARY KEY REFERENCES map_elements(id) ON DELETE CASCADE,"
              " scroll_x INTEGER NOT NULL DEFAULT 0, scroll_y INTEGER NOT NULL DEFAULT 0,"
              " zoom INTEGER NOT NULL DEFAULT 400, layer INTEGER NOT NULL DEFAULT 0);"
              "CREATE TABLE map_pictures(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, file TEXT NOT NULL);"
              "CREATE TABLE map_alarm_marks(element_id INTEGER PRIMARY KEY REFERENCES map_elements(id) ON DELETE CASCADE,"
              " cleared_upto INTEGER NOT NULL);" SVC_WIDE_IDS("map_elements")
                  SVC_WIDE_IDS("map_pictures"));

// Fills a local bean first, so oPoint is unchanged unless the result is 0.
int LoadElement(sqlite3* db, long long lId, CEmapPointBean& oPoint)
{
    // The reads below go by column position; a column added in the middle shifts all the indexes
    // after it.
    Stmt st(db, "SELECT map_id, name, kind, link_id, pos_x, pos_y, color, cloud_flag, info1, info2, chn_type,"
                " out_data, out_state FROM map_elements WHERE id=?1");
    st.Bind(1, lId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    CEmapPointBean p;
    p.lId = lId;
    p.lMapId = st.Int64(0);
    p.strName = st.Text(1);
    p.nPointType = st.Int(2);
    p.lLinkId = st.Int64(3);
    p.nPosX = st.Int(4);
    p.nPosY = st.Int(5);
    p.nColor = st.Int(6);
    p.nCloudFlag = st.Int(7);
    p.strInfo1 = st.Text(8);
    p.strInfo2 = st.Text(9);
    p.nChnType = st.Int(10);
    p.oAlarmOutStatus.lStatusData = st.Int64(11);
    p.oAlarmOutStatus.nOutState = st.Int(12);
    oPoint = p;
    return 0;
}

namespace {

// Gives 0 for an element without a mark, which lets all its alarms through as newer. rc is written
// only when no row is found, so the caller must set it to 0 beforehand.
long long ClearedUpTo(sqlite3* db, long long lElementId, int& rc)
{
    Stmt st(db, "SELECT cleared_upto FROM map_alarm_marks WHERE element_id=?1");
    st.Bind(1, lElementId);
    if (st.Step())
        return st.Int64(0);
    rc = st.Finished();
    return 0;
}

// A hot spot's open alarms newer than its mark, newest first.
int SpotAlarms(sqlite3* db, const CEmapPointBean& spot, std::vector<long long>& vecIds)
{
    int rc = 0;
    const long long mark = ClearedUpTo(db, spot.lId, rc);
    if (rc)
        return rc;
    // A device hot spot gathers the alarms of the device and of its channels.
    const char* sql = spot.nChnType == 13
                          ? "SELECT id FROM alarms WHERE acked=0 AND id>?2 AND (source_id=?1 OR source_id IN"
                            " (SELECT id FROM channels WHERE device_id=?1)) ORDER BY id DESC LIMIT ?3"
                          : "SELECT id FROM alarms WHERE acked=0 AND id>?2 AND source_id=?1 ORDER BY id DESC LIMIT ?3";
    Stmt st(db, sql);
    st.Bind(1, spot.lLinkId).Bind(2, mark).Bind(3, kMaxRelatedAlarms);
    while (st.Step())
        vecIds.push_back(st.Int64(0));
    return st.Finished();
}

// The hot spots on a map and on every map below it.
int SpotsBelow(sqlite3* db, long long lMapId, std::vector<CEmapPointBean>& vecSpots)
{
    std::vector<long long> maps{lMapId};
    // Holds the maps already listed, so each is read once and the walk ends even if zones should
    // lead back to a map above.
    std::set<long long> seen{lMapId};
    for (size_t i = 0; i < maps.size(); ++i) {
        Stmt st(db, "SELECT id, kind FROM map_elements WHERE map_id=?1 ORDER BY id");
        st.Bind(1, maps[i]);
        // The rows are read to the end, and a read error is caught, before LoadElement runs its
        // own queries.
        std::vector<std::pair<long long, int>> rows;
        while (st.Step())
            rows.emplace_back(st.Int64(0), st.Int(1));
        if (const int rc = st.Finished())
            return rc;
        for (const auto& row : rows) {
            if (row.second == kPointHotZone) {
                // The id of a zone's element is the id of the map it opens, so it can be queued
                // directly as the next map_id.
                if (seen.insert(row.first).second)
                    maps.push_back(row.first);
                continue;
            }
            CEmapPointBean spot;
            if (const int rc = LoadElement(db, row.first, spot))
                return rc;
            vecSpots.push_back(spot);
        }
    }
    return 0;
}

} // namespace

// A hot spot needs its own mark only; a hot zone merges the alarms of its spots, each already
// filtered by the spot's mark, and then applies its own. vecIds is replaced on success and
// untouched on error.
int RelatedAlarms(sqlite3* db, long long lElementId, std::vector<long long>& vecIds)
{
    CEmapPointBean element;
    if (const int rc = LoadElement(db, lElementId, element))
        return rc;
    std::vector<long long> ids;
    if (element.nPointType != kPointHotZone) {
        if (const int rc = SpotAlarms(db, element, ids))
            return rc;
    } else {
        std::vector<CEmapPointBean> spots;
        if (const int rc = SpotsBelow(db, element.lId, spots))
            return rc;
        // The limit per spot loses nothing: an alarm among the newest 100 overall is also among
        // the newest 100 of its own spot.
        for (const CEmapPointBean& spot : spots)
            if (const int rc = SpotAlarms(db, spot, ids))
                return rc;
        int rc = 0;
        const long long mark = ClearedUpTo(db, element.lId, rc);
        if (rc)
            return rc;
        // With a zone mark of 40, the ids 55, 40 and 38 leave only 55.
        ids.erase(std::remove_if(ids.begin(), ids.end(), [mark](long long id) { return id <= mark; }), ids.end());
        // One camera may lie on two sub maps: each alarm once.
        std::sort(ids.begin(), ids.end(), std::greater<long long>());
        // unique removes only neighbouring duplicates, so it depends on the sort above.
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    }
    // Both branches have the newest ids in front, so cutting the tail drops the oldest. Of the ids
    // 1 to 120, 21 to 120 remain.
    if (ids.size() > static_cast<size_t>(kMaxRelatedAlarms))
        ids.resize(kMaxRelatedAlarms);
    // Reading backwards turns newest first into the oldest first order that callers are promised.
    vecIds.assign(ids.rbegin(), ids.rend());
    return 0;
}

} // namespace Maps
} // namespace Svc
