#pragma once
// The frame of everything placed on a wall canvas (windows, LED windows): an
// area in wall units shown in canvas pixels, moved by dragging its body and
// resized by dragging one of its eight edge and corner bands. The frame never
// stores a new area itself: it offers it with pane_moved, and its owner
// decides (through the service or locally) and then calls SetArea.
//
// Unit conversions are asked of the canvas through the convert_* signals,
// which the canvas answers synchronously on the GUI thread.

#include "beans/Wall.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>

class WallPaneBase : public QWidget
{
    Q_OBJECT
public:
    // Where the cursor grabs the frame: edges, corners, or the body (move).
    enum GrabZone
    {
        ZoneTop = 0,
        ZoneBottom = 1,
        ZoneLeft = 2,
        ZoneRight = 3,
        ZoneTopLeft = 4,
        ZoneBottomLeft = 5,
        ZoneBottomRight = 6,
        ZoneTopRight = 7,
        ZoneBody = 8
    };

    WallPaneBase(int* pMaxXPos, int* pMaxYPos, QWidget* parent);

    void SetArea(const QRect& area);
    void RefreshGeometry();
    void SetFixed(bool bFixed) { m_bFixed = bFixed; }
    bool IsFixed() const { return m_bFixed; }
    QWidget* GetCanvas() const { return m_pCanvas; }
    QRect GetArea() const { return m_oArea; }
    int GrabZone() const { return m_nGrabZone; }

    // The zone of a point (global) on a frame whose corners are (L, T) and
    // (R, B), with its cursor shape.
    static int ZoneAt(const QPoint& pt, const QRect& rcGlobal, Qt::CursorShape* pCursor = nullptr);
    // The frame's new area in wall units after a drag: the old area, the
    // moved edges converted, kept inside the wall extent X x Y.
    static QRect ClampToExtent(const QRect& area, int nMaxX, int nMaxY);

signals:
    void pane_moved(QRect& oArea);
    void convert_screen_2_pos_x(int nPosX, qint32& lPosX);
    void convert_screen_2_pos_y(int nPosY, qint32& lPosY);
    void convert_pos_2_screen(QRect oArea, QRect& oRect);
    void convert_pos_2_pixel(QRect oArea, QRect& oRect);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    void UpdateGrabZone(const QPoint& ptGlobal);
    void DragMove(const QPoint& ptGlobal);
    void DragResize(const QPoint& ptCanvas);
    int ToPosX(int nScreenX);
    int ToPosY(int nScreenY);
    void RaiseWhenOnTop();

    bool m_bPressed = false;
    QPoint m_oPressOffset;
    int m_nGrabZone = ZoneBody;
    bool m_bFixed = false;
    bool m_bMoved = false;
    QRect m_oArea{0, 0, 0, 0};
    QRect m_oScreenRect{0, 0, 0, 0};
    int* m_pMaxXPos = nullptr;
    int* m_pMaxYPos = nullptr;
    QWidget* m_pCanvas = nullptr;
    CVideoWallInfo m_oWallInfo;
};

// Configuration record 1000 (selected window on top), read once per session
// and again when it is written, not at every mouse press.
namespace WallParamCache {
bool WndOnTop();
// After a write of record 1000, and at each login.
void Invalidate();
} // namespace WallParamCache
