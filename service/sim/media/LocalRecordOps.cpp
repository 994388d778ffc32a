// Local recording of a window (configuration record 3 gives the folder and
// the file kind) and playing such files back into a window.
#include "MediaOps.h"
#include "CutFile.h"
#include "LocalRecord.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/StartupRecord.h"

#include "ServiceManager.h"

#include "../config/ConfigCodec.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Paths.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QStorageInfo>

#include <cmath>

namespace Svc {
namespace Media {
namespace {
// Records window pictures to files, finishes recordings that were cut off, and plays files back in
// a window. Starting and finishing both take the folder from the recording configuration and
// depend on the same file name pattern. A start passes a fixed series of checks before the engine
// gets the path, and most refusals are also raised as a window event carrying the reason. Playback
// turns an opened file into a PlaySpec whose frame source reads from that file.
const int kMaxLocalRecordings = 16;
// 64 MiB, or 67,108,864 bytes; a start with less free space than this is refused.
const qint64 kMinFreeBytes = 64LL * 1024 * 1024;

QString DefaultRecordFolder() { return DataDir() + QStringLiteral("Record/"); }
QString DefaultDownloadFolder() { return DataDir() + QStringLiteral("Download/"); }

bool PathOk(const QString& p)
{
    if (p.isEmpty())
        return true;
    if (!QDir::isAbsolutePath(p) || p.size() > 260)
        return false;
    // Separators are unified first so that backslash paths are split on Windows too. Whole
    // components are compared: "C:/rec/../x" fails, while "C:/rec..old" passes.
    return !QDir::fromNativeSeparators(p).split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// The bool exists only so that the lambda runs during static initialisation and registers the
// codec.
const bool g_recordRecord = [] {
    auto rec = std::make_shared<RecordCodec<CRecordParam>>();
    rec->Int("localFormat", &CRecordParam::nLocalFormat)
        .Int("downloadFormat", &CRecordParam::nDownloadFormat)
        .QStr("localFolder", &CRecordParam::strLocalPath)
        .QStr("downloadFolder", &CRecordParam::strDownloadPath)
        .Int("diskFullPolicy", &CRecordParam::nDiskFullPolicy)
        .Int("downloadSpeed", &CRecordParam::nDownloadSpeed)
        .UInt("recordSpace", &CRecordParam::nRecordSpace)
        .UInt("fileSize", &CRecordParam::nFileSize)
        .Int("maxRecordings", &CRecordParam::nMaxRecordCount)
        .Defaults([](CRecordParam& r) {
            r.strLocalPath = DefaultRecordFolder();
            r.strDownloadPath = DefaultDownloadFolder();
            r.nRecordSpace = 10;
            r.nFileSize = 512;
        })
        .Check([](const CRecordParam& r) {
            // Recording format 1 gives ".ts" files and 0 gives ".mp4". The record space and file
            // size are not checked here, so whatever value they hold is accepted.
            return (r.nLocalFormat == 0 || r.nLocalFormat == 1) && (r.nDownloadFormat == 0 || r.nDownloadFormat == 1)
                           && PathOk(r.strLocalPath) && PathOk(r.strDownloadPath) && (r.nDiskFullPolicy == 0 || r.nDiskFullPolicy == 1)
                           && r.nDownloadSpeed >= 0 && r.nDownloadSpeed <= 2 && r.nMaxRecordCount >= 0
                       ? 0
                       : SVC_ERR_INVALID_PARAMETER;
        });
    ConfigCodec::Register(SYS_CFG_RECORD, rec);
    return true;
}();

int RecordingCount()
{
    int n = 0;
    // Device 0 stands for all devices, so this goes through every handle that plays a channel.
    for (N_HWND h : Engine::Instance().HandlesOfDevice(0))
        if (Engine::Instance().IsLocalRecording(h))
            ++n;
    return n;
}
} // namespace

void FinishCutRecordings()
{
    // The default folder is searched even when another is configured, and it is the only one when
    // the configuration cannot be read. Files are picked by name alone, and nothing here tells a
    // cut-off file from one still being written, so this belongs before the first recording
    // starts.
    QStringList folders{DefaultRecordFolder()};
    CRecordParam param;
    if (ReadConfig(3, &param) == 0) {
        const QString chosen = CheckedFolder(param.strLocalPath, folders.front());
        if (!chosen.isEmpty() && !folders.contains(chosen))
            folders << chosen;
    }
    // Only the names a recording gives, "<channel>_<start>[_n].<mp4|ts>.part"
    // (a download's "<channel>_<start>_<end>" is the downloads' own).
    const QRegularExpression ours(QStringLiteral("^(.+)_(\\d{14})(_\\d+)?\\.(mp4|ts)\\.part$"));
    // Needed because the first pattern matches downloads too: in
    // "5_20240101100000_20240101110000.mp4.part" it would take "5_20240101100000" as the channel
    // and the end time as the start.
    const QRegularExpression download(QStringLiteral("_\\d{14}_\\d{14}(_\\d+)?\\.(mp4|ts)\\.part$"));
    const QString format = QStringLiteral("yyyyMMddHHmmss");
    std::vector<CCutRecording> finished;
    for (const QString& folder : folders) {
        // The list is complete before the loop begins, so files renamed along the way do not
        // disturb it. A folder that does not exist gives an empty list.
        const QFileInfoList parts = QDir(folder).entryInfoList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
        for (const QFileInfo& part : parts) {
            const QRegularExpressionMatch m = ours.match(part.fileName());
            if (!m.hasMatch() || download.match(part.fileName()).hasMatch())
                continue;
            const QDateTime begin = QDateTime::fromString(m.captured(2), format);
            // Fourteen digits need not be a date, for example with month 13; such a file is left
            // as it is.
            if (!begin.isValid())
                continue;
            QString path;
            CutFileScan scan;
            const CutFileResult rc = FinishCutFile(
                part.absoluteFilePath(), [&](const CutFileScan& held) {
                    // Named by what it holds: its start and the end of its last whole second.
                    const QDateTime end = begin.addMSecs(held.nMediaMs);
                    // A recording "Gate_20240101100000.mp4.part" holding 61000 ms becomes
                    // "Gate_20240101100000_20240101100101.mp4". A "_n" counter in the old name is
                    // not carried over.
                    return part.absolutePath() + QLatin1Char('/') + m.captured(1) + QLatin1Char('_') + m.captured(2) + QLatin1Char('_')
                           + end.toString(format) + QLatin1Char('.') + m.captured(4);
                },
                path, &scan);
            if (rc != CutFileRecovered)
                continue;
            SVC_LOG(2, QStringLiteral("Cut-off recording finished [%1] (%2 ms)").arg(QFileInfo(path).fileName()).arg(scan.nMediaMs));
            CCutRecording file;
            file.strPath = path.toUtf8().toStdString();
            // The name was written in local time and is parsed as local time, so this gives the
            // recording's start back, cut to the whole second.
            file.nBeginMs = begin.toMSecsSinceEpoch();
            file.nEndMs = file.nBeginMs + scan.nMediaMs;
            finished.push_back(file);
        }
    }
    StartupReport::CutRecordings(finished);
}

int StartLocalRecording(N_HWND hWnd)
{
    PlaySpec spec;
    // No event here, since there is no picture to record: the window either has no session or is
    // still waiting for its device.
    if (!Engine::Instance().Spec(hWnd, spec) || spec.bWaiting)
        return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
    // Gives the same reason to the window's observers and to the caller.
    auto failed = [&](int reason) {
        RaiseWindowEvent(hWnd, SVC_WND_EVENT_LOCAL_RECORD_START, spec.channel.lChnId, 0, reason);
        return reason;
    };
    if (const int rc = CheckRight(ActLocalRecord, spec.channel.lChnId))
        return failed(rc);
    // Comes before the count, so repeating a start on a recording window succeeds even when the
    // maximum is reached. No second start event is raised.
    if (Engine::Instance().IsLocalRecording(hWnd))
        return 0;
    if (RecordingCount() >= kMaxLocalRecordings)
        return failed(LOCAL_RECORD_REFUSED_CHANNELS);
    CRecordParam param;
    if (const int rc = ReadConfig(3, &param))
        return failed(rc);
    const QString folder = CheckedFolder(param.strLocalPath, DefaultRecordFolder());
    if (folder.isEmpty()) {
        SVC_LOG(4, QStringLiteral("Recording folder unusable [%1]").arg(param.strLocalPath));
        return failed(SVC_ERR_FILE_WRITE_FAILED);
    }
    const QStorageInfo storage(folder);
    // When the storage cannot be queried the start goes on, since the free space is then unknown.
    if (storage.isValid() && storage.bytesAvailable() < kMinFreeBytes)
        return failed(LOCAL_RECORD_REFUSED_SPACE);
    // Runs after the free space check, so whatever room it makes does not help this start pass
    // that check.
    if (const int rc = MakeRoomForRecording(folder))
        return failed(rc);
    // FinishCutRecordings recognises cut-off files by this form, "<channel>_<yyyyMMddHHmmss>", so
    // its patterns must change together with it.
    const QString base = SafeFileName(spec.channel.strName) + QLatin1Char('_')
                         + QDateTime::fromMSecsSinceEpoch(Clock::NowMs()).toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString path = UniqueFile(folder, base, param.nLocalFormat == 1 ? QStringLiteral(".ts") : QStringLiteral(".mp4"));
    if (path.isEmpty())
        return failed(SVC_ERR_FILE_WRITE_FAILED);
    if (const int rc = Engine::Instance().StartLocalRecord(hWnd, path))
        return failed(rc);
    // Raised only once the engine has accepted the file, with 0 as the reason.
    RaiseWindowEvent(hWnd, 126, spec.channel.lChnId, 0, 0);
    return 0;
}

} // namespace Media
} // namespace Svc

using namespace Svc;
using namespace Svc::Media;

int CServiceManager::AvStartRecord(N_HWND hWnd)
{
    return Run("AvStartRecord", [&]() -> int {
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        PlaySpec spec;
        if (!Engine::Instance().Spec(hWnd, spec))
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        // A window stepping through a sequence changes channels under the file.
        if (spec.nPlayType == 2 && (spec.nWndPlayType == 1 || spec.nWndPlayType == 2))
            return SVC_ERR_NOT_SUPPORTED;
        return StartLocalRecording(hWnd);
    });
}

int CServiceManager::AvStopRecord(N_HWND hWnd)
{
    return Run("AvStopRecord", [&]() -> int {
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        const QString path = Engine::Instance().StopLocalRecord(hWnd);
        // Stopping a window that was not recording gives an empty path: no event, and still 0.
        if (!path.isEmpty())
            RaiseRecordFinished(hWnd, path);
        return 0;
    });
}

int CServiceManager::AvFilePlay(N_HWND hWnd, const QString& strFilePath)
{
    return Run("AvFilePlay", [&]() -> int {
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        OpLog::Note(QFileInfo(strFilePath).fileName().toStdString());
        // Checked before the file is opened, so a user without the right gets that answer whatever
        // the path is.
        if (const int rc = CheckRight(ActFile, 0))
            return rc;
        int rc = 0;
        std::shared_ptr<LocalRecordFile> file = LocalRecordFile::Open(strFilePath, &rc);
        if (!file) {
            SVC_LOG(3, QStringLiteral("Local recording not playable [%1] [%2]").arg(strFilePath).arg(rc));
            return rc;
        }
        const QJsonObject h = file->Header();
        ChannelMedia chn;
        // The channel id is kept as text, as a JSON number cannot hold every 64-bit integer
        // exactly. A file without the tag gives 0.
        chn.lChnId = h.value(QStringLiteral("channel")).toString().toLongLong();
        chn.strName = h.value(QStringLiteral("name")).toString();
        StreamSpec stream;
        stream.nType = h.value(QStringLiteral("stream")).toInt();
        stream.nWidth = h.value(QStringLiteral("width")).toInt();
        stream.nHeight = h.value(QStringLiteral("height")).toInt();
        // The stream takes a whole rate of 1 to 120: 29.97 becomes 30, and 0.2 rounds to 0 and is
        // raised to 1. The exact rate goes into fFps below.
        stream.nFps = qBound(1, static_cast<int>(std::lround(file->Fps())), 120);
        stream.nKbps = h.value(QStringLiteral("kbps")).toInt();
        stream.strCodec = h.value(QStringLiteral("codec")).toString();
        chn.streams.push_back(stream);
        PlaySpec spec;
        spec.channel = chn;
        // The same type as the only stream above, so a lookup by type finds it.
        spec.nStream = stream.nType;
        spec.nPlayType = 5;
        spec.nRecordSrc = 8;
        spec.nStartMs = file->FirstMs();
        spec.nMinMs = file->FirstMs();
        // At least 1 ms after the start, so a file with a single frame still has a range. It also
        // keeps the bounds from both being 0, which would mean unbounded.
        spec.nMaxMs = qMax(file->LastMs(), file->FirstMs() + 1);
        spec.fFps = file->Fps();
        // The captured shared pointer keeps the file open for as long as a copy of this spec
        // exists.
        spec.frameSource = [file](long long ms) { return file->FrameAt(ms); };
        // Paused on its last frame, as the window is then told.
        spec.onBound = [id = chn.lChnId](N_HWND h, long long) {
            // Runs on a media thread after this call has returned, so the id is captured by value.
            RaiseWindowEvent(h, 64, id, 5, 0);
            RaiseWindowEvent(h, 65, 0, SVC_ERR_PLAYBACK_ENDED, 0);
        };
        VoiceWindowStopped(hWnd);
        Engine::Instance().Play(hWnd, spec);
        // Play raises no event itself; this follows it so that observers find the new session in
        // place.
        RaiseWindowEvent(hWnd, 64, chn.lChnId, 5, 0);
        return 0;
    });
}

int CServiceManager::AvGetFileTime(N_HWND hWnd, int& nSeconds)
{
    return Run("AvGetFileTime", [&]() -> int {
        PlaySpec spec;
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        if (!Engine::Instance().Spec(hWnd, spec) || spec.nPlayType != 5)
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        // Rounded up to whole seconds: 1500 ms gives 2 and 3000 ms gives 3. AvFilePlay keeps the
        // range at 1 ms or more, so a playing file never reports 0.
        nSeconds = static_cast<int>((spec.nMaxMs - spec.nMinMs + 999) / 1000);
        return 0;
    });
}
