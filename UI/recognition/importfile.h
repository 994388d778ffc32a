#pragma once
// The CSV file a member import reads, chosen the same way on the face and
// vehicle import dialogs.

#include <functional>

class CustomMainBtn;
class QObject;
class QHBoxLayout;
class QLineEdit;
class QString;
class QTableWidget;
class QThread;
class QWidget;

namespace ImportFile {

// Asks for a CSV file (starting where the last import file was chosen) and
// shows its path, in the system's separators, in the field; a cancelled
// choice leaves the field as it was.
void Choose(QWidget* pParent, QLineEdit* pPath);

// The dialog's file row: a caption (named strCaptionName where the dialog's
// skin needs it), the read-only path "lineEdit" taking the room, then
// "btnBrowse" and "btnUpload". The texts come from the dialog, whose
// translations hold them.
struct FileRow
{
    QLineEdit* pPath = nullptr;
    CustomMainBtn* pBrowse = nullptr;
    CustomMainBtn* pImport = nullptr;
};
QHBoxLayout* MakeFileRow(QWidget* pDialog, const QString& strCaption, const QString& strCaptionName, const QString& strBrowse,
                         const QString& strImport, FileRow& oRow);

// Before an import starts: false, after saying strNoFile, when no file is
// chosen; otherwise the failed items of an earlier run are cleared.
bool Ready(QLineEdit* pPath, QTableWidget* pFailed, const QString& strNoFile);

// As an import starts on the worker's thread: the thread's calls belong to
// the session open now, whose end stops the import (fnStop) and the
// thread's loop (framework/sessionwork.h).
void BeginWork(QThread* pThread, QObject* pWorker, const std::function<void()>& fnStop);

// As the dialog goes: a running import is told to stop (fnStop), the
// worker's thread is ended and joined, and the worker and its thread are
// deleted. What the worker queued to the dialog goes with the dialog.
void EndWorker(QThread* pThread, QObject* pWorker, bool bRunning, const std::function<void()>& fnStop);

} // namespace ImportFile
