#pragma once
// Importing vehicles from a CSV file laid out as the template. A worker
// object on a thread of its own reads the file record by record, adds the
// vehicles to the target library in batches (one call, one transaction, a
// batch; each line with its own result, so a line refused fails alone) and
// reports progress and every failed line; the dialog lists the failed lines
// with the reason. Photos are read and checked on a pool of the worker's own
// while the batch before goes to the service. Closing stops the import
// between two lines; what was added stays.
//
// What the worker takes from a line, beyond the template's columns:
//  - a photo path is resolved against the CSV's folder and must stay inside
//    it, be a regular file, at most 2 MiB (checked before reading) and a
//    JPEG; a path naming no file adds the vehicle without a photo;
//  - colours and plate types are found by name, also as the template lists
//    them ("4-Blue") and without surrounding blanks;
//  - a plate loses surrounding blanks and, where plates carry a province,
//    is upper-cased; the service checks it against the edition.

#include "framework/dialogex.h"

#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSemaphore>
#include <QtCore/QStringList>

#include <vector>

class CPicFile;
class CVehicleInfo;

class CustomLinkBtn;
class CustomMainBtn;
class CustomProgressBar;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QThread;

class VehicleImportBackground : public QObject
{
    Q_OBJECT
public:
    explicit VehicleImportBackground(COMMON_ID lLibId) : m_lLibId(lLibId) {}

    // One line's cells as a record: 0, or the code of what is wrong with it.
    // listHeader is the file's first record; strFolder the CSV's folder.
    static int LineToVehicle(const QStringList& listHeader, const QStringList& listCells, const QString& strFolder,
                             bool bInternational, CVehicleInfo& oVehicle);
    // A code from a cell: the name, "code-name" as the template lists them,
    // or either with blanks around; nNone when none matches.
    static int CodeOfCell(const QString& strCell, int nLast, QString (*text)(int), int nNone);
    // The photo a cell names: 0 with the bytes (none for a missing file),
    // or the code that refuses the line (then the photo's file name is the
    // cell as written). A path that leads to no photo inside the CSV's folder
    // is looked for beside the CSV (FileNames::PicturesBeside) first.
    static int ReadPhoto(const QString& strCell, const QString& strFolder, CPicFile& oPhoto);
    // Whether a code is one of ReadPhoto's.
    static bool IsPhotoFailure(int nCode);

signals:
    void show_error_msg(QString strText);
    void show_error_msg(const CVehicleInfo& oInfo, QString strError);
    void set_progress(int nProgress);
    void sig_BatchWipeIn(QList<COMMON_ID>& listVehicle, QList<COMMON_ID>& listLib);

public slots:
    void OnImportFile(QString strFileName);
    void OnStopImport();

public:
    // The most lines one batch holds; fewer when their photos are large.
    int m_nMaxBatchLines = 256;

private:
    struct Line;
    // Sends a batch's parsed lines and reports each line's result: false
    // when the library is full and reading stops.
    bool SubmitLines(std::vector<Line>& listLines);

    QSemaphore m_stop;
    COMMON_ID m_lLibId = -1;
};

class VehicleImportDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleImportDlg(COMMON_ID lLibId, QWidget* parent = nullptr);
    ~VehicleImportDlg() override;

    bool IsIdle() const { return m_bIdle; }
    QLineEdit* PathEdit() const { return lineEdit; }
    QTableWidget* FailedTable() const { return tableWidget; }
    CustomProgressBar* Progress() const { return m_pProgress; }

signals:
    void download_template();
    void RefreshLater(bool bLater, bool bRefresh = true);
    void SigStopImport();
    void import_file(QString strFileName);
    void sig_BatchWipeIn(QList<COMMON_ID>& listVehicle, QList<COMMON_ID>& listLib);

public slots:
    void on_btnBrowse_clicked();
    void on_btnUpload_clicked();
    void on_btnClose_clicked();
    void OnShowImportMsg(QString strErrMsg);
    void OnShowImportMsg(const CVehicleInfo& oInfo, QString strError);
    void OnSetProgress(int nProgress);

private:
    QLineEdit* lineEdit = nullptr;
    CustomLinkBtn* btnDownload = nullptr;
    CustomMainBtn* btnBrowse = nullptr;
    CustomMainBtn* btnUpload = nullptr;
    QFrame* oProgress = nullptr;
    CustomProgressBar* m_pProgress = nullptr;
    QTableWidget* tableWidget = nullptr;
    QPushButton* btnCancel = nullptr;
    QThread* m_pThread = nullptr;
    VehicleImportBackground* m_pWorker = nullptr;
    bool m_bIdle = true;
};
