#include "DeviceStore.h"

#include "../core/Service.h"
#include "../core/AlarmHooks.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../users/Capability.h"
#include "../users/UserRights.h"
#include "ChannelRights.h"
#include "SvcResult.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <sqlite3.h>

namespace Svc {
namespace Devices {

const char* const kDeviceColumns =
    "d.id, d.name, d.address, d.port, d.user, d.category, d.sub_type, d.status, d.model, d.version, d.serial,"
    " d.dev_code, d.protocol,"
    " (SELECT COUNT(*) FROM channels x WHERE x.device_id=d.id AND x.kind=0),"
    " (SELECT COUNT(*) FROM channels x WHERE x.device_id=d.id AND x.kind=2),"
    " (SELECT COUNT(*) FROM channels x WHERE x.device_id=d.id AND x.kind=3), d.org_id, d.config, d.addr_type,"
    " EXISTS(SELECT 1 FROM face_devices fd WHERE fd.device_id=d.id)"
    " OR EXISTS(SELECT 1 FROM access_terminals at WHERE at.device_id=d.id), d.transport, d.ptz_support";

// Face capability bit of a device that holds face libraries and runs face
// monitoring tasks.
const int kDevFaceCapability = 0x04;

// Capability bits of a video channel (CChannelBean::nCapSet): 0x04 download,
// 0x10 frame steps in playback, 0x20 smart search of recordings.
const unsigned int kChnCapDownload = 0x04;
const unsigned int kChnCapFrameStep = 0x10;
const unsigned int kChnCapSmartSearch = 0x20;

const char* const kChannelColumns =
    "c.id, c.device_id, c.kind, c.idx, c.name, c.status, c.rights, c.ability, c.caps, c.flags, d.name, d.status,"
    " EXISTS(SELECT 1 FROM org_channels fc JOIN orgs fo ON fo.id=fc.org_id WHERE fc.channel_id=c.id AND fo.kind=3),"
    " (SELECT speed FROM ptz_speed WHERE chn_id=c.id),"
    " EXISTS(SELECT 1 FROM face_channels fch WHERE fch.chn_id=c.id),"
    " (SELECT ds.state FROM door_states ds WHERE ds.channel_id=c.id)";

int InitialClockDrift(long long lDevId)
{
    return static_cast<int>(static_cast<unsigned long long>(lDevId) * 7919ULL % 181ULL) - 90;
}

long long ClockOffset(long long lDevId)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return 0;
    Stmt st(db, "SELECT clock_offset FROM dev_time WHERE device_id=?1");
    st.Bind(1, lDevId);
    return st.Step() ? st.Int64(0) : 0;
}

bool IsOnline(int nStatus)
{
    return SvcStatusIsOnline(nStatus);
}

int NetworkAnswers(sqlite3* pDb, const std::string& strAddress, bool& bAnswers)
{
    Stmt st(pDb, "SELECT 1 FROM network_devices WHERE address=?1 COLLATE NOCASE");
    st.Bind(1, QString::fromStdString(strAddress).trimmed());
    bAnswers = st.Step();
    return bAnswers ? 0 : st.Finished();
}

void FillDevice(const Stmt& st, CDeviceBean& oDev)
{
    oDev = CDeviceBean();
    oDev.lDevId = st.Int64(0);
    oDev.strName = st.Text(1);
    oDev.strAddress = st.Text(2);
    oDev.nPort = st.Int(3);
    oDev.strUser = st.Text(4);
    // The store keeps the kind (encoding, decoding, access) as the category
    // and the model family (NVR, IPC, ...) as the sub-type.
    oDev.nDevType = st.Int(5);
    oDev.nDevCategory = st.Int(5);
    oDev.nDevSubType = st.Int(6);
    oDev.nStatus = st.Int(7);
    oDev.strModel = st.Text(8);
    oDev.strVersion = st.Text(9);
    oDev.strSerialNo = st.Text(10);
    oDev.strDevCode = st.Text(11);
    oDev.nProtocol = st.Int(12);
    oDev.nChannelCount = st.Int(13);
    oDev.nAlarmInCount = st.Int(14);
    oDev.nAlarmOutCount = st.Int(15);
    oDev.lOrgId = st.Int64(16);
    oDev.strDevConfig = st.Text(17);
    oDev.nAddrType = st.Int(18);
    oDev.nConnState = IsOnline(oDev.nStatus) ? 1 : 0;
    oDev.nFaceCapability = st.Int(19) != 0 ? kDevFaceCapability : 0;
    oDev.nTransport = st.Int(20);
    oDev.nOpenTransport = oDev.nTransport;
    oDev.nOpenGbTransport = oDev.nTransport;
    oDev.nPtzSupport = st.Int(21);
}

int LoadDevice(sqlite3* pDb, long long lDevId, CDeviceBean& oDev, int nNotFound)
{
    Stmt st(pDb, (std::string("SELECT ") + kDeviceColumns + " FROM devices d WHERE d.id=?1").c_str());
    st.Bind(1, lDevId);
    if (!st.Step())
        return st.Absent(nNotFound);
    FillDevice(st, oDev);
    return 0;
}

bool ReadDevice(sqlite3* pDb, long long lDevId, CDeviceBean& oDev)
{
    return LoadDevice(pDb, lDevId, oDev) == 0;
}

namespace {

// Cameras of one model carry the same flags: a listing of thousands of
// channels (a favourites tree) parses each text once, not once a channel.
QJsonObject ParsedFlags(const char* szText, int nBytes)
{
    thread_local QHash<QByteArray, QJsonObject> parsed;
    const QByteArray text = QByteArray::fromRawData(szText, nBytes);
    auto it = parsed.constFind(text);
    if (it != parsed.constEnd())
        return *it;
    if (parsed.size() >= 256)
        parsed.clear();
    const QJsonObject flags = QJsonDocument::fromJson(text).object();
    parsed.insert(QByteArray(szText, nBytes), flags);
    return flags;
}

} // namespace

void FillChannel(const Stmt& st, CChannelBean& oChn)
{
    FillChannel(st, oChn, SessionCameraRights());
}

void FillChannel(const Stmt& st, CChannelBean& oChn, const SessionCameraRights& rights)
{
    oChn = CChannelBean();
    oChn.lChnId = st.Int64(0);
    oChn.lDevId = st.Int64(1);
    oChn.nChnType = st.Int(2);
    oChn.nChnNo = st.Int(3);
    oChn.nSecondValue = st.Int(3);
    oChn.strChnName = st.Text(4);
    // A channel of a device that is off line is as off line as its device.
    const int devStatus = st.Int(11);
    oChn.nStatus = IsOnline(devStatus) ? st.Int(5) : devStatus;
    oChn.nRights = static_cast<unsigned int>(st.Int64(6));
    // The rights word says what the reader may do: its live, playback and
    // download bits go with the user's rights on the camera.
    if (oChn.nChnType == CHN_TYPE_VIDEO && rights.HasSession()) {
        const unsigned int media = CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK | CHN_RIGHT_DOWNLOAD;
        oChn.nRights = (oChn.nRights & ~media) | (oChn.nRights & media & rights.Of(oChn.lChnId));
    }
    oChn.nAbility = static_cast<unsigned int>(st.Int64(7));
    oChn.nCapSet = static_cast<unsigned int>(st.Int64(8));
    oChn.strDevName = st.Text(10);
    // In a favourites folder.
    oChn.bFavorite = st.Int(12) != 0 ? 1 : 0;

    // Most channels carry no flags: their "{}" is not parsed.
    int flagBytes = 0;
    const char* flagText = st.TextData(9, flagBytes);
    QJsonObject flags;
    if (flagBytes > 0 && !(flagBytes == 2 && flagText[0] == '{' && flagText[1] == '}'))
        flags = ParsedFlags(flagText, flagBytes);
    const bool anyFlag = !flags.isEmpty();
    auto flag = [&](const char* key) { return anyFlag && flags.value(QLatin1String(key)).toBool() ? 1 : 0; };
    auto has = [&](const char* key) { return anyFlag && flags.contains(QLatin1String(key)); };
    switch (oChn.nChnType) {
    case CHN_TYPE_VIDEO: {
        CVideoChannel& v = oChn.oVideoChn;
        v.bPtz = flag("ptz");
        v.bFisheye = flag("fisheye");
        v.bMultiLens = flag("multiLens");
        v.bPassengerFlow = flag("peopleCounting");
        v.bAccessChn = flag("access");
        v.bAudio = flag("audio");
        // A camera that carries sound is, for two-way audio, its own audio input.
        if (v.bAudio) {
            oChn.oAudioChn.nCamAudio = 1;
            oChn.oAudioChn.nVideoChn = oChn.lChnId;
        }
        if (v.bPtz) {
            // The ability says what the reader may do: PTZ control goes with
            // the user's PTZ right on the camera.
            if (rights.MaySteer(oChn.lChnId))
                oChn.nAbility |= 0x08;
            // Domes start at the middle speed and can record a patrol track.
            v.nPtzSpeed = st.IsNull(13) ? 5 : st.Int(13);
            v.bTrackRecord = 1;
        }
        oChn.nFaceCapture = flag("faceCapture");
        oChn.nFaceRecognition = st.Int(14);
        oChn.nVehicleCap = flag("vehicle");
        oChn.nMixDetectCap = flag("structured");
        // A structure-analysing camera watches zones and lines as well.
        oChn.nIntrusionDetect = flag("intrusion") | flag("structured");
        oChn.nCrossLineDetect = flag("crossLine") | flag("structured");
        // Cameras step frames, search motion in and download their recordings
        // unless the site says otherwise.
        if (!has("frameStep") || flag("frameStep"))
            oChn.nCapSet |= kChnCapFrameStep;
        if (!has("smartSearch") || flag("smartSearch"))
            oChn.nCapSet |= kChnCapSmartSearch;
        if (!has("download") || flag("download"))
            oChn.nCapSet |= kChnCapDownload;
        for (const QJsonValue& s : anyFlag ? flags.value(QStringLiteral("streams")).toArray() : QJsonArray()) {
            const QJsonArray a = s.toArray();
            CVideoStreamDetailInfo info;
            info.nStreamType = a.at(0).toInt();
            info.nWidth = a.at(1).toInt();
            info.nHeight = a.at(2).toInt();
            info.nFrameRate = a.at(3).toInt();
            info.nBitRate = a.at(4).toInt();
            info.strCodec = a.at(5).toString().toStdString();
            v.listStream.push_back(info);
        }
        break;
    }
    case CHN_TYPE_ALARM_IN:
        oChn.oAlarmInChn.nAlarmInNo = oChn.nChnNo;
        break;
    case CHN_TYPE_ALARM_OUT:
        oChn.oAlarmOutChn.nAlarmOutNo = oChn.nChnNo;
        oChn.oAlarmOutStatus.lStatusData = oChn.nChnNo;
        break;
    case CHN_TYPE_AUDIO:
        oChn.oAudioChn.nCamAudio = flag("camera");
        oChn.oAudioChn.nVideoChn = flags.contains(QLatin1String("video"))
                                       ? static_cast<CHN_ID>(flags.value(QLatin1String("video")).toDouble())
                                       : -1;
        break;
    case CHN_TYPE_DECODE_OUT:
    case CHN_TYPE_CARD_OUT:
        for (const QJsonValue& code : flags.value(QStringLiteral("resolutions")).toArray())
            oChn.oDecodeChn.listResolution.push_back(code.toInt());
        oChn.oDecodeChn.nStatus = oChn.nStatus;
        break;
    case CHN_TYPE_DOOR:
        // A door nobody opened yet is closed.
        oChn.oDoorChn.nDoorState = st.IsNull(15) ? 1 : st.Int(15);
        break;
    case CHN_TYPE_LOCAL_INPUT:
        oChn.oAduEncChn.nInterface = flags.value(QStringLiteral("interface")).toInt();
        break;
    default:
        break;
    }
}

int LoadChannel(sqlite3* pDb, long long lChnId, CChannelBean& oChn, int nNotFound)
{
    Stmt st(pDb, (std::string("SELECT ") + kChannelColumns + " FROM channels c JOIN devices d ON d.id=c.device_id WHERE c.id=?1").c_str());
    st.Bind(1, lChnId);
    if (!st.Step())
        return st.Absent(nNotFound);
    FillChannel(st, oChn);
    return 0;
}

bool ReadChannel(sqlite3* pDb, long long lChnId, CChannelBean& oChn)
{
    return LoadChannel(pDb, lChnId, oChn) == 0;
}

int SetDeviceStatus(long long lDevId, int nStatus)
{
    int subType = 0;
    int oldStatus = 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt find(db, "SELECT sub_type, status FROM devices WHERE id=?1");
        find.Bind(1, lDevId);
        if (!find.Step())
            return find.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        subType = find.Int(0);
        oldStatus = find.Int(1);
        Stmt st(db, "UPDATE devices SET status=?2 WHERE id=?1");
        st.Bind(1, lDevId).Bind(2, nStatus);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // Channels read off line with their device (see FillChannel); back on
        // line, the ones that were off line with it come back, a camera with
        // a failure of its own keeps it.
        if (!IsOnline(oldStatus) && IsOnline(nStatus)) {
            Stmt chn(db, "UPDATE channels SET status=?3 WHERE device_id=?1 AND status=?2");
            chn.Bind(1, lDevId).Bind(2, oldStatus).Bind(3, nStatus);
            if (!chn.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    SVC_LOG(2, QStringLiteral("Device status [%1] -> [%2]").arg(lDevId).arg(nStatus));
    Service& service = Service::Instance();
    service.Raise(0, lDevId, nStatus);
    service.Raise(34, lDevId, 0, subType);
    // The statuses in every channel list of the device changed with it.
    service.Raise(35);
    AlarmHooks::DeviceStatus(lDevId, oldStatus, nStatus);
    return 0;
}

} // namespace Devices
} // namespace Svc
