#include "png_icon.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImageReader>
#include <QtGui/QPixmap>

namespace PngIcon {

QIcon FromFile(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QIcon();
    QImageReader reader(&file, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

void LoadImagePlugins()
{
    // Bytes no format claims: the reader then asks each plug-in in turn.
    QByteArray unknown(16, '\0');
    QBuffer buffer(&unknown);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.canRead();
}

} // namespace PngIcon
