/*
 * Writes an INI file through the caller's callback and turns a failed commit into a log line, a
 * notice and false.
 */
#include "settingsfile.h"

#include "core/notice.h"
#include "core/syslog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSettings>

namespace SettingsFile {

bool Write(const QString& strPath, const std::function<void(QSettings&)>& fill)
{
    QSettings ini(strPath, QSettings::IniFormat);
    fill(ini);
    // Without this QSettings may write only later, at the latest in its destructor, after status()
    // has been read.
    ini.sync();
    if (ini.status() == QSettings::NoError)
        return true;
    const QString path = QDir::toNativeSeparators(strPath);
    SYS_LOG_AT(LOG_LEVEL_FAILED, "UI/settingsfile", __LINE__, QStringLiteral("Settings not written to %1 (status %2)").arg(path).arg(ini.status()));
    ShowNotice(MSG_KIND_ERROR, QCoreApplication::translate("SettingsFile", "Failed to save the settings to %1.").arg(path));
    return false;
}

} // namespace SettingsFile
