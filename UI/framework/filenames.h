#pragma once
// File names built from names or ids that come from outside (user names,
// channel names, picture names from the service): directory separators,
// "..", control characters and the characters not allowed in file names are
// removed, so the file stays inside the folder it is meant for.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace FileNames {

// The name cleaned for use as one file name; strFallback when nothing usable
// is left.
QString Clean(const QString& strName, const QString& strFallback = QStringLiteral("unnamed"));
// strFolder + "/" + the cleaned name (+ strSuffix); always inside strFolder.
QString PathInside(const QString& strFolder, const QString& strName, const QString& strSuffix = QString());

// Copies a file to a new file that only its owner may read from the first
// byte on (QFile::copy would give it the source's mode); false, and no
// target left behind, when any step fails. An existing target is kept.
bool CopyPrivate(const QString& strSource, const QString& strTarget);

// A path chosen in a save dialog with the suffix added when the user typed
// none ("Template" becomes "Template.csv"); a suffix typed is kept.
QString WithSuffix(const QString& strPath, const QString& strSuffix);

// Where a picture that a CSV file names may be when the path written there
// does not lead to it (an export moved, or mailed with its picture folder):
// the trailing parts of that path below the CSV's folder, longest first
// ("Image/20261201/a.jpg", "20261201/a.jpg", "a.jpg"), then the file name
// in the picture folders exports write ("Image/a.jpg", "VehicleImage/a.jpg").
// Separators of either kind are taken; no candidate leads outside the folder.
QStringList PicturesBeside(const QString& strCsvFolder, const QString& strWritten);

} // namespace FileNames
