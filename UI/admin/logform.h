#pragma once
// The Operation Log page: up to six filters (user, subject, device name,
// operation, result, time range), the matching entries a page at a time,
// an entry in full, and a CSV export of the whole result written on a
// thread of its own. The search is limited to the users whose logs the
// session user may see. New entries refresh the result with the filters as
// they are.

#include "core/svc_for.h"
#include "framework/modelex.h"
#include "framework/pageform.h"
#include "framework/superexportthread.h"

#include "SvcTypes.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>

class CLogBean;
struct LogAnswer;

class CommonPageWdt;
class CScopeSelectWgt;
class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;
class CustomIconBtn;
class ProgressBarDialog;
class QPushButton;
class RecordExport;
class QTimer;
class TableViewEx;

class LogModel : public ModelEx
{
    Q_OBJECT
public:
    LogModel(QTableView* pView, QList<CLogBean*>* pRows, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void OnChangePos(int nRowA, int nRowB);

private:
    QList<CLogBean*>* m_pRows = nullptr;
};

// Writes every entry of a condition to CSV, a page of entries at a time,
// with its own search on its own thread (the page's paging is untouched).
class LogExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    LogExportThread() = default;
    ~LogExportThread() override;

    // Set before start().
    QString strCondition;

protected:
    void DoExport() override;
};

class LogForm : public PageForm
{
    Q_OBJECT
public:
    explicit LogForm(QWidget* parent = nullptr);
    ~LogForm() override;

    void InitPage() override {}

    static QString GetSubjectText(int nCode);
    static QString GetModuleText(int nCode);

    // For tests and the gallery.
    LogModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return logTableView; }
    CommonPageWdt* PageBar() const { return widget; }
    CustomCheck* UserCheck() const { return userCheckBox; }
    CustomCheck* SubjectCheck() const { return subjectCheckBox; }
    CustomEdit* UserEdit() const { return editUser; }
    CustomCheck* DevNameCheck() const { return devNameCheckBox; }
    CustomEdit* DevNameEdit() const { return editDevName; }
    CustomCheck* ResultCheck() const { return ResultCheckBox; }
    CustomBaseComboBox* ResultCombo() const { return cbxResult; }
    quint32 Total() const { return m_nTotal; }
    QString LastCondition() const { return m_strCondition; }
    // Made by the first export.
    LogExportThread* ExportThread() const;
    ProgressBarDialog* ExportProgress() const;
    // The export, to a file chosen already.
    void StartExport(const QString& strPath);

public slots:
    void slotPageChanged(int ulStartItem, int lPerNumber);
    void on_detailInfoBtn_clicked();
    void on_resetBtn_clicked();
    void on_queryBtn_clicked();
    void readTableData_slot(QModelIndex index);
    void on_exportBtn_clicked();
    void mouseEnterLogView(QModelIndex index);

private slots:
    void OnLogsChanged();
    void OnServiceEvent(const SvcEvent& ev);

private:
    // Both search on the record kit's worker; the page is busy meanwhile.
    // A refusal is shown for the user's search, logged for the refresh
    // after new entries (the page's own).
    void QueryLog(const QString& strCondition, bool bKeepPage = false, SvcFor eFor = SvcFor::User);
    void LoadPage(int nStart, quint32 nCount);
    void ShowPage(const LogAnswer& oAnswer, SvcFor eFor = SvcFor::User);
    void InitComboBoxes();
    void ClearRows();
    // The filters' condition; false (and told) for a range that ends before it begins.
    bool BuildCondition(QString& strCondition);

    QList<CLogBean*> m_listLog;
    quint32 m_nTotal = 0;
    QString m_strCondition;
    QString m_strFilters;
    LogModel* m_pModel = nullptr;
    RecordExport* m_pExport = nullptr;
    QTimer* m_pRefresh = nullptr;

    CustomCheck* userCheckBox = nullptr;
    CustomEdit* editUser = nullptr;
    CustomCheck* subjectCheckBox = nullptr;
    CustomBaseComboBox* cbxSubject = nullptr;
    CustomCheck* devNameCheckBox = nullptr;
    CustomEdit* editDevName = nullptr;
    CustomCheck* OpCheckBox = nullptr;
    CustomBaseComboBox* cbxOper = nullptr;
    CustomCheck* ResultCheckBox = nullptr;
    CustomBaseComboBox* cbxResult = nullptr;
    CustomCheck* timeCheckBox = nullptr;
    CScopeSelectWgt* oDateTimeWgt = nullptr;
    QPushButton* queryBtn = nullptr;
    QPushButton* resetBtn = nullptr;
    CustomIconBtn* detailInfoBtn = nullptr;
    CustomIconBtn* exportBtn = nullptr;
    TableViewEx* logTableView = nullptr;
    CommonPageWdt* widget = nullptr;
};
