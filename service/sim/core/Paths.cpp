/*
 * Finds the folders the service works with and writes files so that a reader sees either the whole
 * new content or none of it. DataDir and ModuleDir answer with a trailing slash, so callers append
 * names directly. SaveWhole, CopyPrivate and, through SaveWhole, WriteMailPicture go through one
 * WholeFile: it fills a temporary file, syncs it and then gives it the target's name. An error on
 * the way is kept as an errno, which Code turns into a result.
 */
#include "Paths.h"
#include "Store.h"

#include "SvcResult.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

// Defined only in the tests' copy of the library (service/whole/).
extern "C" {
// The weak reference lets the library link without a definition; its address is then null, which
// is what ModuleDir tests.
__attribute__((weak)) extern const char corvane_svc_whole_copy;
}

namespace Svc {

bool MakePrivateDir(const QString& strPath)
{
    QDir dir(strPath);
    if (!dir.exists() && !QDir().mkpath(strPath))
        return false;
    // Runs for a folder that already existed too, so its mode is narrowed to the owner as well.
    QFile::setPermissions(strPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

// Tries a real create instead of reading permission bits, so a read-only mount also answers false.
// The probe file is removed again.
bool CanWriteInto(const QString& strFolder)
{
    if (strFolder.isEmpty() || !QDir::isAbsolutePath(strFolder) || !QFileInfo(strFolder).isDir())
        return false;
    // Process id plus counter keep probes of parallel threads and processes apart; with O_EXCL a
    // shared name would make one of them fail.
    static std::atomic<unsigned> s_nProbe{0};
    const QByteArray probe = QFile::encodeName(QDir(strFolder).filePath(
        QStringLiteral(".corvane-write-check-%1-%2").arg(::getpid()).arg(s_nProbe.fetch_add(1))));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

QString DataDir()
{
    QString path = qEnvironmentVariable("CORVANE_DATA_DIR");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/corvane");
    path = QDir::cleanPath(QDir(path).absolutePath());
    // Only a missing folder is created here; an existing one keeps its permissions.
    if (!QFileInfo::exists(path))
        MakePrivateDir(path);
    return path + QLatin1Char('/');
}

QString ModuleDir()
{
    // Worked out once, on the first call, so the current-directory fallback does not move with
    // later directory changes.
    static const QString dir = [] {
        Dl_info info;
        // Looks up the module that holds this function's own address, which gives the library's
        // folder even when the program lies elsewhere.
        if (dladdr(reinterpret_cast<void*>(&ModuleDir), &info) && info.dli_fname) {
            QDir folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteDir();
            // The tests' whole copy of this library sits one folder below
            // the program, res/ and lang/.
            if (&corvane_svc_whole_copy != nullptr)
                folder.cdUp();
            return folder.absolutePath() + QLatin1Char('/');
        }
        return QDir::currentPath() + QLatin1Char('/');
    }();
    return dir;
}

namespace {

// A file written under a temporary name and put in place only when every
// byte reached the disk.
class WholeFile
{
public:
    explicit WholeFile(const QString& strTarget) : m_target(QFile::encodeName(strTarget))
    {
        // The temporary file lies beside the target because rename and link work only within one
        // file system.
        m_temp = m_target + ".XXXXXX";
        m_fd = ::mkostemp(m_temp.data(), O_CLOEXEC); // 0600
        if (m_fd < 0)
            m_errno = errno;
    }
    ~WholeFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_done)
            ::unlink(m_temp.constData());
    }
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Continues after short writes: if 4096 of 10000 bytes go out, the next round offers the other
    // 5904. The first error sticks, and later calls fail at once.
    bool Write(const char* pData, qint64 nSize)
    {
        while (m_fd >= 0 && m_errno == 0 && nSize > 0) {
            const ssize_t n = ::write(m_fd, pData, size_t(nSize));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write that takes nothing sets no errno, so it is counted as a full disk.
                m_errno = n < 0 ? errno : ENOSPC;
                break;
            }
            pData += n;
            nSize -= n;
        }
        return m_fd >= 0 && m_errno == 0;
    }
    // bReplace false: an existing target stays, and the commit fails.
    bool Commit(bool bReplace = true)
    {
        if (m_fd < 0 || m_errno != 0)
            return false;
        if (::fsync(m_fd) != 0 || ::close(m_fd) != 0) {
            m_errno = errno;
            m_fd = -1;
            return false;
        }
        m_fd = -1;
        // rename replaces an existing target in one step, while link fails if the name is taken.
        // link leaves both names, so the temporary one is removed afterwards.
        if (bReplace ? ::rename(m_temp.constData(), m_target.constData()) != 0
                     : ::link(m_temp.constData(), m_target.constData()) != 0) {
            m_errno = errno;
            return false;
        }
        if (!bReplace)
            ::unlink(m_temp.constData());
        m_done = true;
        return true;
    }
    // What a failure comes to: 2075 for want of space (noted), else nOther.
    int Code(int nOther) const
    {
        if (!Space::IsSpaceErrno(m_errno))
            return nOther;
        Space::Note();
        return SVC_ERR_DISK_SPACE_NOT_ENOUGH;
    }

private:
    QByteArray m_target;
    QByteArray m_temp;
    int m_fd = -1;
    int m_errno = 0;
    bool m_done = false;
};

} // namespace

int SaveWhole(const QString& strPath, const QByteArray& data, int nOther)
{
    WholeFile file(strPath);
    if (file.Write(data.constData(), data.size()) && file.Commit())
        return 0;
    return file.Code(nOther);
}

QString WriteMailPicture(const QString& strKind, long long lId, const QByteArray& data)
{
    // Pictures of a kind reuse 256 names: ids 5 and 261 both give number 5, and the later one
    // replaces the earlier.
    const int kRing = 256;
    if (data.isEmpty())
        return QString();
    const QString dir = DataDir() + QStringLiteral("EmailPic/");
    if (!QDir(dir).exists() && !MakePrivateDir(dir))
        return QString();
    const QString path = dir + QStringLiteral("%1_%2.jpg").arg(strKind).arg(lId % kRing);
    return SaveWhole(path, data, SVC_ERR_FILE_WRITE_FAILED) == 0 ? path : QString();
}

bool CopyPrivate(const QString& strSource, const QString& strTarget)
{
    QFile in(strSource);
    if (!in.open(QIODevice::ReadOnly) || QFileInfo::exists(strTarget))
        return false;
    // Owner-only from the first byte, in place only when whole.
    WholeFile out(strTarget);
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        // An empty chunk before the end means the read failed, and stops the loop.
        ok = !chunk.isEmpty() && out.Write(chunk.constData(), chunk.size());
    }
    // Commit(false) also refuses a target that appeared during the copy, after the check above.
    ok = ok && in.error() == QFileDevice::NoError && out.Commit(false);
    if (!ok)
        out.Code(0); // notes a full disk
    return ok;
}

// Compares paths with symbolic links resolved, so a link inside the folder that leads out is not
// inside. A file that does not exist has no canonical path and gives false.
bool InsideDataDir(const QString& strPath)
{
    const QString file = QFileInfo(strPath).canonicalFilePath();
    const QString root = QFileInfo(DataDir()).canonicalFilePath();
    // The added slash keeps a sibling out: /a/corvane2/x does not start with /a/corvane/.
    return !file.isEmpty() && !root.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

} // namespace Svc
