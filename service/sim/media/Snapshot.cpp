// Snapshots of what a window shows (configuration record 2 gives the format
// and the folder), and the file-name helpers of the media files.
#include "MediaOps.h"
#include "FisheyeView.h"
#include "FrameGenerator.h"
#include "RenderHost.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../config/ConfigCodec.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Paths.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace Svc {
namespace Media {

// Turns a channel name into one path component of at most 64 characters. Control characters and
// the nine listed characters, both slashes among them, are dropped rather than replaced:
// "../Gate:1" first becomes "..Gate1" and then "_Gate1".
QString SafeFileName(const QString& strName)
{
    QString out;
    for (const QChar c : strName) {
        if (c.category() == QChar::Other_Control || QStringLiteral("\\/:*?\"<>|").contains(c))
            continue;
        out += c;
    }
    // Must come after the filter above, because dropping a character can join two dots: "./."
    // turns into ".." only once the slash is gone.
    out.replace(QLatin1String(".."), QLatin1String("_"));
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    // Reached by names made up only of dropped characters or a single dot, for example "***";
    // without a fallback the file or folder name would be empty.
    if (out.isEmpty())
        out = QStringLiteral("channel");
    return out.left(64);
}

namespace {
// Compares whole path parts, so "/a/../b" is refused while "/a/..b" passes. It looks at the text
// only, not at the disk.
bool PlainAbsolute(const QString& strPath)
{
    if (strPath.isEmpty() || !QDir::isAbsolutePath(strPath))
        return false;
    for (const QString& part : QDir::fromNativeSeparators(strPath).split(QLatin1Char('/')))
        if (part == QLatin1String(".."))
            return false;
    return true;
}
} // namespace

// Returns the canonical folder with a trailing slash, or an empty string when it cannot be used.
// UniqueFile relies on exactly this form when it compares folders.
QString CheckedFolder(const QString& strConfigured, const QString& strDefault)
{
    const QString folder = strConfigured.isEmpty() ? strDefault : strConfigured;
    if (!PlainAbsolute(folder))
        return QString();
    // Only the default folder is created on demand. A configured folder that does not exist is
    // reported as unusable instead of being made.
    if (folder == strDefault && !QFileInfo(folder).isDir())
        MakePrivateDir(folder);
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable())
        return QString();
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QString() : canonical + QLatin1Char('/');
}

// strFolder must be absolute and end in a slash, or the comparison at the end yields an empty
// string. With "cam.jpg" and "cam_1.jpg.part" present, the result is "cam_2.jpg". The name is only
// looked up; no file is created here.
QString UniqueFile(const QString& strFolder, const QString& strBase, const QString& strSuffix)
{
    // A name whose part file exists is being written (or was cut off): not free either.
    auto taken = [](const QString& p) { return QFileInfo::exists(p) || QFileInfo::exists(p + QStringLiteral(".part")); };
    QString path = strFolder + strBase + strSuffix;
    for (int i = 1; taken(path) && i < 1000; ++i)
        path = strFolder + QStringLiteral("%1_%2%3").arg(strBase).arg(i).arg(strSuffix);
    // The name cannot leave the folder: it holds no separator.
    return QFileInfo(path).absolutePath() + QLatin1Char('/') == strFolder ? path : QString();
}

namespace {
QString DefaultSnapshotFolder() { return DataDir() + QStringLiteral("Snapshot/"); }

// The variable exists so that its initializer runs when the program or library is loaded and
// registers the codec for the snapshot record.
const bool g_snapshotRecord = [] {
    auto snap = std::make_shared<RecordCodec<CSnapshotParam>>();
    snap->Int("format", &CSnapshotParam::nPicFormat)
        .Int("count", &CSnapshotParam::nSnapCount)
        .Int("interval", &CSnapshotParam::nSnapInterval)
        .Int("mode", &CSnapshotParam::nSnapMode)
        .QStr("folder", &CSnapshotParam::strPicPath)
        .Defaults([](CSnapshotParam& r) { r.strPicPath = DefaultSnapshotFolder(); })
        .Check([](const CSnapshotParam& r) {
            // An empty folder is valid, since CheckedFolder then takes the default. Whether the
            // folder exists and can be written is tested at each snapshot, not when the record is
            // checked.
            return (r.nPicFormat == 0 || r.nPicFormat == 1) && r.nSnapCount >= 2 && r.nSnapCount <= 10 && r.nSnapInterval >= 1
                           && r.nSnapInterval <= 10 && (r.nSnapMode == 0 || r.nSnapMode == 1) && r.strPicPath.size() <= 260
                           && (r.strPicPath.isEmpty() || PlainAbsolute(r.strPicPath))
                       ? 0
                       : SVC_ERR_INVALID_PARAMETER;
        });
    ConfigCodec::Register(SYS_CFG_SNAPSHOT, snap);
    return true;
}();
} // namespace

} // namespace Media
} // namespace Svc

using namespace Svc;
using namespace Svc::Media;

int CServiceManager::AvSnapshot(N_HWND hWnd, int nManual, QString& strFileName)
{
    return Run("AvSnapshot", [&]() -> int {
        if (!hWnd || (nManual != 0 && nManual != 1))
            return SVC_ERR_INVALID_PARAMETER;
        PlaySpec spec;
        if (!Engine::Instance().Spec(hWnd, spec))
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        if (const int rc = CheckRight(ActSnapshot, spec.channel.lChnId))
            return rc;
        // Holding this one frame keeps its picture, stream number and media time together while
        // newer frames go on arriving.
        const std::shared_ptr<const Frame> shown = RenderHost::Instance().Last(hWnd);
        if (!shown || shown->image.isNull() || spec.bWaiting)
            return SVC_ERR_NO_DECODED_IMAGE;
        CSnapshotParam param;
        if (const int rc = ReadConfig(2, &param))
            return rc;
        const QString folder = CheckedFolder(param.strPicPath, DefaultSnapshotFolder());
        if (folder.isEmpty()) {
            SVC_LOG(4, QStringLiteral("Snapshot folder unusable [%1]").arg(param.strPicPath));
            return SVC_ERR_FILE_WRITE_FAILED;
        }
        // Manual snapshots go to the keep-or-discard dialog as BMP, whatever
        // the stored format; the dialog saves kept ones in that format.
        const bool bmp = nManual == 1 || param.nPicFormat == 0;
        // Read once, so the day folder and the time stamp in the file name agree even around
        // midnight.
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::NowMs());
        const QString base = SafeFileName(spec.channel.strName) + QLatin1Char('_') + now.toString(QStringLiteral("yyyyMMddHHmmsszzz"));
        QString target = folder;
        if (nManual == 1) {
            // A folder of their own (camera, then day): the dialog removes it
            // when it is left empty, never the configured folder itself.
            target += SafeFileName(spec.channel.strName) + QLatin1Char('/') + now.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('/');
            // mkpath also succeeds when the folders are already there, so later snapshots of the
            // same day pass. It has to run before the files are written.
            if (!QDir().mkpath(target))
                return SVC_ERR_FILE_WRITE_FAILED;
        }
        const QString path = UniqueFile(target, base, bmp ? QStringLiteral(".bmp") : QStringLiteral(".jpg"));
        if (path.isEmpty())
            return SVC_ERR_FILE_WRITE_FAILED;
        // The picture shown, at the stream's own size (at most 1920 wide).
        QImage picture = WithOsd(*shown);
        const StreamSpec* stream = spec.channel.Stream(shown->nStream);
        // A generated frame is drawn again from its media time and marker, which gives the same
        // moment at the stream's size instead of the size it was delivered in. Other frames keep
        // the pixels they came with.
        if (shown->bGenerated && stream) {
            QSize size(stream->nWidth, stream->nHeight);
            // Height follows the width: 2560 x 1440 becomes 1920 x 1080. The division cannot be by
            // zero, as the width is above 1920 here, and the LL constant makes the product 64 bits
            // wide.
            if (size.width() > 1920)
                size = QSize(1920, static_cast<int>(1920LL * stream->nHeight / stream->nWidth));
            picture = RenderFrame(spec.channel, shown->nStream, shown->nMediaMs, size, shown->strMarker);
        }
        // A dewarped fisheye window: the picture as shown, and the whole
        // circle beside it ("_fisheye").
        int ptzMode = 0;
        int fixMode = 0;
        FisheyeModesOf(hWnd, ptzMode, fixMode);
        QImage circle;
        // The same condition SimSurface::ShownPicture uses, so the file is dewarped when the
        // window is. Otherwise circle stays null, and that is what later skips the second file.
        if (spec.channel.bFisheye && ptzMode != 0) {
            circle = picture;
            picture = DewarpFisheye(circle, ptzMode, fixMode);
        }
        // Encoded first and written whole: a full disk leaves no cut picture.
        const auto save = [bmp](const QImage& image, const QString& strPath) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            // The cast to int matters: both return statements of the lambda must have the same
            // type for its return type to be deduced.
            if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, bmp ? "BMP" : "JPEG", 90))
                return int(SVC_ERR_FILE_WRITE_FAILED);
            return SaveWhole(strPath, bytes, SVC_ERR_FILE_WRITE_FAILED);
        };
        // The main picture decides the result. If it fails, the call ends here, with no circle
        // written and strFileName untouched.
        if (const int rc = save(picture, path)) {
            SVC_LOG(4, QStringLiteral("Snapshot not written [%1] (%2)").arg(path).arg(rc));
            return rc;
        }
        if (!circle.isNull()) {
            QString whole = path;
            // Inserted at the last dot because the channel name may contain dots itself:
            // "Gate.2_x.jpg" becomes "Gate.2_x_fisheye.jpg".
            whole.insert(whole.lastIndexOf(QLatin1Char('.')), QLatin1String("_fisheye"));
            // A failure here is only logged: the main picture is already on disk, so the call
            // still succeeds and returns its path.
            if (const int rc = save(circle, whole))
                SVC_LOG(4, QStringLiteral("Snapshot not written [%1] (%2)").arg(whole).arg(rc));
        }
        strFileName = path;
        return 0;
    });
}
