// Channels as the media engine sees them, and the simulated scene drawn for
// a (channel, stream, media time).
#include "FrameGenerator.h"
#include "FisheyeView.h"
#include "../archive/RecordArchive.h"
#include "../config/ConfigCodec.h"
#include "CommonUtil.h"
#include "ShownTime.h"
#include "SvcConfigIds.h"

#include "../core/Store.h"
#include "../core/SiteKeys.h"
#include "../devices/PtzMotion.h"
#include "SvcResult.h"
#include "Beans.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QPainter>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <tuple>

namespace Svc {
namespace Media {

// Turns a channel's database row into a ChannelMedia and draws its simulated picture for a media
// time. SharedFrame rounds the time to a frame, looks in a cache and, on a miss, has RenderScene
// paint sky, buildings and movers from hashes of the channel id, so the scene's layout is
// repeatable. The OSD text travels beside the picture in the frame and is painted later by WithOsd
// or WithFileOsd, whereas RenderFrame paints it at once. The cache has one lock for its map and
// one per entry, so a slow drawing holds up just the requests for that entry.
int StreamSpec::EncodeType() const
{
    const QString c = strCodec.toUpper();
    if (c.contains(QLatin1String("265")) || c.contains(QLatin1String("HEVC")))
        return 2;
    if (c.contains(QLatin1String("264")))
        return 1;
    if (c.contains(QLatin1String("JPEG")))
        return 0;
    // An empty or unknown codec name counts as H.264.
    return 1;
}

bool IsOnlineStatus(int nStatus) { return SvcStatusIsOnline(nStatus); }

bool ChannelMedia::Online() const { return IsOnlineStatus(nStatus) && IsOnlineStatus(nDevStatus); }

// Picks the exact type, else the highest type below it, else the first in the list. With streams 0
// and 2, asking for 1 gives 0 and asking for 3 gives 2. The result is null only for an empty list,
// and it points into this object's vector, so it must not outlive it.
const StreamSpec* ChannelMedia::Stream(int nStream) const
{
    const StreamSpec* best = nullptr;
    for (const StreamSpec& s : streams) {
        if (s.nType == nStream)
            return &s;
        if (s.nType < nStream && (!best || s.nType > best->nType))
            best = &s;
    }
    if (!best && !streams.empty())
        best = &streams.front();
    return best;
}

// Builds the channel in a local and assigns it to out at the very end, so a failed load leaves the
// caller's object untouched.
int LoadChannel(CHN_ID lChnId, ChannelMedia& out)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_OPERATION_FAILED;
    // The inner join means a channel whose device row is gone yields no row, the same as an
    // unknown id. The subquery counts the device's channels of kind 3, which decides bAlarmOut.
    Stmt st(db, "SELECT c.device_id, c.name, c.status, c.flags, d.status, d.dev_code,"
                " (SELECT COUNT(*) FROM channels a WHERE a.device_id=c.device_id AND a.kind=3)"
                " FROM channels c JOIN devices d ON d.id=c.device_id WHERE c.id=?1 AND c.kind=0");
    st.Bind(1, static_cast<long long>(lChnId));
    // No row after a clean step means the camera does not exist; any other SQLite code is reported
    // as a database failure.
    if (!st.Step())
        return st.Error() == SQLITE_DONE || st.Error() == SQLITE_ROW ? SVC_ERR_CAMERA_NOT_FOUND : SVC_ERR_DB_OPERATION_FAILED;
    ChannelMedia c;
    c.lChnId = lChnId;
    c.lDevId = st.Int64(0);
    c.strName = st.QText(1);
    c.nStatus = st.Int(2);
    const QJsonObject flags = QJsonDocument::fromJson(QByteArray::fromStdString(st.Text(3))).object();
    c.nDevStatus = st.Int(4);
    c.strDevCode = st.Text(5);
    if (c.strDevCode.empty())
        c.strDevCode = std::to_string(c.lDevId);
    c.bAlarmOut = st.Int(6) > 0;
    c.bAudio = flags.value(QStringLiteral("audio")).toBool();
    c.bPtz = flags.value(QStringLiteral("ptz")).toBool();
    c.bDoor = flags.value(QStringLiteral("door")).toBool();
    c.bFisheye = flags.value(QStringLiteral("fisheye")).toBool();
    for (const QJsonValue& v : flags.value(QStringLiteral("streams")).toArray()) {
        const QJsonArray a = v.toArray();
        StreamSpec s;
        // Reading past the end of a short array gives an undefined value, which becomes 0, or 25
        // for the rate. An entry without a width or height therefore fails the size test below.
        s.nType = a.at(0).toInt();
        s.nWidth = a.at(1).toInt();
        s.nHeight = a.at(2).toInt();
        s.nFps = a.at(3).toInt(25);
        s.nKbps = a.at(4).toInt();
        s.strCodec = a.at(5).toString();
        // A stream the picture cannot be drawn for is left out.
        if (s.nWidth >= 16 && s.nHeight >= 16 && s.nWidth <= 8192 && s.nHeight <= 8192 && s.nFps > 0 && s.nFps <= 120)
            c.streams.push_back(s);
    }
    // At least one stream is guaranteed after a load, so Stream() finds something and RenderSize
    // has a width to divide by.
    if (c.streams.empty())
        c.streams.push_back(StreamSpec{0, 1920, 1080, 25, 4096, QStringLiteral("H.264")});
    Stmt seed(db, "SELECT value FROM meta WHERE key='site_seed'");
    // A missing seed row is no error: nSiteSeed then keeps its default, and only a failed query
    // ends the load.
    if (seed.Step())
        c.nSiteSeed = static_cast<uint64_t>(QString::fromStdString(seed.Text(0)).toLongLong());
    else if (const int rc = seed.Finished())
        return rc;
    Rec::ChannelClock(lChnId, c.oClock);
    CServiceParam param;
    ReadConfig(SYS_CFG_SERVICE, &param);
    c.bDevClock = param.nUseDevTime;
    out = c;
    return 0;
}

namespace {

// Takes hue, saturation and brightness from different bits of the hash, so they vary separately.
// Brightness covers minValue to maxValue inclusive; maxValue must not be below minValue, or the
// modulus could be zero.
QColor SeededColor(uint64_t h, int minValue, int maxValue)
{
    const int hue = static_cast<int>(h % 360);
    const int sat = 60 + static_cast<int>((h >> 12) % 120);
    const int val = minValue + static_cast<int>((h >> 24) % static_cast<uint64_t>(maxValue - minValue + 1));
    return QColor::fromHsv(hue, sat, val);
}

QString StreamName(int nType)
{
    switch (nType) {
    case 0:
        return QStringLiteral("Main");
    case 1:
        return QStringLiteral("Sub");
    case 2:
        return QStringLiteral("Third");
    default:
        return QStringLiteral("Stream %1").arg(nType);
    }
}

} // namespace

namespace {

// The fixed part of a channel's scene, one picture wide: sky, ground and
// buildings. A dome's panorama is four such sectors side by side; sector 0
// is what a fixed camera sees.
void DrawSceneSector(QPainter& p, const std::function<uint64_t(uint64_t, uint64_t)>& hash, int x0, int sector, int w, int h,
                     int horizon, bool bExtend)
{
    // The gradient spans only the picture's own sky. Above y = 0 it continues with its first
    // colour, which fills the extra area a tilted dome can see.
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, SeededColor(hash(2, 0), 150, 230));
    sky.setColorAt(1, SeededColor(hash(2, 1), 90, 160));
    // A dome tilted up or down sees past the picture's own edges.
    const int top = bExtend ? -2 * h : 0;
    const int bottom = bExtend ? 3 * h : h;
    p.fillRect(x0, top, w, horizon - top, sky);
    p.fillRect(x0, horizon, w, bottom - horizon, SeededColor(hash(3, 0), 50, 110));
    // Steps of 100 keep the hash indexes of the sectors apart, as a sector has at most six
    // buildings: building 1 of sector 2 uses index 201.
    const uint64_t offset = static_cast<uint64_t>(sector) * 100;
    const int buildings = 3 + static_cast<int>(hash(4, offset) % 4);
    for (int i = 0; i < buildings; ++i) {
        const uint64_t b = hash(5, static_cast<uint64_t>(i) + offset);
        // Widths are 8 to 19 percent of the sector and heights 25 to 74 percent of the horizon.
        // The position below leaves room for the width, so a building does not cross into the next
        // sector.
        const int bw = w * (8 + static_cast<int>(b % 12)) / 100;
        const int bh = horizon * (25 + static_cast<int>((b >> 8) % 50)) / 100;
        const int bx = static_cast<int>((b >> 16) % static_cast<uint64_t>(qMax(1, w - bw)));
        p.fillRect(x0 + bx, horizon - bh, bw, bh, SeededColor(b >> 20, 60, 140));
    }
}

// Moving people and vehicles, and the objects smart search finds: positions
// are functions of the media time.
void DrawMovers(QPainter& p, const ChannelMedia& chn, const std::function<uint64_t(uint64_t, uint64_t)>& hash, int x0, int w, int h,
                int horizon, long long nMediaMs)
{
    // Time restarts each day, which keeps speed * t small enough for precise fractions.
    const double t = static_cast<double>(nMediaMs % (24LL * 3600 * 1000)) / 1000.0;
    const int movers = 4 + static_cast<int>(hash(6, 0) % 4);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < movers; ++i) {
        const uint64_t m = hash(7, static_cast<uint64_t>(i));
        const bool vehicle = (m & 1) != 0;
        const double speed = (0.02 + static_cast<double>((m >> 4) % 100) / 1000.0) * ((m & 2) ? 1 : -1);
        const double phase = static_cast<double>((m >> 12) % 1000) / 1000.0;
        // The path is 1.2 picture widths long and is shifted to run from -0.1 to 1.1, so movers
        // enter and leave outside the edges. With phase 0.3, speed -0.05 and t = 10, fmod gives
        // -0.2, the wrap makes it 1.0 and the shift 0.9.
        double x = std::fmod(phase + speed * t, 1.2);
        if (x < 0)
            x += 1.2;
        x -= 0.1;
        const int lane = horizon + (h - horizon) * (10 + static_cast<int>((m >> 24) % 75)) / 100;
        p.setBrush(SeededColor(m >> 32, 120, 255));
        if (vehicle) {
            const int vw = qMax(4, w / 9);
            const int vh = qMax(3, h / 14);
            p.drawRect(x0 + static_cast<int>(x * w) - vw / 2, lane - vh, vw, vh);
        } else {
            const int pw = qMax(2, w / 40);
            const int ph = qMax(4, h / 9);
            p.drawEllipse(x0 + static_cast<int>(x * w) - pw / 2, lane - ph, pw, ph);
        }
    }
    // Object boxes come as fractions of the picture and are scaled here. They depend on the site
    // seed and the full media time, unlike the movers above, which use the channel id and the time
    // of day.
    for (const Rec::ObjectBox& o : Rec::ObjectsAt(chn.nSiteSeed, chn.lChnId, static_cast<double>(nMediaMs) / 1000.0)) {
        const QRectF r(x0 + o.x * w, o.y * h, o.w * w, o.h * h);
        p.setBrush(SeededColor(hash(8, static_cast<uint64_t>(o.id)), 150, 255));
        if (o.kind) {
            p.drawRoundedRect(r.adjusted(0, r.height() * 0.3, 0, 0), 3, 3);
            p.drawRect(r.adjusted(r.width() * 0.2, 0, -r.width() * 0.2, -r.height() * 0.6));
        } else {
            p.drawEllipse(QRectF(r.x() + r.width() * 0.3, r.y(), r.width() * 0.4, r.height() * 0.2));
            p.drawRoundedRect(r.adjusted(0, r.height() * 0.22, 0, 0), 2, 2);
        }
    }
}

// One sector stands for 90 degrees of pan; the sector wrap in RenderScene and the width of the
// fisheye panorama rely on the same number.
const int kPanoramaSectors = 4;

} // namespace

namespace {

// The scene of a frame without its OSD, and the OSD's text.
QImage RenderScene(const ChannelMedia& chn, int nStream, long long nMediaMs, const QSize& size, const QString& strMarker,
                   OsdText& osd)
{
    // The picture can differ from the requested size because of these limits, so callers place the
    // OSD by the image's own rectangle.
    const int w = qBound(16, size.width(), 4096);
    const int h = qBound(16, size.height(), 3072);
    QImage img(w, h, QImage::Format_RGB32);
    const uint64_t seed = static_cast<uint64_t>(chn.lChnId);
    // Each kind number gives one part of the scene its own series of values: 1 horizon, 2 sky, 3
    // ground, 4 and 5 buildings, 6 and 7 movers, 8 object colours. Reusing a number would tie two
    // parts together, and renumbering would change the channels' scenes.
    const std::function<uint64_t(uint64_t, uint64_t)> hash = [&](uint64_t kind, uint64_t index) {
        return SiteKeys::Hash(seed, 0x4D454449ULL + kind, index);
    };

    QPainter p(&img);
    const int horizon = h * (55 + static_cast<int>(hash(1, 0) % 15)) / 100;
    Ptz::Pose pose;
    if (chn.bPtz) {
        // A dome shows the part of its panorama it looks at: pan moves
        // along the four sectors, tilt up and down, the lens magnifies
        // around the centre.
        pose = Ptz::PoseOf(chn.lChnId);
        // A pan of 90 degrees moves the centre one picture width, to 1.5 w, the middle of sector
        // 1. A tilt of 30 is level with the picture's middle, and 60 looks half a height lower.
        const double cx = w / 2.0 + pose.dPan / 360.0 * kPanoramaSectors * w;
        const double cy = h / 2.0 + (pose.dTilt - 30.0) / 60.0 * h;
        p.save();
        // The last transform acts on the points first: the looked-at point goes to the origin, is
        // magnified there and is then moved to the picture's middle. Another order would zoom
        // around a corner.
        p.translate(w / 2.0, h / 2.0);
        p.scale(pose.dZoom, pose.dZoom);
        p.translate(-cx, -cy);
        // These are the sectors in view at zoom 1; a larger zoom shows less, so they still cover
        // it. With cx = 1.5 w the range is 1 to 2.
        const int first = static_cast<int>(std::floor((cx - w / 2.0) / w));
        const int last = static_cast<int>(std::floor((cx + w / 2.0) / w));
        for (int k = first; k <= last; ++k) {
            // In C++ the remainder of a negative k is negative, so 4 is added: k = -1 becomes
            // sector 3, and panning left of zero joins up with the far end.
            const int sector = ((k % kPanoramaSectors) + kPanoramaSectors) % kPanoramaSectors;
            DrawSceneSector(p, hash, k * w, sector, w, h, horizon, true);
            if (sector == 0)
                DrawMovers(p, chn, hash, k * w, w, h, horizon, nMediaMs);
        }
        p.restore();
    } else if (chn.bFisheye) {
        // A fisheye lens sees all round: the panorama, wrapped into a circle.
        QImage panorama(kPanoramaSectors * w / 2, h, QImage::Format_RGB32);
        QPainter pp(&panorama);
        for (int k = 0; k < kPanoramaSectors; ++k)
            DrawSceneSector(pp, hash, k * w / 2, k, w / 2, h, horizon, false);
        DrawMovers(pp, chn, hash, 0, w / 2, h, horizon, nMediaMs);
        pp.end();
        // The painter must let go of img before the image is replaced, and begin() then attaches
        // it to the new one so that the common end() below holds for all branches.
        p.end();
        img = FisheyeCircle(panorama, w, h);
        p.begin(&img);
    } else {
        DrawSceneSector(p, hash, 0, 0, w, h, horizon, false);
        DrawMovers(p, chn, hash, 0, w, h, horizon, nMediaMs);
    }
    p.end();
    // The camera's and the client's picture settings act on the scene, not
    // on the OSD; the camera's come first, as the camera sends them.
    CImageBean device;
    if (DevicePicture(chn.lChnId, device))
        ApplyDevicePicture(img, device);
    CImageEnhanceInfo adjust;
    if (ImageAdjustment(chn.lChnId, adjust))
        ApplyImageAdjustment(img, adjust);

    osd = OsdText();
    osd.strName = chn.strName;
    // Stream() may fall back to another type, so the text names the stream that was found and not
    // the one asked for.
    if (const StreamSpec* s = chn.Stream(nStream)) {
        osd.strStream = QStringLiteral("%1 %2x%3 %4fps %5").arg(StreamName(s->nType)).arg(s->nWidth).arg(s->nHeight).arg(s->nFps).arg(s->strCodec);
        if (chn.bPtz)
            osd.strPose = QStringLiteral("P %1\u00B0  T %2\u00B0  Z %3x")
                              .arg(qRound(pose.dPan))
                              .arg(qRound(pose.dTilt))
                              .arg(pose.dZoom, 0, 'f', 1);
    }
    const int shown = CShownTime::StampToShown(chn.oClock, chn.bDevClock, static_cast<int>(nMediaMs / 1000), chn.nStampSrc);
    osd.strTime = QDateTime::fromSecsSinceEpoch(shown).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    osd.strMarker = strMarker;
    return img;
}

// A line of the OSD's left column, ended before the box when it reaches it.
void DrawLeftLine(QPainter& p, QRect line, const QRect& rcBox, const QString& strText)
{
    // The line is a copy, so shortening it does not affect the caller. For a line starting at x =
    // 4 and a box at 300, the right edge becomes 296 and the width 293; a box at the very left
    // leaves no width and nothing is drawn.
    if (rcBox.isValid() && line.intersects(rcBox))
        line.setRight(rcBox.left() - 4);
    if (line.width() <= 0 || strText.isEmpty())
        return;
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(strText, Qt::ElideRight, line.width()));
}

} // namespace

int OsdPixelSize(int nPictureHeight)
{
    return qMax(7, nPictureHeight / 16);
}

// Draws into any painter, in the picture's coordinates, and restores the painter's state
// afterwards. An invalid rcTopRight means no box to avoid, and the pose line appears only together
// with the stream line.
void DrawOsd(QPainter& p, const OsdText& osd, const QRect& rcPicture, int nPixelSize, const QRect& rcTopRight, int nCoveredFrom)
{
    p.save();
    QFont font;
    font.setPixelSize(qMax(1, nPixelSize));
    p.setFont(font);
    const int line = nPixelSize + 2;
    const int x = rcPicture.x() + 4;
    const int width = rcPicture.width() - 8;
    const int top = rcPicture.y();
    p.setPen(Qt::white);
    DrawLeftLine(p, QRect(x, top + 2, width, line), rcTopRight, osd.strName);
    if (!osd.strStream.isEmpty()) {
        QFont small = font;
        small.setPixelSize(qMax(6, nPixelSize * 3 / 4));
        p.setFont(small);
        DrawLeftLine(p, QRect(x, top + 2 + line, width, line), rcTopRight, osd.strStream);
        DrawLeftLine(p, QRect(x, top + 2 + 2 * line, width, line), rcTopRight, osd.strPose);
        p.setFont(font);
    }
    // The time stands on the lowest line the window leaves uncovered.
    const int bottom = qMin(rcPicture.bottom() + 1, nCoveredFrom);
    p.drawText(QRect(x, bottom - line - 2, width, line), Qt::AlignLeft | Qt::AlignVCenter, osd.strTime);
    if (!osd.strMarker.isEmpty()) {
        QRect marker(x, top + 2, width, line);
        // The marker is right-aligned and would lie under the box, so it drops below it instead of
        // being shortened like the left lines.
        if (rcTopRight.isValid() && marker.intersects(rcTopRight))
            marker.moveTop(rcTopRight.bottom() + 2);
        p.setPen(QColor(255, 60, 60));
        p.drawText(marker, Qt::AlignRight | Qt::AlignVCenter, osd.strMarker);
    }
    p.restore();
}

QImage RenderFrame(const ChannelMedia& chn, int nStream, long long nMediaMs, const QSize& size, const QString& strMarker)
{
    OsdText osd;
    QImage img = RenderScene(chn, nStream, nMediaMs, size, strMarker, osd);
    QPainter p(&img);
    DrawOsd(p, osd, img.rect(), OsdPixelSize(img.height()));
    p.end();
    return img;
}

QImage WithOsd(const Frame& frame)
{
    if (!frame.bOsdApart || frame.image.isNull())
        return frame.image;
    // Windows sharing the frame share this picture too: the first caller draws it while others
    // wait, and later ones get the stored result. The deep copy keeps frame.image free of the OSD.
    std::call_once(frame.withOsdOnce, [&frame] {
        QImage img = frame.image.copy();
        QPainter p(&img);
        DrawOsd(p, frame.osd, img.rect(), OsdPixelSize(img.height()));
        p.end();
        frame.withOsd = img;
    });
    return frame.withOsd;
}

// Replaces the stream line with the given file's size, rate and codec. The result is drawn anew on
// each call and not stored in the frame, since other windows may need the ordinary text. Without a
// stream line or a valid size it falls back to WithOsd.
QImage WithFileOsd(const Frame& frame, int nWidth, int nHeight, int nFps, const QString& strCodec)
{
    if (!frame.bOsdApart || frame.image.isNull() || frame.osd.strStream.isEmpty() || nWidth <= 0 || nHeight <= 0)
        return WithOsd(frame);
    OsdText osd = frame.osd;
    osd.strStream = QStringLiteral("%1 %2x%3 %4fps %5").arg(StreamName(frame.nStream)).arg(nWidth).arg(nHeight).arg(nFps).arg(strCodec);
    QImage img = frame.image.copy();
    QPainter p(&img);
    DrawOsd(p, osd, img.rect(), OsdPixelSize(img.height()));
    p.end();
    return img;
}

// Frames shared between every window that shows the same channel, stream,
// picture size and marker at the same frame time.
namespace {
// Holds the latest frame for one key, with the values it was drawn for. The entry's mutex guards
// these fields; g_cacheMutex guards only the map.
struct CacheEntry
{
    std::mutex mutex;
    long long nIndex = -1;
    long long nPoseKey = 0;
    int nStampSrc = RECORD_SRC_LOCAL;
    std::shared_ptr<const Frame> frame;
};
using CacheKey = std::tuple<CHN_ID, int, int, int, QString>;
std::mutex g_cacheMutex;
std::map<CacheKey, std::shared_ptr<CacheEntry>>& Cache()
{
    static auto* s = new std::map<CacheKey, std::shared_ptr<CacheEntry>>;
    return *s;
}
} // namespace

std::shared_ptr<const Frame> SharedFrame(const ChannelMedia& chn, int nStream, int nFps, long long nMediaMs, const QSize& size,
                                         const QString& strMarker)
{
    // Times within one frame give one index: at 25 fps, 1030 ms is index 25 and is drawn as 1000
    // ms. Without a valid rate, each millisecond counts as its own frame.
    const long long index = nFps > 0 ? static_cast<long long>(std::floor(static_cast<double>(nMediaMs) * nFps / 1000.0)) : nMediaMs;
    const long long frameMs = nFps > 0 ? index * 1000 / nFps : nMediaMs;
    std::shared_ptr<CacheEntry> entry;
    {
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        auto& slot = Cache()[CacheKey(chn.lChnId, nStream, size.width(), size.height(), strMarker)];
        if (!slot)
            slot = std::make_shared<CacheEntry>();
        // The copied pointer keeps the entry alive after the map's lock is released, even if
        // ClearFrameCache empties the map meanwhile.
        entry = slot;
    }
    // One thread draws; the others showing the same frame wait for it.
    std::lock_guard<std::mutex> lock(entry->mutex);
    // The pose key is read before drawing. If the dome moves in between, the stored key is the
    // older one and the next request draws again instead of keeping an outdated view.
    const long long poseKey = chn.bPtz ? Ptz::PoseKey(chn.lChnId) : 0;
    // The key holds neither name, pose nor time source, so a change in one of them is caught here
    // and redraws the same frame index.
    if (entry->frame && entry->nIndex == index && entry->frame->strName == chn.strName && entry->nPoseKey == poseKey
        && entry->nStampSrc == chn.nStampSrc)
        return entry->frame;
    // A new frame is made instead of changing the old one, which other windows may still be
    // showing.
    auto frame = std::make_shared<Frame>();
    frame->image = RenderScene(chn, nStream, frameMs, size, strMarker, frame->osd);
    frame->bOsdApart = true;
    frame->lChnId = chn.lChnId;
    frame->nStream = nStream;
    frame->nMediaMs = frameMs;
    frame->strMarker = strMarker;
    frame->strName = chn.strName;
    frame->bGenerated = true;
    entry->nIndex = index;
    entry->nPoseKey = poseKey;
    entry->nStampSrc = chn.nStampSrc;
    entry->frame = frame;
    return frame;
}

void ClearFrameCache()
{
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    Cache().clear();
}

// Only the target's width counts; the height follows from the stream's proportions. For a
// 1920x1080 stream, targets 500 and 505 wide both become 512x288, and 3000 is held at 1920. The
// stream's width must not be zero.
QSize RenderSize(const StreamSpec& s, const QSize& target)
{
    // Proportional to the surface, never above the stream, in steps of 16
    // pixels so panes of about one size share their frames.
    int w = qMin(s.nWidth, qMax(64, target.width()));
    w = qMin(s.nWidth, (w + 15) / 16 * 16);
    int h = static_cast<int>(static_cast<long long>(w) * s.nHeight / s.nWidth);
    // Clearing the lowest bit makes both sides even, which matters when the stream's own width,
    // the upper limit, is odd.
    w &= ~1;
    h = qMax(16, h & ~1);
    return QSize(qMax(16, w), h);
}

} // namespace Media
} // namespace Svc
