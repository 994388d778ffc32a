#include "FisheyeView.h"

#include <QtCore/QRect>
#include <QtCore/QtMath>

#include <cmath>
#include <functional>
#include <vector>

namespace Svc {
namespace Media {
namespace {

const double kFisheyePi = 3.14159265358979323846;

// The direction a point of a view looks at, as the point of the circle
// picture that shows it (fractions of the radius, from the centre).
using FisheyeLensMap = std::function<QPointF(double u, double v)>;

// Samples the circle into one cell of the output, nearest pixel.
void FillFisheyeCell(QImage& out, const QRect& cell, const QImage& circle, const FisheyeLensMap& map)
{
    const double cx = circle.width() / 2.0;
    const double cy = circle.height() / 2.0;
    const double radius = qMin(circle.width(), circle.height()) / 2.0 - 1;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const double v = (y - cell.top() + 0.5) / cell.height();
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QPointF p = map((x - cell.left() + 0.5) / cell.width(), v);
            const int sx = qBound(0, static_cast<int>(cx + p.x() * radius), circle.width() - 1);
            const int sy = qBound(0, static_cast<int>(cy + p.y() * radius), circle.height() - 1);
            line[x] = reinterpret_cast<const QRgb*>(circle.constScanLine(sy))[sx];
        }
    }
}

void CopyFisheyeCircle(QImage& out, const QRect& cell, const QImage& circle)
{
    FillFisheyeCell(out, cell, circle, [](double u, double v) { return QPointF(2 * u - 1, 2 * v - 1); });
}

// Ceiling and desktop mounts: the lens looks straight down (or up); a
// strip of angles unrolls the ring between the rim and an inner radius.
FisheyeLensMap FisheyeRingStrip(double dFrom, double dTo, double dInner, bool bUp)
{
    return [=](double u, double v) {
        const double angle = dFrom + (dTo - dFrom) * u;
        // Ceiling: the top of the view is the rim (the horizon). Desktop:
        // the lens looks up, so the rim is the view's bottom.
        const double r = bUp ? dInner + (1 - dInner) * v : 1 - (1 - dInner) * v;
        return QPointF(r * std::cos(angle), r * std::sin(angle));
    };
}

// Wall mount: the lens looks ahead; longitude and latitude of the view
// map through the equidistant lens onto the circle.
FisheyeLensMap FisheyeWallView(double dLonFrom, double dLonTo, double dLatFrom, double dLatTo)
{
    return [=](double u, double v) {
        const double lon = dLonFrom + (dLonTo - dLonFrom) * u;
        const double lat = dLatFrom + (dLatTo - dLatFrom) * v;
        const double dx = std::cos(lat) * std::sin(lon);
        const double dy = std::sin(lat);
        const double dz = std::cos(lat) * std::cos(lon);
        const double theta = std::acos(qBound(-1.0, dz, 1.0)); // off the axis
        const double side = std::sqrt(dx * dx + dy * dy);
        const double r = theta / (kFisheyePi / 2);
        return side < 1e-9 ? QPointF(0, 0) : QPointF(r * dx / side, r * dy / side);
    };
}

// The n views of a grid of equal cells inside an area.
std::vector<QRect> FisheyeGrid(const QRect& area, int nCols, int nRows)
{
    std::vector<QRect> cells;
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c) {
            const int x0 = area.left() + area.width() * c / nCols;
            const int x1 = area.left() + area.width() * (c + 1) / nCols;
            const int y0 = area.top() + area.height() * r / nRows;
            const int y1 = area.top() + area.height() * (r + 1) / nRows;
            cells.emplace_back(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
        }
    return cells;
}

// One PTZ view of view i of n: a narrow window towards its own direction.
FisheyeLensMap FisheyePtzView(int i, int n, int nFixMode)
{
    if (nFixMode == 2) {
        const double lon = -kFisheyePi / 3 + (2 * kFisheyePi / 3) * (n > 1 ? static_cast<double>(i) / (n - 1) : 0.5);
        return FisheyeWallView(lon - kFisheyePi / 8, lon + kFisheyePi / 8, -kFisheyePi / 10, kFisheyePi / 8);
    }
    const double angle = 2 * kFisheyePi * i / n - kFisheyePi / 2;
    return FisheyeRingStrip(angle - kFisheyePi / 6, angle + kFisheyePi / 6, 0.45, nFixMode == 1);
}

void FillFisheyeViews(QImage& out, const std::vector<QRect>& cells, const QImage& circle, int nFixMode)
{
    const int n = static_cast<int>(cells.size());
    for (int i = 0; i < n; ++i) {
        FillFisheyeCell(out, cells[static_cast<size_t>(i)], circle, FisheyePtzView(i, n, nFixMode));
    }
}

// Each cell a little apart from its neighbours, so the views read as views.
void SeparateFisheyeViews(QImage& out, const std::vector<QRect>& cells)
{
    for (const QRect& c : cells) {
        for (int x = c.left(); x <= c.right(); ++x) {
            out.setPixel(x, c.top(), qRgb(0, 0, 0));
        }
        for (int y = c.top(); y <= c.bottom(); ++y)
            out.setPixel(c.left(), y, qRgb(0, 0, 0));
    }
}

} // namespace

QImage FisheyeCircle(const QImage& scene, int nWidth, int nHeight)
{
    QImage out(nWidth, nHeight, QImage::Format_RGB32);
    out.fill(Qt::black);
    const QImage src = scene.convertToFormat(QImage::Format_RGB32);
    const double cx = nWidth / 2.0;
    const double cy = nHeight / 2.0;
    const double radius = qMin(nWidth, nHeight) / 2.0 - 1;
    for (int y = 0; y < nHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < nWidth; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double r = std::sqrt(dx * dx + dy * dy) / radius;
            if (r > 1)
                continue;
            double angle = std::atan2(dy, dx);
            if (angle < 0)
                angle += 2 * kFisheyePi;
            const int sx = qBound(0, static_cast<int>(angle / (2 * kFisheyePi) * src.width()), src.width() - 1);
            const int sy = qBound(0, static_cast<int>((1 - r) * src.height()), src.height() - 1);
            line[x] = reinterpret_cast<const QRgb*>(src.constScanLine(sy))[sx];
        }
    }
    return out;
}

QImage DewarpFisheye(const QImage& circleIn, int nPtzMode, int nFixMode)
{
    if (nPtzMode == 0 || circleIn.isNull())
        return circleIn;
    const QImage circle = circleIn.convertToFormat(QImage::Format_RGB32);
    QImage out(circle.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    const QRect all = out.rect();
    const int w = all.width();
    const int h = all.height();
    const bool up = nFixMode == 1;
    const QRect top(0, 0, w, h / 2);
    const QRect bottom(0, h / 2, w, h - h / 2);
    std::vector<QRect> views;
    switch (nPtzMode) {
    case 1: // two half panoramas
        FillFisheyeCell(out, top, circle, FisheyeRingStrip(0, kFisheyePi, 0.15, up));
        FillFisheyeCell(out, bottom, circle, FisheyeRingStrip(kFisheyePi, 2 * kFisheyePi, 0.15, up));
        views = {top, bottom};
        break;
    case 2: // 360 panorama and one view
    case 3: // 360 panorama and six views
        FillFisheyeCell(out, top, circle, FisheyeRingStrip(0, 2 * kFisheyePi, 0.15, up));
        views = nPtzMode == 2 ? std::vector<QRect>{bottom} : FisheyeGrid(bottom, 3, 2);
        FillFisheyeViews(out, views, circle, nFixMode);
        views.push_back(top);
        break;
    case 4: { // the circle and three views beside it
        const QRect left(0, 0, w * 2 / 3, h);
        CopyFisheyeCircle(out, left, circle);
        views = FisheyeGrid(QRect(QPoint(left.right() + 1, 0), all.bottomRight()), 1, 3);
        FillFisheyeViews(out, views, circle, nFixMode);
        views.push_back(left);
        break;
    }
    case 7: { // the circle on the left, four views on the right
        const QRect left(0, 0, w / 2, h);
        CopyFisheyeCircle(out, left, circle);
        views = FisheyeGrid(QRect(QPoint(left.right() + 1, 0), all.bottomRight()), 2, 2);
        FillFisheyeViews(out, views, circle, nFixMode);
        views.push_back(left);
        break;
    }
    case 8: { // the circle in the middle of eight views
        std::vector<QRect> cells = FisheyeGrid(all, 3, 3);
        CopyFisheyeCircle(out, cells[4], circle);
        views = cells;
        cells.erase(cells.begin() + 4);
        FillFisheyeViews(out, cells, circle, nFixMode);
        break;
    }
    case 9: // wall panorama
        FillFisheyeCell(out, all, circle, FisheyeWallView(-kFisheyePi / 2, kFisheyePi / 2, -kFisheyePi / 4, kFisheyePi / 3));
        break;
    case 10:
    case 11:
    case 12: {
        const QRect pano(0, 0, w, nPtzMode == 12 ? h / 2 : h * 2 / 3);
        FillFisheyeCell(out, pano, circle, FisheyeWallView(-kFisheyePi / 2, kFisheyePi / 2, -kFisheyePi / 4, kFisheyePi / 3));
        const QRect rest(QPoint(0, pano.bottom() + 1), all.bottomRight());
        views = nPtzMode == 10 ? FisheyeGrid(rest, 3, 1) : nPtzMode == 11 ? FisheyeGrid(rest, 4, 1)
                                                                          : FisheyeGrid(rest, 4, 2);
        FillFisheyeViews(out, views, circle, nFixMode);
        views.push_back(pano);
        break;
    }
    default:
        return circleIn;
    }
    SeparateFisheyeViews(out, views);
    return out;
}

} // namespace Media
} // namespace Svc
