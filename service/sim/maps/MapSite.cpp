// The site's maps: each plan drawn into the picture folder from its
// description (ground, roads, areas with their labels, trees placed by the
// site's hash), stored with its hot spots and hot zones. Positions in the
// description are picture pixels from the top-left corner; the store keeps
// them around the picture centre, as the map view places them.
#include "Maps.h"

#include "CommonUtil.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Log.h"
#include "../core/PictureMemo.h"
#include "../core/Store.h"
#include "../core/SiteKeys.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <sqlite3.h>

namespace Svc {
namespace Maps {
namespace {

// Fixed part of the hash input for each tree, next to the map's seed and the tree's index. A
// different value would scatter the trees differently on plans drawn from an unchanged
// description.
const uint64_t kHashTree = 0x6d6170;

// Logs the reason and hands back the invalid parameter code, so a caller can refuse a description
// in one return statement. Failed writes return the database code instead and do not come through
// here.
int Refuse(const QString& strWhy)
{
    SVC_LOG(4, QStringLiteral("Site description refused: map %1").arg(strWhy));
    return SVC_ERR_INVALID_PARAMETER;
}

// The four numbers are x, y, width and height, not two corners. Entries that are missing or not
// numbers read as 0, so [100, 50, 300] gives a rectangle of no height instead of an error.
QRectF RectOf(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return QRectF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble());
}

// A missing or short array reads as 0 for the absent numbers, so a position left out lands on the
// top-left corner of the picture.
QPointF PointOf(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return QPointF(a.at(0).toDouble(), a.at(1).toDouble());
}

// Text needs the font database of a GUI application; without one (a bare
// service process) the plan is drawn without its labels.
bool CanDrawText()
{
    // With no application object at all, instance() is null and the cast yields null as well, so
    // the answer is still false.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Leaves its font and pen set on the painter. The drawing steps that follow set their own pen, and
// each label sets its own size, so nothing carries over as long as new steps do the same.
void DrawLabel(QPainter& p, const QRectF& rect, const QString& strText, int nPixels, const QColor& color)
{
    if (strText.isEmpty() || !CanDrawText())
        return;
    QFont font = p.font();
    // A size in pixels keeps the text in proportion to the plan, whose coordinates are pixels too;
    // a point size would vary with the resolution of the paint device.
    font.setPixelSize(nPixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, strText);
}

// Each road is two strokes on one line: the wide grey surface, then a thin dashed centre line over
// it. Roads are finished one by one, so where two cross, the later one covers the centre line of
// the earlier.
void DrawRoads(QPainter& p, const QJsonArray& roads)
{
    for (const QJsonValue& v : roads) {
        const QJsonObject r = v.toObject();
        const QLineF line(PointOf(r.value(QStringLiteral("from"))), PointOf(r.value(QStringLiteral("to"))));
        const double width = r.value(QStringLiteral("width")).toDouble(36);
        // Flat caps end the road exactly at its end points; square or round caps would lengthen it
        // by half its width at both ends.
        p.setPen(QPen(QColor(0x8a, 0x8f, 0x96), width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(line);
        p.setPen(QPen(QColor(0xf4, 0xf1, 0xe6), 3, Qt::DashLine, Qt::FlatCap));
        p.drawLine(line);
    }
}

void DrawParking(QPainter& p, const QRectF& rect)
{
    p.setPen(QPen(QColor(0xf4, 0xf4, 0xf4), 2));
    // The limit keeps a bay line from falling on or close to the right edge. With left 100 and
    // right 310 the lines stand at 130 to 280, since 310 is past the limit of 300.
    for (double x = rect.left() + 30; x < rect.right() - 10; x += 30) {
        p.drawLine(QPointF(x, rect.top() + 6), QPointF(x, rect.top() + rect.height() * 0.35));
        p.drawLine(QPointF(x, rect.bottom() - 6), QPointF(x, rect.bottom() - rect.height() * 0.35));
    }
}

// Areas are painted in the order of the description, so a room must be listed after the larger
// area it lies in or it is covered.
void DrawAreas(QPainter& p, const QJsonArray& areas)
{
    for (const QJsonValue& v : areas) {
        const QJsonObject a = v.toObject();
        const QRectF rect = RectOf(a.value(QStringLiteral("rect")));
        const QString kind = a.value(QStringLiteral("kind")).toString();
        // These colours stay in force for a kind that is missing or not named below, so an unknown
        // kind is still drawn, as a plain block.
        QColor fill(0xd8, 0xcf, 0xc0), edge(0x6b, 0x5e, 0x4e), text(0x3b, 0x33, 0x2a);
        int edgeWidth = 4;
        if (kind == QLatin1String("room")) {
            fill = QColor(0xf7, 0xf4, 0xee);
            edge = QColor(0x44, 0x44, 0x44);
            edgeWidth = 6;
        } else if (kind == QLatin1String("corridor")) {
            fill = QColor(0xe6, 0xe9, 0xec);
            // The edge has the colour of the fill, so a corridor shows no outline of its own.
            edge = QColor(0xe6, 0xe9, 0xec);
            edgeWidth = 1;
        } else if (kind == QLatin1String("parking")) {
            fill = QColor(0x9a, 0x9e, 0xa4);
            edge = QColor(0x70, 0x74, 0x7a);
            text = QColor(0xff, 0xff, 0xff);
        } else if (kind == QLatin1String("lawn")) {
            fill = QColor(0xa9, 0xcf, 0x8e);
            edge = QColor(0x86, 0xb0, 0x6a);
            text = QColor(0x2f, 0x55, 0x1c);
        }
        p.setPen(QPen(edge, edgeWidth));
        p.setBrush(fill);
        p.drawRect(rect);
        // Comes before the label so that the text lies over the bay lines. It changes the pen,
        // which the next area sets again.
        if (kind == QLatin1String("parking"))
            DrawParking(p, rect);
        // Labels stand at the top of their area, clear of the markers placed in it.
        const int textSize = a.value(QStringLiteral("textSize")).toInt(26);
        // A corridor is the exception: its label is centred in the whole area. Elsewhere the strip
        // starts 8 pixels below the top edge and is 1.6 times the text size high, 41.6 pixels for
        // the default 26, enough for one line.
        const QRectF labelRect = kind == QLatin1String("corridor") ? rect : QRectF(rect.x(), rect.y() + 8, rect.width(), textSize * 1.6);
        DrawLabel(p, labelRect, a.value(QStringLiteral("label")).toString(), textSize, text);
    }
}

// Position and radius come from the hash alone, so the same seed and size give the same trees. A
// tree that would touch a kept-clear rectangle is dropped and not placed again, so fewer than
// nCount may appear.
void DrawTrees(QPainter& p, const QSize& size, uint64_t nSeed, int nCount, const QList<QRectF>& keepClear)
{
    p.setPen(QPen(QColor(0x4f, 0x7f, 0x3a), 2));
    p.setBrush(QColor(0x6f, 0xa8, 0x55));
    for (int i = 0; i < nCount; ++i) {
        const uint64_t h = SiteKeys::Hash(nSeed, kHashTree, static_cast<uint64_t>(i));
        // Different bits of one hash give x, y and the radius, so the three do not simply follow
        // each other. Width and height are divisors here and must be above zero.
        const QPointF c(static_cast<double>(h % static_cast<uint64_t>(size.width())),
                        static_cast<double>((h >> 20) % static_cast<uint64_t>(size.height())));
        // The remainder is 0 to 9, which makes the radius 8 to 17 pixels.
        const double r = 8 + static_cast<double>((h >> 40) % 10);
        bool clear = true;
        // Growing the rectangle by the radius tests the whole crown through its centre. With a
        // left edge at 100 and a radius of 10, a centre at x 95 is dropped because the grown
        // rectangle starts at 90.
        for (const QRectF& rect : keepClear)
            clear = clear && !rect.adjusted(-r, -r, r, r).contains(c);
        if (clear)
            p.drawEllipse(c, r, r);
    }
}

void DrawCompass(QPainter& p, const QSize& size)
{
    // Measured from the bottom edge, so the arrow keeps to the lower left corner whatever the
    // height. On a plan 1000 high the centre is (60, 930) and the tip, 34 pixels up, is at 896.
    const QPointF c(60.0, size.height() - 70.0);
    QPainterPath arrow;
    arrow.moveTo(c + QPointF(0, -34));
    arrow.lineTo(c + QPointF(14, 18));
    // Returning to the centre between the two tail points cuts the notch into the arrow's base.
    arrow.lineTo(c);
    arrow.lineTo(c + QPointF(-14, 18));
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
    p.setBrush(QColor(0xc0, 0x39, 0x2b));
    p.drawPath(arrow);
    DrawLabel(p, QRectF(c.x() - 20, c.y() + 18, 40, 26), QStringLiteral("N"), 20, QColor(0x33, 0x33, 0x33));
}

// The plan of one map, drawn the same way from the same description.
QImage DrawPlan(const QJsonObject& map, uint64_t nSeed)
{
    const QJsonArray s = map.value(QStringLiteral("size")).toArray();
    // AddMap halves the same size, with the same defaults, to find the picture centre. Change the
    // defaults in both places, or the markers shift against the drawing.
    const QSize size(s.at(0).toInt(1600), s.at(1).toInt(1000));
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the ground must be filled before anything is drawn.
    image.fill(QColor(map.value(QStringLiteral("ground")).toString(QStringLiteral("#dfe8d2"))));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The order of the steps is the stacking order: roads lie lowest, areas cover the roads and
    // trees they overlap, and the compass and title stay on top.
    DrawRoads(p, map.value(QStringLiteral("roads")).toArray());
    const QJsonArray areas = map.value(QStringLiteral("areas")).toArray();
    // The rectangles trees must keep out of, gathered from areas and roads before the first tree
    // is drawn.
    QList<QRectF> built;
    for (const QJsonValue& v : areas)
        built << RectOf(v.toObject().value(QStringLiteral("rect")));
    for (const QJsonValue& v : map.value(QStringLiteral("roads")).toArray()) {
        const QJsonObject r = v.toObject();
        // A road may run leftwards or upwards, which gives a negative width or height until
        // normalized. From (500, 200) to (100, 200) the result spans x 70 to 530 and y 170 to 230.
        // A slanting road keeps its whole bounding box clear.
        built << QRectF(PointOf(r.value(QStringLiteral("from"))), PointOf(r.value(QStringLiteral("to")))).normalized().adjusted(-30, -30, 30, 30);
    }
    DrawTrees(p, size, nSeed, map.value(QStringLiteral("trees")).toInt(0), built);
    DrawAreas(p, areas);
    DrawCompass(p, size);
    DrawLabel(p, QRectF(20, 14, size.width() / 2.0, 44), map.value(QStringLiteral("title")).toString(), 30, QColor(0x22, 0x22, 0x22));
    return image;
}

// Carries the state of one site build: the connection, the site's seed and the picture count. It
// opens no transaction itself, so the caller's must enclose the whole build.
struct Seeder
{
    sqlite3* db;
    uint64_t nSeed;
    // Counts over all maps of the build, nested ones included, so file names do not collide. It is
    // also added to the seed, so inserting a map changes the file names and trees of the maps
    // after it.
    int nPictures = 0;

    // Gives -1 when no row is found, which AddSpot turns into a refusal of the description.
    long long DeviceId(const QString& strName)
    {
        Stmt st(db, "SELECT id FROM devices WHERE name=?1");
        st.Bind(1, strName);
        return st.Step() ? st.Int64(0) : -1;
    }

    // Serves both kinds of element: lLink is a channel or device id for a hot spot and a picture
    // id for a hot zone. Positions lose their fraction towards zero, so -120.7 is stored as -120.
    // Gives the new id, or -1.
    long long AddElement(long long lMapId, int nKind, const std::string& strName, long long lLink, const QPointF& pos,
                         int nColor, int nChnType)
    {
        Stmt st(db, "INSERT INTO map_elements(map_id, kind, name, link_id, pos_x, pos_y, color, chn_type)"
                    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        // clang-format off
        st.Bind(1, lMapId).Bind(2, nKind).Bind(3, strName).Bind(4, lLink).Bind(5, static_cast<int>(pos.x()))
            .Bind(6, static_cast<int>(pos.y())).Bind(7, nColor).Bind(8, nChnType);
        // clang-format on
        return st.Exec() ? sqlite3_last_insert_rowid(db) : -1;
    }

    // The picture of a map, drawn and stored: its id, or -1.
    long long AddPicture(const QJsonObject& map)
    {
        const QString file = QStringLiteral("site_map_%1.png").arg(++nPictures);
        const uint64_t seed = nSeed + static_cast<uint64_t>(nPictures);
        // Static, so it outlives the Seeder and later builds in the same process share it.
        static auto* memo = new PictureMemo;
        // The key holds the seed and the full description, the two arguments of DrawPlan. Nested
        // maps are part of that text, so a change in a sub map also changes the key of its
        // parents.
        const QByteArray png = memo->Get(QByteArray::number(static_cast<qulonglong>(seed)) + '/' + QJsonDocument(map).toJson(QJsonDocument::Compact), [&] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // A failed encoding becomes an empty array, which the check below takes as failure.
            return DrawPlan(map, seed).save(&buffer, "PNG") ? bytes : QByteArray();
        });
        QFile out(CCommonUtil::GetPicTempDir() + file);
        // A short write counts as failure too. The row is inserted only after the file is written,
        // so a stored picture does not name a file that failed.
        if (png.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(png) != png.size())
            return -1;
        out.close();
        Stmt st(db, "INSERT INTO map_pictures(name, file) VALUES(?1, ?2)");
        st.Bind(1, map.value(QStringLiteral("name")).toString().left(64)).Bind(2, file);
        return st.Exec() ? sqlite3_last_insert_rowid(db) : -1;
    }

    int AddSpot(long long lMapId, const QJsonObject& spot, const QPointF& origin)
    {
        const QString device = spot.value(QStringLiteral("device")).toString();
        const long long devId = DeviceId(device);
        if (devId < 0)
            return Refuse(QStringLiteral("hot spot of [%1]").arg(device));
        const int kind = spot.value(QStringLiteral("kind")).toInt(CHN_TYPE_VIDEO);
        long long link = devId;
        Stmt name(db, kind == CHN_TYPE_DEVICE ? "SELECT name FROM devices WHERE id=?1" : "SELECT name FROM channels WHERE id=?1");
        // The channel's id is computed, not looked up, from device, kind and index, where index 1
        // is the default. The name query then proves that such a channel exists.
        if (kind != CHN_TYPE_DEVICE)
            link = SiteKeys::ChannelId(devId, kind, spot.value(QStringLiteral("index")).toInt(1));
        name.Bind(1, link);
        if (!name.Step())
            return Refuse(QStringLiteral("hot spot [%1] of [%2]").arg(link).arg(device));
        // Moves the position from the top-left corner to the centre: (200, 100) on a 1600 by 1000
        // plan becomes (-600, -400).
        const QPointF pos = PointOf(spot.value(QStringLiteral("at"))) - origin;
        // The hot spot takes the stored name of its channel or device, as it stands at the time of
        // the build.
        if (AddElement(lMapId, kPointHotSpot, name.Text(0), link, pos, spot.value(QStringLiteral("color")).toInt(0), kind) < 0)
            return SVC_ERR_DB_OPERATION_FAILED;
        return 0;
    }

    // A map with everything on it; lParent 0 for a top-level map, whose
    // position on no parent is its own picture's centre.
    int AddMap(long long lParent, int nLayer, const QJsonObject& map, const QPointF& at)
    {
        // Checked before anything is drawn or stored for this map. Top-level maps are layer 0, so
        // layer 6 is the last one accepted.
        if (nLayer > kMaxLayer)
            return Refuse(QStringLiteral("[%1] nested too deep").arg(map.value(QStringLiteral("name")).toString()));
        const long long picture = AddPicture(map);
        if (picture < 0)
            return SVC_ERR_DB_OPERATION_FAILED;
        // The element comes first because the maps row takes over its id; hot spots and sub maps
        // then use that id as their map_id.
        const long long id = AddElement(lParent, kPointHotZone, map.value(QStringLiteral("name")).toString().toStdString(), picture, at,
                                        map.value(QStringLiteral("color")).toInt(4), CHN_TYPE_SIGNAL_SOURCE);
        // The zoom a map first opens at: the whole plan in a usual window.
        Stmt st(db, "INSERT INTO maps(id, layer, zoom) VALUES(?1, ?2, ?3)");
        // A zoom outside the range is pulled to its nearer end, so 1000 is stored as 450; a
        // missing one becomes 400.
        st.Bind(1, id).Bind(2, nLayer).Bind(3, qBound(kZoomMin, map.value(QStringLiteral("zoom")).toInt(400), kZoomMax));
        if (id < 0 || !st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        const QJsonArray s = map.value(QStringLiteral("size")).toArray();
        // Whole-number halves, so an odd width of 1601 puts the centre at 800.
        const QPointF origin(s.at(0).toInt(1600) / 2, s.at(1).toInt(1000) / 2);
        for (const QJsonValue& v : map.value(QStringLiteral("spots")).toArray())
            if (const int rc = AddSpot(id, v.toObject(), origin))
                return rc;
        // Sub maps are built depth first, each with its zone placed around this map's centre. The
        // first error ends the loops on all levels and is returned unchanged.
        for (const QJsonValue& v : map.value(QStringLiteral("zones")).toArray()) {
            const QJsonObject zone = v.toObject();
            if (const int rc = AddMap(id, nLayer + 1, zone.value(QStringLiteral("map")).toObject(),
                                      PointOf(zone.value(QStringLiteral("at"))) - origin))
                return rc;
        }
        return 0;
    }
};

} // namespace

// Builds the top-level maps in order and stops at the first error, leaving it to the caller to
// undo the rows already stored. A missing seed reads as 0. JSON numbers are doubles, so a seed
// stays exact only up to 2^53.
int SeedSite(sqlite3* db, const QJsonObject& root)
{
    Seeder seeder{db, static_cast<uint64_t>(root.value(QStringLiteral("seed")).toDouble())};
    for (const QJsonValue& v : root.value(QStringLiteral("maps")).toArray())
        if (const int rc = seeder.AddMap(0, 0, v.toObject(), QPointF()))
            return rc;
    return 0;
}

} // namespace Maps
} // namespace Svc
