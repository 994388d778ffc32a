/*
 * Shows one pixmap centred in the widget and shrinks it only when the room is too small. Sizes are
 * taken in logical pixels, so a 200 pixel picture with a device pixel ratio of 2 counts as 100
 * wide.
 */
#include "fitpicture.h"

#include <QtGui/QPainter>

FitPicture::FitPicture(QWidget* parent) : QWidget(parent) {}

void FitPicture::SetPicture(const QPixmap& oPixmap)
{
    oPicture = oPixmap;
    updateGeometry();
    update();
}

QRect FitPicture::Fit(const QSize& picture, const QRect& room)
{
    // A null picture ends here too, its size being empty, and paintEvent then draws nothing.
    if (picture.isEmpty() || room.isEmpty())
        return QRect();
    QSize size = picture;
    // A 400x200 picture in a 100x100 room becomes 100x50, placed at y 25.
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room.size(), Qt::KeepAspectRatio);
    QRect r(QPoint(0, 0), size);
    r.moveCenter(room.center());
    return r;
}

QRect FitPicture::PictureRect() const
{
    return Fit(oPicture.size() / oPicture.devicePixelRatio(), contentsRect());
}

QSize FitPicture::sizeHint() const
{
    return oPicture.isNull() ? QSize() : oPicture.size() / oPicture.devicePixelRatio();
}

QSize FitPicture::minimumSizeHint() const
{
    // Lets a layout squeeze the widget below the picture's size; Fit then scales the picture down.
    return QSize(0, 0);
}

void FitPicture::paintEvent(QPaintEvent*)
{
    const QRect r = PictureRect();
    if (r.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(r, oPicture);
}
