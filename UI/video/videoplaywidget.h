#pragma once
// A video surface that paints the picture itself: every 40 ms it pulls the
// latest frame of its own native window from the service (planar YUV 4:2:0),
// converts it to RGB with integer tables and paints it stretched or with its
// aspect ratio, with a client-side digital zoom, a 3D-zoom rectangle and the
// outline of the 18 x 22 motion-detect grid.

#include "beans/Av.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QReadWriteLock>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QLabel;
class QTimer;

class VideoPlayWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 18;
    static constexpr int kColumns = 22;
    // The conversion buffer holds frames of up to 4096 x 3072 pixels.
    static constexpr int kMaxPixels = 4096 * 3072;
    static constexpr int kBufferBytes = kMaxPixels * 3;

    explicit VideoPlayWidget(QWidget* parent = nullptr);
    ~VideoPlayWidget() override;

    void StartVideo();
    void StopVideo();
    void SetMotionDetect(bool bOn);
    void SetMotionDetectArea(const int flags[kRows][kColumns]);
    void SetScaleMode(unsigned short nMode) { nScaleMode = nMode; }
    void GetScaleMode(int& nMode) const { nMode = nScaleMode; }
    void SetRectColor(const QColor& clr) { clrZoomRect = clr; }
    void SetVideoData(const CVideoData& data) { videoData = data; }
    void SetText(const QString& strText);
    QString GetText() const { return strText; }

    // Whether a frame of that size and these planes fits the buffer and the
    // 2 x 2 walk (even sizes, planes at least as long as the frame needs).
    static bool IsFrameUsable(const CVideoData& data);
    // Converts videoData (nVideoWidth x nVideoHeight) into pRgbBuf.
    void ConvertYuvToRgb();

signals:
    void showVideo();
    void setMotionDetectMacro();
    void do3DZoomSignal(QPoint startPos, QPoint stopPos);

private slots:
    void updateVideo();

public slots:
    void OnSetDigitalZoom(bool bOn);
    void OnSet3DZoom(bool bOn);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    // State, readable by the owner (and by tests).
    int nVideoWidth = 0;
    int nVideoHeight = 0;
    CVideoData videoData;
    QTimer* pTimer = nullptr;
    uchar* pRgbBuf = nullptr;
    int bStop = 1;
    unsigned short nScaleMode = 0;
    QReadWriteLock rwLock;
    QString strText;
    QLabel* pTextLabel = nullptr;
    QColor clrZoomRect{248, 248, 248, 255};
    QColor clrMarkRect{255, 0, 0, 100};
    QRectF rcDrag{0, 0, 0, 0};
    int bDigitalZoom = 0;
    int b3DZoom = 0;
    int bMotionDetect = 0;
    double dZoom = 1.0;
    int bZoomed = 0;
    QRectF rcSource;
    QPointF ptOffset{0, 0};
    QPointF ptPanLast;
    QPointF ptDragStart{0, 0};
    QPointF ptDragEnd{0, 0};
    QPointF ptPan{0, 0};
    int bHasFrame = 0;
    QPixmap pmFrame;
    int nMotionArea[kRows][kColumns] = {};
    QRect rcCells[kRows][kColumns];

private:
    void InitParam();
    void CalcGridRects();
    void FillBlack();
    // Each coordinate of a pan held to 0 .. visible size x factor - visible size.
    QPointF HoldPan(const QPointF& pt, double dFactor, bool bLower) const;
};
