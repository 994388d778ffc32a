/*
 * Joins two ways of entering a date: a popup calendar and, when switched on, whole dates typed as
 * text. Presses on the text arrive through eventFilter and other presses through mousePressEvent;
 * both end in TogglePopup, which has the calendar made on first use and receives its choice
 * through the two On... slots. Typed characters go from keyPressEvent into the line edit, and
 * validate and dateTimeFromText both rely on TypedDate, so a text accepted as a whole date is also
 * read as that date.
 */
#include "customdatetimeedit.h"

#include "custom_calendar.h"
#include "typedtime.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLineEdit>

CustomDateTimeEdit::CustomDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    // The text takes the presses on it: those open the calendar too.
    lineEdit()->installEventFilter(this);
    TypedTime::SelectSectionOnClick(this);
}

// Settings made before the calendar exists wait in members and are applied here; the setters pass
// later changes on themselves. A new calendar setting needs both paths. The const_cast is there
// because the calendar needs a non-const parent and receiver.
CustomCalendar* CustomDateTimeEdit::Calendar() const
{
    if (!m_pCalendar) {
        auto* self = const_cast<CustomDateTimeEdit*>(this);
        m_pCalendar = new CustomCalendar(self, true);
        m_pCalendar->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        m_pCalendar->setFixedSize(239, 330);
        // -1 means SetTimeType was not called, and the calendar is left with its own default.
        if (m_nTimeType >= 0)
            m_pCalendar->SetTimeType(m_nTimeType);
        if (m_bDefaultRange) {
            m_pCalendar->SetMinYear(2001);
            m_pCalendar->SetMaxYear(2036);
        }
        connect(m_pCalendar, &CustomCalendar::calendar_clicked, self, &CustomDateTimeEdit::OnEditDateChanged);
        connect(m_pCalendar, &CustomCalendar::selected_datetime, self, &CustomDateTimeEdit::OnSelectedDateTime);
        m_pCalendar->installEventFilter(self);
    }
    return m_pCalendar;
}

bool CustomDateTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A press opens the calendar, which would keep what is typed next.
    if (watched == m_pCalendar && TypedTime::PassFromPopup(m_pCalendar, this, event))
        return true;
    // The press is not consumed: the line edit still gets it and places its cursor.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress && isEnabled())
        TogglePopup();
    return QDateTimeEdit::eventFilter(watched, event);
}

// Only stored here; TogglePopup hands the mode to the calendar at the next press.
void CustomDateTimeEdit::SetCalendarMode(int nMode)
{
    m_nMode = nMode;
}

void CustomDateTimeEdit::SetTimeType(int nType)
{
    m_nTimeType = nType;
    if (m_pCalendar)
        m_pCalendar->SetTimeType(nType);
}

// Passing false does nothing and does not lift a range set earlier.
void CustomDateTimeEdit::SetDefaultRange(bool bDefault)
{
    if (!bDefault)
        return;
    setDateTimeRange(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    m_bDefaultRange = true;
    if (m_pCalendar) {
        m_pCalendar->SetMinYear(2001);
        m_pCalendar->SetMaxYear(2036);
    }
}

void CustomDateTimeEdit::SetWholeDateTyping(bool bOn)
{
    m_bWholeDates = bOn;
    // The value is taken when typing ends (Enter, leaving the field), not
    // after every key: "1990" is a whole year before "19900307" is typed on.
    setKeyboardTracking(!bOn);
}

void CustomDateTimeEdit::keyPressEvent(QKeyEvent* event)
{
    // Digits and separators go into the text as typed, over the selection,
    // rather than into the section under the cursor.
    static const QRegularExpression typing(QStringLiteral("^[0-9/.\\-]$"));
    if (m_bWholeDates && !isReadOnly() && typing.match(event->text()).hasMatch()) {
        // insert() runs the edit's validation on the new text and takes the character back if the
        // result is Invalid, so validate must let unfinished dates through.
        lineEdit()->insert(event->text());
        event->accept();
        return;
    }
    if (m_bWholeDates && event->matches(QKeySequence::SelectAll)) {
        lineEdit()->selectAll();
        event->accept();
        return;
    }
    if (m_bWholeDates && !isReadOnly() && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
        if (event->key() == Qt::Key_Backspace)
            lineEdit()->backspace();
        else
            lineEdit()->del();
        event->accept();
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

// Returns a null date for text that is no whole date or lies outside the edit's range; nothing is
// clamped.
QDate CustomDateTimeEdit::TypedDate(const QString& strText) const
{
    const QString text = strText.trimmed();
    QDate typed;
    if (text.size() == 4 && text.toInt() > 0) {
        // A year alone: the month and day shown stay, 1 January when none is.
        const QDate shown = date() > minimumDate() || specialValueText().isEmpty() ? date() : QDate(text.toInt(), 1, 1);
        // The day is cut to the month's length in the typed year: with 29 February 2024 shown,
        // "1990" gives 28 February 1990.
        typed = QDate(text.toInt(), shown.month(), qMin(shown.day(), QDate(text.toInt(), shown.month(), 1).daysInMonth()));
    } else {
        // The first format that fits wins. Separators cannot be mixed: "1990/3-7" fits none of
        // them.
        for (const char* format : {"yyyyMMdd", "yyyy/M/d", "yyyy-M-d", "yyyy.M.d"}) {
            typed = QDate::fromString(text, QLatin1String(format));
            if (typed.isValid())
                break;
        }
    }
    return typed.isValid() && typed >= minimumDate() && typed <= maximumDate() ? typed : QDate();
}

// With 1990 in range, "19900307" passes through "1990" (a whole year), "19900" (Intermediate) and
// the full date. The partial pattern allows ten characters, the length of "1990-03-07".
QValidator::State CustomDateTimeEdit::validate(QString& input, int& pos) const
{
    const QValidator::State state = QDateTimeEdit::validate(input, pos);
    if (!m_bWholeDates || state == QValidator::Acceptable)
        return state;
    if (TypedDate(input).isValid())
        return QValidator::Acceptable;
    // Part of a date being typed: kept until it is whole or the edit is left.
    static const QRegularExpression partial(QStringLiteral("^\\s*[0-9][0-9/.\\-]{0,9}$"));
    return partial.match(input).hasMatch() ? QValidator::Intermediate : state;
}

// Whole dates are tried before the base class's parsing and get midnight as their time.
QDateTime CustomDateTimeEdit::dateTimeFromText(const QString& text) const
{
    if (m_bWholeDates) {
        const QDate typed = TypedDate(text);
        if (typed.isValid())
            return QDateTime(typed, QTime(0, 0));
    }
    return QDateTimeEdit::dateTimeFromText(text);
}

void CustomDateTimeEdit::SetPopupAbove(bool bAbove)
{
    m_bPopupAbove = bAbove;
}

// setDate keeps the edit's time of day, whereas OnSelectedDateTime replaces both date and time.
void CustomDateTimeEdit::OnEditDateChanged(QDate date)
{
    setDate(date);
    if (m_nMode == 1 && m_pCalendar)
        m_pCalendar->hide();
}

void CustomDateTimeEdit::OnSelectedDateTime(QDateTime dt)
{
    setDateTime(dt);
}

// The base class is not called, so a press on the arrow buttons toggles the calendar instead of
// stepping the value.
void CustomDateTimeEdit::mousePressEvent(QMouseEvent*)
{
    TogglePopup();
}

void CustomDateTimeEdit::TogglePopup()
{
    // Must come first: Calendar() creates the object that the lines below reach through
    // m_pCalendar.
    Calendar()->SetMode(m_nMode);
    if (m_nMode == 1)
        m_pCalendar->setFixedSize(239, 240);
    if (m_pCalendar->isVisible()) {
        m_pCalendar->hide();
        return;
    }
    QDateTime dt = dateTime();
    m_pCalendar->PrepareShow(dt);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // Uses the calendar's height, so the size has to be settled before. With the edit's top at 500
    // and a height of 240, the popup above starts at 260.
    const int y = m_bPopupAbove ? origin.y() - m_pCalendar->height() : origin.y() + height();
    m_pCalendar->move(origin.x(), y);
    m_pCalendar->show();
    m_pCalendar->raise();
}
