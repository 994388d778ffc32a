/*
 * Loads the form of a picture that suits a pixel ratio and marks it with that form's own ratio.
 * The painter and widget overloads only find the ratio, the application's when there is no device.
 */
#include "hidpi_pixmap.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QWidget>

namespace HiDpi {

QPixmap Pixmap(const QString& strPath, qreal dRatio)
{
    if (strPath.isEmpty())
        return QPixmap();
    const QString key = QStringLiteral("hidpi:%1:%2").arg(dRatio).arg(strPath);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    qreal sourceRatio = 1.0;
    // Qt's own rule, as for icons and style sheets: "@2x" for 1.5 to 2 …
    const QString file = dRatio > 1.0 ? qt_findAtNxFile(strPath, dRatio, &sourceRatio) : strPath;
    // The plain picture stands in when the scaled form cannot be read, and the ratio returns to
    // 1.0 with it: left at 2.0, a picture 32 pixels wide would paint 16 wide.
    if (!picture.load(file) && file != strPath) {
        sourceRatio = 1.0;
        picture.load(strPath);
    }
    picture.setDevicePixelRatio(sourceRatio);
    QPixmapCache::insert(key, picture);
    return picture;
}

QPixmap Pixmap(const QString& strPath, const QPainter* pPainter)
{
    const QPaintDevice* device = pPainter ? pPainter->device() : nullptr;
    return Pixmap(strPath, device ? device->devicePixelRatioF() : qGuiApp->devicePixelRatio());
}

QPixmap Pixmap(const QString& strPath, const QWidget* pWidget)
{
    return Pixmap(strPath, pWidget ? pWidget->devicePixelRatioF() : qGuiApp->devicePixelRatio());
}

} // namespace HiDpi
