/*
 * Chooses the folder a file dialog opens in and keeps the last choice for each kind under its own
 * key in config.ini. StartFolder reads back what Remember wrote; ConfiguredFolder and StartFile
 * fall back on or build on it. A remembered folder is checked on disk at each use, so one that has
 * gone is passed over but stays stored.
 */
#include "dialog_folders.h"

#include "settingsfile.h"

#include "CommonUtil.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryFile>

namespace {

QString SettingsPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

QString Key(const char* szKind)
{
    return QStringLiteral("FileDialogs/") + QLatin1String(szKind);
}

bool UsableFolder(const QString& strPath)
{
    if (strPath.isEmpty() || QDir::isRelativePath(strPath))
        return false;
    const QFileInfo info(strPath);
    return info.isDir() && info.isReadable();
}

} // namespace

namespace DialogFolders {

const char kExport[] = "Export";
const char kSnapshot[] = "Snapshot";
const char kRecord[] = "Record";
const char kPicture[] = "Picture";
const char kImport[] = "Import";
const char kConfigArchive[] = "ConfigArchive";

QString StartFolder(const char* szKind, const QString& strDefault)
{
    const QString last = QSettings(SettingsPath(), QSettings::IniFormat).value(Key(szKind)).toString();
    if (UsableFolder(last))
        return QDir::cleanPath(last);
    // A relative folder would be read against the program's folder.
    if (!strDefault.isEmpty() && !QDir::isRelativePath(strDefault)) {
        // The result of mkpath is not looked at: the check after it decides, and a folder that
        // could not be made leads on to the data folder.
        if (!QFileInfo::exists(strDefault))
            QDir().mkpath(strDefault);
        if (UsableFolder(strDefault))
            return QDir::cleanPath(strDefault);
    }
    return QDir::cleanPath(CCommonUtil::GetDefaultDataPath());
}

QString ConfiguredFolder(const QString& strConfigured, const char* szKind)
{
    const QString folder = QDir::fromNativeSeparators(strConfigured);
    return UsableFolder(folder) ? QDir::cleanPath(folder) : StartFolder(szKind);
}

QString StartFile(const char* szKind, const QString& strName, const QString& strDefault)
{
    return QDir(StartFolder(szKind, strDefault)).filePath(strName);
}

bool IsWritableFolder(const QString& strFolder)
{
    if (strFolder.isEmpty() || QDir::isRelativePath(strFolder) || !QFileInfo(strFolder).isDir())
        return false;
    // Qt puts a unique part in place of XXXXXX, so no existing file is opened, and the probe is
    // deleted when it goes out of scope.
    QTemporaryFile probe(QDir(strFolder).filePath(QStringLiteral(".corvane-XXXXXX")));
    return probe.open();
}

QString UnwritableFolderText()
{
    return QCoreApplication::translate("DialogFolders", "The folder does not exist or cannot be written. Please select another one.");
}

void Remember(const char* szKind, const QString& strChosen, bool bIsFolder)
{
    if (strChosen.isEmpty())
        return;
    // A chosen file /a/b/c.csv is stored as /a/b. A chosen folder /a/b must keep its whole path,
    // as absolutePath would give its parent /a.
    const QString folder = QDir::cleanPath(bIsFolder ? QFileInfo(strChosen).absoluteFilePath() : QFileInfo(strChosen).absolutePath());
    const QString key = Key(szKind);
    // Choosing the same folder again costs no write of the settings file.
    if (QSettings(SettingsPath(), QSettings::IniFormat).value(key).toString() == folder)
        return;
    SettingsFile::Write(SettingsPath(), [&](QSettings& ini) { ini.setValue(key, folder); });
}

} // namespace DialogFolders
