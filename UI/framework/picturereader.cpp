/*
 * Reads a picture's header first and decodes its pixels afterwards, if at all. ProbeReader judges
 * format and declared size; FittedReader calls it and decodes on Outcome::Read alone, at a reduced
 * size where the box demands it. The public functions wrap these two for bytes in memory, through
 * a QBuffer, or for a file path. Sized stands apart, with no limit check and no outcome.
 */
#include "picturereader.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

#include <algorithm>

namespace PictureReader {
namespace {

bool Within(const QSize& size, const QSize& limit)
{
    // Long side against long side, short against short: under a limit of 1920 x 1080, 1080 x 1920
    // passes and 1200 x 1200 fails on its short side.
    const int longLimit = std::max(limit.width(), limit.height());
    const int shortLimit = std::min(limit.width(), limit.height());
    return std::max(size.width(), size.height()) <= longLimit && std::min(size.width(), size.height()) <= shortLimit;
}

Outcome ProbeReader(QImageReader& reader, const QSize& limit, QSize* pDeclared)
{
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return Outcome::NotPicture;
    const QSize size = reader.size();
    // Filled even when the size is then refused, but left untouched when canRead fails.
    if (pDeclared)
        *pDeclared = size;
    if (!size.isValid() || size.isEmpty())
        return Outcome::NotPicture;
    return Within(size, limit) ? Outcome::Read : Outcome::TooLarge;
}

QImage FittedReader(QImageReader& reader, const QSize& box, const QSize& limit, Outcome* pOutcome)
{
    QSize declared;
    Outcome outcome = ProbeReader(reader, limit, &declared);
    QImage image;
    if (outcome == Outcome::Read) {
        // A 1920 x 2 picture scaled for a 100 x 100 box comes to 100 x 0; expandedTo makes that
        // 100 x 1, so no side is zero.
        if (box.isValid() && !box.isEmpty() && (declared.width() > box.width() || declared.height() > box.height()))
            reader.setScaledSize(declared.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        // A good header can precede broken pixel data, so the outcome may still change here.
        if (!reader.read(&image))
            outcome = Outcome::NotPicture;
    }
    if (pOutcome)
        *pOutcome = outcome;
    return image;
}

} // namespace

Outcome Probe(const QByteArray& data, const QSize& limit, QSize* pDeclared)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return ProbeReader(reader, limit, pDeclared);
}

Outcome ProbeFile(const QString& strPath, const QSize& limit, QSize* pDeclared)
{
    QImageReader reader(strPath);
    return ProbeReader(reader, limit, pDeclared);
}

QImage Fitted(const QByteArray& data, const QSize& box, const QSize& limit, Outcome* pOutcome)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return FittedReader(reader, box, limit, pOutcome);
}

QImage Sized(const QByteArray& data, const QSize& size)
{
    if (data.isEmpty())
        return QImage();
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(size);
    QImage image;
    if (!reader.read(&image) || image.width() == 0)
        return QImage();
    return image;
}

QImage FittedFile(const QString& strPath, const QSize& box, const QSize& limit, Outcome* pOutcome)
{
    QImageReader reader(strPath);
    return FittedReader(reader, box, limit, pOutcome);
}

} // namespace PictureReader
