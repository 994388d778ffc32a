/*
 * Turns mouse input on a frame into moves and resizes in canvas pixels, and offers the result in
 * wall units. A hover move picks the grab zone, a left press starts the drag, further moves shift
 * or stretch the widget, and the release converts the edges to units, clamps them and emits
 * pane_moved. The zone must be settled before the press, which reads it but does not compute it.
 * The drag leaves m_oArea alone, so the release can start from the exact old units. Raising the
 * frame depends on a setting cached for the whole process.
 */
#include "wall/canvas/wall_panebase.h"

#include "wall/canvas/wall_scene.h"

#include "core/svc.h"
#include "core/syslog.h"

#include "SvcConfigIds.h"

#include <QtGui/QMouseEvent>

#include <algorithm>

namespace {

const char* const kPaneBaseLogSource = "UI/wall_panebase";
// Band width in screen pixels, measured inwards: a frame spanning 100 to 199 is grabbed by its
// left edge at 100 to 102 and by its right edge at 197 to 199.
const int kBand = 3;

// While this is false, the next WndOnTop call asks the service again. Neither variable is locked,
// so callers belong on one thread.
bool g_wallParamRead = false;
bool g_wndOnTop = false;

} // namespace

namespace WallParamCache {

bool WndOnTop()
{
    if (!g_wallParamRead) {
        CWallParam param;
        CServiceManager* svc = Svc();
        // A failed read keeps the default (off) and is tried again next time.
        if (svc && svc->GetSysConfig(SYS_CFG_WALL, &param) == 0) {
            g_wallParamRead = true;
            g_wndOnTop = param.nWndOnTop != 0;
        } else {
            g_wndOnTop = false;
        }
    }
    return g_wndOnTop;
}

void Invalidate()
{
    // The old value stays in g_wndOnTop but is not trusted: the next WndOnTop call either reads a
    // new one or falls back to off.
    g_wallParamRead = false;
}

} // namespace WallParamCache

// The extents are kept as pointers and read at each use, so a resized wall reaches the frame
// without a call. Both integers must outlive the frame.
WallPaneBase::WallPaneBase(int* pMaxXPos, int* pMaxYPos, QWidget* parent)
    : QWidget(parent), m_pMaxXPos(pMaxXPos), m_pMaxYPos(pMaxYPos), m_pCanvas(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallPaneBase"));
    resize(400, 300);
    setWindowTitle(QString());
}

void WallPaneBase::SetArea(const QRect& area)
{
    const int maxX = m_pMaxXPos ? *m_pMaxXPos : 0;
    const int maxY = m_pMaxYPos ? *m_pMaxYPos : 0;
    // A zero or missing extent means no wall is set yet. The stored area and the geometry then
    // both stay as they were.
    if (maxX == 0 || maxY == 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPaneBaseLogSource, __LINE__, QStringLiteral("Invalid param: %1 %2").arg(maxX).arg(maxY));
        return;
    }
    m_oArea = area;
    QRect rect;
    // The receiver fills rect through the reference before emit returns. With a queued connection
    // the frame would get an empty geometry.
    emit convert_pos_2_screen(area, rect);
    m_oScreenRect = rect;
    setGeometry(rect);
}

void WallPaneBase::RefreshGeometry()
{
    // The units stay the same and only the pixels are worked out again, as needed after the canvas
    // changes size.
    SetArea(m_oArea);
}

int WallPaneBase::ZoneAt(const QPoint& pt, const QRect& rcGlobal, Qt::CursorShape* pCursor)
{
    const int x = pt.x(), y = pt.y();
    const bool top = y >= rcGlobal.top() && y <= rcGlobal.top() + kBand - 1;
    const bool bottom = y >= rcGlobal.bottom() - (kBand - 1) && y <= rcGlobal.bottom();
    const bool left = x >= rcGlobal.left() && x <= rcGlobal.left() + kBand - 1;
    const bool right = x >= rcGlobal.right() - (kBand - 1) && x <= rcGlobal.right();
    // The first hit wins, so corners are listed before edges. On a frame starting at (100, 100),
    // the point (101, 101) hits top, left and top-left, and must come out as the corner.
    struct Rule
    {
        bool hit;
        int zone;
        Qt::CursorShape cursor;
    };
    // clang-format off
    const Rule rules[] = {{top && left, ZoneTopLeft, Qt::SizeFDiagCursor},    {bottom && right, ZoneBottomRight, Qt::SizeFDiagCursor},
                          {bottom && left, ZoneBottomLeft, Qt::SizeBDiagCursor}, {top && right, ZoneTopRight, Qt::SizeBDiagCursor},
                          {left, ZoneLeft, Qt::SizeHorCursor},                   {right, ZoneRight, Qt::SizeHorCursor},
                          {top, ZoneTop, Qt::SizeVerCursor},                     {bottom, ZoneBottom, Qt::SizeVerCursor}};
    // clang-format on
    for (const Rule& r : rules) {
        if (r.hit) {
            if (pCursor)
                *pCursor = r.cursor;
            return r.zone;
        }
    }
    if (pCursor)
        *pCursor = Qt::ArrowCursor;
    // A point outside the rectangle hits no band either and is reported as the body too.
    return ZoneBody;
}

// Shifts an area that sticks out back to the border rather than cutting it. With an extent of 100,
// -5 to 4 becomes 0 to 10, and an area longer than the wall is limited to 0 to 100.
QRect WallPaneBase::ClampToExtent(const QRect& area, int nMaxX, int nMaxY)
{
    int x1 = area.left(), x2 = area.right(), y1 = area.top(), y2 = area.bottom();
    if (x1 < 0) {
        x2 = std::min(x2 - x1 + 1, nMaxX);
        x1 = 0;
    } else if (x2 > nMaxX) {
        x1 = std::max(0, nMaxX - (x2 - x1 + 1));
        x2 = nMaxX;
    }
    if (y1 < 0) {
        y2 = std::min(y2 - y1 + 1, nMaxY);
        y1 = 0;
    } else if (y2 > nMaxY) {
        y1 = std::max(0, nMaxY - (y2 - y1 + 1));
        y2 = nMaxY;
    }
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

void WallPaneBase::UpdateGrabZone(const QPoint& ptGlobal)
{
    // A fixed frame keeps its last zone and cursor.
    if (m_bFixed)
        return;
    // QRect corners are inclusive, so the far corner is the last pixel, width() - 1, which is what
    // ZoneAt expects.
    const QRect rcGlobal(mapToGlobal(QPoint(0, 0)), mapToGlobal(QPoint(width() - 1, height() - 1)));
    Qt::CursorShape cursor = Qt::ArrowCursor;
    m_nGrabZone = ZoneAt(ptGlobal, rcGlobal, &cursor);
    setCursor(cursor);
}

void WallPaneBase::RaiseWhenOnTop()
{
    if (WallParamCache::WndOnTop())
        raise();
}

void WallPaneBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // m_bPressed stays false for a fixed frame, so later moves cannot drag or resize it.
    if (m_bFixed)
        return;
    m_bPressed = true;
    m_bMoved = false;
    if (m_nGrabZone != ZoneBody)
        return;
    RaiseWhenOnTop();
    // Global cursor minus position in the parent. Pressed at global x 900 with the frame at 100,
    // the offset is 800; a move to 910 then puts the frame at 110, with no mapping needed in
    // DragMove.
    m_oPressOffset = event->globalPos() - frameGeometry().topLeft();
}

void WallPaneBase::mouseMoveEvent(QMouseEvent* event)
{
    // Qt sends moves without a button only when mouse tracking is on. The zone is not updated
    // during a drag, so a resize keeps the edge it began with.
    if (!m_bPressed) {
        UpdateGrabZone(event->globalPos());
        return;
    }
    if (m_nGrabZone == ZoneBody) {
        if (m_bFixed)
            return;
        DragMove(event->globalPos());
        event->accept();
        return;
    }
    QWidget* canvas = parentWidget();
    // event->pos() is relative to the frame, whose origin moves when the top or left edge is
    // dragged, so the point is mapped to the canvas.
    DragResize(canvas ? mapTo(canvas, event->pos()) : event->pos());
}

void WallPaneBase::DragMove(const QPoint& ptGlobal)
{
    auto* scene = qobject_cast<WallScene*>(m_pCanvas);
    // The limit is the drawn wall, which can be smaller than the canvas widget; without a
    // WallScene the parent's size serves.
    const int W = scene ? scene->GetDrawnWidth() : (parentWidget() ? parentWidget()->width() : width());
    const int H = scene ? scene->GetDrawnHeight() : (parentWidget() ? parentWidget()->height() : height());
    m_bMoved = true;
    int x = ptGlobal.x() - m_oPressOffset.x();
    int y = ptGlobal.y() - m_oPressOffset.y();
    if (x < 0)
        x = 0;
    else if (x + width() > W)
        x = W - width();
    if (y < 0)
        y = 0;
    else if (y + height() > H)
        y = H - height();
    move(x, y);
}

void WallPaneBase::DragResize(const QPoint& c)
{
    auto* scene = qobject_cast<WallScene*>(m_pCanvas);
    QWidget* canvas = parentWidget();
    const int W = scene ? scene->GetDrawnWidth() : (canvas ? canvas->width() : width());
    const int H = scene ? scene->GetDrawnHeight() : (canvas ? canvas->height() : height());
    m_bMoved = true;
    // Both corners are taken in canvas coordinates; the edges that the zone does not name keep
    // these values.
    const QPoint tl = canvas ? mapTo(canvas, QPoint(0, 0)) : QPoint(0, 0);
    const QPoint br = canvas ? mapTo(canvas, QPoint(width() - 1, height() - 1)) : QPoint(width() - 1, height() - 1);
    int x1 = tl.x(), y1 = tl.y(), x2 = br.x(), y2 = br.y();
    const int minW = minimumWidth(), minH = minimumHeight();
    const int z = m_nGrabZone;
    // Top and left edges hold at the minimum size; right and bottom edges
    // are held by setGeometry itself (the top-left stays).
    if ((z == ZoneTop || z == ZoneTopLeft) && y2 - c.y() > minH)
        y1 = c.y();
    if (z == ZoneTopRight)
        y1 = c.y();
    if ((z == ZoneLeft || z == ZoneTopLeft) && x2 - c.x() > minW)
        x1 = c.x();
    if (z == ZoneBottomLeft)
        x1 = c.x();
    if (z == ZoneBottom || z == ZoneBottomLeft || z == ZoneBottomRight)
        y2 = c.y() - 1;
    if (z == ZoneRight || z == ZoneBottomRight || z == ZoneTopRight)
        x2 = c.x() - 1;
    if (x1 < 0)
        x1 = 0;
    else if (x2 > W)
        x2 = W;
    if (y1 < 0)
        y1 = 0;
    else if (y2 > H)
        y2 = H;
    setGeometry(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

int WallPaneBase::ToPosX(int nScreenX)
{
    qint32 pos = 0;
    // pos keeps its 0 if no receiver is connected.
    emit convert_screen_2_pos_x(nScreenX, pos);
    return pos;
}

int WallPaneBase::ToPosY(int nScreenY)
{
    qint32 pos = 0;
    emit convert_screen_2_pos_y(nScreenY, pos);
    return pos;
}

void WallPaneBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bPressed = false;
    QWidget* canvas = parentWidget();
    const QPoint tl = canvas ? mapTo(canvas, QPoint(0, 0)) : pos();
    const QPoint br = canvas ? mapTo(canvas, QPoint(width() - 1, height() - 1)) : pos() + QPoint(width() - 1, height() - 1);
    // Starts from the stored units and converts only dragged edges. Pixels are coarser than units,
    // so converting the others would make them drift with each resize.
    QRect a = m_oArea;
    const int z = m_nGrabZone;
    if (z != ZoneBody) {
        if (z == ZoneTop || z == ZoneTopLeft || z == ZoneTopRight)
            a.setTop(ToPosY(tl.y()));
        if (z == ZoneBottom || z == ZoneBottomLeft || z == ZoneBottomRight)
            a.setBottom(ToPosY(br.y()));
        if (z == ZoneLeft || z == ZoneTopLeft || z == ZoneBottomLeft)
            a.setLeft(ToPosX(tl.x()));
        if (z == ZoneRight || z == ZoneBottomRight || z == ZoneTopRight)
            a.setRight(ToPosX(br.x()));
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_nGrabZone = ZoneBody;
    } else if (m_bMoved) {
        a.setLeft(ToPosX(tl.x()));
        a.setTop(ToPosY(tl.y()));
        // Taken fresh from the scene, since the custom-size flag decides how the right and bottom
        // edges are found.
        if (auto* scene = qobject_cast<WallScene*>(m_pCanvas))
            m_oWallInfo = scene->GetWallInfo();
        // On a custom wall the last column or row may have another pixel size, so a moved frame
        // can span a different number of units and both far edges are converted. Otherwise they
        // shift with the near ones: 100 to 299 with a new left of 150 becomes 150 to 349.
        if (m_oWallInfo.bCustomSize) {
            a.setRight(ToPosX(br.x()));
            a.setBottom(ToPosY(br.y()));
        } else {
            // The size in units stays exact, whatever the pixel rounding.
            a.setRight(m_oArea.right() + (a.left() - m_oArea.left()));
            a.setBottom(m_oArea.bottom() + (a.top() - m_oArea.top()));
        }
    }
    // A click without a drag offers nothing, and neither does a drag that ends on the old units.
    if (!m_bFixed && m_bMoved) {
        a = ClampToExtent(a, m_pMaxXPos ? *m_pMaxXPos : 0, m_pMaxYPos ? *m_pMaxYPos : 0);
        if (a != m_oArea)
            emit pane_moved(a);
    }
    RaiseWhenOnTop();
}
