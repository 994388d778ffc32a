/*
 * Couples two date-time edits and a pop-up picker into one begin-end field. The calendar button
 * hands the edits' values to the range calendar, or to the month picker for time type 4, and the
 * picker's signal writes the choice back into the edits. Hover and focus meet in the frame: its
 * enter and leave events, the edits' focus events caught by the event filter and the pop-ups'
 * closed signal set its state, and statusChange passes the look on to the inner controls.
 */
#include "cscopeselectwgt.h"
#include "typedtime.h"

#include "custom_doublecalendar.h"
#include "custom_doublemonth.h"
#include "repolish.h"

#include <QtCore/QEvent>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// ---- CDateTimeFrame ---------------------------------------------------------------

CDateTimeFrame::CDateTimeFrame(QWidget* parent) : QFrame(parent)
{
    SetState(this, "normal");
}

void CDateTimeFrame::SetHovered(bool bHovered)
{
    // Only records the flag. slotStatusChange calls this after each statusChange, and enterEvent
    // and leaveEvent read it to tell whether the highlight is already on.
    m_bHovered = bHovered;
}

void CDateTimeFrame::enterEvent(QEvent* event)
{
    // The focus look wins over hover: while an edit has the focus, the pointer coming or going
    // changes nothing.
    if (isEnabled() && !m_bFocused && !m_bHovered) {
        SetState(this, "hover");
        emit statusChange(true);
    }
    QFrame::enterEvent(event);
}

void CDateTimeFrame::leaveEvent(QEvent* event)
{
    if (isEnabled() && !m_bFocused && m_bHovered) {
        SetState(this, "normal");
        emit statusChange(false);
    }
    QFrame::leaveEvent(event);
}

void CDateTimeFrame::slotSetProperty(bool bNormal)
{
    if (!isEnabled())
        return;
    if (bNormal) {
        setProperty("state", QStringLiteral("normal"));
        // Through slotStatusChange this also clears the hovered flag, so a pointer still inside
        // lights the frame again only when it next enters.
        emit statusChange(false);
    } else {
        setProperty("state", QStringLiteral("focus"));
        emit statusChange(true);
    }
    m_bFocused = !bNormal;
    Repolish(this);
}

// ---- CScopeSelectWgt --------------------------------------------------------------

namespace {
const char* FormatOf(int nType)
{
    switch (nType) {
    case 1:
        return "yyyy-MM-dd hh:mm";
    case 2:
        return "yyyy-MM-dd hh";
    case 3:
        return "yyyy-MM-dd";
    case 4:
        return "yyyy-MM";
    // Type 0 and any number not listed above show seconds.
    default:
        return "yyyy-MM-dd hh:mm:ss";
    }
}
} // namespace

CScopeSelectWgt::CScopeSelectWgt(QWidget* parent) : QWidget(parent)
{
    // The row.
    m_pForm = new Form;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CScopeSelectWgt"));
    resize(308, 34);
    setWindowTitle(QStringLiteral("CScopeSelectWgt"));
    m_pForm->pOuter = new QHBoxLayout(this);
    m_pForm->pOuter->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_pForm->pOuter->setSpacing(0);
    m_pForm->pOuter->setContentsMargins(0, 0, 0, 0);
    m_pFrame = m_pForm->pScope = new CDateTimeFrame(this);
    m_pFrame->setObjectName(QStringLiteral("oScopeWgt"));
    m_pFrame->setFixedHeight(25);
    m_pFrame->setMinimumSize(0, 25);
    m_pFrame->setMaximumSize(QWIDGETSIZE_MAX, 25);
    m_pFrame->setFrameShape(QFrame::StyledPanel);
    m_pFrame->setFrameShadow(QFrame::Raised);
    m_pFrame->setToolTip(QString());
    m_pForm->pOuter->addWidget(m_pFrame);

    m_pBtnCalendar = new QPushButton(m_pFrame);
    m_pLabel = new QLabel(m_pFrame);
    m_pBeginEdit = new QDateTimeEdit(m_pFrame);
    m_pEndEdit = new QDateTimeEdit(m_pFrame);
    const QDateTime minimum(QDate(2001, 1, 1), QTime(0, 0, 0));
    const QDateTime maximum(QDate(2036, 12, 31), QTime(23, 59, 59));
    for (QDateTimeEdit* edit : {m_pBeginEdit, m_pEndEdit}) {
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        edit->setMinimumDateTime(minimum);
        edit->setMaximumDateTime(maximum);
        TypedTime::SelectSectionOnClick(edit);
    }
    m_pLabel->setText(QStringLiteral("~"));
    m_pBeginEdit->setAccessibleName(tr("Start Time"));
    m_pEndEdit->setAccessibleName(tr("End Time"));
    m_pLabel->setObjectName(QStringLiteral("ScopeWgtLblInSelectWgt"));
    m_pBtnCalendar->setObjectName(QStringLiteral("btnCalendarInSelectWgt"));

    auto* row = new QHBoxLayout(m_pFrame);
    row->insertWidget(0, m_pBeginEdit);
    row->insertWidget(1, m_pLabel);
    row->insertWidget(2, m_pEndEdit);
    row->insertWidget(3, m_pBtnCalendar);
    row->setContentsMargins(1, 1, 1, 1);

    // The signal is not connected yet, so the controls get their first state by a direct call.
    slotStatusChange(false);

    m_nTimeType = 0;
    ApplyTimeFormat();
    // Both values are set before the connections below, so building the field emits no
    // timeChanged.
    m_pBeginEdit->setDateTime(QDateTime::currentDateTime());
    m_pEndEdit->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));

    m_pBeginEdit->installEventFilter(this);
    m_pEndEdit->installEventFilter(this);
    connect(m_pBtnCalendar, &QPushButton::clicked, this, &CScopeSelectWgt::slotShowCalendar);
    connect(m_pBeginEdit, &QDateTimeEdit::dateTimeChanged, this, &CScopeSelectWgt::timeChanged);
    connect(m_pEndEdit, &QDateTimeEdit::dateTimeChanged, this, &CScopeSelectWgt::timeChanged);
    connect(m_pFrame, &CDateTimeFrame::statusChange, this, &CScopeSelectWgt::slotStatusChange);
}

CScopeSelectWgt::~CScopeSelectWgt()
{
    // Frees the struct alone; the layout and the frame it points to are children of this widget
    // and go with it.
    delete m_pForm;
}

namespace {
const Qt::WindowFlags kScopePopup = Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
}

CDoubleCalendar* CScopeSelectWgt::RangeCalendar() const
{
    if (!m_pCalendar) {
        // The getter is const, but the pop-up needs a non-const parent and receiver; the pointer
        // itself is mutable.
        auto* self = const_cast<CScopeSelectWgt*>(this);
        m_pCalendar = new CDoubleCalendar(self);
        // Setting the parent again with window flags makes the child a top-level pop-up that this
        // field still owns.
        m_pCalendar->setParent(self, kScopePopup);
        connect(m_pCalendar, QOverload<QDate, QDate>::of(&CDoubleCalendar::current_time), self,
                &CScopeSelectWgt::OnScopeSelectedDate);
        connect(m_pCalendar, QOverload<QDateTime, QDateTime>::of(&CDoubleCalendar::current_time), self,
                &CScopeSelectWgt::OnScopeSelectedDateTime);
        // The flag carried by closed goes straight to the frame, where true brings back the normal
        // look.
        connect(m_pCalendar, &CDoubleCalendar::closed, m_pFrame, &CDateTimeFrame::slotSetProperty);
    }
    return m_pCalendar;
}

CDoubleMonth* CScopeSelectWgt::MonthPicker() const
{
    if (!m_pMonth) {
        auto* self = const_cast<CScopeSelectWgt*>(this);
        m_pMonth = new CDoubleMonth(self);
        m_pMonth->setParent(self, kScopePopup);
        m_pMonth->setFixedSize(400, 200);
        connect(m_pMonth, &CDoubleMonth::closed, m_pFrame, &CDateTimeFrame::slotSetProperty);
        // Months come back through the same slot as a choice of days, as a begin and an end date.
        connect(m_pMonth, &CDoubleMonth::sigSelectMonth, self, &CScopeSelectWgt::OnScopeSelectedDate);
    }
    return m_pMonth;
}

void CScopeSelectWgt::ApplyTimeFormat()
{
    const QString format = QLatin1String(FormatOf(m_nTimeType));
    m_pBeginEdit->setDisplayFormat(format);
    m_pEndEdit->setDisplayFormat(format);
}

void CScopeSelectWgt::SetTimeRange(const QDateTime& begin, const QDateTime& end)
{
    ApplyTimeFormat();
    // An invalid value leaves its edit as it was, so one end can be set alone.
    if (begin.isValid())
        m_pBeginEdit->setDateTime(begin);
    if (end.isValid())
        m_pEndEdit->setDateTime(end);
}

bool CScopeSelectWgt::GetTimeRange(QDateTime& begin, QDateTime& end)
{
    ApplyTimeFormat();
    begin = m_pBeginEdit->dateTime();
    end = m_pEndEdit->dateTime();
    return true;
}

void CScopeSelectWgt::SetTimeType(int nType)
{
    // The edits keep their old format until ApplyTimeFormat next runs, while slotShowCalendar
    // picks its pop-up by the new type at once.
    m_nTimeType = nType;
}

void CScopeSelectWgt::slotDateFormatChanged()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pBeginEdit, m_pEndEdit, m_pLabel, m_pBtnCalendar})
        Repolish(w);
}

void CScopeSelectWgt::slotShowCalendar()
{
    // pos() is relative to the parent, so the parent has to map it; without a parent the widget
    // maps its own origin. A field at (100, 200) on the screen, 34 high, drops its pop-up at (100,
    // 234).
    const QPoint below = parentWidget() ? parentWidget()->mapToGlobal(pos()) : mapToGlobal(QPoint(0, 0));
    const QPoint at(below.x(), below.y() + height());
    if (m_nTimeType == 4) {
        CDoubleMonth* month = MonthPicker();
        month->SetMonthRange(m_pBeginEdit->date(), m_pEndEdit->date());
        month->move(at);
        month->show();
        month->raise();
        return;
    }
    CDoubleCalendar* calendar = RangeCalendar();
    calendar->setFixedSize(480, m_nTimeType == 3 ? 250 : 330);
    calendar->SetTimeType(m_nTimeType);
    QDateTime begin = m_pBeginEdit->dateTime();
    QDateTime end = m_pEndEdit->dateTime();
    calendar->SetDateTimeRange(begin, end);
    // With the calendar already up, the call closes it instead, after handing it the current
    // range.
    if (calendar->isVisible()) {
        calendar->hide();
        return;
    }
    calendar->move(at);
    calendar->show();
    calendar->raise();
}

void CScopeSelectWgt::OnScopeSelectedDate(QDate begin, QDate end)
{
    ApplyTimeFormat();
    m_pBeginEdit->setDateTime(QDateTime(begin, QTime(0, 0, 0)));
    // The end gets midnight too: choosing the 3rd to the 5th leaves the 5th at 00:00:00 in the end
    // edit, not the last second of that day.
    m_pEndEdit->setDateTime(QDateTime(end, QTime(0, 0, 0)));
}

void CScopeSelectWgt::OnScopeSelectedDateTime(QDateTime begin, QDateTime end)
{
    ApplyTimeFormat();
    // Each edit that changes sends its own timeChanged, so one choice can reach listeners twice,
    // the first time with the old end.
    m_pBeginEdit->setDateTime(begin);
    m_pEndEdit->setDateTime(end);
}

void CScopeSelectWgt::slotStatusChange(bool bOn)
{
    // Focus arrives here as true as well, so the inner controls show "hover" while the frame
    // itself shows "focus".
    const char* state = bOn ? "hover" : "normal";
    const std::initializer_list<QWidget*> controls{m_pBeginEdit, m_pEndEdit, m_pLabel, m_pBtnCalendar};
    for (QWidget* w : controls)
        w->setProperty("state", QLatin1String(state));
    for (QWidget* w : controls)
        Repolish(w);
    m_pFrame->SetHovered(bOn);
}

bool CScopeSelectWgt::eventFilter(QObject* watched, QEvent* event)
{
    // Going from one edit to the other brings FocusOut before FocusIn, so the frame passes through
    // normal and ends in focus. The events are only watched; the edits still handle them.
    if (watched == m_pBeginEdit || watched == m_pEndEdit) {
        if (event->type() == QEvent::FocusIn)
            m_pFrame->slotSetProperty(false);
        else if (event->type() == QEvent::FocusOut)
            m_pFrame->slotSetProperty(true);
    }
    return QWidget::eventFilter(watched, event);
}
