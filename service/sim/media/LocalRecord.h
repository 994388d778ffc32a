#pragma once
// Local recordings: our own small frame-index format, written while a window
// records and played back by AvFilePlay.
//
// Layout (integers little-endian):
//   "CVRF"  u32 version (1)
//   u32 n   header: n bytes of UTF-8 JSON {"channel", "name", "stream", "width",
//           "height", "fps", "codec", "start"} (start: media ms of the first frame)
//   frames  each "FRM0", i64 media ms, u32 size, then size bytes of JPEG
//   index   "IDX0", u32 count, count x (i64 media ms, u64 offset of the frame's "FRM0")
//   trailer "CVRE", u64 offset of "IDX0"
// Index and trailer are written when the recording ends; a file cut short
// without them (power loss) is still read by walking the frames.

#include <QtCore/QFile>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <memory>
#include <mutex>
#include <vector>

namespace Svc {
namespace Media {

class LocalRecordWriter
{
public:
    // 0, or 8010 when the file cannot be created.
    int Open(const QString& strPath, const QJsonObject& header);
    // False once writing failed (the recording is then ended by its owner).
    bool Append(long long nMediaMs, const QImage& image);
    // Writes the index; the path of the finished file.
    QString Close();
    bool IsOpen() const;
    QString Path() const;
    // Bytes in the file so far (kept after Close).
    long long BytesWritten() const;

private:
    mutable std::mutex m_mutex;
    QFile m_file;
    std::vector<std::pair<long long, unsigned long long>> m_index;
    bool m_failed = false;
    long long m_bytes = 0;
};

class LocalRecordFile
{
public:
    // The file, or null with the code: 2 not a local recording path, 6 unreadable, 8011 corrupted.
    static std::shared_ptr<LocalRecordFile> Open(const QString& strPath, int* pCode);

    long long FirstMs() const { return m_frames.empty() ? 0 : m_frames.front().first; }
    long long LastMs() const { return m_frames.empty() ? 0 : m_frames.back().first; }
    double Fps() const { return m_fps; }
    const QJsonObject& Header() const { return m_header; }
    int FrameCount() const { return static_cast<int>(m_frames.size()); }
    // The frame shown at a media time (the last one at or before it).
    QImage FrameAt(long long nMediaMs);

private:
    std::mutex m_mutex;
    QFile m_file;
    QJsonObject m_header;
    double m_fps = 25;
    std::vector<std::pair<long long, unsigned long long>> m_frames;
    int m_cachedIndex = -1;
    QImage m_cached;
};

} // namespace Media
} // namespace Svc
