// Authoring maps: adding maps, sub maps and hot spots, deleting them by
// kind, and the map pictures (checked, copied into the picture folder,
// deleted with the maps drawn on them). Every change is reported with event
// 55 on the map it happened on (0 for the top level).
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
#include "../core/Paths.h"
#include "../core/Pictures.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../core/OpLog.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>

#include <set>
#include <sqlite3.h>

using namespace Svc;
using namespace Svc::Maps;

namespace {

// Adds and deletes maps, hot zones, hot spots and map pictures, both their rows and the picture
// files. A hot zone is an element on its parent map and, under the same id, a row in maps with its
// layer, so whatever lies on the zone carries the zone's id as map_id. Each public method does its
// database work in one Write callback and hands out ids, notes names, removes files of deleted
// pictures and raises events only after that returned 0. Zones go through DeleteZone, whether
// deleted directly or with their picture: CollectBelow gathers the ids first, then DeleteElements
// removes them.
const int kMaxMapName = 64;
// Colours are indexes, so 0 to 6 are accepted.
const int kColorCount = 7;
// 20 x 1024 x 1024 bytes; a file of exactly this size still passes, as the check uses "greater
// than".
const qint64 kMaxPictureBytes = 20971520;

// The map an element is placed on: its layer, or a code (8 for no such map).
int MapLayer(sqlite3* db, long long lMapId, int& nLayer)
{
    // Map 0, the top level, is not looked up here: EmapAddElement skips the call for it and keeps
    // its own starting layer.
    Stmt st(db, "SELECT layer FROM maps WHERE id=?1");
    st.Bind(1, lMapId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    nLayer = st.Int(0);
    return 0;
}

// Compares only with hot zones on the same map, so the name may be used again on another map or by
// a hot spot beside it. The code returned tells a clash between top-level maps from one between
// sub maps.
int ZoneNameTaken(sqlite3* db, const CEmapPointBean& oZone)
{
    Stmt st(db, "SELECT 1 FROM map_elements WHERE map_id=?1 AND kind=?2 AND name=?3");
    st.Bind(1, oZone.lMapId).Bind(2, kPointHotZone).Bind(3, oZone.strName);
    return st.Clash(oZone.lMapId == 0 ? SVC_ERR_EMAP_NAME_EXISTS : SVC_ERR_HOT_ZONE_NAME_EXISTS);
}

// The resource a new hot spot links: its type as stored, or a code.
int CheckSpotLink(sqlite3* db, const CEmapPointBean& oSpot, int& nType)
{
    // The caller's nChnType only decides whether lLinkId is looked up as a device or as a channel.
    // For a channel the type handed back is the one the store holds, whatever the caller claimed.
    if (oSpot.nChnType == CHN_TYPE_DEVICE) {
        CDeviceBean dev;
        nType = CHN_TYPE_DEVICE;
        return Devices::LoadDevice(db, oSpot.lLinkId, dev);
    }
    CChannelBean chn;
    if (const int rc = Devices::LoadChannel(db, oSpot.lLinkId, chn))
        return rc;
    nType = chn.nChnType;
    // Only these channel types may stand on a map as hot spots; a channel of another type exists
    // but is refused.
    switch (nType) {
    case CHN_TYPE_VIDEO:
    case CHN_TYPE_ALARM_IN:
    case CHN_TYPE_ALARM_OUT:
    case CHN_TYPE_ALARM_POINT:
    case CHN_TYPE_DOOR:
        return 0;
    default:
        return SVC_ERR_INVALID_PARAMETER;
    }
}

// The zone and every element below it, zones first found first.
int CollectBelow(sqlite3* db, long long lZoneId, std::vector<long long>& vecIds)
{
    // Works through the zones level by level, with zones as a queue that grows while it is read.
    // If zone 5 holds spot 6 and zone 7, and zone 7 holds spot 8, the queue becomes 5, 7 and
    // vecIds ends as 5, 6, 7, 8. The loop goes by index because push_back may move the vector's
    // contents.
    std::vector<long long> zones{lZoneId};
    std::set<long long> seen{lZoneId};
    vecIds.push_back(lZoneId);
    for (size_t i = 0; i < zones.size(); ++i) {
        Stmt st(db, "SELECT id, kind FROM map_elements WHERE map_id=?1");
        st.Bind(1, zones[i]);
        while (st.Step()) {
            const long long id = st.Int64(0);
            // An id met before is skipped, so zones that contain each other cannot keep the loop
            // running and no id is listed twice.
            if (!seen.insert(id).second)
                continue;
            vecIds.push_back(id);
            if (st.Int(1) == kPointHotZone)
                zones.push_back(id);
        }
        // A read that broke off would leave elements out of the list, so the failure is passed on
        // before anything is deleted.
        if (const int rc = st.Finished())
            return rc;
    }
    return 0;
}

int DeleteElements(sqlite3* db, const std::vector<long long>& vecIds)
{
    Stmt st(db, "DELETE FROM map_elements WHERE id=?1");
    // One prepared statement serves the whole list and is reset before each new id is bound. An id
    // that has no row any more is no error, since a DELETE that matches nothing succeeds.
    for (long long id : vecIds) {
        st.Reset();
        st.Bind(1, id);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

// Deletes one hot zone with everything on its sub maps; lParent gets the
// map it lay on.
int DeleteZone(sqlite3* db, long long lZoneId, long long& lParent)
{
    CEmapPointBean zone;
    if (const int rc = LoadElement(db, lZoneId, zone))
        return rc;
    // Keeps a hot spot's id from being deleted through the zone calls.
    if (zone.nPointType != kPointHotZone)
        return SVC_ERR_INVALID_PARAMETER;
    std::vector<long long> ids;
    // The walk reads the same rows that the delete removes, so it has to be complete before the
    // first one goes.
    if (const int rc = CollectBelow(db, lZoneId, ids))
        return rc;
    // Set only once the zone is known and its contents are listed; on an earlier return lParent
    // keeps the caller's value.
    lParent = zone.lMapId;
    return DeleteElements(db, ids);
}

int CheckPictureFile(const QString& strPath, QString& strSuffix)
{
    // The existence and size tests come first, so the picture check is reached only by an existing
    // file within the limit. That check also gets strSuffix to fill, which PicAddElement uses in
    // the stored file name.
    const QFileInfo info(strPath);
    if (strPath.isEmpty() || !info.isFile())
        return SVC_ERR_IMAGE_NOT_FOUND;
    if (info.size() > kMaxPictureBytes)
        return SVC_ERR_IMAGE_TOO_BIG;
    return Pictures::CheckFile(strPath, Pictures::Formats::JpegPngBmp, Pictures::kMap, SVC_ERR_IMAGE_FILE_OPEN_FAILED,
                               SVC_ERR_IMAGE_TOO_BIG, &strSuffix);
}

void RemovePictureFiles(const QString& strFile)
{
    // The name is simply appended to the folder path. An empty one would leave the folder itself,
    // and one with a slash could lead into another folder, so neither is removed.
    if (strFile.isEmpty() || strFile.contains(QLatin1Char('/')))
        return;
    QFile::remove(CCommonUtil::GetPicTempDir() + strFile);
    QFile::remove(CCommonUtil::GetLitPicTempDir() + strFile);
}

} // namespace

// Adds a hot spot or a hot zone; a zone on map 0 is a top-level map. lId must come in as -1, and
// the new id and the stored type are written to oPoint only after success, so a failed call leaves
// the bean as it was.
int CServiceManager::EmapAddElement(CEmapPointBean& oPoint)
{
    return Run("EmapAddElement", [&]() -> int {
        if (oPoint.lId != -1 || oPoint.lMapId < 0)
            return SVC_ERR_INVALID_PARAMETER;
        if (oPoint.nPointType != kPointHotSpot && oPoint.nPointType != kPointHotZone)
            return SVC_ERR_INVALID_PARAMETER;
        if (oPoint.nColor < 0 || oPoint.nColor >= kColorCount)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckText(oPoint.strName, Name(kMaxMapName)))
            return rc;
        const bool zone = oPoint.nPointType == kPointHotZone;
        // A hot spot needs a map to lie on; only zones may be placed at the top level.
        if (!zone && oPoint.lMapId == 0)
            return SVC_ERR_INVALID_PARAMETER;
        long long id = -1;
        int type = oPoint.nChnType;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // Stays -1 for the top level, so a top-level map gets layer -1 + 1 = 0 and a zone
            // placed on it gets layer 1.
            int layer = -1;
            if (oPoint.lMapId != 0)
                if (const int rc = MapLayer(db, oPoint.lMapId, layer))
                    return rc;
            if (zone) {
                // A map already at kMaxLayer can still take hot spots, but no further zone.
                if (layer + 1 > kMaxLayer)
                    return SVC_ERR_RANGE_EXCEEDED;
                // For a zone lLinkId is the id of its picture, which must exist before a map can
                // be drawn on it.
                Stmt pic(db, "SELECT 1 FROM map_pictures WHERE id=?1");
                pic.Bind(1, oPoint.lLinkId);
                if (!pic.Step())
                    return pic.Absent(SVC_ERR_IMAGE_NOT_FOUND);
                if (const int rc = ZoneNameTaken(db, oPoint))
                    return rc;
                // A zone's type is fixed here and replaces whatever the caller passed in nChnType.
                type = CHN_TYPE_SIGNAL_SOURCE;
            } else if (const int rc = CheckSpotLink(db, oPoint, type)) {
                return rc;
            }
            Stmt st(db, "INSERT INTO map_elements(map_id, kind, name, link_id, pos_x, pos_y, color, cloud_flag, info1,"
                        " info2, chn_type) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
            // clang-format off
            st.Bind(1, oPoint.lMapId).Bind(2, oPoint.nPointType).Bind(3, oPoint.strName).Bind(4, oPoint.lLinkId)
                .Bind(5, oPoint.nPosX).Bind(6, oPoint.nPosY).Bind(7, oPoint.nColor).Bind(8, oPoint.nCloudFlag)
                .Bind(9, oPoint.strInfo1).Bind(10, oPoint.strInfo2).Bind(11, type);
            // clang-format on
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            id = sqlite3_last_insert_rowid(db);
            if (zone) {
                // The map takes the id of its zone element. This shared id is what lets
                // CollectBelow follow a zone to the elements lying on it.
                Stmt map(db, "INSERT INTO maps(id, layer) VALUES(?1, ?2)");
                map.Bind(1, id).Bind(2, layer + 1);
                if (!map.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            return 0;
        });
        if (rc)
            return rc;
        oPoint.lId = id;
        oPoint.nChnType = type;
        OpLog::NoteText(!zone ? OpLog::kTextAddSpot : oPoint.lMapId == 0 ? OpLog::kTextAddMap
                                                                         : OpLog::kTextAddZone);
        OpLog::Note(oPoint.strName);
        Service::Instance().Raise(SVC_EVENT_MAP_CHANGED, oPoint.lMapId, 0);
        return 0;
    });
}

// Deletes the listed hot spots. An unknown id or a hot zone gets its own result and the rest go
// on; only a database failure ends the call. Since 0 is returned even when single entries were
// refused, callers have to look at each nResult.
int CServiceManager::EmapDelHotPoints(std::list<CBatchTaskResult>& listPoint)
{
    return Run("EmapDelHotPoints", [&]() -> int {
        // A set, so several spots deleted from one map cause a single event for it.
        std::set<long long> maps;
        std::vector<std::string> names;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            names.clear();
            for (CBatchTaskResult& item : listPoint) {
                CEmapPointBean spot;
                item.nResult = LoadElement(db, item.lId, spot);
                if (item.nResult == SVC_ERR_DB_OPERATION_FAILED)
                    return item.nResult;
                // A hot zone goes only with its sub maps, never as a hot spot.
                if (item.nResult == 0 && spot.nPointType != kPointHotSpot)
                    item.nResult = SVC_ERR_INVALID_PARAMETER;
                if (item.nResult)
                    continue;
                if (const int rc = DeleteElements(db, {item.lId}))
                    return rc;
                // Map and name are kept only after the delete worked, so refused entries cause
                // neither a note nor an event.
                maps.insert(spot.lMapId);
                names.push_back(spot.strName);
            }
            return 0;
        });
        if (rc)
            return rc;
        for (const std::string& name : names)
            OpLog::Note(name);
        for (long long map : maps)
            Service::Instance().Raise(SVC_EVENT_MAP_CHANGED, map, 0);
        return 0;
    });
}

// Deletes the listed zones with everything below them, each entry with its own result. Order
// matters when a zone and one inside it are both listed: with the outer one first, the inner is
// already gone and its entry fails; with the inner one first, both succeed.
int CServiceManager::EmapDelHotZones(std::list<CBatchTaskResult>& listZone)
{
    return Run("EmapDelHotZones", [&]() -> int {
        std::set<long long> maps;
        // A zone on no map is a map of its own.
        std::vector<std::pair<std::string, bool>> deleted;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            deleted.clear();
            for (CBatchTaskResult& item : listZone) {
                long long parent = 0;
                CEmapPointBean zone;
                // The name is read beforehand because DeleteZone hands back only the parent map,
                // and the row is gone afterwards.
                const bool known = LoadElement(db, item.lId, zone) == 0;
                item.nResult = DeleteZone(db, item.lId, parent);
                if (item.nResult == SVC_ERR_DB_OPERATION_FAILED)
                    return item.nResult;
                if (item.nResult == 0) {
                    // The map that is reported is the one the zone lay on; for a top-level map
                    // this is 0.
                    maps.insert(parent);
                    if (known)
                        deleted.emplace_back(zone.strName, parent == 0);
                }
            }
            return 0;
        });
        if (rc)
            return rc;
        // One text for the call: the maps, or the zones, that went.
        for (const auto& d : deleted) {
            OpLog::NoteText(d.second ? OpLog::kTextDeleteMap : OpLog::kTextDeleteZone);
            OpLog::Note(d.first);
        }
        for (long long map : maps)
            Service::Instance().Raise(SVC_EVENT_MAP_CHANGED, map, 0);
        return 0;
    });
}

// The picture is copied into the picture folder under a name of the
// service's own: the chosen file may move or go, the map keeps its picture.
int CServiceManager::PicAddElement(CEmapPic& oPic)
{
    return Run("PicAddElement", [&]() -> int {
        if (const int rc = CheckText(oPic.strName.toStdString(), Name(kMaxMapName)))
            return rc;
        QString suffix;
        if (const int rc = CheckPictureFile(oPic.strLocalFileName, suffix))
            return rc;
        long long id = -1;
        QString file;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // The file name contains the row's id, so the row is stored with an empty name first
            // and updated once the copy exists.
            Stmt st(db, "INSERT INTO map_pictures(name, file) VALUES(?1, '')");
            st.Bind(1, oPic.strName);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            id = sqlite3_last_insert_rowid(db);
            // With id 12 and suffix png this gives map_12.png. The id keeps two pictures chosen
            // under the same file name apart.
            file = QStringLiteral("map_%1.%2").arg(id).arg(suffix);
            const QString target = CCommonUtil::GetPicTempDir() + file;
            // The id was given out just now, so a file already under this name belongs to no other
            // current picture.
            QFile::remove(target);
            if (!CopyPrivate(oPic.strLocalFileName, target)) {
                SVC_LOG(4, QStringLiteral("Copy map picture failed [%1]").arg(oPic.strLocalFileName));
                return Space::Code(SVC_ERR_IO_FAILED);
            }
            Stmt name(db, "UPDATE map_pictures SET file=?2 WHERE id=?1");
            name.Bind(1, id).Bind(2, file);
            if (!name.Exec()) {
                // The database cannot take back a copied file, so it is removed by hand when its
                // name could not be stored.
                QFile::remove(target);
                return SVC_ERR_DB_OPERATION_FAILED;
            }
            return 0;
        });
        if (rc)
            return rc;
        oPic.lId = id;
        OpLog::Note(oPic.strName.toStdString());
        oPic.strFileName = file;
        // From here on the bean points at the service's own copy and no longer at the file the
        // user chose.
        oPic.strLocalFileName = CCommonUtil::GetPicTempDir() + file;
        return 0;
    });
}

// Deletes pictures together with the maps drawn on them. An unknown picture gets its own result
// and the others go on; a database failure, or a zone that cannot be deleted, ends the call.
int CServiceManager::PicDelElements(std::list<CBatchTaskResult>& listPic)
{
    return Run("PicDelElements", [&]() -> int {
        std::set<long long> maps;
        QStringList files;
        std::vector<std::string> names;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            files.clear();
            names.clear();
            for (CBatchTaskResult& item : listPic) {
                Stmt pic(db, "SELECT file, name FROM map_pictures WHERE id=?1");
                pic.Bind(1, item.lId);
                if (!pic.Step()) {
                    item.nResult = pic.Absent(SVC_ERR_IMAGE_NOT_FOUND);
                    if (item.nResult == SVC_ERR_DB_OPERATION_FAILED)
                        return item.nResult;
                    continue;
                }
                // File and name are taken out now, as both are needed after the row is gone.
                const QString file = pic.QText(0);
                const std::string name = pic.Text(1);
                // The maps drawn on it go with it, and everything on them.
                Stmt st(db, "SELECT id FROM map_elements WHERE kind=?2 AND link_id=?1");
                st.Bind(1, item.lId).Bind(2, kPointHotZone);
                // The ids are read to the end before the first delete, so the query is not
                // stepping through rows that are being removed.
                std::vector<long long> zones;
                while (st.Step())
                    zones.push_back(st.Int64(0));
                if (const int rc = st.Finished())
                    return rc;
                // One picture may serve a zone and another zone inside it. If zones 5 and 7 use it
                // and 7 lies below 5, deleting 5 takes 7 along, and the later try for 7 reports
                // "not found", which is passed over.
                for (long long zone : zones) {
                    long long parent = 0;
                    const int rc = DeleteZone(db, zone, parent);
                    if (rc == 0)
                        maps.insert(parent);
                    else if (rc != SVC_ERR_OBJECT_NOT_FOUND) // already gone with a zone above it
                        return rc;
                }
                Stmt del(db, "DELETE FROM map_pictures WHERE id=?1");
                del.Bind(1, item.lId);
                if (!del.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                item.nResult = 0;
                files << file;
                names.push_back(name);
            }
            return 0;
        });
        if (rc)
            return rc;
        // Files go only after the write succeeded; if it failed, the pictures still stored keep
        // their files.
        for (const QString& file : files)
            RemovePictureFiles(file);
        for (const std::string& name : names)
            OpLog::Note(name);
        for (long long map : maps)
            Service::Instance().Raise(SVC_EVENT_MAP_CHANGED, map, 0);
        return 0;
    });
}
