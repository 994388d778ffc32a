#pragma once
// "Import Data": imports members from a CSV file into the chosen libraries
// on a worker thread of its own, with progress, stop (Close) and the list of
// failed members; opens the failure-records file the worker wrote. Face
// libraries use ImportFaceBackground; in access mode the access-control
// person worker (CreateAccessWorker, made by what the access pages set).

#include "framework/dialogex.h"

#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtCore/QVector>

class CBatchTaskResult;
class CFaceInfo;

class CustomComBtn;
class CustomLinkBtn;
class CustomMainBtn;
class CustomProgressBar;
class CustomTableWdt;
class ImportBackground;
class QFrame;
class QLabel;
class QLineEdit;
class QThread;

class FaceImportDlg : public DialogEx
{
    Q_OBJECT
public:
    FaceImportDlg(COMMON_ID lTargetId, bool bAccess, const QVector<int>& vecTemplateCols, QWidget* parent = nullptr);
    ~FaceImportDlg() override;

    void SetLibraryList(QList<COMMON_ID>& listLibId);
    void InitFailedTable(bool bAccess);
    void OnCloseWindow() override;

    bool IsIdle() const { return m_bIdle; }
    ImportBackground* Worker() const { return m_pWorker; }
    CustomTableWdt* FailedTable() const { return tableWidget; }
    // The worker of the access-control person import; null while no maker
    // is set. The access pages set it (SetAccessWorkerMaker): the face
    // pages know nothing of them.
    static ImportBackground* CreateAccessWorker(COMMON_ID lTargetId, const QVector<int>& vecTemplateCols);
    using WorkerMaker = ImportBackground* (*)(COMMON_ID lTargetId, const QVector<int>& vecTemplateCols);
    static void SetAccessWorkerMaker(WorkerMaker fnMake);

signals:
    void download_template();
    void RefreshLater(bool bImporting, bool bRefresh = true);
    void SigStopImport();
    void import_file(QString strFileName);
    void sig_BatchWipeIn(QList<COMMON_ID>& listFace, QList<COMMON_ID>& listLib);

public slots:
    void on_btnBrowse_clicked();
    void on_btnUpload_clicked();
    void on_btnClose_clicked();
    void on_btnFailedRecords_clicked();
    void OnShowImportMsg(QString strErrMsg);
    void OnShowImportMsg(const CFaceInfo& oFace, const CBatchTaskResult& oResult);
    void OnSetProgress(int nProgress);

private:
    void BuildForm();
    QString CellText(int nCol, const CFaceInfo& oFace, const CBatchTaskResult& oResult) const;
    void StopRunningImport();

    QThread* m_pThread = nullptr;
    ImportBackground* m_pWorker = nullptr;
    COMMON_ID m_lTargetId = 0;
    bool m_bIdle = true;
    bool m_bAccess = false;
    QVector<int> m_vecTemplateCol;
    QVector<int> m_vecFailedCol;

    QLabel* label_2 = nullptr;
    CustomLinkBtn* btnDownload = nullptr;
    QLineEdit* lineEdit = nullptr;
    CustomMainBtn* btnBrowse = nullptr;
    CustomMainBtn* btnUpload = nullptr;
    QFrame* oProgress = nullptr;
    CustomProgressBar* horizontalScrollBar = nullptr;
    QLabel* lblFailed = nullptr;
    CustomLinkBtn* btnFailedRecords = nullptr;
    CustomTableWdt* tableWidget = nullptr;
    CustomComBtn* btnClose = nullptr;
};
