#pragma once
// The range pop-up of the range field: two month pages side by side, a row
// with the begin and end dates and times, and Cancel / OK. The first day
// clicked starts a range, the mouse previews it across both pages, the
// second click completes it.

#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class CalendarDate;
class CustomTimeEdit;
class QDateEdit;
class QFrame;
class QPushButton;

class CDoubleCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit CDoubleCalendar(QWidget* parent);

    // The time types of the range field; 3 is days only (no edit row, no OK).
    void SetTimeType(int nType);
    // Seeds the calendar; out-of-range years are replaced and a reversed
    // range is swapped, in place.
    void SetDateTimeRange(QDateTime& begin, QDateTime& end);

    // 1..12 for the month captions; anything else is logged and read as January.
    static int MonthFromName(const QString& strName);

    int ClickState() const { return m_nClickState; }
    int TimeType() const { return m_nTimeType; }
    CalendarDate* LeftGrid() const { return m_pLeftGrid; }
    CalendarDate* RightGrid() const { return m_pRightGrid; }
    QDateEdit* StartDateEdit() const { return m_pStartDate; }
    QDateEdit* EndDateEdit() const { return m_pEndDate; }
    CustomTimeEdit* StartTimeEdit() const { return m_pStartTime; }
    CustomTimeEdit* EndTimeEdit() const { return m_pEndTime; }
    QFrame* EditRow() const { return m_pEditRow; }
    QFrame* ButtonRow() const { return m_pButtonRow; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }
    QString LeftYearCaption() const;
    QString LeftMonthCaption() const;
    QString RightYearCaption() const;
    QString RightMonthCaption() const;

signals:
    void current_time(QDateTime begin, QDateTime end);
    void current_time(QDate begin, QDate end);
    void closed(bool bClosed);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // As in a dialog: Return or Enter in a field is OK, Escape is Cancel.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void slotBtnYearPre();
    void slotBtnYearNext();
    void slotBtnMonthPre();
    void slotBtnMonthNext();
    void OnBtnOkClick();
    void OnBtnCancelClick();
    void slotSetDate(QDate date);
    void slotStartPageChanged(int nYear, int nMonth);
    void slotEndPageChanged(int nYear, int nMonth);
    void slotUpdate(QDate begin, QDate end);

private:
    void BuildForm();
    int LeftYear() const;
    int RightYear() const;
    void ApplyRange(const QDate& begin, const QDate& end);

    QStringList m_listMonth;
    QDate m_rangeBegin;
    QDate m_rangeEnd;
    int m_nClickState = 0;
    int m_nTimeType = 0;

    QFrame* m_pEditRow = nullptr;
    QDateEdit* m_pStartDate = nullptr;
    CustomTimeEdit* m_pStartTime = nullptr;
    QDateEdit* m_pEndDate = nullptr;
    CustomTimeEdit* m_pEndTime = nullptr;
    QPushButton* m_pYearPrev = nullptr;
    QPushButton* m_pMonthPrev = nullptr;
    QPushButton* m_pMonthNext = nullptr;
    QPushButton* m_pYearNext = nullptr;
    QPushButton* m_pLeftYear = nullptr;
    QPushButton* m_pLeftMonth = nullptr;
    QPushButton* m_pRightYear = nullptr;
    QPushButton* m_pRightMonth = nullptr;
    CalendarDate* m_pLeftGrid = nullptr;
    CalendarDate* m_pRightGrid = nullptr;
    QFrame* m_pButtonRow = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pOk = nullptr;
};
