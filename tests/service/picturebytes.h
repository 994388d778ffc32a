#pragma once
// Pictures for the checks of stored pictures: real JPEG bytes, and bytes
// that only claim to be one.

#include <QtCore/QBuffer>
#include <QtGui/QImage>

namespace PictureBytes {

// A real JPEG of the size with noisy pixels (so it is not tiny), padded
// after its end to at least nMinBytes (readers stop at the end marker).
inline QByteArray Jpeg(const QSize& size, int nMinBytes = 0)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 7 % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    if (bytes.size() < nMinBytes)
        bytes.append(QByteArray(nMinBytes - bytes.size(), '\0'));
    return bytes;
}

// A small real JPEG whose header declares another size: what a reader
// would allocate before decoding a pixel.
inline QByteArray JpegDeclaring(const QSize& declared, int nMinBytes = 0)
{
    QByteArray bytes = Jpeg(QSize(64, 64), nMinBytes);
    const int sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return QByteArray();
    bytes[sof + 5] = char(declared.height() >> 8);
    bytes[sof + 6] = char(declared.height() & 0xFF);
    bytes[sof + 7] = char(declared.width() >> 8);
    bytes[sof + 8] = char(declared.width() & 0xFF);
    return bytes;
}

// The JPEG start marker and then anything.
inline QByteArray JpegMagicOnly(int nBytes)
{
    QByteArray bytes("\xFF\xD8\xFF\xE0", 4);
    for (int i = 4; i < nBytes; ++i)
        bytes.append(char((i * 131) % 251));
    return bytes;
}

} // namespace PictureBytes
