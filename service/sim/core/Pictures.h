#pragma once
// The one check of a picture the service stores: its header is read
// (format and size, without decoding the pixels), so bytes that only start
// like a picture, and pictures declaring more pixels than their kind allows,
// are refused before anybody decodes them; then its structure is walked to
// its end (JPEG segments and scans to the end-of-image marker; PNG chunk
// lengths and CRCs to IEND; the BMP pixel array), so a picture cut short or
// followed by other data is refused too.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Svc {
namespace Pictures {

// The largest picture of a kind, either way round (a portrait photo is as
// good as a landscape one).
struct Limit
{
    int nLongSide;
    int nShortSide;
};

// Photos of people and vehicles: the imported-image limit (2155).
constexpr Limit kPhoto{1920, 1080};
// Map pictures (floor plans may be large; the client shows them scaled).
constexpr Limit kMap{8192, 8192};

// Which formats a kind takes.
enum class Formats
{
    Jpeg,      // JPEG only
    JpegPngBmp // JPEG, PNG or BMP
};

// 0 for a whole picture of the formats whose header reads within the limit;
// nNotPicture when the bytes are no readable picture of those formats (or
// declare no size, or are not whole); nTooLarge when the declared size
// exceeds the limit.
// strFormat gets "jpg", "png" or "bmp" when it is one.
int Check(const QByteArray& data, Formats eFormats, const Limit& limit, int nNotPicture, int nTooLarge,
          QString* strFormat = nullptr);
// The same for a file.
int CheckFile(const QString& strPath, Formats eFormats, const Limit& limit, int nNotPicture, int nTooLarge,
              QString* strFormat = nullptr);

} // namespace Pictures
} // namespace Svc
