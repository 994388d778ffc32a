#pragma once
// The FFmpeg side of the video files (LocalRecord.h) is a module of its own,
// corvane_media, loaded with the first video file written or read: the
// hundred libraries FFmpeg brings with it stay out of every start that
// touches no video file, the client's among them.

#include "LocalRecord.h"

#include <memory>

namespace Svc {
namespace Media {

// What LocalRecordWriter does, done by the module.
class VideoFileWriter
{
public:
    virtual ~VideoFileWriter() = default;
    virtual int Open(const QString& strPath, const QJsonObject& header) = 0;
    virtual bool Append(long long nMediaMs, const QImage& image) = 0;
    virtual QString Close() = 0;
    virtual QString CloseAs(const QString& strPath) = 0;
    virtual void Abort() = 0;
    virtual bool IsOpen() const = 0;
    virtual QString Path() const = 0;
    virtual long long BytesWritten() const = 0;
    virtual int Error() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int Fps() const = 0;
    // The codec the file is written in ("H.264", "MPEG-4"), as a caption names it.
    virtual QString Codec() const = 0;
};

// Raised whenever the table changes, so a stale module is refused.
const int kVideoFileModuleVersion = 3;

struct VideoFileModule
{
    int nVersion;
    VideoFileWriter* (*createWriter)();
    // A video file of FFmpeg's formats: the path is absolute and readable.
    std::shared_ptr<LocalRecordFile> (*openFile)(const QString& strPath, int* pCode);
};

// The loaded module's table; null when it cannot be loaded (said in the log).
const VideoFileModule* TheVideoFileModule();

// The test control's limit for a part file (canonical path): negative when none.
long long WriteLimitFor(const QString& strPart);

} // namespace Media
} // namespace Svc

extern "C" const Svc::Media::VideoFileModule* CorvaneVideoFileModule();
