#pragma once
// Pictures from outside (photos, map pictures) are read header first and
// decoded only as large as they are shown: a picture declaring 20000 x 20000
// pixels costs nothing until somebody shows it, and then only the pixels
// shown. QImage only, so any thread may read.

#include <QtCore/QByteArray>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>

class QImageReader;

namespace PictureReader {

// Largest pictures the client decodes, either way round: photos of people
// and vehicles, and map pictures (the service refuses larger ones).
constexpr QSize kPhotoLimit(1920, 1080);
constexpr QSize kMapLimit(8192, 8192);

enum class Outcome
{
    Read,
    NotPicture, // no readable picture, or one declaring no size
    TooLarge    // declares more pixels than the limit
};

// The declared size and whether it is within the limit, without decoding.
Outcome Probe(const QByteArray& data, const QSize& limit, QSize* pDeclared = nullptr);
Outcome ProbeFile(const QString& strPath, const QSize& limit, QSize* pDeclared = nullptr);

// The picture decoded to fit inside box (aspect kept, never enlarged); a
// null image when it is no picture or declares more than the limit.
QImage Fitted(const QByteArray& data, const QSize& box, const QSize& limit, Outcome* pOutcome = nullptr);
QImage FittedFile(const QString& strPath, const QSize& box, const QSize& limit, Outcome* pOutcome = nullptr);

// The picture decoded straight to size, aspect ratio not kept, as a cell
// of a record table shows it: a JPEG is decoded at a fraction of its
// pixels rather than in full and scaled afterwards. A null image when the
// bytes hold no picture.
QImage Sized(const QByteArray& data, const QSize& size);

} // namespace PictureReader
