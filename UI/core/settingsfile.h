#pragma once
// The client's own settings files ("config.ini" and its kin). A write is
// committed and checked where it happens, so a full disk or a read-only file
// is reported instead of being lost without a word.

#include <QtCore/QString>

#include <functional>

class QSettings;

namespace SettingsFile {

// Opens the file in INI format, lets fill set the values, commits them and
// checks the result. False when the file could not be written: the failure
// is logged and the user is told which file it was.
bool Write(const QString& strPath, const std::function<void(QSettings&)>& fill);

} // namespace SettingsFile
