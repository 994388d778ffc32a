#include "Pictures.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

#include <algorithm>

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
    return CheckReader(reader, eFormats, limit, nNotPicture, nTooLarge, strFormat);
}

int CheckFile(const QString& strPath, Formats eFormats, const Limit& limit, int nNotPicture, int nTooLarge,
              QString* strFormat)
{
    QImageReader reader(strPath);
    return CheckReader(reader, eFormats, limit, nNotPicture, nTooLarge, strFormat);
}

} // namespace Pictures
} // namespace Svc
