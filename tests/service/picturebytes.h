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

// A real PNG of the size with noisy pixels.
inline QByteArray Png(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 7 % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A PNG whose first IDAT chunk claims nExtra more bytes than it holds (its
// CRC made to match the claim's bytes cannot: the claim runs past the end).
inline QByteArray PngLyingLength(const QSize& size, int nExtra)
{
    QByteArray bytes = Png(size);
    const int idat = bytes.indexOf("IDAT") - 4;
    if (idat < 0)
        return QByteArray();
    const auto at = [&bytes](int i) { return static_cast<quint32>(static_cast<uchar>(bytes.at(i))); };
    const quint32 length = (at(idat) << 24 | at(idat + 1) << 16 | at(idat + 2) << 8 | at(idat + 3)) + quint32(nExtra);
    for (int i = 0; i < 4; ++i)
        bytes[idat + i] = char(length >> (24 - 8 * i));
    return bytes;
}

// Bytes with one byte of a chunk's data changed: its CRC no longer holds.
inline QByteArray WithByteFlipped(QByteArray bytes, int nAt)
{
    bytes[nAt] = char(bytes[nAt] ^ 0x5A);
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
