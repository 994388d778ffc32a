#pragma once
// The "Visitor Management" tab: the visitor register records, searched by
// the visitor's name and the person visited, one page at a time. From it
// the operator signs a visitor in (the two-step wizard), edits a listed
// visitor, signs one checked visitor out, and exports every record of the
// last search as CSV on a thread of its own.

#include "framework/superexportthread.h"

#include "beans/Common.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class CAcsPersonRegisterRecord;
struct VisitorPageAnswer;

class CommonPageControlWdt;
class CustomEdit;
class CustomIconBtn;
class CustomTableWdt;
class RecordExport;
class QPushButton;

// Writes the register records of a search, fetched 20 at a time.
class VisitorRecordExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    VisitorRecordExportThread();
    ~VisitorRecordExportThread() override;

    // The page's condition; written by the page before start().
    CAlarmQueryCond oCond;

    static QStringList HeaderTexts();
    static QStringList RecordValues(const CAcsPersonRegisterRecord& oRecord);

protected:
    void DoExport() override;
};

class AccessCtrlVisitorInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AccessCtrlVisitorInfo(QWidget* parent = nullptr);
    ~AccessCtrlVisitorInfo() override;

    void ResetForm();

    CustomEdit* NameEdit() const { return lineEditName; }
    CustomEdit* VisitedEdit() const { return lineEditIntervieweeName; }
    CustomTableWdt* Table() const { return tableWdtVistorRecord; }
    CommonPageControlWdt* PageBar() const { return wdt_bottom; }
    QPushButton* SearchButton() const;
    QPushButton* SignInButton() const;
    QPushButton* SignOutButton() const;
    QPushButton* ExportButton() const;
    const CAlarmQueryCond& Condition() const { return m_oCond; }
    VisitorRecordExportThread* ExportThread() const;
    void StartExport(const QString& filePath);

private slots:
    void OnBtnSearch();
    void OnResetCond();
    void OnVisitorEntry();
    void OnBtnSignout();
    void OnExportVisitorRecord();
    void OnPageChangeSearch(uint ulStartNum, uint ulPageNumber);
    void OnBtnEditVisitorInfo();

private:
    void BuildForm();
    void InitCtrl();
    void InitStyle();
    void InitConnect();
    void InitTable();
    void BuildQueryCond();
    void ClearTable();
    // On the record kit's worker; the page is busy meanwhile.
    void QueryRecords();
    void ShowRecords(const VisitorPageAnswer& oAnswer, int nStart);
    void AddRecordRow(const CAcsPersonRegisterRecord& oRecord);
    void OpenVisitorDialog(const uint& personId, int type);

    CAlarmQueryCond m_oCond;
    RecordExport* m_pExport = nullptr;
    int m_nRememberedRow = 0;

    CustomEdit* lineEditName = nullptr;
    CustomEdit* lineEditIntervieweeName = nullptr;
    QPushButton* btnSearch = nullptr;
    QPushButton* btnReset = nullptr;
    CustomIconBtn* btnEntry = nullptr;
    CustomIconBtn* btnSigout = nullptr;
    CustomIconBtn* btnExport = nullptr;
    CustomTableWdt* tableWdtVistorRecord = nullptr;
    CommonPageControlWdt* wdt_bottom = nullptr;
};
