// Picture settings of a channel (brightness, contrast, saturation,
// sharpness; 0..255, 128 neutral): each user's own, stored per user and
// channel and applied to every frame the service draws of the channel for
// that user's session, live and recorded alike. Settings stored before they
// were per user (user 0) stay every user's until the user sets their own.
#include "MediaEngine.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Store.h"
#include "../archive/RecordArchive.h"

#include <QtCore/QtGlobal>

#include <map>
#include <mutex>
#include <sqlite3.h>

using namespace Svc;

namespace {

const int kAdjustNeutral = 128;

struct AdjustCache
{
    std::mutex mutex;
    // The session the values are of: another one reads them again.
    unsigned long long nGeneration = 0;
    std::map<CHN_ID, CImageEnhanceInfo> values;
};

AdjustCache& Adjustments()
{
    static auto* s = new AdjustCache;
    return *s;
}

bool IsNeutral(const CImageEnhanceInfo& v)
{
    return v.nBrightness == kAdjustNeutral && v.nContrast == kAdjustNeutral && v.nSaturation == kAdjustNeutral && v.nSharpness == kAdjustNeutral;
}

// The user's values, the ones of before they were per user, or the
// neutral ones for a channel without a row.
int ReadAdjustment(sqlite3* db, long long lUserId, CHN_ID lChnId, CImageEnhanceInfo& out)
{
    Stmt st(db, "SELECT brightness, contrast, saturation, sharpness FROM image_adjust WHERE chn_id=?1 AND user_id IN (?2, 0)"
                " ORDER BY user_id DESC LIMIT 1");
    st.Bind(1, static_cast<long long>(lChnId)).Bind(2, lUserId);
    CImageEnhanceInfo v;
    if (st.Step()) {
        v.nBrightness = st.Int(0);
        v.nContrast = st.Int(1);
        v.nSaturation = st.Int(2);
        v.nSharpness = st.Int(3);
    } else if (const int rc = st.Finished()) {
        return rc;
    }
    out = v;
    return 0;
}

inline int AdjustClamp(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

} // namespace

namespace Svc {
namespace Media {

bool ImageAdjustment(CHN_ID lChnId, CImageEnhanceInfo& out)
{
    AdjustCache& cache = Adjustments();
    const unsigned long long generation = Service::Instance().SessionGeneration();
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        if (cache.nGeneration != generation) {
            cache.values.clear();
            cache.nGeneration = generation;
        }
        auto it = cache.values.find(lChnId);
        if (it != cache.values.end()) {
            out = it->second;
            return !IsNeutral(out);
        }
    }
    sqlite3* db = Store::Instance().Db();
    CImageEnhanceInfo v;
    const long long user = Service::Instance().LoggedIn() ? Service::Instance().User().lUserId : 0;
    if (!db || ReadAdjustment(db, user, lChnId, v) != 0)
        return false; // drawn unadjusted; read again with the next frame
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (cache.nGeneration != generation)
        return !IsNeutral(v); // the session changed meanwhile: not kept
    cache.values[lChnId] = v;
    out = v;
    return !IsNeutral(v);
}

void ApplyImageAdjustment(QImage& img, const CImageEnhanceInfo& v)
{
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_RGB32);
    // Brightness shifts, contrast stretches around the middle grey (0..2x),
    // saturation mixes with the grey of the pixel (0..2x), sharpness mixes
    // with a blurred copy (below 128) or pushes away from it (above).
    int lut[256];
    const int shift = (v.nBrightness - kAdjustNeutral) * 2;
    for (int i = 0; i < 256; ++i)
        lut[i] = AdjustClamp((i - 128) * v.nContrast / kAdjustNeutral + 128 + shift);
    const int sat = v.nSaturation;
    const int sharp = v.nSharpness - kAdjustNeutral;
    QImage blurred;
    if (sharp != 0 && img.width() > 2 && img.height() > 2)
        blurred = img.scaled(img.width() / 2, img.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const auto* soft = blurred.isNull() ? nullptr : reinterpret_cast<const QRgb*>(blurred.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            int c[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            if (soft) {
                const int s[3] = {qRed(soft[x]), qGreen(soft[x]), qBlue(soft[x])};
                for (int k = 0; k < 3; ++k)
                    c[k] = AdjustClamp(c[k] + (c[k] - s[k]) * sharp / kAdjustNeutral);
            }
            const int grey = (c[0] * 11 + c[1] * 16 + c[2] * 5) / 32;
            for (int& k : c)
                k = lut[AdjustClamp(grey + (k - grey) * sat / kAdjustNeutral)];
            line[x] = qRgb(c[0], c[1], c[2]);
        }
    }
}

void ResetImageAdjust()
{
    AdjustCache& cache = Adjustments();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.values.clear();
}

} // namespace Media
} // namespace Svc

int CServiceManager::GetImageEnhanceInfo(long long lChnId, CImageEnhanceInfo& oInfo)
{
    return Run("GetImageEnhanceInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = Rec::CheckVideoChannel(lChnId))
            return rc;
        return ReadAdjustment(db, Service::Instance().User().lUserId, lChnId, oInfo);
    });
}

int CServiceManager::SetImageEnhanceInfo(long long lChnId, CImageEnhanceInfo& oInfo)
{
    return Run("SetImageEnhanceInfo", [&]() -> int {
        for (int v : {oInfo.nBrightness, oInfo.nContrast, oInfo.nSaturation, oInfo.nSharpness})
            if (v < 0 || v > 255)
                return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = Rec::CheckVideoChannel(lChnId))
            return rc;
        const CImageEnhanceInfo v = oInfo;
        const long long user = Service::Instance().User().lUserId;
        const unsigned long long generation = Service::Instance().SessionGeneration();
        AdjustCache& cache = Adjustments();
        // Under the cache's lock, so that two writes land in the store and
        // in the picture in the same order.
        std::lock_guard<std::mutex> lock(cache.mutex);
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "INSERT INTO image_adjust(user_id, chn_id, brightness, contrast, saturation, sharpness)"
                        " VALUES(?6, ?1, ?2, ?3, ?4, ?5)"
                        " ON CONFLICT(user_id, chn_id) DO UPDATE SET brightness=?2, contrast=?3, saturation=?4, sharpness=?5");
            // clang-format off
            st.Bind(1, static_cast<long long>(lChnId)).Bind(2, v.nBrightness).Bind(3, v.nContrast).Bind(4, v.nSaturation).Bind(5, v.nSharpness)
                .Bind(6, user);
            // clang-format on
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0 && cache.nGeneration == generation)
            cache.values[lChnId] = v;
        return rc;
    });
}

SVC_MIGRATION("image_adjust", 1,
              "CREATE TABLE image_adjust(chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
              " brightness INTEGER NOT NULL, contrast INTEGER NOT NULL, saturation INTEGER NOT NULL, sharpness INTEGER NOT NULL);");
// Each user's own settings; the rows of before are user 0's.
SVC_MIGRATION("image_adjust", 2,
              "ALTER TABLE image_adjust RENAME TO image_adjust_site;"
              "CREATE TABLE image_adjust(user_id INTEGER NOT NULL DEFAULT 0,"
              " chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,"
              " brightness INTEGER NOT NULL, contrast INTEGER NOT NULL, saturation INTEGER NOT NULL, sharpness INTEGER NOT NULL,"
              " PRIMARY KEY(user_id, chn_id));"
              "INSERT INTO image_adjust(user_id, chn_id, brightness, contrast, saturation, sharpness)"
              " SELECT 0, chn_id, brightness, contrast, saturation, sharpness FROM image_adjust_site;"
              "DROP TABLE image_adjust_site;");
