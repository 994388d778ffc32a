#pragma once
// The save dialog of every export and archive. A name typed without an
// extension gets the one of the chosen file type ("FA" is written as
// "FA.csv"), before the dialog asks whether to replace a file, so the file
// replaced is the one asked about; an extension typed is kept.

#include <QtCore/QString>

class QWidget;

namespace SaveChooser {

// The extension a file-type filter stands for: the first "*.ext" pattern
// ("Alarm(*.csv)" gives "csv"); empty when it names none ("*" or "All (*)").
QString FilterSuffix(const QString& strFilter);

// Asks where to save a file of szKind (DialogFolders), proposing strName
// there; the folder chosen is remembered. The path with its extension, or
// empty when cancelled.
QString Ask(QWidget* pParent, const QString& strCaption, const char* szKind, const QString& strName, const QString& strFilter);

} // namespace SaveChooser
