/*
 * Shows the video of one window: a timer fetches frames from the service, each is checked and
 * converted from planar YUV to RGB, and paintEvent scales and draws it with the drag box and
 * motion grid on top. The mouse handlers only change zoom, pan and drag state and request no
 * repaint themselves; the updates requested by the timer make the change visible. paintEvent also
 * computes rcSource, the visible part of the scaled picture, and ptOffset, its place in the
 * widget, on which the pan limits, wheel zoom and grid rely.
 */
#include "videoplaywidget.h"

#include "core/svc.h"
#include "core/syslog.h"

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLabel>

#include <cmath>

namespace {

// At most 25 fetches a second.
const int kFrameIntervalMs = 40;
const double kMaxZoom = 20.0;
const double kWheelStep = 0.07;

// BT.601 limited range, 16.16 fixed point.
int g_luma[256];
int g_vToR[256];
int g_vToG[256];
int g_uToG[256];
int g_uToB[256];
// The widest sums come from blue: Y 0 with U 0 gives -277 and Y 255 with U 255 gives 534, so 1024
// entries starting at -384 cover every result without a range test per pixel.
uchar g_clampStore[1024];
const uchar* const g_clamp = g_clampStore + 384; // indices -384 .. 639

void InitTables()
{
    for (int i = 0; i < 256; ++i) {
        // Luma 16 is black and gives 0. Luma 235 gives 76309 * 219, which is 254 after the shift
        // by 16.
        g_luma[i] = 76309 * (i - 16);
        g_vToR[i] = 104597 * (i - 128);
        g_vToG[i] = 53279 * (i - 128);
        g_uToG[i] = 25675 * (i - 128);
        g_uToB[i] = 132201 * (i - 128);
    }
    for (int i = -384; i < 640; ++i)
        g_clampStore[i + 384] = static_cast<uchar>(i < 0 ? 0 : (i > 255 ? 255 : i));
}

QPoint Rounded(const QPointF& pt)
{
    return pt.toPoint();
}

} // namespace

VideoPlayWidget::VideoPlayWidget(QWidget* parent)
    : QWidget(parent)
{
    InitParam();
    InitTables();
    pTimer = new QTimer(this);
    connect(pTimer, &QTimer::timeout, this, &VideoPlayWidget::updateVideo);
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
}

VideoPlayWidget::~VideoPlayWidget()
{
    // The timer is also a child of this widget. Deleting it here removes it from the parent's
    // list, so QObject does not delete it a second time.
    pTimer->stop();
    delete pTimer;
    pTimer = nullptr;
    delete[] pRgbBuf;
    pRgbBuf = nullptr;
}

void VideoPlayWidget::InitParam()
{
    videoData = CVideoData();
    bStop = 1;
    nScaleMode = 0;
    rcSource = QRectF(0, 0, width(), height());
    FillBlack();
    for (auto& row : rcCells)
        for (QRect& rc : row)
            rc = QRect();
}

void VideoPlayWidget::FillBlack()
{
    // The size is held to at least 1 x 1, because a widget of zero size would otherwise give a
    // null pixmap that cannot be filled.
    pmFrame = QPixmap(size().expandedTo(QSize(1, 1)));
    pmFrame.fill(Qt::black);
}

void VideoPlayWidget::StartVideo()
{
    // A second start while running is ignored, so it does not throw away the user's pan.
    if (!bStop)
        return;
    bStop = 0;
    bZoomed = 0;
    ptPan = QPointF(0, 0);
    if (!pTimer->isActive())
        pTimer->start(kFrameIntervalMs);
}

void VideoPlayWidget::StopVideo()
{
    if (bStop)
        return;
    bStop = 1;
    FillBlack();
    // Cleared together with the buffer, so that paintEvent draws the black pixmap and does not
    // touch freed memory.
    bHasFrame = 0;
    if (pTimer->isActive())
        pTimer->stop();
    delete[] pRgbBuf;
    pRgbBuf = nullptr;
    update();
}

void VideoPlayWidget::OnSetDigitalZoom(bool bOn)
{
    bDigitalZoom = bOn;
    if (!bOn) {
        dZoom = 1.0;
        bZoomed = 0;
        ptPan = QPointF(0, 0);
        update();
    }
}

void VideoPlayWidget::OnSet3DZoom(bool bOn)
{
    b3DZoom = bOn;
}

void VideoPlayWidget::SetMotionDetect(bool bOn)
{
    bMotionDetect = bOn;
    // The grid is laid over rcSource as the last paint left it.
    if (bOn)
        CalcGridRects();
}

void VideoPlayWidget::SetMotionDetectArea(const int flags[kRows][kColumns])
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            nMotionArea[r][c] = flags[r][c];
}

void VideoPlayWidget::SetText(const QString& text)
{
    strText = text;
    // Without a label the text is only kept in strText.
    if (!pTextLabel)
        return;
    if (text.isEmpty()) {
        pTextLabel->hide();
    } else {
        // Plain text keeps Qt from reading markup into the text, so tags appear as typed.
        pTextLabel->setTextFormat(Qt::PlainText);
        pTextLabel->setText(text);
        pTextLabel->show();
    }
}

bool VideoPlayWidget::IsFrameUsable(const CVideoData& data)
{
    // 64-bit values keep the product from overflowing for absurd sizes. Sides must be even because
    // the conversion works on 2 x 2 blocks: 1920 x 1080 needs 2073600 bytes of Y and 518400 each
    // of U and V. Longer planes are accepted and the excess is ignored.
    const long long w = data.nWidth;
    const long long h = data.nHeight;
    if (w < 2 || h < 2 || (w & 1) || (h & 1) || w * h > kMaxPixels)
        return false;
    const long long chroma = (w / 2) * (h / 2);
    return data.baY.size() >= w * h && data.baU.size() >= chroma && data.baV.size() >= chroma;
}

void VideoPlayWidget::updateVideo()
{
    if (bStop) {
        bHasFrame = 0;
        FillBlack();
        return;
    }
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AvGetVideoData(reinterpret_cast<N_HWND>(winId()), videoData), SvcWhy::Replaced);
    // The last picture is still in pmFrame, so a tick without a new frame does not blank the
    // window.
    bHasFrame = 0;
    if (videoData.nFrame) {
        // The frame's own size decides how far the conversion writes: a
        // frame that does not fit the buffer or its planes is not shown.
        if (!IsFrameUsable(videoData)) {
            // The size is remembered below, so a run of bad frames of one size is logged once and
            // not on every tick.
            if (videoData.nWidth != nVideoWidth || videoData.nHeight != nVideoHeight)
                SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid frame (%1 x %2)").arg(videoData.nWidth).arg(videoData.nHeight));
            nVideoWidth = videoData.nWidth;
            nVideoHeight = videoData.nHeight;
            return;
        }
        nVideoWidth = videoData.nWidth;
        nVideoHeight = videoData.nHeight;
        // Allocated at the first usable frame and reused at one fixed size for all resolutions
        // until StopVideo or the destructor frees it.
        if (!pRgbBuf)
            pRgbBuf = new uchar[kBufferBytes];
        ConvertYuvToRgb();
        bHasFrame = 1;
        update();
    } else if (bDigitalZoom) {
        // Without a new frame this repaint is what lets the drag box, pan and wheel zoom show up.
        update();
    }
}

// Relies on IsFrameUsable having accepted the frame and on pRgbBuf being allocated, as it tests
// neither. The planes are read without padding between rows.
void VideoPlayWidget::ConvertYuvToRgb()
{
    QReadLocker lock(&rwLock);
    const int w = nVideoWidth;
    const int h = nVideoHeight;
    const uchar* py = reinterpret_cast<const uchar*>(videoData.baY.constData());
    const uchar* pu = reinterpret_cast<const uchar*>(videoData.baU.constData());
    const uchar* pv = reinterpret_cast<const uchar*>(videoData.baV.constData());
    const int cw = w / 2;
    for (int y = 0; y < h; y += 2) {
        const uchar* y0 = py + static_cast<size_t>(y) * w;
        const uchar* y1 = y0 + w;
        const uchar* u = pu + static_cast<size_t>(y / 2) * cw;
        const uchar* v = pv + static_cast<size_t>(y / 2) * cw;
        uchar* out0 = pRgbBuf + static_cast<size_t>(y) * w * 3;
        uchar* out1 = out0 + static_cast<size_t>(w) * 3;
        for (int x = 0; x < w; x += 2) {
            // One U and V pair colours four pixels, so its three terms are computed once per
            // block.
            const int red = g_vToR[v[x / 2]];
            const int blue = g_uToB[u[x / 2]];
            const int green = g_uToG[u[x / 2]] + g_vToG[v[x / 2]];
            const int lum[4] = {g_luma[y0[x]], g_luma[y0[x + 1]], g_luma[y1[x]], g_luma[y1[x + 1]]};
            uchar* dst[4] = {out0 + x * 3, out0 + (x + 1) * 3, out1 + x * 3, out1 + (x + 1) * 3};
            for (int k = 0; k < 4; ++k) {
                // For Y 81, U 90, V 240 the sums shift down to 254, -1 and -1, and the table turns
                // them into the red (254, 0, 0).
                dst[k][0] = g_clamp[(lum[k] + red) >> 16];
                dst[k][1] = g_clamp[(lum[k] - green) >> 16];
                dst[k][2] = g_clamp[(lum[k] + blue) >> 16];
            }
        }
    }
}

void VideoPlayWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (bHasFrame && pRgbBuf) {
        // QImage only wraps the buffer, and fromImage makes the copy that outlives it. The row
        // length is passed because rows are packed, while QImage would otherwise expect them
        // aligned to 4 bytes.
        const QImage image(pRgbBuf, nVideoWidth, nVideoHeight, nVideoWidth * 3, QImage::Format_RGB888);
        pmFrame = QPixmap::fromImage(image);
    }
    const double W = width();
    const double H = height();
    double dw = W;
    double dh = H;
    // Keep-aspect needs the frame's size; until the first frame it stretches.
    if (nScaleMode == 0 || (nScaleMode == 1 && (nVideoWidth <= 0 || nVideoHeight <= 0))) {
        ptOffset = QPointF(0, 0);
        rcSource = QRectF(ptPan, QSizeF(dw, dh));
    } else if (nScaleMode == 1) {
        // A 1200 x 600 widget with a 1280 x 720 frame gets dw 1066, cut to whole pixels, and bars
        // of 67 at each side. A 600 x 1200 widget gets dh 337 and an offset of 431.5 from the top.
        if (width() > height()) {
            dw = height() * nVideoWidth / nVideoHeight;
            dh = H;
            ptOffset = QPointF((W - dw) * 0.5, 0);
        } else {
            dw = W;
            dh = width() * nVideoHeight / nVideoWidth;
            ptOffset = QPointF(0, (H - dh) * 0.5);
        }
        rcSource = QRectF(ptPan, QSizeF(dw, dh));
    } else {
        dw = rcSource.width();
        dh = rcSource.height();
    }
    // The whole picture is scaled to view size times zoom and rcSource cuts the view out of it: an
    // 800 x 600 view at zoom 2 takes 800 x 600 pixels at ptPan from a 1600 x 1200 picture.
    const int sw = static_cast<int>(dw * dZoom);
    const int sh = static_cast<int>(dh * dZoom);
    if (sw > 0 && sh > 0 && !pmFrame.isNull()) {
        const QPixmap scaled = pmFrame.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter.drawPixmap(ptOffset, scaled, rcSource);
    }

    painter.setBrush(Qt::NoBrush);
    // Once zoomed, a drag pans, so digital zoom no longer draws a box.
    if ((bDigitalZoom && !bZoomed) || bMotionDetect) {
        painter.setPen(clrZoomRect);
        painter.drawRect(rcDrag);
    } else if (b3DZoom) {
        painter.setPen(clrMarkRect);
        painter.drawRect(rcDrag);
    }
    if (bMotionDetect) {
        painter.setPen(clrMarkRect);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (nMotionArea[r][c] == 1)
                    painter.drawRect(rcCells[r][c]);
    }
    painter.end();
    QWidget::paintEvent(event);
}

// Limits the pan so the view does not run past the right and bottom edges of the scaled picture:
// 800 wide at factor 2 allows at most 800, and factor 1 allows 0. With bLower false, negative
// values pass through.
QPointF VideoPlayWidget::HoldPan(const QPointF& pt, double dFactor, bool bLower) const
{
    const double maxX = rcSource.width() * dFactor - rcSource.width();
    const double maxY = rcSource.height() * dFactor - rcSource.height();
    double x = pt.x();
    double y = pt.y();
    if (bLower) {
        x = std::max(0.0, x);
        y = std::max(0.0, y);
    }
    return QPointF(std::min(x, maxX), std::min(y, maxY));
}

void VideoPlayWidget::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = Rounded(event->localPos());
    if (event->buttons() == Qt::LeftButton) {
        ptDragStart = pos;
        ptPanLast = pos;
    }
    if (bDigitalZoom && bZoomed)
        setCursor(Qt::ClosedHandCursor);
    QWidget::mousePressEvent(event);
}

void VideoPlayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        const QPointF pos = Rounded(event->localPos());
        ptDragEnd = pos;
        if ((bDigitalZoom && !bZoomed) || b3DZoom || bMotionDetect) {
            auto clampPt = [this](const QPointF& p) {
                return QPointF(qBound(0.0, p.x(), double(width())), qBound(0.0, p.y(), double(height())));
            };
            // Both ends are held inside the widget, so the box stays visible when the pointer
            // leaves it during a drag.
            ptDragStart = clampPt(ptDragStart);
            ptDragEnd = clampPt(ptDragEnd);
            rcDrag = QRectF(qMin(ptDragStart.x(), ptDragEnd.x()), qMin(ptDragStart.y(), ptDragEnd.y()),
                            std::abs(ptDragEnd.x() - ptDragStart.x()), std::abs(ptDragEnd.y() - ptDragStart.y()));
        }
        if (bDigitalZoom && bZoomed) {
            // Subtracted, so the picture follows the hand: dragging 10 pixels to the right lowers
            // the pan by 10 and reveals what lies to the left.
            ptPan -= (pos - ptPanLast);
            ptPanLast = pos;
            ptPan = HoldPan(ptPan, dZoom, true);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void VideoPlayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF pos = Rounded(event->localPos());
    ptDragEnd = pos;
    if (bDigitalZoom && !bZoomed) {
        // A click without a drag leaves no box to divide by, so the zoom stays at 1.
        if (rcDrag.width() == 0 || rcDrag.height() == 0) {
            dZoom = 1.0;
            return;
        }
        // The smaller ratio keeps the whole box in view. In an 800 x 600 widget a 200 x 100 box
        // gives 4, not 6, and a 10 x 10 box is held at 20.
        dZoom = std::min({width() / rcDrag.width(), height() / rcDrag.height(), kMaxZoom});
        ptPan = HoldPan((rcDrag.topLeft() - ptOffset) * dZoom, dZoom, false);
        bZoomed = 1;
    }
    // The points go out as start and end, not as an ordered rectangle, so the receiver can tell
    // the drag's direction. This must come before the reset below.
    if (b3DZoom)
        emit do3DZoomSignal(Rounded(ptDragStart), Rounded(pos));
    ptDragStart = ptDragEnd = QPointF(0, 0);
    rcDrag = QRectF(0, 0, 0, 0);
    if (bDigitalZoom && bZoomed)
        setCursor(Qt::OpenHandCursor);
    QWidget::mouseReleaseEvent(event);
}

void VideoPlayWidget::wheelEvent(QWheelEvent* event)
{
    if (!bDigitalZoom) {
        QWidget::wheelEvent(event);
        return;
    }
    // A negative delta zooms in, and each event counts as one step however far the wheel turned.
    const double step = event->angleDelta().y() < 0 ? kWheelStep : -kWheelStep;
    const double old = dZoom;
    const double next = qBound(1.0, dZoom + step, kMaxZoom);
    const QPointF p = Rounded(event->position());
    // The point under the cursor in scaled-picture coordinates; scaling it by next / old keeps it
    // under the cursor. With the cursor at 300, no offset, pan 100 and zoom going from 2.0 to
    // 2.07, v is 400, becomes 414, and the new pan is 114.
    const QPointF v = p - ptOffset + ptPan;
    ptPan = HoldPan(v * next / old - (p - ptOffset), next, true);
    dZoom = next;
    // From here on a drag pans instead of selecting a box, even if the wheel has brought the zoom
    // back to 1.
    bZoomed = 1;
    QWidget::wheelEvent(event);
}

void VideoPlayWidget::resizeEvent(QResizeEvent* event)
{
    // The pan is measured in pixels of the scaled picture, so it loses its meaning when the
    // widget's size changes.
    dZoom = 1.0;
    ptPan = QPointF(0, 0);
    if (bMotionDetect)
        CalcGridRects();
    QWidget::resizeEvent(event);
}

void VideoPlayWidget::CalcGridRects()
{
    const double x = rcSource.x();
    const double y = rcSource.y();
    const double w = rcSource.width();
    const double h = rcSource.height();
    // Adding 0.5 before the cut rounds to the nearest pixel, so 32.4 gives 32 and 32.5 gives 33.
    const int cw = static_cast<int>(static_cast<int>(w) / double(kColumns) + 0.5);
    const int ch = static_cast<int>(static_cast<int>(h) / double(kRows) + 0.5);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int left = static_cast<int>(x + c * cw);
            const int top = static_cast<int>(y + r * ch);
            // The last column and row end at the edge of rcSource and take up the rounding error
            // of the others. QRect counts its bottom-right point as inside, hence the - 1; inner
            // cells share their border line with the next cell.
            const int right = c == kColumns - 1 ? static_cast<int>(x + w - 1) : static_cast<int>(x + (c + 1) * cw);
            const int bottom = r == kRows - 1 ? static_cast<int>(y + h - 1) : static_cast<int>(y + (r + 1) * ch);
            rcCells[r][c] = QRect(QPoint(left, top), QPoint(right, bottom));
        }
    }
}
