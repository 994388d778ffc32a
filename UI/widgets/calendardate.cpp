/*
 * Shows one month as a grid of day buttons, seven to a row, with a keyboard cursor, a selected day
 * or range, and recording marks under the days. Every page change goes through slotPageChanged,
 * which fills m_cellDates; button states, cursor and marks are all derived from those dates.
 * Clicks and the Enter or Space key meet in slotClicked, which stores the day and emits
 * selectDate. The setters for selection, range and range mode do not restyle the buttons, so
 * slotBtnStatus has to run before their effect is seen.
 */
#include "calendardate.h"

#include "repolish.h"

#include "core/syslog.h"
#include "widgets/focusoutline.h"

#include <QtCore/QLocale>

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>

// ---- CDateBtn -----------------------------------------------------------------

CDateBtn::CDateBtn(QWidget* parent) : QPushButton(parent)
{
    setMouseTracking(true);
    // Picked on a click, by the mouse or by Space and Enter alike.
    connect(this, &QPushButton::clicked, this, [this] { emit sigClicked(m_eProperty, text()); });
}

// One record shared by the date buttons of all calendars in the process. It is not cleared when
// the pointer leaves, so it names the day last moved over, not necessarily one under the pointer
// now.
CDateBtn::Hover& CDateBtn::LastHover()
{
    static Hover hover;
    return hover;
}

// The day is recorded before the base class runs. QPushButton ignores a move without a pressed
// button, so the event then goes up to the calendar, whose mouseMoveEvent reads this record.
void CDateBtn::mouseMoveEvent(QMouseEvent* event)
{
    LastHover().strText = text();
    LastHover().eProperty = m_eProperty;
    QPushButton::mouseMoveEvent(event);
}

// Entering and leaving make the calendar check the states of its cells again, through
// slotBtnStatus.
void CDateBtn::enterEvent(QEvent* event)
{
    emit sigUpdateStatus();
    QPushButton::enterEvent(event);
}

void CDateBtn::leaveEvent(QEvent* event)
{
    emit sigUpdateStatus();
    QPushButton::leaveEvent(event);
}

// ---- CalendarDate ---------------------------------------------------------------

CalendarDate::CalendarDate(QWidget* parent)
    : QWidget(parent),
      m_rangeBegin(QDate::currentDate()),
      m_rangeEnd(QDate::currentDate()),
      m_selectedDate(QDate::currentDate())
{
    InitButtons();
}

// Creates the buttons once; later pages only change their text, kind and state. The cells have no
// dates until a page is set.
void CalendarDate::InitButtons()
{
    setFocusPolicy(Qt::TabFocus);
    m_pCursorMark = new FocusOutline::FocusMark(this);
    m_pLayout = new QGridLayout(this);
    m_pLayout->setVerticalSpacing(6);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setContentsMargins(10, 0, 10, 0);
    for (int i = 0; i < kCells; ++i) {
        auto* btn = new CDateBtn(this);
        btn->m_eProperty = DATEBTN_CUR_MONTH;
        btn->setMouseTracking(true);
        btn->setObjectName(QStringLiteral("CDateBtnInCalendar"));
        // Cells are numbered row by row: cell 17 lands in row 2, column 3.
        m_pLayout->addWidget(btn, i / 7, i % 7);
        connect(btn, &CDateBtn::sigClicked, this, &CalendarDate::slotClicked);
        connect(btn, &CDateBtn::sigUpdateStatus, this, &CalendarDate::slotBtnStatus);
        // The page is the one Tab stop; its cursor day is framed.
        btn->setFocusPolicy(Qt::NoFocus);
        m_buttons[i] = btn;
    }
}

// Asking for the page already shown does nothing and emits nothing, so a receiver of
// currentPageChanged may call back with the same page without looping. Button states are left to
// the caller, as MoveCursor does with slotBtnStatus.
void CalendarDate::SetCurrentPage(int nYear, int nMonth)
{
    if (nYear == m_nYear && nMonth == m_nMonth)
        return;
    m_nYear = nYear;
    m_nMonth = nMonth;
    slotPageChanged(nYear, nMonth);
}

// Day numbers are computed from the arguments, cell dates from m_nYear and m_nMonth. Both must
// name the same page, so callers update the members first.
void CalendarDate::slotPageChanged(int nYear, int nMonth)
{
    const QDate first(nYear, nMonth, 1);
    if (!first.isValid()) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid page [%1-%2]").arg(nYear).arg(nMonth));
        return;
    }
    // The first row always shows at least one day of the previous month.
    int lead = first.dayOfWeek() - 1;
    // lead is the number of cells before day 1, with Monday in the first column: 1 for a month
    // starting on Tuesday, 6 for Sunday, and 7 instead of 0 for Monday.
    if (lead == 0)
        lead = 7;
    const int n = first.daysInMonth();
    const QDate prevFirst = first.addMonths(-1);
    const QDate nextFirst = first.addMonths(1);
    const int p = prevFirst.daysInMonth();
    const QDate pageFirst(m_nYear, m_nMonth, 1);
    const QDate pagePrev = pageFirst.addMonths(-1);
    const QDate pageNext = pageFirst.addMonths(1);
    Q_UNUSED(nextFirst)

    for (int i = 0; i < kCells; ++i) {
        CDateBtn* btn = m_buttons[i];
        int day;
        if (i < lead) {
            // With 30 days in the previous month and lead 3, cells 0 to 2 show 28, 29 and 30.
            day = p - lead + 1 + i;
            btn->m_eProperty = DATEBTN_PREV_MONTH;
            m_cellDates[i] = QDate(pagePrev.year(), pagePrev.month(), day);
        } else if (i < lead + n) {
            day = i - lead + 1;
            btn->m_eProperty = DATEBTN_CUR_MONTH;
            m_cellDates[i] = QDate(pageFirst.year(), pageFirst.month(), day);
        } else {
            // With lead 3 and 31 days, cell 33 is day 31, cell 34 becomes day 1 of the next month
            // and cell 41 day 8.
            day = i - lead - n + 1;
            btn->m_eProperty = DATEBTN_NEXT_MONTH;
            m_cellDates[i] = QDate(pageNext.year(), pageNext.month(), day);
        }
        btn->setText(QString::number(day));
    }
    // Needs the finished m_cellDates, since the cursor's button is found by its date.
    PlaceCursor();
    update();
    emit currentPageChanged(nYear, nMonth);
}

void CalendarDate::PrevYear()
{
    --m_nYear;
    slotPageChanged(m_nYear, m_nMonth);
    slotBtnStatus();
}

void CalendarDate::NextYear()
{
    ++m_nYear;
    slotPageChanged(m_nYear, m_nMonth);
    slotBtnStatus();
}

void CalendarDate::PrevMonth()
{
    // From January 2024 the month drops to 0, becomes 12, and the year goes back to 2023.
    if (--m_nMonth < 1) {
        m_nMonth = 12;
        --m_nYear;
    }
    slotPageChanged(m_nYear, m_nMonth);
    slotBtnStatus();
}

void CalendarDate::NextMonth()
{
    // From December 2023 the month reaches 13, becomes 1, and the year moves on to 2024.
    if (++m_nMonth > 12) {
        m_nMonth = 1;
        ++m_nYear;
    }
    slotPageChanged(m_nYear, m_nMonth);
    slotBtnStatus();
}

// Emits no selectDate. If the date is not on the shown page the selection is still stored, but
// PlaceCursor puts the cursor on the first of the shown month.
void CalendarDate::SetSelectedDate(const QDate& date)
{
    m_selectedDate = date;
    m_cursorDate = date;
    PlaceCursor();
}

void CalendarDate::SetSelectRange(const QDate& begin, const QDate& end)
{
    m_rangeBegin = begin;
    m_rangeEnd = end;
}

void CalendarDate::SetRangeMode(bool bRange)
{
    m_bRangeMode = bRange;
}

// Mode 1 previews a range under the pointer and needs move events with no button held, which Qt
// delivers only with mouse tracking on. Values other than 0, 1 and 2 leave tracking unchanged.
void CalendarDate::SetSelectMode(int nMode)
{
    m_nSelectMode = nMode;
    if (nMode == 0 || nMode == 2)
        setMouseTracking(false);
    else if (nMode == 1)
        setMouseTracking(true);
}

// A repaint is enough, because the marks are drawn in paintEvent and are not part of the button
// states.
void CalendarDate::SetRecMonthResult(const CRecMonthResult& result)
{
    m_monthResult = result;
    update();
}

void CalendarDate::ClearRecMonthResult()
{
    SetRecMonthResult(CRecMonthResult());
}

void CalendarDate::slotBtnStatus()
{
    for (int i = 0; i < kCells; ++i)
        RefreshButtonState(i);
}

// Later tests override earlier ones. For a range from 10 to 14 with today the 12th, days 10 and 14
// are "selected", 12 is "currentday", and 11 and 13 are "inselected". Days of the neighbouring
// months get none of these.
void CalendarDate::RefreshButtonState(int nCell)
{
    const QDate date = m_cellDates[nCell];
    if (!date.isValid())
        return;
    const char* state = date.month() == m_nMonth ? "currentMonth" : "nocurrentMonth";
    if (date.month() == m_nMonth) {
        const QDate today = QDate::currentDate();
        if (m_bRangeMode) {
            if (m_rangeBegin < date && date < m_rangeEnd)
                state = "inselected";
            if (date == today)
                state = "currentday";
            if (date == m_rangeBegin || date == m_rangeEnd)
                state = "selected";
        } else {
            if (date == today)
                state = "currentday";
            if (date == m_selectedDate)
                state = "selected";
        }
    }
    CDateBtn* btn = m_buttons[nCell];
    // Re-polishing 42 buttons on every hover is costly; only a changed look needs it.
    if (btn->property("state").toString() != QLatin1String(state))
        SetState(btn, state);
}

// Shifts from the first of the month, so addMonths has no day to shorten. On the January 2024
// page, day 31 of the previous month gives 31 December 2023. Day 0, which empty text turns into,
// gives an invalid date.
QDate CalendarDate::DateOf(DATEBTN_PROPERTY_E eProperty, int nDay) const
{
    QDate first(m_nYear, m_nMonth, 1);
    if (eProperty == DATEBTN_NEXT_MONTH)
        first = first.addMonths(1);
    else if (eProperty == DATEBTN_PREV_MONTH)
        first = first.addMonths(-1);
    return QDate(first.year(), first.month(), nDay);
}

void CalendarDate::slotClicked(DATEBTN_PROPERTY_E eProperty, QString strText)
{
    const QDate date = DateOf(eProperty, strText.toInt());
    if (!date.isValid())
        return;
    // The page is not turned, even for a day of the month before or after.
    m_selectedDate = date;
    // PlaceCursor keeps the cursor in the shown month: clicking 2 May on the April page selects 2
    // May but sets the cursor to 1 April.
    m_cursorDate = date;
    PlaceCursor();
    // Emitted before the restyling, so a range that a directly connected receiver sets in response
    // is already included in the new states.
    emit selectDate(m_selectedDate);
    slotBtnStatus();
}

// Limits the keyboard cursor in MoveCursor, both years included.
void CalendarDate::SetYearRange(int nMinYear, int nMaxYear)
{
    m_nMinYear = nMinYear;
    m_nMaxYear = nMaxYear;
}

int CalendarDate::CursorCell() const
{
    if (!m_cursorDate.isValid())
        return -1;
    for (int i = 0; i < kCells; ++i)
        if (m_cellDates[i] == m_cursorDate)
            return i;
    return -1;
}

void CalendarDate::PlaceCursor()
{
    // A negative year means that no page has been set yet.
    if (m_nYear < 0)
        return;
    const auto onPage = [this](const QDate& d) { return d.isValid() && d.year() == m_nYear && d.month() == m_nMonth; };
    // A cursor on the page is kept; otherwise the selected day is taken if it is on the page, else
    // the first of the month.
    if (!onPage(m_cursorDate))
        m_cursorDate = onPage(m_selectedDate) ? m_selectedDate : QDate(m_nYear, m_nMonth, 1);
    const int cursor = CursorCell();
    m_pCursorMark->Follow(cursor >= 0 ? m_buttons[cursor] : nullptr, true);
    // Focus stays on the calendar, not on its buttons, so the cursor's date is offered to screen
    // readers as the calendar's name.
    setAccessibleName(QLocale().toString(m_cursorDate, QLocale::LongFormat));
}

// Returns true for every navigation key, even if the move is refused, so that the key is not
// passed on to the parent. False means the key is not a navigation key.
bool CalendarDate::MoveCursor(int nKey)
{
    QDate to = m_cursorDate;
    switch (nKey) {
    case Qt::Key_Left:
        to = to.addDays(-1);
        break;
    case Qt::Key_Right:
        to = to.addDays(1);
        break;
    case Qt::Key_Up:
        to = to.addDays(-7);
        break;
    case Qt::Key_Down:
        to = to.addDays(7);
        break;
    case Qt::Key_Home:
        to = QDate(to.year(), to.month(), 1);
        break;
    case Qt::Key_End:
        to = QDate(to.year(), to.month(), to.daysInMonth());
        break;
    case Qt::Key_PageUp:
        // addMonths shortens the day where needed: from 31 March 2024 the cursor goes to 29
        // February.
        to = to.addMonths(-1);
        break;
    case Qt::Key_PageDown:
        to = to.addMonths(1);
        break;
    default:
        return false;
    }
    if (!to.isValid() || to.year() < m_nMinYear || to.year() > m_nMaxYear)
        return true;
    // Stored before the page turns; PlaceCursor would otherwise find the old date off the new page
    // and pick a different day.
    m_cursorDate = to;
    // Turning the page keeps the cursor: it is on the new page.
    if (to.year() != m_nYear || to.month() != m_nMonth)
        SetCurrentPage(to.year(), to.month());
    slotBtnStatus();
    PlaceCursor();
    return true;
}

void CalendarDate::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is ignored so that arrows and Enter on the keypad work too. Combinations
    // with other modifiers go to the base class.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (MoveCursor(event->key()))
            return;
        const int key = event->key();
        // Auto-repeat is left out, so holding the key down picks the day once.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat()) {
            const int cell = CursorCell();
            if (cell >= 0)
                slotClicked(m_buttons[cell]->m_eProperty, m_buttons[cell]->text());
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void CalendarDate::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_pCursorMark->Refresh();
}

void CalendarDate::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_pCursorMark->Refresh();
}

// An invalid colour means no mark. Marks appear only outside range mode, for days of the shown
// month, and only if the stored result is for that same month and year.
QColor CalendarDate::RecordMarkColor(int nCell) const
{
    const QDate date = m_cellDates[nCell];
    if (!date.isValid() || m_bRangeMode || date.month() != m_nMonth || date.year() != m_nYear)
        return QColor();
    if (date.year() != m_monthResult.nYear || date.month() != m_monthResult.nMonth)
        return QColor();
    // Indexed by the day of the month itself, so day 1 reads entry 1 and entry 0 is not used here.
    const int status = m_monthResult.nDayStatus[date.day()];
    if (status == 1)
        return QColor(QStringLiteral("#F06178"));
    if (status == 2)
        return QColor(QStringLiteral("#519AED"));
    return QColor();
}

// Centres a 4-pixel dot 2 pixels below the button, just filling the 6-pixel row spacing. For a
// button with left 10, width 40 and bottom 29 the dot starts at x 28, y 32 and ends at y 35.
QRect CalendarDate::RecordMarkRect(int nCell) const
{
    const QRect btn = m_buttons[nCell]->geometry();
    return QRect(btn.left() + btn.width() / 2 - 2, btn.bottom() + 1 + 2, 4, 4);
}

// The marks are drawn on the calendar itself, where child buttons would cover them, so they have
// to lie in the gaps between rows.
void CalendarDate::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kCells; ++i) {
        const QColor color = RecordMarkColor(i);
        if (!color.isValid())
            continue;
        painter.setPen(color);
        painter.setBrush(color);
        painter.drawEllipse(RecordMarkRect(i));
    }
    painter.end();
    QWidget::paintEvent(event);
}

void CalendarDate::showEvent(QShowEvent* event)
{
    // Brings the states up to date with whatever the setters, or a new day, changed while the
    // calendar was hidden.
    slotBtnStatus();
    QWidget::showEvent(event);
}

void CalendarDate::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bRangeMode && m_nSelectMode == 1) {
        const CDateBtn::Hover& hover = CDateBtn::LastHover();
        const QDate hovered = DateOf(hover.eProperty, hover.strText.toInt());
        // Nothing hovered yet: no preview rather than a range from an invalid date.
        if (hovered.isValid() && m_selectedDate.isValid()) {
            // Both ends start at the selected day and one moves to the hovered day, so begin never
            // follows end. With day 10 selected, hovering 6 gives 6 to 10 and hovering 13 gives 10
            // to 13.
            m_rangeBegin = m_rangeEnd = m_selectedDate;
            if (hovered < m_selectedDate)
                m_rangeBegin = hovered;
            else
                m_rangeEnd = hovered;
            emit sigupdate(m_rangeBegin, m_rangeEnd);
        }
    }
    QWidget::mouseMoveEvent(event);
}
