// The alarm store: every alarm the site raises, with its source, type, level,
// times, acknowledgement and linked recordings and pictures; the observers
// each stored alarm is pushed to; acknowledgement; and the events the
// alarm's linkage asks for.
#include "Alarms.h"
#include "../maps/Maps.h"

#include "SvcEvents.h"
#include "SvcResult.h"
#include "AlarmTypes.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../devices/PtzMotion.h"
#include "../users/Capability.h"
#include "../walls/WallStore.h"

#include <QtCore/QDateTime>

#include <memory>
#include <vector>
#include <sqlite3.h>

namespace Svc {
namespace Alarms {

// As the acknowledgement dialog counts them.
const int kMaxAckRemarks = 128;

namespace {

// The first alarm id already needs 64 bits, so no reader can get away with less.
const long long kFirstAlarmId = 1LL << 32;
// Seconds of recording linked before and after an alarm of a video channel.
const int kLinkedBefore = 10;
const int kLinkedAfter = 20;

// These values are written to alarm_media.kind, so a number given to a kind must keep its meaning
// for the rows already stored.
enum MediaKind
{
    MediaRecording = 0,
    MediaPicture = 1
};

// Attach, detach and post all use key 0, so each attached observer hears of every alarm whatever
// its source.
ObserverHub<int, CAlarmBean>& AlarmHub()
{
    // Never destroyed: the dispatcher may still deliver while the process ends.
    static auto* s = new ObserverHub<int, CAlarmBean>("alarms");
    return *s;
}

// Written in the local time zone of this process; the device's own time is formatted separately in
// StoreAll, with the device's offset.
std::string TimeText(long long nSeconds)
{
    return QDateTime::fromSecsSinceEpoch(nSeconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

// What ResolveSource finds out about an alarm's source. The detail stays empty for a device's
// alarm, and the zone is an offset from UTC in minutes.
struct Source
{
    std::string strName;
    std::string strDetail;
    long long lDeviceId = 0;
    bool bVideo = false;
    int nZoneMinutes = 0;
};

// The device's name ("" for a device gone): 0 or 1001.
int DeviceName(sqlite3* db, long long lDevId, std::string& strName)
{
    Stmt st(db, "SELECT name FROM devices WHERE id=?1");
    st.Bind(1, lDevId);
    if (st.Step()) {
        strName = st.Text(0);
        return SVC_OK;
    }
    strName.clear();
    // Step gives no row both at the end and on a failed read; Finished tells them apart. A missing
    // device is therefore success with an empty name, while a failed read stops the alarm from
    // being stored.
    return st.Finished();
}

// The device's time zone in minutes (0 when it has none stored): 0 or 1001.
int ZoneOf(sqlite3* db, long long lDevId, int& nMinutes)
{
    Stmt st(db, "SELECT tz_minutes FROM dev_time WHERE device_id=?1");
    st.Bind(1, lDevId);
    if (st.Step()) {
        nMinutes = st.Int(0);
        return SVC_OK;
    }
    nMinutes = 0;
    return st.Absent(SVC_OK);
}

// A channel's alarm names the channel and its device; a device's the device.
// 0, 8 for an unknown source, or 1001: an alarm is never stored with a name
// or a device time a failed read left out.
int ResolveSource(sqlite3* db, long long lSourceId, Source& src)
{
    CChannelBean chn;
    // The id is tried as a channel first and as a device only when no such channel exists. Any
    // other result is a failed read and goes back to the caller, since falling through would
    // report an existing channel as an unknown source.
    const int channel = Devices::LoadChannel(db, lSourceId, chn, SVC_ERR_OBJECT_NOT_FOUND);
    if (channel == SVC_OK) {
        src.strName = chn.strChnName;
        src.lDeviceId = chn.lDevId;
        if (const int rc = DeviceName(db, chn.lDevId, src.strDetail))
            return rc;
        // A camera named after its device needs no detail.
        if (src.strDetail == src.strName)
            src.strDetail.clear();
        // Decides later whether StoreAll links a recording and a picture; channels of other types
        // get no media rows.
        src.bVideo = chn.nChnType == CHN_TYPE_VIDEO;
    } else if (channel == SVC_ERR_OBJECT_NOT_FOUND) {
        CDeviceBean dev;
        if (const int rc = Devices::LoadDevice(db, lSourceId, dev, SVC_ERR_OBJECT_NOT_FOUND))
            return rc;
        src.strName = dev.strName;
        // The source is itself the device, so its own id serves for the time zone lookup below.
        src.lDeviceId = lSourceId;
    } else {
        return channel;
    }
    return ZoneOf(db, src.lDeviceId, src.nZoneMinutes);
}

// What the linkage of an alarm asks for.
struct Linkage
{
    bool bMail = false;
    // Only one text is kept: the first one that is not empty, taken from the rules by ascending id
    // and then from the plans.
    std::string strSound;
    std::list<CLinkLiveBean> listLive;
    // Configured on the alarm configuration page.
    ConfiguredLink configured;
};

// Merges all rules that fit the source and either the type or type 0, which stands for every type.
// Mail is wanted if one rule wants it, live actions add up, and the first sound text wins. Rule 3
// with no mail and text A, then rule 5 with mail and text B, give mail and text A. On false the
// linkage may be partly filled and must not be used.
bool ReadLinkage(sqlite3* db, long long lSourceId, int nType, Linkage& link)
{
    Stmt rules(db, "SELECT id, send_mail, sound_text FROM alarm_linkage WHERE source_id=?1 AND (alarm_type=?2 OR alarm_type=0)"
                   " ORDER BY id");
    rules.Bind(1, lSourceId).Bind(2, nType);
    while (rules.Step()) {
        link.bMail = link.bMail || rules.Int(1) != 0;
        if (link.strSound.empty())
            link.strSound = rules.Text(2);
        Stmt live(db, "SELECT channel_id, play_time FROM alarm_linkage_live WHERE rule_id=?1 ORDER BY seq");
        live.Bind(1, rules.Int64(0));
        while (live.Step()) {
            CLinkLiveBean action;
            action.lChnId = live.Int64(0);
            action.nPlayTime = live.Int(1);
            link.listLive.push_back(action);
        }
        // A failed read ends the inner loop just as the last row does, so it is checked for each
        // rule; otherwise an alarm would be stored with some of its live actions silently left
        // out.
        if (live.Finished() != 0)
            return false;
    }
    if (rules.Finished() != 0 || ReadConfiguredLink(db, lSourceId, nType, link.configured) != 0)
        return false;
    // Mail and live actions are lifted out of the configured part because Report looks for them
    // only in the merged fields. Presets, outputs and wall entries stay in the configured part,
    // where PerformActions reads them.
    link.bMail = link.bMail || link.configured.bMail;
    link.listLive.insert(link.listLive.end(), link.configured.listLive.begin(), link.configured.listLive.end());
    return true;
}

// The configured actions that move equipment: presets, outputs, the wall.
// A failure is told to the session (events 13, 14) and stops nothing else.
void PerformActions(const ConfiguredLink& link)
{
    Service& service = Service::Instance();
    for (const auto& preset : link.vecPreset)
        if (const int rc = Ptz::GotoPresetForAlarm(preset.first, preset.second))
            service.Raise(SVC_EVENT_PRESET_LINK_FAILED, Devices::DeviceOfChannel(preset.first), rc);
    for (const auto& output : link.vecOutput)
        if (const int rc = TriggerOutputForAlarm(output.second))
            service.Raise(SVC_EVENT_ALARM_OUT_LINK_FAILED, output.first, rc);
    // One 64-bit value carries two 32-bit numbers: the low half goes out first, the high half
    // second. 8589934599, which is 2 * 2^32 + 7, is raised as 7 and 2. The shift is done unsigned
    // so that a set top bit does not spread into the result. AlarmCheck splits the value the same
    // way, and the two must stay alike.
    for (long long camera : link.vecWall)
        service.Raise(SVC_EVENT_WALL_ALARM_TAKEOVER, camera & 0xffffffffLL, static_cast<long long>(static_cast<unsigned long long>(camera) >> 32));
    // A task that cannot be put on its wall is logged there and stops nothing else.
    for (const auto& task : link.vecWallTask)
        Walls::RunAlarmTask(task.first, task.second);
}

// An alarm with its linkage already read, so that Report needs no database access for either once
// the write is over.
struct Stored
{
    CAlarmBean alarm;
    Linkage link;
};

// Payloads of the events an alarm raises: the service owns them until the
// last observer returned.
struct LivePayload
{
    CAlarmBean alarm;
    std::list<CLinkLiveBean> listLive;
};
struct MailPayload
{
    CAlarmBean alarm;
};
struct SoundPayload
{
    CAlarmBean alarm;
    std::list<std::string> listText;
};

// Tells the outside of one stored alarm: observers first, then the equipment, then the live, mail
// and sound events, each posted only if the linkage asks for it.
void Report(const Stored& s)
{
    AlarmHub().Post(0, s.alarm);
    PerformActions(s.link.configured);
    EventHub& events = Service::Instance().Events();
    if (!s.link.listLive.empty()) {
        auto p = std::make_shared<LivePayload>();
        p->alarm = s.alarm;
        p->listLive = s.link.listLive;
        // The event carries plain addresses turned into integers, so the payload travels along as
        // a shared pointer to keep them valid during delivery. Addresses inside the parameter
        // would not do, as the staged alarms may be gone by then.
        events.Post(EventHub::GroupOfType(SVC_EVENT_ALARM_LIVE_LINK),
                    CEventBean(SVC_EVENT_ALARM_LIVE_LINK, reinterpret_cast<long long>(&p->alarm), reinterpret_cast<long long>(&p->listLive), 0), {}, p);
    }
    if (s.link.bMail) {
        // The session that hears of the alarm may send its letter.
        IssueMailTicket(MAIL_SOURCE_ALARM, s.alarm.lAlarmId);
        auto p = std::make_shared<MailPayload>();
        p->alarm = s.alarm;
        // The alarm's address is the second value here and the first is 0, whereas the live and
        // sound events carry the alarm first. Handlers depend on these positions.
        events.Post(EventHub::GroupOfType(SVC_EVENT_ALARM_MAIL), CEventBean(SVC_EVENT_ALARM_MAIL, 0, reinterpret_cast<long long>(&p->alarm), 0), {}, p);
    }
    if (!s.link.strSound.empty()) {
        auto p = std::make_shared<SoundPayload>();
        p->alarm = s.alarm;
        p->listText.push_back(s.link.strSound);
        events.Post(EventHub::GroupOfType(SVC_EVENT_ALARM_SOUND_TEXTS),
                    CEventBean(SVC_EVENT_ALARM_SOUND_TEXTS, reinterpret_cast<long long>(&p->alarm), reinterpret_cast<long long>(&p->listText), 0), {}, p);
    }
}

// Links a recording and a picture to an alarm of a video channel. For an alarm at second 1000 the
// recording runs from 990 to 1020 and the picture has 1000 as both begin and end. The time must be
// the resolved one, since the time in the spec may be 0.
int InsertMedia(sqlite3* db, long long lAlarmId, const Spec& spec, long long nTime)
{
    Stmt rec(db, "INSERT INTO alarm_media(alarm_id, kind, channel_id, begin_time, end_time) VALUES(?1, ?2, ?3, ?4, ?5)");
    // clang-format off
    rec.Bind(1, lAlarmId).Bind(2, static_cast<int>(MediaRecording)).Bind(3, spec.lSourceId).Bind(4, nTime - kLinkedBefore)
        .Bind(5, nTime + kLinkedAfter);
    // clang-format on
    Stmt pic(db, "INSERT INTO alarm_media(alarm_id, kind, channel_id, begin_time, end_time) VALUES(?1, ?2, ?3, ?4, ?4)");
    pic.Bind(1, lAlarmId).Bind(2, static_cast<int>(MediaPicture)).Bind(3, spec.lSourceId).Bind(4, nTime);
    return rec.Exec() && pic.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
}

// Writes each alarm with its media and collects its linkage, in the order given. It returns at the
// first failure, when rows of earlier specs may already be inserted, so the caller must run it
// inside a transaction that is not committed on a nonzero result.
int StoreAll(sqlite3* db, const std::vector<Spec>& vecSpec, std::vector<Stored>& out)
{
    long long nextId = kFirstAlarmId;
    {
        // MAX over an empty table still yields one row, holding NULL. No row at all therefore
        // means a failed read, and an empty table keeps the start value.
        Stmt last(db, "SELECT MAX(id) FROM alarms");
        if (!last.Step())
            return SVC_ERR_DB_OPERATION_FAILED;
        if (!last.IsNull(0) && last.Int64(0) >= nextId)
            nextId = last.Int64(0);
    }
    // Read once for the whole batch, so alarms that bring no time of their own all get the same
    // second.
    const long long now = Clock::NowMs() / 1000;
    for (const Spec& spec : vecSpec) {
        Source src;
        if (const int rc = ResolveSource(db, spec.lSourceId, src))
            return rc;
        Stored s;
        CAlarmBean& a = s.alarm;
        // A time of 0 or less means the alarm happened now.
        const long long t = spec.nTime > 0 ? spec.nTime : now;
        // Counted up before use: the first alarm in an empty table gets 4294967297, and after a
        // highest id of 4294967300 comes 4294967301. The maximum is read only once, so no other
        // writer may insert alarms during the loop.
        a.lAlarmId = ++nextId;
        a.nAlarmType = spec.nType;
        a.nSubType = spec.nSubType;
        a.nAlarmLevel = spec.nLevel;
        a.lSourceId = spec.lSourceId;
        a.strAlarmTime = TimeText(t);
        // The same instant on the device's clock: second 3600 with a zone of 120 minutes reads
        // 1970-01-01 03:00:00. The row keeps this text beside the plain seconds, so a later change
        // of the device's zone leaves it as it was.
        a.strDeviceTime = QDateTime::fromSecsSinceEpoch(t, Qt::OffsetFromUTC, src.nZoneMinutes * 60)
                              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                              .toStdString();
        a.strSourceName = src.strName;
        a.strSourceDetail = src.strDetail;
        a.bHasVideo = src.bVideo ? 1 : 0;
        Stmt st(db, "INSERT INTO alarms(id, type, sub_type, level, source_id, time, device_time, source_name, detail, has_video)"
                    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        // clang-format off
        st.Bind(1, a.lAlarmId).Bind(2, a.nAlarmType).Bind(3, a.nSubType).Bind(4, a.nAlarmLevel).Bind(5, a.lSourceId).Bind(6, t)
            .Bind(7, a.strDeviceTime).Bind(8, a.strSourceName).Bind(9, a.strSourceDetail).Bind(10, a.bHasVideo);
        // clang-format on
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        if (src.bVideo)
            if (const int rc = InsertMedia(db, a.lAlarmId, spec, t))
                return rc;
        if (!ReadLinkage(db, spec.lSourceId, spec.nType, s.link))
            return SVC_ERR_DB_OPERATION_FAILED;
        ConfiguredLink plans;
        std::string planSound;
        // Takes the alarm bean, so it has to come after all its fields are filled in.
        if (ReadPlanLinks(db, a, t, plans, planSound) != 0)
            return SVC_ERR_DB_OPERATION_FAILED;
        // Plan actions are appended behind those of the rules and the configuration page, without
        // removing duplicates; an action named in both places is carried out for both.
        s.link.listLive.insert(s.link.listLive.end(), plans.listLive.begin(), plans.listLive.end());
        ConfiguredLink& configured = s.link.configured;
        configured.vecPreset.insert(configured.vecPreset.end(), plans.vecPreset.begin(), plans.vecPreset.end());
        configured.vecOutput.insert(configured.vecOutput.end(), plans.vecOutput.begin(), plans.vecOutput.end());
        configured.vecWallTask.insert(configured.vecWallTask.end(), plans.vecWallTask.begin(), plans.vecWallTask.end());
        if (s.link.strSound.empty())
            s.link.strSound = planSound;
        out.push_back(std::move(s));
    }
    return 0;
}

} // namespace

// Carries stored alarms from Stage, inside the transaction, to Announce, after it.
struct Staged
{
    std::vector<Stored> stored;
};

// For callers that store alarms within their own write transaction. The result is set only on
// success, so after a failure it is null and Announce does nothing with it. Ids are appended to
// the caller's vector, which is not cleared. An empty list succeeds with nothing stored.
int Stage(sqlite3* db, const std::vector<Spec>& vecSpec, std::shared_ptr<Staged>& out, std::vector<long long>* pIds)
{
    out.reset();
    for (const Spec& spec : vecSpec) {
        // All specs are checked before the first insert, so one bad entry keeps the whole batch
        // out. Levels 0 and 4 are both still valid.
        if (!IsKnownType(spec.nType) || spec.nLevel < 0 || spec.nLevel > 4) {
            SVC_LOG(3, QStringLiteral("Invalid alarm [type %1, level %2]").arg(spec.nType).arg(spec.nLevel));
            return SVC_ERR_INVALID_PARAMETER;
        }
    }
    auto staged = std::make_shared<Staged>();
    if (!vecSpec.empty())
        if (const int rc = StoreAll(db, vecSpec, staged->stored))
            return rc;
    if (pIds)
        for (const Stored& s : staged->stored)
            pIds->push_back(s.alarm.lAlarmId);
    out = staged;
    return 0;
}

// Call it once the transaction has been committed: a moved camera or a triggered output cannot be
// rolled back with the database. Null or empty staging is ignored.
void Announce(const std::shared_ptr<Staged>& staged)
{
    if (!staged || staged->stored.empty())
        return;
    std::vector<long long> sources;
    for (const Stored& s : staged->stored) {
        Report(s);
        sources.push_back(s.alarm.lSourceId);
    }
    // Called once for the batch, after every alarm was reported. A source with two alarms is in
    // the list twice.
    Maps::OnAlarmsStored(sources);
}

// Stores and announces in one call. On failure nothing is announced and the caller's id vector
// stays untouched; on success the new ids are added at its end.
int Raise(const std::vector<Spec>& vecSpec, std::vector<long long>* pIds)
{
    if (vecSpec.empty())
        return 0;
    std::shared_ptr<Staged> staged;
    std::vector<long long> ids;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        // Each run of the lambda starts from an empty list, so ids from an abandoned run could not
        // mix with those finally stored.
        ids.clear();
        return Stage(db, vecSpec, staged, &ids);
    });
    if (rc != 0)
        return rc;
    if (pIds)
        pIds->insert(pIds->end(), ids.begin(), ids.end());
    Announce(staged);
    return 0;
}

// Waits on the alarm observers' hub only; the events Report posts through the service's own hub
// are not asked about.
bool WaitIdle(int nTimeoutMs)
{
    return AlarmHub().WaitIdle(nTimeoutMs);
}

} // namespace Alarms
} // namespace Svc

using namespace Svc;

int CServiceManager::AlarmAttachEvent(IObserver<CAlarmBean>* pObserver)
{
    return Run("AlarmAttachEvent", [&]() -> int {
        if (!pObserver)
            return SVC_ERR_INVALID_PARAMETER;
        Alarms::AlarmHub().Attach(0, pObserver);
        return 0;
    });
}

int CServiceManager::AlarmDetachEvent(IObserver<CAlarmBean>* pObserver)
{
    // Works while the test control fails calls: the observer is going away.
    if (!pObserver)
        return SVC_ERR_INVALID_PARAMETER;
    Alarms::AlarmHub().Detach(0, pObserver);
    return 0;
}

// Acknowledges all listed alarms in one write. An unknown id ends the call with an error for the
// whole list, and the maps and the wall are told only after the write succeeded.
int CServiceManager::AlarmCheck(std::list<long long>& listAlarmId, const char* szRemarks)
{
    return Run("AlarmCheck", [&]() -> int {
        // Null remarks count as empty text.
        const std::string remarks = szRemarks ? szRemarks : "";
        if (listAlarmId.empty()) {
            SVC_LOG(3, QStringLiteral("Invalid acknowledgement [no alarms]"));
            return SVC_ERR_INVALID_PARAMETER;
        }
        if (const int rc = CheckText(remarks, Remarks(Alarms::kMaxAckRemarks)))
            return rc;
        const std::string user = Service::Instance().User().strName;
        const long long now = Clock::NowMs() / 1000;
        std::vector<long long> wallCameras;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            wallCameras.clear();
            for (long long id : listAlarmId) {
                Stmt find(db, "SELECT acked, source_id, type FROM alarms WHERE id=?1");
                find.Bind(1, id);
                if (!find.Step())
                    return find.Finished() != 0 ? int(SVC_ERR_DB_OPERATION_FAILED) : int(SVC_ERR_OBJECT_NOT_FOUND);
                // The first acknowledgement stands: who and when are not rewritten.
                if (find.Int(0) != 0)
                    continue;
                // Reached only by alarms not yet acknowledged. An id listed twice is skipped the
                // second time, because the select already sees this update, so its cameras are
                // collected once.
                Stmt ack(db, "UPDATE alarms SET acked=1, ack_user=?2, ack_time=?3, remarks=?4 WHERE id=?1");
                ack.Bind(1, id).Bind(2, user).Bind(3, now).Bind(4, remarks);
                if (!ack.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                // An alarm sent to the wall is over once handled: its window goes back.
                Alarms::ConfiguredLink link;
                // The alarm row holds no wall cameras, so they are looked up again from its source
                // and type, in the configuration as it stands at acknowledgement.
                if (Alarms::ReadConfiguredLink(db, find.Int64(1), find.Int(2), link) != 0)
                    return SVC_ERR_DB_OPERATION_FAILED;
                wallCameras.insert(wallCameras.end(), link.vecWall.begin(), link.vecWall.end());
            }
            return 0;
        });
        if (rc == 0)
            Maps::OnAlarmsAcknowledged();
        if (rc == 0)
            for (long long camera : wallCameras)
                Service::Instance().Raise(SVC_EVENT_WALL_ALARM_TAKEOVER_END, camera & 0xffffffffLL,
                                          static_cast<long long>(static_cast<unsigned long long>(camera) >> 32));
        return rc;
    });
}

int CServiceManager::AlarmGetSubTypeName(long long lSubType, std::string& strName)
{
    return Run("AlarmGetSubTypeName", [&]() -> int {
        // Filled locally first, so the caller's string keeps its old value when the sub-type is
        // unknown.
        std::string name;
        if (!Alarms::SubTypeName(lSubType, name))
            return SVC_ERR_OBJECT_NOT_FOUND;
        strName = name;
        return 0;
    });
}

int CServiceManager::AlarmGetSubTypeList(std::list<long long>& listSubType)
{
    return Run("AlarmGetSubTypeList", [&]() -> int {
        const std::vector<long long> ids = Alarms::SubTypes();
        // Replaces whatever the caller's list held before.
        listSubType.assign(ids.begin(), ids.end());
        return 0;
    });
}

namespace Svc {
// Alarms are searched by time, type and source (history, maps), so each has an index.
SVC_MIGRATION("alarms", 2,
              "CREATE TABLE alarms(id INTEGER PRIMARY KEY, type INTEGER NOT NULL, sub_type INTEGER NOT NULL,"
              " level INTEGER NOT NULL, source_id INTEGER NOT NULL, time INTEGER NOT NULL, device_time TEXT NOT NULL,"
              " source_name TEXT NOT NULL, detail TEXT NOT NULL, acked INTEGER NOT NULL DEFAULT 0,"
              " ack_user TEXT NOT NULL DEFAULT '', ack_time INTEGER, remarks TEXT NOT NULL DEFAULT '',"
              " has_video INTEGER NOT NULL DEFAULT 0, spare1 INTEGER NOT NULL DEFAULT 0, spare2 INTEGER NOT NULL DEFAULT 0);"
              "CREATE INDEX alarms_time ON alarms(time);"
              "CREATE INDEX alarms_type ON alarms(type, time);"
              "CREATE INDEX alarms_source ON alarms(source_id, time);"
              "CREATE INDEX alarms_acked ON alarms(acked, time);"
              "CREATE TABLE alarm_media(alarm_id INTEGER NOT NULL REFERENCES alarms(id) ON DELETE CASCADE,"
              " kind INTEGER NOT NULL, channel_id INTEGER NOT NULL, begin_time INTEGER NOT NULL, end_time INTEGER NOT NULL);"
              "CREATE INDEX alarm_media_alarm ON alarm_media(alarm_id);"
              "CREATE TABLE alarm_sources(source_id INTEGER NOT NULL, device_id INTEGER NOT NULL, type INTEGER NOT NULL,"
              " level INTEGER NOT NULL, weight INTEGER NOT NULL, PRIMARY KEY(source_id, type));"
              "CREATE TABLE alarm_linkage(id INTEGER PRIMARY KEY, source_id INTEGER NOT NULL, alarm_type INTEGER NOT NULL,"
              " send_mail INTEGER NOT NULL DEFAULT 0, sound_text TEXT NOT NULL DEFAULT '');"
              "CREATE INDEX alarm_linkage_source ON alarm_linkage(source_id, alarm_type);"
              "CREATE TABLE alarm_linkage_live(rule_id INTEGER NOT NULL REFERENCES alarm_linkage(id) ON DELETE CASCADE,"
              " seq INTEGER NOT NULL, channel_id INTEGER NOT NULL, play_time INTEGER NOT NULL, PRIMARY KEY(rule_id, seq));");
} // namespace Svc
