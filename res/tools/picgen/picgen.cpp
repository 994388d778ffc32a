// picgen: makes the client's pictures from the mapping table res/tools/pictures.txt.
//
//   picgen <table> <icon theme folder> <resource folder> <res folder> <qrc file>
//
// Theme icons (symbolic SVGs) are recoloured by rewriting their colours and
// rendered at the table's size; names without a fitting icon are drawn here
// (glyph:...), and animations (anim:...) are drawn frame by frame and written
// as GIF. Everything for the resource collection goes below <resource folder>
// and is listed in <qrc file>; custom/ and custom_pic/ go below <res folder>.
// Every still picture also comes drawn at twice the size, as "<name>@2x":
// Qt takes that one on a screen of device pixel ratio 2 (style sheets,
// icons), so that pictures are as sharp there as the text.

#include "gif_writer.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextStream>
#include <QtCore/QtMath>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtSvg/QSvgGenerator>
#include <QtSvg/QSvgRenderer>

#include <cstdio>
#include <functional>

namespace {

// Stands for a colour placeholder while a glyph is drawn into an SVG.
const QColor kSentinel(0xFE, 0x01, 0xFE);

// One picture line of the table, its four columns in order, with the size column split into canvas
// and icon.
struct Row
{
    QString name;
    // The size of the whole picture; icon is the side of the square that is centred in it. Both
    // are in the table's units, before any doubling for the @2x form.
    QSize canvas;
    int icon = 0;
    // Either "glyph:kind:argument", "anim:kind", or the name of a theme icon without its
    // "-symbolic.svg" ending.
    QString source;
    // The name of a role, not a colour value; ColourText turns the role into a colour once the
    // variant is known.
    QString colour;
    // Kept because a missing icon is noticed only after the whole table has been read, when the
    // message must still say which line asked for it.
    int line = 0;
};

// The three colours of an @role line, in the order of its columns. A value may be a placeholder
// such as "$CustomColor1$" instead of a colour; GlyphSvg and TwiceTheSize handle those apart.
struct Role
{
    QString white, black, common;
};

[[noreturn]] void Fail(const QString& text)
{
    std::fprintf(stderr, "picgen: %s\n", qPrintable(text));
    std::exit(1);
}

// Takes "WxH/icon" with the last two parts optional: "24x18/16" gives a canvas of 24 by 18 with an
// icon of 16, "24x18" an icon of 18, the shorter side, and "24" a square filled by its icon.
QSize ParseSize(const QString& text, int* icon)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    const QStringList wh = parts[0].split(QLatin1Char('x'));
    const int w = wh[0].toInt();
    const int h = wh.size() > 1 ? wh[1].toInt() : w;
    *icon = parts.size() > 1 ? parts[1].toInt() : qMin(w, h);
    return QSize(w, h);
}

// The alarm level colours of the alarm lists' rows (levels 1 to 5), so
// that a level's filter button shows the colour of its rows.
QColor LevelColour(int level)
{
    // qBound keeps the index within the five entries: 0, or an argument that is no number and so
    // reads as 0, takes the colour of level 1, and 9 that of level 5.
    static const char* const colours[] = {"#F80000", "#FFB452", "#FFD739", "#01C5FE", "#017DFE"};
    return QColor(QLatin1String(colours[qBound(1, level, 5) - 1]));
}

QFont GlyphFont(qreal pixelSize, bool bold = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // The size is in pixels rather than points, so a label keeps its share of the glyph whatever
    // resolution the paint device reports. The floor of 6 is also where the shrinking loops stop.
    f.setPixelSize(qMax(6, qRound(pixelSize)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Text scaled down until it fits the rectangle.
void FitText(QPainter& p, const QRectF& r, const QString& text, qreal size)
{
    QFont f = GlyphFont(size);
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(text) > r.width())
        f.setPixelSize(f.pixelSize() - 1);
    // Only the font is set here. The text is drawn with the pen the caller left in the painter, so
    // a caller chooses the text colour before the call.
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, text);
}

void DrawGrid(QPainter& p, const QRectF& r, const QString& arg, const QColor& c, qreal lw)
{
    // A pen paints half its width on either side of its path. Drawing the box in by lw / 2 puts
    // the outer edge of the frame on r, where it is not cut off.
    const QRectF box = r.adjusted(lw / 2, lw / 2, -lw / 2, -lw / 2);
    p.setPen(QPen(c, lw));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    bool ok = false;
    const int n = arg.toInt(&ok);
    // A square number is a regular grid: 9 has the root 3, and 3 * 3 is 9. For 6 the root rounds
    // to 2, 2 * 2 is not 6, and the special layouts below get their turn. 1 draws the frame alone.
    const int root = ok ? qRound(std::sqrt(double(n))) : 0;
    auto lines = [&](int cols, int rows, const QRectF& area) {
        // Starts at 1 and stops before cols, because the outer edges are already drawn by the
        // frame.
        for (int i = 1; i < cols; ++i)
            p.drawLine(QPointF(area.left() + area.width() * i / cols, area.top()),
                       QPointF(area.left() + area.width() * i / cols, area.bottom()));
        for (int i = 1; i < rows; ++i)
            p.drawLine(QPointF(area.left(), area.top() + area.height() * i / rows),
                       QPointF(area.right(), area.top() + area.height() * i / rows));
    };
    if (ok && root * root == n) {
        lines(root, root, box);
    } else if (ok && n == 2) {
        lines(2, 1, box);
    } else if (ok && n == 3) {
        // One large pane at the left, two stacked at its right.
        const qreal mid = box.left() + box.width() / 2;
        p.drawLine(QPointF(mid, box.top()), QPointF(mid, box.bottom()));
        p.drawLine(QPointF(mid, box.center().y()), QPointF(box.right(), box.center().y()));
    } else if (ok && (n == 6 || n == 8)) {
        // One large pane and small ones along its right and bottom.
        const int k = n == 6 ? 3 : 4;
        // For 6 the box is cut into 3 by 3 cells: one pane of 2 by 2 cells, and 3 + 3 - 1 = 5
        // small ones, as the right column and bottom row share a corner. For 8 it is 4 by 4 cells,
        // with a pane of 3 by 3 and 7 small ones.
        const qreal cw = box.width() / k, ch = box.height() / k;
        for (int i = 1; i < k; ++i) {
            p.drawLine(QPointF(box.left() + (k - 1) * cw, box.top() + i * ch), QPointF(box.right(), box.top() + i * ch));
            p.drawLine(QPointF(box.left() + i * cw, box.top() + (k - 1) * ch), QPointF(box.left() + i * cw, box.bottom()));
        }
        // These two long lines bound the large pane; the loop above drew only short strokes within
        // the right column and the bottom row.
        p.drawLine(QPointF(box.left() + (k - 1) * cw, box.top()), QPointF(box.left() + (k - 1) * cw, box.bottom()));
        p.drawLine(QPointF(box.left(), box.top() + (k - 1) * ch), QPointF(box.right(), box.top() + (k - 1) * ch));
    } else {
        // Layouts without a regular grid show their name.
        QString label = arg;
        label.replace(QLatin1Char('_'), QLatin1Char('-'));
        if (arg == QLatin1String("custom"))
            label = QStringLiteral("+");
        else if (arg == QLatin1String("edit"))
            label = QStringLiteral("…");
        else if (arg == QLatin1String("MN"))
            label = QStringLiteral("M×N");
        p.setPen(c);
        FitText(p, box.adjusted(lw, lw, -lw, -lw), label, box.height() * 0.55);
    }
}

void DrawArrow(QPainter& p, const QRectF& r, const QString& dir, const QColor& c)
{
    p.setPen(QPen(c, qMax<qreal>(1.0, r.width() / 16)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const QPointF ctr = r.center();
    // "stop" puts a square into the ring and returns before the angles are looked up, where the
    // word is not listed and would come out as an arrow to the right.
    if (dir == QLatin1String("stop")) {
        const qreal s = r.width() * 0.18;
        p.drawRect(QRectF(ctr.x() - s, ctr.y() - s, 2 * s, 2 * s));
        return;
    }
    static const QHash<QString, qreal> angles = {
        // clang-format off
        {QStringLiteral("right"), 0},     {QStringLiteral("right-down"), 45}, {QStringLiteral("down"), 90},
        {QStringLiteral("left-down"), 135}, {QStringLiteral("left"), 180},      {QStringLiteral("left-up"), 225},
        {QStringLiteral("up"), 270},      {QStringLiteral("right-up"), 315}};
    // clang-format on
    const qreal a = angles.value(dir, 0);
    // The head is described around the origin, pointing right: its tip at s, its two wings behind,
    // and a notch between them at -s * 0.25.
    const qreal s = r.width() * 0.3;
    QPainterPath path;
    path.moveTo(s, 0);
    path.lineTo(-s * 0.6, -s * 0.75);
    path.lineTo(-s * 0.25, 0);
    path.lineTo(-s * 0.6, s * 0.75);
    path.closeSubpath();
    p.save();
    // Moved first and turned second, so that the head spins about the centre of r. In the reverse
    // order it would swing round the painter's origin. save and restore keep the change away from
    // later drawing.
    p.translate(ctr);
    p.rotate(a);
    p.drawPath(path);
    p.restore();
}

// Leaves its own pen and brush in the painter, as the other shape helpers here do, so a caller
// sets both again before it draws more.
void DrawCheck(QPainter& p, const QRectF& r, const QColor& c, qreal lw)
{
    p.setPen(QPen(c, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52);
    path.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72);
    path.lineTo(r.left() + r.width() * 0.78, r.top() + r.height() * 0.30);
    p.drawPath(path);
}

void DrawPerson(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal w = r.width();
    p.drawEllipse(QRectF(r.center().x() - w * 0.2, r.top() + w * 0.1, w * 0.4, w * 0.4));
    QPainterPath body;
    // The shoulders are a rounded box from 0.58 to 1.08 of the width, so in a square r they reach
    // past the bottom. Intersecting with r cuts that part off and ends the figure in a flat edge.
    body.addRoundedRect(QRectF(r.left() + w * 0.12, r.top() + w * 0.58, w * 0.76, w * 0.5), w * 0.3, w * 0.3);
    QPainterPath clip;
    clip.addRect(r);
    p.drawPath(body.intersected(clip));
}

void DrawCar(QPainter& p, const QRectF& r, const QColor& c)
{
    const qreal w = r.width(), h = r.height();
    // All measures are fractions of the width, so y is shifted to centre a w by w square in r:
    // with 20 by 30 the drawing starts 5 below the top.
    const qreal x = r.left(), y = r.top() + (h - w) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath body;
    body.moveTo(x + w * 0.05, y + w * 0.72);
    body.lineTo(x + w * 0.05, y + w * 0.5);
    body.lineTo(x + w * 0.18, y + w * 0.45);
    body.lineTo(x + w * 0.3, y + w * 0.25);
    body.lineTo(x + w * 0.7, y + w * 0.25);
    body.lineTo(x + w * 0.82, y + w * 0.45);
    body.lineTo(x + w * 0.95, y + w * 0.5);
    body.lineTo(x + w * 0.95, y + w * 0.72);
    body.closeSubpath();
    QPainterPath windows;
    windows.addRect(QRectF(x + w * 0.34, y + w * 0.31, w * 0.14, w * 0.14));
    windows.addRect(QRectF(x + w * 0.52, y + w * 0.31, w * 0.14, w * 0.14));
    // The windows are cut out of the body rather than painted on it, so whatever lies behind the
    // picture shows through them.
    p.drawPath(body.subtracted(windows));
    p.drawEllipse(QPointF(x + w * 0.27, y + w * 0.75), w * 0.11, w * 0.11);
    p.drawEllipse(QPointF(x + w * 0.73, y + w * 0.75), w * 0.11, w * 0.11);
}

void DrawBike(QPainter& p, const QRectF& r, const QColor& c)
{
    // Heights are fractions of the width too, measured from the top of r without any centring, so
    // the drawing counts on a square r.
    const qreal w = r.width();
    const qreal lw = qMax<qreal>(1.0, w / 12);
    p.setPen(QPen(c, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF a(r.left() + w * 0.22, r.top() + w * 0.66), b(r.left() + w * 0.78, r.top() + w * 0.66);
    p.drawEllipse(a, w * 0.17, w * 0.17);
    p.drawEllipse(b, w * 0.17, w * 0.17);
    QPainterPath frame;
    frame.moveTo(a);
    frame.lineTo(r.left() + w * 0.45, r.top() + w * 0.66);
    frame.lineTo(r.left() + w * 0.62, r.top() + w * 0.38);
    frame.lineTo(b);
    frame.moveTo(r.left() + w * 0.45, r.top() + w * 0.66);
    frame.lineTo(r.left() + w * 0.36, r.top() + w * 0.38);
    frame.lineTo(r.left() + w * 0.62, r.top() + w * 0.38);
    frame.moveTo(r.left() + w * 0.3, r.top() + w * 0.34);
    frame.lineTo(r.left() + w * 0.42, r.top() + w * 0.34);
    p.drawPath(frame);
}

// Draws a glyph of the given kind into r.
void DrawGlyph(QPainter& p, const QRectF& r, const QString& kind, const QString& arg, const QColor& c)
{
    // The stroke grows with the glyph in whole units: a width of 24 gives 2, and 16 gives 1,
    // rounded from 1.33. It never drops below 1, which would look faint.
    const qreal lw = qMax<qreal>(1.0, qRound(r.width() / 12.0));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (kind == QLatin1String("label")) {
        const QRectF box = r.adjusted(lw / 2, r.height() * 0.18, -lw / 2, -r.height() * 0.18);
        p.setPen(QPen(c, lw));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, lw * 1.5, lw * 1.5);
        p.setPen(c);
        FitText(p, box.adjusted(lw, 0, -lw, 0), arg, box.height() * 0.7);
    } else if (kind == QLatin1String("grid")) {
        // A tenth off the top and the bottom makes the grid wider than high, like a screen: 20 by
        // 20 becomes 20 by 16.
        DrawGrid(p, r.adjusted(0, r.height() * 0.1, 0, -r.height() * 0.1), arg, c, lw);
    } else if (kind == QLatin1String("fisheye")) {
        p.setPen(QPen(c, lw));
        p.setBrush(Qt::NoBrush);
        const QRectF ring = r.adjusted(lw / 2, lw / 2, -lw / 2, -lw / 2);
        p.drawEllipse(ring);
        // Without an argument the ring gets a solid centre; with one, the text takes that place,
        // drawn in a narrower box that keeps it off the curve.
        if (arg.isEmpty()) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(r.center(), r.width() * 0.2, r.height() * 0.2);
        } else {
            p.setPen(c);
            FitText(p, ring.adjusted(lw * 1.5, 0, -lw * 1.5, 0), arg, r.height() * 0.34);
        }
    } else if (kind == QLatin1String("arrow")) {
        DrawArrow(p, r, arg, c);
    } else if (kind == QLatin1String("step")) {
        const QRectF disc = r.adjusted(lw, lw, -lw, -lw);
        // The open ring is left for an empty argument in a real colour. With an argument, or with
        // the placeholder colour, the disc is filled; a tick or text on it is white.
        if (c == kSentinel || arg == QLatin1String("ok") || !arg.isEmpty()) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(disc);
            if (arg == QLatin1String("ok"))
                DrawCheck(p, disc.adjusted(disc.width() * 0.15, disc.height() * 0.15, -disc.width() * 0.15, -disc.height() * 0.15),
                          Qt::white, lw * 1.5);
            else if (!arg.isEmpty()) {
                p.setPen(Qt::white);
                FitText(p, disc, arg, disc.height() * 0.55);
            }
        } else {
            p.setPen(QPen(c, lw * 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(disc);
        }
    } else if (kind == QLatin1String("level")) {
        // The fill depends on the level alone. c is not used here, so the colour role in the table
        // does not change this glyph.
        const QColor lc = LevelColour(arg.toInt());
        p.setPen(Qt::NoPen);
        p.setBrush(lc);
        QPainterPath shield;
        const qreal w = r.width();
        shield.moveTo(r.left() + w * 0.5, r.top());
        shield.lineTo(r.right(), r.top() + w * 0.18);
        shield.lineTo(r.right() - w * 0.06, r.top() + w * 0.62);
        shield.lineTo(r.left() + w * 0.5, r.bottom());
        shield.lineTo(r.left() + w * 0.06, r.top() + w * 0.62);
        shield.lineTo(r.left(), r.top() + w * 0.18);
        shield.closeSubpath();
        p.drawPath(shield);
        p.setPen(Qt::white);
        FitText(p, r, arg, r.height() * 0.62);
    } else if (kind == QLatin1String("pagebtn")) {
        p.setPen(QPen(c, 1));
        p.setBrush(Qt::NoBrush);
        // A pen of width 1 running along half units covers whole pixels, which keeps the border
        // crisp at the table's size.
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    } else if (kind == QLatin1String("dot")) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(r.center(), r.width() * 0.3, r.height() * 0.3);
    } else if (kind == QLatin1String("rect")) {
        const QRectF box = r.adjusted(r.width() * 0.12, r.height() * 0.2, -r.width() * 0.12, -r.height() * 0.2);
        p.setPen(QPen(c, lw, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Half the side of a corner handle: each one is a square of 2 * h centred on its corner,
        // three strokes wide.
        const qreal h = lw * 1.5;
        for (const QPointF& pt : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            p.drawRect(QRectF(pt.x() - h, pt.y() - h, 2 * h, 2 * h));
    } else if (kind == QLatin1String("corner")) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        QPainterPath tri;
        tri.moveTo(r.topLeft());
        tri.lineTo(r.topRight());
        tri.lineTo(r.bottomLeft());
        tri.closeSubpath();
        p.drawPath(tri);
        // "plain": the client writes its own word over it.
        if (arg != QLatin1String("plain")) {
            p.setPen(Qt::white);
            FitText(p, QRectF(r.left(), r.top(), r.width() / 2, r.height() / 2), QStringLiteral("L"), r.height() * 0.3);
        }
    } else if (kind == QLatin1String("car")) {
        DrawCar(p, r, c);
    } else if (kind == QLatin1String("bike")) {
        DrawBike(p, r, c);
    } else if (kind == QLatin1String("door")) {
        const QRectF d = r.adjusted(r.width() * 0.22, r.height() * 0.06, -r.width() * 0.22, -r.height() * 0.06);
        p.setPen(QPen(c, lw));
        p.setBrush(Qt::NoBrush);
        p.drawRect(d);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(d.right() - d.width() * 0.25, d.center().y()), lw, lw);
    } else if (kind == QLatin1String("dome")) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const qreal w = r.width();
        p.drawRect(QRectF(r.left() + w * 0.1, r.top() + w * 0.22, w * 0.8, w * 0.14));
        QPainterPath dome;
        dome.moveTo(r.left() + w * 0.18, r.top() + w * 0.4);
        // Qt measures arc angles counter-clockwise from the right, so starting at 180 and sweeping
        // 180 runs from the left end through the bottom to the right end: the lower half of the
        // circle, hanging below the mounting plate.
        dome.arcTo(QRectF(r.left() + w * 0.18, r.top() + w * 0.1, w * 0.64, w * 0.64), 180, 180);
        dome.closeSubpath();
        QPainterPath lens;
        lens.addEllipse(QPointF(r.center().x(), r.top() + w * 0.56), w * 0.1, w * 0.1);
        // The lens is a hole in the dome, not a shape of another colour, so the glyph still needs
        // just one colour.
        p.drawPath(dome.subtracted(lens));
    } else if (kind == QLatin1String("timepoint")) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        QPainterPath tri;
        tri.moveTo(r.topLeft());
        tri.lineTo(r.topRight());
        tri.lineTo(r.center().x(), r.bottom());
        tri.closeSubpath();
        p.drawPath(tri);
    } else if (kind == QLatin1String("timetip")) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.7), 2, 2);
        QPainterPath tri;
        // The pointer begins at 0.69 of the height, just inside the bubble, which ends at 0.7. The
        // overlap hides the seam that antialiasing would leave between two shapes that merely
        // touch.
        tri.moveTo(r.center().x() - r.width() * 0.2, r.top() + r.height() * 0.69);
        tri.lineTo(r.center().x() + r.width() * 0.2, r.top() + r.height() * 0.69);
        tri.lineTo(r.center().x(), r.bottom());
        tri.closeSubpath();
        p.drawPath(tri);
    } else if (kind == QLatin1String("line")) {
        p.setPen(QPen(c, lw * 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + lw, r.center().y()), QPointF(r.right() - lw, r.center().y()));
    } else if (kind == QLatin1String("chart")) {
        // "bars": three columns on a base line; otherwise a rising polyline.
        p.setPen(QPen(c, lw * 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
        const qreal w = r.width();
        const qreal h = r.height();
        if (arg == QLatin1String("bars")) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            // Shares of the height. Column i starts at 0.1 + 0.3 * i of the width, so at 0.1, 0.4
            // and 0.7, and is 0.2 wide. Lifting it by lw keeps it from covering the base line.
            const qreal heights[] = {0.45, 0.8, 0.6};
            for (int i = 0; i < 3; ++i)
                p.drawRect(QRectF(r.left() + w * (0.1 + 0.3 * i), r.bottom() - h * heights[i] - lw, w * 0.2, h * heights[i]));
        } else {
            p.setBrush(Qt::NoBrush);
            const QPointF points[] = {QPointF(r.left() + w * 0.05, r.bottom() - h * 0.3), QPointF(r.left() + w * 0.35, r.bottom() - h * 0.7),
                                      QPointF(r.left() + w * 0.65, r.bottom() - h * 0.45), QPointF(r.right() - w * 0.05, r.bottom() - h * 0.9)};
            p.drawPolyline(points, 4);
        }
    } else if (kind == QLatin1String("logo")) {
        // "mark": the ring alone, centred (a square logo).
        const bool markOnly = arg == QLatin1String("mark");
        // Every part of the logo is measured in h. For the lone ring that is the shorter side, so
        // the ring fits a canvas of any shape; with the name beside it, the height decides.
        const qreal h = markOnly ? qMin(r.width(), r.height()) : r.height();
        const QRectF mark = markOnly ? QRectF(r.center().x() - h * 0.4, r.center().y() - h * 0.4, h * 0.8, h * 0.8)
                                     : QRectF(r.left() + h * 0.1, r.top() + h * 0.1, h * 0.8, h * 0.8);
        p.setPen(QPen(c, h * 0.09));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(mark);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(mark.center(), h * 0.16, h * 0.16);
        p.drawEllipse(QPointF(mark.right() - h * 0.2, mark.top() + h * 0.2), h * 0.06, h * 0.06);
        if (markOnly)
            return;
        p.setPen(c);
        // The name gets the space left between the ring and the right edge. It is shrunk by a loop
        // of its own rather than by FitText, which centres its text, while this has to start next
        // to the ring.
        const QRectF textRect(mark.right() + h * 0.22, r.top(), r.right() - mark.right() - h * 0.3, h);
        QFont f = GlyphFont(h * 0.56);
        while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(QStringLiteral("Corvane")) > textRect.width())
            f.setPixelSize(f.pixelSize() - 1);
        p.setFont(f);
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Corvane"));
    } else if (kind == QLatin1String("portrait")) {
        QColor panel = c;
        // An alpha of 40 out of 255 leaves the panel as a faint tint, so the figure drawn over it
        // in the full colour stands out.
        panel.setAlpha(40);
        p.setPen(Qt::NoPen);
        p.setBrush(panel);
        p.drawRect(r);
        const qreal s = qMin(r.width(), r.height()) * 0.62;
        // The square for the figure rests on the bottom edge of r, so the flat cut of the
        // shoulders made by DrawPerson falls on the edge of the picture.
        DrawPerson(p, QRectF(r.center().x() - s / 2, r.bottom() - s, s, s), c);
    } else if (kind == QLatin1String("checkbox") || kind == QLatin1String("radio")) {
        const QRectF box = r.adjusted(1.5, 1.5, -1.5, -1.5);
        const bool checked = arg == QLatin1String("checked");
        const bool radio = kind == QLatin1String("radio");
        p.setPen(QPen(c, 1));
        // Only a ticked checkbox is filled, because its tick is drawn in white on top. A radio
        // button stays open and gets a dot in its own colour.
        p.setBrush(checked && !radio ? QBrush(c) : QBrush(Qt::NoBrush));
        if (radio)
            p.drawEllipse(box);
        else
            p.drawRoundedRect(box, 2, 2);
        if (checked && radio) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(box.center(), box.width() * 0.25, box.height() * 0.25);
        } else if (checked) {
            DrawCheck(p, box, Qt::white, 1.6);
        }
    } else if (kind == QLatin1String("chevron")) {
        p.setPen(QPen(c, lw * 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // y grows downwards, so with dy = 1 the middle point lies below the two ends and the
        // chevron points down. "up" flips the sign; any other argument means down.
        const qreal dy = arg == QLatin1String("up") ? -1 : 1;
        QPainterPath path;
        path.moveTo(r.left() + r.width() * 0.25, r.center().y() - dy * r.height() * 0.12);
        path.lineTo(r.center().x(), r.center().y() + dy * r.height() * 0.14);
        path.lineTo(r.right() - r.width() * 0.25, r.center().y() - dy * r.height() * 0.12);
        p.drawPath(path);
    } else if (kind == QLatin1String("cross")) {
        // "full" spans the canvas: a small close mark that must still read.
        const qreal inset = arg == QLatin1String("full") ? 0.12 : 0.25;
        // In the full form the stroke is a seventh of the width but at least 1.4: a mark of 14
        // gets 2, one of 7 gets 1.4 instead of 1.
        p.setPen(QPen(c, arg == QLatin1String("full") ? qMax<qreal>(1.4, r.width() / 7.0) : lw * 1.5, Qt::SolidLine, Qt::RoundCap));
        const QRectF x = r.adjusted(r.width() * inset, r.height() * inset, -r.width() * inset, -r.height() * inset);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
    } else {
        // A misspelt kind in the table ends the run here instead of producing an empty picture.
        Fail(QStringLiteral("unknown glyph [%1]").arg(kind));
    }
}

// ---- animations ------------------------------------------------------------

QVector<QRgb> BuildPalette(const QVector<QImage>& frames)
{
    // Counts the colours over all frames together, as they share one table. Pixels below half
    // opacity are left out, since the writer makes them transparent. The lines are read as QRgb,
    // so the frames must be 32-bit images such as NewFrame makes.
    QHash<QRgb, int> counts;
    for (const QImage& f : frames)
        for (int y = 0; y < f.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(f.constScanLine(y));
            for (int x = 0; x < f.width(); ++x)
                if (qAlpha(line[x]) >= 128)
                    ++counts[(line[x] & 0xF8F8F8u) | 0xFF000000u];
        }
    QVector<QPair<int, QRgb>> sorted;
    // Counts are negated so that an ascending sort puts the most frequent colour first. Equal
    // counts are ordered by colour value, which gives the same palette on each run although QHash
    // has no fixed order.
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        sorted.append(qMakePair(-it.value(), it.key()));
    std::sort(sorted.begin(), sorted.end());
    QVector<QRgb> palette;
    // Masking with 0xF8 grouped each channel in steps of 8, and adding 4 puts the entry in the
    // middle of its step: 0x10 to 0x17 all become 0x14, at most 4 away. Rare colours beyond the
    // 255th are dropped and later matched to the nearest entry.
    for (int i = 0; i < sorted.size() && palette.size() < 255; ++i)
        palette.append(sorted[i].second | 0x040404u);
    // Frames without a single opaque pixel still give a palette of one entry, so the caller never
    // hands on an empty one.
    if (palette.isEmpty())
        palette.append(0xFF000000u);
    return palette;
}

QImage NewFrame(const QSize& size)
{
    // Straight alpha: edge pixels keep their colour and only lose opacity.
    QImage img(size, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so without this the areas no shape covers would show
    // random pixels.
    img.fill(Qt::transparent);
    return img;
}

// Every branch sets *delay, in milliseconds, and makes all its frames in the given size, as
// GifWriter needs. Nothing is written here; main builds the palette from the finished frames.
QVector<QImage> Animate(const QString& kind, const QSize& size, const QColor& c, int* delay)
{
    QVector<QImage> frames;
    const QRectF r(0, 0, size.width(), size.height());
    if (kind == QLatin1String("spinner")) {
        *delay = 80;
        const int n = 12;
        for (int f = 0; f < n; ++f) {
            QImage img = NewFrame(size);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            const qreal rad = r.width() * 0.36, dot = r.width() * 0.075;
            for (int i = 0; i < n; ++i) {
                // How many frames ago dot i was the leading one: in frame 0, dot 0 has age 0 and
                // dot 11 has (0 - 11 + 12) % 12 = 1. Adding n keeps the left side of % from going
                // negative.
                const int age = (f - i + n) % n;
                const qreal t = age / qreal(n);
                QColor col = c;
                // Older dots fade towards white instead of losing opacity, because a GIF pixel is
                // either opaque or fully transparent and a soft fade would be cut off at one half.
                col = QColor::fromRgbF(c.redF() + (1 - c.redF()) * t * 0.8, c.greenF() + (1 - c.greenF()) * t * 0.8,
                                       c.blueF() + (1 - c.blueF()) * t * 0.8);
                // Subtracting a quarter turn puts dot 0 at the top. As y grows downwards, rising
                // angles run clockwise, and so does the leading dot.
                const qreal a = 2 * M_PI * i / n - M_PI / 2;
                p.setPen(Qt::NoPen);
                p.setBrush(col);
                p.drawEllipse(QPointF(r.center().x() + rad * std::cos(a), r.center().y() + rad * std::sin(a)),
                              dot * (1.0 - t * 0.5), dot * (1.0 - t * 0.5));
            }
            frames.append(img);
        }
    } else if (kind == QLatin1String("download")) {
        *delay = 120;
        for (int f = 0; f < 8; ++f) {
            QImage img = NewFrame(size);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            const qreal w = r.width();
            p.setPen(QPen(c, qMax<qreal>(1.0, w / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(w * 0.12, w * 0.7), QPointF(w * 0.12, w * 0.9), QPointF(w * 0.88, w * 0.9),
                                      QPointF(w * 0.88, w * 0.7)}));
            // The arrow sinks from 0.05 to 0.35 of the width over the eight frames, then jumps
            // back up. At its lowest, the tip is at 0.77, still above the floor of the tray at
            // 0.9.
            const qreal y = w * (0.05 + 0.3 * f / 7.0);
            p.drawLine(QPointF(w / 2, y), QPointF(w / 2, y + w * 0.4));
            p.drawPolyline(QPolygonF({QPointF(w * 0.3, y + w * 0.22), QPointF(w / 2, y + w * 0.42), QPointF(w * 0.7, y + w * 0.22)}));
            frames.append(img);
        }
    } else if (kind == QLatin1String("alarm")) {
        *delay = 120;
        for (int f = 0; f < 8; ++f) {
            QImage img = NewFrame(size);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            // Eight steps of an eighth of a turn make one full sine wave, so the last frame leads
            // back to the first without a jump. pulse is 0.5 in frame 0, 1 in frame 2 and 0 in
            // frame 6.
            const qreal pulse = 0.5 + 0.5 * std::sin(f * M_PI / 4);
            QColor col = c;
            col = col.lighter(100 + int(pulse * 40));
            const qreal w = r.width();
            p.setPen(Qt::NoPen);
            p.setBrush(col);
            // The radius swings between 0.36 and 0.46 of the width, so at its largest the disc
            // still stays within the frame.
            const qreal s = w * (0.36 + 0.1 * pulse);
            p.drawEllipse(r.center(), s, s);
            p.setPen(Qt::white);
            FitText(p, r, QStringLiteral("!"), w * 0.6);
            frames.append(img);
        }
    } else if (kind == QLatin1String("record")) {
        *delay = 500;
        for (int f = 0; f < 2; ++f) {
            QImage img = NewFrame(size);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(c, 1));
            // The two frames share one outline and differ only in the filling, so the mark blinks
            // without changing its size.
            p.setBrush(f == 0 ? QBrush(c) : QBrush(Qt::NoBrush));
            p.drawEllipse(r.center(), r.width() * 0.32, r.height() * 0.32);
            frames.append(img);
        }
    } else if (kind == QLatin1String("pause")) {
        *delay = 500;
        for (int f = 0; f < 2; ++f) {
            QImage img = NewFrame(size);
            QPainter p(&img);
            QColor col = f == 0 ? c : c.darker(160);
            p.fillRect(QRectF(r.width() * 0.25, r.height() * 0.2, r.width() * 0.18, r.height() * 0.6), col);
            p.fillRect(QRectF(r.width() * 0.57, r.height() * 0.2, r.width() * 0.18, r.height() * 0.6), col);
            frames.append(img);
        }
    } else if (kind == QLatin1String("hourglass")) {
        *delay = 250;
        for (int f = 0; f < 4; ++f) {
            QImage img = NewFrame(size);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 3; ++i) {
                // Frame f lights the first f dots: none in frame 0 and all three in frame 3, after
                // which the loop starts again.
                p.setBrush(i < f ? c : c.darker(220));
                p.drawEllipse(QPointF(r.width() * (0.2 + 0.3 * i), r.center().y()), r.width() * 0.1, r.width() * 0.1);
            }
            frames.append(img);
        }
    } else if (kind == QLatin1String("wave")) {
        *delay = 250;
        for (int f = 0; f < 4; ++f) {
            QImage img = NewFrame(size);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            const qreal w = r.width();
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(QPointF(w * 0.2, w * 0.5), w * 0.1, w * 0.1);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(c, qMax<qreal>(1.0, w / 12), Qt::SolidLine, Qt::RoundCap));
            // Frame f has f arcs, from none to three, with radii of 0.25, 0.47 and 0.69 of the
            // width around the small dot. The widest reaches to 0.89 of the width.
            for (int i = 0; i < f; ++i) {
                const qreal rad = w * (0.25 + 0.22 * i);
                // drawArc counts in sixteenths of a degree, hence the factor 16. The arc runs from
                // -45 over 90 degrees, which centres it on the right-hand side.
                p.drawArc(QRectF(w * 0.2 - rad, w * 0.5 - rad, 2 * rad, 2 * rad), -45 * 16, 90 * 16);
            }
            frames.append(img);
        }
    } else if (kind == QLatin1String("confetti")) {
        *delay = 80;
        struct Piece
        {
            qreal x, y, vy, vx, angle, spin, w, h;
            QColor colour;
        };
        static const char* const colours[] = {"#F06178", "#FFB94B", "#32C577", "#3D8EEB", "#B07CF0", "#FFFFFF"};
        // The fixed seed gives the same pieces on each run, so building again from the same table
        // does not change the picture.
        QRandomGenerator rng(1440900);
        QVector<Piece> pieces;
        for (int i = 0; i < 220; ++i) {
            Piece pc;
            pc.x = rng.bounded(r.width());
            pc.y = rng.bounded(r.height());
            pc.vy = 20 + rng.bounded(40.0);
            pc.vx = -8 + rng.bounded(16.0);
            pc.angle = rng.bounded(360.0);
            pc.spin = -30 + rng.bounded(60.0);
            pc.w = 8 + rng.bounded(10.0);
            pc.h = 4 + rng.bounded(6.0);
            // The bound must equal the number of entries in colours above; a colour added there is
            // not used until this number grows with it.
            pc.colour = QColor(QLatin1String(colours[rng.bounded(6)]));
            pieces.append(pc);
        }
        for (int f = 0; f < 16; ++f) {
            QImage img = NewFrame(size);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            for (const Piece& pc : pieces) {
                p.save();
                // A piece falls vy units per frame, and fmod brings it back in at the top once it
                // passes the bottom: at a height of 300, a y of 280 + 40 becomes 20. The sideways
                // drift has no such wrap.
                p.translate(pc.x + pc.vx * f, std::fmod(pc.y + pc.vy * f, r.height()));
                p.rotate(pc.angle + pc.spin * f);
                p.setBrush(pc.colour);
                p.drawRect(QRectF(-pc.w / 2, -pc.h / 2, pc.w, pc.h));
                p.restore();
            }
            frames.append(img);
        }
    } else {
        Fail(QStringLiteral("unknown animation [%1]").arg(kind));
    }
    return frames;
}

// ---- theme icons -----------------------------------------------------------

QHash<QString, QString> IndexTheme(const QString& folder)
{
    QHash<QString, QString> index;
    QDirIterator it(folder, {QStringLiteral("*-symbolic.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString name = QFileInfo(path).fileName();
        // sizeof counts the closing zero of the literal, hence the 1 taken off.
        // "go-up-symbolic.svg" is indexed as "go-up".
        name.chop(int(sizeof("-symbolic.svg")) - 1);
        // A theme can hold the same icon in several folders. The first path the iterator yields is
        // kept and later ones are ignored.
        if (!index.contains(name))
            index.insert(name, path);
    }
    return index;
}

QByteArray RecolouredSvg(const QString& path, const QString& colour)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read [%1]").arg(path));
    QString text = QString::fromUtf8(file.readAll());
    // Matches both the attribute form fill="#123456" and the style form fill:#123456. Only hex
    // colours are touched, so fill="none" keeps an outline icon from being filled in.
    static const QRegularExpression colours(
        QStringLiteral("((?:fill|stroke|color|stop-color)\\s*[=:]\\s*\"?)#[0-9a-fA-F]{3,6}\\b"));
    // \1 puts back the captured property name with its separator and quote, so that only the
    // colour itself is exchanged.
    text.replace(colours, QStringLiteral("\\1") + colour);
    // Shapes without a colour of their own would fall back to black.
    const int svg = text.indexOf(QLatin1String("<svg"));
    // A fill on the root element is inherited by shapes that name none. The 4 is the length of
    // "<svg", so the attribute lands directly behind the tag name.
    if (svg >= 0)
        text.insert(svg + 4, QStringLiteral(" fill=\"%1\"").arg(colour));
    return text.toUtf8();
}

// ---- output ----------------------------------------------------------------

QString ColourText(const Role& role, const QString& variant)
{
    if (variant == QLatin1String("White"))
        return role.white;
    if (variant == QLatin1String("Black"))
        return role.black;
    // Any variant other than White and Black, in practice "common", takes the third colour of the
    // role.
    return role.common;
}

bool WriteFile(const QString& path, const QByteArray& data)
{
    // Creates missing parent folders, so that table rows can name new ones freely.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as a failure too, and the callers turn a false result into an error
    // that ends the run.
    return file.write(data) == data.size();
}

QByteArray GlyphSvg(const Row& row, const QString& kind, const QString& arg, const QString& colour)
{
    // A placeholder such as "$CustomColor1$" is no colour QColor could parse. The glyph is drawn
    // in kSentinel instead, and the placeholder is put in its place once the SVG exists as text.
    const bool placeholder = colour.contains(QLatin1Char('$'));
    const QColor c = placeholder ? kSentinel : QColor(colour);
    QBuffer buffer;
    QSvgGenerator gen;
    gen.setOutputDevice(&buffer);
    gen.setSize(row.canvas);
    gen.setViewBox(QRect(QPoint(0, 0), row.canvas));
    {
        // The inner block ends the painter, and only then is the SVG complete; reading the buffer
        // any earlier would give a document cut short.
        QPainter p(&gen);
        const QRectF r((row.canvas.width() - row.icon) / 2.0, (row.canvas.height() - row.icon) / 2.0, row.icon, row.icon);
        DrawGlyph(p, r, kind, arg, c);
    }
    QString text = QString::fromUtf8(buffer.data());
    // The comparison ignores case, so the exchange does not depend on how the generator spells its
    // hex digits. No glyph may use the sentinel colour for anything else, or that part would be
    // replaced as well.
    if (placeholder)
        text.replace(kSentinel.name(), colour, Qt::CaseInsensitive);
    return text.toUtf8();
}

// "name.ext" → "name@2x.ext".
QString AtTwice(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// The same SVG declared twice the size Qt reads for it (in pixels, its view
// box unchanged): what Qt takes as the @2x form of a picture loaded by file
// name. Sizes in other units read as fractions of pixels, cut to whole ones,
// so the size is the one read, not the attribute doubled.
QByteArray TwiceTheSize(const QByteArray& svg)
{
    // Colour placeholders do not parse; any colour gives the same size.
    QString text = QString::fromUtf8(svg);
    // The size is taken from Qt's own reader, so the doubling starts from the same whole numbers
    // that Qt uses for the plain file. The placeholders are replaced in a copy only; text keeps
    // them for the result.
    const QSize plain = QSvgRenderer(QString(text).replace(QRegularExpression(QStringLiteral("\\$CustomColor\\d\\$")), QStringLiteral("000000")).toUtf8()).defaultSize();
    const int start = text.indexOf(QLatin1String("<svg"));
    const int end = start < 0 ? -1 : text.indexOf(QLatin1Char('>'), start);
    // Without a complete root tag there is nothing to rewrite, and twice an empty size would still
    // be empty, so the run ends.
    if (end < 0 || plain.isEmpty())
        Fail(QStringLiteral("an SVG without a size cannot be enlarged"));
    QString root = text.mid(start, end - start);
    // The lookbehind rejects names that merely end in the word, so stroke-width="2" on the root is
    // neither taken for the width nor removed below.
    static const QRegularExpression size(QStringLiteral("(?<![\\w-])(width|height)=\"([0-9.]+)([a-zA-Z%]*)\""));
    QHash<QString, QString> given;
    for (auto it = size.globalMatch(root); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        given.insert(m.captured(1), m.captured(2));
    }
    // Without a view box, a larger size would only add empty room around a drawing of the old
    // size. Using the old numbers as the view box makes the drawing grow with it.
    if (!root.contains(QLatin1String("viewBox"))) {
        if (given.size() != 2)
            Fail(QStringLiteral("an SVG without view box and size cannot be enlarged"));
        root += QStringLiteral(" viewBox=\"0 0 %1 %2\"").arg(given.value(QStringLiteral("width")), given.value(QStringLiteral("height")));
    }
    // The old attributes go before the new ones are added, because an XML tag must not carry the
    // same attribute twice. A 16 by 16 icon ends up 32 by 32 with its view box still 16 by 16.
    root.remove(size);
    root += QStringLiteral(" width=\"%1\" height=\"%2\"").arg(plain.width() * 2).arg(plain.height() * 2);
    text.replace(start, end - start, root);
    return text.toUtf8();
}

// The picture of a row, drawn nScale times the table's size.
QImage Render(const Row& row, const QHash<QString, QString>& icons, const QString& colour, int nScale)
{
    QImage img(row.canvas * nScale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // After this all drawing uses the table's units, and the painter multiplies. At nScale 2,
    // shapes and text are drawn afresh with twice the pixels instead of being stretched from the
    // small picture.
    p.scale(nScale, nScale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor c(colour);
    if (row.source.startsWith(QLatin1String("glyph:"))) {
        const QStringList parts = row.source.split(QLatin1Char(':'));
        // The rest is joined again with colons, so an argument may contain them: "glyph:label:1:1"
        // is the kind "label" with the argument "1:1".
        const QString arg = parts.mid(2).join(QLatin1Char(':'));
        // These three kinds are laid out over the whole canvas; the others are drawn in the
        // centred square given by the icon size.
        if (parts[1] == QLatin1String("portrait") || parts[1] == QLatin1String("logo")
            || parts[1] == QLatin1String("pagebtn")) {
            DrawGlyph(p, QRectF(QPointF(0, 0), QSizeF(row.canvas)), parts[1], arg, c);
        } else {
            const QRectF r((row.canvas.width() - row.icon) / 2.0, (row.canvas.height() - row.icon) / 2.0, row.icon, row.icon);
            DrawGlyph(p, r, parts[1], arg, c);
        }
        return img;
    }
    const QString path = icons.value(row.source);
    if (path.isEmpty())
        Fail(QStringLiteral("line %1: no icon [%2] in the theme").arg(row.line).arg(row.source));
    // The colour is put into the SVG text before it is parsed, so the renderer draws it directly
    // and the finished picture needs no tinting.
    QSvgRenderer svg(RecolouredSvg(path, colour));
    if (!svg.isValid())
        Fail(QStringLiteral("line %1: icon [%2] does not render").arg(row.line).arg(row.source));
    // Both sides must be at least twice the icon: 96x96/32 gets a panel, while 64x24/16 does not,
    // because 24 is less than 32.
    if (row.canvas.width() >= 2 * row.icon && row.canvas.height() >= 2 * row.icon) {
        // A placeholder picture: the icon on a faint panel of its colour.
        QColor panel = c;
        panel.setAlpha(36);
        p.fillRect(QRect(QPoint(0, 0), row.canvas), panel);
    }
    // Halved as a floating-point number, so an odd remainder still centres exactly: an icon of 16
    // on a canvas of 21 by 18 starts at 2.5 and 1.
    const QRectF r((row.canvas.width() - row.icon) / 2.0, (row.canvas.height() - row.icon) / 2.0, row.icon, row.icon);
    svg.render(&p, r);
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    // Read by QGuiApplication when it is constructed, so it has to be set first. The tool needs
    // the application object for fonts, yet must run where there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 6)
        Fail(QStringLiteral("usage: picgen <table> <icon theme folder> <resource folder> <res folder> <qrc file>"));
    const QString tablePath = QString::fromLocal8Bit(argv[1]);
    const QHash<QString, QString> icons = IndexTheme(QString::fromLocal8Bit(argv[2]));
    const QString resourceDir = QString::fromLocal8Bit(argv[3]) + QLatin1Char('/');
    const QString resDir = QString::fromLocal8Bit(argv[4]) + QLatin1Char('/');
    const QString qrcPath = QString::fromLocal8Bit(argv[5]);
    // An empty index usually points to a wrong folder argument; stopping here gives one clear
    // message instead of a complaint about the first icon used.
    if (icons.isEmpty())
        Fail(QStringLiteral("no symbolic icons below [%1]").arg(QString::fromLocal8Bit(argv[2])));

    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        Fail(QStringLiteral("cannot read [%1]").arg(tablePath));
    // Reading and output are two separate passes. As roles and fills are looked up only when the
    // pictures are made, a later @role line with the same name replaces the earlier one for all
    // rows.
    QHash<QString, Role> roles;
    QHash<QString, QVector<QPair<QString, QString>>> fills; // skin -> placeholder, value
    QVector<Row> rows;
    int lineNo = 0;
    QTextStream in(&table);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")));
        if (f[0] == QLatin1String("@role")) {
            if (f.size() != 5)
                Fail(QStringLiteral("line %1: a role needs three colours").arg(lineNo));
            // The columns after the role's name are its colours for the white skin, the black skin
            // and pictures common to both.
            roles.insert(f[1], Role{f[2], f[3], f[4]});
            continue;
        }
        if (f[0] == QLatin1String("@fill")) {
            if (f.size() < 3)
                Fail(QStringLiteral("line %1: a fill needs a skin and values").arg(lineNo));
            for (const QString& kv : f.mid(2)) {
                const int eq = kv.indexOf(QLatin1Char('='));
                // Rejects an entry without "=" and one with an empty key, which would turn into
                // the placeholder "$$".
                if (eq <= 0)
                    Fail(QStringLiteral("line %1: key=value expected [%2]").arg(lineNo).arg(kv));
                // The key is stored with its dollar signs, ready for a plain text replacement:
                // "CustomColor1=#FFFFFF" fills "$CustomColor1$". The split is at the first "=", so
                // the value may contain more, and several @fill lines for one skin add up.
                fills[f[1]].append({QLatin1Char('$') + kv.left(eq) + QLatin1Char('$'), kv.mid(eq + 1)});
            }
            continue;
        }
        if (f.size() != 4)
            Fail(QStringLiteral("line %1: four columns expected").arg(lineNo));
        Row row;
        row.name = f[0];
        row.canvas = ParseSize(f[1], &row.icon);
        row.source = f[2];
        row.colour = f[3];
        row.line = lineNo;
        // Roles must stand above the rows that use them, because the check is made while reading.
        // It also means that the lookup during output always finds an entry.
        if (!roles.contains(row.colour))
            Fail(QStringLiteral("line %1: unknown colour role [%2]").arg(lineNo).arg(row.colour));
        rows.append(row);
    }

    QStringList resources;
    int written = 0;
    for (const Row& row : rows) {
        // Expand the skin forms into one output per variant.
        QVector<QPair<QString, QString>> outputs; // path, variant
        if (row.name.startsWith(QLatin1String("$skin/"))) {
            // "$skin/a.png" becomes picwhite/a.png and picblack/a.png; 6 is the length of
            // "$skin/". The second element selects the colour of the role.
            outputs.append({QStringLiteral("picwhite/") + row.name.mid(6), QStringLiteral("White")});
            outputs.append({QStringLiteral("picblack/") + row.name.mid(6), QStringLiteral("Black")});
        } else if (row.name.contains(QLatin1String("$Skin"))) {
            // Here the word is replaced wherever it stands in the name: "custom_pic/$Skin/a.svg"
            // gives custom_pic/White/a.svg and custom_pic/Black/a.svg.
            outputs.append({QString(row.name).replace(QLatin1String("$Skin"), QLatin1String("White")), QStringLiteral("White")});
            outputs.append({QString(row.name).replace(QLatin1String("$Skin"), QLatin1String("Black")), QStringLiteral("Black")});
        } else {
            outputs.append({row.name, QStringLiteral("common")});
        }
        for (const auto& out : outputs) {
            const QString colour = ColourText(roles.value(row.colour), out.second);
            // Pictures below these two folders are loose files in the res folder and are not
            // listed in the resource collection.
            const bool file = out.first.startsWith(QLatin1String("custom/")) || out.first.startsWith(QLatin1String("custom_pic/"));
            const QString target = (file ? resDir : resourceDir) + out.first;
            bool ok = false;
            bool twice = false;
            if (row.source.startsWith(QLatin1String("anim:"))) {
                int delay = 100;
                const QVector<QImage> frames = Animate(row.source.mid(5), row.canvas, QColor(colour), &delay);
                // All frames have to exist before the writer does, since its palette is built from
                // every one of them and cannot be extended afterwards.
                GifWriter gif(BuildPalette(frames));
                for (const QImage& frame : frames)
                    gif.AddFrame(frame, delay);
                QDir().mkpath(QFileInfo(target).absolutePath());
                ok = gif.Save(target);
            } else if (target.endsWith(QLatin1String(".svg"))) {
                QByteArray svg;
                if (row.source.startsWith(QLatin1String("glyph:"))) {
                    const QStringList parts = row.source.split(QLatin1Char(':'));
                    svg = GlyphSvg(row, parts[1], parts.mid(2).join(QLatin1Char(':')), colour);
                } else {
                    const QString path = icons.value(row.source);
                    if (path.isEmpty())
                        Fail(QStringLiteral("line %1: no icon [%2] in the theme").arg(row.line).arg(row.source));
                    svg = RecolouredSvg(path, colour);
                }
                // A style sheet's background or a painted picture reads an
                // SVG as a picture of its declared size.
                const QByteArray twiceSvg = TwiceTheSize(svg);
                // The second file is written only if the first one was, and one false result marks
                // the whole picture as failed.
                ok = WriteFile(target, svg) && WriteFile(AtTwice(target), twiceSvg);
                twice = true;
                // The skin's copies with its theme's values filled in.
                const QString skinDir = QStringLiteral("custom_pic/") + out.second + QLatin1Char('/');
                // Applies to custom_pic/White/ and custom_pic/Black/: a.svg in the first also goes
                // to custom_pic/default/White/a.svg with real values, while the file in
                // custom_pic/White/ keeps its placeholders.
                if (ok && out.first.startsWith(skinDir)) {
                    if (!fills.contains(out.second))
                        Fail(QStringLiteral("line %1: no @fill for [%2]").arg(row.line).arg(out.second));
                    const QString filled = resDir + QStringLiteral("custom_pic/default/") + out.second + QLatin1Char('/')
                                           + out.first.mid(skinDir.size());
                    // The same replacements serve the plain and the doubled SVG, so both carry
                    // identical colours. They run in the order of the table, so a value that
                    // itself holds a later placeholder is filled as well.
                    const auto fill = [&](const QByteArray& source) {
                        QString text = QString::fromUtf8(source);
                        for (const auto& value : fills.value(out.second))
                            text.replace(value.first, value.second);
                        return text.toUtf8();
                    };
                    ok = WriteFile(filled, fill(svg)) && WriteFile(AtTwice(filled), fill(twiceSvg));
                }
            } else {
                QDir().mkpath(QFileInfo(target).absolutePath());
                // The @2x picture is rendered from the source a second time, not enlarged from the
                // first, which is what keeps its edges sharp.
                ok = Render(row, icons, colour, 1).save(target, "PNG") && Render(row, icons, colour, 2).save(AtTwice(target), "PNG");
                twice = true;
            }
            if (!ok)
                Fail(QStringLiteral("cannot write [%1]").arg(target));
            if (!file) {
                // The list takes the path relative to the resource folder, the same string that
                // forms the end of target. The @2x name is added only where such a file was made,
                // which leaves out the GIFs.
                resources.append(out.first);
                if (twice)
                    resources.append(AtTwice(out.first));
            }
            // Counts one per output of a row; the @2x forms and the filled copies are not counted
            // separately.
            ++written;
        }
    }

    QByteArray qrc("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
    // Sorted by name, so that reordering the rows of the table leaves the qrc file unchanged.
    resources.sort();
    for (const QString& r : resources)
        qrc += "  <file>" + r.toUtf8() + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    // The list is written last, after all pictures have succeeded, so a run that failed on the way
    // does not produce a new one.
    if (!WriteFile(qrcPath, qrc))
        Fail(QStringLiteral("cannot write [%1]").arg(qrcPath));
    std::printf("picgen: %d pictures\n", written);
    return 0;
}
