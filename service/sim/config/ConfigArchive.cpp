// Export and import of the whole configuration as a .zip archive holding one
// entry, config.json (the document TakeImportCfgEffect applies). An import is
// checked entry by entry before anything is kept: no entry may name a path
// outside the archive's own folder, be a link, or expand beyond the size a
// configuration has; only then is its document staged for the next start.
#include "ConfigCodec.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Paths.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unzip.h>
#include <zip.h>

namespace Svc {
namespace {

const char* const kDocumentEntry = "config.json";
const qint64 kMaxArchiveBytes = 8 * 1024 * 1024;
const int kMaxEntries = 16;

// An entry name that stays inside the folder it would be unpacked into.
bool SafeEntryName(const QString& strName)
{
    if (strName.isEmpty() || strName.startsWith(QLatin1Char('/')) || strName.contains(QLatin1Char('\\'))
        || (strName.size() > 1 && strName.at(1) == QLatin1Char(':')))
        return false;
    for (const QString& part : strName.split(QLatin1Char('/')))
        if (part == QLatin1String(".."))
            return false;
    return true;
}

// Made on a Unix system with the link bit in its mode.
bool IsLink(const unz_file_info& info)
{
    const unsigned madeBy = info.version >> 8;
    const unsigned mode = static_cast<unsigned>(info.external_fa >> 16);
    return madeBy == 3 && (mode & S_IFMT) == S_IFLNK;
}

// Reads the current entry, never more than nLimit bytes whatever the archive
// claims: false when it is larger or damaged.
bool ReadEntry(unzFile zip, qint64 nLimit, QByteArray& data)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    data.clear();
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const int n = unzReadCurrentFile(zip, buffer, sizeof buffer);
        if (n < 0 || data.size() + n > nLimit) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        data.append(buffer, n);
    }
    // A CRC mismatch shows when the entry is closed.
    return unzCloseCurrentFile(zip) == UNZ_OK && ok;
}

// The configuration document of an archive: 0, or 5034 with why.
int ReadArchive(const QString& strPath, QByteArray& document, QString& why)
{
    const QFileInfo file(strPath);
    if (file.isSymLink() || !file.isFile()) {
        why = QStringLiteral("not a regular file");
        return file.exists() ? SVC_ERR_INVALID_CONFIGURATION_FILE : SVC_ERR_FILE_NOT_FOUND;
    }
    if (file.size() > kMaxArchiveBytes) {
        why = QStringLiteral("larger than %1 bytes").arg(kMaxArchiveBytes);
        return SVC_ERR_INVALID_CONFIGURATION_FILE;
    }
    unzFile zip = unzOpen64(QFile::encodeName(strPath).constData());
    if (!zip) {
        why = QStringLiteral("not a zip archive");
        return SVC_ERR_INVALID_CONFIGURATION_FILE;
    }
    int rc = 0;
    bool found = false;
    int entries = 0;
    for (int step = unzGoToFirstFile(zip); step == UNZ_OK && rc == 0; step = unzGoToNextFile(zip)) {
        unz_file_info info;
        char name[512];
        if (unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK || info.size_filename >= sizeof name) {
            why = QStringLiteral("an entry cannot be read");
            rc = SVC_ERR_INVALID_CONFIGURATION_FILE;
            break;
        }
        const QString entry = QString::fromUtf8(name, static_cast<int>(info.size_filename));
        if (++entries > kMaxEntries) {
            why = QStringLiteral("more than %1 entries").arg(kMaxEntries);
            rc = SVC_ERR_INVALID_CONFIGURATION_FILE;
        } else if (!SafeEntryName(entry)) {
            why = QStringLiteral("the entry [%1] leaves the archive's folder").arg(entry);
            rc = SVC_ERR_INVALID_CONFIGURATION_FILE;
        } else if (IsLink(info)) {
            why = QStringLiteral("the entry [%1] is a link").arg(entry);
            rc = SVC_ERR_INVALID_CONFIGURATION_FILE;
        } else if (info.uncompressed_size > static_cast<uLong>(kMaxConfigDocumentBytes)) {
            why = QStringLiteral("the entry [%1] expands beyond %2 bytes").arg(entry).arg(kMaxConfigDocumentBytes);
            rc = SVC_ERR_INVALID_CONFIGURATION_FILE;
        } else if (entry == QLatin1String(kDocumentEntry)) {
            if (found || !ReadEntry(zip, kMaxConfigDocumentBytes, document)) {
                why = found ? QStringLiteral("two configuration documents")
                            : QStringLiteral("the entry [%1] is damaged or expands beyond %2 bytes").arg(entry).arg(kMaxConfigDocumentBytes);
                rc = SVC_ERR_INVALID_CONFIGURATION_FILE;
            }
            found = true;
        } else if (!entry.endsWith(QLatin1Char('/'))) {
            why = QStringLiteral("the entry [%1] is not part of a configuration").arg(entry);
            rc = SVC_ERR_INVALID_CONFIGURATION_FILE;
        }
    }
    unzClose(zip);
    if (rc == 0 && !found) {
        why = QStringLiteral("no configuration document");
        rc = SVC_ERR_INVALID_CONFIGURATION_FILE;
    }
    return rc;
}

bool WriteArchive(const QString& strPath, const QByteArray& document)
{
    zipFile zip = zipOpen64(QFile::encodeName(strPath).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    zip_fileinfo info{};
    const QDateTime now = QDateTime::currentDateTime();
    info.tmz_date.tm_year = static_cast<uInt>(now.date().year());
    info.tmz_date.tm_mon = static_cast<uInt>(now.date().month() - 1);
    info.tmz_date.tm_mday = static_cast<uInt>(now.date().day());
    info.tmz_date.tm_hour = static_cast<uInt>(now.time().hour());
    info.tmz_date.tm_min = static_cast<uInt>(now.time().minute());
    info.tmz_date.tm_sec = static_cast<uInt>(now.time().second());
    // A plain file readable by its owner only, as Unix archivers record it.
    info.external_fa = static_cast<uLong>(S_IFREG | 0600) << 16;
    bool ok = zipOpenNewFileInZip(zip, kDocumentEntry, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION) == ZIP_OK
              && zipWriteInFileInZip(zip, document.constData(), static_cast<unsigned>(document.size())) == ZIP_OK;
    ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

bool UsableTarget(const QString& strPath)
{
    const QFileInfo target(strPath);
    return QDir::isAbsolutePath(strPath) && !strPath.endsWith(QLatin1Char('/')) && target.absoluteDir().exists()
           && !target.isSymLink() && (!target.exists() || target.isFile());
}

} // namespace
} // namespace Svc

using namespace Svc;

int CServiceManager::ExportSysConfig(const QString& strZipPath)
{
    return Run("ExportSysConfig", [&]() -> int {
        const QString path = QDir::fromNativeSeparators(strZipPath);
        if (!UsableTarget(path))
            return SVC_ERR_INVALID_PARAMETER;
        QByteArray document;
        if (const int rc = ConfigDocument(document))
            return rc;
        // Written beside the target and renamed when whole: a failed export
        // leaves no half archive and keeps an older one.
        const QString part = path + QStringLiteral(".part");
        QFile::remove(part);
        errno = 0;
        if (!WriteArchive(part, document) || !QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            // The archive library's stdio writes leave the cause in errno.
            if (Space::IsSpaceErrno(errno))
                Space::Note();
            QFile::remove(part);
            SVC_LOG(4, QStringLiteral("Configuration archive not written [%1]").arg(path));
            return Space::Code(SVC_ERR_FILE_WRITE_FAILED);
        }
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            QFile::remove(part);
            return SVC_ERR_FILE_WRITE_FAILED;
        }
        if (!QFile::rename(part, path)) {
            QFile::remove(part);
            return SVC_ERR_FILE_WRITE_FAILED;
        }
        SVC_LOG(2, QStringLiteral("Configuration exported [%1]").arg(path));
        return 0;
    });
}

int CServiceManager::ImportSysConfig(const QString& strZipPath)
{
    return Run("ImportSysConfig", [&]() -> int {
        const QString path = QDir::fromNativeSeparators(strZipPath);
        if (path.isEmpty() || !QDir::isAbsolutePath(path))
            return SVC_ERR_INVALID_PARAMETER;
        QByteArray document;
        QString why;
        int rc = ReadArchive(path, document, why);
        if (rc == 0)
            rc = CheckConfigDocument(document, why);
        if (rc != 0) {
            SVC_LOG(3, QStringLiteral("Configuration archive refused [%1]: %2").arg(path, why));
            return rc;
        }
        const QString staged = StagedImportPath();
        if (!MakePrivateDir(QFileInfo(staged).absolutePath()))
            return SVC_ERR_FILE_WRITE_FAILED;
        if (const int rc = SaveWhole(staged, document, SVC_ERR_FILE_WRITE_FAILED)) {
            SVC_LOG(4, QStringLiteral("Configuration import not staged [%1] (%2)").arg(staged).arg(rc));
            return rc;
        }
        SVC_LOG(2, QStringLiteral("Configuration staged for the next start [%1]").arg(path));
        return 0;
    });
}
