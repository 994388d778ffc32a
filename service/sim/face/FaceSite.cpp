// The face part of a new site: face-capable devices and channels, the
// libraries with their members and drawn photos, the monitoring tasks and the
// five custom attributes.
#include "Faces.h"

#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../core/SiteKeys.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <sqlite3.h>

namespace Svc {
namespace Faces {
namespace {

// Feeds the hash that each seeded member's name, gender, birthday, city and ID number come from; a
// new value would give a new site other people from the same seed. The photos use kFacePhotoHash
// and would stay as they are.
const uint64_t kHashMember = 0x666163656d;
// Face records of the week before the site's first start.
const int kHistoryRecords = 3024;

// Picked with a literal h % 20, so the list must hold at least 20 names; an added name is not
// drawn until that modulus grows with it.
const char* const kGivenNames[] = {"Wei", "Anna", "Lars", "Mei", "Tomas", "Sofia", "Jun", "Elena", "Ravi", "Ingrid",
                                   "Omar", "Chloe", "Hiro", "Nadia", "Paulo", "Yara", "Ming", "Erik", "Lina", "Kofi"};
// Picked with a literal (h >> 8) % 18, under the same rule.
const char* const kFamilyNames[] = {"Zhang", "Berg", "Novak", "Li", "Silva", "Okafor", "Tanaka", "Moreau", "Chen", "Kowalski",
                                    "Haddad", "Lind", "Wang", "Costa", "Meyer", "Liu", "Sato", "Rossi"};
// The modulus comes from sizeof, so this list may change length freely. The bytes are read with
// fromUtf8, so the source has to stay UTF-8.
const char* const kChineseNames[] = {"张伟", "王芳", "李娜", "刘洋", "陈静", "杨磊"};
// The index is (h >> 32) % 6, one value for each entry.
const char* const kCities[] = {"Shenzhen", "Hangzhou", "Lyon", "Porto", "Osaka", "Gdansk"};

// The device's id, or -1 when the query yields no row. Callers test for a negative id before they
// write anything for that device.
long long DeviceNamed(sqlite3* db, const QString& strName)
{
    Stmt st(db, "SELECT id FROM devices WHERE name=?1");
    st.Bind(1, strName);
    return st.Step() ? st.Int64(0) : -1;
}

// Logs what was refused and hands back the error code, so a caller can log and leave in one return
// statement.
int Refuse(const QString& strWhat)
{
    SVC_LOG(4, QStringLiteral("Site face entry refused [%1]").arg(strWhat));
    return SVC_ERR_INVALID_PARAMETER;
}

} // namespace

// Works in dependency order: devices and channels, then libraries, then tasks, because each later
// insert selects from or links to rows of the earlier ones. The first bad entry ends the seeding;
// no transaction is opened here, so undoing rows already written is up to the caller.
int SeedSite(sqlite3* db, unsigned long long nSeed, const QJsonObject& root)
{
    // Runs before the face section is looked at, so a site without faces gets its attribute slots
    // too. OR IGNORE leaves a slot that already exists untouched. Slots 1 and 2 start enabled, the
    // others disabled.
    for (int slot = 1; slot <= kPropertySlots; ++slot) {
        Stmt st(db, "INSERT OR IGNORE INTO face_props(id, enabled, name) VALUES(?1, ?2, ?3)");
        st.Bind(1, slot).Bind(2, slot <= 2 ? 1 : 0).Bind(3, QStringLiteral("Attribute%1").arg(slot));
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    // A missing or non-object entry reads as an empty object, which counts as a site without faces
    // and succeeds, with no record history either.
    const QJsonObject face = root.value(QStringLiteral("face")).toObject();
    if (face.isEmpty())
        return 0;
    for (const QJsonValue& v : face.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject d = v.toObject();
        const QString name = d.value(QStringLiteral("device")).toString();
        const long long dev = DeviceNamed(db, name);
        if (dev < 0)
            return Refuse(name);
        // A device that runs another smart function starts with face detection off.
        const int smart = d.value(QStringLiteral("smartFunction")).toInt(kSmartFace);
        // An entry without smartFunction defaults to kSmartFace and so gets smart_on 1. Listing a
        // device twice breaks the primary key and ends as a database error.
        Stmt st(db, "INSERT INTO face_devices(device_id, max_libs, smart_type, smart_on) VALUES(?1, ?2, ?3, ?4)");
        st.Bind(1, dev).Bind(2, d.value(QStringLiteral("maxLibraries")).toInt(16)).Bind(3, smart).Bind(4, smart == kSmartFace ? 1 : 0);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // A device that lists no channels gets channel 1.
        QJsonArray channels = d.value(QStringLiteral("channels")).toArray();
        if (channels.isEmpty())
            channels.append(1);
        for (const QJsonValue& c : channels) {
            // Selecting from channels makes an unknown channel insert no row instead of raising an
            // error, so only the change count reveals it.
            Stmt chn(db, "INSERT INTO face_channels(chn_id) SELECT id FROM channels WHERE id=?1");
            chn.Bind(1, SiteKeys::ChannelId(dev, CHN_TYPE_VIDEO, c.toInt()));
            if (!chn.Exec() || sqlite3_changes(db) != 1)
                return Refuse(QStringLiteral("%1 channel %2").arg(name).arg(c.toInt()));
        }
    }
    // Counts on across all libraries: with 5 members in the first and 3 in the second, the second
    // holds members 6 to 8. Changing an early library's size therefore changes who appears in the
    // later ones.
    int member = 0;
    // Library ids under "device/library", the same key the tasks build below.
    QMap<QString, long long> libs;
    for (const QJsonValue& v : face.value(QStringLiteral("libraries")).toArray()) {
        const QJsonObject l = v.toObject();
        const QString devName = l.value(QStringLiteral("device")).toString();
        const QString libName = l.value(QStringLiteral("name")).toString();
        const long long dev = DeviceNamed(db, devName);
        // The libraries already on the device give the next number: with two stored, the new one
        // is number 3.
        Stmt number(db, "SELECT COUNT(*) FROM face_libs WHERE device_id=?1");
        number.Bind(1, dev);
        if (dev < 0 || libName.isEmpty() || !number.Step())
            return Refuse(devName + QLatin1Char('/') + libName);
        const long long lib = LibraryId(dev, number.Int(0) + 1);
        // Yields a row only if the device is in face_devices, so a library on a device not seeded
        // for faces is refused by the change count.
        Stmt st(db, "INSERT INTO face_libs(id, device_id, name) SELECT ?1, ?2, ?3 FROM face_devices WHERE device_id=?2");
        st.Bind(1, lib).Bind(2, dev).Bind(3, libName);
        if (!st.Exec() || sqlite3_changes(db) != 1)
            return Refuse(devName + QLatin1Char('/') + libName);
        libs.insert(devName + QLatin1Char('/') + libName, lib);
        const int count = l.value(QStringLiteral("members")).toInt();
        for (int i = 0; i < count; ++i) {
            ++member;
            // One hash serves all the fields, each reading it from its own shift, so the same seed
            // and member number repeat the same person. Members 3, 13, 23 and so on take the
            // Chinese names.
            const uint64_t h = SiteKeys::Hash(nSeed, kHashMember, static_cast<uint64_t>(member));
            // One member in ten carries a Chinese name.
            // clang-format off
            const QString personName = member % 10 == 3
                ? QString::fromUtf8(kChineseNames[h % (sizeof kChineseNames / sizeof *kChineseNames)])
                : QStringLiteral("%1 %2").arg(QLatin1String(kGivenNames[h % 20]), QLatin1String(kFamilyNames[(h >> 8) % 18]));
            // clang-format on
            const int year = 1960 + static_cast<int>((h >> 16) % 45);
            // Years run from 1960 to 2004, and days stop at 28 so that every month is valid. The
            // ID number repeats the birth year: 1985 with remainder 1234 gives 4403198500001234.
            // The photo key is shifted right once to fit a signed 64-bit column without turning
            // negative. Only members of a library named Staff get a floor, 1 to 9; the others get
            // an empty text.
            Stmt f(db, "INSERT INTO faces(name, gender, birthday, nationality, province, city, id_type, id_no, photo_seed, props)"
                       " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
            f.Bind(1, personName)
                .Bind(2, 1 + static_cast<int>((h >> 4) % 2))
                .Bind(3, QStringLiteral("%1-%2-%3").arg(year).arg(1 + (h >> 24) % 12, 2, 10, QLatin1Char('0')).arg(1 + (h >> 28) % 28, 2, 10, QLatin1Char('0')))
                .Bind(4, "China")
                .Bind(5, "")
                .Bind(6, kCities[(h >> 32) % 6])
                .Bind(7, 0)
                .Bind(8, QStringLiteral("4403%1%2").arg(year).arg((h >> 36) % 100000000, 8, 10, QLatin1Char('0')))
                // The photo is drawn from this key when first read.
                .Bind(9, static_cast<long long>(SiteKeys::Hash(nSeed, kFacePhotoHash, static_cast<uint64_t>(member)) >> 1))
                .Bind(10, QStringLiteral("{\"1\":\"%1\"}").arg(libName == QLatin1String("Staff") ? QStringLiteral("Floor %1").arg(1 + (h >> 44) % 9) : QString()));
            if (!f.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // The row id read here is that of the face just stored, so no other insert may come
            // between the two.
            Stmt m(db, "INSERT INTO face_members(lib_id, face_id) VALUES(?1, ?2)");
            m.Bind(1, lib).Bind(2, static_cast<long long>(sqlite3_last_insert_rowid(db)));
            if (!m.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
    }
    for (const QJsonValue& v : face.value(QStringLiteral("tasks")).toArray()) {
        const QJsonObject t = v.toObject();
        const QString devName = t.value(QStringLiteral("device")).toString();
        const long long dev = DeviceNamed(db, devName);
        // Also computed for an unknown device, but the dev < 0 test below comes before the insert
        // is run.
        const long long chn = SiteKeys::ChannelId(dev, CHN_TYPE_VIDEO, t.value(QStringLiteral("channel")).toInt(1));
        // Selecting from face_channels limits tasks to channels seeded above; any other channel
        // inserts nothing and is refused.
        Stmt st(db, "INSERT INTO face_tasks(chn_id, name, remarks, monitor_type, threshold, status)"
                    " SELECT chn_id, ?2, ?3, ?4, ?5, 1 FROM face_channels WHERE chn_id=?1");
        st.Bind(1, chn)
            .Bind(2, t.value(QStringLiteral("name")).toString())
            .Bind(3, t.value(QStringLiteral("remarks")).toString())
            .Bind(4, t.value(QStringLiteral("type")).toInt(2))
            .Bind(5, t.value(QStringLiteral("threshold")).toInt(80));
        if (dev < 0 || !st.Exec() || sqlite3_changes(db) != 1)
            return Refuse(QStringLiteral("task of %1").arg(devName));
        // Read before the loop, because each insert into face_task_libs moves the last row id.
        const long long task = sqlite3_last_insert_rowid(db);
        int sort = 0;
        for (const QJsonValue& l : t.value(QStringLiteral("libraries")).toArray()) {
            // The key uses the task's own device, so a task cannot name a library of another
            // device.
            const QString key = devName + QLatin1Char('/') + l.toString();
            if (!libs.contains(key))
                return Refuse(QStringLiteral("task library %1").arg(key));
            Stmt tl(db, "INSERT INTO face_task_libs(task_id, lib_id, sort) VALUES(?1, ?2, ?3)");
            tl.Bind(1, task).Bind(2, libs.value(key)).Bind(3, ++sort);
            if (!tl.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
    }
    // Only an absent or non-integer count falls back to kHistoryRecords; a written 0 is passed on
    // as 0.
    return SeedRecordHistory(db, nSeed, face.value(QStringLiteral("records")).toInt(kHistoryRecords));
}

// Deleting a library cascades to its face_members rows but leaves the faces themselves.
// AUTOINCREMENT keeps a deleted face's id from being reused, so an old record's face_id cannot
// come to mean another person. In face_task_libs, lib_id has no foreign key, so removing a library
// does not clear its rows there.
SVC_MIGRATION("face", 1,
              "CREATE TABLE face_devices(device_id INTEGER PRIMARY KEY REFERENCES devices(id) ON DELETE CASCADE,"
              " max_libs INTEGER NOT NULL, smart_type INTEGER NOT NULL DEFAULT 0, smart_on INTEGER NOT NULL DEFAULT 1);"
              "CREATE TABLE face_channels(chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE);"
              "CREATE TABLE face_libs(id INTEGER PRIMARY KEY, device_id INTEGER NOT NULL REFERENCES devices(id) ON DELETE CASCADE,"
              " name TEXT NOT NULL, type INTEGER NOT NULL DEFAULT 0);"
              "CREATE INDEX face_libs_device ON face_libs(device_id, id);"
              "CREATE TABLE faces(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, gender INTEGER NOT NULL DEFAULT 0,"
              " birthday TEXT NOT NULL DEFAULT '', nationality TEXT NOT NULL DEFAULT '', province TEXT NOT NULL DEFAULT '',"
              " city TEXT NOT NULL DEFAULT '', id_type INTEGER NOT NULL DEFAULT 0, id_no TEXT NOT NULL DEFAULT '',"
              " photo BLOB, photo_seed INTEGER NOT NULL DEFAULT 0, props TEXT NOT NULL DEFAULT '{}');"
              "CREATE TABLE face_members(lib_id INTEGER NOT NULL REFERENCES face_libs(id) ON DELETE CASCADE,"
              " face_id INTEGER NOT NULL REFERENCES faces(id) ON DELETE CASCADE, PRIMARY KEY(lib_id, face_id));"
              "CREATE INDEX face_members_face ON face_members(face_id);"
              "CREATE TABLE face_props(id INTEGER PRIMARY KEY, enabled INTEGER NOT NULL, name TEXT NOT NULL);"
              "CREATE TABLE face_tasks(id INTEGER PRIMARY KEY AUTOINCREMENT,"
              " chn_id INTEGER NOT NULL REFERENCES face_channels(chn_id) ON DELETE CASCADE,"
              " name TEXT NOT NULL, remarks TEXT NOT NULL DEFAULT '', monitor_type INTEGER NOT NULL DEFAULT 2,"
              " threshold INTEGER NOT NULL DEFAULT 80, status INTEGER NOT NULL DEFAULT 1,"
              " start_time INTEGER NOT NULL DEFAULT 0, end_time INTEGER NOT NULL DEFAULT 0);"
              "CREATE INDEX face_tasks_channel ON face_tasks(chn_id, id);"
              "CREATE TABLE face_task_libs(task_id INTEGER NOT NULL REFERENCES face_tasks(id) ON DELETE CASCADE,"
              " lib_id INTEGER NOT NULL, sort INTEGER NOT NULL, PRIMARY KEY(task_id, lib_id));"
              "CREATE INDEX face_task_libs_lib ON face_task_libs(lib_id);");
// The "face" steps share one numbering with FaceRecordSearch.cpp, which holds step 4; a new step
// needs a number used in neither.
SVC_MIGRATION("face", 5, SVC_WIDE_IDS("face_tasks"));

} // namespace Faces
} // namespace Svc
