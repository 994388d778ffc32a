#include "videoptzmanager.h"

#include "video/videoplaystatusbean.h"

#include "ServiceManager.h"

VideoPtzManager::VideoPtzManager(VideoPlayStatusBean* pBean, N_HWND hWnd, int nIndex, QObject* parent)
    : QObject(parent), pStatusBean(pBean), hPlayWnd(hWnd), nPaneIndex(nIndex)
{
}

void VideoPtzManager::SetWndSize(int nWidth, int nHeight)
{
    rcWnd = QRect(0, 0, nWidth, nHeight);
}

void VideoPtzManager::OnAreaResized(int nWidth, int nHeight)
{
    rcWnd = QRect(0, 0, nWidth + 1, nHeight + 1);
    const int nMode = pStatusBean->oPlayStatus.nVideoAreaStatus;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if ((nMode == 2 || nMode == 3) && pSvc)
        pSvc->AvSetVideoAreaStatus(hPlayWnd, static_cast<tagVideoAreaStatus>(0));
    ResetZoom();
    if (pSvc)
        pSvc->AvRefreshDisplay(hPlayWnd, nWidth, nHeight);
}

// Mouse PTZ needs a window that allows PTZ and no area mode switched on.
void VideoPtzManager::UpdatePtzEnabled()
{
    bPtzEnabled = pStatusBean->oAllowed.bAllowPtz && pStatusBean->oPlayStatus.nVideoAreaStatus == 0;
}

void VideoPtzManager::OnEnter() { UpdatePtzEnabled(); }

void VideoPtzManager::OnLeave() {}

void VideoPtzManager::OnDoubleClick()
{
    if (CServiceManager* pSvc = CServiceManager::GetInstance())
        pSvc->AvRefreshDisplay(hPlayWnd, rcWnd.width(), rcWnd.height());
}

void VideoPtzManager::ResetZoom() { rcZoom = rcWnd; }

void VideoPtzManager::SetZoomRect(const QRect& rc)
{
    rcZoom = rc.intersected(rcWnd);
    if (rcZoom.isEmpty())
        rcZoom = rcWnd;
    if (CServiceManager* pSvc = CServiceManager::GetInstance())
        pSvc->AvDigitalZoom(hPlayWnd, QRectF(rcZoom), QRectF(rcWnd));
}

QCursor VideoPtzManager::LoadPtzCursors(QPoint, qreal) { return QCursor(Qt::ArrowCursor); }

void VideoPtzManager::OnMousePress(QPoint pt, qreal)
{
    const int nMode = pStatusBean->oPlayStatus.nVideoAreaStatus;
    bZoomDrag = nMode == 2 || nMode == 3;
    ptDragStart = pt;
}

bool VideoPtzManager::OnMouseMove(QPoint, qreal) { return bZoomDrag; }

// A dragged rectangle in digital-zoom mode becomes the zoomed region.
void VideoPtzManager::OnMouseRelease(QPoint pt, qreal)
{
    if (!bZoomDrag)
        return;
    bZoomDrag = false;
    const QRect rc = QRect(ptDragStart, pt).normalized();
    if (rc.width() < 4 || rc.height() < 4)
        return;
    SetZoomRect(rc);
}

void VideoPtzManager::OnWheel(QPoint, int, qreal) {}

bool VideoPtzManager::TrackMouseMove(QPoint pt)
{
    if (pStatusBean->oPlayStatus.nVideoAreaStatus != 9 || rcWnd.width() <= 0 || rcWnd.height() <= 0)
        return false;
    QPoint p(qBound(0, static_cast<int>(10000LL * pt.x() / rcWnd.width()), 10000),
             qBound(0, static_cast<int>(10000LL * pt.y() / rcWnd.height()), 10000));
    if (CServiceManager* pSvc = CServiceManager::GetInstance())
        pSvc->AvMoveMouseEvent(hPlayWnd, static_cast<tagMouseMoveMode>(0), 0, 0, p);
    return true;
}
