#pragma once
// The arithmetic of the map view and its navigator, without widgets: the
// zoom steps at which a picture fits the view, the thumbnail the navigator
// shows, the navigator's rectangle for a view position and back, and where
// a dragged marker may go.

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

namespace MapLogic {

const int kZoomMin = 300;
const int kZoomMax = 450;
const int kZoomOne = 400; // slider value of scale 1
const int kZoomStep = 40; // the zoom buttons' step
const double kNavWidth = 280;
const double kNavHeight = 210;

// 1.02 raised to (value - 400): the view's scale at a slider value.
double Scale(double dZoomValue);

// The smallest e >= nMinSteps with 1.02^e at least the ratio by which a
// w x h picture exceeds a W x H view (the larger of h/H and w/W).
int FitSteps(double w, double h, double W, double H, int nMinSteps);

// The thumbnail of a w x h picture inside the 280 x 210 navigator.
QSizeF ThumbnailSize(double w, double h);

// A scroll bar's value and range.
struct Scroll
{
    int value = 0;
    int min = 0;
    int max = 0;
};

// The part of the map the view shows, in navigator pixels: the whole
// thumbnail while the view is not zoomed in beyond the fit value.
QRectF NavigatorRect(double dApplied, int nFitZoom, const QSizeF& thumb, const QSizeF& fitSize, const QSizeF& view,
                     const Scroll& h, const Scroll& v);

// The scroll value for a navigator rectangle starting at dStart (relative to
// the thumbnail) of extent dRect in a thumbnail of extent dThumb.
int ScrollFromNavigator(double dStart, double dThumb, double dRect, int nMin, int nMax);

// The navigator rectangle moved by (dx, dy), kept on the thumbnail, which
// lies centred in the navigator.
QRectF MoveNavigatorRect(const QRectF& rect, double dx, double dy, const QSizeF& thumb);

// Where a marker dragged with the cursor at E (item coordinates) goes when
// the cursor leaves the scene rectangle; false while the cursor is inside.
// The icon's right and bottom sides stop on the scene's edges.
bool DragOutside(const QRectF& scene, const QSizeF& icon, const QPointF& itemPos, const QPointF& cursor, QPointF& newPos);

} // namespace MapLogic
