#pragma once
// The month page of the kit's calendars: 42 day buttons, six weeks of seven
// days, Monday first, with the end of the previous and the start of the next
// month around the page month. Cells are styled by the "state" property.
// By keys the page is one Tab stop, as a Qt calendar is: a cursor day framed
// while the page has the keyboard, which the arrows move a day or a week,
// Home and End to the first and the last day of the month, PageUp and
// PageDown a month, turning the page where the cursor leaves it; Enter or
// Space picks the day as a click does.

#include "beans/Av.h"

#include <QtCore/QDate>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

class QGridLayout;
namespace FocusOutline {
class FocusMark;
}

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
    // The years the keys may turn the page to (the calendar's limits).
    void SetYearRange(int nMinYear, int nMaxYear);

    int PageYear() const { return m_nYear; }
    int PageMonth() const { return m_nMonth; }
    QDate SelectedDate() const { return m_selectedDate; }
    QDate RangeBegin() const { return m_rangeBegin; }
    QDate RangeEnd() const { return m_rangeEnd; }
    CDateBtn* Button(int nCell) const { return m_buttons[nCell]; }
    QDate CellDate(int nCell) const { return m_cellDates[nCell]; }
    // The day the keyboard is on, and its cell.
    QDate CursorDate() const { return m_cursorDate; }
    int CursorCell() const;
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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void slotPageChanged(int nYear, int nMonth);
    void slotClicked(DATEBTN_PROPERTY_E eProperty, QString strText);

private:
    void InitButtons();
    void RefreshButtonState(int nCell);
    // The cursor day kept on the page (the selected day, else the first of
    // the month, when it left it), framed, and named for a screen reader.
    void PlaceCursor();
    // The cursor moved by an arrow, Home, End, PageUp or PageDown; false
    // for any other key.
    bool MoveCursor(int nKey);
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
    QDate m_cursorDate;
    FocusOutline::FocusMark* m_pCursorMark = nullptr;
    int m_nMinYear = 1;
    int m_nMaxYear = 9999;
    CRecMonthResult m_monthResult;
};
