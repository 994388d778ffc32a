// Pictures of structured records, drawn from the record: the cut-outs that
// travel with a record and the whole scene fetched through GetSystemPicture.
// Drawn on QImage, so any service thread may draw.
#include "Structured.h"

#include "Beans.h"
#include "SvcResult.h"

#include "../core/ScenePictures.h"
#include "../core/Store.h"
#include "../core/Service.h"

#include <QtCore/QBuffer>
#include <QtCore/QCache>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <mutex>

#include <sqlite3.h>

namespace Svc {
namespace Structured {
namespace {

// Prefix of the references SceneReference writes and ParseSceneReference accepts, and the key
// under which Resolve is registered. All three share this constant, so changing it leaves
// references already handed out unreadable.
const char kScheme[] = "structpic:";
// DrawScene places its bands, houses and boxes at fixed pixel positions meant for 1280 by 720 (the
// road fills rows 360 to 719), so a new size needs those numbers changed too.
const int kSceneWidth = 1280;
const int kSceneHeight = 720;

// The named colours in the order of the vehicle and plate colour codes
// (0 Black .. 18 Gradated Green, 19 Other). Garment colours count the same
// names from 1, so each table has its own lookup below.
const QColor kNamedColors[] = {
    QColor(25, 25, 25),    // Black
    QColor(245, 245, 245), // White
    QColor(128, 128, 128), // Gray
    QColor(200, 30, 30),   // Red
    QColor(30, 60, 200),   // Blue
    QColor(230, 210, 30),  // Yellow
    QColor(245, 140, 20),  // Orange
    QColor(120, 75, 35),   // Brown
    QColor(30, 150, 50),   // Green
    QColor(130, 50, 170),  // Purple
    QColor(30, 200, 210),  // Cyan
    QColor(245, 150, 190), // Pink
    QColor(185, 215, 230), // Transparent
    QColor(200, 200, 210), // Silvery White
    QColor(60, 60, 70),    // Dark
    QColor(235, 225, 185), // Light
    QColor(165, 160, 150), // No Color
    QColor(170, 210, 40),  // Yellow&Green
    QColor(90, 175, 120),  // Gradated Green
    QColor(150, 110, 130), // Other
};
// Index of the last entry of kNamedColors, used both as the fallback and as the bound of the
// lookups below; it has to move with the table.
const int kOtherColor = 19;
const QColor kUnknownColor(110, 116, 124);

// Vehicle body and plate colour codes: 0 Black .. 18, anything else Other.
QColor VehicleCodeColor(int nCode)
{
    // Code 18 gives Gradated Green; 19, 40 and -1 all give entry 19, so a stored code can never
    // index outside the table.
    return kNamedColors[nCode >= 0 && nCode < kOtherColor ? nCode : kOtherColor];
}

// Garment colour codes: 1 Black .. 20 Other; 0 and unknown codes a neutral grey.
QColor GarmentColor(int nCode)
{
    // One lower than the code: 1 reads entry 0 (Black), 20 reads entry 19 (Other), and 0 or 21
    // falls to the grey.
    return nCode >= 1 && nCode <= kOtherColor + 1 ? kNamedColors[nCode - 1] : kUnknownColor;
}

// Encodes in memory at quality 82. The buffer writes into bytes without owning it, so bytes is
// declared first and outlives it.
QByteArray Jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 82);
    return bytes;
}

// A standing figure in the box: garments and hair from the codes.
void DrawFigure(QPainter& p, const QRect& box, const Row& r)
{
    // All parts are fractions of the box, so one routine serves the person cut-out, a rider and
    // the scene. The 96 by 192 cut-out gives an 88 by 184 box at (4, 4): head radius 14, hip at
    // row 105, knee at row 142.
    const int w = box.width();
    const int h = box.height();
    const int headR = w / 6;
    const QPoint head(box.center().x(), box.top() + headR + h / 40);
    p.setPen(Qt::NoPen);
    // Legs: trousers reach the shoes, shorts stop at the knee.
    const int hip = box.top() + h * 55 / 100;
    const int knee = box.top() + h * 75 / 100;
    // Bare legs go down first at full length and the garment is painted over them, so shorts
    // (lower type 1) leave skin showing below the knee.
    p.setBrush(QColor(220, 180, 150));
    p.drawRect(QRect(box.center().x() - w / 5, hip, w / 6, box.bottom() - hip - h / 20));
    p.drawRect(QRect(box.center().x() + w / 30, hip, w / 6, box.bottom() - hip - h / 20));
    p.setBrush(GarmentColor(r.a[kLowerColor]));
    const int legEnd = r.a[kLowerType] == 1 ? knee : box.bottom() - h / 20;
    p.drawRect(QRect(box.center().x() - w / 5, hip, w / 6, legEnd - hip));
    p.drawRect(QRect(box.center().x() + w / 30, hip, w / 6, legEnd - hip));
    // Painted after the legs because the shoes are taller than the gap left under them: in the
    // cut-out the legs end near row 178 and the shoes start at 174, which hides the leg ends.
    p.setBrush(r.a[kShoe] == 1 ? QColor(90, 60, 30) : QColor(40, 40, 40));
    p.drawRect(QRect(box.center().x() - w / 5 - 2, box.bottom() - h / 14, w / 6 + 4, h / 14));
    p.drawRect(QRect(box.center().x() + w / 30 - 2, box.bottom() - h / 14, w / 6 + 4, h / 14));
    // Body and arms: long sleeves cover the arms.
    const QRect body(box.center().x() - w / 4, head.y() + headR, w / 2, hip - head.y() - headR + 2);
    // Bare arms first, as with the legs; a short sleeve then covers only the upper part. For a
    // body 71 pixels high the arm is 63 long and a short sleeve 23.
    p.setBrush(QColor(220, 180, 150));
    p.drawRect(QRect(body.left() - w / 9, body.top() + 4, w / 10, body.height() * 9 / 10));
    p.drawRect(QRect(body.right() + 1, body.top() + 4, w / 10, body.height() * 9 / 10));
    p.setBrush(GarmentColor(r.a[kUpperColor]));
    const int sleeve = r.a[kSleeve] == 2 ? body.height() * 9 / 10 : body.height() / 3;
    p.drawRect(QRect(body.left() - w / 9, body.top() + 4, w / 10, sleeve));
    p.drawRect(QRect(body.right() + 1, body.top() + 4, w / 10, sleeve));
    p.drawRoundedRect(body, 6, 6);
    // Head and hair.
    p.setBrush(QColor(225, 190, 160));
    p.drawEllipse(head, headR, headR);
    p.setBrush(QColor(50, 35, 25));
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 to 180 *
    // 16 is the upper half of the ellipse.
    p.drawChord(QRect(head.x() - headR - 1, head.y() - headR - 2, 2 * headR + 2, 2 * headR), 0, 180 * 16);
    if (r.a[kHair] == 1)
        p.drawRect(QRect(head.x() - headR - 1, head.y() - 2, headR / 2, headR * 2));
    // Bag: a handbag at the hand, a backpack behind the shoulder.
    if (r.a[kBag] == 1) {
        p.setBrush(QColor(150, 60, 40));
        p.drawRect(QRect(body.right() + 2, body.bottom() - h / 12, w / 6, h / 10));
    } else if (r.a[kBag] == 2) {
        p.setBrush(QColor(40, 90, 60));
        p.drawRoundedRect(QRect(body.left() - w / 6, body.top() + 6, w / 7, body.height() / 2), 3, 3);
    }
}

// Paints back to front: face, hair, eyes, glasses, mouth. Only the hair and glasses codes of the
// record change the result; eye and lens sizes are fixed in pixels and suit the 100 by 120
// cut-out.
void DrawFace(QPainter& p, const QRect& box, const Row& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 190, 160));
    const QRect face = box.adjusted(box.width() / 6, box.height() / 8, -box.width() / 6, -box.height() / 12);
    p.drawEllipse(face);
    p.setBrush(QColor(50, 35, 25));
    p.drawChord(face.adjusted(-3, -6, 3, 0), 0, 180 * 16);
    if (r.a[kHair] == 1) {
        p.drawRect(QRect(face.left() - 3, face.center().y() - 4, face.width() / 6, face.height() / 2));
        p.drawRect(QRect(face.right() - face.width() / 6 + 3, face.center().y() - 4, face.width() / 6, face.height() / 2));
    }
    const int eyeY = face.top() + face.height() * 45 / 100;
    const int dx = face.width() / 5;
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPoint(face.center().x() - dx, eyeY), 3, 3);
    p.drawEllipse(QPoint(face.center().x() + dx, eyeY), 3, 3);
    if (r.a[kGlasses] != 0) {
        p.setBrush(r.a[kGlasses] == 2 ? QColor(20, 20, 20) : Qt::NoBrush);
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.drawEllipse(QPoint(face.center().x() - dx, eyeY), 8, 6);
        p.drawEllipse(QPoint(face.center().x() + dx, eyeY), 8, 6);
        // Joins the inner edges of the two lenses, which have a horizontal radius of 8. With the
        // cut-out's face width of 62, dx is 12 and the bridge is 8 pixels long.
        p.drawLine(face.center().x() - dx + 8, eyeY, face.center().x() + dx - 8, eyeY);
        p.setPen(Qt::NoPen);
    }
    p.setPen(QPen(QColor(150, 70, 60), 2));
    // From 200 degrees through 270 to 340, the lower part of the ellipse, which makes a smile.
    p.drawArc(QRect(face.center().x() - dx, face.top() + face.height() * 62 / 100, 2 * dx, face.height() / 8), 200 * 16,
              140 * 16);
}

// Wheels and frame are strokes without a fill, so the second rear wheel of type 2 shows through
// the first. Types 3 and up get a red frame and a solid body bar on top.
void DrawNonMotor(QPainter& p, const QRect& box, const Row& r)
{
    const int wheelR = box.width() / 6;
    const int y = box.bottom() - wheelR - 4;
    const QPoint back(box.left() + wheelR + 6, y);
    const QPoint front(box.right() - wheelR - 6, y);
    p.setPen(QPen(QColor(30, 30, 30), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(back, wheelR, wheelR);
    p.drawEllipse(front, wheelR, wheelR);
    if (r.a[kNonMotorType] == 2) // three wheels: a second rear wheel
        p.drawEllipse(back + QPoint(wheelR / 2, 0), wheelR, wheelR);
    const QColor frame = r.a[kNonMotorType] >= 3 ? QColor(190, 50, 50) : QColor(40, 120, 200);
    p.setPen(QPen(frame, 5));
    p.drawLine(back, QPoint(box.center().x(), y - wheelR));
    p.drawLine(QPoint(box.center().x(), y - wheelR), front);
    p.drawLine(front, QPoint(front.x() - 6, y - 2 * wheelR));
    if (r.a[kNonMotorType] >= 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(frame);
        p.drawRoundedRect(QRect(back.x() - 4, y - wheelR - 10, front.x() - back.x(), 16), 6, 6);
    }
    // One figure stands for any number of riders, dressed from the same record's garment codes. It
    // comes last because DrawFigure leaves its own pen and brush on the painter.
    if (r.nRiders > 0)
        DrawFigure(p, QRect(box.center().x() - box.width() / 5, box.top(), box.width() * 2 / 5, box.height() * 3 / 4), r);
}

// Builds the vehicle from the shell rectangle; cabin, window, wheels and plate are all placed
// relative to it. The plate here is only a patch of its colour, while its text appears in
// PlateImage.
void DrawVehicle(QPainter& p, const QRect& box, const Row& r)
{
    p.setPen(Qt::NoPen);
    const QColor body = VehicleCodeColor(r.a[kVehicleColor]);
    const bool big = r.a[kVehicleType] >= 5; // trucks, buses and vans stand taller
    // Both shapes end two thirds down the box (1/6 + 1/2 or 1/3 + 1/3), so the wheels stand at the
    // same height for either. The tall shell leaves exactly the sixth above it that the cabin
    // needs.
    const QRect shell(box.left() + 6, box.top() + box.height() / (big ? 6 : 3), box.width() - 12, box.height() / (big ? 2 : 3));
    p.setBrush(body);
    p.drawRoundedRect(shell, 10, 10);
    p.setBrush(body.darker(115));
    // The cabin rises a sixth of the box above the shell but is a fifth high, so it overlaps the
    // shell and no gap shows between them.
    p.drawRoundedRect(QRect(shell.left() + shell.width() / 5, shell.top() - box.height() / 6, shell.width() * 3 / 5,
                            box.height() / 5),
                      8, 8);
    p.setBrush(QColor(150, 190, 220));
    p.drawRect(QRect(shell.left() + shell.width() / 4, shell.top() - box.height() / 8, shell.width() / 2, box.height() / 9));
    p.setBrush(QColor(25, 25, 25));
    const int wheelR = box.height() / 9;
    p.drawEllipse(QPoint(shell.left() + shell.width() / 5, shell.bottom()), wheelR, wheelR);
    p.drawEllipse(QPoint(shell.right() - shell.width() / 5, shell.bottom()), wheelR, wheelR);
    p.setBrush(VehicleCodeColor(r.a[kPlateColor]));
    p.drawRect(QRect(shell.center().x() - shell.width() / 8, shell.bottom() - shell.height() / 3, shell.width() / 4,
                     shell.height() / 5));
}

QImage PlateImage(const Row& r)
{
    QImage image(140, 44, QImage::Format_RGB32);
    const QColor bg = VehicleCodeColor(r.a[kPlateColor]);
    image.fill(QColor(20, 20, 20));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(QRect(3, 3, 134, 38), 4, 4);
    // Text contrasts with the plate: Yellow has lightness (230 + 30) / 2 = 130 and gets dark
    // letters, Blue has (200 + 30) / 2 = 115 and gets light ones.
    p.setPen(bg.lightness() > 128 ? QColor(20, 20, 20) : QColor(245, 245, 245));
    QFont font;
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(3, 3, 134, 38), Qt::AlignCenter, QString::fromStdString(r.strPlate));
    return image;
}

// Turns a scene reference back into its picture: parse, find the record, draw. A malformed
// reference is refused before the store is touched, and oPic is written only once the record has
// been loaded.
int Resolve(const CAlarmSnapshotPic& oRef, CPicFile& oPic)
{
    int kind = 0;
    long long time = 0;
    long long id = 0;
    if (!ParseSceneReference(oRef.strPicUrl, kind, time, id))
        return SVC_ERR_INVALID_PARAMETER;
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    Row row;
    if (const int rc = LoadRow(db, kind, time, id, row))
        return rc;
    oPic.baData = DrawScene(row);
    oPic.strFileName = QStringLiteral("scene_%1.jpg").arg(id);
    oPic.strPath = oRef.strPicUrl;
    return 0;
}

// Runs while this unit's statics are initialised, so no explicit setup call is needed to connect
// the scheme with Resolve.
const bool kRegistered = ScenePictures::Register(kScheme, Resolve);

// Reads an unsigned number at nPos and moves past it; false when no digit is there. It stops after
// 18 digits, which always fit a long long. A 19th digit stays unread and fails the caller's check
// for a colon or the end.
bool ReadDigits(const std::string& s, size_t& nPos, long long& n)
{
    const size_t start = nPos;
    n = 0;
    while (nPos < s.size() && s[nPos] >= '0' && s[nPos] <= '9' && nPos - start < 18)
        n = n * 10 + (s[nPos++] - '0');
    return nPos > start;
}

} // namespace

// Any nWhich other than plate, face, person and non-motor is drawn as a vehicle, both in the size
// choice and in the switch. A new kind of cut-out has to be added to both.
QByteArray DrawCutout(const Row& oRow, int nWhich)
{
    if (nWhich == kPicPlate)
        return Jpeg(PlateImage(oRow));
    const QSize size = nWhich == kPicFace       ? QSize(100, 120)
                       : nWhich == kPicPerson   ? QSize(96, 192)
                       : nWhich == kPicNonMotor ? QSize(160, 180)
                                                : QSize(240, 160);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(96, 102, 110));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect box = image.rect().adjusted(4, 4, -4, -4);
    switch (nWhich) {
    case kPicFace: DrawFace(p, box, oRow); break;
    case kPicPerson: DrawFigure(p, box, oRow); break;
    case kPicNonMotor: DrawNonMotor(p, box, oRow); break;
    default: DrawVehicle(p, box, oRow); break;
    }
    // Painting is finished before the image is read for encoding.
    p.end();
    return Jpeg(image);
}

// Draws the full scene, or returns it from a small cache. The picture depends only on the record,
// so it comes out the same each time it is drawn.
QByteArray DrawScene(const Row& oRow)
{
    static std::mutex mutex;
    // Each entry is inserted with the default cost of 1, so up to sixteen encoded scenes are kept
    // and the least recently used goes first.
    static QCache<long long, QByteArray> cache(16);
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The cache owns what the pointer refers to and a later insert may delete it, so the bytes
        // are copied out while the lock is still held.
        if (const QByteArray* hit = cache.object(oRow.lId))
            return *hit;
    }
    QImage image(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A street seen from above the pavement: sky, houses, pavement, road.
    p.fillRect(QRect(0, 0, kSceneWidth, 200), QColor(170, 195, 220));
    // Every house ends at row 260 whatever its height, because the top moves down by as much as
    // the height shrinks. The pavement, filled afterwards from row 200, covers their lower ends.
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRect(i * 220 + 10, 60 + (i % 3) * 25, 200, 200 - (i % 3) * 25), QColor(150 + i * 12, 140, 130 - i * 8));
    p.fillRect(QRect(0, 200, kSceneWidth, 160), QColor(175, 170, 160));
    p.fillRect(QRect(0, 360, kSceneWidth, 360), QColor(80, 82, 86));
    p.setPen(QPen(QColor(235, 235, 235), 6, Qt::DashLine));
    p.drawLine(0, 540, kSceneWidth, 540);
    // Spreads neighbouring ids along the street while a given record keeps its place. The product
    // wraps as unsigned, so x stays within 120 to 1019; id 1 leaves remainder 61 and stands at
    // 181.
    const uint64_t h = static_cast<uint64_t>(oRow.lId) * 2654435761u;
    const int x = 120 + static_cast<int>(h % 900);
    QRect box;
    switch (oRow.nKind) {
    case kKindVehicle:
        box = QRect(x, 400, 300, 200);
        DrawVehicle(p, box, oRow);
        break;
    case kKindNonMotor:
        box = QRect(x, 300, 200, 220);
        DrawNonMotor(p, box, oRow);
        break;
    default:
        box = QRect(x, 150, 110, 230);
        DrawFigure(p, box, oRow);
        break;
    }
    // The analysed object framed, as the camera's overlay marks it.
    p.setPen(QPen(QColor(60, 220, 90), 3));
    // The drawing helpers leave a brush set, and without this the frame would be filled over the
    // object.
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(-6, -6, 6, 6));
    p.end();
    const QByteArray bytes = Jpeg(image);
    // The lock is not held while drawing, so two threads may draw the same scene at once; the
    // later insert just replaces an equal picture. The cache takes ownership of the new array.
    std::lock_guard<std::mutex> lock(mutex);
    cache.insert(oRow.lId, new QByteArray(bytes));
    return bytes;
}

// Writes kind, time and id in decimal: kind 1, time 1700000000 and id 42 give
// structpic:1:1700000000:42. ParseSceneReference must accept the same order and separators.
std::string SceneReference(const Row& oRow)
{
    return kScheme + std::to_string(oRow.nKind) + ":" + std::to_string(oRow.nTime) + ":" + std::to_string(oRow.lId);
}

// Accepts exactly the form SceneReference writes, with nothing after the id. nTime and lId may
// already be overwritten when it returns false, so callers may use the outputs only on true.
bool ParseSceneReference(const std::string& strRef, int& nKind, long long& nTime, long long& lId)
{
    (void)kRegistered;
    const size_t n = sizeof(kScheme) - 1;
    if (strRef.size() > n + 48 || strRef.compare(0, n, kScheme) != 0)
        return false;
    size_t pos = n;
    long long kind = 0;
    // The kind is compared as a long long before the cast to int, so a huge number cannot wrap
    // into a valid kind. The size test comes before the read of the separator, and that read also
    // steps over it.
    if (!ReadDigits(strRef, pos, kind) || kind > kKindVehicle || pos >= strRef.size() || strRef[pos++] != ':')
        return false;
    if (!ReadDigits(strRef, pos, nTime) || pos >= strRef.size() || strRef[pos++] != ':')
        return false;
    if (!ReadDigits(strRef, pos, lId) || pos != strRef.size())
        return false;
    nKind = static_cast<int>(kind);
    return true;
}

// Finds one record by group, time, id and kind together, so a reference whose kind or time does
// not match its id finds nothing. oRow is left as it was unless a row is found.
int LoadRow(sqlite3* db, int nKind, long long nTime, long long lId, Row& oRow)
{
    std::string sql = "SELECT kind, chn_id, riders, plate, logo";
    // Attribute columns follow the five fixed ones, so attribute i is result column 5 + i; another
    // fixed column would shift the reads at the end.
    for (int i = 0; i < kAttrCount; ++i)
        sql += std::string(", ") + Column(i);
    sql += " FROM struct_records WHERE grp=?1 AND time=?2 AND id=?3 AND kind=?4";
    Stmt st(db, sql.c_str());
    st.Bind(1, GroupOf(nKind)).Bind(2, nTime).Bind(3, lId).Bind(4, nKind);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    // Resets the caller's row first, so no value of an earlier record survives in a field this
    // query does not fill.
    oRow = Row();
    oRow.nKind = st.Int(0);
    oRow.lId = lId;
    oRow.nTime = nTime;
    oRow.lChnId = st.Int64(1);
    oRow.nRiders = st.Int(2);
    oRow.strPlate = st.Text(3);
    oRow.strLogo = st.Text(4);
    for (int i = 0; i < kAttrCount; ++i)
        oRow.a[i] = st.Int(5 + i);
    return 0;
}

} // namespace Structured
} // namespace Svc
