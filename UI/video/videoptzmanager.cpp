/*
 * Turns the mouse events of one video window into service calls, choosing the path by the area
 * status that AreaStatus reads from the shared status bean. With bPtzEnabled set, presses and
 * moves steer the dome; statuses 2 and 3 zoom and pan the picture, 8 and 9 send fisheye points,
 * and those in HandsToService pass the drag on. A press stores ptPress, moves advance ptLast, and
 * the release works from ptPress, partly in a delayed second step. SetWindowRect has to come
 * before mouse events, since the grid, the clamping and the zoom factors use its size.
 */
#include "video/videoptzmanager.h"

#include "core/svc.h"
#include "video/ptzdragpace.h"
#include "video/videoplaystatusbean.h"

#include "Beans.h"

#include <QtCore/QTimer>
#include <QtGui/QPixmap>

#include <cmath>

namespace {

// Also the answer of GridCommand for the centre, so callers compare with it to tell a direction
// from none.
const int kCmdStop = 0x0908;
const int kCmdZoomStop = 0x0909;
const int kCmdZoomIn = 0x0302;
const int kCmdZoomOut = 0x0304;
const int kTimerMs = 100;
// Tested on the 100 ms timer, so the zoom stop normally goes out 400 to 500 ms after the last
// wheel step.
const int kWheelStopMs = 400;
const int kReleaseLaterMs = 200;
const float kMaxRectZoom = 20.0f;
const float kPtzWheelStep = 0.07f;

// One row couples the command with the cursor, so both follow from the same GridCellIndex result.
// The rows must keep the order of the rectangles built there, or a press would steer in another
// cell's direction.
struct GridCell
{
    int nCmd;
    const char* szCursor;
};

// The eight outer cells in the order they are tested; see GridCommand.
const GridCell kCells[] = {
    {0x0702, ":/piccommon/ptz/ptz_leftup.png"},
    {0x0402, ":/piccommon/ptz/ptz_up.png"},
    {0x0802, ":/piccommon/ptz/ptz_rightup.png"},
    {0x0504, ":/piccommon/ptz/ptz_left.png"},
    {0x0704, ":/piccommon/ptz/ptz_leftbottom.png"},
    {0x0404, ":/piccommon/ptz/ptz_bottom.png"},
    {0x0804, ":/piccommon/ptz/ptz_rightbottom.png"},
    {0x0502, ":/piccommon/ptz/ptz_right.png"},
};

// The closed rectangles of the eight cells: quarter, half and three-quarter
// marks truncated, so a few columns fall in no cell and act as the centre.
int GridCellIndex(const QPoint& pt, int w, int h)
{
    // With w = 403 the marks are 100, 201 and 302: the top middle cell covers columns 100 to 300
    // and the right one 302 to 401, which leaves 301 and 402 without a cell.
    const int q = static_cast<int>(0.25 * w), m = static_cast<int>(0.5 * w), t = static_cast<int>(0.75 * w);
    const int qh = static_cast<int>(0.25 * h), mh = static_cast<int>(0.5 * h), th = static_cast<int>(0.75 * h);
    const QRect cells[] = {
        QRect(QPoint(0, 0), QPoint(q - 1, qh - 1)),
        QRect(QPoint(q, 0), QPoint(q + m - 1, qh - 1)),
        QRect(QPoint(t, 0), QPoint(t + q - 1, qh - 1)),
        QRect(QPoint(0, qh), QPoint(q - 1, qh + mh - 1)),
        QRect(QPoint(0, th), QPoint(q - 1, th + qh - 1)),
        QRect(QPoint(q, th), QPoint(q + m - 1, th + qh - 1)),
        QRect(QPoint(t, th), QPoint(t + q - 1, th + qh - 1)),
        QRect(QPoint(t, qh), QPoint(t + q - 1, qh + mh - 1)),
    };
    for (int i = 0; i < 8; ++i)
        if (cells[i].contains(pt))
            return i;
    return -1;
}

} // namespace

// pStatusBean is read without a null check, so it must stay valid as long as events arrive here.
// The timer is only set up; UpdatePtzEnabled starts it.
VideoPtzManager::VideoPtzManager(VideoPlayStatusBean* pBean, N_HWND hWnd, int nIndex, QObject* parent)
    : QObject(parent), pStatusBean(pBean), hPlayWnd(hWnd), nPaneIndex(nIndex)
{
    pTimer = new QTimer(this);
    pTimer->setInterval(kTimerMs);
    connect(pTimer, &QTimer::timeout, this, &VideoPtzManager::OnTimeOut);
}

VideoPtzManager::~VideoPtzManager()
{
    pTimer->stop();
}

// The event handlers take one copy at their start, so an event is finished under the status it
// began with, even after a call that sets another.
int VideoPtzManager::AreaStatus() const
{
    return pStatusBean->oPlayStatus.nVideoAreaStatus;
}

bool VideoPtzManager::HasChannel() const
{
    return pStatusBean->oPlayStatus.lChnId > 0;
}

bool VideoPtzManager::Playing() const
{
    return pStatusBean->oPlayStatus.bPlaying != 0;
}

CHN_ID VideoPtzManager::Channel() const
{
    return pStatusBean->oPlayStatus.lChnId;
}

// Statuses whose presses and moves the service draws itself; 3D
// positioning only while a PTZ panel is shown.
bool VideoPtzManager::HandsToService(int nStatus) const
{
    // Status 2 is listed although the zoom is also computed here: the service gets the drag, and
    // OnMouseRelease derives rcZoom from the same two points.
    return nStatus == 2 || nStatus == 4 || nStatus == 6 || (nStatus == 1 && bPtzShown);
}

QRectF VideoPtzManager::WindowRectF() const
{
    return QRectF(rcWnd.x(), rcWnd.y(), W(), H());
}

// The upper bounds are inclusive and lie one past the last pixel, so a drag from 0 to the far edge
// of a 640 wide window measures 640, not 639.
QPoint VideoPtzManager::Clamped(const QPoint& pt) const
{
    return QPoint(qBound(0, pt.x(), W()), qBound(0, pt.y(), H()));
}

// Both corners belong to the rectangle: (0, 0) to (639, 359) gives W() 640 and H() 360.
void VideoPtzManager::SetWindowRect(const QPoint& a, const QPoint& b)
{
    rcWnd = QRect(a, b);
    const int status = AreaStatus();
    CServiceManager* svc = Svc();
    // Factor and rectangle were measured in pixels of the old window, so they are reset. rcWnd is
    // already the new one here, which makes WindowRectF the new full picture.
    if (status == 2 || status == 3) {
        if (svc)
            ShowSvcFailure(svc->AvSetVideoAreaStatus(hPlayWnd, static_cast<tagVideoAreaStatus>(0)));
        fZoom = 1.0f;
        rcZoom = WindowRectF();
    }
    if (svc) {
        // The whole window as both source and target means no magnification.
        SvcCodeNotShown(svc->AvDigitalZoom(hPlayWnd, WindowRectF(), WindowRectF()), SvcWhy::Replaced);
        SvcCodeNotShown(svc->AvRefreshDisplay(hPlayWnd, W(), H()), SvcWhy::Replaced);
    }
}

void VideoPtzManager::SetContentSize(int nWidth, int nHeight)
{
    nContentWidth = nWidth;
    nContentHeight = nHeight;
}

// Mouse PTZ: a PTZ window, the short-PTZ setting on, and no other tool.
void VideoPtzManager::UpdatePtzEnabled()
{
    CVideoParam param;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->GetSysConfig(0, &param), SvcWhy::Unasked);
    // A snapshot: a change of permission, setting or area status reaches bPtzEnabled when this
    // runs again, for instance on the next enter.
    bPtzEnabled = pStatusBean->oAllowed.bAllowPtz && param.nShortPtz != 0 && AreaStatus() == 0;
    pTimer->start(kTimerMs);
}

void VideoPtzManager::OnEnter()
{
    UpdatePtzEnabled();
}

// The stop has to go out here, because the timer that would send it after the last wheel step is
// stopped below, and the dome would be left zooming.
void VideoPtzManager::OnLeave()
{
    if (bWheelZoom) {
        if (CServiceManager* svc = Svc())
            ShowSvcFailure(svc->PtzSetCommand(Channel(), static_cast<tagPtzCmd>(kCmdZoomStop)));
        bWheelZoom = false;
    }
    pTimer->stop();
}

// The flag makes the following release skip both the rectangle zoom and the delayed area zoom. The
// next press clears it.
void VideoPtzManager::OnDoubleClick()
{
    bDoubleClick = true;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AvRefreshDisplay(hPlayWnd, W(), H()), SvcWhy::Replaced);
}

// Resets the local factor and rectangle without telling the service; outside statuses 2 and 3 it
// does nothing.
void VideoPtzManager::ResetZoom()
{
    const int status = AreaStatus();
    if (status == 2 || status == 3) {
        fZoom = 1.0f;
        rcZoom = WindowRectF();
    }
}

// QRect corners are inclusive, hence the - 1 after truncation: a part at (10.5, 20.2) sized 100 x
// 50 becomes (10, 20) to (109, 69). An empty part counts as not zoomed.
QRect VideoPtzManager::GetZoomRect() const
{
    if (rcZoom.isEmpty() || fZoom <= 1.0f)
        return rcWnd;
    return QRect(QPoint(static_cast<int>(rcZoom.x()), static_cast<int>(rcZoom.y())),
                 QPoint(static_cast<int>(rcZoom.x() + rcZoom.width()) - 1, static_cast<int>(rcZoom.y() + rcZoom.height()) - 1));
}

// In a 400 x 300 window (50, 40) lies in the first cell and gives 0x0702, while (200, 150) lies in
// none and gives 0x0908.
int VideoPtzManager::GridCommand(const QPoint& pt, int nWidth, int nHeight)
{
    const int i = GridCellIndex(pt, nWidth, nHeight);
    return i < 0 ? kCmdStop : kCells[i].nCmd;
}

tagPtzCmd VideoPtzManager::GetPtzCommand(QPoint pt) const
{
    return static_cast<tagPtzCmd>(GridCommand(pt, W(), H()));
}

// Points outside the contents are held to the edge first. For contents of 1920 x 1080, (480, 270)
// becomes (2500, 2500) and an x of 2000 becomes 10000. Until SetContentSize has set a size, the
// result is (0, 0), which also avoids dividing by zero.
QPoint VideoPtzManager::FisheyePoint(const QPoint& pt, int nContentWidth, int nContentHeight)
{
    if (nContentWidth <= 0 || nContentHeight <= 0)
        return QPoint(0, 0);
    const double px = pt.x() < 0 ? 0.0 : qMin(pt.x(), nContentWidth);
    const double py = pt.y() < 0 ? 0.0 : qMin(pt.y(), nContentHeight);
    return QPoint(static_cast<int>(px / nContentWidth * 100 * 100), static_cast<int>(py / nContentHeight * 100 * 100));
}

QCursor VideoPtzManager::LoadPtzCursors(QPoint pt)
{
    if (bPtzEnabled) {
        const int i = GridCellIndex(pt, W(), H());
        if (i < 0)
            return QCursor(Qt::OpenHandCursor);
        // A hot spot of -1, -1 makes Qt use the centre of the pixmap.
        return QCursor(QPixmap(QString::fromLatin1(kCells[i].szCursor)), -1, -1);
    }
    const int status = AreaStatus();
    if (status == 3)
        return QCursor(Qt::OpenHandCursor);
    if (status >= 1 && status <= 9)
        return QCursor(Qt::ArrowCursor);
    return QCursor(Playing() ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void VideoPtzManager::OnMousePress(QPoint pt)
{
    CServiceManager* svc = Svc();
    const int status = AreaStatus();
    if (svc && HandsToService(status))
        ShowSvcFailure(svc->AvMouseLBtnDown(hPlayWnd, QPointF(pt)));
    // Stored before the early return, since the release measures its rectangle from this point
    // even for a pane without channel or playback.
    ptPress = pt;
    bDoubleClick = false;
    if (!HasChannel() && !Playing())
        return;
    if (status == 3 || HandsToService(status)) {
        bDragging = true;
        ptLast = pt;
        return;
    }
    if (status == 8 || status == 9) {
        QPoint fish = FisheyePoint(pt, nContentWidth, nContentHeight);
        if (svc)
            SvcCodeNotShown(svc->AvMoveMouseEvent(hPlayWnd, static_cast<tagMouseMoveMode>(1), 0, 0, fish), SvcWhy::Replaced);
    } else if (bPtzEnabled) {
        const int cmd = GridCommand(pt, W(), H());
        // Steering goes through the shared pacer, keyed by channel; OnMouseRelease drops what it
        // still holds for that channel.
        if (cmd != kCmdStop && svc)
            PtzDragPace::Instance().Steer(Channel(), cmd);
    }
    ptLast = pt;
}

// A drag begun by OnMousePress is tested first, so it takes precedence over steering and fisheye
// moves. The pointer can leave the window during a drag, hence the clamping before the service
// sees the point.
bool VideoPtzManager::OnMouseMove(QPoint pt)
{
    CServiceManager* svc = Svc();
    const int status = AreaStatus();
    bool used = false;
    if (bDragging && HandsToService(status)) {
        if (svc)
            SvcCodeNotShown(svc->AvMouseMove(hPlayWnd, QPointF(Clamped(pt))), SvcWhy::Replaced);
        used = true;
    } else if (bDragging && status == 3) {
        // PanZoom measures from ptLast, so it must run before ptLast takes the new point below.
        PanZoom(pt);
        used = true;
    } else if (bPtzEnabled) {
        // Every move outside the centre steers: the dome keeps turning while
        // the button is held, whichever outer cell it is in, at the pace a
        // dome takes commands rather than the pace of mouse events.
        const int cmd = GridCommand(pt, W(), H());
        if (cmd != kCmdStop) {
            if (svc)
                PtzDragPace::Instance().Steer(Channel(), cmd);
            used = true;
        }
    } else if (status == 8 || status == 9) {
        QPoint fish = FisheyePoint(pt, nContentWidth, nContentHeight);
        if (svc)
            SvcCodeNotShown(svc->AvMoveMouseEvent(hPlayWnd, static_cast<tagMouseMoveMode>(0), 0, 0, fish), SvcWhy::Replaced);
        used = true;
    }
    ptLast = pt;
    return used;
}

// Ends the drag in stages: the service gets the button-up, status 2 turns the drawn rectangle into
// a zoom, the dome is stopped, and area zooms are left to OnMouseReleaseLater.
void VideoPtzManager::OnMouseRelease(QPoint pt)
{
    CServiceManager* svc = Svc();
    bDragging = false;
    PtzDragPace::Instance().Drop(Channel()); // the stop below supersedes any direction still held
    const int status = AreaStatus();
    if (HandsToService(status)) {
        const QPoint r = Clamped(pt);
        if (svc)
            ShowSvcFailure(svc->AvMouseLBtnUp(hPlayWnd, QPointF(r)));
        if (status == 2 && !bDoubleClick) {
            double x = static_cast<int>(qMin(ptPress.x(), r.x()));
            double y = static_cast<int>(qMin(ptPress.y(), r.y()));
            const int w = static_cast<int>(std::abs(ptPress.x() - r.x()));
            const int h = static_cast<int>(std::abs(ptPress.y() - r.y()));
            rcZoom = QRectF(x, y, w, h);
            if (w != 0 && h != 0) {
                // A small rectangle never zooms more than 20 times.
                const float f = qMin(kMaxRectZoom, static_cast<float>(qMin(double(W()) / w, double(H()) / h)));
                // The smaller ratio keeps the whole drawn rectangle in view and gives the part the
                // window's shape. In a 640 x 360 window a 100 x 90 rectangle has the ratios 6.4
                // and 4, so f is 4 and the part 160 x 90. A 10 x 5 rectangle would give 64, is
                // held to 20 and becomes 32 x 18.
                double zw = W() / f;
                double zh = H() / f;
                if (x < 0) {
                    zw += x;
                    x = 0;
                }
                if (y < 0) {
                    zh += y;
                    y = 0;
                }
                if (x + zw > W())
                    zw = W() - x;
                if (y + zh > H())
                    zh = H() - y;
                rcZoom = QRectF(x, y, zw, zh);
                fZoom = static_cast<float>(W() / zw);
                if (svc) {
                    // Under status 3 the next drag pans the zoomed part instead of drawing a new
                    // rectangle.
                    ShowSvcFailure(svc->AvSetVideoAreaStatus(hPlayWnd, static_cast<tagVideoAreaStatus>(3)));
                    SvcCodeNotShown(svc->AvDigitalZoom(hPlayWnd, rcZoom, WindowRectF()), SvcWhy::Replaced);
                }
            }
        }
    }
    // Held to the last pixel inside the window, unlike r, because it becomes an inclusive QRect
    // corner in OnMouseReleaseLater.
    ptRelease = QPoint(qBound(rcWnd.left(), pt.x(), rcWnd.right()), qBound(rcWnd.top(), pt.y(), rcWnd.bottom()));
    if (bPtzEnabled && svc) {
        // A patrol keeps running after a click in the picture.
        CIpcCruiseStatus cruise;
        ShowSvcFailure(svc->PtzGetCruiseStatus(Channel(), cruise));
        if (cruise.nRunning == 0)
            ShowSvcFailure(svc->PtzSetCommand(Channel(), static_cast<tagPtzCmd>(kCmdStop)));
    }
    if (!HasChannel() && !Playing())
        return;
    if (status == 8 || status == 9) {
        QPoint fish = FisheyePoint(pt, nContentWidth, nContentHeight);
        if (svc)
            SvcCodeNotShown(svc->AvMoveMouseEvent(hPlayWnd, static_cast<tagMouseMoveMode>(2), 0, 0, fish), SvcWhy::Replaced);
        return;
    }
    if (!bDoubleClick)
        QTimer::singleShot(kReleaseLaterMs, this, &VideoPtzManager::OnMouseReleaseLater);
}

void VideoPtzManager::OnMouseReleaseLater()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // Asked from the service rather than the bean, so the decision rests on the status at the time
    // the delay ends. A failed query drops the zoom.
    tagVideoAreaStatus s = static_cast<tagVideoAreaStatus>(0);
    if (svc->AvGetVideoAreaStatus(hPlayWnd, s) != 0)
        return;
    const int status = static_cast<int>(s);
    // Sorting the corners gives the same area for all four drag directions. The direction survives
    // just in the flag below: 1 for an upward drag, 0 for a downward or level one.
    const QRect area(QPoint(qMin(ptPress.x(), ptRelease.x()), qMin(ptPress.y(), ptRelease.y())),
                     QPoint(qMax(ptPress.x(), ptRelease.x()), qMax(ptPress.y(), ptRelease.y())));
    if ((status == 1 && bPtzShown) || status == 5 || status == 6 || status == 7)
        ShowSvcFailure(svc->AvAreaZoom(hPlayWnd, ptRelease.y() < ptPress.y() ? 1 : 0, area, rcWnd));
}

// Moves the part back inside the window without changing its size, so a part larger than the
// window still sticks out afterwards; OnWheel tests for that.
void VideoPtzManager::ClampZoom()
{
    if (rcZoom.y() < 0)
        rcZoom.moveTop(0);
    if (rcZoom.x() < 0)
        rcZoom.moveLeft(0);
    if (rcZoom.x() + rcZoom.width() > W())
        rcZoom.moveLeft(W() - rcZoom.width());
    if (rcZoom.y() + rcZoom.height() > H())
        rcZoom.moveTop(H() - rcZoom.height());
}

void VideoPtzManager::SendZoom()
{
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AvDigitalZoom(hPlayWnd, rcZoom, WindowRectF()), SvcWhy::Replaced);
}

void VideoPtzManager::OnWheel(QPoint pt, int nDelta)
{
    if (!Playing())
        return;
    CServiceManager* svc = Svc();
    const int status = AreaStatus();
    if (status == 2 || status == 3) {
        // Zoom around the cursor: the picture point under it stays there.
        const QPointF anchor(pt.x() / fZoom + rcZoom.x(), pt.y() / fZoom + rcZoom.y());
        fZoom += nDelta > 0 ? kPtzWheelStep : -kPtzWheelStep;
        // Reaching factor 1 returns to status 2, where a drag draws a rectangle; leaving it sets
        // status 3, where a drag pans.
        if (fZoom <= 1.0f) {
            fZoom = 1.0f;
            if (svc)
                ShowSvcFailure(svc->AvSetVideoAreaStatus(hPlayWnd, static_cast<tagVideoAreaStatus>(2)));
            rcZoom = WindowRectF();
        } else if (status == 2 && svc) {
            ShowSvcFailure(svc->AvSetVideoAreaStatus(hPlayWnd, static_cast<tagVideoAreaStatus>(3)));
        }
        // Solves for the corner that keeps the anchor under the cursor. In a 640 wide window at
        // factor 2 with the part at x 160, a cursor at 160 has its anchor at 240; at 2.07 the
        // corner moves to 240 - 160 / 2.07, about 162.7.
        rcZoom = QRectF((anchor.x() * fZoom - pt.x()) / fZoom + rcWnd.x(), (anchor.y() * fZoom - pt.y()) / fZoom + rcWnd.y(),
                        W() / fZoom, H() / fZoom);
        ClampZoom();
        if (rcZoom.width() > W() || rcZoom.height() > H())
            rcZoom = WindowRectF();
        SendZoom();
        return;
    }
    if (status == 8 || status == 9) {
        QPoint fish = FisheyePoint(pt, nContentWidth, nContentHeight);
        if (svc)
            SvcCodeNotShown(svc->AvMoveMouseEvent(hPlayWnd, static_cast<tagMouseMoveMode>(3), 0, nDelta, fish), SvcWhy::Replaced);
        return;
    }
    if (!bPtzEnabled)
        return;
    bWheelZoom = true;
    // Restarted by steps that send no command too, so the stop waits until the wheel rests.
    tmLastWheel.start();
    // One start command per run of steps in one direction.
    int cmd = 0;
    if (nDelta > 0) {
        if (nLastWheelDirection > 0)
            return;
        cmd = kCmdZoomIn;
    } else if (nDelta < 0) {
        if (nLastWheelDirection < 0)
            return;
        cmd = kCmdZoomOut;
    } else {
        return;
    }
    const int rc = svc ? svc->PtzSetCommand(Channel(), static_cast<tagPtzCmd>(cmd)) : kSvcMissing;
    nLastWheelDirection = nDelta;
    if (rc != 0)
        ShowSvcError(rc);
}

// The distance is divided by the factor because the part is kept in unzoomed window pixels. The
// part moves against the mouse, so the picture follows it: at factor 2 a move from x 100 to 90
// shifts the part 5 to the right.
void VideoPtzManager::PanZoom(QPoint pt)
{
    // Halves round upward, so a drag back and forth returns to the start.
    const double dx = std::floor((ptLast.x() - pt.x()) / static_cast<double>(fZoom) + 0.5);
    const double dy = std::floor((ptLast.y() - pt.y()) / static_cast<double>(fZoom) + 0.5);
    rcZoom.translate(dx, dy);
    ClampZoom();
    SendZoom();
}

// Sends the same kind of event, 0, as a fisheye drag, but for status 9 alone; under status 8 moves
// reach the service through OnMouseMove.
bool VideoPtzManager::OnHover(QPoint pt)
{
    if (AreaStatus() != 9)
        return false;
    QPoint fish = FisheyePoint(pt, nContentWidth, nContentHeight);
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AvMoveMouseEvent(hPlayWnd, static_cast<tagMouseMoveMode>(0), 0, 0, fish), SvcWhy::Replaced);
    return true;
}

void VideoPtzManager::OnTimeOut()
{
    if (bWheelZoom && tmLastWheel.isValid() && tmLastWheel.elapsed() >= kWheelStopMs) {
        if (CServiceManager* svc = Svc())
            ShowSvcFailure(svc->PtzSetCommand(Channel(), static_cast<tagPtzCmd>(kCmdZoomStop)));
        bWheelZoom = false;
        // Without this, OnWheel would take the next step in the same direction for part of the
        // finished run and send no start command.
        nLastWheelDirection = 0;
    }
}

void VideoPtzManager::ptzOpenedSlot()
{
    bPtzShown = true;
}

void VideoPtzManager::ptzClosedSlot()
{
    bPtzShown = false;
}
