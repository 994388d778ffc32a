// Alarm linkage configured per camera or device: for one alarm type (and,
// for alarm inputs, one input) the mail switch and the actions on linked
// cameras and devices (live view, preset, alarm output, video wall); the
// alarm inputs and outputs of the devices with the settings of each input.
//
// An alarm input's linkage is keyed by the input's number on its device,
// never by its name, so renaming an input keeps what is linked to it.
#include "Alarms.h"

#include "SvcEvents.h"
#include "SvcResult.h"
#include "AlarmTypes.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../core/SiteKeys.h"

#include <QtCore/QString>

#include <set>
#include <sqlite3.h>

namespace Svc {
namespace Alarms {
namespace {

// Keeps, per element, alarm type and key, a mail switch and the actions on linked resources, and
// lists the alarm contacts of devices with the settings of their inputs. Calls that take an
// element's id turn it into the device owning the contacts through ContactsDevice. Reads go
// through a read connection; changes are checked and written inside one store write and announced
// after it succeeded. When an alarm comes, ReadConfiguredLink goes the other way: from the source
// it finds the linkages that apply and gathers their actions into one ConfiguredLink.
const int kMaxLinkedResources = 256;
const int kMaxInputText = 20;
const int kMaxPresetNo = 255;
const int kMaxLiveSeconds = 86400;

// The device whose contacts an id names: a device its own; a camera those of
// its device when that device is a camera itself (a recorder's channels have
// none of their own). 0 when the id names nothing with contacts, -1 when it
// names nothing at all, 1001 folded into nRc.
long long ContactsDevice(sqlite3* db, long long lId, int& nRc)
{
    // Cleared first, so a result of 0 with nRc 0 means the element exists but has no contacts,
    // which callers treat differently from a failure.
    nRc = 0;
    CDeviceBean dev;
    const int found = Devices::LoadDevice(db, lId, dev);
    if (found == 0)
        return dev.lDevId;
    // Only a plain "not found" lets the id be tried as a channel. A store failure must come back
    // as itself, or an existing device would be reported as missing.
    if (found != SVC_ERR_OBJECT_NOT_FOUND) {
        nRc = found;
        return -1;
    }
    CChannelBean chn;
    const int chnFound = Devices::LoadChannel(db, lId, chn, SVC_ERR_OBJECT_NOT_FOUND);
    if (chnFound != 0) {
        nRc = chnFound;
        return -1;
    }
    // The id of an alarm input or output itself ends here: it exists, but has no contacts of its
    // own.
    if (chn.nChnType != CHN_TYPE_VIDEO)
        return 0;
    if (const int rc = Devices::LoadDevice(db, chn.lDevId, dev)) {
        nRc = rc;
        return -1;
    }
    // The camera channel of an IPC device answers with that device's id; a recorder's camera
    // channel answers 0.
    return dev.nDevSubType == DEV_SUB_TYPE_IPC ? dev.lDevId : 0;
}

// The name of an input whose settings were never stored.
std::string InputName(const Stmt& st, int nCol, int nIdx)
{
    // A null means there is no settings row, as the name comes from a LEFT JOIN. The index counts
    // from 1, so the first input is "Alarm In 1".
    return st.IsNull(nCol) ? "Alarm In " + std::to_string(nIdx) : st.Text(nCol);
}

// The device's contacts of one kind as resources numbered from 0.
int ContactsOf(sqlite3* db, long long lId, int nKind, std::list<CResourceBean>& listRes)
{
    int rc = 0;
    const long long devId = ContactsDevice(db, lId, rc);
    if (rc)
        return rc;
    // An element without contacts gives an empty list and success, not an error.
    if (devId <= 0)
        return 0;
    // An input goes by the name its settings give it.
    Stmt st(db, "SELECT c.idx, c.name, s.name FROM channels c LEFT JOIN alarm_input_cfg s ON s.chn_id=c.id"
                " WHERE c.device_id=?1 AND c.kind=?2 ORDER BY c.idx");
    st.Bind(1, devId).Bind(2, nKind);
    // Stored indexes count from 1, the client's contact numbers from 0: index 3 is listed as 2.
    // Linkage keys and the switch number of an action use the same numbers from 0.
    while (st.Step())
        listRes.emplace_back(st.Int64(0) - 1, nKind == CHN_TYPE_ALARM_IN ? InputName(st, 2, st.Int(0)) : st.Text(1));
    // Step ends the loop on a failed read as well as after the last row; Finished tells the two
    // apart. Rows may already have been appended by then, so callers pass a scratch list.
    return st.Finished();
}

bool IsInputType(int nType)
{
    // The start and the end of an input's alarm are separate types with separate linkages, and
    // both need the input's number as key.
    return nType == ALARM_TYPE_ALARM_INPUT_START || nType == ALARM_TYPE_ALARM_INPUT_END;
}

// The element a linkage belongs to must exist; an alarm input's linkage
// names one of the element's inputs by number, every other type no key.
int CheckLinkKey(sqlite3* db, long long lLinkId, int nType, const std::string& strKey)
{
    if (!IsKnownType(nType))
        return SVC_ERR_INVALID_PARAMETER;
    int rc = 0;
    const long long devId = ContactsDevice(db, lLinkId, rc);
    // Both not-found codes reach the client as "object not found", whether the id was meant as a
    // device or as a camera.
    if (rc)
        return rc == SVC_ERR_CAMERA_NOT_FOUND ? int(SVC_ERR_OBJECT_NOT_FOUND) : rc;
    // The key must be empty for other types, so an element has one linkage per type.
    // ReadConfiguredLink looks these up with an empty key.
    if (!IsInputType(nType))
        return strKey.empty() ? 0 : int(SVC_ERR_INVALID_PARAMETER);
    bool ok = false;
    // An empty key does not convert, so an input type without a number is refused here, as is an
    // element without contacts.
    const long long number = QString::fromStdString(strKey).toLongLong(&ok);
    if (!ok || number < 0 || devId <= 0)
        return SVC_ERR_INVALID_PARAMETER;
    Stmt st(db, "SELECT 1 FROM channels WHERE id=?1");
    // The channel id is derived from device, kind and index, so one lookup by id is enough. Key
    // "2" asks for the input with index 3.
    st.Bind(1, SiteKeys::ChannelId(devId, CHN_TYPE_ALARM_IN, static_cast<int>(number + 1)));
    return st.Step() ? 0 : st.Absent(SVC_ERR_INVALID_PARAMETER);
}

int CheckActions(const CAlarmLinkActCfg& oCfg)
{
    // These checks need no store, so callers run them before they begin a write.
    if ((oCfg.nSendMail != 0 && oCfg.nSendMail != 1) || oCfg.mapLinkAct.size() > static_cast<size_t>(kMaxLinkedResources))
        return SVC_ERR_INVALID_PARAMETER;
    int walls = 0;
    for (const auto& entry : oCfg.mapLinkAct) {
        const CAlarmLinkActBean& a = entry.second;
        // The map key and the id inside the entry must agree: CheckResources checks the key, while
        // WriteLink stores the id from the entry. If they differed, an unchecked resource could be
        // stored.
        if (a.lResId != entry.first || (a.nTvwall != 0 && a.nTvwall != 1))
            return SVC_ERR_INVALID_PARAMETER;
        // -1 stands for no live view; 0 is refused, so a stored time is either -1 or at least one
        // second.
        if (a.nLiveTime != -1 && (a.nLiveTime < 1 || a.nLiveTime > kMaxLiveSeconds))
            return SVC_ERR_INVALID_PARAMETER;
        if (a.nPresetNo != -1 && (a.nPresetNo < 1 || a.nPresetNo > kMaxPresetNo))
            return SVC_ERR_INVALID_PARAMETER;
        // Outputs count from 0, so 0 already names the first output and -1 stands for none.
        if (a.nSwitchNo < -1)
            return SVC_ERR_INVALID_PARAMETER;
        // Each value is 0 or 1 by now, so the sum counts the entries sent to the wall; two of them
        // give 2 and are refused below.
        walls += a.nTvwall;
    }
    // One linked resource goes to the video wall at most.
    return walls > 1 ? int(SVC_ERR_INVALID_PARAMETER) : 0;
}

// Linked resources must exist when the linkage is stored.
int CheckResources(sqlite3* db, const CAlarmLinkActCfg& oCfg)
{
    for (const auto& entry : oCfg.mapLinkAct) {
        int rc = 0;
        // Only a negative result is a refusal. 0 passes, since a recorder's camera has no contacts
        // but can still be linked for live view, a preset or the wall.
        if (ContactsDevice(db, entry.first, rc) < 0)
            return rc == SVC_ERR_CAMERA_NOT_FOUND ? int(SVC_ERR_OBJECT_NOT_FOUND) : rc;
    }
    return 0;
}

int WriteLink(sqlite3* db, long long lLinkId, int nType, const std::string& strKey, const CAlarmLinkActCfg& oCfg)
{
    // The actions are replaced, not merged. Without this delete a resource taken out of the
    // linkage would stay linked, and one that is kept would collide with its old row on the
    // primary key.
    Stmt del(db, "DELETE FROM alarm_link_act WHERE link_id=?1 AND alarm_type=?2 AND key=?3");
    del.Bind(1, lLinkId).Bind(2, nType).Bind(3, strKey);
    // The mail switch has its own row, so a linkage without any action can still send mail.
    Stmt cfg(db, "INSERT INTO alarm_link_cfg(link_id, alarm_type, key, send_mail) VALUES(?1, ?2, ?3, ?4)"
                 " ON CONFLICT(link_id, alarm_type, key) DO UPDATE SET send_mail=excluded.send_mail");
    cfg.Bind(1, lLinkId).Bind(2, nType).Bind(3, strKey).Bind(4, oCfg.nSendMail);
    if (!del.Exec() || !cfg.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    Stmt act(db, "INSERT INTO alarm_link_act(link_id, alarm_type, key, res_id, tvwall, preset_no, live_time, switch_no,"
                 " preset_name, switch_name) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    for (const auto& entry : oCfg.mapLinkAct) {
        const CAlarmLinkActBean& a = entry.second;
        // One prepared statement serves all rows. SQLite refuses new bindings on a statement that
        // has been stepped until it is reset.
        act.Reset();
        // clang-format off
        act.Bind(1, lLinkId).Bind(2, nType).Bind(3, strKey).Bind(4, a.lResId).Bind(5, a.nTvwall).Bind(6, a.nPresetNo)
            .Bind(7, a.nLiveTime).Bind(8, a.nSwitchNo).Bind(9, a.strPresetName).Bind(10, a.strSwitchName);
        // clang-format on
        if (!act.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

int ReadLink(sqlite3* db, long long lLinkId, int nType, const std::string& strKey, CAlarmLinkActCfg& oCfg)
{
    // A linkage that was never stored reads as this cleared configuration with result 0; callers
    // need not tell it from an error.
    oCfg.Clear();
    Stmt cfg(db, "SELECT send_mail FROM alarm_link_cfg WHERE link_id=?1 AND alarm_type=?2 AND key=?3");
    cfg.Bind(1, lLinkId).Bind(2, nType).Bind(3, strKey);
    if (cfg.Step())
        oCfg.nSendMail = cfg.Int(0);
    else if (const int rc = cfg.Finished())
        return rc;
    Stmt act(db, "SELECT res_id, tvwall, preset_no, live_time, switch_no, preset_name, switch_name FROM alarm_link_act"
                 " WHERE link_id=?1 AND alarm_type=?2 AND key=?3 ORDER BY res_id");
    act.Bind(1, lLinkId).Bind(2, nType).Bind(3, strKey);
    while (act.Step()) {
        CAlarmLinkActBean a;
        a.lResId = act.Int64(0);
        a.nTvwall = act.Int(1);
        a.nPresetNo = act.Int(2);
        a.nLiveTime = act.Int(3);
        a.nSwitchNo = act.Int(4);
        a.strPresetName = act.Text(5);
        a.strSwitchName = act.Text(6);
        oCfg.mapLinkAct[a.lResId] = a;
    }
    // After a failed read the actions gathered so far are dropped, so that a partial linkage is
    // not taken for the whole one.
    if (const int rc = act.Finished()) {
        oCfg.Clear();
        return rc;
    }
    return 0;
}

// An input's name and ID: texts as every name (Names.h), the name also in
// rule 8 of the client's edits: letters, digits, _ - + . and the space.
int CheckInputTexts(const tagAlarmInputParam& oParam)
{
    if (const int rc = CheckText(oParam.strAlarmName, Name(kMaxInputText)))
        return rc;
    // Letters and digits of any script pass, as Qt decides by Unicode: "Front door 2" is accepted,
    // "Door/2" is not. Characters that need two UTF-16 units are refused, since each half is
    // looked at alone.
    for (const QChar c : QString::fromStdString(oParam.strAlarmName))
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-') && c != QLatin1Char('+')
            && c != QLatin1Char('.') && c != QLatin1Char(' '))
            return kInvalidText;
    // The ID is held to the same length and text rules as the name, but not to its character set.
    return CheckText(oParam.strAlarmId, Name(kMaxInputText));
}

// What one linked resource does when the alarm comes; a resource deleted
// since the linkage was stored does nothing.
int ResolveAction(sqlite3* db, const CAlarmLinkActBean& a, ConfiguredLink& oLink)
{
    CChannelBean chn;
    const int found = Devices::LoadChannel(db, a.lResId, chn, SVC_ERR_OBJECT_NOT_FOUND);
    // "Not found" goes on, because the id may be a device, which can still switch an output below.
    if (found != SVC_OK && found != SVC_ERR_OBJECT_NOT_FOUND)
        return found;
    // Live view, preset and wall need a camera; chn is looked at only after it was loaded.
    const bool camera = found == SVC_OK && chn.nChnType == CHN_TYPE_VIDEO;
    if (camera && a.nLiveTime > 0) {
        CLinkLiveBean live;
        live.lChnId = a.lResId;
        live.nPlayTime = a.nLiveTime;
        oLink.listLive.push_back(live);
    }
    if (camera && a.nPresetNo > 0)
        oLink.vecPreset.emplace_back(a.lResId, a.nPresetNo);
    if (camera && a.nTvwall == 1)
        oLink.vecWall.push_back(a.lResId);
    // Not tied to a camera: the linked resource may be a device whose own output is switched.
    if (a.nSwitchNo >= 0) {
        int rc = 0;
        const long long devId = ContactsDevice(db, a.lResId, rc);
        // Not-found codes are let through here; devId is then -1 and no output is added, which is
        // how a deleted resource comes to do nothing.
        if (rc && rc != SVC_ERR_OBJECT_NOT_FOUND && rc != SVC_ERR_CAMERA_NOT_FOUND)
            return rc;
        if (devId > 0)
            oLink.vecOutput.emplace_back(devId, SiteKeys::ChannelId(devId, CHN_TYPE_ALARM_OUT, a.nSwitchNo + 1));
    }
    return 0;
}

} // namespace

// Collects the mail switch and actions of every linkage that applies to one alarm. Results are
// added to oLink, which is not cleared here, and after an error it may hold a part of them.
int ReadConfiguredLink(sqlite3* db, long long lSourceId, int nType, ConfiguredLink& oLink)
{
    std::list<std::pair<long long, std::string>> keys;
    CChannelBean chn;
    const int found = Devices::LoadChannel(db, lSourceId, chn, SVC_ERR_OBJECT_NOT_FOUND);
    // A source that is no channel is not an error: a device's own alarms carry the device id,
    // which goes to the branch with the empty key.
    if (found != SVC_OK && found != SVC_ERR_OBJECT_NOT_FOUND)
        return found;
    if (found == SVC_OK && chn.nChnType == CHN_TYPE_ALARM_IN) {
        // An input's alarm: the linkage of its device and, on a camera with
        // contacts of its own, of the camera under the input's number.
        const std::string key = std::to_string(chn.nChnNo - 1);
        keys.emplace_back(chn.lDevId, key);
        // For a recorder's input the sub type filter gives no rows, so only the device's linkage
        // applies. This matches ContactsDevice, which lets no input linkage be stored on a
        // recorder's camera.
        Stmt cams(db, "SELECT c.id FROM channels c JOIN devices d ON d.id=c.device_id WHERE c.device_id=?1 AND c.kind=?2"
                      " AND d.sub_type=?3 ORDER BY c.idx");
        cams.Bind(1, chn.lDevId).Bind(2, static_cast<int>(CHN_TYPE_VIDEO)).Bind(3, static_cast<int>(DEV_SUB_TYPE_IPC));
        while (cams.Step())
            keys.emplace_back(cams.Int64(0), key);
        if (const int rc = cams.Finished())
            return rc;
    } else {
        keys.emplace_back(lSourceId, std::string());
    }
    for (const auto& k : keys) {
        CAlarmLinkActCfg cfg;
        if (const int rc = ReadLink(db, k.first, nType, k.second, cfg))
            return rc;
        // One linkage asking for mail is enough; a later one without it does not switch it off
        // again.
        oLink.bMail = oLink.bMail || cfg.nSendMail == 1;
        for (const auto& entry : cfg.mapLinkAct)
            if (const int rc = ResolveAction(db, entry.second, oLink))
                return rc;
    }
    return 0;
}

} // namespace Alarms
} // namespace Svc

using namespace Svc;

int CServiceManager::DevGetSwitchInList(long long lId, std::list<CResourceBean>& listRes)
{
    // Cleared outside Run, so the caller never keeps old entries, whatever the call returns.
    listRes.clear();
    return Run("DevGetSwitchInList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        std::list<CResourceBean> list;
        if (const int rc = Alarms::ContactsOf(db, lId, CHN_TYPE_ALARM_IN, list))
            return rc;
        // Filled from a scratch list only after a complete read, so an error leaves the caller's
        // list empty rather than half filled.
        listRes.swap(list);
        return 0;
    });
}

int CServiceManager::DevGetSwitchOutList(long long lId, std::list<CResourceBean>& listRes)
{
    listRes.clear();
    return Run("DevGetSwitchOutList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        std::list<CResourceBean> list;
        // The numbers listed here are those an action's switch number takes: both count the
        // outputs from 0.
        if (const int rc = Alarms::ContactsOf(db, lId, CHN_TYPE_ALARM_OUT, list))
            return rc;
        listRes.swap(list);
        return 0;
    });
}

// An input never configured is enabled, normally open, named "Alarm In n"
// with n, its number from 1, as its ID.
int CServiceManager::DevGetAlarmInputConfig(long long lDevId, std::list<tagAlarmInputParam>& listParam)
{
    listParam.clear();
    return Run("DevGetAlarmInputConfig", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        int rc = 0;
        const long long devId = Alarms::ContactsDevice(db, lDevId, rc);
        if (rc)
            return rc;
        // Reading the settings of an element without contacts succeeds with an empty list, while
        // DevSetAlarmInputConfig refuses such an element.
        if (devId <= 0)
            return 0;
        Stmt st(db, "SELECT c.idx, s.name, COALESCE(s.enable, 1), COALESCE(s.hidden, 0), COALESCE(s.status, 1), s.alarm_id"
                    " FROM channels c LEFT JOIN alarm_input_cfg s ON s.chn_id=c.id WHERE c.device_id=?1 AND c.kind=?2"
                    " ORDER BY c.idx");
        st.Bind(1, devId).Bind(2, static_cast<int>(CHN_TYPE_ALARM_IN));
        std::list<tagAlarmInputParam> list;
        while (st.Step()) {
            tagAlarmInputParam p;
            p.lSwitchInNo = st.Int64(0) - 1;
            p.strAlarmName = Alarms::InputName(st, 1, st.Int(0));
            p.nEnable = st.Int(2);
            p.nHidden = st.Int(3);
            p.nStatus = st.Int(4);
            // The default ID counts from 1 although lSwitchInNo counts from 0: the third input has
            // number 2, the name "Alarm In 3" and the ID "3".
            p.strAlarmId = st.IsNull(5) ? std::to_string(st.Int64(0)) : st.Text(5);
            list.push_back(p);
        }
        if (const int rc2 = st.Finished())
            return rc2;
        listParam.swap(list);
        return 0;
    });
}

int CServiceManager::DevSetAlarmInputConfig(long long lDevId, tagAlarmInputParam& oParam)
{
    return Run("DevSetAlarmInputConfig", [&]() -> int {
        // The upper bound keeps the number, raised by one below, within 65535 before it is cast to
        // int.
        if ((oParam.nEnable != 0 && oParam.nEnable != 1) || (oParam.nStatus != 1 && oParam.nStatus != 2)
            || oParam.lSwitchInNo < 0 || oParam.lSwitchInNo >= 0xffff) {
            SVC_LOG(3, QStringLiteral("Invalid alarm input settings [%1]").arg(oParam.lSwitchInNo));
            return SVC_ERR_INVALID_PARAMETER;
        }
        if (const int rc = Alarms::CheckInputTexts(oParam))
            return rc;
        // Kept outside the write because the event needs the device found there; lDevId may be the
        // id of a camera.
        long long devId = -1;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            int found = 0;
            devId = Alarms::ContactsDevice(db, lDevId, found);
            if (found)
                return found == SVC_ERR_CAMERA_NOT_FOUND ? int(SVC_ERR_OBJECT_NOT_FOUND) : found;
            if (devId <= 0)
                return SVC_ERR_INVALID_PARAMETER;
            const long long chnId = SiteKeys::ChannelId(devId, CHN_TYPE_ALARM_IN, static_cast<int>(oParam.lSwitchInNo + 1));
            // Looked up before storing, so that a number the device lacks is answered as an
            // invalid parameter and leaves no settings row.
            Stmt input(db, "SELECT 1 FROM channels WHERE id=?1 AND kind=?2");
            input.Bind(1, chnId).Bind(2, static_cast<int>(CHN_TYPE_ALARM_IN));
            if (!input.Step())
                return input.Absent(SVC_ERR_INVALID_PARAMETER); // no such input on the device
            // One row per input: storing again replaces all its settings, so the caller must pass
            // the complete set, not just the changed field.
            Stmt st(db, "INSERT INTO alarm_input_cfg(chn_id, name, enable, hidden, status, alarm_id) VALUES(?1, ?2, ?3, ?4, ?5, ?6)"
                        " ON CONFLICT(chn_id) DO UPDATE SET name=excluded.name, enable=excluded.enable,"
                        " hidden=excluded.hidden, status=excluded.status, alarm_id=excluded.alarm_id");
            // clang-format off
            st.Bind(1, chnId).Bind(2, oParam.strAlarmName).Bind(3, oParam.nEnable).Bind(4, oParam.nHidden).Bind(5, oParam.nStatus)
                .Bind(6, oParam.strAlarmId);
            // clang-format on
            return st.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        // Raised only after a successful write, so a client that reads back on the event finds the
        // new settings and a refused change announces nothing.
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_DEVICE_CONFIG_CHANGED, devId);
        return rc;
    });
}

// Wall controllers report the alarms their own firmware raises.
int CServiceManager::HVDevGetExpAlarmCapability(long long lDevId, QList<tagAlarmType>& listType)
{
    listType.clear();
    return Run("HVDevGetExpAlarmCapability", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CDeviceBean dev;
        if (const int rc = Devices::LoadDevice(db, lDevId, dev))
            return rc;
        if (dev.nDevSubType != DEV_SUB_TYPE_WALL_CONTROLLER && dev.nDevSubType != DEV_SUB_TYPE_WALL_CONTROLLER_2)
            return SVC_ERR_NOT_SUPPORTED;
        // A fixed list for both controller sub types; the device itself is not asked.
        listType = {ALARM_TYPE_DEVICE_ONLINE, ALARM_TYPE_DEVICE_OFFLINE, ALARM_TYPE_HIGH_TEMPERATURE, ALARM_TYPE_FAN_FAILURE};
        return 0;
    });
}

int CServiceManager::AlarmGetLink(long long lLinkId, int nAlarmType, std::string strKey, CAlarmLinkActCfg& oCfg)
{
    oCfg.Clear();
    return Run("AlarmGetLink", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // The same check as for storing, so a key naming no input is an error here and does not
        // read as an empty linkage.
        if (const int rc = Alarms::CheckLinkKey(db, lLinkId, nAlarmType, strKey))
            return rc;
        return Alarms::ReadLink(db, lLinkId, nAlarmType, strKey, oCfg);
    });
}

int CServiceManager::AlarmSetLink(long long lLinkId, int nAlarmType, std::string strKey, CAlarmLinkActCfg& oCfg)
{
    return Run("AlarmSetLink", [&]() -> int {
        if (const int rc = Alarms::CheckActions(oCfg))
            return rc;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // Checked inside the write, together with the store change, so the element and the
            // resources are judged on the same state the linkage is written to.
            if (const int check = Alarms::CheckLinkKey(db, lLinkId, nAlarmType, strKey))
                return check;
            if (const int check = Alarms::CheckResources(db, oCfg))
                return check;
            return Alarms::WriteLink(db, lLinkId, nAlarmType, strKey, oCfg);
        });
        // The event carries the element as the caller named it, which may be a camera, not the
        // device behind it.
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_DEVICE_CONFIG_CHANGED, lLinkId);
        return rc;
    });
}

// Every target takes the configuration or none does: a target that does not
// exist, is off line or lacks the alarm input leaves all of them unchanged.
int CServiceManager::CopyAlarmCfg(std::list<long long>& listTargetId, int nAlarmType, std::string strKey, CAlarmLinkActCfg& oCfg)
{
    return Run("CopyAlarmCfg", [&]() -> int {
        // The limit is applied to the list as passed, before duplicates are removed.
        if (listTargetId.empty() || listTargetId.size() > static_cast<size_t>(Alarms::kMaxLinkedResources))
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = Alarms::CheckActions(oCfg))
            return rc;
        // The set drops duplicates, so a target named twice is written once and announced once.
        const std::set<long long> targets(listTargetId.begin(), listTargetId.end());
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // The linked resources are the same for each target, so one check before the loop is
            // enough.
            if (const int check = Alarms::CheckResources(db, oCfg))
                return check;
            for (long long id : targets) {
                if (const int check = Alarms::CheckLinkKey(db, id, nAlarmType, strKey))
                    return check;
                CDeviceBean dev;
                CChannelBean chn;
                bool online = false;
                // The id is tried as a device first, then as a channel; a camera is judged by its
                // own status, not by that of its recorder.
                int found = Devices::LoadDevice(db, id, dev, SVC_ERR_OBJECT_NOT_FOUND);
                if (found == SVC_OK) {
                    online = Devices::IsOnline(dev.nStatus);
                } else if (found == SVC_ERR_OBJECT_NOT_FOUND) {
                    found = Devices::LoadChannel(db, id, chn, SVC_ERR_OBJECT_NOT_FOUND);
                    online = found == SVC_OK && Devices::IsOnline(chn.nStatus);
                }
                if (found != SVC_OK && found != SVC_ERR_OBJECT_NOT_FOUND)
                    return found;
                if (!online)
                    return SVC_ERR_DISCONNECTED;
                if (const int w = Alarms::WriteLink(db, id, nAlarmType, strKey, oCfg))
                    return w;
            }
            return 0;
        });
        // Announced after the whole copy is stored, so no event goes out for a target whose change
        // was dropped because a later one failed.
        if (rc == 0)
            for (long long id : targets)
                Service::Instance().Raise(SVC_EVENT_DEVICE_CONFIG_CHANGED, id);
        return rc;
    });
}

namespace Svc {
// The key is an empty text, not null, for types without an input, since SQLite treats nulls in
// such a primary key as distinct and would admit duplicates. Input settings are declared to go
// with their channel. The linkage tables reference nothing, as link_id and res_id may name a
// device or a channel; an action can therefore outlive its resource, which ResolveAction allows
// for.
SVC_MIGRATION("alarm_link", 1,
              "CREATE TABLE alarm_link_cfg(link_id INTEGER NOT NULL, alarm_type INTEGER NOT NULL, key TEXT NOT NULL,"
              " send_mail INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(link_id, alarm_type, key));"
              "CREATE TABLE alarm_link_act(link_id INTEGER NOT NULL, alarm_type INTEGER NOT NULL, key TEXT NOT NULL,"
              " res_id INTEGER NOT NULL, tvwall INTEGER NOT NULL, preset_no INTEGER NOT NULL, live_time INTEGER NOT NULL,"
              " switch_no INTEGER NOT NULL, preset_name TEXT NOT NULL, switch_name TEXT NOT NULL,"
              " PRIMARY KEY(link_id, alarm_type, key, res_id));"
              "CREATE TABLE alarm_input_cfg(chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
              " name TEXT NOT NULL, enable INTEGER NOT NULL, hidden INTEGER NOT NULL, status INTEGER NOT NULL, alarm_id TEXT NOT NULL);");
} // namespace Svc
