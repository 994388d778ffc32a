// The alarm side of a new site: which sources raise which alarms (and how
// often, relative to each other), the background rate, the linkage rules and
// the mail account alarm mail goes out with.
#include "Alarms.h"

#include "SvcConfigIds.h"
#include "SvcResult.h"
#include "AlarmTypes.h"

#include "Beans.h"

#include "../config/ConfigCodec.h"
#include "../core/Clock.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/SiteKeys.h"
#include "../devices/AlarmPanels.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <sqlite3.h>

namespace Svc {
namespace Alarms {
namespace {

// The values are the channel kinds in the channels table: ChannelOf matches them against c.kind,
// SeedHistory compares them with the kind it reads, and SeedSources passes them to
// SiteKeys::ChannelId.
enum
{
    KindVideo = 0,
    KindAlarmIn = 2
};

// Logs the reason and hands back the error code, so a caller can refuse and leave in one return
// statement.
int RefuseAlarms(const QString& why)
{
    SVC_LOG(4, QStringLiteral("Site description refused: alarms %1").arg(why));
    return SVC_ERR_INVALID_PARAMETER;
}

// One alarm a source can raise. The weight means something only beside the other weights:
// SeedHistory adds them up and draws in proportion.
struct Source
{
    int nType;
    int nLevel;
    int nWeight;
};

// The analytics a camera of the description carries decide its smart alarms.
std::vector<Source> SmartSources(const QJsonObject& dev)
{
    std::vector<Source> v;
    // Each entry is type, level, weight. The flags add up: a camera with faceCapture and audio
    // gets three entries, and one without any flag gets an empty list.
    if (dev.value(QStringLiteral("faceCapture")).toBool())
        v.insert(v.end(), {{ALARM_TYPE_FACE_DETECTION, 2, 3}, {ALARM_TYPE_FACE_MATCH, 1, 1}});
    if (dev.value(QStringLiteral("vehicle")).toBool())
        v.insert(v.end(), {{ALARM_TYPE_VEHICLE_MATCH, 1, 2}, {ALARM_TYPE_PARKING_BLACKLIST_VEHICLE, 0, 1}});
    if (dev.value(QStringLiteral("structured")).toBool())
        v.insert(v.end(), {{ALARM_TYPE_INTRUSION, 1, 3}, {ALARM_TYPE_CROSS_LINE, 1, 2}, {ALARM_TYPE_LOITERING, 2, 1}});
    if (dev.value(QStringLiteral("peopleCounting")).toBool())
        v.push_back({ALARM_TYPE_PEOPLE_GATHERING, 2, 1});
    if (dev.value(QStringLiteral("audio")).toBool())
        v.push_back({ALARM_TYPE_AUDIO_DETECTION_START, 3, 1});
    return v;
}

bool AddSource(sqlite3* db, long long lSource, long long lDevice, const Source& s)
{
    Stmt st(db, "INSERT INTO alarm_sources(source_id, device_id, type, level, weight) VALUES(?1, ?2, ?3, ?4, ?5)");
    st.Bind(1, lSource).Bind(2, lDevice).Bind(3, s.nType).Bind(4, s.nLevel).Bind(5, s.nWeight);
    return st.Exec();
}

// The devices must already be in the database, since each one is looked up by name to get its id.
// A name that is not found refuses the whole description.
int SeedSources(sqlite3* db, const QJsonObject& root)
{
    for (const QJsonValue& v : root.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject d = v.toObject();
        Stmt find(db, "SELECT id FROM devices WHERE name=?1");
        find.Bind(1, d.value(QStringLiteral("name")).toString());
        if (!find.Step())
            return RefuseAlarms(QStringLiteral("device [%1]").arg(d.value(QStringLiteral("name")).toString()));
        const long long devId = find.Int64(0);
        const int videoCount = d.value(QStringLiteral("videoChannels")).toInt(0);
        // Built once per device and then added to each of its video channels, so a device with
        // four channels and two smart entries gets eight smart rows.
        std::vector<Source> smart = SmartSources(d);
        // A camera at a door reports the door's access events.
        if (d.value(QStringLiteral("door")).toBool())
            smart.push_back({ALARM_TYPE_DOOR_ACCESS, 1, 2});
        for (int i = 1; i <= videoCount; ++i) {
            // Channel indexes start at 1. The id is computed from device, kind and index, not
            // looked up, and it has to equal the id in the channels table, because SeedHistory
            // joins on it for the name and the kind.
            const long long chn = SiteKeys::ChannelId(devId, KindVideo, i);
            // Weights 9 and 1: a camera without smart entries draws motion nine times for each
            // tampering alarm.
            if (!AddSource(db, chn, devId, {ALARM_TYPE_MOTION_START, 2, 9}) || !AddSource(db, chn, devId, {ALARM_TYPE_TAMPERING_START, 1, 1}))
                return SVC_ERR_DB_OPERATION_FAILED;
            for (const Source& s : smart)
                if (!AddSource(db, chn, devId, s))
                    return SVC_ERR_DB_OPERATION_FAILED;
        }
        for (int i = 1; i <= d.value(QStringLiteral("alarmIn")).toInt(0); ++i)
            if (!AddSource(db, SiteKeys::ChannelId(devId, KindAlarmIn, i), devId, {ALARM_TYPE_ALARM_INPUT_START, 1, 4}))
                return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

// A channel named by the description: a device's name, its kind (video
// unless given) and its index (1 unless given).
bool ChannelOf(sqlite3* db, const QJsonObject& ref, long long& lChnId)
{
    // Leaves lChnId untouched when no channel matches. A reference giving just a device name means
    // video channel 1 of that device.
    Stmt find(db, "SELECT c.id FROM channels c JOIN devices d ON d.id=c.device_id WHERE d.name=?1 AND c.kind=?2 AND c.idx=?3");
    find.Bind(1, ref.value(QStringLiteral("device")).toString())
        .Bind(2, ref.value(QStringLiteral("kind")).toInt(KindVideo))
        .Bind(3, ref.value(QStringLiteral("index")).toInt(1));
    if (!find.Step())
        return false;
    lChnId = find.Int64(0);
    return true;
}

// Writes one alarm_linkage row per source and type, each with its own copy of the live list: a
// rule with two types and three live channels becomes two rule rows and six live rows.
int SeedLinkage(sqlite3* db, const QJsonArray& rules)
{
    for (const QJsonValue& v : rules) {
        const QJsonObject rule = v.toObject();
        long long source = 0;
        if (!ChannelOf(db, rule.value(QStringLiteral("source")).toObject(), source))
            return RefuseAlarms(QStringLiteral("linkage source"));
        QJsonArray types = rule.value(QStringLiteral("types")).toArray();
        if (types.isEmpty())
            types.append(0); // every alarm of the source
        for (const QJsonValue& t : types) {
            // Type 0 stands for every alarm of the source, so it is let through without being a
            // known type.
            if (t.toInt() != 0 && !IsKnownType(t.toInt()))
                return RefuseAlarms(QStringLiteral("linkage type [%1]").arg(t.toInt()));
            Stmt st(db, "INSERT INTO alarm_linkage(source_id, alarm_type, send_mail, sound_text) VALUES(?1, ?2, ?3, ?4)");
            // clang-format off
            st.Bind(1, source).Bind(2, t.toInt()).Bind(3, rule.value(QStringLiteral("mail")).toBool() ? 1 : 0)
                .Bind(4, rule.value(QStringLiteral("sound")).toString());
            // clang-format on
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // Read before the live rows go in, as a later insert on this connection can change the
            // last row id.
            const long long ruleId = sqlite3_last_insert_rowid(db);
            // Restarts for each rule row; the live channels are numbered from 1 in the order the
            // description lists them.
            int seq = 0;
            for (const QJsonValue& l : rule.value(QStringLiteral("live")).toArray()) {
                long long chn = 0;
                if (!ChannelOf(db, l.toObject(), chn))
                    return RefuseAlarms(QStringLiteral("linked channel"));
                Stmt live(db, "INSERT INTO alarm_linkage_live(rule_id, seq, channel_id, play_time) VALUES(?1, ?2, ?3, ?4)");
                live.Bind(1, ruleId).Bind(2, ++seq).Bind(3, chn).Bind(4, l.toObject().value(QStringLiteral("seconds")).toInt(30));
                if (!live.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
        }
    }
    return 0;
}

// The account alarm mail is sent with; its password, if any, is sealed like
// every stored secret.
int SeedMailAccount(sqlite3* db, const QJsonObject& mail)
{
    // A description without a mail object, or a build with no codec for this setting, stores
    // nothing and still succeeds.
    const ConfigCodec* codec = ConfigCodec::Find(SYS_CFG_EMAIL);
    if (mail.isEmpty() || !codec)
        return 0;
    CEmailParam param;
    // Defaults come first so that fields not assigned below hold defined values before Validate
    // sees them.
    codec->SetDefaults(&param);
    param.strSmtpServer = mail.value(QStringLiteral("server")).toString().toStdString();
    param.nPort = mail.value(QStringLiteral("port")).toInt(25);
    param.strSender = mail.value(QStringLiteral("sender")).toString().toStdString();
    const QJsonArray to = mail.value(QStringLiteral("recipients")).toArray();
    std::string* recipients[] = {&param.strRecipient1, &param.strRecipient2, &param.strRecipient3};
    // Takes three recipients at most; further ones are ignored, and with fewer the remaining
    // fields keep their defaults.
    for (int i = 0; i < 3 && i < to.size(); ++i)
        *recipients[i] = to.at(i).toString().toStdString();
    if (const int invalid = codec->Validate(&param))
        return RefuseAlarms(QStringLiteral("mail account [%1]").arg(invalid));
    QJsonObject json;
    if (const int rc = codec->ToJson(&param, json)) // sealing the password failed
        return rc;
    // The codec's JSON is stored under the setting's id, replacing a row already there.
    Stmt st(db, "INSERT OR REPLACE INTO sys_config(id, json, updated_at) VALUES(?1, ?2, 0)");
    st.Bind(1, SYS_CFG_EMAIL).BindBlob(2, QJsonDocument(json).toJson(QJsonDocument::Compact));
    return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
}

// Days of alarms before the site was built, so that a new site already has a
// history to search: each alarm from a weighted source, at a time drawn from
// the seed, the older ones mostly acknowledged. Stored only, never reported.
int SeedHistory(sqlite3* db, uint64_t nSeed, const QJsonObject& alarms)
{
    const int days = alarms.value(QStringLiteral("historyDays")).toInt(0);
    const int perDay = alarms.value(QStringLiteral("historyPerDay")).toInt(0);
    // The limits cap the history at 31 * 10000 = 310000 alarms, and they keep the slot computed
    // below at 8 seconds or more.
    if (days < 0 || days > 31 || perDay < 0 || perDay > 10000)
        return RefuseAlarms(QStringLiteral("history"));
    if (days == 0 || perDay == 0)
        return 0;
    struct Candidate
    {
        long long lSource;
        int nType;
        int nLevel;
        // Running total of the weights up to and including this candidate. Weights 9, 1 and 4 give
        // ends 9, 10 and 14, so the draws 0 to 8 fall to the first, 9 to the second and 10 to 13
        // to the third.
        long long nWeightEnd;
        std::string strName;
        std::string strDetail;
        bool bVideo;
        int nZoneMinutes; // the device reports its alarms on its own clock
    };
    std::vector<Candidate> candidates;
    long long weight = 0;
    // The left join keeps sources that are no channel: they take the device's name and kind -1.
    // The fixed order matters, because the running totals, and with them the source a given hash
    // picks, depend on it.
    Stmt src(db, "SELECT s.source_id, s.type, s.level, s.weight, COALESCE(c.name, d.name), d.name, COALESCE(c.kind, -1),"
                 " COALESCE((SELECT t.tz_minutes FROM dev_time t WHERE t.device_id=s.device_id), 0)"
                 " FROM alarm_sources s JOIN devices d ON d.id=s.device_id LEFT JOIN channels c ON c.id=s.source_id"
                 " ORDER BY s.source_id, s.type");
    while (src.Step()) {
        Candidate c;
        c.lSource = src.Int64(0);
        c.nType = src.Int(1);
        c.nLevel = src.Int(2);
        // A weight below 1 counts as 1, so each candidate can be drawn and the total used as a
        // divisor below is never zero.
        weight += std::max(1, src.Int(3));
        c.nWeightEnd = weight;
        c.strName = src.Text(4);
        // The detail names the device, unless that would repeat the source name or the source is
        // not a channel.
        c.strDetail = src.Text(5) == c.strName || src.Int(6) < 0 ? std::string() : src.Text(5);
        c.bVideo = src.Int(6) == KindVideo;
        c.nZoneMinutes = src.Int(7);
        candidates.push_back(std::move(c));
    }
    // The loop above ends on an error as well as after the last row; this tells the two apart. The
    // empty check that follows protects back() and the modulo by weight.
    if (src.Finished() != 0)
        return SVC_ERR_DB_OPERATION_FAILED;
    if (candidates.empty())
        return 0;
    std::vector<std::string> users;
    Stmt who(db, "SELECT name FROM users ORDER BY id");
    while (who.Step())
        users.push_back(who.Text(0));
    const long long now = Clock::NowMs() / 1000;
    const long long span = static_cast<long long>(days) * 86400;
    const long long count = static_cast<long long>(days) * perDay;
    // Ids count up from 4294967296 along with time, so the newer alarm also has the higher id.
    const long long firstId = 1LL << 32;
    const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    // The parameters are numbered, not positional: sub_type stands third in the column list but is
    // bound as ?14.
    Stmt ins(db, "INSERT INTO alarms(id, type, sub_type, level, source_id, time, device_time, source_name, detail, acked,"
                 " ack_user, ack_time, remarks, has_video) VALUES(?1, ?2, ?14, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
    Stmt pic(db, "INSERT INTO alarm_media(alarm_id, kind, channel_id, begin_time, end_time) VALUES(?1, ?2, ?3, ?4, ?5)");
    for (long long i = 0; i < count; ++i) {
        // One hash per alarm supplies all its choices, each from differently shifted bits: source,
        // jitter, acknowledgement, user, sub type and delay. Changing a shift or the constant
        // changes the history a seed produces.
        const uint64_t h = SiteKeys::Hash(nSeed, 0xA1A0101, static_cast<uint64_t>(i));
        const long long pick = static_cast<long long>(h % static_cast<uint64_t>(weight));
        const Candidate* c = &candidates.back();
        for (const Candidate& cand : candidates) {
            // The first candidate whose end lies above the draw wins. As the draw is below the
            // total, the last candidate matches at the latest.
            if (pick < cand.nWeightEnd) {
                c = &cand;
                break;
            }
        }
        // Spread evenly over the span, jittered within each slot, oldest first.
        const long long slot = span / count;
        const long long t = now - span + i * slot + static_cast<long long>((h >> 20) % static_cast<uint64_t>(std::max(1LL, slot)));
        // Needs a user to name and an age of more than a day; of those alarms about three in four
        // are acknowledged.
        const bool acked = !users.empty() && t < now - 86400 && (h >> 40) % 4 != 0;
        ins.Reset();
        // The time column holds epoch seconds, while device_time is the same instant written on
        // the device's clock: 10:00:00 UTC with an offset of 120 minutes is stored as 12:00:00.
        ins.Bind(1, firstId + i).Bind(2, c->nType).Bind(3, c->nLevel).Bind(4, c->lSource).Bind(5, t).Bind(6, QDateTime::fromSecsSinceEpoch(t, Qt::OffsetFromUTC, c->nZoneMinutes * 60).toString(pattern)).Bind(7, c->strName).Bind(8, c->strDetail).Bind(9, acked ? 1 : 0).Bind(10, acked ? users[(h >> 44) % users.size()] : std::string()).Bind(12, acked ? std::string("Checked on site") : std::string()).Bind(13, c->bVideo ? 1 : 0).Bind(14, SubTypeOf(c->nType, h >> 48));
        // Acknowledged 60 to 3659 seconds after the alarm, which cannot lie in the future because
        // the alarm is over a day old. Otherwise the column is NULL, which readers can tell from a
        // real time.
        if (acked)
            ins.Bind(11, t + 60 + static_cast<long long>((h >> 8) % 3600));
        else
            ins.BindNull(11);
        if (!ins.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // Matches has_video above: a video source gets two media rows, kind 0 covering 10 seconds
        // before to 20 seconds after the alarm and kind 1 for the single moment t.
        if (c->bVideo) {
            pic.Reset();
            pic.Bind(1, firstId + i).Bind(2, 0).Bind(3, c->lSource).Bind(4, t - 10).Bind(5, t + 20);
            if (!pic.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            pic.Reset();
            pic.Bind(1, firstId + i).Bind(2, 1).Bind(3, c->lSource).Bind(4, t).Bind(5, t);
            if (!pic.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
    }
    return 0;
}

} // namespace

// The order matters: SeedHistory draws from the alarm_sources rows, so the sources must be written
// before it runs. The first failing step ends the run with its code, and rows inserted until then
// are left to the caller.
int SeedSite(sqlite3* db, uint64_t nSeed, const QJsonObject& root)
{
    if (const int rc = SeedSources(db, root))
        return rc;
    if (const int rc = Devices::SeedPanels(db, root))
        return rc;
    // A description without an alarms object gives an empty one here, which means rate 0, no
    // linkage rules and no history.
    const QJsonObject alarms = root.value(QStringLiteral("alarms")).toObject();
    const double rate = alarms.value(QStringLiteral("perHour")).toDouble(0);
    // The upper limit of 360000 an hour is 100 alarms a second.
    if (rate < 0 || rate > 360000)
        return RefuseAlarms(QStringLiteral("rate"));
    Stmt st(db, "INSERT INTO meta(key, value) VALUES('alarm_rate_per_hour', ?1)");
    st.Bind(1, QString::number(rate));
    if (!st.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    if (const int rc = SeedLinkage(db, alarms.value(QStringLiteral("linkage")).toArray()))
        return rc;
    if (const int rc = SeedHistory(db, nSeed, alarms))
        return rc;
    // The mail object sits at the top level of the description, beside alarms and not inside it.
    return SeedMailAccount(db, root.value(QStringLiteral("mail")).toObject());
}

} // namespace Alarms
} // namespace Svc
