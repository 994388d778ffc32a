#include "SimSurface.h"
#include "FrameGenerator.h"
#include "FisheyeView.h"

#include "SmartGrid.h"

#include "RenderHost.h"

#include <QtCore/QtMath>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>

namespace Svc {
namespace Media {

namespace {
// How far a window's status strip may stand in from its top right corner.
const int kStripInset = 4;
} // namespace

SimSurface::SimSurface(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("CorvaneSimSurface"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    pParent->installEventFilter(this);
    Relayout();
    lower();
    show();
}

void SimSurface::SetFrame(std::shared_ptr<const Frame> frame)
{
    m_frame = std::move(frame);
    update();
}

void SimSurface::SetArea(const QRect& rcArea)
{
    if (m_area == rcArea)
        return;
    m_area = rcArea;
    Relayout();
}

void SimSurface::SetKeepRatio(bool bKeep)
{
    if (m_keepRatio == bKeep)
        return;
    m_keepRatio = bKeep;
    update();
}

void SimSurface::Relayout()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QRect full = parent->rect();
    const QRect r = m_area.isValid() && !m_area.isEmpty() ? m_area.intersected(full) : full;
    if (geometry() != r)
        setGeometry(r);
    // Stay under the client's own children (labels, toolbars).
    lower();
}

void SimSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    if (!m_frame || m_frame->image.isNull()) {
        p.fillRect(r, Qt::black);
        return;
    }
    const QImage img = ShownPicture();
    QRect target = r;
    if (m_keepRatio && img.width() > 0 && img.height() > 0) {
        QSize s = img.size().scaled(r.size(), Qt::KeepAspectRatio);
        target = QRect(QPoint(r.x() + (r.width() - s.width()) / 2, r.y() + (r.height() - s.height()) / 2), s);
        p.fillRect(r, Qt::black);
    }
    // Digital zoom: the zoomed part of the frame fills the picture.
    const QRectF part = parentWidget() ? ZoomedPart(reinterpret_cast<N_HWND>(parentWidget()->winId())) : QRectF(0, 0, 1, 1);
    const QRectF source(part.x() * img.width(), part.y() * img.height(), part.width() * img.width(), part.height() * img.height());
    p.drawImage(QRectF(target), img, source);
    PaintSmartGrid(p);
    PaintOsd(p, target);
}

// The OSD over the picture as shown, clear of the strips the window lays
// over it: its size follows the picture as if drawn into the frame.
void SimSurface::PaintOsd(QPainter& p, const QRect& rcPicture)
{
    if (!m_frame->bOsdApart || m_frame->image.height() <= 0)
        return;
    const int frameHeight = m_frame->image.height();
    const int size = qRound(static_cast<double>(OsdPixelSize(frameHeight)) * rcPicture.height() / frameHeight);
    QRect box;
    int coveredFrom = std::numeric_limits<int>::max();
    if (QWidget* parent = parentWidget()) {
        const RenderHost::CtrlPanel panel = RenderHost::Instance().CtrlPanelOf(reinterpret_cast<N_HWND>(parent->winId()));
        if (panel.fBottom > 0)
            coveredFrom = parent->height() - qCeil(panel.fBottom) - y();
        if (panel.fWidth > 0 && panel.fHeight > 0) {
            // The strip stands a few pixels in from the window's corner.
            const int w = qCeil(panel.fWidth) + kStripInset;
            box = QRect(parent->width() - w - x(), -y(), w, qCeil(panel.fHeight) + kStripInset);
        }
    }
    DrawOsd(p, m_frame->osd, rcPicture, size, box, coveredFrom);
}

// The frame as the window shows it: a fisheye picture dewarped in the
// window's display mode.
QImage SimSurface::ShownPicture() const
{
    if (!parentWidget())
        return m_frame->image;
    const N_HWND hWnd = reinterpret_cast<N_HWND>(parentWidget()->winId());
    int ptzMode = 0;
    int fixMode = 0;
    FisheyeModesOf(hWnd, ptzMode, fixMode);
    PlaySpec spec;
    if (ptzMode == 0 || !Engine::Instance().Spec(hWnd, spec) || !spec.channel.bFisheye)
        return m_frame->image;
    return DewarpFisheye(m_frame->image, ptzMode, fixMode);
}

// The smart-search grid the window asked for, over the video: marked cells
// tinted, every cell outlined.
void SimSurface::PaintSmartGrid(QPainter& p)
{
    if (!parentWidget())
        return;
    const N_HWND hWnd = reinterpret_cast<N_HWND>(parentWidget()->winId());
    Rec::SmartGridState grid;
    if (!Rec::SmartGridOf(hWnd, grid) || !grid.Shown())
        return;
    // Smart search is over recordings: live video never shows the grid.
    PlaySpec spec;
    if (!Engine::Instance().Spec(hWnd, spec) || spec.nPlayType != 4)
        return;
    const QRect area = (grid.area.isNull() ? QRect(QPoint(0, 0), parentWidget()->size()) : grid.area).translated(-pos());
    const double cw = area.width() / static_cast<double>(Rec::kGridCols);
    const double ch = area.height() / static_cast<double>(Rec::kGridRows);
    p.setPen(QColor(255, 255, 255, 90));
    for (int r = 0; r < Rec::kGridRows; ++r)
        for (int c = 0; c < Rec::kGridCols; ++c) {
            const QRectF cell(area.x() + c * cw, area.y() + r * ch, cw, ch);
            if (grid.cells[static_cast<size_t>(r * Rec::kGridCols + c)])
                p.fillRect(cell, QColor(255, 64, 64, 80));
            p.drawRect(cell);
        }
    if (grid.pressed) {
        p.setPen(QPen(QColor(255, 255, 0), 1, Qt::DashLine));
        p.drawRect(QRect(grid.pressPoint, grid.currentPoint).normalized().translated(-pos()));
    }
}

bool SimSurface::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == parentWidget()) {
        switch (pEvent->type()) {
        case QEvent::Resize:
            Relayout();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

} // namespace Media
} // namespace Svc
