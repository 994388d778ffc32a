#include "custom_doublecalendar.h"
#include "typedtime.h"

#include "calendardate.h"
#include "customtimeedit.h"

#include "core/syslog.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {
const char kDoubleCalendarSource[] = "UI/custom_doublecalendar";

const char* const kMonths[] = {QT_TRANSLATE_NOOP("CDoubleCalendar", "Jan"), QT_TRANSLATE_NOOP("CDoubleCalendar", "Feb"),
                               QT_TRANSLATE_NOOP("CDoubleCalendar", "Mar"), QT_TRANSLATE_NOOP("CDoubleCalendar", "Apr"),
                               QT_TRANSLATE_NOOP("CDoubleCalendar", "May"), QT_TRANSLATE_NOOP("CDoubleCalendar", "Jun"),
                               QT_TRANSLATE_NOOP("CDoubleCalendar", "Jul"), QT_TRANSLATE_NOOP("CDoubleCalendar", "Aug"),
                               QT_TRANSLATE_NOOP("CDoubleCalendar", "Sep"), QT_TRANSLATE_NOOP("CDoubleCalendar", "Oct"),
                               QT_TRANSLATE_NOOP("CDoubleCalendar", "Nov"), QT_TRANSLATE_NOOP("CDoubleCalendar", "Dec")};

QStringList MonthCaptions()
{
    QStringList list;
    for (const char* month : kMonths)
        list << QCoreApplication::translate("CDoubleCalendar", month);
    return list;
}

bool YearInRange(const QDateTime& dt)
{
    return dt.isValid() && dt.date().year() >= 2001 && dt.date().year() <= 2036;
}
} // namespace

CDoubleCalendar::CDoubleCalendar(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    m_listMonth = MonthCaptions();
    m_nClickState = 0;
    m_nTimeType = 0;
    m_rangeBegin = m_rangeEnd = QDate::currentDate();

    for (QDateEdit* edit : {m_pStartDate, m_pEndDate}) {
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setDateRange(QDate(2001, 1, 1), QDate(2036, 12, 31));
    }
    m_pStartTime->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    m_pEndTime->setDisplayFormat(QStringLiteral("hh:mm:ss"));

    m_pLeftGrid->SetRangeMode(true);
    m_pRightGrid->SetRangeMode(true);
    const QDate today = QDate::currentDate();
    const QDate next = QDate(today.year(), today.month(), 1).addMonths(1);
    m_pLeftGrid->SetCurrentPage(today.year(), today.month());
    m_pRightGrid->SetCurrentPage(next.year(), next.month());

    connect(m_pYearPrev, &QPushButton::clicked, this, &CDoubleCalendar::slotBtnYearPre);
    connect(m_pYearNext, &QPushButton::clicked, this, &CDoubleCalendar::slotBtnYearNext);
    connect(m_pMonthPrev, &QPushButton::clicked, this, &CDoubleCalendar::slotBtnMonthPre);
    connect(m_pMonthNext, &QPushButton::clicked, this, &CDoubleCalendar::slotBtnMonthNext);
    connect(m_pOk, &QPushButton::clicked, this, &CDoubleCalendar::OnBtnOkClick);
    connect(m_pCancel, &QPushButton::clicked, this, &CDoubleCalendar::OnBtnCancelClick);
    for (CalendarDate* grid : {m_pLeftGrid, m_pRightGrid}) {
        connect(grid, &CalendarDate::selectDate, this, &CDoubleCalendar::slotSetDate);
        connect(grid, &CalendarDate::sigupdate, this, &CDoubleCalendar::slotUpdate);
    }
    connect(m_pLeftGrid, &CalendarDate::currentPageChanged, this, &CDoubleCalendar::slotStartPageChanged);
    connect(m_pRightGrid, &CalendarDate::currentPageChanged, this, &CDoubleCalendar::slotEndPageChanged);
    // The captions are the calendar's record of the pages; write them for the first pages too.
    slotStartPageChanged(m_pLeftGrid->PageYear(), m_pLeftGrid->PageMonth());
    slotEndPageChanged(m_pRightGrid->PageYear(), m_pRightGrid->PageMonth());
    for (QPushButton* caption : {m_pLeftYear, m_pLeftMonth, m_pRightYear, m_pRightMonth})
        caption->setEnabled(false);
}

void CDoubleCalendar::BuildForm()
{
    resize(494, 320);
    setWindowTitle(QStringLiteral("CDoubleCalendar"));
    auto* root = new QVBoxLayout(this);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);
    auto* border = new QFrame(this);
    border->setObjectName(QStringLiteral("borderInPopupFrame"));
    border->setFrameShape(QFrame::StyledPanel);
    border->setFrameShadow(QFrame::Raised);
    root->addWidget(border);
    auto* rows = new QVBoxLayout(border);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);

    // Edit row.
    m_pEditRow = new QFrame(border);
    m_pEditRow->setObjectName(QStringLiteral("oFrameEdtInCalendar"));
    m_pEditRow->setFrameShape(QFrame::NoFrame);
    m_pEditRow->setFrameShadow(QFrame::Plain);
    auto* edits = new QHBoxLayout(m_pEditRow);
    edits->setSpacing(6);
    edits->setContentsMargins(5, 5, 5, 5);
    auto makeDate = [this](const char* szName) {
        auto* edit = new QDateEdit(m_pEditRow);
        edit->setObjectName(QLatin1String(szName));
        edit->setFixedHeight(25);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        TypedTime::SelectSectionOnClick(edit);
        return edit;
    };
    auto makeTime = [this](const char* szName) {
        auto* edit = new CustomTimeEdit(m_pEditRow);
        edit->setObjectName(QLatin1String(szName));
        edit->setFixedSize(109, 25);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return edit;
    };
    m_pStartDate = makeDate("oStartDateEdt");
    m_pStartTime = makeTime("oStartTimeEdt");
    auto* arrow = new QLabel(QStringLiteral(" >"), m_pEditRow);
    arrow->setObjectName(QStringLiteral("label"));
    m_pEndDate = makeDate("oEndDateEdt");
    m_pEndTime = makeTime("oEndTimeEdt");
    edits->addWidget(m_pStartDate);
    edits->addWidget(m_pStartTime);
    edits->addWidget(arrow);
    edits->addWidget(m_pEndDate);
    edits->addWidget(m_pEndTime);
    rows->addWidget(m_pEditRow);

    // Pages row.
    auto* pages = new QFrame(border);
    pages->setObjectName(QStringLiteral("oFrameInCalendar"));
    pages->setFrameShape(QFrame::StyledPanel);
    pages->setFrameShadow(QFrame::Raised);
    auto* pagesLayout = new QHBoxLayout(pages);
    pagesLayout->setSpacing(0);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    auto makeButton = [](QWidget* parentWidget, const char* szName) {
        auto* btn = new QPushButton(parentWidget);
        btn->setObjectName(QLatin1String(szName));
        btn->setFixedSize(20, 20);
        return btn;
    };
    auto makeCaption = [](QWidget* parentWidget, const char* szName) {
        auto* caption = new QPushButton(parentWidget);
        caption->setObjectName(QLatin1String(szName));
        return caption;
    };
    auto makeColumn = [&](bool bLeft) {
        auto* column = new QFrame(pages);
        column->setObjectName(bLeft ? QStringLiteral("Leftframe") : QStringLiteral("Rightframe"));
        column->setFrameShape(QFrame::StyledPanel);
        column->setFrameShadow(QFrame::Raised);
        auto* vbox = new QVBoxLayout(column);
        vbox->setSpacing(0);
        if (bLeft)
            vbox->setContentsMargins(5, 0, 0, 0);
        else
            vbox->setContentsMargins(0, 0, 5, 0);
        auto* header = new QHBoxLayout;
        header->setSpacing(4); // "2024 Feb", not "2024Feb"
        QPushButton* year = makeCaption(column, "btnYearInCalendar");
        QPushButton* month = makeCaption(column, "btnMonthInCalendar");
        if (bLeft) {
            m_pYearPrev = makeButton(column, "btnYearPrevious");
            m_pMonthPrev = makeButton(column, "btnMonthPrevious");
            header->addWidget(m_pYearPrev);
            header->addWidget(m_pMonthPrev);
        }
        header->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        header->addWidget(year);
        header->addWidget(month);
        header->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        if (!bLeft) {
            m_pMonthNext = makeButton(column, "btnMonthNext");
            m_pYearNext = makeButton(column, "btnYearNext");
            header->addWidget(m_pMonthNext);
            header->addWidget(m_pYearNext);
        }
        vbox->addLayout(header, 1);
        auto* week = new QFrame(column);
        week->setObjectName(QStringLiteral("oFrameWeekInCalendar"));
        auto* weekLayout = new QHBoxLayout(week);
        weekLayout->setSpacing(0);
        weekLayout->setContentsMargins(10, 0, 10, 0);
        const QStringList days{tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat"), tr("Sun")};
        for (int i = 0; i < 7; ++i) {
            auto* label = new QLabel(days[i], week);
            label->setAlignment(Qt::AlignCenter);
            if (i == 6)
                label->setMinimumHeight(20);
            weekLayout->addWidget(label);
        }
        vbox->addWidget(week, 1);
        auto* grid = new CalendarDate(column);
        grid->setObjectName(QStringLiteral("oCalendarDateWgt"));
        vbox->addWidget(grid, 6);
        pagesLayout->addWidget(column);
        if (bLeft) {
            m_pLeftYear = year;
            m_pLeftMonth = month;
            m_pLeftGrid = grid;
        } else {
            m_pRightYear = year;
            m_pRightMonth = month;
            m_pRightGrid = grid;
        }
    };
    makeColumn(true);
    makeColumn(false);
    rows->addWidget(pages);

    // Button row.
    m_pButtonRow = new QFrame(border);
    m_pButtonRow->setObjectName(QStringLiteral("oFrameBtnInCalendar"));
    auto* buttons = new QHBoxLayout(m_pButtonRow);
    buttons->setSpacing(6);
    buttons->setContentsMargins(5, 5, 5, 5);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pCancel = new QPushButton(tr("Cancel"), m_pButtonRow);
    m_pCancel->setObjectName(QStringLiteral("btnCancelInCalendar"));
    m_pCancel->setAutoDefault(true);
    m_pOk = new QPushButton(tr("OK"), m_pButtonRow);
    m_pOk->setObjectName(QStringLiteral("btnOkInCalendar"));
    m_pOk->setAutoDefault(true);
    buttons->addWidget(m_pCancel);
    buttons->addWidget(m_pOk);
    rows->addWidget(m_pButtonRow);
}

int CDoubleCalendar::MonthFromName(const QString& strName)
{
    const int index = MonthCaptions().indexOf(strName);
    if (index >= 0)
        return index + 1;
    SYS_LOG_AT(LOG_LEVEL_INVALID, kDoubleCalendarSource, __LINE__, QStringLiteral("Invalid month [%1]").arg(strName));
    return 1;
}

QString CDoubleCalendar::LeftYearCaption() const { return m_pLeftYear->text(); }
QString CDoubleCalendar::LeftMonthCaption() const { return m_pLeftMonth->text(); }
QString CDoubleCalendar::RightYearCaption() const { return m_pRightYear->text(); }
QString CDoubleCalendar::RightMonthCaption() const { return m_pRightMonth->text(); }

int CDoubleCalendar::LeftYear() const
{
    return m_pLeftYear->text().left(4).toInt();
}

int CDoubleCalendar::RightYear() const
{
    return m_pRightYear->text().left(4).toInt();
}

void CDoubleCalendar::SetTimeType(int nType)
{
    if (m_pButtonRow->isHidden())
        m_pButtonRow->show();
    if (m_pEditRow->isHidden())
        m_pEditRow->show();
    m_nTimeType = nType;
    if (nType == 1 || nType == 2) {
        m_pStartTime->SetTimeType(nType);
        m_pEndTime->SetTimeType(nType);
    } else if (nType == 3) {
        m_pButtonRow->hide();
        m_pEditRow->hide();
    }
}

void CDoubleCalendar::ApplyRange(const QDate& begin, const QDate& end)
{
    for (CalendarDate* grid : {m_pLeftGrid, m_pRightGrid}) {
        grid->SetSelectRange(begin, end);
        grid->slotBtnStatus();
    }
}

void CDoubleCalendar::SetDateTimeRange(QDateTime& begin, QDateTime& end)
{
    m_nClickState = 2;
    m_pLeftGrid->SetSelectMode(2);
    m_pRightGrid->SetSelectMode(2);
    if (!YearInRange(begin))
        begin = QDateTime(QDate::currentDate(), QTime(0, 0, 0));
    if (!YearInRange(end))
        end = QDateTime::currentDateTime();
    if (end < begin)
        std::swap(begin, end);
    if (m_nTimeType != 3 && m_nTimeType != 4) {
        m_pStartDate->setDate(begin.date());
        m_pStartTime->setTime(begin.time());
        m_pEndDate->setDate(end.date());
        m_pEndTime->setTime(end.time());
    }

    const int y = begin.date().year();
    const int m = begin.date().month();
    int leftYear = y, leftMonth = m, rightYear = y, rightMonth = m + 1;
    if (y == 2036 && m == 12) {
        // The right page may not pass December 2036.
        leftMonth = 11;
        rightMonth = 12;
    } else if (m == 12) {
        rightYear = y + 1;
        rightMonth = 1;
    }
    slotStartPageChanged(leftYear, leftMonth);
    m_pLeftGrid->SetCurrentPage(leftYear, leftMonth);
    slotEndPageChanged(rightYear, rightMonth);
    m_pRightGrid->SetCurrentPage(rightYear, rightMonth);
    ApplyRange(begin.date(), end.date());
}

void CDoubleCalendar::slotSetDate(QDate date)
{
    if (m_nClickState == 1) {
        if (date > m_rangeEnd)
            m_rangeEnd = date;
        else
            m_rangeBegin = date;
        m_nClickState = 2;
    } else {
        m_rangeBegin = m_rangeEnd = date;
        m_nClickState = 1;
    }
    for (CalendarDate* grid : {m_pLeftGrid, m_pRightGrid}) {
        grid->SetSelectedDate(date);
        grid->SetSelectMode(m_nClickState);
        grid->SetSelectRange(m_rangeBegin, m_rangeEnd);
        grid->slotBtnStatus();
    }
    if (m_nTimeType == 3 && m_nClickState == 2) {
        emit current_time(m_rangeBegin, m_rangeEnd);
        close();
    } else {
        m_pStartDate->setDate(m_rangeBegin);
        m_pEndDate->setDate(m_rangeEnd);
    }
}

void CDoubleCalendar::slotUpdate(QDate begin, QDate end)
{
    ApplyRange(begin, end);
}

void CDoubleCalendar::slotBtnYearPre()
{
    const int year = LeftYear();
    if (year < 2002 || year > 2036)
        return;
    m_pLeftGrid->PrevYear();
    m_pRightGrid->PrevYear();
}

void CDoubleCalendar::slotBtnYearNext()
{
    const int year = RightYear();
    if (year < 2001 || year > 2035)
        return;
    m_pLeftGrid->NextYear();
    m_pRightGrid->NextYear();
}

void CDoubleCalendar::slotBtnMonthPre()
{
    if (!(LeftYear() > 2001 || MonthFromName(m_pLeftMonth->text()) != 1))
        return;
    m_pLeftGrid->PrevMonth();
    m_pRightGrid->PrevMonth();
}

void CDoubleCalendar::slotBtnMonthNext()
{
    if (!(RightYear() < 2036 || MonthFromName(m_pRightMonth->text()) != 12))
        return;
    m_pLeftGrid->NextMonth();
    m_pRightGrid->NextMonth();
}

void CDoubleCalendar::slotStartPageChanged(int nYear, int nMonth)
{
    m_pLeftYear->setText(tr("%1").arg(nYear));
    if (nMonth >= 1 && nMonth <= 12)
        m_pLeftMonth->setText(m_listMonth[nMonth - 1]);
}

void CDoubleCalendar::slotEndPageChanged(int nYear, int nMonth)
{
    m_pRightYear->setText(tr("%1").arg(nYear));
    if (nMonth >= 1 && nMonth <= 12)
        m_pRightMonth->setText(m_listMonth[nMonth - 1]);
}

void CDoubleCalendar::OnBtnOkClick()
{
    QDateTime begin(m_pStartDate->date(), m_pStartTime->time());
    QDateTime end(m_pEndDate->date(), m_pEndTime->time());
    // The search pages rely on begin <= end; an end edited before the begin is swapped.
    if (end < begin)
        std::swap(begin, end);
    emit current_time(begin, end);
    close();
}

void CDoubleCalendar::OnBtnCancelClick()
{
    close();
}

void CDoubleCalendar::keyPressEvent(QKeyEvent* event)
{
    // What reaches the picker was left by the field with the keyboard: a
    // date field has taken its typed text by then, a focused button has
    // pressed itself.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Days only has no OK: the second day picked ends it.
        if (!m_pButtonRow->isHidden() && m_pOk->isEnabled())
            m_pOk->click();
        return;
    }
    if (event->matches(QKeySequence::Cancel)) {
        OnBtnCancelClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CDoubleCalendar::showEvent(QShowEvent* event)
{
    emit closed(false);
    QWidget::showEvent(event);
}

void CDoubleCalendar::hideEvent(QHideEvent* event)
{
    emit closed(true);
    QWidget::hideEvent(event);
}
