// Re-linking view resources: a pane resource names its channel and the key of
// the channel's device; the key finds the device again after it was deleted
// and added back under another id.
#include "ServiceManager.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../media/MediaEngine.h"

#include <sqlite3.h>

using namespace Svc;

namespace {

const int kVideoChannel = 0;

// A device's key is its code; a device without one is known by its id as text
// (the key its play status carries).
#define KEY_MATCH "(dev_code=?1 AND dev_code<>'') OR (dev_code='' AND CAST(id AS TEXT)=?1)"

struct DevRow
{
    long long lId = 0;
    int nStatus = 0;
};

// 0 and the device with that key, 8 when there is none, 1001 when unknown.
int FindDevice(sqlite3* db, const std::string& strCode, DevRow& out)
{
    Stmt st(db, "SELECT id, status FROM devices WHERE " KEY_MATCH " ORDER BY id LIMIT 1");
    st.Bind(1, strCode);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    out.lId = st.Int64(0);
    out.nStatus = st.Int(1);
    return 0;
}

// 0 and the channel's device, number and whether it and its device are on
// line; 8 when there is no such video channel, 1001 when unknown.
int FindChannel(sqlite3* db, CHN_ID lChnId, long long& lDevId, int& nIdx, bool& bOnline)
{
    Stmt st(db, "SELECT c.device_id, c.idx, c.status, d.status FROM channels c JOIN devices d ON d.id=c.device_id"
                " WHERE c.id=?1 AND c.kind=?2");
    st.Bind(1, static_cast<long long>(lChnId)).Bind(2, kVideoChannel);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    lDevId = st.Int64(0);
    nIdx = st.Int(1);
    bOnline = Media::IsOnlineStatus(st.Int(2)) && Media::IsOnlineStatus(st.Int(3));
    return 0;
}

} // namespace

// Answers the flag only when the look-up itself succeeded: a failed or
// refused call is "not linked", never the code read as a flag.
int CServiceManager::ViewCheckLinkChannel(bool bForce, std::string strDevCode, long long& lChnId)
{
    Q_UNUSED(bForce);
    int linked = 0;
    long long relinked = lChnId;
    const int rc = Run("ViewCheckLinkChannel", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        long long lDevId = 0;
        int nIdx = 0;
        bool bOnline = false;
        const int known = FindChannel(db, lChnId, lDevId, nIdx, bOnline);
        if (known != 0 && known != SVC_ERR_OBJECT_NOT_FOUND)
            return known;
        if (strDevCode.empty()) {
            linked = known == 0 && bOnline ? 1 : 0;
            return 0;
        }
        DevRow dev;
        if (const int found = FindDevice(db, strDevCode, dev))
            return found == SVC_ERR_OBJECT_NOT_FOUND ? 0 : found;
        if (known != 0 || lDevId != dev.lId) {
            // The device came back under another id: the channel of the same number on it.
            Stmt st(db, "SELECT id FROM channels WHERE device_id=?1 AND kind=?2 AND idx=?3");
            st.Bind(1, dev.lId).Bind(2, kVideoChannel).Bind(3, known == 0 ? nIdx : 1);
            if (!st.Step())
                return st.Finished();
            const long long lNew = st.Int64(0);
            if (const int again = FindChannel(db, lNew, lDevId, nIdx, bOnline))
                return again == SVC_ERR_OBJECT_NOT_FOUND ? 0 : again;
            relinked = lNew;
        }
        linked = bOnline ? 1 : 0;
        return 0;
    });
    if (rc != 0)
        return 0;
    lChnId = relinked;
    return linked;
}

int CServiceManager::DevGetElement(const std::string& strDevCode, CDeviceBean& oDev)
{
    return Run("DevGetElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id, name, address, port, type, sub_type, category, status, model, version FROM devices"
                    " WHERE " KEY_MATCH " ORDER BY id LIMIT 1");
        st.Bind(1, strDevCode);
        if (!st.Step())
            return st.Absent(SVC_ERR_DEVICE_DELETED);
        oDev = CDeviceBean();
        oDev.lDevId = st.Int64(0);
        oDev.strName = st.Text(1);
        oDev.strAddress = st.Text(2);
        oDev.nPort = st.Int(3);
        oDev.nDevType = st.Int(4);
        oDev.nDevSubType = st.Int(5);
        oDev.nDevCategory = st.Int(6);
        oDev.nStatus = st.Int(7);
        oDev.strModel = st.Text(8);
        oDev.strVersion = st.Text(9);
        return 0;
    });
}

// The stream a pane of a layout plays: an adapting wish (255) is the main
// stream in layouts of up to four panes and the sub stream beyond; a stream
// the channel lacks becomes its first one.
int CServiceManager::StreamTypeAdapt(long long lChnId, const std::string& strDevCode, int nLayout, int& nStream)
{
    Q_UNUSED(strDevCode); // the channel id is current: callers re-link it first
    return Run("StreamTypeAdapt", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CChannelBean chn;
        if (const int rc = Devices::LoadChannel(db, lChnId, chn))
            return rc;
        const std::list<CVideoStreamDetailInfo>& streams = chn.oVideoChn.listStream;
        if (chn.nChnType != kVideoChannel || streams.empty() || nLayout < 0 || nLayout >= VIDEO_LAYOUT_INVALID)
            return SVC_ERR_INVALID_PARAMETER;
        int wish = nStream;
        if (wish == 255)
            wish = nLayout < VIDEO_LAYOUT_5 ? 0 : 1;
        for (const CVideoStreamDetailInfo& s : streams)
            if (s.nStreamType == wish) {
                nStream = wish;
                return SVC_OK;
            }
        nStream = streams.front().nStreamType;
        return SVC_OK;
    });
}
