/*
 * Builds a date picker from a day page, a page for months or years, a header with arrows and, in
 * mode 2, editors with Now and OK buttons. The texts of the year and month buttons double as the
 * stored page: handlers read year and month back from them, and page changes reported by the day
 * page rewrite them. m_nPage tells what the body shows: 0 days, 1 months, 2 years. A picked day is
 * sent out at once, except in mode 2, where it fills the date editor and waits for OK. SetMode and
 * PrepareShow bring the widget to a known state for showing.
 */
#include "custom_calendar.h"
#include "typedtime.h"

#include "calendardate.h"
#include "custom_doublemonth.h"
#include "customtimeedit.h"

#include "core/syslog.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {
const char kCalendarSource[] = "UI/custom_calendar";

// A size of 0 leaves the button to its layout, as for the buttons with text; 24 makes a square
// arrow button.
QPushButton* MakeButton(QWidget* parent, const char* szName, int nSize)
{
    auto* btn = new QPushButton(parent);
    btn->setObjectName(QLatin1String(szName));
    if (nSize > 0)
        btn->setFixedSize(nSize, nSize);
    return btn;
}
} // namespace

CustomCalendar::CustomCalendar(QWidget* parent, bool bPopup) : QWidget(parent)
{
    // Comes first because the rest of the constructor works on the widgets made here.
    BuildForm(bPopup);
    setMouseTracking(true);
    // Must be filled before the first header update below, which takes the month's text from this
    // list. The position gives the month: index 0 is month 1.
    m_listMonthName = QStringList{tr("Jan"), tr("Feb"), tr("Mar"), tr("Apr"), tr("May"), tr("Jun"),
                                  tr("Jul"), tr("Aug"), tr("Sep"), tr("Oct"), tr("Nov"), tr("Dec")};
    m_nMode = 0;
    m_nPage = 0;
    m_nMaxYear = 2108;
    m_nMinYear = 1917;
    const QDate selected = m_pDateWgt->SelectedDate();
    // Gives the header its first texts. It also emits currentpage_changed, but no outside listener
    // can be connected yet, so an owner that needs the first page asks GetCurrentPage.
    OnCurCalendarPageChanged(selected.year(), selected.month());

    connect(m_pBtnYearPre, &QPushButton::clicked, this, &CustomCalendar::OnBtnYearPreClicked);
    connect(m_pBtnYearNext, &QPushButton::clicked, this, &CustomCalendar::OnBtnYearNextClicked);
    connect(m_pBtnMonthPre, &QPushButton::clicked, this, &CustomCalendar::OnBtnMonthPreClicked);
    connect(m_pBtnMonthNext, &QPushButton::clicked, this, &CustomCalendar::OnBtnMonthNextClicked);
    connect(m_pDateWgt, &CalendarDate::currentPageChanged, this, &CustomCalendar::OnCurCalendarPageChanged);
    // Two slots share this signal and run in the order of connection: selection_changed goes out
    // before calendar_clicked or the change of the date editor.
    connect(m_pDateWgt, &CalendarDate::selectDate, this, &CustomCalendar::OnCalendarSelectionChanged);
    connect(m_pDateWgt, &CalendarDate::selectDate, this, &CustomCalendar::OnCalendarDateClicked);
    connect(m_pMonthWgt, QOverload<int>::of(&CMonthWgt::sigClicked), this, &CustomCalendar::slotYearOrMonthChange);
    connect(m_pBtnYear, &QPushButton::clicked, this, &CustomCalendar::OnBtnYearClick);
    connect(m_pBtnMonth, &QPushButton::clicked, this, &CustomCalendar::OnBtnMonthClick);
    connect(m_pBtnOk, &QPushButton::clicked, this, &CustomCalendar::OnBtnOkClick);
    connect(m_pBtnMoment, &QPushButton::clicked, this, &CustomCalendar::OnMomentClick);

    // From here on these are the names that style sheets and findChild see; the ones given in
    // BuildForm no longer match.
    m_pBtnYearPre->setObjectName(QStringLiteral("btnYearPrevious"));
    m_pBtnMonthPre->setObjectName(QStringLiteral("btnMonthPrevious"));
    m_pBtnYear->setObjectName(QStringLiteral("btnYearInCalendar"));
    m_pBtnMonth->setObjectName(QStringLiteral("btnMonthInCalendar"));
    m_pYearSelectLbl->setObjectName(QStringLiteral("YearSelectLblInCalendar"));
    m_pBtnMoment->setObjectName(QStringLiteral("btnCancelInCalendar"));
    m_pBtnOk->setObjectName(QStringLiteral("btnOkInCalendar"));
    m_pDateEdt->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Limits the date editor alone. The pages follow the year limits instead, which SetMinYear and
    // SetMaxYear can move.
    m_pDateEdt->setDateRange(QDate(2001, 1, 1), QDate(2036, 12, 31));

    // The start state is that of mode 0 on the day page: no editors, no bottom buttons, and the
    // header with its year and month buttons rather than the range label.
    m_pFrameEdt->hide();
    m_pFrameBtn->hide();
    m_pMonthWgt->hide();
    m_pYearSelectLbl->hide();
}

void CustomCalendar::BuildForm(bool bPopup)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CustomCalendar"));
    resize(381, 286);
    setMinimumSize(0, 0);
    setMaximumHeight(1354);
    setWindowTitle(QString());
    setToolTip(QString());

    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_6"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::StyledPanel);
    border->setFrameShadow(QFrame::Raised);
    border->setLineWidth(0);
    // The name is the one difference between the two forms, so a style sheet can draw the border
    // of a popup differently.
    border->setObjectName(bPopup ? QStringLiteral("borderInPopupFrame") : QStringLiteral("borderNotInPopupFrame"));
    outer->addWidget(border);
    auto* rows = new QVBoxLayout(border);
    rows->setObjectName(QStringLiteral("verticalLayout_3"));
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);

    // Row 1: date and time (mode 2 only).
    m_pFrameEdt = new QFrame(border);
    m_pFrameEdt->setObjectName(QStringLiteral("oFrameEdtInCalendar"));
    auto* edits = new QHBoxLayout(m_pFrameEdt);
    edits->setObjectName(QStringLiteral("horizontalLayout_3"));
    edits->setContentsMargins(5, 5, 5, 5);
    m_pDateEdt = new QDateEdit(m_pFrameEdt);
    m_pDateEdt->setObjectName(QStringLiteral("oDateEdt"));
    m_pDateEdt->setFixedHeight(25);
    m_pDateEdt->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pDateEdt->setGroupSeparatorShown(false);
    m_pDateEdt->setCalendarPopup(false);
    TypedTime::SelectSectionOnClick(m_pDateEdt);
    edits->addWidget(m_pDateEdt);
    m_pTimeEdt = new CustomTimeEdit(m_pFrameEdt);
    m_pTimeEdt->setObjectName(QStringLiteral("oTimeEdt"));
    m_pTimeEdt->setFixedHeight(25);
    m_pTimeEdt->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pTimeEdt->setGroupSeparatorShown(false);
    m_pTimeEdt->setDisplayFormat(QStringLiteral("H:mm:ss"));
    m_pTimeEdt->setCurrentSection(QDateTimeEdit::HourSection);
    edits->addWidget(m_pTimeEdt);
    rows->addWidget(m_pFrameEdt);

    // Row 2: header and body.
    auto* frame = new QFrame(border);
    frame->setObjectName(QStringLiteral("oFrameInCalendar"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    auto* header = new QFrame(frame);
    header->setObjectName(QStringLiteral("btnFrame"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(5, 5, 5, 5);
    m_pBtnYearPre = MakeButton(header, "btnYearPre", 24);
    m_pBtnMonthPre = MakeButton(header, "btnMonthPre", 24);
    headerLayout->addWidget(m_pBtnYearPre);
    headerLayout->addWidget(m_pBtnMonthPre);
    headerLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pShowYearFrame = new QFrame(header);
    m_pShowYearFrame->setObjectName(QStringLiteral("showYearframe"));
    auto* yearLayout = new QHBoxLayout(m_pShowYearFrame);
    yearLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    yearLayout->setSpacing(6);
    yearLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnYear = MakeButton(m_pShowYearFrame, "btnYear", 0);
    m_pBtnMonth = MakeButton(m_pShowYearFrame, "btnMonth", 0);
    for (QPushButton* btn : {m_pBtnYear, m_pBtnMonth}) {
        btn->setMaximumWidth(50);
        QFont font = btn->font();
        font.setPointSize(10);
        btn->setFont(font);
        yearLayout->addWidget(btn);
    }
    // Mirrors the button's content, so an icon set on it stands to the right of the text.
    m_pBtnMonth->setLayoutDirection(Qt::RightToLeft);
    headerLayout->addWidget(m_pShowYearFrame);
    m_pYearSelectLbl = new QLabel(header);
    m_pYearSelectLbl->setObjectName(QStringLiteral("YearSelectLbl"));
    headerLayout->addWidget(m_pYearSelectLbl);
    headerLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnMonthNext = MakeButton(header, "btnMonthNext", 24);
    m_pBtnYearNext = MakeButton(header, "btnYearNext", 24);
    headerLayout->addWidget(m_pBtnMonthNext);
    headerLayout->addWidget(m_pBtnYearNext);
    // Header and body have stretch 1 and 6, and within the day page the weekday names and the days
    // are split in the same way.
    frameLayout->addWidget(header, 1);

    auto* body = new QHBoxLayout;
    body->setObjectName(QStringLiteral("horizontalLayout"));
    body->setSpacing(0);
    // Shares the body with the day frame. The handlers show one and hide the other, and this
    // widget serves both the month and the year choice.
    m_pMonthWgt = new CMonthWgt(frame);
    m_pMonthWgt->setObjectName(QStringLiteral("oMonth"));
    body->addWidget(m_pMonthWgt, 1);
    m_pFrameCalendar = new QFrame(frame);
    m_pFrameCalendar->setObjectName(QStringLiteral("frameCalendar"));
    auto* dayLayout = new QVBoxLayout(m_pFrameCalendar);
    dayLayout->setObjectName(QStringLiteral("verticalLayout"));
    dayLayout->setSpacing(0);
    dayLayout->setContentsMargins(0, 0, 0, 0);
    auto* week = new QFrame(m_pFrameCalendar);
    week->setObjectName(QStringLiteral("oFrameWeek"));
    auto* weekLayout = new QHBoxLayout(week);
    weekLayout->setObjectName(QStringLiteral("horizontalLayout_8"));
    weekLayout->setSpacing(0);
    weekLayout->setContentsMargins(10, 0, 10, 0);
    const char* const names[] = {"label_Startsun", "label_Startmon", "label_Starttue", "label_Startwed",
                                 "label_Startthu", "label_Startfri", "label_Startsat"};
    // The week starts on Monday. Go by these texts and not by the object names, which run one day
    // off: label_Startsun shows Mon.
    const QStringList days{tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat"), tr("Sun")};
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(days[i], week);
        label->setObjectName(QLatin1String(names[i]));
        label->setAlignment(Qt::AlignCenter);
        // The labels share one row, so a minimum height on a single label holds for the whole row.
        if (i == 6)
            label->setMinimumHeight(20);
        weekLayout->addWidget(label);
    }
    week->setObjectName(QStringLiteral("oFrameWeekInCalendar"));
    dayLayout->addWidget(week, 1);
    m_pDateWgt = new CalendarDate(m_pFrameCalendar);
    m_pDateWgt->setObjectName(QStringLiteral("oDateWgt"));
    dayLayout->addWidget(m_pDateWgt, 6);
    body->addWidget(m_pFrameCalendar, 1);
    frameLayout->addLayout(body, 6);
    rows->addWidget(frame);

    // Row 3: "Now" and "OK" (mode 2 only).
    m_pFrameBtn = new QFrame(border);
    m_pFrameBtn->setObjectName(QStringLiteral("oFrameBtnInCalendar"));
    auto* btnLayout = new QHBoxLayout(m_pFrameBtn);
    btnLayout->setObjectName(QStringLiteral("horizontalLayout_5"));
    btnLayout->setContentsMargins(5, 5, 5, 5);
    btnLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnMoment = MakeButton(m_pFrameBtn, "btnMoment", 0);
    m_pBtnMoment->setText(tr("Now"));
    m_pBtnMoment->setAutoDefault(true);
    btnLayout->addWidget(m_pBtnMoment);
    m_pBtnOk = MakeButton(m_pFrameBtn, "btnOk", 0);
    m_pBtnOk->setText(tr("OK"));
    m_pBtnOk->setAutoDefault(true);
    btnLayout->addWidget(m_pBtnOk);
    rows->addWidget(m_pFrameBtn);

    m_pFrameEdt->setObjectName(QStringLiteral("oFrameEdtInCalendar"));
    // As a Qt calendar: the day page is the one stop, PageUp and PageDown
    // turn its month; the header is for the mouse.
    for (QPushButton* btn : {m_pBtnYearPre, m_pBtnMonthPre, m_pBtnYear, m_pBtnMonth, m_pBtnMonthNext, m_pBtnYearNext})
        btn->setFocusPolicy(Qt::NoFocus);
    m_pDateWgt->SetYearRange(m_nMinYear, m_nMaxYear);
}

// "Mar" is at index 2 and gives 3. The first match wins, so the names must differ from one another
// in translations too. An unknown text is logged and taken as January, which keeps the result
// within 1 to 12.
int CustomCalendar::MonthFromName(const QString& strName) const
{
    const int index = m_listMonthName.indexOf(strName);
    if (index >= 0)
        return index + 1;
    SYS_LOG_AT(LOG_LEVEL_INVALID, kCalendarSource, __LINE__, QStringLiteral("Invalid month [%1]").arg(strName));
    return 1;
}

// Reads the year back from the button's first four characters, so the text must begin with a
// four-digit year. A text that is no number gives 0.
int CustomCalendar::HeaderYear() const
{
    return m_pBtnYear->text().left(4).toInt();
}

int CustomCalendar::HeaderMonth() const
{
    return MonthFromName(m_pBtnMonth->text());
}

// Each later HeaderYear or HeaderMonth call returns what is written here. A month outside 1 to 12
// changes the year and leaves the old month standing.
void CustomCalendar::SetHeader(int nYear, int nMonth)
{
    m_pBtnYear->setText(tr("%1").arg(nYear));
    if (nMonth >= 1 && nMonth <= 12)
        m_pBtnMonth->setText(m_listMonthName[nMonth - 1]);
}

// The range is asked of the month widget, so call this after the widget has been switched to years
// or has turned its page.
void CustomCalendar::ShowYearPageRange()
{
    QString first, last;
    m_pMonthWgt->GetYearPageRange(first, last);
    m_pYearSelectLbl->setText(tr("%1-%2").arg(first, last));
}

void CustomCalendar::SetMonthArrowsVisible(bool bVisible)
{
    m_pBtnMonthPre->setVisible(bVisible);
    m_pBtnMonthNext->setVisible(bVisible);
}

// Returns to the day page whatever was open before. Mode 2 adds the editors and the bottom
// buttons; other values differ from one another in nothing here. The range label in the header is
// not touched, as hideEvent has already put that back.
void CustomCalendar::SetMode(int nMode)
{
    m_nMode = nMode;
    m_pFrameCalendar->show();
    m_pMonthWgt->hide();
    m_pFrameEdt->hide();
    m_pFrameBtn->hide();
    SetMonthArrowsVisible(true);
    m_nPage = 0;
    if (nMode == 2) {
        m_pFrameEdt->show();
        m_pFrameBtn->show();
    }
}

// Changes the caller's value: an invalid time, or a year beyond the limits such as 1900 with a
// minimum of 1917, becomes today at midnight. Header, day page, month widget and editors then
// start from the same date.
void CustomCalendar::PrepareShow(QDateTime& dt)
{
    if (!dt.isValid() || dt.date().year() < m_nMinYear || dt.date().year() > m_nMaxYear)
        dt = QDateTime(QDate::currentDate(), QTime(0, 0, 0));
    SetHeader(dt.date().year(), dt.date().month());
    m_pDateWgt->SetSelectedDate(dt.date());
    m_pMonthWgt->SetSelectedDate(dt.date());
    ShowDateTime(dt);
}

void CustomCalendar::ShowDateTime(const QDateTime& dt)
{
    const QDate date = dt.date();
    // Turns the page only when year or month differ, so showing another day of the same month
    // causes no page change.
    if (date.isValid() && (date.year() != m_pDateWgt->PageYear() || date.month() != m_pDateWgt->PageMonth()))
        m_pDateWgt->SetCurrentPage(date.year(), date.month());
    m_pDateWgt->slotBtnStatus();
    // Drops the month result set earlier, so a new one has to be handed to SetRecMonthResult after
    // this call.
    m_pDateWgt->ClearRecMonthResult();
    m_pDateEdt->setDate(date);
    m_pTimeEdt->setTime(dt.time());
}

QDate CustomCalendar::GetSelectedDate() const
{
    return m_pDateWgt->SelectedDate();
}

// Gives the page named in the header, which can differ from the month of the selected date once
// the user has turned pages.
void CustomCalendar::GetCurrentPage(int& nYear, int& nMonth) const
{
    nYear = HeaderYear();
    nMonth = HeaderMonth();
}

void CustomCalendar::SetTimeType(int nType)
{
    m_pTimeEdt->SetTimeType(nType);
}

// The limit is kept in three places: here for the arrows and PrepareShow, in the month widget and
// in the day page. All three must change together, or one page would offer years that another
// refuses.
void CustomCalendar::SetMaxYear(int nYear)
{
    m_nMaxYear = nYear;
    m_pMonthWgt->SetMaxYear(nYear);
    m_pDateWgt->SetYearRange(m_nMinYear, m_nMaxYear);
}

void CustomCalendar::SetMinYear(int nYear)
{
    m_nMinYear = nYear;
    m_pMonthWgt->SetMinYear(nYear);
    m_pDateWgt->SetYearRange(m_nMinYear, m_nMaxYear);
}

void CustomCalendar::SetRecMonthResult(const CRecMonthResult& result)
{
    m_pDateWgt->SetRecMonthResult(result);
}

void CustomCalendar::ClearRecMonthResult()
{
    m_pDateWgt->ClearRecMonthResult();
}

void CustomCalendar::OnCurCalendarPageChanged(int nYear, int nMonth)
{
    SetHeader(nYear, nMonth);
    // The comparison keeps a report that already matches the day page from setting that page
    // again, which could send the two calling each other in circles.
    if (nYear != m_pDateWgt->PageYear() || nMonth != m_pDateWgt->PageMonth())
        m_pDateWgt->SetCurrentPage(nYear, nMonth);
    emit currentpage_changed(nYear, nMonth);
}

// On the year page the arrow turns a whole page of years and leaves the header's year as it is. On
// the day and month pages it moves the day page by one year, and the signal from there renews the
// header.
void CustomCalendar::OnBtnYearPreClicked()
{
    const int y = HeaderYear();
    if (y <= m_nMinYear)
        return;
    if (m_nPage == 2) {
        m_pMonthWgt->PrevYearPage();
        ShowYearPageRange();
    } else {
        m_pDateWgt->PrevYear();
    }
    m_pDateWgt->slotBtnStatus();
    // y was read before the step, so with 2024 this passes 2023 whether or not the header has been
    // renewed meanwhile. It keeps the month page on the right year while that page is open.
    m_pMonthWgt->SetYear(y - 1);
}

void CustomCalendar::OnBtnYearNextClicked()
{
    const int y = HeaderYear();
    if (y >= m_nMaxYear)
        return;
    if (m_nPage == 2) {
        m_pMonthWgt->NextYearPage();
        ShowYearPageRange();
    } else {
        m_pDateWgt->NextYear();
    }
    m_pDateWgt->slotBtnStatus();
    m_pMonthWgt->SetYear(y + 1);
}

// Stops at January of the lowest year and nowhere else. With a minimum of 1917, January 1918 still
// passes, and the step into December is left to the day page.
void CustomCalendar::OnBtnMonthPreClicked()
{
    const int y = HeaderYear();
    const int m = HeaderMonth();
    if (y <= m_nMinYear && m == 1)
        return;
    m_pDateWgt->PrevMonth();
}

void CustomCalendar::OnBtnMonthNextClicked()
{
    const int y = HeaderYear();
    const int m = HeaderMonth();
    if (y >= m_nMaxYear && m == 12)
        return;
    m_pDateWgt->NextMonth();
}

// The range label takes the place of the year and month buttons, and the month arrows go, since a
// step of one month means nothing among years. The range is read last, after SetShowType has set
// up the page around the header's year.
void CustomCalendar::OnBtnYearClick()
{
    m_nPage = 2;
    m_pFrameCalendar->hide();
    SetMonthArrowsVisible(false);
    m_pMonthWgt->show();
    m_pMonthWgt->SetShowType(2, HeaderYear());
    m_pShowYearFrame->hide();
    m_pYearSelectLbl->show();
    ShowYearPageRange();
}

// Unlike the year page, this one keeps the year and month buttons in the header, so the year can
// still be changed by its button or arrows before a month is picked.
void CustomCalendar::OnBtnMonthClick()
{
    m_nPage = 1;
    m_pMonthWgt->SetYear(HeaderYear());
    m_pFrameCalendar->hide();
    SetMonthArrowsVisible(false);
    m_pMonthWgt->show();
    m_pMonthWgt->SetShowType(1, HeaderYear());
}

// One number carries either choice: 1 to 12 is a month, anything else a year. With the header on
// May 2024, 3 writes Mar and turns the day page to March 2024, while 2019 gives May 2019. Both
// lead straight back to the day page.
void CustomCalendar::slotYearOrMonthChange(int lYearOrMonth)
{
    if (lYearOrMonth >= 1 && lYearOrMonth <= 12)
        m_pBtnMonth->setText(m_listMonthName[lYearOrMonth - 1]);
    else
        m_pBtnYear->setText(tr("%1").arg(lYearOrMonth));
    const int y = HeaderYear();
    const int m = HeaderMonth();
    if (y != m_pDateWgt->PageYear() || m != m_pDateWgt->PageMonth())
        m_pDateWgt->SetCurrentPage(y, m);
    m_pMonthWgt->hide();
    m_pYearSelectLbl->hide();
    SetMonthArrowsVisible(true);
    m_pFrameCalendar->show();
    m_pShowYearFrame->show();
    m_nPage = 0;
}

void CustomCalendar::OnCalendarSelectionChanged()
{
    emit selection_changed(m_pDateWgt->SelectedDate());
}

// In mode 2 the day goes into the editor and nothing is reported as clicked until OK. In the other
// modes the click itself is the answer. The month widget follows in both cases.
void CustomCalendar::OnCalendarDateClicked(QDate date)
{
    if (m_nMode == 2)
        m_pDateEdt->setDate(date);
    else
        emit calendar_clicked(date);
    m_pMonthWgt->SetSelectedDate(date);
}

// Takes the date from the editor and not from the day page, so a date typed by hand counts.
// Listeners run before the picker hides.
void CustomCalendar::OnBtnOkClick()
{
    emit selected_datetime(QDateTime(m_pDateEdt->date(), m_pTimeEdt->time()));
    hide();
}

// Sends the current date and time and leaves the contents of both editors unused.
void CustomCalendar::OnMomentClick()
{
    emit selected_datetime(QDateTime::currentDateTime());
    hide();
}

void CustomCalendar::keyPressEvent(QKeyEvent* event)
{
    // Enter on the number pad arrives with the keypad modifier, which is masked out so that both
    // Enter keys confirm. With Shift or Ctrl held the key goes on to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (m_nMode == 2 && plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        m_pBtnOk->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CustomCalendar::hideEvent(QHideEvent* event)
{
    // isHidden looks at the label's own flag. isVisible would not do, because it also depends on
    // the parent, which is being hidden. This puts the header back when the picker closes on the
    // year page; SetMode resets the body.
    if (!m_pYearSelectLbl->isHidden()) {
        m_pYearSelectLbl->hide();
        m_pShowYearFrame->show();
    }
    QWidget::hideEvent(event);
}
