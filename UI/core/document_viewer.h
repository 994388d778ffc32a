#pragma once
// Opening the PDF documents shipped beside the client (user manuals,
// licences) and other local files with the desktop's programs, and telling
// apart why that failed.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace DocumentViewer {

enum class Result
{
    Opened,
    NoFile,
    NoViewer,
    Failed
};

// The desktop entries (XDG application folders, mimeapps.list
// associations) that open files of a MIME type.
QStringList Viewers(const QString& strMimeType);
// The same for PDF files.
QStringList PdfViewers();
// Whether the desktop has a program for this file or folder (its MIME type
// or one it derives from). Without one the desktop's opener is started all
// the same and fails where nobody sees it.
bool CanOpen(const QString& strPath);

// Hands the file to the desktop (QDesktopServices) when it exists and a
// viewer is installed.
Result Open(const QString& strPath);

} // namespace DocumentViewer
