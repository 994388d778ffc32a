#pragma once
// The smart-search area of one playback window: an 18 x 22 grid of cells
// over the video, each marked or not. The service draws the grid; this keeps
// the cell flags, turns mouse drags into marked or cleared rectangles and
// hands the grid to the service and to the smart record search.

#include "SvcTypes.h"

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>

class VideoPlayStatusBean;

class CSmartSearch : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRows = 18;
    static constexpr int kColumns = 22;
    static constexpr int kCells = kRows * kColumns;

    explicit CSmartSearch(QObject* parent = nullptr);

    void SetPlayWnd(VideoPlayStatusBean* pBean, N_HWND hWnd);
    void SetSmartArea(bool bDrawing);
    void ToggleAreaStatus();
    void SetDrawRect(const QPoint& ptTopLeft, const QPoint& ptBottomRight, qreal dRatio);
    void OpenSmartAreaDraw(bool bOpen);
    // The window's answer: the caller shows it, or says why not.
    [[nodiscard]] int SetAllArea(bool bAll);
    int* GetSmartArea() { return nGrid; }
    bool IsDrawing() const { return bDrawing; }
    int CellWidth() const { return nCellWidth; }
    int CellHeight() const { return nCellHeight; }

    void MousePress(const QPoint& pt, qreal dRatio);
    void MouseMove(const QPoint& pt, qreal dRatio);
    void MouseRelease(const QPoint& pt, qreal dRatio);

signals:
    void smartarea_draw(bool bOpen);

private:
    int PushGrid();
    bool ZoomOn() const;

    bool bDrawing = false;
    QRect rcVideo;
    int nCellWidth = 1;
    int nCellHeight = 1;
    QPoint ptPress;
    QPoint ptCurrent;
    int nGrid[kCells];
    N_HWND hWnd = nullptr;
    VideoPlayStatusBean* pStatusBean = nullptr;
};
