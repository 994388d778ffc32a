#pragma once
// "Library Management" of the face access page: the person libraries of
// the terminal chosen in the device box on the left; on the right the
// persons of the chosen library, 16 a page, as a table or as picture tiles,
// with search by name and ID No., single and batch adding, editing,
// deleting, CSV import and export and the import template. Additions and
// changes are made by the dialogs it opens; the page re-reads when the
// service reports that the shown library's persons changed.

#include "beans/Common.h"
#include "beans/Face.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

#include <atomic>

class AccessFaceBatchAddDlg;
class AccessFaceLibList;
class AccessFaceLibMemeberModel;
class CommonPageWdt;
class CustomCheck;
class CustomComBtn;
class CustomIconBtn;
class CustomMainBtn;
class ExportAccessFaceInfoThread;
class PicTableWidget;
class ProgressBarDialog;
class QAction;
class QLineEdit;
class QPushButton;
class TableViewEx;

class AccessFaceLibForm : public QWidget
{
    Q_OBJECT
public:
    explicit AccessFaceLibForm(QWidget* parent = nullptr);
    ~AccessFaceLibForm() override;

    void ResetPage();
    // The person template: column ids and header texts.
    static QVector<int> GetTemplateCols();
    static QString GetTemplateColText(int nColumn);
    static QStringList GetTemplateSampleRow();
    // Writes the template file: false with the reason.
    static bool WriteTemplate(const QString& strPath, QString& strError);
    CAlarmQueryCond BuildQueryCond() const;
    void StartExport(const QString& strPath);

    COMMON_ID LibraryId() const { return m_lLibId; }
    const QList<CFaceInfo>& Members() const { return m_listMembers; }
    unsigned int Total() const { return m_nTotal; }
    bool Importing() const { return m_bImporting; }
    AccessFaceLibList* LibraryTree() const { return m_pTree; }
    AccessFaceLibMemeberModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return tableView; }
    PicTableWidget* PictureGrid() const { return m_pGrid; }
    CommonPageWdt* Paging() const { return widgetpage; }
    QLineEdit* NameSearch() const { return liNameEdit; }
    QLineEdit* IdSearch() const { return liIDEdit; }
    QPushButton* ImageButton() const { return btnPic; }
    QPushButton* ListButton() const { return btnTable; }
    // What acts on the libraries: closed while they could not be read.
    QList<QWidget*> LibraryActions() const;
    CustomCheck* SelectAll() const { return AllChk; }
    AccessFaceBatchAddDlg* BatchAddDialog() const { return m_pBatchAdd; }
    ExportAccessFaceInfoThread* ExportThread() const { return m_pExport; }
    // The persons to delete: the checked ones of the view shown.
    QList<COMMON_ID> CheckedIds() const;

public slots:
    void slotResetFaceLib();
    void slotQueryLib(COMMON_ID lLibId);
    void slotBtnQueryClicked();
    void slotBtnResetClicked();
    void slotPageChangeSearch(int nStart, int nCount);
    void slotBtnPicClicked();
    void slotBtnTableClicked();
    void slotAllChkChanged();
    void slotMouseEnterEncView(QModelIndex index);
    void slotCheckAll(int nColumn);
    void slotEditMember();
    void slotDelMember();
    void slotEditFaceInfo(COMMON_ID lFaceId);
    void slotDelFaceInfo(COMMON_ID lFaceId);
    void slotPicCheckStateChanged();
    void slotBtnDelClicked();
    void slotActSingleAddClicked();
    void slotSingleAddClicked(CFaceInfo& oFace);
    void slotActBatchAddClicked();
    void slotBtnImportClicked();
    void slotBtnBatchExportClicked();
    void slotBtnDownloadClicked();
    void slotRefresh(bool bImporting, bool bRefresh);
    void slotReportEvent(const SvcEvent& ev);
    void slotHideProgressDlgExport(bool bHide, QString strText, int nCode);
    void slotExprotFinished(QString strPathFile, QString strFolder, QString strConvertPath, int nResult);
    void slotStopExport();

private:
    void BuildForm();
    // "Add One Person": the person, then the libraries, ticked as given.
    // Previous in the second step comes back to the first with the person
    // typed so far and carries the ticks (what a refusal left ticked) to the
    // second step again.
    void AddOnePerson(CFaceInfo& oFace, const QList<COMMON_ID>& listTicked);
    void QueryFirstPage();
    // The page the paging bar shows, or the last one when that is gone (the
    // persons of a later page were deleted): bar and rows always agree.
    void QueryShownPage();
    // One page of the library's members; false (reported) when it could not
    // be read.
    bool QueryPage(int nStart, int nCount);
    void RefreshView();
    void FillPictureTiles();
    void DeleteMembers(const QList<COMMON_ID>& listId);
    int GetFirstCheckedRow() const;

    AccessFaceLibList* m_pTree = nullptr;
    QLineEdit* liNameEdit = nullptr;
    QLineEdit* liIDEdit = nullptr;
    CustomMainBtn* btnQuery = nullptr;
    CustomComBtn* btnReset = nullptr;
    CustomCheck* AllChk = nullptr;
    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnDel = nullptr;
    CustomIconBtn* btnImport = nullptr;
    CustomIconBtn* btnExport = nullptr;
    CustomIconBtn* btnDownload = nullptr;
    QAction* m_pActSingle = nullptr;
    QAction* m_pActBatch = nullptr;
    QPushButton* btnPic = nullptr;
    QPushButton* btnTable = nullptr;
    PicTableWidget* m_pGrid = nullptr;
    TableViewEx* tableView = nullptr;
    CommonPageWdt* widgetpage = nullptr;

    COMMON_ID m_lLibId = -1;
    QList<CFaceInfo> m_listMembers;
    unsigned int m_nTotal = 0;
    std::atomic<bool> m_bImporting{false};
    QVector<int> m_vecTemplateCols;
    AccessFaceLibMemeberModel* m_pModel = nullptr;
    AccessFaceBatchAddDlg* m_pBatchAdd = nullptr;
    ExportAccessFaceInfoThread* m_pExport = nullptr;
    ProgressBarDialog* m_pProgress = nullptr;
};
