// What the devices report of their storage (a recorder's disks, a camera's
// SD card) and whether a camera is recording at a time.
#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "DeviceStore.h"
#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Store.h"
#include "../archive/RecordArchive.h"
#include "../core/SiteKeys.h"

#include <sqlite3.h>

using namespace Svc;

namespace {

// Answers storage and recording queries for the simulated site. Disk fill levels and SD card
// figures are not measured: they are worked out from SiteKeys::Hash over the device id, so
// repeated queries agree without storing anything. Both storage queries go through OnlineDevice
// first, then check the sub-type, and fill the caller's object only on success. AvIsRecording
// resolves a code to camera ids and asks ChannelRecording about each against one loaded archive,
// whose nFailed carries read failures back to it.
const int kKindVideo = 0;
const int kDiskRunning = 3;
const int kDiskNone = 0;
const int kDiskNormal = 2;
// The two tags keep the disk and card figures of one device independent. Changing a tag changes
// the simulated figures it feeds.
const int kHashDiskUse = 11;
const int kHashSdCard = 12;

bool IsRecorder(int nSubType) { return nSubType == 1 || nSubType == 36869; }
bool IsCamera(int nSubType) { return nSubType == 2 || nSubType == 36868; }

// The device for a storage query: 0 when it is on line, else why not.
int OnlineDevice(sqlite3* db, long long lDevId, CDeviceBean& dev)
{
    if (const int rc = Devices::LoadDevice(db, lDevId, dev))
        return rc;
    // An off-line device's stored status is itself the result code, which callers pass on
    // unchanged.
    return Devices::IsOnline(dev.nStatus) ? 0 : dev.nStatus;
}

// A camera's card, the same at every query: some cameras have none.
int ReadSdCard(long long lDevId, CSDCardListInfo& oInfo)
{
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    CDeviceBean dev;
    if (const int rc = OnlineDevice(db, lDevId, dev))
        return rc;
    if (!IsCamera(dev.nDevSubType))
        return SVC_ERR_INVALID_PARAMETER;
    const uint64_t h = SiteKeys::Hash(0, kHashSdCard, static_cast<uint64_t>(lDevId));
    CSDCardListInfo card;
    card.nUnit = 0;
    // One hash value in four means no card. That is a successful answer with status 0, not an
    // error.
    if (h % 4 == 0) {
        card.nStatus = 0;
        oInfo = card;
        return 0;
    }
    // The size is 32, 64 or 128 GB and 10 to 69 percent of it is free. With h % 3 = 1 and (h >> 8)
    // % 60 = 20, a 64 GB card has 64 * 30 / 100 = 19 GB free.
    const unsigned int totalGb = 32u << (h % 3);
    const unsigned int freeGb = totalGb * static_cast<unsigned int>(10 + (h >> 8) % 60) / 100;
    card.nStatus = 2;
    card.nTotal = totalGb * 1024;
    card.nFree = freeGb * 1024;
    card.nVideoTotal = totalGb * 8 / 10;
    // The min keeps the unsigned subtraction from wrapping should free space ever exceed the video
    // share. For 64 GB with 19 free: 51 for video, 32 of it used.
    card.nVideoUsed = card.nVideoTotal - std::min(card.nVideoTotal, freeGb);
    card.nCommonSnapTotal = totalGb / 10;
    card.nCommonSnapUsed = card.nCommonSnapTotal / 2;
    // The smart share takes what integer division left over, so the three shares add up to the
    // card: 51 + 6 + 7 = 64.
    card.nSmartSnapTotal = totalGb - card.nVideoTotal - card.nCommonSnapTotal;
    card.nSmartSnapUsed = card.nSmartSnapTotal / 3;
    oInfo = card;
    return 0;
}

bool ChannelRecording(const Rec::Archive& archive, long long lChnId, long long nTime)
{
    CChannelBean chn;
    sqlite3* db = Store::Instance().Db();
    // ReadChannel already reports a channel as off line when its device is, so this one status
    // test covers both.
    if (!db || !Devices::ReadChannel(db, lChnId, chn) || chn.nChnType != kKindVideo || !Devices::IsOnline(chn.nStatus))
        return false;
    // The recordings are stamped in the device's time; without its clock the
    // moment asked about is unknown, and the failure is the answer.
    const long long devTime = nTime + (Rec::DeviceNow(archive, lChnId) - archive.now);
    if (archive.nFailed)
        return false;
    // Start and end are the same moment, so this asks for recordings covering that instant. The
    // centre is asked only when the device has none.
    for (int src : {Rec::SrcDevice, Rec::SrcCenter})
        if (!Rec::Available(archive, lChnId, src, devTime, devTime).empty())
            return true;
    return false;
}

} // namespace

int CServiceManager::DevGetDiskStatus(long long lDevId, CDiskListInfo& oInfo)
{
    return Run("DevGetDiskStatus", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CDeviceBean dev;
        if (const int rc = OnlineDevice(db, lDevId, dev))
            return rc;
        if (!IsRecorder(dev.nDevSubType))
            return SVC_ERR_INVALID_PARAMETER;
        CDiskListInfo list;
        // Removed disks stay in the table but count neither in the list nor in the totals.
        Stmt st(db, "SELECT idx, capacity_gb FROM disks WHERE device_id=?1 AND removed=0 ORDER BY idx");
        st.Bind(1, lDevId);
        while (st.Step()) {
            CDiskInfo disk;
            disk.nDiskNo = st.Int(0);
            disk.nTotal = static_cast<unsigned int>(st.Int(1)) * 1024u;
            // Device 7, disk 3 hashes as 703. Keys of different devices stay apart as long as disk
            // numbers are below 100.
            const uint64_t h = SiteKeys::Hash(0, kHashDiskUse, static_cast<uint64_t>(lDevId * 100 + disk.nDiskNo));
            // Use lies between 55 and 94 percent: a 1000 GB disk has nTotal 1024000, and with h %
            // 40 = 5 it is 60 percent full, 614400.
            disk.nUsed = static_cast<unsigned int>(static_cast<unsigned long long>(disk.nTotal) * (55 + h % 40) / 100);
            disk.nState = kDiskRunning;
            list.nTotal += static_cast<int>(disk.nTotal);
            list.nUsed += static_cast<int>(disk.nUsed);
            list.lstDisk.push_back(disk);
        }
        // Step also ends the loop on a failed read, so this check must come before the list is
        // handed out.
        if (const int rc = st.Finished())
            return rc;
        list.nStatus = list.lstDisk.empty() ? kDiskNone : kDiskNormal;
        oInfo = list;
        return 0;
    });
}

int CServiceManager::DevGetSDCardStatus(long long lDevId, CSDCardListInfo& oInfo)
{
    return Run("DevGetSDCardStatus", [&] { return ReadSdCard(lDevId, oInfo); });
}

int CServiceManager::DevGetSDCardInfo(long long lDevId, CSDCardListInfo& oInfo)
{
    return Run("DevGetSDCardInfo", [&] { return ReadSdCard(lDevId, oInfo); });
}

// The code is a camera's (its channel id) or a device's (any of its cameras).
int CServiceManager::AvIsRecording(const std::string& strDevCode, N_TIME_T nTime, int& nRecording)
{
    // Set before anything can fail, so an error return leaves 0 here.
    nRecording = 0;
    return Run("AvIsRecording", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (strDevCode.empty())
            return SVC_ERR_INVALID_PARAMETER;
        Rec::Archive archive;
        if (const int rc = Rec::LoadArchive(archive))
            return rc;
        std::vector<long long> channels;
        bool isNumber = false;
        const long long chnId = QString::fromStdString(strDevCode).toLongLong(&isNumber);
        CChannelBean chn;
        // Text that is no number skips the channel lookup and is treated as a device code. A
        // number that is no video channel's id is tried as a device code too.
        const int found = isNumber ? Devices::LoadChannel(db, chnId, chn) : int(SVC_ERR_CAMERA_NOT_FOUND);
        if (found != SVC_OK && found != SVC_ERR_CAMERA_NOT_FOUND)
            return found;
        if (found == SVC_OK && chn.nChnType == kKindVideo) {
            channels.push_back(chnId);
        } else {
            Stmt st(db, "SELECT c.id FROM channels c JOIN devices d ON d.id=c.device_id WHERE d.dev_code=?1 AND c.kind=?2");
            st.Bind(1, strDevCode).Bind(2, kKindVideo);
            while (st.Step())
                channels.push_back(st.Int64(0));
            if (const int rc = st.Finished())
                return rc;
            // An unknown code and a device without cameras get the same answer.
            if (channels.empty())
                return SVC_ERR_CAMERA_NOT_FOUND;
        }
        for (long long id : channels)
            if (ChannelRecording(archive, id, static_cast<long long>(nTime))) {
                nRecording = 1;
                break;
            }
        // A recording source that could not be read is no answer of "not
        // recording" (a device's gap sends the question on to the centre).
        if (!nRecording && archive.nFailed)
            return archive.nFailed;
        return 0;
    });
}
