// The picture settings a camera applies itself (remote configuration):
// brightness, contrast, saturation and sharpness as the client's own
// adjustment does them, noise reduction as softening above the camera's
// default, and mirroring or turning the picture.
#include "MediaEngine.h"

#include "Beans.h"

#include "../core/Store.h"
#include "../devconfig/DevConfig.h"
#include "../devconfig/EncodeCaps.h"

#include <QtGui/QPainter>
#include <QtGui/QTransform>

#include <map>
#include <mutex>

namespace Svc {
namespace Media {
namespace {

struct PictureCache
{
    std::mutex mutex;
    std::map<CHN_ID, CImageBean> values;
};

PictureCache& Pictures()
{
    static auto* s = new PictureCache;
    return *s;
}

bool IsDefault(const CImageBean& v)
{
    const CImageBean d = DevConfig::DefaultImage();
    return v.nBright == d.nBright && v.nSaturation == d.nSaturation && v.nContrast == d.nContrast && v.nSharp == d.nSharp
           && v.nDenoise2D <= d.nDenoise2D && v.nDenoise3D <= d.nDenoise3D && v.nMirror == 0;
}

// The whole picture turned a quarter, fitted into the frame it came from.
QImage TurnedQuarter(const QImage& img, bool bClockwise)
{
    const QImage turned = img.transformed(QTransform().rotate(bClockwise ? 90 : -90));
    QImage out(img.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    const QImage fitted = turned.scaled(img.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&out);
    p.drawImage((out.width() - fitted.width()) / 2, (out.height() - fitted.height()) / 2, fitted);
    return out;
}

} // namespace

bool DevicePicture(CHN_ID lChnId, CImageBean& out)
{
    PictureCache& cache = Pictures();
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        auto it = cache.values.find(lChnId);
        if (it != cache.values.end()) {
            out = it->second;
            return !IsDefault(out);
        }
    }
    sqlite3* db = Store::Instance().Db();
    CImageBean v;
    if (!db || DevConfig::ReadImage(db, static_cast<long long>(lChnId), v) != 0)
        return false; // drawn as is; read again with the next frame
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.values.emplace(lChnId, v);
    out = cache.values[lChnId];
    return !IsDefault(out);
}

void ApplyDevicePicture(QImage& img, const CImageBean& v)
{
    const CImageBean d = DevConfig::DefaultImage();
    // Noise reduction above the default softens the picture; 3D less than 2D.
    const int soften = (qMax(0, v.nDenoise2D - d.nDenoise2D) * 2 + qMax(0, v.nDenoise3D - d.nDenoise3D)) / 3;
    CImageEnhanceInfo tone;
    tone.nBrightness = v.nBright;
    tone.nContrast = v.nContrast;
    tone.nSaturation = v.nSaturation;
    tone.nSharpness = qBound(0, v.nSharp - soften, 255);
    if (tone.nBrightness != 128 || tone.nContrast != 128 || tone.nSaturation != 128 || tone.nSharpness != 128)
        ApplyImageAdjustment(img, tone);
    switch (v.nMirror) {
    case 1:
        img = img.mirrored(false, true);
        break;
    case 2:
        img = img.mirrored(true, false);
        break;
    case 3:
        img = img.mirrored(true, true);
        break;
    case 4:
        img = TurnedQuarter(img, true);
        break;
    case 5:
        img = TurnedQuarter(img, false);
        break;
    default:
        break;
    }
}

void NoteDevicePicture(CHN_ID lChnId, const CImageBean& v)
{
    PictureCache& cache = Pictures();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.values[lChnId] = v;
}

void ResetDevicePicture()
{
    PictureCache& cache = Pictures();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.values.clear();
}

} // namespace Media
} // namespace Svc
