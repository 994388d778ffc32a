/*
 * Fills the store with a simulated site taken from a named JSON description. EnsureSite stops
 * early when meta already holds the site_seed row; LoadDescription reads and checks the file
 * before the write begins, and BuildSite then inserts the rows on the write handle. Parents go in
 * before the rows that refer to them, since the description links entries by key or device name
 * and maps filled along the way turn these into row ids. Serials, versions, disk sizes and offline
 * cameras are drawn from the site's seed together with a position or row id. The seeders of the
 * other modules run once devices, channels and groups exist, and the site_seed row is written
 * last.
 */
#include "SiteGenerator.h"
#include "../core/SiteKeys.h"
#include "SiteCheck.h"
#include "../core/SiteSeeds.h"

#include "../analytics/Analytics.h"
#include "../core/Control.h"
#include "SvcResult.h"
#include "SvcTypes.h"
#include "AddressText.h"

#include "../alarms/Alarms.h"
#include "../core/Crypto.h"
#include "../core/Log.h"
#include "../core/Paths.h"
#include "../core/Store.h"
#include "../config/RecPlans.h"
#include "../core/WideIds.h"
#include "../access/Doors.h"
#include "../access/FaceAccess.h"
#include "../access/Visitors.h"
#include "../core/Clock.h"
#include "../access/Inout.h"
#include "../face/Faces.h"
#include "../structured/Structured.h"
#include "../vehicle/Vehicles.h"
#include "../maps/Maps.h"
#include "../archive/RecordSeed.h"
#include "../cloud/MyCloud.h"
#include "../netkb/NetKB.h"
#include "../layouts/Layouts.h"
#include "../walls/WallStore.h"
#include "../devices/DeviceStore.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStringList>

#include <algorithm>
#include <map>
#include <sqlite3.h>

namespace Svc {
namespace {

// Values of channels.kind, which also go into the channel id through SiteKeys::ChannelId, so
// renumbering one changes the ids of its channels. A logical group in the description may name a
// channel by this number in "kind". Doors are channels too, but take their kind from
// CHN_TYPE_DOOR.
enum ChannelKind
{
    KindVideo = 0,
    KindDecodeOut = 1,
    KindAlarmIn = 2,
    KindAlarmOut = 3,
    KindAudio = 5,
    KindLocalInput = 9,
    KindCardOut = 12
};
// Tells the draws made from one seed apart: device 1 and network entry 1 share the index 1, and
// only the kind makes their calls to SiteKeys::Hash differ. A changed value gives the same
// description other serials, disks or offline cameras.
enum HashKind
{
    HashSerial = 1,
    HashChannelOffline = 2,
    HashDisk = 3,
    HashNetwork = 4
};
// How many presets a PTZ camera gets when its description lists none: numbers 1 to 8, named
// "Preset 1" to "Preset 8".
const int kDefaultPresets = 8;

// Filled by LoadDescription and only read by the builders. Its contents count only after
// LoadDescription has returned 0, because root is set before the description is checked.
struct Site
{
    long long seed = 0;
    QJsonObject root;
};

// Common exit for a bad description: logs the reason, copies it to pWhy when the caller passed
// one, and returns a nonzero code the caller can return as it is. The builders call it without
// pWhy, so their reasons reach the log alone.
int Refuse(const QString& why, QString* pWhy = nullptr)
{
    SVC_LOG(4, QStringLiteral("Site description refused: %1").arg(why));
    if (pWhy)
        *pWhy = why;
    return SVC_ERR_INVALID_PARAMETER;
}

// Reads, parses and checks the description without touching the store. Returns 0 with root and
// seed set, or the code from Refuse with the reason in pWhy if that is not null.
int LoadDescription(const std::string& strFixture, Site& site, QString* pWhy)
{
    const QString name = QString::fromStdString(strFixture);
    // The fixture names a file of res/site/, nothing else.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1String("..")))
        return Refuse(QStringLiteral("[%1] is not the name of a site description").arg(name), pWhy);
    QFile file(SiteKeys::DescriptionPath(strFixture));
    if (!file.open(QIODevice::ReadOnly))
        return Refuse(QStringLiteral("the file cannot be read (%1)").arg(file.errorString()), pWhy);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return Refuse(QStringLiteral("not JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset), pWhy);
    // Valid JSON may still have an array at the top, and the readers below look values up by key.
    if (!doc.isObject())
        return Refuse(QStringLiteral("the description is not a JSON object"), pWhy);
    site.root = doc.object();
    // Run before the seed is read and before any row is written, so an error found here leaves the
    // store as it was. The builders still test what they depend on, such as references between
    // entries.
    const QString invalid = CheckSiteDescription(site.root);
    if (!invalid.isEmpty())
        return Refuse(invalid, pWhy);
    // JSON numbers arrive as doubles, so a seed is exact up to 2^53 and loses any fraction in the
    // cast. A description without a seed gets 0.
    site.seed = static_cast<long long>(site.root.value(QStringLiteral("seed")).toDouble());
    return 0;
}

// Builds the flags text that the video channels of a device share: a list of three streams, plus
// one true entry for each feature the device has.
QString StreamsJson(const QJsonObject& dev)
{
    // Either feature raises stream 0 from 1920 x 1080 to 3840 x 2160 and its fifth value from 4096
    // to 8192. Streams 1 and 2 are the same for every device.
    const bool highRes = dev.value(QStringLiteral("ptz")).toBool() || dev.value(QStringLiteral("fisheye")).toBool();
    QJsonArray streams{
        QJsonArray{0, highRes ? 3840 : 1920, highRes ? 2160 : 1080, 25, highRes ? 8192 : 4096, QStringLiteral("H.265")},
        QJsonArray{1, 704, 576, 15, 512, QStringLiteral("H.264")},
        QJsonArray{2, 352, 288, 10, 256, QStringLiteral("H.264")}};
    QJsonObject flags{{QStringLiteral("streams"), streams}};
    // A feature is written only when true, so a reader has to take a missing key as false. A
    // device with just "ptz" set gives {"ptz":true,"streams":[...]}.
    for (const char* key : {"ptz", "fisheye", "peopleCounting", "faceCapture", "vehicle", "structured", "audio", "door", "access"})
        if (dev.value(QLatin1String(key)).toBool())
            flags[QLatin1String(key)] = true;
    return QString::fromUtf8(QJsonDocument(flags).toJson(QJsonDocument::Compact));
}

} // namespace

namespace {

// What the device reports as its configuration: channels, disks, features.
QString DeviceConfigText(const QJsonObject& dev)
{
    QStringList parts;
    // The channel count is written even when it is 0, while the other parts appear only when the
    // device has them. 16 channels, 2 disks and audio give "16CH/2HDD/Audio"; a device with
    // nothing gives "0CH".
    parts << QStringLiteral("%1CH").arg(dev.value(QStringLiteral("videoChannels")).toInt(0));
    if (const int disks = dev.value(QStringLiteral("disks")).toInt(0))
        parts << QStringLiteral("%1HDD").arg(disks);
    if (dev.value(QStringLiteral("ptz")).toBool())
        parts << QStringLiteral("PTZ");
    if (dev.value(QStringLiteral("audio")).toBool())
        parts << QStringLiteral("Audio");
    return parts.join(QLatin1Char('/'));
}

// The favourites root, the cloud account with its devices and the NAT type
// its service detects. The account's password is kept only as a hash.
int BuildAccounts(sqlite3* db, const QJsonObject& root)
{
    // The favourites root shares the orgs table with organisations (kind 0) and logical groups
    // (kind 2) and is told apart by kind 3. An empty object counts as no favourites, so the
    // default name serves an object that has other keys but no "name".
    const QJsonObject favourites = root.value(QStringLiteral("favourites")).toObject();
    if (!favourites.isEmpty()) {
        Stmt st(db, "INSERT INTO orgs(parent_id, kind, name, text2, sort) VALUES(0, 3, ?1, '', 0)");
        st.Bind(1, favourites.value(QStringLiteral("name")).toString(QStringLiteral("Favorites")));
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }

    // Without a cloud section the work ends here successfully, and no nat_type row is written
    // either.
    const QJsonObject cloud = root.value(QStringLiteral("cloud")).toObject();
    if (cloud.isEmpty())
        return 0;
    const QString account = cloud.value(QStringLiteral("account")).toString();
    const std::string hash = Crypto::HashPassword(cloud.value(QStringLiteral("password")).toString().toStdString());
    // An empty hash is treated as a failure to hash, so an account is not stored with an empty
    // pw_hash.
    if (account.isEmpty() || hash.empty())
        return Refuse(QStringLiteral("cloud account"));
    Stmt acc(db, "INSERT INTO cloud_accounts(name, area, pw_hash) VALUES(?1, ?2, ?3)");
    acc.Bind(1, account).Bind(2, cloud.value(QStringLiteral("area")).toInt(1)).Bind(3, hash);
    if (!acc.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // Taken before the device loop, because each insert there changes the connection's last row id
    // and the devices need the account's.
    const long long accountId = sqlite3_last_insert_rowid(db);
    int sort = 0;
    for (const QJsonValue& v : cloud.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject d = v.toObject();
        const QString id = d.value(QStringLiteral("id")).toString();
        if (id.isEmpty() || id.size() > 64)
            return Refuse(QStringLiteral("cloud device [%1]").arg(id));
        Stmt dev(db, "INSERT INTO cloud_devices(account_id, dev_id, name, status, user_name, shared, sort)"
                     " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        dev.Bind(1, accountId)
            .Bind(2, id)
            .Bind(3, d.value(QStringLiteral("name")).toString())
            .Bind(4, d.value(QStringLiteral("status")).toInt(1))
            .Bind(5, d.value(QStringLiteral("user")).toString())
            .Bind(6, d.value(QStringLiteral("shared")).toBool() ? 1 : 0)
            .Bind(7, ++sort);
        if (!dev.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    Stmt nat(db, "INSERT INTO meta(key, value) VALUES('nat_type', ?1)");
    // Kept as text like the other meta values; 4 when the description names no type.
    nat.Bind(1, QString::number(cloud.value(QStringLiteral("natType")).toInt(4)));
    return nat.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
}

// The devices that answer a discovery on the site's network, added to the
// site or not; the service tells them apart by address when it announces them.
int BuildNetwork(sqlite3* db, const Site& site)
{
    // Counts from 1 in file order and serves as both sort value and hash index, so moving an entry
    // in the description gives it another serial and version.
    int index = 0;
    for (const QJsonValue& v : site.root.value(QStringLiteral("network")).toArray()) {
        const QJsonObject d = v.toObject();
        ++index;
        const QString address = d.value(QStringLiteral("address")).toString();
        unsigned int ip = 0;
        // The parse serves as a test of the text; the address is stored as written, which is what
        // the later match with devices.address compares.
        const bool ok = AddressText::ParseIpv4(address.toStdString(), ip);
        const int port = d.value(QStringLiteral("port")).toInt(80);
        if (!ok || port < 1 || port > 65535)
            return Refuse(QStringLiteral("network device [%1]").arg(address));
        // One draw gives both serial and version. If it were 5000, the serial would be its last 11
        // digits padded with zeros, SN00000005000, and the version V5.0.19, from 5000 % 10 = 0 and
        // (5000 >> 8) % 100 = 19.
        const uint64_t serial = SiteKeys::Hash(site.seed, HashNetwork, index);
        Stmt st(db, "INSERT INTO network_devices(address, port, model, config, serial, version, type_text, sort, clients,"
                    " protocol, dev_code) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
        st.Bind(1, address)
            .Bind(2, port)
            .Bind(3, d.value(QStringLiteral("model")).toString())
            .Bind(4, d.value(QStringLiteral("config")).toString())
            .Bind(5, QStringLiteral("SN%1").arg(serial % 100000000000ULL, 11, 10, QLatin1Char('0')))
            .Bind(6, QStringLiteral("V5.%1.%2").arg(serial % 10).arg((serial >> 8) % 100))
            .Bind(7, d.value(QStringLiteral("type")).toString())
            .Bind(8, index)
            .Bind(9, d.value(QStringLiteral("otherClients")).toInt(0))
            .Bind(10, d.value(QStringLiteral("protocol")).toInt(0))
            .Bind(11, d.value(QStringLiteral("devCode")).toString());
        if (!st.Exec())
            return Refuse(QStringLiteral("network device [%1]").arg(address));
    }
    return 0;
}

// Writes the whole site through the given handle and returns 0 or the first error, at which it
// stops. It expects to run inside one write and does not undo its own rows. The order of the
// sections matters: devices need organisations, channels need devices, and groups, views and
// seeders need the channels.
int BuildSite(sqlite3* db, const Site& site)
{
    const QJsonObject& root = site.root;

    // Users: passwords come from the description and are kept only as hashes.
    for (const QJsonValue& v : root.value(QStringLiteral("users")).toArray()) {
        const QJsonObject u = v.toObject();
        const std::string name = u.value(QStringLiteral("name")).toString().toStdString();
        const std::string hash = Crypto::HashPassword(u.value(QStringLiteral("password")).toString().toStdString());
        // An empty hash means hashing failed; such a user is refused like one without a name.
        if (name.empty() || hash.empty())
            return Refuse(QStringLiteral("user entry"));
        Stmt st(db, "INSERT INTO users(name, level, pw_hash) VALUES(?1, ?2, ?3)");
        st.Bind(1, name).Bind(2, u.value(QStringLiteral("level")).toInt(2)).Bind(3, hash);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }

    // Organisations, in file order; the first is the root, whose id 1 the
    // trees know. The others are numbered from 2^32 like every id kind.
    std::map<QString, long long> orgIds;
    // Sort values start at 1 and follow the file. They run through the whole tree and do not
    // restart under each parent.
    int sort = 0;
    for (const QJsonValue& v : root.value(QStringLiteral("organisations")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString key = o.value(QStringLiteral("key")).toString();
        const QString parentKey = o.value(QStringLiteral("parent")).toString();
        // A parent has to stand above its children in the file, since only keys already stored are
        // known here. This also rules out loops, and a repeated key is refused because it would
        // make later references ambiguous.
        if (key.isEmpty() || orgIds.count(key) || (!parentKey.isEmpty() && !orgIds.count(parentKey)))
            return Refuse(QStringLiteral("organisation [%1]").arg(key));
        Stmt st(db, "INSERT INTO orgs(id, parent_id, kind, name, text2, sort) VALUES(?4, ?1, 0, ?2, '', ?3)");
        st.Bind(1, parentKey.isEmpty() ? 0LL : orgIds[parentKey]).Bind(2, o.value(QStringLiteral("name")).toString()).Bind(3, ++sort);
        // Only the first row gets an explicit id. For the others ?4 stays unbound, which SQLite
        // reads as NULL, and an INTEGER PRIMARY KEY given NULL is assigned the next free id.
        if (orgIds.empty())
            st.Bind(4, 1LL);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // Has to come after the insert: the empty map is what marks the first organisation above,
        // and the row id is known only now.
        orgIds[key] = sqlite3_last_insert_rowid(db);
    }
    if (orgIds.empty())
        return Refuse(QStringLiteral("no organisation"));

    // One login serves all devices of the site. The plain password stays in a local variable, to
    // be sealed anew for each device in the loop.
    const QJsonObject login = root.value(QStringLiteral("deviceLogin")).toObject();
    const std::string devUser = login.value(QStringLiteral("user")).toString().toStdString();
    const std::string devPlain = login.value(QStringLiteral("password")).toString().toStdString();

    // Device clocks: the site's zone unless a device names its own.
    const int siteZone = root.value(QStringLiteral("deviceTime")).toObject().value(QStringLiteral("timeZoneMinutes")).toInt(0);
    // Device name to row id, filled as devices are stored. Groups, views, walls, plans and
    // keyboard mappings find their devices through it, so the device loop has to be complete
    // before any of them runs.
    std::map<QString, long long> devIds;
    int devIndex = 0;
    for (const QJsonValue& v : root.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject d = v.toObject();
        ++devIndex;
        const QString org = d.value(QStringLiteral("org")).toString();
        const QString name = d.value(QStringLiteral("name")).toString();
        // The organisation has to be one stored above. The name must not be empty because later
        // sections refer to the device by it.
        if (!orgIds.count(org) || name.isEmpty())
            return Refuse(QStringLiteral("device [%1]").arg(name));
        const int type = d.value(QStringLiteral("type")).toInt();
        const int status = d.value(QStringLiteral("status")).toInt(0);
        // Drawn from the position in the file and not from the row id, so the serial does not
        // depend on how SQLite numbers the rows.
        const uint64_t serial = SiteKeys::Hash(site.seed, HashSerial, devIndex);
        // Each device its own seal (a fresh nonce): equal strings would tell
        // which devices share a password.
        std::string devPassword;
        if (const int rc = Crypto::Seal(devPlain, devPassword))
            return rc;
        // ?3 stands twice, so sub_type gets the same value as type. The numbers after it are
        // therefore one behind the column positions: the fifth column, name, is ?4.
        Stmt dev(db, "INSERT INTO devices(org_id, category, type, sub_type, name, address, port, user, pw_enc, model,"
                     " version, serial, status, sort, config) VALUES(?1, ?2, ?3, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
        dev.Bind(1, orgIds[org])
            .Bind(2, d.value(QStringLiteral("category")).toInt(0))
            .Bind(3, type)
            .Bind(4, name)
            .Bind(5, d.value(QStringLiteral("address")).toString())
            .Bind(6, d.value(QStringLiteral("port")).toInt(80))
            .Bind(7, devUser)
            .Bind(8, devPassword)
            .Bind(9, d.value(QStringLiteral("model")).toString())
            .Bind(10, QStringLiteral("V5.%1.%2").arg(serial % 10).arg((serial >> 8) % 100))
            .Bind(11, QStringLiteral("SN%1").arg(serial % 100000000000ULL, 11, 10, QLatin1Char('0')))
            .Bind(12, status)
            .Bind(13, devIndex)
            .Bind(14, DeviceConfigText(d));
        if (!dev.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // Read before the clock and channel inserts below, which change the connection's last row
        // id.
        const long long devId = sqlite3_last_insert_rowid(db);
        devIds[name] = devId;
        Stmt clock(db, "INSERT INTO dev_time(device_id, tz_minutes, clock_offset) VALUES(?1, ?2, ?3)");
        // The site's zone applies only when the device has no number of its own. An explicit 0 is
        // kept: with a site zone of 60, a device naming 0 stays at 0.
        clock.Bind(1, devId).Bind(2, d.value(QStringLiteral("timeZoneMinutes")).toInt(siteZone)).Bind(3, Devices::InitialClockDrift(devId));
        if (!clock.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;

        const int videoCount = d.value(QStringLiteral("videoChannels")).toInt(0);
        const QString pattern = d.value(QStringLiteral("channelName")).toString();
        const QString streams = StreamsJson(d);
        // Adds one channel to the current device and returns whether the insert worked. The id is
        // made from device, kind and index, so an index may be used once per kind: output 1 and
        // alarm input 1 can coexist, while a second audio channel 1 would fail on the primary key.
        auto addChannel = [&](int kind, int idx, const QString& chnName, int chnStatus, const QString& flags) {
            Stmt st(db, "INSERT INTO channels(id, device_id, kind, idx, name, status, flags) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
            // clang-format off
            st.Bind(1, SiteKeys::ChannelId(devId, kind, idx)).Bind(2, devId).Bind(3, kind).Bind(4, idx)
                .Bind(5, chnName).Bind(6, chnStatus).Bind(7, flags);
            // clang-format on
            return st.Exec();
        };
        for (int i = 1; i <= videoCount; ++i) {
            const QString chnName = SiteKeys::VideoChannelName(name, pattern, videoCount, i);
            // An offline device has offline channels; a recorder loses one camera in eight.
            int chnStatus = status;
            // Draws only for devices that are online and have more than one camera, so a single
            // camera keeps its device's status. The key devId * 1000 + i stays distinct because a
            // device has at most 256 cameras: camera 12 of device 3 uses 3012.
            if (status == 0 && videoCount > 1 && SiteKeys::Hash(site.seed, HashChannelOffline, devId * 1000 + i) % 8 == 0)
                chnStatus = 2019;
            if (!addChannel(KindVideo, i, chnName, chnStatus, streams))
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        // Audio channels: the audio input of each of the first cameras (a
        // camera with "audio" has one of its own), heard beside its video and
        // as offline as it; then stand-alone audio inputs without video.
        const int camAudio = d.value(QStringLiteral("audio")).toBool() ? std::min(videoCount, 1)
                                                                       : std::min(videoCount, d.value(QStringLiteral("audioChannels")).toInt(0));
        for (int i = 1; i <= camAudio; ++i) {
            // Reads back the row stored by the video loop, which therefore has to run first. This
            // way the audio channel gets the camera's final status, including an offline one drawn
            // above.
            Stmt video(db, "SELECT name, status FROM channels WHERE id=?1");
            const long long videoId = SiteKeys::ChannelId(devId, KindVideo, i);
            video.Bind(1, videoId);
            if (!video.Step())
                return SVC_ERR_DB_OPERATION_FAILED;
            const QString audioName = QStringLiteral("%1 Audio").arg(QString::fromStdString(video.Text(0)));
            const int audioStatus = video.Int(1);
            // The flags link the audio channel to its camera by channel id. Stand-alone inputs
            // below get empty flags instead, which is how the two sorts of audio channel differ.
            if (!addChannel(KindAudio, i, audioName, audioStatus, QStringLiteral("{\"camera\":true,\"video\":%1}").arg(videoId)))
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        // The doors of an access controller.
        for (int i = 1; i <= d.value(QStringLiteral("doors")).toInt(0); ++i)
            if (!addChannel(CHN_TYPE_DOOR, i, QStringLiteral("%1 Door %2").arg(name).arg(i), status, QStringLiteral("{}")))
                return SVC_ERR_DB_OPERATION_FAILED;
        // The index goes on after the camera audio channels, since both use KindAudio and would
        // otherwise get equal ids. With 2 camera channels the first input has index 3 but is still
        // named "Audio In 1".
        for (int i = 1; i <= d.value(QStringLiteral("audioInputs")).toInt(0); ++i)
            if (!addChannel(KindAudio, camAudio + i, QStringLiteral("%1 Audio In %2").arg(name).arg(i), status, QStringLiteral("{}")))
                return SVC_ERR_DB_OPERATION_FAILED;
        // A PTZ camera's stored presets 1..n, named by the description (or "Preset n").
        if (d.value(QStringLiteral("ptz")).toBool() && videoCount > 0) {
            const QJsonArray names = d.value(QStringLiteral("presets")).toArray();
            // A list in the description sets both number and names, so three names give presets 1
            // to 3 and the default count plays no part.
            const int count = names.isEmpty() ? kDefaultPresets : names.size();
            for (int n = 1; n <= count; ++n) {
                const QString presetName = names.isEmpty() ? QStringLiteral("Preset %1").arg(n) : names.at(n - 1).toString();
                Stmt st(db, "INSERT INTO ptz_presets(chn_id, number, name) VALUES(?1, ?2, ?3)");
                // Presets are tied to the device's first video channel, even if it has more.
                st.Bind(1, SiteKeys::ChannelId(devId, KindVideo, 1)).Bind(2, n).Bind(3, presetName);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
        }
        // Recorders carry their storage disks; their size is drawn like the rest.
        for (int i = 1; i <= d.value(QStringLiteral("disks")).toInt(0); ++i) {
            Stmt disk(db, "INSERT INTO disks(device_id, idx, capacity_gb) VALUES(?1, ?2, ?3)");
            // The remainder 0 to 3 gives 2000, 4000, 6000 or 8000 GB. The key devId * 100 + i
            // keeps disks apart because a device has at most 64: disk 2 of device 3 uses 302.
            disk.Bind(1, devId).Bind(2, i).Bind(3, 2000 * (1 + static_cast<int>(SiteKeys::Hash(site.seed, HashDisk, devId * 100 + i) % 4)));
            if (!disk.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        for (int i = 1; i <= d.value(QStringLiteral("alarmIn")).toInt(0); ++i)
            if (!addChannel(KindAlarmIn, i, QStringLiteral("%1 Alarm In %2").arg(name).arg(i), status, QStringLiteral("{}")))
                return SVC_ERR_DB_OPERATION_FAILED;
        for (int i = 1; i <= d.value(QStringLiteral("alarmOut")).toInt(0); ++i)
            if (!addChannel(KindAlarmOut, i, QStringLiteral("%1 Alarm Out %2").arg(name).arg(i), status, QStringLiteral("{}")))
                return SVC_ERR_DB_OPERATION_FAILED;
        // Decoders and wall controllers drive screens through their outputs; a
        // controller also takes local inputs; a recorder may carry a decoding card.
        const QString outputs = SiteKeys::DecoderOutputsJson();
        // The text is a pattern whose %1 becomes the output's number, giving "Output 3" by
        // default. A name without %1 is used unchanged for each output of the device.
        const QString outputName = d.value(QStringLiteral("outputName")).toString(QStringLiteral("Output %1"));
        for (int i = 1; i <= d.value(QStringLiteral("outputs")).toInt(0); ++i)
            if (!addChannel(KindDecodeOut, i, outputName.arg(i), status, outputs))
                return SVC_ERR_DB_OPERATION_FAILED;
        // Numbered from 1 again beside the outputs above; the separate kind keeps their ids
        // distinct.
        for (int i = 1; i <= d.value(QStringLiteral("cardOutputs")).toInt(0); ++i)
            if (!addChannel(KindCardOut, i, QStringLiteral("Card Output %1").arg(i), status, outputs))
                return SVC_ERR_DB_OPERATION_FAILED;
        // The interface number runs through 0 to 6 and starts over: input 7 gets 6 and input 8
        // gets 0.
        for (int i = 1; i <= d.value(QStringLiteral("inputs")).toInt(0); ++i)
            if (!addChannel(KindLocalInput, i, QStringLiteral("Input %1").arg(i), status,
                            QStringLiteral("{\"interface\":%1}").arg((i - 1) % 7)))
                return SVC_ERR_DB_OPERATION_FAILED;
    }

    // Logical groups: channels of any device gathered beside the physical tree.
    std::map<QString, long long> groupIds;
    int groupSort = 0;
    for (const QJsonValue& v : root.value(QStringLiteral("logicalGroups")).toArray()) {
        const QJsonObject g = v.toObject();
        const QString key = g.value(QStringLiteral("key")).toString();
        const QString parentKey = g.value(QStringLiteral("parent")).toString();
        // Same rules as for organisations: parents first, no key twice. The keys live in a map of
        // their own, so a group may share a key with an organisation but cannot have one as its
        // parent.
        if (key.isEmpty() || groupIds.count(key) || (!parentKey.isEmpty() && !groupIds.count(parentKey)))
            return Refuse(QStringLiteral("logical group [%1]").arg(key));
        // Kind 2 marks a logical group. No id is given here, so SQLite assigns it, and a group
        // without a parent hangs under 0.
        Stmt st(db, "INSERT INTO orgs(parent_id, kind, name, text2, sort) VALUES(?1, 2, ?2, '', ?3)");
        st.Bind(1, parentKey.isEmpty() ? 0LL : groupIds[parentKey]).Bind(2, g.value(QStringLiteral("name")).toString()).Bind(3, ++groupSort);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        const long long groupId = sqlite3_last_insert_rowid(db);
        groupIds[key] = groupId;
        int chnSort = 0;
        for (const QJsonValue& c : g.value(QStringLiteral("channels")).toArray()) {
            const QJsonObject ref = c.toObject();
            const QString device = ref.value(QStringLiteral("device")).toString();
            if (!devIds.count(device))
                return Refuse(QStringLiteral("logical group [%1] channel of [%2]").arg(key, device));
            // A reference that gives just a device means its first camera, as kind and index
            // default to video and 1.
            const long long chnId = SiteKeys::ChannelId(devIds[device], ref.value(QStringLiteral("kind")).toInt(KindVideo),
                                                        ref.value(QStringLiteral("index")).toInt(1));
            Stmt link(db, "INSERT INTO org_channels(org_id, channel_id, sort) SELECT ?1, id, ?3 FROM channels WHERE id=?2");
            link.Bind(1, groupId).Bind(2, chnId).Bind(3, ++chnSort);
            // The insert selects from channels, so an unknown id adds no row and still succeeds.
            // The change count reveals this; without it a wrong index in the description would be
            // dropped silently.
            if (!link.Exec() || sqlite3_changes(db) != 1)
                return Refuse(QStringLiteral("logical group [%1] channel [%2]").arg(key).arg(chnId));
        }
    }

    // From here on the other modules add their own data to the site. A nonzero code from one ends
    // the build and, with the exception of the cloud devices and the keyboard mappings, is passed
    // on unchanged.
    if (const int rc = Rec::SeedSite(db, static_cast<uint64_t>(site.seed), root))
        return rc;
    if (const int rc = Alarms::SeedSite(db, static_cast<uint64_t>(site.seed), root))
        return rc;
    if (const int rc = RecPlans::SeedSite(db, root))
        return rc;
    if (const int rc = Walls::SeedWalls(db, root, devIds))
        return rc;
    if (const int rc = Maps::SeedSite(db, root))
        return rc;
    if (const int rc = Faces::SeedSite(db, static_cast<uint64_t>(site.seed), root))
        return rc;
    if (const int rc = Vehicles::SeedSite(db, static_cast<uint64_t>(site.seed), root))
        return rc;
    if (const int rc = Analytics::SeedSite(db, static_cast<uint64_t>(site.seed), root))
        return rc;
    if (const int rc = Structured::SeedSite(db, static_cast<uint64_t>(site.seed), root))
        return rc;
    if (const int rc = FaceAccess::SeedSite(db, static_cast<uint64_t>(site.seed), root))
        return rc;
    if (const int rc = Doors::SeedSite(db))
        return rc;
    if (const int rc = Inout::SeedSite(db, static_cast<uint64_t>(site.seed)))
        return rc;
    // Given the current time in whole seconds in place of a seed, so its input depends on when the
    // site is built.
    if (const int rc = Visitors::SeedSite(db, Clock::NowMs() / 1000))
        return rc;
    if (const int rc = BuildAccounts(db, root))
        return rc;
    // Runs after BuildAccounts, which has stored the cloud account and its devices. Whatever code
    // it returns, the caller gets the invalid-parameter code from Refuse.
    if (const int rc = MyCloud::SeedSite(db, root))
        return Refuse(QStringLiteral("cloud devices"));
    if (const int rc = BuildNetwork(db, site))
        return rc;
    // A device of the site that answers on the network reports one version
    // and serial number, wherever it is listed.
    {
        // Has to follow BuildNetwork, whose rows it reads. The two tables draw their serials with
        // different hash kinds, so a device listed in both would otherwise show two. Devices whose
        // address is empty or not on the network keep the values drawn in the device loop.
        Stmt st(db, "UPDATE devices SET"
                    " version=(SELECT n.version FROM network_devices n WHERE n.address=devices.address COLLATE NOCASE),"
                    " serial=(SELECT n.serial FROM network_devices n WHERE n.address=devices.address COLLATE NOCASE)"
                    " WHERE address<>'' AND EXISTS(SELECT 1 FROM network_devices n WHERE n.address=devices.address COLLATE NOCASE)");
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }

    // The installation's customisation (configuration 900), when the site
    // names one; its record cannot be written through the facade.
    const QJsonObject custom = root.value(QStringLiteral("customization")).toObject();
    // An empty object counts as none and leaves configuration 900 as it is.
    if (!custom.isEmpty()) {
        Stmt st(db, "INSERT OR REPLACE INTO sys_config(id, json, updated_at) VALUES(900, ?1, 0)");
        st.BindBlob(1, QJsonDocument(custom).toJson(QJsonDocument::Compact));
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    // Device-management camera groups.
    int cameraSort = 0;
    for (const QJsonValue& v : root.value(QStringLiteral("cameraGroups")).toArray()) {
        const QJsonObject g = v.toObject();
        const QString name = g.value(QStringLiteral("name")).toString();
        Stmt st(db, "INSERT INTO camera_groups(name) VALUES(?1)");
        st.Bind(1, name);
        // The name is tested first, so an empty one is refused before the insert runs.
        if (name.isEmpty() || !st.Exec())
            return Refuse(QStringLiteral("camera group [%1]").arg(name));
        const long long groupId = sqlite3_last_insert_rowid(db);
        for (const QJsonValue& c : g.value(QStringLiteral("channels")).toArray()) {
            const QJsonObject ref = c.toObject();
            const QString device = ref.value(QStringLiteral("device")).toString();
            if (!devIds.count(device))
                return Refuse(QStringLiteral("camera group [%1] channel of [%2]").arg(name, device));
            // Camera groups take video channels only: unlike in logical groups, a "kind" in the
            // reference is not read.
            const long long chnId = SiteKeys::ChannelId(devIds[device], KindVideo, ref.value(QStringLiteral("index")).toInt(1));
            Stmt link(db, "INSERT INTO group_cameras(group_id, chn_id, sort) SELECT ?1, id, ?3 FROM channels WHERE id=?2");
            // cameraSort is not reset between groups, so with two cameras in the first group the
            // second group starts at 3. The order within a group is still that of the file.
            link.Bind(1, groupId).Bind(2, chnId).Bind(3, ++cameraSort);
            if (!link.Exec() || sqlite3_changes(db) != 1)
                return Refuse(QStringLiteral("camera group [%1] channel [%2]").arg(name).arg(chnId));
        }
    }
    // Custom pane layouts: the window count follows from the cells.
    for (const QJsonValue& v : root.value(QStringLiteral("customLayouts")).toArray()) {
        const QJsonObject l = v.toObject();
        const int id = l.value(QStringLiteral("id")).toInt();
        const int rows = l.value(QStringLiteral("rows")).toInt();
        const int cols = l.value(QStringLiteral("columns")).toInt();
        QList<int> cells;
        QStringList text;
        for (const QJsonValue& c : l.value(QStringLiteral("cells")).toArray()) {
            // A cell that is not a whole number becomes -2 instead of 0, so it cannot pass for a
            // cell that really says 0.
            cells << c.toInt(-2);
            text << QString::number(cells.last());
        }
        const int windows = Layouts::CountWindows(rows, cols, cells);
        // The list has to cover the grid exactly, so 2 rows by 3 columns need 6 cells. The id has
        // to lie in the range Layouts keeps for custom layouts, both ends included.
        if (id < Layouts::kFirstCustom || id > Layouts::kLastCustom || windows <= 0 || cells.size() != rows * cols)
            return Refuse(QStringLiteral("custom layout [%1]").arg(id));
        Stmt st(db, "INSERT INTO custom_layouts(id, rows, cols, wnd_count, cells) VALUES(?1, ?2, ?3, ?4, ?5)");
        st.Bind(1, id).Bind(2, rows).Bind(3, cols).Bind(4, windows).Bind(5, text.join(QLatin1Char(',')));
        if (!st.Exec())
            return Refuse(QStringLiteral("custom layout [%1]").arg(id));
    }

    // Saved views: custom views (kind 1) whose panes show cameras of the site.
    int viewSort = 0;
    for (const QJsonValue& v : root.value(QStringLiteral("views")).toArray()) {
        const QJsonObject view = v.toObject();
        const QString name = view.value(QStringLiteral("name")).toString();
        // Picks an id above 2^32 in the insert itself. The aggregate yields one row even for an
        // empty table, where COALESCE turns NULL into 0, so the first view gets 4294967297 and the
        // next 4294967298.
        Stmt st(db, "INSERT INTO views(id, kind, name, layout, sort)"
                    " SELECT MAX(COALESCE(MAX(id), 0), 4294967296) + 1, ?1, ?2, ?3, ?4 FROM views");
        // clang-format off
        st.Bind(1, view.value(QStringLiteral("kind")).toInt(1)).Bind(2, name).Bind(3, view.value(QStringLiteral("layout")).toInt(3))
            .Bind(4, ++viewSort);
        // clang-format on
        if (name.isEmpty() || !st.Exec())
            return Refuse(QStringLiteral("view [%1]").arg(name));
        // Taken before the panes are stored, because their inserts change the connection's last
        // row id.
        const long long viewId = sqlite3_last_insert_rowid(db);
        for (const QJsonValue& p : view.value(QStringLiteral("panes")).toArray()) {
            const QJsonObject pane = p.toObject();
            const QString device = pane.value(QStringLiteral("device")).toString();
            if (!devIds.count(device))
                return Refuse(QStringLiteral("view [%1] pane of [%2]").arg(name, device));
            const long long chnId = SiteKeys::ChannelId(devIds[device], KindVideo, pane.value(QStringLiteral("index")).toInt(1));
            // Copies the name and device id from the channel's row, so the description need not
            // repeat them. A pane that points to a missing channel inserts nothing and is caught
            // by the change count.
            Stmt res(db, "INSERT INTO view_res(view_id, pane, type, chn_id, stream, name, dev_code)"
                         " SELECT ?1, ?2, 0, id, ?4, name, CAST(device_id AS TEXT) FROM channels WHERE id=?3");
            // clang-format off
            res.Bind(1, viewId).Bind(2, pane.value(QStringLiteral("pane")).toInt()).Bind(3, chnId)
                .Bind(4, pane.value(QStringLiteral("stream")).toInt(0));
            // clang-format on
            if (!res.Exec() || sqlite3_changes(db) != 1)
                return Refuse(QStringLiteral("view [%1] channel [%2]").arg(name).arg(chnId));
        }
    }

    // What an operator would have set up, the network keyboards' mappings
    // (which call up its sequence resources) last.
    if (const int rc = Seeds::SeedPlans(db, root, devIds))
        return rc;
    // The mappings are skipped without error when no operator setup is wanted. SeedPlans above is
    // called in either case.
    if (OperatorSetupWanted() && NetKB::SeedSite(db, root, devIds) != 0)
        return Refuse(QStringLiteral("network keyboard mappings"));

    // The edition flags GetDevVersion answers (defaults when the site names none).
    const QJsonObject edition = root.value(QStringLiteral("edition")).toObject();
    // Nothing is stored for an empty object, so a missing 'edition' row stands for the defaults.
    if (!edition.isEmpty()) {
        Stmt st(db, "INSERT INTO meta(key, value) VALUES('edition', ?1)");
        st.Bind(1, QString::fromUtf8(QJsonDocument(edition).toJson(QJsonDocument::Compact)));
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }

    // Last on purpose: EnsureSite takes the site_seed row as proof of a built site, so it must not
    // be there before everything else has succeeded. The seed is stored as text.
    Stmt mark(db, "INSERT INTO meta(key, value) VALUES('site_fixture', ?1), ('site_seed', ?2)");
    mark.Bind(1, root.value(QStringLiteral("name")).toString(QStringLiteral("default"))).Bind(2, QString::number(site.seed));
    return mark.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
}

} // namespace

// Makes sure the store holds a site and returns 0 or an error code. A site that is already marked
// as built is kept even if strFixture names another description, and the file is then not read.
// pWhy may be null and is written only on failure.
int SiteGenerator::EnsureSite(const std::string& strFixture, QString* pWhy)
{
    // Without an open database the open error is returned, or 1000 if that is 0, so the caller
    // does not mistake a missing database for success.
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return Store::Instance().OpenResult() ? Store::Instance().OpenResult() : 1000;
    // 1 when the site is built, 0 when not, -1 when the store cannot tell.
    auto built = [](sqlite3* pDb) {
        Stmt st(pDb, "SELECT value FROM meta WHERE key='site_seed'");
        if (st.Step())
            return 1;
        return st.Finished() ? -1 : 0;
    };
    if (const int before = built(db))
        return before > 0 ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
    // Loaded before the write starts, so reading and checking the file does not hold up other
    // writers and a refused description opens no transaction.
    Site site;
    if (const int rc = LoadDescription(strFixture, site, pWhy))
        return rc;
    // Checked again inside the transaction: another starter may have built it.
    bool fresh = false;
    const int rc = Store::Instance().Write([&](sqlite3* w) -> int {
        if (const int now = built(w))
            return now > 0 ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
        // Set only when this call does the building, which keeps the log line below from claiming
        // a site that another starter built.
        fresh = true;
        return BuildSite(w, site);
    });
    // Once the write has begun, pWhy receives this general text with the code. A more exact
    // reason, such as the name of a refused device, is in the log, where Refuse has put it.
    if (rc == 0 && fresh)
        SVC_LOG(2, QStringLiteral("Simulated site built from [%1]").arg(QString::fromStdString(strFixture)));
    else if (rc != 0 && pWhy)
        *pWhy = QStringLiteral("the site could not be stored (code %1)").arg(rc);
    return rc;
}

// clang-format off
SVC_MIGRATION("devices", 1,
              "CREATE TABLE orgs(id INTEGER PRIMARY KEY AUTOINCREMENT, parent_id INTEGER NOT NULL, kind INTEGER NOT NULL,"
              " name TEXT NOT NULL, text2 TEXT NOT NULL DEFAULT '', sort INTEGER NOT NULL DEFAULT 0);"
              SVC_WIDE_IDS("orgs")
              "CREATE TABLE devices(id INTEGER PRIMARY KEY, org_id INTEGER NOT NULL, category INTEGER NOT NULL,"
              " type INTEGER NOT NULL, sub_type INTEGER NOT NULL, name TEXT NOT NULL, address TEXT NOT NULL,"
              " port INTEGER NOT NULL, user TEXT NOT NULL DEFAULT '', pw_enc TEXT NOT NULL DEFAULT '',"
              " model TEXT NOT NULL DEFAULT '', version TEXT NOT NULL DEFAULT '', serial TEXT NOT NULL DEFAULT '',"
              " dev_code TEXT NOT NULL DEFAULT '', protocol INTEGER NOT NULL DEFAULT 0, status INTEGER NOT NULL DEFAULT 0,"
              " sort INTEGER NOT NULL DEFAULT 0);"
              "CREATE TABLE channels(id INTEGER PRIMARY KEY, device_id INTEGER NOT NULL REFERENCES devices(id) ON DELETE CASCADE,"
              " kind INTEGER NOT NULL, idx INTEGER NOT NULL, name TEXT NOT NULL, status INTEGER NOT NULL DEFAULT 0,"
              " rights INTEGER NOT NULL DEFAULT 7, ability INTEGER NOT NULL DEFAULT 0, caps INTEGER NOT NULL DEFAULT 0,"
              " flags TEXT NOT NULL DEFAULT '{}');"
              "CREATE INDEX channels_device ON channels(device_id, kind, idx);"
              "CREATE INDEX devices_org ON devices(org_id, sort);");
// clang-format on

} // namespace Svc
