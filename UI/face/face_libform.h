#pragma once
// "Face Library Management": the face libraries of the chosen device as a
// tree on the left with the custom attributes below; on the right the search
// bar over the members of the chosen library, the library buttons and the
// members as a table or pictures, paged, checked across pages
// (face_libform_members.cpp). This frame chooses the library, follows the
// service's events, keeps the face-detection hint and adds faces to or
// removes them from libraries; the CSV files are in face_libform_csv.cpp.

#include "framework/waitingdlg.h"

#include "beans/Common.h"
#include "beans/Face.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <list>

class CommonPageWdt;
class FaceBatchAdddlg;
class FaceCustomProperty;
class FaceLibMemeberModel;
class PicTableWidget;
class QLayout;
class QModelIndex;
class CustomCheck;
class CustomComBtn;
class CustomIconBtn;
class CustomMainBtn;
class FaceLibList;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TableViewEx;

class FaceLibForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit FaceLibForm(QWidget* parent = nullptr);
    ~FaceLibForm() override;

    void InitPage();
    void SetEditable(bool bEditable);
    void UpdateAssignButtons();
    COMMON_ID GetCurrentLibId() const { return lCurLibId; }
    // The members checked on the page shown, in page order.
    void GetCheckedFaces(QList<CFaceInfo>& listFaces) const;
    // The face ids checked in the view shown.
    void GetCheckedIds(QList<COMMON_ID>& listId) const;
    void ClearChecked();
    bool IsFaceOnPage(COMMON_ID lFaceId) const;
    bool IsPictureView() const;
    FaceLibMemeberModel* MemberModel() const { return pModel; }
    PicTableWidget* PictureGrid() const { return tableWidget; }
    TableViewEx* MemberTable() const { return tableView; }
    CommonPageWdt* PagingBar() const { return widgetpage; }
    const QList<CFaceInfo>& Members() const { return listFace; }
    FaceBatchAdddlg* BatchAddDialog() const { return pBatchAddDlg; }
    FaceCustomProperty* AttributeTree() const { return oProperty; }
    void SetSearch(const QString& strName, const QString& strIdNo, int nGender);

    // Gender and ID-type texts every face page shows.
    static QString GetGenderText(int nGender);
    static QString GetIdTypeText(int nIdType);

    // The face CSV vocabulary shared by the template, the export and the
    // import (face_libform_csv.cpp).
    static QString GetTemplateColText(int nCol);
    static void GetTemplateCols(QVector<int>& vecCols);
    // The template's sample row as values (the ID number in its quotes).
    static QStringList GetTemplateSampleRow();
    static int GetGenderByText(const QString& strText);
    static int GetIdTypeByText(const QString& strText);
    static QString GetFaceTypeText(int nType);
    // The header values: the columns before "Image Path", the switched-on
    // attributes, then "Image Path".
    static QStringList GetTemplateHeader(const QVector<int>& vecCols, const std::list<CCustomProperty>& listProps);
    // The search condition of the member views.
    CAlarmQueryCond BuildQueryCond() const;

    // The one way a library becomes current (or -1: none).
    void SelectLibrary(COMMON_ID lLibId);
    bool CanLeaveSelection();

    FaceLibList* LibraryTree() const { return oLibList; }
    QLabel* NoteText() const { return label_Text; }
    QPushButton* OpenButton() const;
    int SelectCount() const { return m_nSelects; }

signals:
    void sig_show_event();

public slots:
    void OnReportEvent(const SvcEvent& ev);
    void OnQueryLib(COMMON_ID lLibId);
    void slot_OnDelLib(COMMON_ID lLibId);
    void slotRefreshNotesStatus();
    void slotBtnOpenClicked();
    void OnoTitleclicked(bool bChecked);
    void slotDelMemberList();
    void OnRefreshLater(bool bSuspend, bool bRefresh);
    void on_btnRemove_clicked();
    void on_btnBatchAdd_clicked();
    void on_btnWipeIn_clicked();
    void on_btnPic_clicked();
    void on_btnTable_clicked();
    void OnPicCheckStateChanged();
    void OnAllChkChanged();
    void OnCheckAll(int nColumn);
    void mouseEnterEncView(QModelIndex index);
    void OnEditMember();
    void OnDelMember();
    void slot_OnEditFaceInfo(COMMON_ID lFaceId);
    void slot_OnDelFaceInfo(COMMON_ID lFaceId);
    void slotPageChanged(int nStart, int nPerPage);
    void slotPageComboChange();
    void on_btnQuery_clicked();
    void on_btnReset_clicked();
    void on_btnDel_clicked();
    void on_btnDownload_clicked();
    void on_btnImport_clicked();
    void on_btnBatchExport_clicked();
    void slot_OnWipeFaceLib(QList<COMMON_ID>& listFace, QList<COMMON_ID>& listLib);

protected:
    void showEvent(QShowEvent* pEvent) override;
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

private:
    // True, with strRefusal shown, while a monitoring task uses the library.
    bool RefusedInUse(const QString& strRefusal);
    // The libraries a batch or an import goes into, chosen by the user;
    // false when this library is in use or the choice was cancelled.
    bool ChooseTargetLibraries(QList<COMMON_ID>& listLib);
    void BuildForm();
    void SetupMemberViews(QLayout* pViews);
    void FitMemberColumns();
    void QueryMembers();
    // Redraws the members of listFace with their checks.
    void RefreshView();
    // Re-reads the members of the current library.
    void RefreshMembers();
    void FillPictureGrid();
    void DeleteFaces(const std::list<long long>& listId);
    void CheckOnly(COMMON_ID lFaceId);
    // The picture grid's marks of this page into the table's.
    void TakeGridChecks();
    void EditMember(CFaceInfo oFace, bool bKeepPage);
    void AskDeleteMember(const CFaceInfo& oFace);
    const CFaceInfo* FirstCheckedMember() const;

    FaceLibList* oLibList = nullptr;
    QFrame* frame_Attribute = nullptr;
    QPushButton* oTitle = nullptr;
    QLineEdit* liNameEdit = nullptr;
    QLineEdit* liIDEdit = nullptr;
    QRadioButton* rabtnunlimit = nullptr;
    QRadioButton* rabtnmale = nullptr;
    QRadioButton* rabtnfemale = nullptr;
    QRadioButton* radioUnidentified = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QLabel* label_Note = nullptr;
    QLabel* label_Text = nullptr;
    CustomMainBtn* btnOpen = nullptr;
    CustomMainBtn* btnQuery = nullptr;
    CustomComBtn* btnReset = nullptr;
    QFrame* framecontrol = nullptr;
    CustomCheck* AllChk = nullptr;
    QFrame* frame = nullptr;
    CustomIconBtn* btnBatchAdd = nullptr;
    CustomIconBtn* btnDel = nullptr;
    CustomIconBtn* btnWipeIn = nullptr;
    CustomIconBtn* btnRemove = nullptr;
    CustomIconBtn* btnImport = nullptr;
    CustomIconBtn* btnBatchExport = nullptr;
    CustomIconBtn* btnDownload = nullptr;
    QPushButton* btnPic = nullptr;
    QPushButton* btnTable = nullptr;
    TableViewEx* tableView = nullptr;
    PicTableWidget* tableWidget = nullptr;
    FaceCustomProperty* oProperty = nullptr;
    FaceLibMemeberModel* pModel = nullptr;
    FaceBatchAdddlg* pBatchAddDlg = nullptr;
    CommonPageWdt* widgetpage = nullptr;

    bool bEditable = true;
    bool bRefreshSuspended = false;
    bool bResetPage = true;
    unsigned int nTotal = 0;
    COMMON_ID lCurLibId = -1;
    bool bResetChecks = true;
    QList<CFaceInfo> listFace;
    QVector<int> vecTemplateCol;
    int m_nSelects = 0;
};
