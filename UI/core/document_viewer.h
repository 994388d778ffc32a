#pragma once
// Opening the PDF documents shipped beside the client (user manuals,
// licences) with the desktop's viewer, and telling apart why that failed.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace DocumentViewer {

enum class Result { Opened, NoFile, NoViewer, Failed };

// The desktop entries (XDG application folders, mimeapps.list
// associations) that open PDF files.
QStringList PdfViewers();

// Hands the file to the desktop (QDesktopServices) when it exists and a
// viewer is installed.
Result Open(const QString& strPath);

} // namespace DocumentViewer
