#pragma once
// Pictures for a screen of any device pixel ratio. The picture set holds an
// "@2x" form of every still picture; a pixmap made from a file name never
// looks for it, so a picture painted from code came out as its 1x form
// enlarged (blurred) on a screen of ratio 2 while the text was sharp. These
// take the form of the ratio, marked with it, so that it paints at the size
// of the plain picture. GUI thread only (pixmaps).

#include <QtGui/QPixmap>

class QPainter;
class QString;
class QWidget;

namespace HiDpi {

// The picture of a file (or resource) for a device pixel ratio; null when
// it cannot be read. Kept in Qt's pixmap cache.
QPixmap Pixmap(const QString& strPath, qreal dRatio);
// For painting through pPainter, at the ratio of the device it paints on.
QPixmap Pixmap(const QString& strPath, const QPainter* pPainter);
// For showing in pWidget, at the ratio of its screen.
QPixmap Pixmap(const QString& strPath, const QWidget* pWidget);

} // namespace HiDpi
