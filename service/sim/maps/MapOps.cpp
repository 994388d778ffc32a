// Map operations of the facade: reading maps, elements and pictures, storing
// an element's name, colour, position or picture and a map's view position,
// and the alarm state of elements on the map.
#include "Maps.h"

#include "ServiceManager.h"
#include "CommonUtil.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"
#include "beans/Map.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../core/OpLog.h"

#include <sqlite3.h>

using namespace Svc;
using namespace Svc::Maps;

namespace {

// Reads maps, elements and pictures, changes what may be changed on an existing element, and keeps
// the alarm state shown on maps up to date. Queries that return several beans collect the ids
// first, load each one by id, and hand the result over only when it is complete. Changes run in a
// Store Write callback, with notes and events following after it. The alarm functions at the end
// are for code that stores or acknowledges alarms: they only raise the alarm state event and leave
// reading the state to whoever receives it.
const int kMaxMapName = 64;
// Valid colours are 0 to 6.
const int kColorCount = 7;

// Fills a local bean and copies it at the end, so oPic is untouched when the picture is unknown.
// The full path is put together on each read from the current picture folder and the stored bare
// file name.
int LoadPicture(sqlite3* db, long long lId, CEmapPic& oPic)
{
    Stmt st(db, "SELECT name, file FROM map_pictures WHERE id=?1");
    st.Bind(1, lId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    CEmapPic pic;
    pic.lId = lId;
    pic.strName = st.QText(0);
    pic.strFileName = st.QText(1);
    pic.strLocalFileName = CCommonUtil::GetPicTempDir() + pic.strFileName;
    oPic = pic;
    return 0;
}

// Whether the resource behind a hot spot still exists: 0, 8, or 1001.
int CheckLink(sqlite3* db, const CEmapPointBean& oPoint)
{
    // For a hot zone the resource is its own map, found under the zone's id; its picture is not
    // looked at.
    if (oPoint.nPointType == kPointHotZone) {
        Stmt st(db, "SELECT 1 FROM maps WHERE id=?1");
        st.Bind(1, oPoint.lId);
        return st.Step() ? 0 : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    }
    // Goes by the type in the bean the caller passed, not by the stored element.
    if (oPoint.nChnType == CHN_TYPE_DEVICE) {
        CDeviceBean dev;
        return Devices::LoadDevice(db, oPoint.lLinkId, dev);
    }
    CChannelBean chn;
    return Devices::LoadChannel(db, oPoint.lLinkId, chn, SVC_ERR_OBJECT_NOT_FOUND);
}

// A sub map's name is unique among its siblings, a top-level map's among
// the top-level maps.
int CheckZoneName(sqlite3* db, const CEmapPointBean& oZone)
{
    // The zone's own row is left out by id<>?4; otherwise moving or recolouring a zone without
    // renaming it would clash with itself.
    Stmt st(db, "SELECT 1 FROM map_elements WHERE map_id=?1 AND kind=?2 AND name=?3 AND id<>?4");
    st.Bind(1, oZone.lMapId).Bind(2, kPointHotZone).Bind(3, oZone.strName).Bind(4, oZone.lId);
    return st.Clash(oZone.lMapId == 0 ? SVC_ERR_EMAP_NAME_EXISTS : SVC_ERR_HOT_ZONE_NAME_EXISTS);
}

} // namespace

// Lists the zones lying directly on one map, not those further down; parent 0 gives the top-level
// maps. A parent that does not exist gives an empty list and 0, not an error.
int CServiceManager::EmapGetHotZone(long long lParentId, std::list<CEmapPointBean>& listZone)
{
    return Run("EmapGetHotZone", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id FROM map_elements WHERE map_id=?1 AND kind=?2 ORDER BY id");
        st.Bind(1, lParentId).Bind(2, kPointHotZone);
        std::vector<long long> ids;
        while (st.Step())
            ids.push_back(st.Int64(0));
        if (const int rc = st.Finished())
            return rc;
        std::list<CEmapPointBean> zones;
        for (long long id : ids) {
            CEmapPointBean zone;
            if (const int rc = LoadElement(db, id, zone))
                return rc;
            zones.push_back(zone);
        }
        // The caller's list is replaced only here, so on a failure it keeps what it held.
        listZone.swap(zones);
        return 0;
    });
}

int CServiceManager::EmapGetElement(long long lPointId, CEmapPointBean& oPoint)
{
    return Run("EmapGetElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        return LoadElement(db, lPointId, oPoint);
    });
}

// Reads a whole map: its own element, its view position and layer, and what lies directly on it.
// The id has to exist both as an element and in maps; a hot spot's id has no row in maps and so
// ends in an error.
int CServiceManager::EmapGetElement(long long lMapId, CEmapBean& oMap)
{
    return Run("EmapGetElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CEmapBean map;
        if (const int rc = LoadElement(db, lMapId, map))
            return rc;
        Stmt pos(db, "SELECT scroll_x, scroll_y, zoom, layer FROM maps WHERE id=?1");
        pos.Bind(1, lMapId);
        if (!pos.Step())
            return pos.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        map.nScrollX = pos.Int(0);
        map.nScrollY = pos.Int(1);
        map.nZoom = pos.Int(2);
        map.nLayer = pos.Int(3);
        // Takes hot spots and hot zones alike; a zone appears as a single point, without its own
        // contents.
        Stmt st(db, "SELECT id FROM map_elements WHERE map_id=?1 ORDER BY id");
        st.Bind(1, lMapId);
        std::vector<long long> ids;
        while (st.Step())
            ids.push_back(st.Int64(0));
        if (const int rc = st.Finished())
            return rc;
        for (long long id : ids) {
            CEmapPointBean point;
            if (const int rc = LoadElement(db, id, point))
                return rc;
            map.lstPoints.push_back(point);
        }
        oMap = map;
        return 0;
    });
}

// Name, colour, position and (for a hot zone) the picture; what the element
// links and where it lies stay as they are.
int CServiceManager::EmapModifyElement(CEmapPointBean& oPoint)
{
    return Run("EmapModifyElement", [&]() -> int {
        if (oPoint.nColor < 0 || oPoint.nColor >= kColorCount)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckText(oPoint.strName, Name(kMaxMapName)))
            return rc;
        // Filled inside the write and used again after it: the log text and the events go by the
        // stored type and map, not by what the caller's bean says.
        CEmapPointBean stored;
        bool unchanged = false;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int rc = LoadElement(db, oPoint.lId, stored))
                return rc;
            // A click on an item stores its place as it was: nothing changes.
            unchanged = oPoint.strName == stored.strName && oPoint.nPosX == stored.nPosX && oPoint.nPosY == stored.nPosY
                        && oPoint.nColor == stored.nColor && oPoint.strInfo1 == stored.strInfo1
                        && oPoint.strInfo2 == stored.strInfo2
                        && (stored.nPointType != kPointHotZone || oPoint.lLinkId == stored.lLinkId);
            // Leaves before the picture and name checks, so an unchanged element is accepted even
            // if its picture has gone since.
            if (unchanged)
                return 0;
            // A hot spot keeps its stored link; a different lLinkId from the caller is ignored
            // without an error.
            long long link = stored.lLinkId;
            if (stored.nPointType == kPointHotZone) {
                // Loaded only to make sure the new picture exists; its contents are not used.
                CEmapPic pic;
                if (const int rc = LoadPicture(db, oPoint.lLinkId, pic))
                    return rc;
                link = oPoint.lLinkId;
                // The check needs the zone's stored map and id with the new name. Taking oPoint
                // itself would let a wrong lMapId from the caller compare against another map's
                // zones.
                CEmapPointBean zone = stored;
                zone.strName = oPoint.strName;
                if (const int rc = CheckZoneName(db, zone))
                    return rc;
            }
            Stmt st(db, "UPDATE map_elements SET name=?2, link_id=?3, pos_x=?4, pos_y=?5, color=?6, info1=?7, info2=?8"
                        " WHERE id=?1");
            // clang-format off
            st.Bind(1, oPoint.lId).Bind(2, oPoint.strName).Bind(3, link).Bind(4, oPoint.nPosX).Bind(5, oPoint.nPosY)
                .Bind(6, oPoint.nColor).Bind(7, oPoint.strInfo1).Bind(8, oPoint.strInfo2);
            // clang-format on
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc)
            return rc;
        // Reported as success, but without an event, so views of the map are not refreshed for
        // nothing.
        if (unchanged) {
            OpLog::Skip();
            return 0;
        }
        OpLog::NoteText(stored.nPointType != kPointHotZone ? OpLog::kTextModifySpot
                        : stored.lMapId == 0               ? OpLog::kTextModifyMap
                                                           : OpLog::kTextModifyZone);
        OpLog::Note(oPoint.strName);
        Service& service = Service::Instance();
        // The element is drawn on its parent map, so that map is the one reported; for a top-level
        // map this is 0.
        service.Raise(SVC_EVENT_MAP_CHANGED, stored.lMapId, 0);
        // A sub map whose picture changed is shown anew.
        if (stored.nPointType == kPointHotZone && stored.lLinkId != oPoint.lLinkId)
            service.Raise(SVC_EVENT_MAP_CHANGED, stored.lId, 1);
        return 0;
    });
}

// Stores where a map is scrolled to and its zoom, with both zoom limits allowed. No event is
// raised for it.
int CServiceManager::EmapModifyMapPos(long long lMapId, int nScrollX, int nScrollY, int nZoom)
{
    return Run("EmapModifyMapPos", [&]() -> int {
        if (nZoom < kZoomMin || nZoom > kZoomMax)
            return SVC_ERR_INVALID_PARAMETER;
        return Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "UPDATE maps SET scroll_x=?2, scroll_y=?3, zoom=?4 WHERE id=?1");
            st.Bind(1, lMapId).Bind(2, nScrollX).Bind(3, nScrollY).Bind(4, nZoom);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // An UPDATE that matches no row still succeeds, so the row count reveals an unknown
            // map. SQLite counts matched rows even if the values stay the same, so storing the
            // same position twice returns 0 both times.
            return sqlite3_changes(db) == 1 ? 0 : SVC_ERR_OBJECT_NOT_FOUND;
        });
    });
}

// Returns 1 when the linked resource exists and 0 otherwise, not a result code. A failed read also
// gives 0, so callers cannot tell it from a missing resource.
int CServiceManager::EmapCheckLinkChannel(CEmapPointBean& oPoint)
{
    const int rc = Run("EmapCheckLinkChannel", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        return CheckLink(db, oPoint);
    });
    return rc == 0 ? 1 : 0;
}

// The list is cleared before the read, so after an error it is empty.
int CServiceManager::EmapGetRelatedAlarm(long long lPointId, std::list<long long>& listAlarmId)
{
    listAlarmId.clear();
    return Run("EmapGetRelatedAlarm", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        std::vector<long long> ids;
        if (const int rc = RelatedAlarms(db, lPointId, ids))
            return rc;
        listAlarmId.assign(ids.begin(), ids.end());
        return 0;
    });
}

// Finds the hot spot that links a channel. If the channel stands on several maps, the element with
// the lowest id is taken.
int CServiceManager::EmapGetRelatedPoint(long long lChnId, CEmapPointBean& oPoint)
{
    return Run("EmapGetRelatedPoint", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id FROM map_elements WHERE kind=?2 AND link_id=?1 ORDER BY id LIMIT 1");
        st.Bind(1, lChnId).Bind(2, kPointHotSpot);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        return LoadElement(db, st.Int64(0), oPoint);
    });
}

// Clearing marks the element's newest alarm: older ones no longer count on
// the map, the alarm records themselves stay unacknowledged.
int CServiceManager::EmapClearAlarm(long long lPointId)
{
    return Run("EmapClearAlarm", [&]() -> int {
        std::string name;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CEmapPointBean point;
            // An element that cannot be loaded does not end the call here; its name stays empty
            // and nothing is noted.
            if (LoadElement(db, lPointId, point) == 0)
                name = point.strName;
            std::vector<long long> ids;
            if (const int rc = RelatedAlarms(db, lPointId, ids))
                return rc;
            // With no alarms there is nothing to mark. The call still succeeds and the event below
            // is still raised.
            if (ids.empty())
                return 0;
            // Each element has one mark, which a later clearing overwrites. With related alarms 40
            // and 57 the mark becomes 57, and an alarm stored later with id 58 counts again. This
            // relies on RelatedAlarms putting the newest last.
            Stmt st(db, "INSERT INTO map_alarm_marks(element_id, cleared_upto) VALUES(?1, ?2)"
                        " ON CONFLICT(element_id) DO UPDATE SET cleared_upto=excluded.cleared_upto");
            st.Bind(1, lPointId).Bind(2, ids.back());
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (!name.empty())
            OpLog::Note(name);
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_MAP_ALARM_STATE, lPointId);
        return rc;
    });
}

int CServiceManager::PicGetElement(long long lPicId, CEmapPic& oPic)
{
    return Run("PicGetElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        return LoadPicture(db, lPicId, oPic);
    });
}

// Lists the stored pictures in the order of their ids, loading each through LoadPicture so that
// the paths are built the same way as for a single picture.
int CServiceManager::PicQueryElement(std::list<CEmapPic>& listPic)
{
    return Run("PicQueryElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id FROM map_pictures ORDER BY id");
        std::vector<long long> ids;
        while (st.Step())
            ids.push_back(st.Int64(0));
        if (const int rc = st.Finished())
            return rc;
        std::list<CEmapPic> pics;
        for (long long id : ids) {
            CEmapPic pic;
            if (const int rc = LoadPicture(db, id, pic))
                return rc;
            pics.push_back(pic);
        }
        listPic.swap(pics);
        return 0;
    });
}

namespace Svc {
namespace Maps {

// Called with the sources of newly stored alarms. Raises at most one event for the whole batch,
// and none if no source is on a map; the event names no element, so one is enough.
void OnAlarmsStored(const std::vector<long long>& vecSourceIds)
{
    sqlite3* db = Store::Instance().Db();
    if (!db || vecSourceIds.empty())
        return;
    for (long long source : vecSourceIds) {
        // A source counts when a hot spot links it directly, or when a hot spot of chn_type 13
        // links the device the source belongs to. Hot zones are left out by kind, as their link_id
        // is a picture id that could equal a source id.
        Stmt st(db, "SELECT 1 FROM map_elements WHERE kind=?3 AND (link_id=?1 OR (chn_type=13 AND link_id=?2)) LIMIT 1");
        st.Bind(1, source).Bind(2, Devices::DeviceOfChannel(source)).Bind(3, kPointHotSpot);
        if (st.Step()) {
            Service::Instance().Raise(SVC_EVENT_MAP_ALARM_STATE);
            return;
        }
    }
}

// Raises the event without asking which alarms were acknowledged or whether they are on a map, so
// it may come when nothing on a map has changed.
void OnAlarmsAcknowledged()
{
    Service::Instance().Raise(SVC_EVENT_MAP_ALARM_STATE);
}

} // namespace Maps
} // namespace Svc
