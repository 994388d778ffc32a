// Picture and encoding settings of a camera, checked against what its model
// can do, stored per channel, and followed by what the camera delivers: the
// drawn picture, the streams' sizes, rates and bit rates in live video,
// statistics and downloads.
#include "DevConfig.h"
#include "EncodeCaps.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/MediaHooks.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../core/OpLog.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <mutex>
#include <sqlite3.h>

using namespace Svc;

namespace {

// The camera behind a video channel, and what its model can do.
struct Camera
{
    CChannelBean chn;
    CDeviceBean dev;
    // Not owned, and null until LoadCamera has returned 0.
    const DevConfig::ModelCaps* caps = nullptr;
};

// 0, 2018 (no such camera), 2019 (not reachable) or 1001.
int LoadCamera(sqlite3* db, long long lChnId, Camera& out)
{
    if (const int rc = Devices::LoadChannel(db, lChnId, out.chn))
        return rc;
    if (out.chn.nChnType != CHN_TYPE_VIDEO)
        return SVC_ERR_CAMERA_NOT_FOUND;
    if (const int rc = Devices::LoadDevice(db, Devices::DeviceOfChannel(lChnId), out.dev, SVC_ERR_CAMERA_NOT_FOUND))
        return rc;
    // Both must be online: a channel marked online behind a device that is offline still answers
    // 2019.
    if (!Devices::IsOnline(out.chn.nStatus) || !Devices::IsOnline(out.dev.nStatus))
        return SVC_ERR_CAMERA_OFFLINE;
    out.caps = &DevConfig::CapsOfModel(out.dev.strModel);
    return 0;
}

// Fills the list from the channel's rows in the order they were stored. out is assigned only on
// success, so a failed read leaves the caller's list as it was.
int ReadStreams(sqlite3* db, const Camera& cam, tagVideoStreamInfoList& out)
{
    Stmt st(db, "SELECT enable, stream_type, reserved, reserved2, fmt, width, height, bitrate, bitrate_type, fps, gop,"
                " iframe, quality, smoothing, smart FROM chn_encode WHERE chn_id=?1 ORDER BY pos");
    st.Bind(1, static_cast<long long>(cam.chn.lChnId));
    tagVideoStreamInfoList list;
    // The count is tested before the step, so with 16 entries read no further row is fetched and
    // the index below never passes 15.
    while (list.nStreamNum < 16 && st.Step()) {
        tagVideoStreamInfo& r = list.stStream[list.nStreamNum++];
        // The order must match the columns of the SELECT, since the loop pairs them by position:
        // column 0 goes to bEnable, 5 to nWidth, 14 to nSmartCodec. A field added here needs its
        // column there and a higher loop bound.
        unsigned int* fields[] = {&r.bEnable, &r.nStreamType, &r.nReserved, &r.nReserved2, &r.nEncodeFmt, &r.nWidth, &r.nHeight,
                                  &r.nBitRate, &r.nBitRateType, &r.nFrameRate, &r.nGop, &r.nIFrameInterval, &r.nQuality,
                                  &r.nSmoothing, &r.nSmartCodec};
        for (int k = 0; k < 15; ++k)
            *fields[k] = static_cast<unsigned int>(st.Int64(k));
    }
    // Checked before the fallback to the defaults; otherwise a read that failed on its first row
    // would pass for a channel that was never configured.
    if (const int rc = st.Finished())
        return rc;
    out = list.nStreamNum ? list : DevConfig::DefaultStreams(cam.chn);
    return 0;
}

// The channel's stream list as live video, statistics and downloads read it:
// the streams switched on, with their size, rate, bit rate and codec.
int WriteChannelStreams(sqlite3* db, long long lChnId, const tagVideoStreamInfoList& list)
{
    Stmt read(db, "SELECT flags FROM channels WHERE id=?1");
    read.Bind(1, lChnId);
    // The camera was loaded before this transaction began, so the channel may have been deleted
    // since. The code returned here makes the enclosing write roll back, and the rows just
    // inserted go with it.
    if (!read.Step())
        return read.Absent(SVC_ERR_CAMERA_NOT_FOUND);
    // Text that does not parse as a JSON object gives an empty object, and the column is then
    // rewritten with the streams alone.
    QJsonObject flags = QJsonDocument::fromJson(QByteArray::fromStdString(read.Text(0))).object();
    QJsonArray streams;
    // Looping over the type first puts the entries in type order whatever the order of the list:
    // enabled streams given as types 1, 0 are written as 0, 1. A disabled stream, or one whose
    // type is 3 or more, stays in chn_encode but is left out here.
    for (unsigned type = 0; type < 3; ++type)
        for (unsigned i = 0; i < list.nStreamNum; ++i) {
            const tagVideoStreamInfo& r = list.stStream[i];
            if (r.nStreamType == type && r.bEnable)
                streams.append(QJsonArray{static_cast<int>(type), static_cast<int>(r.nWidth), static_cast<int>(r.nHeight),
                                          static_cast<int>(r.nFrameRate), static_cast<int>(r.nBitRate),
                                          QString::fromLatin1(DevConfig::CodecName(r.nEncodeFmt))});
        }
    // Only this key is replaced; the other keys read from the column are written back with it.
    flags[QStringLiteral("streams")] = streams;
    Stmt write(db, "UPDATE channels SET flags=?2 WHERE id=?1");
    write.Bind(1, lChnId).Bind(2, QString::fromUtf8(QJsonDocument(flags).toJson(QJsonDocument::Compact)));
    return write.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
}

// Replaces the whole list of a channel in one transaction: the old rows, the new rows and the copy
// in the channel's flags change together or not at all.
int StoreStreams(long long lChnId, const tagVideoStreamInfoList& list)
{
    return Store::Instance().Write([&](sqlite3* db) -> int {
        // Deleting first also removes the places a shorter list no longer fills: going from three
        // streams to two would otherwise leave the old row at pos 2.
        Stmt clear(db, "DELETE FROM chn_encode WHERE chn_id=?1");
        clear.Bind(1, lChnId);
        if (!clear.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        for (unsigned i = 0; i < list.nStreamNum; ++i) {
            const tagVideoStreamInfo& r = list.stStream[i];
            Stmt st(db, "INSERT INTO chn_encode(chn_id, pos, enable, stream_type, reserved, reserved2, fmt, width, height, bitrate,"
                        " bitrate_type, fps, gop, iframe, quality, smoothing, smart)"
                        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)");
            // The index in the list becomes pos, which ReadStreams sorts by, so the list comes
            // back in the order it was given.
            st.Bind(1, lChnId).Bind(2, static_cast<int>(i));
            const unsigned int fields[] = {r.bEnable, r.nStreamType, r.nReserved, r.nReserved2, r.nEncodeFmt, r.nWidth, r.nHeight,
                                           r.nBitRate, r.nBitRateType, r.nFrameRate, r.nGop, r.nIFrameInterval, r.nQuality,
                                           r.nSmoothing, r.nSmartCodec};
            // Parameters 1 and 2 are the channel and the place, so field k binds to 3 + k: k = 0
            // is ?3 (enable) and k = 14 is ?17 (smart).
            for (int k = 0; k < 15; ++k)
                st.Bind(3 + k, static_cast<long long>(fields[k]));
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        return WriteChannelStreams(db, lChnId, list);
    });
}

// Picture writes reach the store and the drawn picture in the same order.
std::mutex g_imageWrites;

} // namespace

namespace Svc {
namespace DevConfig {

// Does not look at the channel itself: an id without a row gets the defaults and 0, so a caller
// that needs the camera to exist or be online checks that first, as DevGetImageInfo does.
int ReadImage(sqlite3* db, long long lChnId, CImageBean& out)
{
    Stmt st(db, "SELECT bright, saturation, contrast, sharp, denoise2d, denoise3d, mirror FROM chn_image WHERE chn_id=?1");
    st.Bind(1, lChnId);
    CImageBean img = DefaultImage();
    if (st.Step()) {
        img.nBright = st.Int(0);
        img.nSaturation = st.Int(1);
        img.nContrast = st.Int(2);
        img.nSharp = st.Int(3);
        img.nDenoise2D = st.Int(4);
        img.nDenoise3D = st.Int(5);
        img.nMirror = st.Int(6);
    } else if (const int rc = st.Finished()) {
        // No row is not an error and keeps the defaults; a failed statement ends here with out
        // untouched.
        return rc;
    }
    out = img;
    return 0;
}

} // namespace DevConfig
} // namespace Svc

// The answer depends on the model alone, yet it goes through LoadCamera, so an offline camera
// answers 2019 instead of its capabilities.
int CServiceManager::DecGetEncodeCapability(long long lChnId, tagVideoCapabilityInfo& oCap)
{
    return Run("DecGetEncodeCapability", [&]() -> int {
        sqlite3* db = nullptr;
        Camera cam;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = LoadCamera(db, lChnId, cam))
            return rc;
        DevConfig::FillCapability(*cam.caps, oCap);
        return 0;
    });
}

int CServiceManager::DevGetEncodeModeInfo(long long lChnId, tagVideoModeInfo& oInfo)
{
    return Run("DevGetEncodeModeInfo", [&]() -> int {
        sqlite3* db = nullptr;
        Camera cam;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = LoadCamera(db, lChnId, cam))
            return rc;
        DevConfig::FillMode(*cam.caps, oInfo);
        return 0;
    });
}

int CServiceManager::DevGetEncodeInfo(long long lChnId, tagVideoStreamInfoList& oInfo)
{
    return Run("DevGetEncodeInfo", [&]() -> int {
        sqlite3* db = nullptr;
        Camera cam;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = LoadCamera(db, lChnId, cam))
            return rc;
        return ReadStreams(db, cam, oInfo);
    });
}

// Checks the whole list against the model before anything is written, so one refused stream leaves
// all the stored settings as they were. Live media and listeners are told only after the commit.
int CServiceManager::DevSetEncodeInfo(long long lChnId, tagVideoStreamInfoList& oInfo)
{
    return Run("DevSetEncodeInfo", [&]() -> int {
        sqlite3* db = nullptr;
        Camera cam;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = LoadCamera(db, lChnId, cam))
            return rc;
        // The camera the settings are for, refused or not.
        OpLog::Note(cam.chn.strChnName, std::string(), cam.dev.strName);
        std::string why;
        if (const int rc = DevConfig::CheckStreams(*cam.caps, oInfo, &why)) {
            SVC_LOG(3, QStringLiteral("Encoding refused [%1]: %2").arg(lChnId).arg(QString::fromStdString(why)));
            return rc;
        }
        const tagVideoStreamInfoList list = oInfo;
        if (const int rc = StoreStreams(lChnId, list))
            return rc;
        // Comes after the commit, so whoever reads the channel's streams in answer to the hook or
        // the event finds the new ones.
        MediaHooks::ChannelStreamsChanged(lChnId);
        Service::Instance().Raise(SVC_EVENT_DEVICE_CONFIG_CHANGED, lChnId);
        return 0;
    });
}

int CServiceManager::DevGetImageInfo(long long lChnId, CImageBean& oImage)
{
    return Run("DevGetImageInfo", [&]() -> int {
        sqlite3* db = nullptr;
        Camera cam;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = LoadCamera(db, lChnId, cam))
            return rc;
        return DevConfig::ReadImage(db, lChnId, oImage);
    });
}

int CServiceManager::DevSetImageInfo(long long lChnId, CImageBean& oImage)
{
    return Run("DevSetImageInfo", [&]() -> int {
        sqlite3* db = nullptr;
        Camera cam;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = LoadCamera(db, lChnId, cam))
            return rc;
        // The camera the settings are for, refused or not.
        OpLog::Note(cam.chn.strChnName, std::string(), cam.dev.strName);
        // Refused values return before the lock is taken, so they neither wait for another picture
        // write nor reach the store.
        if (const int rc = DevConfig::CheckImage(oImage))
            return rc;
        const CImageBean img = oImage;
        // Held until the lambda returns, so it spans the commit and the hook below. Without it, A
        // could commit, then B commit and draw, then A draw: the store would hold B's settings
        // while the picture showed A's. It is taken before the store's write lock; code already
        // inside a Write must not take it, or two threads could each wait for the other.
        std::lock_guard<std::mutex> lock(g_imageWrites);
        const int rc = Store::Instance().Write([&](sqlite3* w) -> int {
            // chn_id is the primary key, so the first change adds the channel's row and later ones
            // replace it; a channel never has two.
            Stmt st(w, "INSERT OR REPLACE INTO chn_image(chn_id, bright, saturation, contrast, sharp, denoise2d, denoise3d, mirror)"
                       " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
            // clang-format off
            st.Bind(1, lChnId).Bind(2, img.nBright).Bind(3, img.nSaturation).Bind(4, img.nContrast).Bind(5, img.nSharp)
                .Bind(6, img.nDenoise2D).Bind(7, img.nDenoise3D).Bind(8, img.nMirror);
            // clang-format on
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        // After a failed write the drawn picture keeps the settings it had, in step with the
        // store.
        if (rc != 0)
            return rc;
        MediaHooks::DevicePictureChanged(lChnId, img);
        Service::Instance().Raise(SVC_EVENT_DEVICE_CONFIG_CHANGED, lChnId);
        return 0;
    });
}

// A step is applied once per store, so a later change to these tables needs a step with a new
// number; editing this text would not reach stores that already have it. Neither table gives its
// columns defaults: a channel without rows stands for the default settings, which the readers
// supply. The key (chn_id, pos) allows one stream per place in the list.
SVC_MIGRATION("devconfig", 1,
              "CREATE TABLE chn_image(chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
              " bright INTEGER NOT NULL, saturation INTEGER NOT NULL, contrast INTEGER NOT NULL, sharp INTEGER NOT NULL,"
              " denoise2d INTEGER NOT NULL, denoise3d INTEGER NOT NULL, mirror INTEGER NOT NULL);"
              "CREATE TABLE chn_encode(chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE, pos INTEGER NOT NULL,"
              " enable INTEGER NOT NULL, stream_type INTEGER NOT NULL, reserved INTEGER NOT NULL, reserved2 INTEGER NOT NULL,"
              " fmt INTEGER NOT NULL, width INTEGER NOT NULL, height INTEGER NOT NULL, bitrate INTEGER NOT NULL,"
              " bitrate_type INTEGER NOT NULL, fps INTEGER NOT NULL, gop INTEGER NOT NULL, iframe INTEGER NOT NULL,"
              " quality INTEGER NOT NULL, smoothing INTEGER NOT NULL, smart INTEGER NOT NULL, PRIMARY KEY(chn_id, pos));");
