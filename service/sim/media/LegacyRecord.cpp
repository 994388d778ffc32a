// Reading the frame-index format that earlier versions wrote for local
// recordings and downloads, so those files keep playing:
//   "CVRF"  u32 version (1)
//   u32 n   header: n bytes of UTF-8 JSON {"channel", "name", "stream", "width",
//           "height", "fps", "codec", "start"}
//   frames  each "FRM0", i64 media ms, u32 size, then size bytes of JPEG
//   index   "IDX0", u32 count, count x (i64 media ms, u64 offset of the frame's "FRM0")
//   trailer "CVRE", u64 offset of "IDX0"
// A file cut short without index and trailer is read by walking its frames.
#include "LocalRecord.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>

#include <algorithm>
#include <vector>

namespace Svc {
namespace Media {
namespace {
const quint32 kVersion = 1;
const quint32 kMaxHeader = 64 * 1024;
const quint32 kMaxFrame = 32 * 1024 * 1024;

bool Read32(QFile& f, quint32& v)
{
    const QByteArray b = f.read(4);
    if (b.size() != 4)
        return false;
    v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uchar>(b[i]);
    return true;
}
bool Read64(QFile& f, quint64& v)
{
    const QByteArray b = f.read(8);
    if (b.size() != 8)
        return false;
    v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | static_cast<uchar>(b[i]);
    return true;
}

class LegacyRecordFile : public LocalRecordFile
{
public:
    bool Load(const QString& strPath, int* pCode);
    QImage FrameAt(long long nMediaMs) override;

private:
    std::mutex m_mutex;
    QFile m_file;
    std::vector<std::pair<long long, unsigned long long>> m_frames;
    int m_cachedIndex = -1;
    QImage m_cached;
};

bool LegacyRecordFile::Load(const QString& strPath, int* pCode)
{
    *pCode = 8011;
    QFile& f = m_file;
    f.setFileName(strPath);
    if (!f.open(QIODevice::ReadOnly)) {
        *pCode = 6;
        return false;
    }
    quint32 version = 0;
    quint32 headerSize = 0;
    if (f.read(4) != "CVRF" || !Read32(f, version) || version != kVersion || !Read32(f, headerSize) || headerSize > kMaxHeader)
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(f.read(headerSize), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    m_header = doc.object();
    const double fps = m_header.value(QStringLiteral("fps")).toDouble(25);
    m_fps = fps > 0 && fps <= 120 ? fps : 25;
    const qint64 framesAt = f.pos();
    const qint64 size = f.size();

    // The index, when the recording was ended properly.
    bool indexed = false;
    if (size >= framesAt + 12 && f.seek(size - 12) && f.read(4) == "CVRE") {
        quint64 indexAt = 0;
        quint32 count = 0;
        if (Read64(f, indexAt) && indexAt >= static_cast<quint64>(framesAt) && indexAt < static_cast<quint64>(size)
            && f.seek(static_cast<qint64>(indexAt)) && f.read(4) == "IDX0" && Read32(f, count)
            && static_cast<quint64>(count) * 16 + indexAt + 8 + 12 == static_cast<quint64>(size)) {
            indexed = true;
            m_frames.reserve(count);
            for (quint32 i = 0; i < count && indexed; ++i) {
                quint64 ms = 0;
                quint64 offset = 0;
                indexed = Read64(f, ms) && Read64(f, offset) && offset >= static_cast<quint64>(framesAt) && offset < indexAt;
                m_frames.emplace_back(static_cast<long long>(ms), offset);
            }
        }
        if (!indexed)
            m_frames.clear();
    }
    if (!indexed) {
        qint64 pos = framesAt;
        while (f.seek(pos) && f.read(4) == "FRM0") {
            quint64 ms = 0;
            quint32 len = 0;
            if (!Read64(f, ms) || !Read32(f, len) || len > kMaxFrame || pos + 16 + len > size)
                break;
            m_frames.emplace_back(static_cast<long long>(ms), static_cast<quint64>(pos));
            pos += 16 + len;
        }
    }
    if (m_frames.empty())
        return false;
    std::stable_sort(m_frames.begin(), m_frames.end(),
                     [](const std::pair<long long, unsigned long long>& a, const std::pair<long long, unsigned long long>& b) {
                         return a.first < b.first;
                     });
    m_firstMs = m_frames.front().first;
    m_lastMs = m_frames.back().first;
    m_frameCount = static_cast<int>(m_frames.size());
    *pCode = 0;
    return true;
}

QImage LegacyRecordFile::FrameAt(long long nMediaMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::upper_bound(m_frames.begin(), m_frames.end(), nMediaMs,
                               [](long long t, const std::pair<long long, unsigned long long>& e) { return t < e.first; });
    const int index = it == m_frames.begin() ? 0 : static_cast<int>(it - m_frames.begin()) - 1;
    if (index == m_cachedIndex)
        return m_cached;
    quint32 len = 0;
    quint64 ms = 0;
    if (!m_file.seek(static_cast<qint64>(m_frames[static_cast<size_t>(index)].second)) || m_file.read(4) != "FRM0"
        || !Read64(m_file, ms) || !Read32(m_file, len) || len > kMaxFrame)
        return m_cached;
    QImage image = QImage::fromData(m_file.read(len), "JPEG");
    if (image.isNull())
        return m_cached;
    m_cachedIndex = index;
    m_cached = image.convertToFormat(QImage::Format_RGB32);
    return m_cached;
}

} // namespace

std::shared_ptr<LocalRecordFile> OpenLegacyRecordFile(const QString& strPath, int* pCode)
{
    QFile probe(strPath);
    if (!probe.open(QIODevice::ReadOnly) || probe.read(4) != "CVRF")
        return nullptr;
    auto file = std::make_shared<LegacyRecordFile>();
    if (!file->Load(strPath, pCode))
        return nullptr;
    return file;
}

} // namespace Media
} // namespace Svc
