// Adding devices to the site, the device list by kind, the address check,
// the names given to devices to add, organisation records and the
// device-management camera groups.
#include "AddressText.h"
#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "DeviceStore.h"
#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Crypto.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/CloudHooks.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../core/OpLog.h"
#include "../core/SiteKeys.h"

#include <QtCore/QRegularExpression>

#include <sqlite3.h>

using namespace Svc;

namespace {

// Adds devices to the site and answers the questions asked around adding. Both DevAddElement calls
// go through AddDevice, which checks and seals the input, then runs InsertDevice in one write;
// that refuses duplicates, lets Complete fill in what network_devices knows, and has
// InsertChannels create the channels and disks. Events are raised only after that write has
// succeeded. Device ids come from NextDeviceId and are recorded under device_seq in meta, which
// ReserveDeviceId shares. InsertCloudDevice writes a cloud device along the same path but with an
// id its caller has already chosen.
const int kMaxChannels = 64;
const int kMaxOutputs = 16;
const int kDecodeOutKind = 1;
const size_t kMaxNameBytes = 128;
const size_t kMaxUserBytes = 64;
const int kVideoKind = 0;

// One row of AddDevice's table of optional texts. The string is borrowed, so it has to outlive the
// check.
struct TextCheck
{
    const std::string* pText;
    TextRule rule;
};

bool IsKnownType(int nType)
{
    return nType == DEVICE_TYPE_ENCODER || nType == DEVICE_TYPE_DECODER || nType == DEVICE_TYPE_ACCESS;
}

// 7 when a device holds the address, 0 when none does, 1001 when unknown.
int AddressHeld(sqlite3* db, const std::string& strAddress)
{
    // The column is compared without regard to ASCII letter case and the probe is trimmed first. A
    // failed step means either no row or a read error, and Finished tells the two apart.
    Stmt st(db, "SELECT 1 FROM devices WHERE address=?1 COLLATE NOCASE");
    st.Bind(1, QString::fromStdString(strAddress).trimmed());
    return st.Step() ? SVC_ERR_NAME_EXISTS : st.Finished();
}

// 7 when a device is known by the code, 0 when none is, 1001 when unknown.
int DevCodeHeld(sqlite3* db, const std::string& strDevCode)
{
    // The dev_code<>'' condition keeps an empty code from matching all devices stored without one.
    Stmt st(db, "SELECT 1 FROM devices WHERE dev_code=?1 AND dev_code<>''");
    st.Bind(1, QString::fromStdString(strDevCode).trimmed());
    return st.Step() ? SVC_ERR_NAME_EXISTS : st.Finished();
}

const int kMaxGroupName = 64;
const int kSubTypeNvr = 1;
const int kSubTypeIpc = 2;

// The streams a simulated camera offers, as the media engine reads them.
QString CameraFlags(bool bPtz, bool bAudio)
{
    // The text is left open here so that the optional members can be appended; the last line
    // closes the object. With PTZ alone it ends in ],"ptz":true}.
    QString flags = QStringLiteral("{\"streams\":[[0,1920,1080,25,4096,\"H.265\"],[1,704,576,15,512,\"H.264\"],"
                                   "[2,352,288,10,256,\"H.264\"]]");
    if (bPtz)
        flags += QStringLiteral(",\"ptz\":true");
    if (bAudio)
        flags += QStringLiteral(",\"audio\":true");
    return flags + QLatin1Char('}');
}

// A device being added, completed from what answers at its address.
struct NewDevice
{
    // Complete and InsertDevice write into this copy, so the caller's bean does not change while
    // the write can still fail.
    CDeviceBean bean;
    int nChannels = 0;
    int nDisks = 0;
    int nOutputs = 0;
    bool bPtz = false;
    bool bAudio = false;
    // Held by other clients too: on line, its pass-through records not bound.
    bool bElsewhere = false;
    // Nothing at its address on the site's network: added, but off line.
    bool bSilent = false;
    // This is what goes into pw_enc; the bean's own password is not bound to the insert.
    std::string strSealedPassword;
    // Encoding devices the site may hold after this one; 0 for no limit.
    int nEncoderLimit = 0;
};

// Returns the number written directly before the first match of the unit: "16CH 2HDD" gives 16 for
// CH and 2 for HDD. No match, or a number too large for an int, gives 0. The unit goes into the
// pattern unescaped and is matched with its letter case.
int CountBefore(const QString& strConfig, const QString& strUnit)
{
    const QRegularExpression re(QStringLiteral("(\\d+)") + strUnit);
    const QRegularExpressionMatch m = re.match(strConfig);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A device of the site's network tells its class, model and channels when it
// is added; any other address is taken as the caller describes it.
int Complete(sqlite3* db, NewDevice& dev)
{
    // A reference into dev, so what is filled in here is what InsertDevice binds afterwards.
    CDeviceBean& bean = dev.bean;
    const bool encoder = bean.nDevType == DEVICE_TYPE_ENCODER;
    // These are the values for a device that does not answer. An encoder described with 0 channels
    // still gets one.
    dev.nChannels = encoder ? std::max(1, bean.nChannelCount) : 0;
    // A decoder drives at least one screen.
    dev.nOutputs = bean.nDevType == DEVICE_TYPE_DECODER ? 1 : 0;
    // A GB28181 device without an address is known by its device ID.
    const bool byCode = bean.strAddress.empty();
    Stmt net(db, byCode ? "SELECT model, config, serial, version, type_text, clients FROM network_devices WHERE dev_code=?1 AND dev_code<>''"
                        : "SELECT model, config, serial, version, type_text, clients FROM network_devices WHERE address=?1 COLLATE NOCASE");
    net.Bind(1, byCode ? bean.strDevCode : bean.strAddress);
    // No row is not an error: Finished returns 0 and the device is added as silent, with the
    // caller's own description. Only a failed read stops the add.
    if (!net.Step()) {
        dev.bSilent = true;
        return net.Finished();
    }
    const QString config = net.QText(1);
    const QString type = net.QText(4);
    // Model, configuration and version given by the caller win over the network's. The serial
    // number is always taken from the network.
    if (bean.strModel.empty())
        bean.strModel = net.Text(0);
    if (bean.strDevConfig.empty())
        bean.strDevConfig = net.Text(1);
    if (bean.strVersion.empty())
        bean.strVersion = net.Text(3);
    bean.strSerialNo = net.Text(2);
    // Only an access device can be marked as held elsewhere, and only while the network row counts
    // at least one client.
    dev.bElsewhere = bean.nDevType == DEVICE_TYPE_ACCESS && net.Int(5) > 0;
    // Clamped to 1 to 16 outputs: a text without HDMI gives 1 and "40HDMI" gives 16.
    if (bean.nDevType == DEVICE_TYPE_DECODER)
        dev.nOutputs = std::min(std::max(1, CountBefore(config, QStringLiteral("HDMI"))), kMaxOutputs);
    if (!encoder)
        return 0;
    // Only a sub type of -1, meaning the caller left it open, is derived from the network's type
    // text. It has to be settled before the disks are counted, as only an NVR gets any.
    if (bean.nDevSubType == -1 && type.compare(QLatin1String("NVR"), Qt::CaseInsensitive) == 0)
        bean.nDevSubType = kSubTypeNvr;
    else if (bean.nDevSubType == -1 && type.compare(QLatin1String("IPC"), Qt::CaseInsensitive) == 0)
        bean.nDevSubType = kSubTypeIpc;
    // Read from the network's configuration text, not from the bean's. A count found there
    // replaces the caller's: "32CH" gives 32 channels even if the caller said 4, and "128CH" is
    // cut to 64. Without one the caller's number stays.
    const int channels = CountBefore(config, QStringLiteral("CH"));
    if (channels > 0)
        dev.nChannels = std::min(channels, kMaxChannels);
    dev.nDisks = bean.nDevSubType == kSubTypeNvr ? std::min(CountBefore(config, QStringLiteral("HDD")), 16) : 0;
    dev.bPtz = config.contains(QLatin1String("PTZ"), Qt::CaseInsensitive);
    dev.bAudio = config.contains(QLatin1String("Audio"), Qt::CaseInsensitive);
    return 0;
}

// -1 is the default group (the one without a name), made on first use.
int CameraGroupFor(sqlite3* db, long long nGroupId, long long& lGroupId)
{
    // A given id is only checked for existence and is not created. Both ways out of the failed
    // step are errors, a read failure and an unknown group.
    if (nGroupId != -1) {
        Stmt group(db, "SELECT 1 FROM camera_groups WHERE id=?1");
        group.Bind(1, nGroupId);
        if (!group.Step())
            return group.Finished() ? SVC_ERR_DB_OPERATION_FAILED : SVC_ERR_OBJECT_NOT_FOUND;
        lGroupId = nGroupId;
        return 0;
    }
    Stmt def(db, "SELECT id FROM camera_groups WHERE name=''");
    if (def.Step()) {
        lGroupId = def.Int64(0);
        return 0;
    }
    if (const int rc = def.Finished())
        return rc;
    // Runs once per site as long as the group exists; later calls find the row by its empty name.
    Stmt make(db, "INSERT INTO camera_groups(name) VALUES('')");
    if (!make.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    lGroupId = sqlite3_last_insert_rowid(db);
    // The new id counts only if KeepNarrowId accepts it; its code becomes the result of the whole
    // write.
    return KeepNarrowId(db, "camera_groups", lGroupId);
}

// Device ids are never given twice: a channel id carries its device id, and
// what still names an old channel must not find a new one.
long long NextDeviceId(sqlite3* db)
{
    // Takes the higher of the largest id in use and the recorded sequence, plus one. With devices
    // up to 7 and a sequence of 9, because 8 and 9 were deleted, the answer is 10. An empty site
    // gives 1, and 0 means the read failed. Nothing is reserved here: the caller has to store the
    // number in the same write.
    Stmt st(db, "SELECT MAX(COALESCE((SELECT MAX(id) FROM devices), 0),"
                " COALESCE((SELECT CAST(value AS INTEGER) FROM meta WHERE key='device_seq'), 0)) + 1");
    return st.Step() ? st.Int64(0) : 0;
}

int InsertChannels(sqlite3* db, const NewDevice& dev, long long lGroupId)
{
    // The id must already be set and its devices row inserted, since the channel ids are built
    // from it and the rows refer to it.
    const long long devId = dev.bean.lDevId;
    const QString name = QString::fromStdString(dev.bean.strName);
    const QString flags = CameraFlags(dev.bPtz, dev.bAudio);
    for (int i = 1; i <= dev.nChannels; ++i) {
        // A single camera takes the device's name as it is; several are numbered from 1, so "Hall"
        // with two channels gives "Hall-1" and "Hall-2".
        const QString chnName = dev.nChannels == 1 ? name : QStringLiteral("%1-%2").arg(name).arg(i);
        const long long chnId = SiteKeys::ChannelId(devId, kVideoKind, i);
        Stmt chn(db, "INSERT INTO channels(id, device_id, kind, idx, name, status, flags) VALUES(?1, ?2, ?3, ?4, ?5, 0, ?6)");
        chn.Bind(1, chnId).Bind(2, devId).Bind(3, kVideoKind).Bind(4, i).Bind(5, chnName).Bind(6, flags);
        if (!chn.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // The highest sort is taken over all groups, not just this one, so new cameras go last in
        // any group. The aggregate returns a row even for an empty table, which makes the first
        // sort 1.
        Stmt link(db, "INSERT INTO group_cameras(group_id, chn_id, sort)"
                      " SELECT ?1, ?2, COALESCE(MAX(sort), 0) + 1 FROM group_cameras");
        link.Bind(1, lGroupId).Bind(2, chnId);
        if (!link.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    // A decoder has outputs and no cameras, an encoder the reverse, so for a given device at most
    // one of the two channel loops runs.
    const QString outputs = SiteKeys::DecoderOutputsJson();
    for (int i = 1; i <= dev.nOutputs; ++i) {
        Stmt out(db, "INSERT INTO channels(id, device_id, kind, idx, name, status, flags) VALUES(?1, ?2, ?3, ?4, ?5, 0, ?6)");
        // clang-format off
        out.Bind(1, SiteKeys::ChannelId(devId, kDecodeOutKind, i)).Bind(2, devId).Bind(3, kDecodeOutKind).Bind(4, i)
            .Bind(5, QStringLiteral("Output %1").arg(i)).Bind(6, outputs);
        // clang-format on
        if (!out.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    for (int i = 1; i <= dev.nDisks; ++i) {
        Stmt disk(db, "INSERT INTO disks(device_id, idx, capacity_gb) VALUES(?1, ?2, ?3)");
        // The size is worked out from the device id and slot, so it needs no random source: a hash
        // remainder of 2 gives 2000 * 3 = 6000. With at most 16 disks a device, devId * 100 + i
        // differs for each disk.
        disk.Bind(1, devId).Bind(2, i).Bind(3, 2000 * (1 + static_cast<int>(SiteKeys::Hash(0, 3, devId * 100 + i) % 4)));
        if (!disk.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

// Must run inside a write. The duplicate check, the limit count and the choice of id hold only if
// no other writer gets in before the inserts.
int InsertDevice(sqlite3* db, long long nGroupId, NewDevice& dev)
{
    CDeviceBean& bean = dev.bean;
    // An empty address means the device is known by its code, so the code is the thing that must
    // be unique. The general "name exists" answer becomes one that tells the caller which of the
    // two clashed; read errors pass through unchanged.
    if (bean.strAddress.empty()) {
        if (const int held = DevCodeHeld(db, bean.strDevCode))
            return held == SVC_ERR_NAME_EXISTS ? SVC_ERR_DEVICE_EXISTS : held;
    } else if (const int held = AddressHeld(db, bean.strAddress)) {
        return held == SVC_ERR_NAME_EXISTS ? SVC_ERR_IP_ADDRESS_EXISTS : held;
    }
    // A limit of 0 skips the count. Otherwise all encoders in the table count, however they were
    // added: with a limit of 128 the add passes at 127 and is refused at 128.
    if (dev.nEncoderLimit > 0 && bean.nDevType == DEVICE_TYPE_ENCODER) {
        Stmt count(db, "SELECT COUNT(*) FROM devices WHERE category=?1");
        count.Bind(1, DEVICE_TYPE_ENCODER);
        if (!count.Step())
            return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
        if (count.Int(0) >= dev.nEncoderLimit)
            return SVC_ERR_NO_MORE_DEVICES_ALLOWED;
    }
    long long groupId = 0;
    if (const int rc = CameraGroupFor(db, nGroupId, groupId))
        return rc;
    // New devices go under the first top-level organisation of kind 0 or 4. A site without one
    // refuses the add.
    Stmt root(db, "SELECT id FROM orgs WHERE parent_id=0 AND kind IN (0, 4) ORDER BY sort, id LIMIT 1");
    if (!root.Step())
        return root.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    const long long orgId = root.Int64(0);
    // Has to come before the insert, which binds the model, serial number, sub type and silent
    // flag set by it.
    if (const int rc = Complete(db, dev))
        return rc;
    // Written through the reference into dev, which is how AddDevice gets the id once the write is
    // done.
    bean.lDevId = NextDeviceId(db);
    if (bean.lDevId <= 0)
        return SVC_ERR_DB_OPERATION_FAILED;
    // The sub type is bound once and stored in both type and sub_type. SELECT with MAX returns one
    // row even when devices is empty, so the first device is inserted with sort 1.
    Stmt st(db, "INSERT INTO devices(id, org_id, category, type, sub_type, name, address, port, user, pw_enc, model,"
                " version, serial, dev_code, config, addr_type, status, protocol, transport, ptz_support, sort)"
                " SELECT ?1, ?2, ?3, ?4, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19,"
                " COALESCE(MAX(sort), 0) + 1 FROM devices");
    // Three values are adjusted on the way in: an empty device code is replaced by the serial
    // number, an address type other than 2 is stored as 1, and the status is picked with silence
    // ahead of being held by another client.
    st.Bind(1, bean.lDevId)
        .Bind(2, orgId)
        .Bind(3, bean.nDevType)
        .Bind(4, bean.nDevSubType)
        .Bind(5, bean.strName)
        .Bind(6, bean.strAddress)
        .Bind(7, bean.nPort)
        .Bind(8, bean.strUser)
        .Bind(9, dev.strSealedPassword)
        .Bind(10, bean.strModel)
        .Bind(11, bean.strVersion)
        .Bind(12, bean.strSerialNo)
        .Bind(13, bean.strDevCode.empty() ? bean.strSerialNo : bean.strDevCode)
        .Bind(14, bean.strDevConfig)
        .Bind(15, bean.nAddrType == 2 ? 2 : 1)
        .Bind(16, dev.bSilent ? Devices::kStatusNoAnswer : (dev.bElsewhere ? SVC_STATUS_ONLINE_SERVING_OTHERS : 0))
        .Bind(17, bean.nProtocol)
        .Bind(18, bean.nTransport)
        .Bind(19, bean.nPtzSupport);
    if (!st.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // Stored in the same write as the device, so the number stays used even after the device's row
    // is deleted.
    Stmt seq(db, "INSERT OR REPLACE INTO meta(key, value) VALUES('device_seq', ?1)");
    seq.Bind(1, QString::number(bean.lDevId));
    if (!seq.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // The device's clock runs in the site's zone, off by a little until synchronised.
    Stmt clock(db, "INSERT INTO dev_time(device_id, tz_minutes, clock_offset)"
                   " SELECT ?1, COALESCE((SELECT tz_minutes FROM dev_time ORDER BY device_id LIMIT 1), 0), ?2");
    // The zone is copied from the lowest device id that has time settings, which keeps a new
    // device in step with the others; the first device of a site gets 0. The daylight saving
    // columns keep their defaults.
    clock.Bind(1, bean.lDevId).Bind(2, Devices::InitialClockDrift(bean.lDevId));
    if (!clock.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // Comes last because channels and disks refer to the devices row.
    return InsertChannels(db, dev, groupId);
}

} // namespace

namespace Svc {
namespace Devices {

// Takes the next id and records it without inserting a device, so a second call returns a higher
// one. 0 means failure and must not be used as an id. It writes to meta, so it needs a write
// connection.
long long ReserveDeviceId(sqlite3* db)
{
    const long long id = NextDeviceId(db);
    if (id <= 0)
        return 0;
    Stmt seq(db, "INSERT OR REPLACE INTO meta(key, value) VALUES('device_seq', ?1)");
    seq.Bind(1, QString::number(id));
    return seq.Exec() ? id : 0;
}

// Expects oDev.lDevId to be set already, and leaves device_seq alone. It runs inside the caller's
// write and raises no events itself.
int InsertCloudDevice(sqlite3* db, const CDeviceBean& oDev, int nChannels)
{
    long long groupId = 0;
    if (const int rc = CameraGroupFor(db, -1, groupId))
        return rc;
    Stmt root(db, "SELECT id FROM orgs WHERE parent_id=0 AND kind IN (0, 4) ORDER BY sort, id LIMIT 1");
    if (!root.Step())
        return root.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    const long long orgId = root.Int64(0);
    // Fixed here are category 0, port 80, address type 1 and empty user, password and version. The
    // registration code is stored as both serial number and device code.
    Stmt st(db, "INSERT INTO devices(id, org_id, category, type, sub_type, name, address, port, user, pw_enc, model,"
                " version, serial, dev_code, config, addr_type, status, sort)"
                " SELECT ?1, ?2, 0, ?3, ?3, ?4, ?5, 80, '', '', ?6, '', ?7, ?7, ?8, 1, ?9, COALESCE(MAX(sort), 0) + 1 FROM devices");
    // clang-format off
    st.Bind(1, oDev.lDevId).Bind(2, orgId).Bind(3, oDev.nDevSubType).Bind(4, oDev.strName).Bind(5, oDev.strAddress)
        .Bind(6, oDev.strModel).Bind(7, oDev.strRegCode).Bind(8, oDev.strDevConfig).Bind(9, oDev.nStatus);
    // clang-format on
    if (!st.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    Stmt clock(db, "INSERT INTO dev_time(device_id, tz_minutes, clock_offset)"
                   " SELECT ?1, COALESCE((SELECT tz_minutes FROM dev_time ORDER BY device_id LIMIT 1), 0), ?2");
    clock.Bind(1, oDev.lDevId).Bind(2, InitialClockDrift(oDev.lDevId));
    if (!clock.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // Outputs, disks, PTZ and audio stay at their defaults, so only plain video channels are
    // created. The count is held within 1 to 64: 0 gives 1 and 200 gives 64.
    NewDevice dev;
    dev.bean = oDev;
    dev.nChannels = std::max(1, std::min(nChannels, kMaxChannels));
    return InsertChannels(db, dev, groupId);
}

} // namespace Devices
} // namespace Svc

int CServiceManager::DevGetDeviceList(tagDeviceType eType, std::list<long long>& listDevId)
{
    // Cleared outside Run, so old ids do not survive a call that fails before the query.
    listDevId.clear();
    return Run("DevGetDeviceList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id FROM devices WHERE category=?1 ORDER BY sort, id");
        st.Bind(1, static_cast<int>(eType));
        while (st.Step())
            listDevId.push_back(st.Int64(0));
        return st.Finished();
    });
}

// The answer is the state of the address or code: 0 means free and "name exists" means taken. A
// usable address decides alone and the code is then not looked at; a probe with neither is an
// invalid parameter.
int CServiceManager::DevCheckExist(CDeviceBean& oProbe)
{
    return Run("DevCheckExist", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // A GB28181 device may be known by its device ID alone.
        if (AddressText::IsDeviceHost(oProbe.strAddress) && oProbe.strAddress != "0.0.0.0")
            return AddressHeld(db, oProbe.strAddress);
        if (!oProbe.strDevCode.empty())
            return DevCodeHeld(db, oProbe.strDevCode);
        return SVC_ERR_INVALID_PARAMETER;
    });
}

std::string CServiceManager::MakeupDevCamName(int nMode, const char* szModel, const char* szAddress)
{
    Q_UNUSED(nMode);
    std::string name;
    // Run's code is not passed on; if the body does not run, the name comes back empty.
    Run("MakeupDevCamName", [&]() -> int {
        const std::string model = szModel ? szModel : "";
        const std::string address = szAddress ? szAddress : "";
        // Joins what is there: "X20" and "cam1" give "X20_cam1", and with one of them missing the
        // other stands alone without the underscore.
        name = model.empty() ? address : (address.empty() ? model : model + "_" + address);
        return 0;
    });
    return name;
}

std::string CServiceManager::MakeupDevCamName(int nMode, tagDevSubType eSubType, const char* szDevCode, const char* szModel,
                                              const char* szIp)
{
    Q_UNUSED(eSubType);
    // A device known by its code (no address yet) is named after the code.
    if ((!szIp || !*szIp) && szDevCode && *szDevCode)
        return MakeupDevCamName(nMode, szModel, szDevCode);
    // Null pointers are allowed here, as the overload called turns them into empty texts.
    return MakeupDevCamName(nMode, szModel, szIp);
}

namespace {

// The encoding devices the HV pages may add up to.
const int kHvEncoderLimit = 128;
const int kProtocolGb28181 = 2;
const int kGbDefaultPort = 5060;

int AddDevice(CDeviceBean& oDev, long long nGroupId, int nEncoderLimit)
{
    // Comes before the checks below, so a cloud device sent to the default group is not held to
    // their address and port rules. With an explicit group it goes through them like any other
    // device.
    if (CloudHooks::IsCloudKind(oDev.nDevType) && nGroupId == -1)
        return CloudHooks::AddByRegisterCode(oDev);
    // The trimmed form is what is checked, compared and stored; oDev keeps its own spelling.
    std::string address = QString::fromStdString(oDev.strAddress).trimmed().toStdString();
    const bool gb = oDev.nProtocol == kProtocolGb28181;
    // A GB28181 device registers itself: its device ID is enough.
    if (gb && (address.empty() || address == "0.0.0.0")) {
        // Without an address the code is the only identity left, so a blank one is refused.
        if (QString::fromStdString(oDev.strDevCode).trimmed().isEmpty())
            return SVC_ERR_INVALID_PARAMETER;
        address.clear();
        // Changes the caller's bean, so the default port is visible there even if a later check
        // refuses the device.
        if (!AddressText::IsDevicePort(oDev.nPort))
            oDev.nPort = kGbDefaultPort;
    } else if (!AddressText::IsDeviceHost(address)) {
        return SVC_ERR_INVALID_PARAMETER;
    }
    // A channel count of 0 is allowed and means "not told"; Complete raises it to 1 for an
    // encoder. A GB28181 device without an address has its port settled by now.
    if (!IsKnownType(oDev.nDevType) || !AddressText::IsDevicePort(oDev.nPort) || oDev.strPassword.size() > 128
        || oDev.nChannelCount < 0 || oDev.nChannelCount > kMaxChannels || oDev.nProtocol < 0 || oDev.nProtocol > 2
        || oDev.nTransport < 0 || oDev.nTransport > 1 || oDev.nPtzSupport < 0 || oDev.nPtzSupport > 2)
        return SVC_ERR_INVALID_PARAMETER;
    // An empty name is made from the model and address, which become a name too.
    if (!oDev.strName.empty())
        if (const int invalid = CheckText(oDev.strName, Name(kMaxNameBytes).InBytes()))
            return invalid;
    // User, model and code may be empty, but each has its limit in bytes rather than characters.
    // The first invalid text decides the answer.
    for (const TextCheck& text : {TextCheck{&oDev.strUser, Optional(kMaxUserBytes).InBytes()},
                                  TextCheck{&oDev.strModel, Optional(kMaxNameBytes).InBytes()},
                                  TextCheck{&oDev.strDevCode, Optional(kMaxNameBytes).InBytes()}})
        if (const int invalid = CheckText(*text.pText, text.rule))
            return invalid;
    NewDevice dev;
    // Sealed before the write starts, so a failure here leaves the database untouched.
    if (const int rc = Crypto::Seal(oDev.strPassword, dev.strSealedPassword))
        return rc;
    dev.bean = oDev;
    dev.bean.strAddress = address;
    dev.nEncoderLimit = nEncoderLimit;
    // A missing name is built from the caller's model, before the network is asked, with the code
    // in place of an empty address. Both DevAddElement calls are already inside Run, so this call
    // enters Run a second time on the same thread.
    if (dev.bean.strName.empty())
        dev.bean.strName = CServiceManager::GetInstance()->MakeupDevCamName(1, oDev.strModel.c_str(),
                                                                            address.empty() ? oDev.strDevCode.c_str() : address.c_str());
    // dev is captured by reference, which brings back the id, sub type and held-elsewhere flag
    // needed below.
    const int rc = Store::Instance().Write([&](sqlite3* db) { return InsertDevice(db, nGroupId, dev); });
    if (rc != 0)
        return rc;
    // Of the completed record only the id goes back to the caller; serial number, model and the
    // rest have to be read again.
    oDev.lDevId = dev.bean.lDevId;
    OpLog::Note(dev.bean.strName, dev.bean.strAddress, dev.bean.strName);
    SVC_LOG(2, QStringLiteral("Device added [%1]").arg(dev.bean.lDevId));
    // Raised after the write, so listeners can already load the device and its channels.
    Service::Instance().Raise(SVC_EVENT_DEVICE_CHANGED, dev.bean.lDevId, 0, dev.bean.nDevSubType);
    Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED, dev.bean.lDevId);
    if (dev.bElsewhere)
        Service::Instance().Raise(SVC_EVENT_ACCESS_DEVICE_ELSEWHERE, dev.bean.lDevId, SVC_STATUS_ONLINE_SERVING_OTHERS);
    return 0;
}

} // namespace

int CServiceManager::DevAddElement(CDeviceBean& oDev, long long nGroupId)
{
    return Run("DevAddElement", [&]() -> int {
        // The connection itself is not used: fetching it makes the call fail early when there is
        // no session.
        sqlite3* session = nullptr;
        if (const int rc = ReadConnection(session))
            return rc;
        return AddDevice(oDev, nGroupId, 0);
    });
}

// The HV pages' adding, one device after another: each added device gets its
// id, each refused one keeps -1, and the answer is 0 only when every device
// was added, else the first refusal. The site holds at most 128 encoding
// devices added this way.
int CServiceManager::DevAddElement(std::list<CDeviceBean>& listDev)
{
    return Run("DevAddElement", [&]() -> int {
        sqlite3* session = nullptr;
        if (const int rc = ReadConnection(session))
            return rc;
        if (listDev.empty())
            return SVC_ERR_INVALID_PARAMETER;
        int first = 0;
        // Each device has its own write, so a refusal does not undo earlier adds or stop later
        // ones. If the second of three is refused, the first and third keep their new ids and the
        // second's code is returned.
        for (CDeviceBean& dev : listDev) {
            dev.lDevId = -1;
            const int rc = AddDevice(dev, -1, kHvEncoderLimit);
            if (rc != 0) {
                // Set again because AddDevice gets the bean by reference and may have changed the
                // id before it failed.
                dev.lDevId = -1;
                if (first == 0)
                    first = rc;
            }
        }
        return first;
    });
}

int CServiceManager::GroupAddElement(CGroupBean& oGroup)
{
    return Run("GroupAddElement", [&]() -> int {
        // The empty name is the default group's, which the service makes itself.
        if (const int invalid = CheckText(oGroup.strName, Name(kMaxGroupName)))
            return invalid;
        const QString name = QString::fromUtf8(oGroup.strName.c_str());
        long long groupId = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // The table's UNIQUE rule compares exact letters, so "Hall" and "HALL" would both fit;
            // this lookup refuses the second one.
            Stmt taken(db, "SELECT 1 FROM camera_groups WHERE name=?1 COLLATE NOCASE");
            taken.Bind(1, name);
            if (taken.Step())
                return SVC_ERR_ORG_NAME_EXISTS;
            if (const int read = taken.Finished())
                return read;
            Stmt st(db, "INSERT INTO camera_groups(name) VALUES(?1)");
            st.Bind(1, name);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            groupId = sqlite3_last_insert_rowid(db);
            return KeepNarrowId(db, "camera_groups", groupId);
        });
        if (rc != 0)
            return rc;
        // Assigned only after the write succeeded, so a refused group keeps the id the caller
        // passed in.
        oGroup.nGroupId = groupId;
        SVC_LOG(2, QStringLiteral("Camera group added [%1]").arg(groupId));
        Service::Instance().Raise(SVC_EVENT_ORGS_CHANGED, groupId);
        return 0;
    });
}

int CServiceManager::OrgGetOrgBean(long long lOrgId, COrgBean& oOrg)
{
    return Run("OrgGetOrgBean", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // Only kinds 0 and 4 are read. The id of a channel group, which is kind 2, gives "not
        // found" here.
        Stmt st(db, "SELECT id, parent_id, kind, name, text2 FROM orgs WHERE id=?1 AND kind IN (0, 4)");
        st.Bind(1, lOrgId);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        COrgBean org;
        org.lOrgId = st.Int64(0);
        org.lParentId = st.Int64(1);
        org.nOrgType = st.Int(2);
        org.strOrgName = st.Text(3);
        org.strText2 = st.Text(4);
        // The caller's bean is replaced in one step at the end and stays as it was on any error.
        oOrg = org;
        return 0;
    });
}

int CServiceManager::GroupGetElement(long long lGroupId, CGroupBean& oGroup)
{
    return Run("GroupGetElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt group(db, "SELECT id, name FROM camera_groups WHERE id=?1");
        group.Bind(1, lGroupId);
        if (!group.Step())
            return group.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        // Built aside and handed over only when the camera list was read to its end, so the caller
        // does not see half a group.
        CGroupBean out;
        out.nGroupId = group.Int64(0);
        out.strName = group.Text(1);
        Stmt cams(db, "SELECT c.id, c.name, c.status, d.status FROM group_cameras g JOIN channels c ON c.id=g.chn_id"
                      " JOIN devices d ON d.id=c.device_id WHERE g.group_id=?1 ORDER BY g.sort, c.id");
        cams.Bind(1, lGroupId);
        while (cams.Step()) {
            CCameraInfo cam;
            cam.lChnId = cams.Int64(0);
            cam.strName = cams.Text(1);
            cam.strKey = std::to_string(cam.lChnId);
            // A camera counts as online only if its device is online too: an online channel status
            // under an offline device gives 0.
            cam.nStatus = Devices::IsOnline(cams.Int(3)) && Devices::IsOnline(cams.Int(2)) ? 1 : 0;
            out.lstCamera.push_back(cam);
        }
        if (const int rc = cams.Finished())
            return rc;
        oGroup = out;
        return 0;
    });
}

namespace Svc {
// The start looks for restarts under way: found at once in a large site.
SVC_MIGRATION("devices", 6, "CREATE INDEX devices_rebooting ON devices(reboot_until) WHERE reboot_until > 0;");
// SQLite adds a NOT NULL column only with a default, and existing devices then read as 0 in both,
// values AddDevice accepts.
SVC_MIGRATION("devices", 5,
              "ALTER TABLE devices ADD COLUMN transport INTEGER NOT NULL DEFAULT 0;"
              "ALTER TABLE devices ADD COLUMN ptz_support INTEGER NOT NULL DEFAULT 0;");
// Needs dev_time, which version 2 of the same "devices" series creates. The index of version 6 in
// turn needs the reboot_until column added here.
SVC_MIGRATION("devices", 4,
              "ALTER TABLE devices ADD COLUMN config TEXT NOT NULL DEFAULT '';"
              "ALTER TABLE devices ADD COLUMN addr_type INTEGER NOT NULL DEFAULT 1;"
              "ALTER TABLE devices ADD COLUMN reboot_until INTEGER NOT NULL DEFAULT 0;"
              "ALTER TABLE devices ADD COLUMN reboot_resume INTEGER NOT NULL DEFAULT 0;"
              "ALTER TABLE dev_time ADD COLUMN clock_offset INTEGER NOT NULL DEFAULT 0;");
// UNIQUE also covers the empty name, so there can be only one default group. Deleting a group or a
// channel removes its links by cascade when foreign keys are enforced; the cameras themselves stay
// when a group goes.
SVC_MIGRATION("devices", 3,
              "CREATE TABLE camera_groups(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
              "CREATE TABLE group_cameras(group_id INTEGER NOT NULL REFERENCES camera_groups(id) ON DELETE CASCADE,"
              " chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE, sort INTEGER NOT NULL DEFAULT 0,"
              " PRIMARY KEY(group_id, chn_id));");
} // namespace Svc
