#include "recognition/importfile.h"

#include "core/dialog_folders.h"
#include "core/svc.h"
#include "framework/sessionwork.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QLineEdit>

namespace ImportFile {

void Choose(QWidget* pParent, QLineEdit* pPath)
{
    // Only what the workers read is offered.
    const QString path = QFileDialog::getOpenFileName(pParent, QCoreApplication::translate("ImportFile", "Select File"),
                                                      DialogFolders::StartFolder(DialogFolders::kImport),
                                                      QCoreApplication::translate("ImportFile", "Import File(*.csv)"));
    DialogFolders::Remember(DialogFolders::kImport, path, false);
    if (path.isEmpty())
        return;
    QString shown;
    CCommonUtil::ConvertFolderPath(path, shown);
    pPath->setText(shown);
}

QHBoxLayout* MakeFileRow(QWidget* pDialog, const QString& strCaption, const QString& strCaptionName, const QString& strBrowse,
                         const QString& strImport, FileRow& oRow)
{
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(strCaption, pDialog);
    if (!strCaptionName.isEmpty())
        caption->setObjectName(strCaptionName);
    oRow.pPath = new QLineEdit(pDialog);
    oRow.pPath->setObjectName(QStringLiteral("lineEdit"));
    oRow.pPath->setReadOnly(true);
    oRow.pBrowse = new CustomMainBtn(pDialog);
    oRow.pBrowse->setObjectName(QStringLiteral("btnBrowse"));
    oRow.pBrowse->setText(strBrowse);
    oRow.pImport = new CustomMainBtn(pDialog);
    oRow.pImport->setObjectName(QStringLiteral("btnUpload"));
    oRow.pImport->setText(strImport);
    row->addWidget(caption);
    row->addWidget(oRow.pPath, 1);
    row->addWidget(oRow.pBrowse);
    row->addWidget(oRow.pImport);
    return row;
}

bool Ready(QLineEdit* pPath, QTableWidget* pFailed, const QString& strNoFile)
{
    if (pPath->text().isEmpty()) {
        MyMessagBox::ShowMessage(MSGBOX_OK, strNoFile);
        return false;
    }
    pFailed->clearContents();
    pFailed->setRowCount(0);
    return true;
}

void BeginWork(QThread* pThread, QObject* pWorker, const std::function<void()>& fnStop)
{
    const long long session = SessionWork::CurrentSession();
    // Queued ahead of the import on the worker's thread, so it runs claimed.
    QMetaObject::invokeMethod(
        pWorker, [session] {
            // An unclaimed thread is refused at its first call, which the
            // import reports as its own failure.
            if (CServiceManager* svc = Svc())
                SvcCodeNotShown(svc->SessionClaimThread(session), SvcWhy::Noted);
        },
        Qt::QueuedConnection);
    SessionWork::Add(pThread, session, [pThread, fnStop] {
        fnStop();
        pThread->quit();
    });
}

void EndWorker(QThread* pThread, QObject* pWorker, bool bRunning, const std::function<void()>& fnStop)
{
    SessionWork::Remove(pThread);
    if (bRunning)
        fnStop();
    pThread->quit();
    pThread->wait();
    delete pWorker;
    delete pThread;
}

} // namespace ImportFile
