// The face access part of a new site: the terminals with their libraries and
// persons, the schema, and the pictures drawn for passes.
#include "FaceAccess.h"

#include "Beans.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Clock.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Pictures.h"
#include "../core/Store.h"
#include "../core/FacePhotos.h"
#include "../core/SiteKeys.h"

#include <QtCore/QBuffer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <sqlite3.h>

namespace Svc {
namespace FaceAccess {
namespace {

// Fills a new site's tables with face access data drawn from the site seed, and holds the person
// check and the pass pictures used afterwards. SeedSite reads the site's JSON in a fixed order:
// terminals, then libraries, which need a terminal row, then the persons of each library, and last
// SeedPasses, which picks from those persons. Names, numbers and pictures come from hashes of the
// seed, a constant for the purpose and a running number or pass id, so the same seed gives the
// same ones again. The migrations at the end create the tables that all of this writes.
const uint64_t kHashPerson = 0xACC0001;
const uint64_t kHashPassPicture = 0xACC0002;
// The gate and the person in DrawScene are placed in fixed pixels, so a change of this size moves
// the picture's edges but does not scale what is drawn.
const int kSceneWidth = 1280;
const int kSceneHeight = 720;
const uint64_t kHashSeedPass = 0xACC0003;
// Per terminal, spread evenly over one day: 86400 / 60 puts a pass every 1440 seconds.
const int kSeededPasses = 60;

// SeedSite picks from these two lists with the literal lengths 18 and 12. A shorter list without a
// changed literal would be read past its end, and names added to a longer one would never be
// picked.
const char* const kGivenNames[] = {"Ada", "Bruno", "Chen", "Dana", "Emil", "Fatima", "Goran", "Hana", "Ivo", "Jia",
                                   "Kai", "Leila", "Marek", "Nina", "Oskar", "Priya", "Quentin", "Rosa"};
const char* const kFamilyNames[] = {"Lindqvist", "Okoro", "Zhou", "Ferreira", "Nowak", "Ito", "Brandt", "Qureshi",
                                    "Santos", "Horvat", "Yang", "Dubois"};

// Gives -1 when no device has the name; callers must test for it before they build a library id
// from the result.
long long DeviceNamed(sqlite3* db, const QString& strName)
{
    Stmt st(db, "SELECT id FROM devices WHERE name=?1");
    st.Bind(1, strName);
    return st.Step() ? st.Int64(0) : -1;
}

// Logs the entry and hands back the code, so that a caller can refuse and return in one statement.
int Refuse(const QString& strWhat)
{
    SVC_LOG(4, QStringLiteral("Site access entry refused [%1]").arg(strWhat));
    return SVC_ERR_INVALID_PARAMETER;
}

QByteArray Jpeg(const QImage& image, int nQuality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", nQuality);
    return bytes;
}

// An empty text passes, which is what makes the ID and card numbers optional in CheckPerson. Only
// ASCII counts: a letter such as é or a full-width digit fails unless strMore names it.
bool OnlyLettersDigits(const QString& s, const QString& strMore)
{
    for (const QChar c : s) {
        const ushort u = c.unicode();
        const bool ascii = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        if (!ascii && !strMore.contains(c))
            return false;
    }
    return true;
}

// The passes of the last day at every terminal, so that the record pages
// open on a history: persons of the terminal and strangers, temperatures
// and masks drawn from the seed.
int SeedPasses(sqlite3* db, unsigned long long nSeed)
{
    const long long now = Clock::NowMs() / 1000;
    Stmt terminals(db, "SELECT device_id FROM access_terminals ORDER BY device_id");
    QList<long long> devices;
    while (terminals.Step())
        devices << terminals.Int64(0);
    // The loop above ends the same way after the last row and after a failed read; this tells the
    // two apart, so a failure is not taken for a short list of terminals.
    if (const int rc = terminals.Finished())
        return rc;
    // Runs on across terminals and is never reset, so the second terminal starts at 60 and gets
    // other passes than the first.
    int n = 0;
    for (long long dev : devices) {
        QList<long long> persons;
        Stmt list(db, "SELECT p.id FROM access_persons p JOIN access_libs l ON l.id=p.lib_id WHERE l.device_id=?1 ORDER BY p.id");
        list.Bind(1, dev);
        while (list.Step())
            persons << list.Int64(0);
        for (int i = 0; i < kSeededPasses; ++i, ++n) {
            const uint64_t h = SiteKeys::Hash(nSeed, kHashSeedPass, static_cast<uint64_t>(n));
            // Seven hash values in ten choose a person of this terminal, the rest a stranger with
            // id 0. The test for an empty list also keeps the modulo from dividing by zero.
            const long long person = (h % 10 < 7 && !persons.isEmpty()) ? persons.at(static_cast<int>((h >> 8) % persons.size())) : 0;
            const bool fever = (h >> 20) % 15 == 0;
            // In hundredths of a degree, as the column stores them: a fever lies between 37.60 and
            // 38.39, any other pass between 36.10 and 37.39.
            const long long temp = fever ? 3760 + static_cast<long long>((h >> 28) % 80) : 3610 + static_cast<long long>((h >> 28) % 130);
            // Of the 20 values, 0 to 14 store mask state 2, 15 to 17 store 1, and 18 and 19 store
            // 0.
            const int maskPick = static_cast<int>((h >> 40) % 20);
            // The one-row left side of the join yields a pass even when no person matches: id 0
            // finds nobody, so matched becomes 0 and COALESCE fills the columns that may not be
            // null.
            Stmt st(db, "INSERT INTO access_passes(device_id, time, person_id, lib_id, matched, temperature, mask, name, code, id_no,"
                        " ic_card, remarks)"
                        " SELECT ?1, ?2, COALESCE(p.id, 0), COALESCE(p.lib_id, 0), p.id IS NOT NULL, ?3, ?4, COALESCE(p.name, ''),"
                        " COALESCE(p.code, ''), COALESCE(p.id_no, ''), COALESCE(p.ic_card, ''), COALESCE(p.remarks, '')"
                        " FROM (SELECT 1) LEFT JOIN (SELECT * FROM access_persons WHERE id=?5) p");
            // The first pass lies exactly one day back and the last, i = 59, 1440 seconds before
            // now.
            st.Bind(1, dev)
                .Bind(2, now - 86400 + (i * 86400 / kSeededPasses))
                .Bind(3, temp)
                .Bind(4, maskPick < 15 ? 2 : maskPick < 18 ? 1
                                                           : 0)
                .Bind(5, person);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
    }
    return 0;
}

} // namespace

// A library id leads to its device, and the device decides. No terminal row is not an error: the
// result is 0 with bAccess false, so callers must look at both.
int IsAccessLibrary(sqlite3* db, long long lLibId, bool& bAccess)
{
    // Also a library deleted since: it is the terminal's to answer for.
    Stmt st(db, "SELECT 1 FROM access_terminals WHERE device_id=?1");
    st.Bind(1, DeviceOfLibrary(lLibId));
    bAccess = st.Step();
    return bAccess ? 0 : st.Finished();
}

// Returns the code of the first rule broken, so the order of the tests decides what a person with
// several faults is told. Name and code are required; ID number, card, remarks and photo may be
// empty.
int CheckPerson(const CFaceInfo& oFace)
{
    const QString name = QString::fromStdString(oFace.strName);
    if (name.isEmpty())
        return SVC_ERR_NAME_EMPTY;
    if (name.size() > kMaxName)
        return SVC_ERR_NAME_TOO_LONG;
    // The person dialog keeps these out of names; an import is told why.
    if (name.contains(QLatin1Char(',')) || name.contains(QLatin1Char('"')))
        return SVC_ERR_INVALID_PARAMETER;
    if (const int rc = CheckText(oFace.strName, Name(kMaxName)))
        return rc;
    // Has to be asked separately, since the character test below accepts an empty text.
    if (oFace.strPersonCode.isEmpty())
        return SVC_ERR_EMPTY_NUMBER;
    if (!OnlyLettersDigits(oFace.strPersonCode, QStringLiteral("_-")))
        return SVC_ERR_INVALID_NUMBER;
    if (oFace.strPersonCode.size() > kMaxNo)
        return SVC_ERR_NUMBER_TOO_LONG;
    const QString idNo = QString::fromStdString(oFace.strIdNo);
    if (!OnlyLettersDigits(idNo, QString()))
        return SVC_ERR_INVALID_ID_NUMBER;
    if (idNo.size() > kMaxIdNo)
        return SVC_ERR_ID_NUMBER_TOO_LONG;
    const QString card = QString::fromStdString(oFace.strICCard);
    if (!OnlyLettersDigits(card, QString()))
        return SVC_ERR_INVALID_IC_CARD_NUMBER;
    if (card.size() > kMaxIcCard)
        return SVC_ERR_IC_CARD_NUMBER_TOO_LONG;
    if (oFace.strRemarks.size() > kMaxRemarks)
        return SVC_ERR_REMARKS_TOO_LONG;
    if (const int rc = CheckText(oFace.strRemarks, Optional(kMaxRemarks)))
        return rc;
    if (const int rc = CheckFileName(oFace.oPic.strFileName))
        return rc;
    const QByteArray& photo = oFace.oPic.baData;
    if (!photo.isEmpty()) {
        // The byte limits come first, so a picture of the wrong size is refused before its format
        // and resolution are looked at.
        if (photo.size() < kMinPhotoBytes)
            return SVC_ERR_IMPORTED_IMAGE_TOO_SMALL;
        if (photo.size() > kMaxPhotoBytes)
            return SVC_ERR_IMPORTED_IMAGE_TOO_LARGE;
        return Pictures::Check(photo, Pictures::Formats::Jpeg, Pictures::kPhoto, SVC_ERR_IMAGE_NOT_JPG,
                               SVC_ERR_IMAGE_RESOLUTION_TOO_HIGH);
    }
    return 0;
}

// The index falls between 100000 and 149999, while SeedSite draws its persons from 5001 up. It
// depends on seed and pass id alone, so a pass shows the same face each time it is loaded; two
// passes may share one.
QByteArray DrawFace(unsigned long long nSeed, long long lPassId)
{
    // A stranger's face: the face library's drawing, numbered past its members.
    const int index = 100000 + static_cast<int>(SiteKeys::Hash(nSeed, kHashPassPicture, static_cast<uint64_t>(lPassId)) % 50000);
    return Faces::DrawPhoto(nSeed, index);
}

// Besides the JPEG, gives the face's left, top, right and bottom in nBox, in ten-thousandths of
// the picture's width or height. FillPass copies them into the record in that order.
QByteArray DrawScene(unsigned long long nSeed, long long lPassId, int nBox[4])
{
    const uint64_t h = SiteKeys::Hash(nSeed, kHashPassPicture + 1, static_cast<uint64_t>(lPassId));
    QImage image(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient floor(0, 0, 0, kSceneHeight);
    floor.setColorAt(0, QColor(92, 104, 118));
    floor.setColorAt(1, QColor(48, 52, 58));
    p.fillRect(image.rect(), floor);
    // The gate: two pillars and the terminal between them.
    p.fillRect(QRect(300, 120, 60, 600), QColor(170, 172, 176));
    p.fillRect(QRect(920, 120, 60, 600), QColor(170, 172, 176));
    p.fillRect(QRect(610, 260, 60, 120), QColor(30, 34, 40));
    // The person passing, somewhere between the pillars.
    const int cx = 460 + static_cast<int>(h % 360);
    // With cx from 460 to 819 the face stays between 400 and 879, clear of both pillars. The wider
    // body can overlap a pillar and is painted later, so it stands in front.
    const int top = 150 + static_cast<int>((h >> 12) % 60);
    const int faceW = 120, faceH = 150;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40 + static_cast<int>((h >> 20) % 120), 60, 90));
    // The body begins 160 pixels below top and is 420 high, so it always runs past the lower edge
    // of the picture.
    p.drawRoundedRect(QRect(cx - 110, top + faceH + 10, 220, 420), 40, 40);
    p.setBrush(QColor(226, 188, 160));
    p.drawEllipse(QRect(cx - faceW / 2, top, faceW, faceH));
    // Painting is finished before the image is encoded below.
    p.end();
    // Whole-number division rounds down. For cx = 460 and top = 150 the box is 3125, 2083, 4062,
    // 4166: the right edge is 520 * 10000 / 1280 = 4062.5, cut to 4062.
    nBox[0] = (cx - faceW / 2) * 10000 / kSceneWidth;
    nBox[1] = top * 10000 / kSceneHeight;
    nBox[2] = (cx + faceW / 2) * 10000 / kSceneWidth;
    nBox[3] = (top + faceH) * 10000 / kSceneHeight;
    return Jpeg(image, 80);
}

// Stops at the first entry it cannot store and returns its code; rows written before that are not
// removed here. JSON without an "access" object gives empty lists, so no terminals or libraries
// are added.
int SeedSite(sqlite3* db, unsigned long long nSeed, const QJsonObject& root)
{
    const QJsonObject access = root.value(QStringLiteral("access")).toObject();
    for (const QJsonValue& v : access.value(QStringLiteral("terminals")).toArray()) {
        const QJsonObject t = v.toObject();
        const QString name = t.value(QStringLiteral("device")).toString();
        const long long dev = DeviceNamed(db, name);
        const QJsonArray pace = t.value(QStringLiteral("passSeconds")).toArray();
        // Selecting from devices adds a row only if the device has the required category and sub
        // type. A device of another kind makes the statement succeed with no row, which is why the
        // number of changes is checked as well.
        Stmt st(db, "INSERT INTO access_terminals(device_id, max_libs, max_persons, pass_min, pass_max)"
                    " SELECT id, ?2, ?3, ?4, ?5 FROM devices WHERE id=?1 AND category=8 AND sub_type=12288");
        // Missing values fall back to 8 libraries, 3000 persons and a pass every 4 to 10 seconds;
        // a missing "passSeconds" list does the same, as reading past the end of a JSON array
        // gives an undefined value.
        st.Bind(1, dev)
            .Bind(2, t.value(QStringLiteral("maxLibraries")).toInt(8))
            .Bind(3, t.value(QStringLiteral("maxPersons")).toInt(3000))
            .Bind(4, pace.at(0).toInt(4))
            .Bind(5, pace.at(1).toInt(10));
        if (dev < 0 || !st.Exec() || sqlite3_changes(db) != 1)
            return Refuse(name);
    }
    // Counts through all libraries, so ids, codes and photo numbers do not repeat from one library
    // to the next.
    int person = 0;
    for (const QJsonValue& v : access.value(QStringLiteral("libraries")).toArray()) {
        const QJsonObject l = v.toObject();
        const QString devName = l.value(QStringLiteral("device")).toString();
        const QString libName = l.value(QStringLiteral("name")).toString();
        const long long dev = DeviceNamed(db, devName);
        Stmt number(db, "SELECT COUNT(*) FROM access_libs WHERE device_id=?1");
        number.Bind(1, dev);
        if (dev < 0 || libName.isEmpty() || libName.size() > kMaxLibName || !number.Step())
            return Refuse(devName + QLatin1Char('/') + libName);
        // The device id fills the upper 32 bits and the library's number on that device, from 1,
        // the lower ones. The second library of device 5 gets 5 * 4294967296 + 2 = 21474836482.
        const long long lib = static_cast<long long>((static_cast<unsigned long long>(dev) << 32) | static_cast<unsigned>(number.Int(0) + 1));
        Stmt st(db, "INSERT INTO access_libs(id, device_id, name, type) SELECT ?1, ?2, ?3, 3 FROM access_terminals WHERE device_id=?2");
        st.Bind(1, lib).Bind(2, dev).Bind(3, libName);
        // The select from access_terminals finds nothing for a device that exists but is no
        // terminal, so such a library is refused here too.
        if (!st.Exec() || sqlite3_changes(db) != 1)
            return Refuse(devName + QLatin1Char('/') + libName);
        const int count = l.value(QStringLiteral("persons")).toInt();
        for (int i = 0; i < count; ++i) {
            ++person;
            const uint64_t h = SiteKeys::Hash(nSeed, kHashPerson, static_cast<uint64_t>(person));
            // Hash remainders 0 and 0 give "Ada Lindqvist". There are 216 combinations, so names
            // can repeat; the code bound below is what differs for each person.
            const QString personName = QStringLiteral("%1 %2").arg(QLatin1String(kGivenNames[h % 18]), QLatin1String(kFamilyNames[(h >> 8) % 12]));
            Stmt f(db, "INSERT INTO access_persons(id, lib_id, name, code, id_no, ic_card, remarks, photo, photo_name)"
                       " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
            const long long id = kFirstPersonId + person - 1;
            // Person 1 gets code E0001 and photo number 5001. Every fourth person has no card and
            // every fifth a remark, so person 20 shows both cases.
            f.Bind(1, id)
                .Bind(2, lib)
                .Bind(3, personName)
                .Bind(4, QStringLiteral("E%1").arg(person, 4, 10, QLatin1Char('0')))
                .Bind(5, QStringLiteral("44030%1").arg((h >> 16) % 10000000000000ULL, 13, 10, QLatin1Char('0')))
                .Bind(6, person % 4 == 0 ? QString() : QStringLiteral("%1").arg((h >> 24) % 100000000ULL, 8, 10, QLatin1Char('0')))
                .Bind(7, person % 5 == 0 ? QStringLiteral("Night shift") : QString())
                .BindBlob(8, Faces::DrawPhoto(nSeed, 5000 + person))
                .Bind(9, QStringLiteral("person_%1.jpg").arg(person));
            if (!f.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
    }
    // Comes last because it reads back the terminals and persons inserted above.
    return SeedPasses(db, nSeed);
}

// Libraries and persons refer to their parents and are deleted with them, but access_passes has no
// foreign keys, so a pass outlasts its person and terminal. AUTOINCREMENT keeps a deleted person's
// id from being given to somebody else whom old passes would then point to. The sequence rows can
// be written only after the tables exist; the next pass id is then 8589934593.
SVC_MIGRATION("faceaccess", 1,
              "CREATE TABLE access_terminals(device_id INTEGER PRIMARY KEY REFERENCES devices(id) ON DELETE CASCADE,"
              " max_libs INTEGER NOT NULL, max_persons INTEGER NOT NULL, pass_min INTEGER NOT NULL DEFAULT 4,"
              " pass_max INTEGER NOT NULL DEFAULT 10);"
              "CREATE TABLE access_libs(id INTEGER PRIMARY KEY,"
              " device_id INTEGER NOT NULL REFERENCES access_terminals(device_id) ON DELETE CASCADE,"
              " name TEXT NOT NULL, type INTEGER NOT NULL DEFAULT 3);"
              "CREATE INDEX access_libs_device ON access_libs(device_id, id);"
              "CREATE TABLE access_persons(id INTEGER PRIMARY KEY AUTOINCREMENT,"
              " lib_id INTEGER NOT NULL REFERENCES access_libs(id) ON DELETE CASCADE,"
              " name TEXT NOT NULL, code TEXT NOT NULL, id_type INTEGER NOT NULL DEFAULT 0, id_no TEXT NOT NULL DEFAULT '',"
              " ic_card TEXT NOT NULL DEFAULT '', remarks TEXT NOT NULL DEFAULT '', photo BLOB, photo_name TEXT NOT NULL DEFAULT '');"
              "CREATE INDEX access_persons_lib ON access_persons(lib_id, id);"
              "CREATE TABLE access_passes(id INTEGER PRIMARY KEY AUTOINCREMENT, device_id INTEGER NOT NULL, time INTEGER NOT NULL,"
              " person_id INTEGER NOT NULL DEFAULT 0, lib_id INTEGER NOT NULL DEFAULT 0, matched INTEGER NOT NULL,"
              " temperature INTEGER NOT NULL DEFAULT 0, mask INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL DEFAULT '',"
              " code TEXT NOT NULL DEFAULT '', id_no TEXT NOT NULL DEFAULT '', ic_card TEXT NOT NULL DEFAULT '',"
              " remarks TEXT NOT NULL DEFAULT '');"
              "CREATE INDEX access_passes_time ON access_passes(time, id);"
              // Ids above 2^32 from the first row on.
              "INSERT INTO sqlite_sequence(name, seq) VALUES('access_persons', 4294967296), ('access_passes', 8589934592);");

// Each library keeps its person count, so that a terminal's capacity check
// reads a few library rows instead of counting all its persons on every
// add. Triggers keep it right whoever writes the persons, and a rolled back
// write takes its change of the count with it. (lib_id, code) finds a taken
// No. without walking the library.
SVC_MIGRATION("faceaccess", 2,
              "ALTER TABLE access_libs ADD COLUMN person_count INTEGER NOT NULL DEFAULT 0;"
              "UPDATE access_libs SET person_count=(SELECT COUNT(*) FROM access_persons p WHERE p.lib_id=access_libs.id);"
              "CREATE TRIGGER access_persons_added AFTER INSERT ON access_persons BEGIN"
              " UPDATE access_libs SET person_count=person_count+1 WHERE id=NEW.lib_id; END;"
              "CREATE TRIGGER access_persons_removed AFTER DELETE ON access_persons BEGIN"
              " UPDATE access_libs SET person_count=person_count-1 WHERE id=OLD.lib_id; END;"
              "CREATE TRIGGER access_persons_moved AFTER UPDATE OF lib_id ON access_persons BEGIN"
              " UPDATE access_libs SET person_count=person_count-1 WHERE id=OLD.lib_id;"
              " UPDATE access_libs SET person_count=person_count+1 WHERE id=NEW.lib_id; END;"
              "CREATE INDEX access_persons_code ON access_persons(lib_id, code);");

} // namespace FaceAccess
} // namespace Svc
