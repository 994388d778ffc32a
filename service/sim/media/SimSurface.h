#pragma once
// The child widget the render host paints a window's video on: below the
// client's overlays, transparent for the mouse, following its parent's size
// (clipped to the play area the client set), stretching or keeping the ratio.

#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <memory>

class QPainter;

namespace Svc {
namespace Media {

struct Frame;

class SimSurface : public QWidget
{
    Q_OBJECT
public:
    explicit SimSurface(QWidget* pParent);

    void SetFrame(std::shared_ptr<const Frame> frame);
    std::shared_ptr<const Frame> CurrentFrame() const { return m_frame; }
    // Empty: the whole parent.
    void SetArea(const QRect& rcArea);
    void SetKeepRatio(bool bKeep);
    void Relayout();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void PaintSmartGrid(QPainter& p);
    void PaintOsd(QPainter& p, const QRect& rcPicture);
    QImage ShownPicture() const;

    std::shared_ptr<const Frame> m_frame;
    QRect m_area;
    bool m_keepRatio = false;
};

} // namespace Media
} // namespace Svc
