#include "Pictures.h"

#include "PictureCheck.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImageReader>

#include <algorithm>
#include <array>
#include <cstring>

namespace Svc {
namespace Pictures {
namespace {

QString Suffix(const QByteArray& format)
{
    if (format == "jpeg" || format == "jpg")
        return QStringLiteral("jpg");
    if (format == "png" || format == "bmp")
        return QString::fromLatin1(format);
    return QString();
}

// ---- Whole pictures: every part the format's structure declares is there,
// and nothing follows its end. A picture cut short (a copy interrupted, a
// download stopped) still has a readable header; it is refused here rather
// than stored and shown broken.

quint32 Be32(const uchar* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }
quint32 Le32(const uchar* p) { return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0]; }

// Bytes after a picture's end: none, or padding of zero bytes.
bool OnlyPadding(const uchar* p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (p[i] != 0)
            return false;
    return true;
}

// JPEG: marker segments, each of its declared length, the entropy-coded
// data of every scan, up to the end-of-image marker, with a frame and a scan.
bool JpegWhole(const uchar* p, size_t n)
{
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    size_t i = 2;
    bool frame = false;
    bool scan = false;
    for (;;) {
        if (i >= n || p[i] != 0xFF)
            return false;
        while (i < n && p[i] == 0xFF) // fill bytes
            ++i;
        if (i >= n)
            return false;
        const uchar marker = p[i++];
        if (marker == 0xD9)
            return frame && scan && OnlyPadding(p + i, n - i);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no length
        if (marker == 0x00 || marker == 0xD8 || i + 2 > n)
            return false;
        const size_t length = size_t(p[i]) << 8 | p[i + 1];
        if (length < 2 || length > n - i)
            return false;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            frame = true;
        i += length;
        if (marker != 0xDA)
            continue;
        // The scan's data runs to the next marker that is neither a
        // stuffed zero nor a restart.
        scan = true;
        for (;;) {
            const void* ff = std::memchr(p + i, 0xFF, n - i);
            if (!ff)
                return false;
            i = size_t(static_cast<const uchar*>(ff) - p);
            if (i + 1 >= n)
                return false;
            const uchar next = p[i + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                i += 2;
            else if (next == 0xFF)
                ++i;
            else
                break;
        }
    }
}

quint32 Crc32(const uchar* p, size_t n)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 c = 0; c < 256; ++c) {
            quint32 v = c;
            for (int k = 0; k < 8; ++k)
                v = (v & 1) ? 0xEDB88320u ^ (v >> 1) : v >> 1;
            t[c] = v;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// PNG: the signature, then chunks whose lengths stay inside the data and
// whose CRCs hold, IHDR first, at least one IDAT, and IEND as the last bytes.
bool PngWhole(const uchar* p, size_t n)
{
    static const uchar kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n < 8 || std::memcmp(p, kSignature, 8) != 0)
        return false;
    size_t i = 8;
    bool first = true;
    bool data = false;
    while (n - i >= 12) {
        const quint32 length = Be32(p + i);
        if (length > 0x7FFFFFFFu || length > n - i - 12)
            return false;
        const uchar* type = p + i + 4;
        if (Crc32(type, 4 + size_t(length)) != Be32(type + 4 + length))
            return false;
        if (first && (std::memcmp(type, "IHDR", 4) != 0 || length != 13))
            return false;
        first = false;
        if (std::memcmp(type, "IDAT", 4) == 0)
            data = true;
        i += 12 + size_t(length);
        if (std::memcmp(type, "IEND", 4) == 0)
            return data && length == 0 && i == n;
    }
    return false;
}

// BMP: the pixel array the headers declare lies inside the data, and
// nothing beyond the file's declared size follows.
bool BmpWhole(const uchar* p, size_t n)
{
    if (n < 26 || p[0] != 'B' || p[1] != 'M')
        return false;
    const quint32 fileSize = Le32(p + 2);
    const quint32 offset = Le32(p + 10);
    const quint32 header = Le32(p + 14);
    if (header < 12 || 14 + quint64(header) > n || offset < 14 + header || offset > n)
        return false;
    quint64 pixels = 0;
    if (header == 12) {
        const quint64 width = quint64(p[18]) | quint64(p[19]) << 8;
        const quint64 height = quint64(p[20]) | quint64(p[21]) << 8;
        const quint64 bits = quint64(p[24]) | quint64(p[25]) << 8;
        pixels = (width * bits + 31) / 32 * 4 * height;
    } else {
        if (n < 14 + 40)
            return false;
        const qint32 width = qint32(Le32(p + 18));
        const qint32 height = qint32(Le32(p + 22));
        const quint64 bits = quint64(p[28]) | quint64(p[29]) << 8;
        const quint32 compression = Le32(p + 30);
        const quint32 imageSize = Le32(p + 34);
        if (width <= 0 || height == 0)
            return false;
        const quint64 rows = height < 0 ? quint64(-qint64(height)) : quint64(height);
        // Run-length and embedded forms declare their size; plain and
        // bit-field pixels are rows of whole 32-bit words.
        pixels = compression == 0 || compression == 3 || compression == 6 ? (quint64(width) * bits + 31) / 32 * 4 * rows
                                                                          : quint64(imageSize);
        if (pixels == 0)
            return false;
    }
    const quint64 end = quint64(offset) + pixels;
    if (end > n)
        return false;
    const quint64 last = std::max<quint64>(end, fileSize);
    return n <= last || OnlyPadding(p + last, size_t(n - last));
}

bool Whole(const QByteArray& data, const QString& strSuffix)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const size_t n = size_t(data.size());
    if (strSuffix == QLatin1String("jpg"))
        return JpegWhole(p, n);
    if (strSuffix == QLatin1String("png"))
        return PngWhole(p, n);
    if (strSuffix == QLatin1String("bmp"))
        return BmpWhole(p, n);
    return false;
}

int CheckReader(QImageReader& reader, Formats eFormats, const Limit& limit, int nNotPicture, int nTooLarge,
                QString* strFormat)
{
    // The content decides, never a name.
    reader.setDecideFormatFromContent(true);
    const QString suffix = Suffix(reader.format());
    if (suffix.isEmpty() || (eFormats == Formats::Jpeg && suffix != QLatin1String("jpg")))
        return nNotPicture;
    // Reads the header only: a picture declaring no size is no picture.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return nNotPicture;
    const int longSide = std::max(size.width(), size.height());
    const int shortSide = std::min(size.width(), size.height());
    if (longSide > limit.nLongSide || shortSide > limit.nShortSide)
        return nTooLarge;
    if (strFormat)
        *strFormat = suffix;
    return 0;
}

} // namespace

int Check(const QByteArray& data, Formats eFormats, const Limit& limit, int nNotPicture, int nTooLarge, QString* strFormat)
{
    QByteArray copy = data; // shared, not copied
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return nNotPicture;
    QImageReader reader(&buffer);
    QString suffix;
    if (const int rc = CheckReader(reader, eFormats, limit, nNotPicture, nTooLarge, &suffix))
        return rc;
    if (!Whole(data, suffix))
        return nNotPicture;
    if (strFormat)
        *strFormat = suffix;
    return 0;
}

int CheckFile(const QString& strPath, Formats eFormats, const Limit& limit, int nNotPicture, int nTooLarge,
              QString* strFormat)
{
    // The bytes checked are the bytes a caller goes on to copy: read once.
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return nNotPicture;
    return Check(file.readAll(), eFormats, limit, nNotPicture, nTooLarge, strFormat);
}

} // namespace Pictures
} // namespace Svc

bool CPictureCheck::IsWhole(const QByteArray& data)
{
    QByteArray copy = data; // shared, not copied
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QString suffix = Svc::Pictures::Suffix(reader.format());
    return !suffix.isEmpty() && Svc::Pictures::Whole(data, suffix);
}
