// Whole-site listings the play areas walk: every device with its cameras,
// the camera groups, and the stream a channel really offers.
#include "DeviceStore.h"

#include "ServiceManager.h"

#include "../core/Control.h"
#include "../core/Store.h"
#include "../core/Service.h"
#include "../users/UserRights.h"

#include <sqlite3.h>

using namespace Svc;

namespace {

const int kKindVideo = 0;

} // namespace

int CServiceManager::DevGetAllDevAndCameraMap(std::map<DEV_ID, std::list<CCameraInfo>>& mapCamera, bool bAll)
{
    // Cleared outside Run, so the caller is not left with old entries even if the body does not
    // get to run.
    mapCamera.clear();
    return Run("DevGetAllDevAndCameraMap", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // bAll also lists devices without a camera (decoders, access control).
        if (bAll) {
            Stmt dev(db, "SELECT id FROM devices ORDER BY id");
            // Indexing the map with a new key creates it with an empty list, which is all that is
            // needed here; the query below fills the same lists.
            while (dev.Step())
                mapCamera[dev.Int64(0)];
            if (const int rc = dev.Finished()) {
                mapCamera.clear();
                return rc;
            }
        }
        // Cameras follow their index within the device. Without bAll, a device enters the map only
        // with its first camera that the session may see.
        Stmt st(db, "SELECT c.device_id, c.id, c.name, c.status, d.status FROM channels c JOIN devices d ON d.id=c.device_id"
                    " WHERE c.kind=?1 ORDER BY c.device_id, c.idx");
        st.Bind(1, kKindVideo);
        while (st.Step()) {
            if (!Users::SessionSeesCamera(st.Int64(1)))
                continue;
            CCameraInfo cam;
            cam.lChnId = st.Int64(1);
            cam.strName = st.Text(2);
            cam.strKey = std::to_string(cam.lChnId);
            // A camera is as off line as its device (see Devices::FillChannel).
            cam.nStatus = Devices::IsOnline(st.Int(4)) && Devices::IsOnline(st.Int(3)) ? 1 : 0;
            mapCamera[st.Int64(0)].push_back(cam);
        }
        // Step ends the loop on an error too, so the map may hold only part of the cameras; it is
        // emptied rather than returned half filled.
        if (const int rc = st.Finished()) {
            mapCamera.clear();
            return rc;
        }
        return 0;
    });
}

int CServiceManager::GroupQueryElement(std::list<CGroupBean>& listGroup, int nWithCamera)
{
    listGroup.clear();
    return Run("GroupQueryElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id, name FROM camera_groups ORDER BY id");
        while (st.Step()) {
            CGroupBean group;
            group.nGroupId = st.Int64(0);
            group.strName = st.Text(1);
            listGroup.push_back(group);
        }
        if (const int rc = st.Finished()) {
            listGroup.clear();
            return rc;
        }
        if (nWithCamera == 0)
            return 0;
        // Taken by reference, so the cameras land in the caller's list. There is one query per
        // group, and a group without cameras stays listed with an empty lstCamera.
        for (CGroupBean& group : listGroup) {
            // g.sort is the place that GroupImportCamera gave the camera; c.id settles ties.
            Stmt cam(db, "SELECT c.id, c.name, c.status, d.status FROM group_cameras g JOIN channels c ON c.id=g.chn_id"
                         " JOIN devices d ON d.id=c.device_id WHERE g.group_id=?1 AND c.kind=?2 ORDER BY g.sort, c.id");
            cam.Bind(1, group.nGroupId).Bind(2, kKindVideo);
            while (cam.Step()) {
                CCameraInfo info;
                info.lChnId = cam.Int64(0);
                info.strName = cam.Text(1);
                info.strKey = std::to_string(info.lChnId);
                info.nStatus = Devices::IsOnline(cam.Int(3)) && Devices::IsOnline(cam.Int(2)) ? 1 : 0;
                group.lstCamera.push_back(info);
            }
            // A failure in one group drops all of them, including those already filled.
            if (const int rc = cam.Finished()) {
                listGroup.clear();
                return rc;
            }
        }
        return 0;
    });
}

// nStream goes in as the wanted type and comes out as the one to use. With streams 0 and 1 listed
// in that order, asking for 2 gives 0 and true. When the answer is false, nStream is left as it
// was.
bool CServiceManager::GetRealSupportStream(CChannelBean& oChn, int& nStream)
{
    bool found = false;
    // What Run returns is not used: found carries the answer, and it stays false if the body is
    // not run.
    Run("GetRealSupportStream", [&]() -> int {
        const std::list<CVideoStreamDetailInfo>& streams = oChn.oVideoChn.listStream;
        if (oChn.nChnType != kKindVideo || streams.empty())
            return 0;
        // The wanted stream when the channel has it, else the channel's first.
        for (const CVideoStreamDetailInfo& s : streams)
            if (s.nStreamType == nStream) {
                found = true;
                return 0;
            }
        nStream = streams.front().nStreamType;
        found = true;
        return 0;
    });
    return found;
}
