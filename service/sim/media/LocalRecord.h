#pragma once
// Video files the service writes (local recordings of windows, downloads,
// clips) and plays back with AvFilePlay: real MP4 or MPEG-TS written and read
// through FFmpeg's libraries, so any player opens them (in a module of its
// own: VideoFileModule.h).
//
// A file is written as "<name>.part" and gets its name only once it is
// complete; a file that could not be finished is removed. An MP4 is written
// in fragments, so that a part file a kill cut off still plays up to its last
// whole second; the next start finishes such files (CutFile.h). What the client
// needs beyond the video (channel, its name, stream, media time of the first
// frame) travels in the container's own tags: the "comment" of an MP4, the
// service provider and name of an MPEG-TS. Files without them (made
// elsewhere) still play, timed from their modification time.
//
// Files of the frame-index format of earlier versions ("CVRF") are still read.

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <memory>
#include <mutex>

namespace Svc {
namespace Media {

class VideoFileWriter;

// Largest frame written into a file; larger pictures are scaled down.
const int kMaxFileFrameWidth = 704;

class LocalRecordWriter
{
public:
    LocalRecordWriter();
    ~LocalRecordWriter(); // an unfinished file is removed
    LocalRecordWriter(const LocalRecordWriter&) = delete;
    LocalRecordWriter& operator=(const LocalRecordWriter&) = delete;

    // Starts "<strPath>.part": MPEG-TS for a ".ts" path, MP4 otherwise, of the
    // header's "width", "height" (fitted into kMaxFileFrameWidth) and "fps";
    // "channel", "name", "stream", "kbps" and "start" go into the tags.
    // 0, or 8010 when the file cannot be created.
    int Open(const QString& strPath, const QJsonObject& header);
    // Frames in media order (an earlier or equal time is skipped); false once
    // writing failed (the owner then ends the file).
    bool Append(long long nMediaMs, const QImage& image);
    // Finishes the file and gives it its name (another free one when the name
    // was taken meanwhile). The final path, or empty when it could not be
    // finished: then nothing is left.
    QString Close();
    // The same under another name in the same folder (a file that holds less
    // than its name was to say).
    QString CloseAs(const QString& strPath);
    // Ends without a file.
    void Abort();
    bool IsOpen() const;
    // The final path asked for.
    QString Path() const;
    // Bytes in the file so far (kept after Close).
    long long BytesWritten() const;
    // Why writing failed: 2075 the disk is full, 8010 another write failure, 0 none.
    int Error() const;
    // Frame size and rate of the file being written.
    int Width() const;
    int Height() const;
    int Fps() const;
    // The codec of the file being written, as a caption names it.
    QString Codec() const;

    // Test control: files in the folder (every folder when empty) fail as on
    // a full disk once one passes nBytes; negative removes the limit.
    static void SetWriteLimit(const QString& strFolder, long long nBytes);

private:
    // Made by the video file module at the first Open.
    VideoFileWriter* Impl() const;

    mutable std::mutex m_mutex;
    std::unique_ptr<VideoFileWriter> m_impl;
    QString m_path;
    int m_error = 0;
};

class LocalRecordFile
{
public:
    // The file, or null with the code: 2 not a video file path (.mp4, .ts),
    // 6 unreadable, 8011 not a video file that can be played.
    static std::shared_ptr<LocalRecordFile> Open(const QString& strPath, int* pCode);
    virtual ~LocalRecordFile() = default;

    long long FirstMs() const { return m_firstMs; }
    long long LastMs() const { return m_lastMs; }
    double Fps() const { return m_fps; }
    // "channel", "name", "stream", "width", "height", "fps", "kbps", "codec", "start".
    const QJsonObject& Header() const { return m_header; }
    int FrameCount() const { return m_frameCount; }
    // The frame shown at a media time (the last one at or before it).
    virtual QImage FrameAt(long long nMediaMs) = 0;

protected:
    QJsonObject m_header;
    double m_fps = 25;
    long long m_firstMs = 0;
    long long m_lastMs = 0;
    int m_frameCount = 0;
};

// The earlier frame-index format; null when the file is not of it.
std::shared_ptr<LocalRecordFile> OpenLegacyRecordFile(const QString& strPath, int* pCode);

} // namespace Media
} // namespace Svc
