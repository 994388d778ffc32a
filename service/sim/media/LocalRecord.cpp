#include "LocalRecord.h"
#include "SvcResult.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>

#include <algorithm>

namespace Svc {
namespace Media {
namespace {
const quint32 kVersion = 1;
const quint32 kMaxHeader = 64 * 1024;
const quint32 kMaxFrame = 32 * 1024 * 1024;

QByteArray Le32(quint32 v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}
QByteArray Le64(quint64 v)
{
    QByteArray b(8, 0);
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}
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
} // namespace

int LocalRecordWriter::Open(const QString& strPath, const QJsonObject& header)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_file.setFileName(strPath);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return SVC_ERR_FILE_WRITE_FAILED;
    const QByteArray json = QJsonDocument(header).toJson(QJsonDocument::Compact);
    const QByteArray head = QByteArray("CVRF") + Le32(kVersion) + Le32(static_cast<quint32>(json.size())) + json;
    if (m_file.write(head) != head.size()) {
        m_file.close();
        m_file.remove();
        return SVC_ERR_FILE_WRITE_FAILED;
    }
    m_index.clear();
    m_failed = false;
    m_bytes = head.size();
    return 0;
}

bool LocalRecordWriter::Append(long long nMediaMs, const QImage& image)
{
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "JPEG", 75))
            return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_file.isOpen() || m_failed)
        return false;
    const quint64 offset = static_cast<quint64>(m_file.pos());
    const QByteArray rec = QByteArray("FRM0") + Le64(static_cast<quint64>(nMediaMs)) + Le32(static_cast<quint32>(jpeg.size())) + jpeg;
    if (m_file.write(rec) != rec.size()) {
        m_failed = true;
        return false;
    }
    m_index.emplace_back(nMediaMs, offset);
    m_bytes += rec.size();
    return true;
}

QString LocalRecordWriter::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_file.isOpen())
        return QString();
    const quint64 indexAt = static_cast<quint64>(m_file.pos());
    QByteArray idx = QByteArray("IDX0") + Le32(static_cast<quint32>(m_index.size()));
    for (const auto& e : m_index)
        idx += Le64(static_cast<quint64>(e.first)) + Le64(e.second);
    idx += QByteArray("CVRE") + Le64(indexAt);
    if (m_file.write(idx) == idx.size())
        m_bytes += idx.size();
    m_file.flush();
    const QString path = m_file.fileName();
    m_file.close();
    return path;
}

bool LocalRecordWriter::IsOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_file.isOpen();
}

long long LocalRecordWriter::BytesWritten() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
}

QString LocalRecordWriter::Path() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_file.fileName();
}

std::shared_ptr<LocalRecordFile> LocalRecordFile::Open(const QString& strPath, int* pCode)
{
    auto fail = [&](int code) {
        if (pCode)
            *pCode = code;
        return std::shared_ptr<LocalRecordFile>();
    };
    const QFileInfo info(strPath);
    const QString suffix = info.suffix().toLower();
    if (strPath.isEmpty() || !info.isAbsolute() || (suffix != QLatin1String("ts") && suffix != QLatin1String("mp4")))
        return fail(2);
    if (!info.isFile())
        return fail(6);
    auto file = std::make_shared<LocalRecordFile>();
    QFile& f = file->m_file;
    f.setFileName(info.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return fail(6);
    quint32 version = 0;
    quint32 headerSize = 0;
    if (f.read(4) != "CVRF" || !Read32(f, version) || version != kVersion || !Read32(f, headerSize) || headerSize > kMaxHeader)
        return fail(8011);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(f.read(headerSize), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return fail(8011);
    file->m_header = doc.object();
    const double fps = file->m_header.value(QStringLiteral("fps")).toDouble(25);
    file->m_fps = fps > 0 && fps <= 120 ? fps : 25;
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
            file->m_frames.reserve(count);
            for (quint32 i = 0; i < count && indexed; ++i) {
                quint64 ms = 0;
                quint64 offset = 0;
                indexed = Read64(f, ms) && Read64(f, offset) && offset >= static_cast<quint64>(framesAt) && offset < indexAt;
                file->m_frames.emplace_back(static_cast<long long>(ms), offset);
            }
        }
        if (!indexed)
            file->m_frames.clear();
    }
    if (!indexed) {
        // Walk the frames of a file that was cut short.
        qint64 pos = framesAt;
        while (f.seek(pos) && f.read(4) == "FRM0") {
            quint64 ms = 0;
            quint32 len = 0;
            if (!Read64(f, ms) || !Read32(f, len) || len > kMaxFrame || pos + 16 + len > size)
                break;
            file->m_frames.emplace_back(static_cast<long long>(ms), static_cast<quint64>(pos));
            pos += 16 + len;
        }
    }
    if (file->m_frames.empty())
        return fail(8011);
    std::stable_sort(file->m_frames.begin(), file->m_frames.end(),
                     [](const std::pair<long long, unsigned long long>& a, const std::pair<long long, unsigned long long>& b) {
                         return a.first < b.first;
                     });
    if (pCode)
        *pCode = 0;
    return file;
}

QImage LocalRecordFile::FrameAt(long long nMediaMs)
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

} // namespace Media
} // namespace Svc
