#pragma once
// Mouse PTZ and digital zoom of one video window. The window hands over its
// mouse, wheel, enter and leave events; what they do depends on the mouse
// tool the service keeps for the window (its area status): steering the
// dome through a 3 x 3 grid, zooming and panning the picture, handing
// rectangles to the service for 3D positioning and dome linkage, or fisheye
// mouse events. All calls go to the service on the GUI thread.

#include "SvcTypes.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtGui/QCursor>

class QTimer;
class VideoPlayStatusBean;

class VideoPtzManager : public QObject
{
    Q_OBJECT
public:
    VideoPtzManager(VideoPlayStatusBean* pStatusBean, N_HWND hWnd, int nPaneIndex, QObject* parent = nullptr);
    ~VideoPtzManager() override;

    void SetPaneIndex(int nIndex) { nPaneIndex = nIndex; }
    int GetPaneIndex() const { return nPaneIndex; }

    // Geometry: the video surface from a to b, and the contents size that
    // scales fisheye points. A new window rectangle ends digital zoom.
    void SetWindowRect(const QPoint& a, const QPoint& b);
    void SetContentSize(int nWidth, int nHeight);

    void UpdatePtzEnabled();
    void OnEnter();
    void OnLeave();
    void OnDoubleClick();
    void ResetZoom();
    bool IsPtzEnabled() const { return bPtzEnabled; }
    bool IsPtzPanelShown() const { return bPtzShown; }

    void OnMousePress(QPoint pt);
    // True when the move was used (the window then starts no drag of its own).
    bool OnMouseMove(QPoint pt);
    void OnMouseRelease(QPoint pt);
    void OnWheel(QPoint pt, int nDelta);
    // Hover moves of the surface; true when sent to the service.
    bool OnHover(QPoint pt);

    QCursor LoadPtzCursors(QPoint pt);
    tagPtzCmd GetPtzCommand(QPoint pt) const;
    void PanZoom(QPoint pt);

    // The grid cell's command for a point of a W x H window (0x0908 in the
    // centre and outside every cell).
    static int GridCommand(const QPoint& pt, int nWidth, int nHeight);

    // The point in the fixed 0..10000 scale of fisheye mouse events.
    static QPoint FisheyePoint(const QPoint& pt, int nContentWidth, int nContentHeight);

    // Digital zoom as shown: the part of the window, and its factor.
    QRectF ZoomRectF() const { return rcZoom; }
    float ZoomFactor() const { return fZoom; }
    // The zoomed part in whole window pixels (the whole window when not zoomed).
    QRect GetZoomRect() const;

public slots:
    void ptzOpenedSlot();
    void ptzClosedSlot();

private slots:
    void OnTimeOut();
    void OnMouseReleaseLater();

private:
    int AreaStatus() const;
    bool HasChannel() const;
    bool Playing() const;
    CHN_ID Channel() const;
    bool HandsToService(int nStatus) const;
    QRectF WindowRectF() const;
    QPoint Clamped(const QPoint& pt) const;
    void ClampZoom();
    void SendZoom();
    int W() const { return rcWnd.width(); }
    int H() const { return rcWnd.height(); }

    VideoPlayStatusBean* pStatusBean;
    N_HWND hPlayWnd;
    int nPaneIndex;
    QTimer* pTimer = nullptr;
    bool bDoubleClick = false;
    bool bWheelZoom = false;
    bool bPtzShown = false;
    bool bPtzEnabled = false;
    bool bDragging = false;
    QElapsedTimer tmLastWheel;
    QRect rcWnd;
    QPoint ptPress;
    QPoint ptRelease;
    QPoint ptLast;
    int nContentWidth = 0;
    int nContentHeight = 0;
    int nLastWheelDirection = 0;
    QRectF rcZoom;
    float fZoom = 1.0f;
};
