#pragma once
// In-video PTZ and digital zoom of one video window: keeps the pane index,
// the window's rectangle and the zoom rectangle, and whether mouse PTZ is
// possible. It reads the window's play state and changes nothing in it.
//
// This holds what the window calls; the mouse PTZ, zoom and drawing
// gestures are the PTZ tools' own work.

#include "SvcTypes.h"

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QCursor>

class VideoPlayStatusBean;

class VideoPtzManager : public QObject
{
    Q_OBJECT
public:
    VideoPtzManager(VideoPlayStatusBean* pStatusBean, N_HWND hWnd, int nPaneIndex, QObject* parent = nullptr);

    void SetPaneIndex(int nIndex) { nPaneIndex = nIndex; }
    int GetPaneIndex() const { return nPaneIndex; }
    void SetWndSize(int nWidth, int nHeight);
    void OnAreaResized(int nWidth, int nHeight);
    void UpdatePtzEnabled();
    bool IsPtzEnabled() const { return bPtzEnabled; }
    void OnEnter();
    void OnLeave();
    void OnDoubleClick();
    void RefreshState() {}
    void ResetZoom();
    QRect GetZoomRect() const { return rcZoom; }
    // Sets the zoomed region (window pixels) and tells the service.
    void SetZoomRect(const QRect& rc);

    // Mouse routing of the window.
    QCursor LoadPtzCursors(QPoint pt, qreal dRatio);
    void OnMousePress(QPoint pt, qreal dRatio);
    bool OnMouseMove(QPoint pt, qreal dRatio);
    void OnMouseRelease(QPoint pt, qreal dRatio);
    void OnWheel(QPoint pt, int nDelta, qreal dRatio);
    bool TrackMouseMove(QPoint pt);

public slots:
    void ptzOpenedSlot() {}
    void ptzClosedSlot() {}

private:
    VideoPlayStatusBean* pStatusBean;
    N_HWND hPlayWnd;
    int nPaneIndex;
    QRect rcWnd;
    QRect rcZoom;
    bool bPtzEnabled = false;
    bool bZoomDrag = false;
    QPoint ptDragStart;
};
