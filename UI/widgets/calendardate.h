#pragma once
// The month page of the kit's calendars: 42 day buttons, six weeks of seven
// days, Monday first, with the end of the previous and the start of the next
// month around the page month. Cells are styled by the "state" property.

#include "beans/Av.h"

#include <QtCore/QDate>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

class QGridLayout;

// Which month a day button shows.
enum DATEBTN_PROPERTY_E
{
    DATEBTN_PREV_MONTH = 0,
    DATEBTN_CUR_MONTH = 1,
    DATEBTN_NEXT_MONTH = 2
};

class CDateBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit CDateBtn(QWidget* parent);

    DATEBTN_PROPERTY_E m_eProperty = DATEBTN_CUR_MONTH;

    // The day button the mouse last moved over, shared by every day grid.
    struct Hover
    {
        QString strText;
        DATEBTN_PROPERTY_E eProperty = DATEBTN_CUR_MONTH;
    };
    static Hover& LastHover();

signals:
    void sigClicked(DATEBTN_PROPERTY_E eProperty, QString strText);
    void sigUpdateStatus();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

class CalendarDate : public QWidget
{
    Q_OBJECT
public:
    explicit CalendarDate(QWidget* parent);

    static constexpr int kCells = 42;

    void SetCurrentPage(int nYear, int nMonth);
    void PrevYear();
    void NextYear();
    void PrevMonth();
    void NextMonth();
    void SetSelectedDate(const QDate& date);
    void SetSelectRange(const QDate& begin, const QDate& end);
    void SetRangeMode(bool bRange);
    // 1 previews a range under the mouse; 0 and 2 do not.
    void SetSelectMode(int nMode);
    void SetRecMonthResult(const CRecMonthResult& result);
    void ClearRecMonthResult();

    int PageYear() const { return m_nYear; }
    int PageMonth() const { return m_nMonth; }
    QDate SelectedDate() const { return m_selectedDate; }
    QDate RangeBegin() const { return m_rangeBegin; }
    QDate RangeEnd() const { return m_rangeEnd; }
    CDateBtn* Button(int nCell) const { return m_buttons[nCell]; }
    QDate CellDate(int nCell) const { return m_cellDates[nCell]; }
    // Where the recording dot of a cell goes, and its colour (invalid: no dot).
    QColor RecordMarkColor(int nCell) const;
    QRect RecordMarkRect(int nCell) const;

public slots:
    void slotBtnStatus();

signals:
    void selectDate(QDate date);
    void currentPageChanged(int nYear, int nMonth);
    void sigupdate(QDate begin, QDate end);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void slotPageChanged(int nYear, int nMonth);
    void slotClicked(DATEBTN_PROPERTY_E eProperty, QString strText);

private:
    void InitButtons();
    void RefreshButtonState(int nCell);
    // The date of a day number in the page month, the one before (0) or after (2).
    QDate DateOf(DATEBTN_PROPERTY_E eProperty, int nDay) const;

    QGridLayout* m_pLayout = nullptr;
    CDateBtn* m_buttons[kCells] = {};
    QDate m_cellDates[kCells];
    int m_nYear = -1;
    int m_nMonth = -1;
    bool m_bRangeMode = false;
    int m_nSelectMode = 0;
    QDate m_rangeBegin;
    QDate m_rangeEnd;
    QDate m_selectedDate;
    CRecMonthResult m_monthResult;
};
