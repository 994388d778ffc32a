// The vehicle part of a new site: the libraries with their vehicles and drawn
// photos, and the monitoring tasks that name them.
#include "Vehicles.h"

#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Clock.h"
#include "../core/Log.h"
#include "../core/PictureMemo.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../core/SiteKeys.h"

#include <QtCore/QBuffer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <sqlite3.h>

namespace Svc {
namespace Vehicles {
namespace {

// Mixed into the hash beside the seed and a number, so that vehicle 5's row and vehicle 5's photo
// draw from different hash inputs. Changing either value changes what an existing seed produces.
const uint64_t kHashVehicle = 0x76656869636c;
const uint64_t kHashPhoto = 0x7665687068;
// The drawing uses absolute heights made for this size: the road fill starts at 180 and is 140
// high, which ends exactly at 320. QImage does not clear its pixels, so a taller picture would
// need its extra rows painted too.
const int kPhotoWidth = 480;
const int kPhotoHeight = 320;
// Letters of a plate: I and O are left out, as on real plates.
const char kPlateLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
// The digits stand at both ends to give them more weight: 20 of the 44 characters are digits,
// where listing them once would give 10 of 34.
const char kPlateChars[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ0123456789";

// What real traffic shows most: blue and yellow plates, small cars.
const int kPlateColors[] = {4, 4, 4, 4, 5, 5, 8, 18, 1};
// A repeated value is a weight: 1 fills five of the nine slots, so an even pick yields it about
// 56% of the time.
const int kPlateTypes[] = {1, 1, 1, 1, 1, 0, 0, 15, 16};
const int kVehicleTypes[] = {9, 9, 10, 10, 12, 16, 17, 19, 21, 2};
// Each value here has its own case in BodyColor, so a seeded vehicle is not painted in the
// fallback grey. Keep that true when adding a code.
const int kVehicleColors[] = {0, 1, 1, 2, 2, 3, 4, 13, 13, 5, 8, 7};

// Codes without a case, 12 among them, fall to a neutral grey, so a photo can be drawn for
// whatever code a caller passes.
QColor BodyColor(int nCode)
{
    switch (nCode) {
    case 0: return QColor(30, 30, 34);
    case 1: return QColor(236, 236, 232);
    case 2: return QColor(128, 130, 134);
    case 3: return QColor(190, 30, 36);
    case 4: return QColor(30, 70, 160);
    case 5: return QColor(232, 190, 40);
    case 6: return QColor(236, 120, 30);
    case 7: return QColor(110, 70, 40);
    case 8: return QColor(40, 130, 70);
    case 9: return QColor(110, 50, 140);
    case 10: return QColor(40, 170, 190);
    case 11: return QColor(230, 140, 170);
    case 13: return QColor(196, 198, 204);
    default: return QColor(90, 96, 104);
    }
}

// Gives -1 both when no device has the name and when the query yields no row for another reason;
// SeedSite refuses the task in either case.
long long DeviceNamed(sqlite3* db, const QString& strName)
{
    Stmt st(db, "SELECT id FROM devices WHERE name=?1");
    st.Bind(1, strName);
    return st.Step() ? st.Int64(0) : -1;
}

// Logs the entry and hands back the error code, so that SeedSite can log and leave in one return
// statement.
int Refuse(const QString& strWhat)
{
    SVC_LOG(4, QStringLiteral("Site vehicle entry refused [%1]").arg(strWhat));
    return SVC_ERR_INVALID_PARAMETER;
}

// Builds a plate of seven characters from different bits of the hash. For h = 0x0A0123 (655651):
// 655651 % 31 = 1 picks 津, 2561 % 24 = 17 picks T, 10 % 44 picks A and the four zero shifts pick
// 0, which gives 津TA0000. Two vehicles may draw the same plate; the index on plates is not unique.
std::string DrawPlate(uint64_t h)
{
    const std::list<std::string>& provinces = Provinces();
    auto it = provinces.begin();
    // A std::list has no index access, so the iterator walks to the chosen entry; the modulo keeps
    // it short of the end.
    std::advance(it, static_cast<long>(h % provinces.size()));
    std::string plate = *it;
    // The minus one leaves out the terminating zero of the string, which would otherwise be a
    // possible pick and end up inside the plate.
    plate += kPlateLetters[(h >> 8) % (sizeof kPlateLetters - 1)];
    // The shifts are 16, 22, 28, 34 and 40. Steps of 6 bits bring 64 new values to each pick, more
    // than the 44 characters to choose from.
    for (int i = 0; i < 5; ++i)
        plate += kPlateChars[(h >> (16 + 6 * i)) % (sizeof kPlateChars - 1)];
    return plate;
}

// A new vehicle of the site: its id.
long long AddVehicle(sqlite3* db, unsigned long long nSeed, int nNumber)
{
    // The row depends on the seed and the number alone, so seeding the same site again gives the
    // same vehicles.
    const uint64_t h = SiteKeys::Hash(nSeed, kHashVehicle, static_cast<uint64_t>(nNumber));
    // Picked ahead of the insert because it is used twice: the stored colour and the car in the
    // photo must agree.
    const int color = kVehicleColors[(h >> 50) % (sizeof kVehicleColors / sizeof *kVehicleColors)];
    Stmt st(db, "INSERT INTO vehicles(plate, plate_color, plate_type, vehicle_type, vehicle_color, photo_name, photo)"
                " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    // Binds in the order of the column list above. Three digits are a minimum width in the photo
    // name: number 7 gives vehicle_007.jpg and number 1000 gives vehicle_1000.jpg.
    st.Bind(1, DrawPlate(h))
        .Bind(2, kPlateColors[(h >> 44) % (sizeof kPlateColors / sizeof *kPlateColors)])
        .Bind(3, kPlateTypes[(h >> 47) % (sizeof kPlateTypes / sizeof *kPlateTypes)])
        .Bind(4, kVehicleTypes[(h >> 53) % (sizeof kVehicleTypes / sizeof *kVehicleTypes)])
        .Bind(5, color)
        .Bind(6, QStringLiteral("vehicle_%1.jpg").arg(nNumber, 3, 10, QLatin1Char('0')))
        .BindBlob(7, DrawPhoto(nSeed, nNumber, color));
    // The row id belongs to the last insert on this connection, so it is read before anything else
    // is inserted. Callers test for a negative id.
    return st.Exec() ? sqlite3_last_insert_rowid(db) : -1;
}

} // namespace

const std::list<std::string>& Provinces()
{
    // The order matters: DrawPlate picks by position and by the size of the list, so adding or
    // moving an entry changes the plates a seed yields.
    static const std::list<std::string> provinces = {
        "京", "津", "沪", "渝", "冀", "豫", "云", "辽", "黑", "湘", "皖", "鲁", "新", "苏", "浙", "赣",
        "鄂", "桂", "甘", "晋", "蒙", "陕", "吉", "闽", "贵", "粤", "青", "藏", "川", "宁", "琼"};
    return provinces;
}

namespace {

// Paints back to front, each shape covering what lies behind it, then encodes the result. Nothing
// but the three arguments enters the picture, which is what lets DrawPhoto keep it under a key
// made of them.
QByteArray DrawPhotoOnce(unsigned long long nSeed, int nIndex, int nColorCode)
{
    const uint64_t h = SiteKeys::Hash(nSeed, kHashPhoto, static_cast<uint64_t>(nIndex));
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Sky, a wall behind and the road.
    QLinearGradient sky(0, 0, 0, 170);
    // Red runs from 150 to 189, a slight change of tint from photo to photo.
    sky.setColorAt(0, QColor(150 + static_cast<int>(h % 40), 185, 215));
    sky.setColorAt(1, QColor(210, 222, 230));
    p.fillRect(0, 0, kPhotoWidth, 170, sky);
    // Covers the lower part of the sky, from 110 down to where the road begins at 180.
    p.fillRect(0, 110, kPhotoWidth, 70, QColor(170 + static_cast<int>((h >> 8) % 40), 150, 130));
    p.fillRect(0, 180, kPhotoWidth, 140, QColor(70, 72, 76));
    p.setPen(QPen(QColor(230, 230, 230), 4, Qt::DashLine));
    p.drawLine(0, 300, kPhotoWidth, 300);
    // The car: body, cabin, windows, lights, wheels.
    const QColor body = BodyColor(nColorCode);
    // The length is 330 to 389 pixels and the car is centred: 330 leaves 75 pixels on the left,
    // 389 leaves 45. The other horizontal positions are fractions of the length or offsets from
    // its ends, so they follow it.
    const int length = 330 + static_cast<int>((h >> 16) % 60);
    const int left = (kPhotoWidth - length) / 2;
    // The roof lies at 95 to 124, and a tall car, one roll in three, has it 20 pixels higher.
    const int roof = 95 + static_cast<int>((h >> 24) % 30);
    const bool tall = (h >> 30) % 3 == 0;
    p.setPen(QPen(body.darker(160), 2));
    p.setBrush(body);
    QPainterPath cabin;
    // The cabin reaches down to 180 while the body starts at 165. The body is drawn afterwards and
    // hides the overlap, so no gap shows between them.
    cabin.moveTo(left + length * 0.22, 180);
    cabin.lineTo(left + length * 0.32, tall ? roof - 20 : roof);
    cabin.lineTo(left + length * (tall ? 0.88 : 0.70), tall ? roof - 20 : roof);
    cabin.lineTo(left + length * (tall ? 0.92 : 0.82), 180);
    cabin.closeSubpath();
    p.drawPath(cabin);
    p.drawRoundedRect(QRectF(left, 165, length, 75), 18, 18);
    p.setBrush(QColor(120, 160, 190));
    p.setPen(QPen(body.darker(180), 2));
    // Windows begin 10 pixels under the roof and end at 168. Even the lowest roof, 124, leaves
    // them 168 - 134 = 34 pixels high, so the rectangles keep a positive height.
    const double top = (tall ? roof - 20 : roof) + 10;
    p.drawRect(QRectF(left + length * 0.34, top, length * 0.16, 168 - top));
    p.drawRect(QRectF(left + length * 0.53, top, length * (tall ? 0.30 : 0.16), 168 - top));
    p.setBrush(QColor(255, 230, 140));
    // The yellow lamp sits at the right end and the red one at the left, so the car faces right.
    p.drawEllipse(QRectF(left + length - 22, 180, 16, 12));
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(left + 4, 180, 10, 14));
    // Tyre first, hub over it. With the centre at 240 and a radius of 32 the wheels reach down to
    // 272, above the lane line at 300.
    for (double x : {left + length * 0.2, left + length * 0.8}) {
        p.setBrush(QColor(25, 25, 25));
        p.drawEllipse(QPointF(x, 240), 32, 32);
        p.setBrush(QColor(170, 170, 175));
        p.drawEllipse(QPointF(x, 240), 14, 14);
    }
    // Ends the painting before the image is encoded, so that no painter is still active on it.
    p.end();
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared before it and so outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 88);
    return bytes;
}

} // namespace

// Puts a memo in front of DrawPhotoOnce. AddVehicle stores the result as the vehicle's photo.
QByteArray DrawPhoto(unsigned long long nSeed, int nIndex, int nColorCode)
{
    // Created on first use and not destroyed at exit, so a late caller during shutdown still finds
    // it.
    static auto* memo = new PictureMemo;
    // The key holds all three inputs with a separator: without the slashes, seed 1 with index 23
    // and seed 12 with index 3 would share a key.
    return memo->Get(QByteArray::number(nSeed) + '/' + QByteArray::number(nIndex) + '/' + QByteArray::number(nColorCode),
                     [&] { return DrawPhotoOnce(nSeed, nIndex, nColorCode); });
}

// Works in a fixed order: libraries with their members, loose vehicles, tasks, then records, since
// tasks look up the libraries added before them. It opens no transaction itself, so rows written
// before an error are left to the caller to undo.
int SeedSite(sqlite3* db, unsigned long long nSeed, const QJsonObject& root)
{
    const QJsonObject vehicle = root.value(QStringLiteral("vehicle")).toObject();
    // A site without a vehicle part is valid and gets no records either.
    if (vehicle.isEmpty())
        return 0;
    // Runs on through all libraries and the loose vehicles, so no two share a hash input.
    // Libraries of 3 and 2 vehicles with 4 loose ones use 1 to 3, 4 to 5 and 6 to 9; changing the
    // first count therefore changes the vehicles after it.
    int number = 0;
    // Holds the libraries added by this call. The root library comes from the migration and is not
    // in it, so a task cannot reach it through this map.
    QMap<QString, long long> libs;
    for (const QJsonValue& v : vehicle.value(QStringLiteral("libraries")).toArray()) {
        const QJsonObject l = v.toObject();
        const QString name = l.value(QStringLiteral("name")).toString();
        // Tasks refer to a library by name and the table has no unique constraint on names, so
        // duplicates are turned away here.
        if (name.isEmpty() || libs.contains(name))
            return Refuse(name);
        Stmt st(db, "INSERT INTO vehicle_libs(name) VALUES(?1)");
        st.Bind(1, name);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        const long long lib = sqlite3_last_insert_rowid(db);
        libs.insert(name, lib);
        // The share of what the LPR cameras read that are cars of this
        // library (the regular traffic a not-match task expects).
        const int regulars = l.value(QStringLiteral("regulars")).toInt(0);
        if (regulars < 0 || regulars > 100)
            return Refuse(QStringLiteral("regulars of %1").arg(name));
        if (regulars > 0) {
            // The key is fixed and the library is named inside the JSON value. A failed insert is
            // reported as a refused entry, not as a database error.
            Stmt meta(db, "INSERT INTO meta(key, value) VALUES('vehicle_regulars', json_object('library', ?1, 'percent', ?2))");
            meta.Bind(1, lib).Bind(2, regulars);
            if (!meta.Exec())
                return Refuse(QStringLiteral("regulars of %1").arg(name));
        }
        // A missing or non-numeric count reads as 0 and leaves the library empty.
        const int count = l.value(QStringLiteral("vehicles")).toInt();
        for (int i = 0; i < count; ++i) {
            const long long id = AddVehicle(db, nSeed, ++number);
            Stmt m(db, "INSERT INTO vehicle_members(lib_id, vehicle_id) VALUES(?1, ?2)");
            m.Bind(1, lib).Bind(2, id);
            // The id is tested first, so a failed AddVehicle stops the membership row for id -1
            // from being run.
            if (id < 0 || !m.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
    }
    // Vehicles of the root library alone.
    const int loose = vehicle.value(QStringLiteral("rootOnly")).toInt();
    // These get no row in vehicle_members.
    for (int i = 0; i < loose; ++i)
        if (AddVehicle(db, nSeed, ++number) < 0)
            return SVC_ERR_DB_OPERATION_FAILED;
    for (const QJsonValue& v : vehicle.value(QStringLiteral("tasks")).toArray()) {
        const QJsonObject t = v.toObject();
        const QString devName = t.value(QStringLiteral("device")).toString();
        const QString libName = t.value(QStringLiteral("library")).toString();
        const long long dev = DeviceNamed(db, devName);
        if (dev < 0 || !libs.contains(libName))
            return Refuse(QStringLiteral("task of %1 on %2").arg(devName, libName));
        // Selecting from channels makes the insert depend on the channel: if the device has no
        // such channel, the statement succeeds but adds no row.
        Stmt st(db, "INSERT INTO vehicle_tasks(name, chn_id, lib_id, alarm_type, cause, remarks, start_time, end_time)"
                    " SELECT ?1, id, ?3, ?4, ?5, ?6, ?7, ?8 FROM channels WHERE id=?2");
        // Channel 1, alarm type 0 and cause 65535 stand in for missing fields. The status is not
        // set, so the column default of 1 makes the task active.
        st.Bind(1, t.value(QStringLiteral("name")).toString())
            .Bind(2, SiteKeys::ChannelId(dev, CHN_TYPE_VIDEO, t.value(QStringLiteral("channel")).toInt(1)))
            .Bind(3, libs.value(libName))
            .Bind(4, t.value(QStringLiteral("alarmType")).toInt(0))
            .Bind(5, t.value(QStringLiteral("cause")).toInt(0xFFFF))
            .Bind(6, t.value(QStringLiteral("remarks")).toString())
            .Bind(7, kTaskPeriodStart)
            .Bind(8, kTaskPeriodEnd);
        // The count of changed rows catches the missing channel that Exec alone would report as
        // success.
        if (!st.Exec() || sqlite3_changes(db) != 1)
            return Refuse(QStringLiteral("task of %1").arg(devName));
    }
    // The clock gives milliseconds and the records take seconds: 1700000000123 becomes 1700000000.
    return MaterialiseRecords(db, nSeed, Clock::NowMs() / 1000);
}

// Library 1, the root, is there from the start; the others and the vehicles
// are numbered from 2^32 on.
// clang-format off
SVC_MIGRATION("vehicle", 1,
              "CREATE TABLE vehicle_libs(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL);"
              "INSERT INTO vehicle_libs(id, name) VALUES(1, 'Root Library');"
              SVC_WIDE_IDS("vehicle_libs")
              "UPDATE sqlite_sequence SET seq=4294967296 WHERE name='vehicle_libs' AND seq<4294967296;"
              "CREATE TABLE vehicles(id INTEGER PRIMARY KEY AUTOINCREMENT, plate TEXT NOT NULL,"
              " plate_color INTEGER NOT NULL DEFAULT 0, plate_type INTEGER NOT NULL DEFAULT 0,"
              " vehicle_type INTEGER NOT NULL DEFAULT 0, vehicle_color INTEGER NOT NULL DEFAULT 0,"
              " photo_name TEXT NOT NULL DEFAULT '', photo BLOB);"
              SVC_WIDE_IDS("vehicles")
              "CREATE INDEX vehicles_plate ON vehicles(plate);"
              "CREATE TABLE vehicle_members(lib_id INTEGER NOT NULL REFERENCES vehicle_libs(id) ON DELETE CASCADE,"
              " vehicle_id INTEGER NOT NULL REFERENCES vehicles(id) ON DELETE CASCADE, PRIMARY KEY(lib_id, vehicle_id));"
              "CREATE INDEX vehicle_members_vehicle ON vehicle_members(vehicle_id);"
              "CREATE TABLE vehicle_tasks(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
              " chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE, status INTEGER NOT NULL DEFAULT 1,"
              " start_time INTEGER NOT NULL DEFAULT 0, end_time INTEGER NOT NULL DEFAULT 0,"
              " alarm_type INTEGER NOT NULL DEFAULT 0, cause INTEGER NOT NULL DEFAULT 65535,"
              " remarks TEXT NOT NULL DEFAULT '', lib_id INTEGER NOT NULL DEFAULT 0);"
              SVC_WIDE_IDS("vehicle_tasks")
              "CREATE INDEX vehicle_tasks_lib ON vehicle_tasks(lib_id);"
              "CREATE TABLE vehicle_task_members(task_id INTEGER NOT NULL REFERENCES vehicle_tasks(id) ON DELETE CASCADE,"
              " vehicle_id INTEGER NOT NULL REFERENCES vehicles(id) ON DELETE CASCADE, PRIMARY KEY(task_id, vehicle_id));"
              "CREATE INDEX vehicle_task_members_vehicle ON vehicle_task_members(vehicle_id);");
// clang-format on

// A task may name no channel (it then watches every LPR channel), and one
// stored without a period runs for the period the client writes. The tables
// are built anew: a column's NOT NULL cannot be dropped in place, and the
// members move to a table that references the new one before the old goes,
// so that dropping it cascades to nothing.
SVC_MIGRATION("vehicle", 2,
              "CREATE TABLE vehicle_tasks_new(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
              " chn_id INTEGER REFERENCES channels(id) ON DELETE CASCADE, status INTEGER NOT NULL DEFAULT 1,"
              " start_time INTEGER NOT NULL DEFAULT 0, end_time INTEGER NOT NULL DEFAULT 0,"
              " alarm_type INTEGER NOT NULL DEFAULT 0, cause INTEGER NOT NULL DEFAULT 65535,"
              " remarks TEXT NOT NULL DEFAULT '', lib_id INTEGER NOT NULL DEFAULT 0);"
              "INSERT INTO vehicle_tasks_new(id, name, chn_id, status, start_time, end_time, alarm_type, cause, remarks, lib_id)"
              " SELECT id, name, chn_id, status,"
              " CASE WHEN start_time=0 AND end_time=0 THEN 978307200 ELSE start_time END,"
              " CASE WHEN start_time=0 AND end_time=0 THEN 2114380799 ELSE end_time END,"
              " alarm_type, cause, remarks, lib_id FROM vehicle_tasks;"
              "INSERT INTO sqlite_sequence(name, seq) SELECT 'vehicle_tasks_new', 0"
              " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name='vehicle_tasks_new');"
              "UPDATE sqlite_sequence SET seq=(SELECT MAX(seq) FROM sqlite_sequence"
              " WHERE name IN ('vehicle_tasks', 'vehicle_tasks_new')) WHERE name='vehicle_tasks_new';"
              "CREATE TABLE vehicle_task_members_new(task_id INTEGER NOT NULL REFERENCES vehicle_tasks_new(id) ON DELETE CASCADE,"
              " vehicle_id INTEGER NOT NULL REFERENCES vehicles(id) ON DELETE CASCADE, PRIMARY KEY(task_id, vehicle_id));"
              "INSERT INTO vehicle_task_members_new(task_id, vehicle_id) SELECT task_id, vehicle_id FROM vehicle_task_members;"
              "DROP TABLE vehicle_task_members;"
              "DROP TABLE vehicle_tasks;"
              "DELETE FROM sqlite_sequence WHERE name='vehicle_tasks';"
              "ALTER TABLE vehicle_tasks_new RENAME TO vehicle_tasks;"
              "ALTER TABLE vehicle_task_members_new RENAME TO vehicle_task_members;"
              "CREATE INDEX vehicle_tasks_lib ON vehicle_tasks(lib_id);"
              "CREATE INDEX vehicle_task_members_vehicle ON vehicle_task_members(vehicle_id);");

} // namespace Vehicles
} // namespace Svc
