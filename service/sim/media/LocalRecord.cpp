// Video files (LocalRecord.h): what needs FFmpeg is done by the corvane_media
// module (VideoFileModule.h), loaded here at the first file written or read.
#include "VideoFileModule.h"
#include "SvcResult.h"

#include "../core/Log.h"
#include "../core/Paths.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>

namespace Svc {
namespace Media {
namespace {

// Passes recording and playback calls on to a separately loaded library, whose function table is
// resolved once per process and shared by writers and readers. A writer gets its implementation
// from that table at the first Open and keeps it for later files. The writer's mutex covers its
// pointer, path and error, and is released before the implementation is called. The write limit is
// one process-wide setting, stored by SetWriteLimit and read through WriteLimitFor.
struct WriteLimit
{
    std::mutex mutex;
    QString folder; // canonical, ending in "/"; empty: every folder
    long long bytes = -1;
};
WriteLimit& Limit()
{
    // Never deleted, so the mutex stays valid for a thread that asks for the limit while static
    // objects are being destroyed.
    static auto* s = new WriteLimit;
    return *s;
}

const VideoFileModule* LoadModule()
{
    // Loaded once and kept: writers and files made by it live until shutdown.
    QLibrary module(ModuleDir() + QStringLiteral("corvane_media"));
    using Entry = const VideoFileModule* (*)();
    // resolve() loads the library if needed. The QLibrary going out of scope does not unload it,
    // so the table's function pointers stay usable.
    const auto entry = reinterpret_cast<Entry>(module.resolve("CorvaneVideoFileModule"));
    const VideoFileModule* table = entry ? entry() : nullptr;
    // The version is compared before the function pointers are read, since a table of another
    // version may be laid out differently.
    if (!table || table->nVersion != kVideoFileModuleVersion || !table->createWriter || !table->openFile) {
        SVC_LOG(4, QStringLiteral("No video file module: %1").arg(entry ? QStringLiteral("another version") : module.errorString()));
        return nullptr;
    }
    return table;
}

} // namespace

const VideoFileModule* TheVideoFileModule()
{
    // A failed load is kept as well: the null stays for the life of the process, and the load is
    // not tried again.
    static const VideoFileModule* const table = LoadModule();
    return table;
}

long long WriteLimitFor(const QString& strPart)
{
    WriteLimit& l = Limit();
    std::lock_guard<std::mutex> lock(l.mutex);
    // A plain text prefix test, so the path must be spelled like the canonical folder. The closing
    // slash matters: "/data/rec/" covers "/data/rec/a.mp4.part" but not "/data/rec2/a.mp4.part".
    if (l.bytes < 0 || (!l.folder.isEmpty() && !strPart.startsWith(l.folder)))
        return -1;
    return l.bytes;
}

void LocalRecordWriter::SetWriteLimit(const QString& strFolder, long long nBytes)
{
    WriteLimit& l = Limit();
    std::lock_guard<std::mutex> lock(l.mutex);
    const QString canonical = QFileInfo(strFolder).canonicalFilePath();
    // canonicalFilePath() is empty for a folder that does not exist, so the folder must be created
    // before the call to limit it alone.
    l.folder = strFolder.isEmpty() || canonical.isEmpty() ? QString() : canonical + QLatin1Char('/');
    l.bytes = nBytes;
}

LocalRecordWriter::LocalRecordWriter() = default;
LocalRecordWriter::~LocalRecordWriter() = default;

VideoFileWriter* LocalRecordWriter::Impl() const
{
    // The raw pointer may be used after unlocking because m_impl is set once and then kept until
    // the writer is destroyed.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_impl.get();
}

int LocalRecordWriter::Open(const QString& strPath, const QJsonObject& header)
{
    VideoFileWriter* impl = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_path = strPath;
        m_error = 0;
        if (!m_impl) {
            const VideoFileModule* module = TheVideoFileModule();
            if (!module) {
                m_error = SVC_ERR_FILE_WRITE_FAILED;
                return m_error;
            }
            m_impl.reset(module->createWriter());
        }
        impl = m_impl.get();
    }
    // Called without the lock, so Path() and Error() can answer while the file is being created.
    return impl->Open(strPath, header);
}

bool LocalRecordWriter::Append(long long nMediaMs, const QImage& image)
{
    VideoFileWriter* impl = Impl();
    return impl && impl->Append(nMediaMs, image);
}

QString LocalRecordWriter::Close()
{
    VideoFileWriter* impl = Impl();
    return impl ? impl->Close() : QString();
}

QString LocalRecordWriter::CloseAs(const QString& strPath)
{
    VideoFileWriter* impl = Impl();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Path() reports the new name from here on, even if finishing the file then fails.
        m_path = strPath;
    }
    return impl ? impl->CloseAs(strPath) : QString();
}

void LocalRecordWriter::Abort()
{
    if (VideoFileWriter* impl = Impl())
        impl->Abort();
}

bool LocalRecordWriter::IsOpen() const
{
    VideoFileWriter* impl = Impl();
    return impl && impl->IsOpen();
}

QString LocalRecordWriter::Path() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_path;
}

long long LocalRecordWriter::BytesWritten() const
{
    VideoFileWriter* impl = Impl();
    return impl ? impl->BytesWritten() : 0;
}

int LocalRecordWriter::Error() const
{
    VideoFileWriter* impl = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // m_error is set only when the module is missing; write failures come from the
        // implementation.
        if (m_error)
            return m_error;
        impl = m_impl.get();
    }
    return impl ? impl->Error() : 0;
}

int LocalRecordWriter::Width() const
{
    VideoFileWriter* impl = Impl();
    return impl ? impl->Width() : 0;
}

int LocalRecordWriter::Height() const
{
    VideoFileWriter* impl = Impl();
    return impl ? impl->Height() : 0;
}

int LocalRecordWriter::Fps() const
{
    VideoFileWriter* impl = Impl();
    return impl ? impl->Fps() : 0;
}

QString LocalRecordWriter::Codec() const
{
    VideoFileWriter* impl = Impl();
    return impl ? impl->Codec() : QString();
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
        return fail(SVC_ERR_INVALID_PARAMETER);
    if (!info.isFile() || !info.isReadable())
        return fail(SVC_ERR_IO_FAILED);
    int code = 0;
    // The legacy reader goes first and needs no module. Null with code 0 means another format, so
    // the search goes on; null with a code ends it.
    if (auto legacy = OpenLegacyRecordFile(info.absoluteFilePath(), &code)) {
        if (pCode)
            *pCode = 0;
        return legacy;
    }
    if (code)
        return fail(code);
    const VideoFileModule* module = TheVideoFileModule();
    if (!module)
        return fail(SVC_ERR_IO_FAILED);
    auto file = module->openFile(info.absoluteFilePath(), &code);
    // A failure without a code still gets a non-zero one, because AvFilePlay returns it and 0
    // would read as success.
    if (!file)
        return fail(code ? code : int(SVC_ERR_IO_FAILED));
    if (pCode)
        *pCode = 0;
    return file;
}

} // namespace Media
} // namespace Svc
