/*
 * Works out the folders and files the client writes for its user, creates them closed to other
 * users, and writes files so that a reader finds the old or the new content. The folder functions
 * all go through PrivateDir, which returns a path even when the folder could not be made.
 * Function-local statics remember what was already done in this run: the closed folder, the
 * adopted history, the current skin and the temporary picture folder.
 */
#include "user_files.h"

#include "syslog.h"

#include "CommonUtil.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char kServersKey[] = "Login/Servers";

// Sets 0700 only on a folder it has just made, and only on the last one of the path; parents made
// on the way get the umask's rights. The result ends with a slash, so callers append a file name
// directly.
QString PrivateDir(const QString& strPath)
{
    const QString path = QDir::cleanPath(QDir(strPath).absolutePath());
    if (!QFileInfo::exists(path)) {
        if (QDir().mkpath(path))
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Cannot create folder [%1]").arg(path));
    }
    return path + QLatin1Char('/');
}

// A folder found open (made by hand, by an earlier version or under another
// umask) is closed as the data folder is: 0700, its files 0600.
void ClosePrivate(const QString& strDir)
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    const QFileInfo dir(strDir);
    if (!dir.isDir() || dir.isSymLink())
        return;
    if ((dir.permissions() & others)
        && !QFile::setPermissions(strDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Cannot make folder private [%1]").arg(strDir));
    // Hidden brings in the dot files, which QDir leaves out by default. Sub-folders are not
    // entered.
    for (const QFileInfo& file : QDir(strDir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!file.isSymLink() && (file.permissions() & others))
            QFile::setPermissions(file.filePath(), file.permissions() & ~others);
    }
}

} // namespace

namespace UserFiles {

QString ConfigDir()
{
    QString path = qEnvironmentVariable("CORVANE_CONFIG_DIR");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/corvane");
    const QString dir = PrivateDir(path);
    // Once per folder and run: the folder is asked for at every read of the history.
    static QString s_closed;
    // Compared by path, so a changed CORVANE_CONFIG_DIR gets its folder closed too. The path is
    // noted first, so a failure is not tried again at every call.
    if (s_closed != dir) {
        s_closed = dir;
        ClosePrivate(dir);
    }
    return dir;
}

bool AdoptLoginHistory(const QString& strOldFile, const QString& strNewFile)
{
    if (QFileInfo::exists(strNewFile) || !QFileInfo::exists(strOldFile))
        return false;
    // Read before the new file is opened for writing: with nothing to take over, no new file
    // appears and a later run can still adopt.
    const QString servers = QSettings(strOldFile, QSettings::IniFormat).value(QLatin1String(kServersKey)).toString();
    if (servers.isEmpty())
        return false;
    QSettings ini(strNewFile, QSettings::IniFormat);
    ini.setValue(QLatin1String(kServersKey), servers);
    // setValue() only changes memory; the write happens in sync(), so status() means something
    // only after it.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Cannot write the login history [%1]").arg(strNewFile));
        return false;
    }
    SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Login history taken over from [%1]").arg(strOldFile));
    return true;
}

QString LoginHistoryFile()
{
    const QString file = ConfigDir() + QStringLiteral("config.ini");
    static bool s_adopted = false;
    if (!s_adopted) {
        s_adopted = true;
        AdoptLoginHistory(QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini"), file);
    }
    return file;
}

QString RecolouredPictureDir()
{
    // The path alone proves nothing, as PrivateDir also returns it after a failed mkpath, hence
    // the check below.
    const QString dir = PrivateDir(CCommonUtil::GetDefaultDataPath() + QStringLiteral("skin/svg"));
    const QFileInfo info(dir);
    if (info.isDir() && info.isWritable())
        return dir;
    // Without a usable data folder the start-up failure is still shown in
    // the theme: its pictures are made for this run only.
    static QTemporaryDir s_thisRun(QDir::tempPath() + QStringLiteral("/corvane-skin-XXXXXX"));
    return s_thisRun.isValid() ? s_thisRun.path() + QLatin1Char('/') : dir;
}

QString StyleSheetCacheDir()
{
    return PrivateDir(CCommonUtil::GetDefaultDataPath() + QStringLiteral("skin/qss"));
}

QString StartupCacheDir()
{
    return PrivateDir(CCommonUtil::GetDefaultDataPath() + QStringLiteral("cache"));
}

void UseRecolouredPictureDir(const QString& strSkin)
{
    // UseRecolouredPictures calls this without a skin, so the last name is kept here; otherwise
    // that call would drop the shipped pictures from the search path.
    static QString s_skin;
    if (!strSkin.isEmpty())
        s_skin = strSkin;
    QStringList paths{RecolouredPictureDir()};
    if (!s_skin.isEmpty())
        paths << CCommonUtil::GetModulePath() + QStringLiteral("res/custom_pic/default/") + s_skin + QLatin1Char('/');
    QDir::setSearchPaths(QStringLiteral("skinsvg"), paths);
}

bool SaveWhole(const QString& strPath, const QByteArray& data, int* pErrno, bool bSync)
{
    QByteArray temp = QFile::encodeName(strPath) + ".XXXXXX";
    int error = 0;
    // mkostemp writes the chosen name over the X's in temp, which rename and unlink use below.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC); // 0600
    if (fd < 0) {
        error = errno;
    } else {
        const char* p = data.constData();
        qint64 left = data.size();
        while (left > 0 && error == 0) {
            // A write may take only part: of 10000 bytes 4096 may go, leaving 5904 for the next
            // round. A result of 0 counts as a full disk, or the loop would never end.
            const ssize_t n = ::write(fd, p, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                error = n < 0 ? errno : ENOSPC;
            else {
                p += n;
                left -= n;
            }
        }
        if (error == 0 && bSync && ::fsync(fd) != 0)
            error = errno;
        // Closed on failure too, but an earlier error is kept as the one reported.
        if (::close(fd) != 0 && error == 0)
            error = errno;
        if (error == 0 && ::rename(temp.constData(), QFile::encodeName(strPath).constData()) != 0)
            error = errno;
        if (error != 0)
            ::unlink(temp.constData());
    }
    if (pErrno)
        *pErrno = error;
    return error == 0;
}

bool IsDiskFull(int nErrno)
{
    // EFBIG: the file may not grow (a size limit): as full, for this file.
    return nErrno == ENOSPC || nErrno == EDQUOT || nErrno == EFBIG;
}

void UseRecolouredPictures(QString& strStyleText)
{
    static const QLatin1String kPath("res/custom_pic/svg/");
    if (!strStyleText.contains(kPath))
        return;
    // Makes sure the prefix resolves before a text uses it: "res/custom_pic/svg/a.svg" becomes
    // "skinsvg:a.svg".
    UseRecolouredPictureDir();
    strStyleText.replace(kPath, QLatin1String("skinsvg:"));
}

} // namespace UserFiles
