#pragma once
// "Attendance Statistics": per person and day the door, first entry, last
// exit and time spent, as the service computes them, searched by department
// (the check tree on the left), dates, name and person ID, one page at a
// time. A row's details column opens that person's passes of the day; Export
// writes every row of the last search to CSV on a thread of its own. The
// department tree follows organisation changes (event 36) and is not read
// again on every showing.

#include "framework/modelex.h"
#include "framework/tableviewex.h"

#include "beans/Common.h"
#include "beans/Access.h"
#include "Observer.h"

#include <QtCore/QRect>
#include <QtCore/QVector>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QWidget>

class SvcEvent;
class CAccessctrlAttendanceDep;
class CommonPageControlWdt;
class CustomDateTimeEdit;
class CustomIconBtn;
class CustomLinkBtn;
class ExportAttendanceRecordThread;
class RecordExport;
class QLineEdit;
class QPushButton;
class QTimer;

class CAttendanceModelEx : public ModelEx
{
    Q_OBJECT
public:
    CAttendanceModelEx(QTableView* pView, QList<CAttendanceRecord>* pRecords, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The text of a row's cell (0 .. 7), as the table and the file show it.
    static QString CellText(const CAttendanceRecord& oRecord, int nColumn);

private:
    QList<CAttendanceRecord>* m_pRecords;
};

class CAttendanceTableView : public TableViewEx
{
    Q_OBJECT
public:
    // One details icon per row of the largest page.
    static const int kIconRects = 50;
    static const int kDetailColumn = 8;

    explicit CAttendanceTableView(QWidget* pParent = nullptr);

    QVector<QRect>& IconRects() { return m_iconRects; }

signals:
    void show_detail(int nRow);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QVector<QRect> m_iconRects;
};

class CAttendanceDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CAttendanceDelegate(QObject* pParent, CAttendanceTableView* pView);
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CAttendanceTableView* m_pView;
};

class CAccessCtrlAttendance : public QWidget
{
    Q_OBJECT
public:
    // Organisation changes come in bursts: the tree reloads once after them.
    static constexpr int kTreeReloadMs = 500;

    explicit CAccessCtrlAttendance(QWidget* parent = nullptr);
    ~CAccessCtrlAttendance() override;

    void OnServiceEvent(const SvcEvent& ev);
    // Conditions, table and paging bar as at the start (the door page closed).
    void ResetForm();
    void ResetCondition();
    // Writes every row of the last search to the file.
    void StartExport(const QString& strPath);

    // For tests and the gallery.
    const CAlarmQueryCond& Condition() const { return m_oCond; }
    const QList<CAttendanceRecord>& Records() const { return m_listRecord; }
    CAccessctrlAttendanceDep* DeptPanel() const { return widget; }
    CAttendanceTableView* Table() const { return tableView; }
    CommonPageControlWdt* PageBar() const { return widget_bottom; }
    CustomDateTimeEdit* BeginEdit() const { return oDateTimeBegin; }
    CustomDateTimeEdit* EndEdit() const { return oDateTimeEnd; }
    QLineEdit* NameEdit() const { return lineEdit_Name; }
    QLineEdit* PersonIdEdit() const { return lineEdit_No; }
    QList<CustomLinkBtn*> QuickButtons() const;
    ExportAttendanceRecordThread* ExportThread() const;

signals:
    void report_event();

public slots:
    void OnQueryClicked();
    void OnExportClicked();
    void OnShowDetail(int nRow);
    void OnPageChangeSearch(uint ulStartNum, uint ulPageNumber);
    void OnResetClicked();
    void OnReportEvent();
    void slotBtnTodayClicked();
    void slotbtnLastSevenClicked();
    void slotbtnLastThirtyClicked();

private:
    void BuildForm();
    void InitCtrl();
    void InitConnect();
    void BuildQueryCond();
    void QueryRecords();
    void CheckOnly(CustomLinkBtn* pButton);
    // Today back nDaysBack days into the date fields, pChosen alone checked.
    void QuickRange(int nDaysBack, CustomLinkBtn* pChosen);

    QList<CAttendanceRecord> m_listRecord;
    CAttendanceModelEx* m_pModel = nullptr;
    CAlarmQueryCond m_oCond;
    unsigned int m_nTotal = 0;
    RecordExport* m_pExport = nullptr;
    QTimer* m_pTreeTimer = nullptr;

    QPushButton* titelButton = nullptr;
    CAccessctrlAttendanceDep* widget = nullptr;
    CustomDateTimeEdit* oDateTimeBegin = nullptr;
    CustomDateTimeEdit* oDateTimeEnd = nullptr;
    CustomLinkBtn* btnToday = nullptr;
    CustomLinkBtn* btnLastSeven = nullptr;
    CustomLinkBtn* btnLastThirty = nullptr;
    QLineEdit* lineEdit_Name = nullptr;
    QLineEdit* lineEdit_No = nullptr;
    QPushButton* btnQuery = nullptr;
    QPushButton* btnReset = nullptr;
    CustomIconBtn* btnExport = nullptr;
    CAttendanceTableView* tableView = nullptr;
    CommonPageControlWdt* widget_bottom = nullptr;
};
