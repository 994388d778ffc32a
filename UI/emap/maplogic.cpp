/*
 * Turns zoom steps, scroll values and mouse movement into scales, rectangles and marker positions,
 * keeping no state between calls. One zoom step is a factor of 1.02, so zoom is handled as an
 * exponent of that base. NavigatorRect maps scroll values to a rectangle on the thumbnail, and
 * ScrollFromNavigator maps the start of such a rectangle back.
 */
#include "maplogic.h"

#include <cmath>

namespace MapLogic {

double Scale(double dZoomValue)
{
    return std::pow(1.02, dZoomValue - kZoomOne);
}

// From nMinSteps 0, a 2000 x 1000 picture in a 1000 x 1000 view has ratio 2 and gets 36, since
// 1.02^35 is just under 2.
int FitSteps(double w, double h, double W, double H, int nMinSteps)
{
    if (W <= 0 || H <= 0)
        return nMinSteps;
    const double ratio = h / H > w / W ? h / H : w / W;
    int e = nMinSteps;
    // Bounded: past the slider's range the answer no longer matters.
    while (std::pow(1.02, e) < ratio && e < kZoomOne)
        ++e;
    return e;
}

QSizeF ThumbnailSize(double w, double h)
{
    if (w <= 0 || h <= 0)
        return QSizeF();
    // 560 x 210 is limited by its width and gives 280 x 105; one factor for both sides keeps the
    // proportions.
    if (w / kNavWidth > h / kNavHeight)
        return QSizeF(kNavWidth, h * kNavWidth / w);
    return QSizeF(w * kNavHeight / h, kNavHeight);
}

QRectF NavigatorRect(double dApplied, int nFitZoom, const QSizeF& thumb, const QSizeF& fitSize, const QSizeF& view,
                     const Scroll& h, const Scroll& v)
{
    const double ox = (kNavWidth - thumb.width()) / 2;
    const double oy = (kNavHeight - thumb.height()) / 2;
    if (dApplied <= nFitZoom || fitSize.isEmpty())
        return QRectF(ox, oy, thumb.width(), thumb.height());
    const double k = std::pow(1.02, dApplied - nFitZoom);
    const double rw = view.width() * thumb.width() / (fitSize.width() * k);
    const double rh = view.height() * thumb.height() / (k * fitSize.height());
    // At 50 in a range of 0 to 100, with rw 140 on a 280 wide thumbnail, x is ox + 70. An empty
    // range would divide by zero, so the rectangle then stays at the margin.
    const double x = h.max == h.min ? ox : ox + (h.value - h.min) * (thumb.width() - rw) / (h.max - h.min);
    const double y = v.max == v.min ? oy : oy + (v.value - v.min) * (thumb.height() - rh) / (v.max - v.min);
    return QRectF(x, y, rw, rh);
}

int ScrollFromNavigator(double dStart, double dThumb, double dRect, int nMin, int nMax)
{
    if (dThumb - dRect == 0)
        return nMin;
    // The cast drops the fraction, so a value sent through NavigatorRect and back can differ by
    // one.
    return static_cast<int>(nMin + (nMax - nMin) * dStart / (dThumb - dRect));
}

QRectF MoveNavigatorRect(const QRectF& rect, double dx, double dy, const QSizeF& thumb)
{
    const double mx = (kNavWidth - thumb.width()) * 0.5;
    const double my = (kNavHeight - thumb.height()) * 0.5;
    double x = rect.x() + dx;
    double y = rect.y() + dy;
    if (x < mx)
        x = mx;
    else if (x + rect.width() > mx + thumb.width())
        x = mx + thumb.width() - rect.width();
    if (y < my)
        y = my;
    else if (y + rect.height() > my + thumb.height())
        y = my + thumb.height() - rect.height();
    return QRectF(x, y, rect.width(), rect.height());
}

bool DragOutside(const QRectF& scene, const QSizeF& icon, const QPointF& itemPos, const QPointF& cursor, QPointF& newPos)
{
    const double L = scene.left(), T = scene.top(), R = L + scene.width(), B = T + scene.height();
    const double W = icon.width(), H = icon.height();
    const QPointF C(std::trunc(cursor.x() + itemPos.x()), std::trunc(cursor.y() + itemPos.y()));
    const QPointF follow = itemPos + cursor;
    // Corners are tested before sides: beyond both right and bottom, the test for R alone would
    // let y follow the cursor off the scene. A cursor exactly on an edge counts as inside.
    if (C.x() > R && C.y() > B)
        newPos = QPointF(R - W, B - H);
    else if (C.x() > R && C.y() < T)
        newPos = QPointF(R - W, T - H);
    else if (C.x() < L && C.y() < T)
        newPos = QPointF(L - W, T - H);
    else if (C.x() < L && C.y() > B)
        newPos = QPointF(L - W, B - H);
    else if (C.x() > R)
        newPos = QPointF(R - W, follow.y());
    else if (C.y() < T)
        newPos = QPointF(follow.x(), T - H);
    else if (C.x() < L)
        newPos = QPointF(L - W, follow.y());
    else if (C.y() > B)
        newPos = QPointF(follow.x(), B - H);
    else
        return false;
    return true;
}

} // namespace MapLogic
