#pragma once
// "Records Search" of the door page: two tabs of its own, "Entry/Exit
// Records" and "Attendance Statistics", both made once and kept; switching
// between them keeps each one's conditions and results.

#include <QtWidgets/QWidget>

class AccessCtrlInoutRecord;
class CAccessCtrlAttendance;
class QTabWidget;

class AccessCtrlRecordForm : public QWidget
{
    Q_OBJECT
public:
    explicit AccessCtrlRecordForm(QWidget* parent = nullptr);
    ~AccessCtrlRecordForm() override;

    // Both pages back to their start, the first tab current (the door page closed).
    void ResetForm();

    QTabWidget* Tabs() const { return tabWidget; }
    AccessCtrlInoutRecord* InoutPage() const { return m_pInout; }
    CAccessCtrlAttendance* AttendancePage() const { return m_pAttendance; }

private:
    QTabWidget* tabWidget = nullptr;
    AccessCtrlInoutRecord* m_pInout = nullptr;
    CAccessCtrlAttendance* m_pAttendance = nullptr;
};
