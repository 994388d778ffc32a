#pragma once
// "Entry/Exit Records": the passes at the doors and face terminals searched
// by time, door, name, direction and person type, one page at a time with
// the captured and the registered picture, and exported to CSV on a thread
// of its own. A page change and an export use the condition of the last
// Search, whatever the fields show since.

#include "beans/Common.h"

#include <QtWidgets/QWidget>

class CAcsPersonInoutRrecord;
struct InoutPageAnswer;

class CScopeSelectWgt;
class CommonPageControlWdt;
class CustomEdit;
class CustomIconBtn;
class CustomTableWdt;
class InoutRecordExportThread;
class RecordExport;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// A table cell with a picture from its bytes at the width, opening full
// screen; the missing-photo placeholder, without full screen, when the bytes
// are no picture.
// nIndent: the picture's distance from the cell's left edge; -1 centres it.
QWidget* InoutPictureCell(QWidget* pTable, const QByteArray& data, int nWidth, int nIndent = -1);

class AccessCtrlInoutRecord : public QWidget
{
    Q_OBJECT
public:
    explicit AccessCtrlInoutRecord(QWidget* parent = nullptr);
    ~AccessCtrlInoutRecord() override;

    // The texts of a pass's direction and person type; any other code gives
    // "Unknown" and "Unidentified".
    static void GetDirectionText(int nCode, QString& strText);
    static void GetPersonTypeText(int nCode, QString& strText);

    // Default conditions, an empty table and "Total 0" (the door page closed).
    void ResetForm();
    // Writes every record of the last search to the file.
    void StartExport(const QString& strPath);

    // For tests and the gallery.
    const CAlarmQueryCond& Condition() const { return m_oCond; }
    CustomTableWdt* Table() const { return tableWidgetRcd; }
    CommonPageControlWdt* PageBar() const { return widget_bottom; }
    CScopeSelectWgt* RangeField() const { return oDateTimeWgt; }
    QLineEdit* DoorEdit() const { return lineEdit_DoorName; }
    CustomEdit* NameEdit() const { return lineEditName; }
    QButtonGroup* DirectionGroup() const { return m_pDirection; }
    QButtonGroup* PersonTypeGroup() const { return m_pPersonType; }
    QList<QPushButton*> QuickButtons() const;
    QFrame* MoreFrame() const { return frame_more; }
    InoutRecordExportThread* ExportThread() const;

private slots:
    void on_btnQuery_clicked();
    void on_btnReset_clicked();
    void OnPageChangeSearch(uint ulStartNum, uint ulPageNumber);
    void OnBtnLast7DayClicked();
    void OnBtnLast30DayClicked();
    void OnBtnLast3MonthClicked();
    void OnSetTimeOption();
    void on_btnExport_clicked();
    void OnBtnMoreCondClicked();
    void OnBtnShrinkClicked();

private:
    void BuildForm();
    void InitCtrl();
    void InitStyle();
    void InitConnect();
    void InitButtonGroup();
    void InitTable();
    void SetTimeByType(int nType);
    void ResetCondition();
    void BuildQueryCond();
    void ClearTable();
    // On the record kit's worker; the page is busy meanwhile.
    void QueryRecords();
    void ShowRecords(const InoutPageAnswer& oAnswer, int nStart);
    void AddRecordRow(const CAcsPersonInoutRrecord& oRecord);
    void QuickRange(QPushButton* pButton, int nType);

    CAlarmQueryCond m_oCond;
    QButtonGroup* m_pDirection = nullptr;
    QButtonGroup* m_pPersonType = nullptr;
    RecordExport* m_pExport = nullptr;
    bool m_bSettingRange = false;

    QLabel* labelStartTime = nullptr;
    CScopeSelectWgt* oDateTimeWgt = nullptr;
    QPushButton* BtnLast7Days = nullptr;
    QPushButton* BtnLast30Days = nullptr;
    QPushButton* BtnLast3Months = nullptr;
    QFrame* frame_more = nullptr;
    QLineEdit* lineEdit_DoorName = nullptr;
    CustomEdit* lineEditName = nullptr;
    QPushButton* BtnDirectUnlimited = nullptr;
    QPushButton* btnIn = nullptr;
    QPushButton* BtnOut = nullptr;
    QPushButton* BtnPersonUnlimited = nullptr;
    QPushButton* BtnStaff = nullptr;
    QPushButton* BtnVisitor = nullptr;
    QPushButton* btnStranger = nullptr;
    QPushButton* btnShrink = nullptr;
    QPushButton* btnQuery = nullptr;
    QPushButton* btnReset = nullptr;
    QPushButton* btnMore = nullptr;
    CustomIconBtn* btnExport = nullptr;
    CustomTableWdt* tableWidgetRcd = nullptr;
    CommonPageControlWdt* widget_bottom = nullptr;
};
