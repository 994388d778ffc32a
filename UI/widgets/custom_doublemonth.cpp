#include "custom_doublemonth.h"

#include "repolish.h"

#include "core/syslog.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {
const char kDoubleMonthSource[] = "UI/custom_doublemonth";
}

// ---- CMonthBtn -----------------------------------------------------------------

CMonthBtn::CMonthBtn(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

QString& CMonthBtn::LastHoveredText()
{
    static QString text;
    return text;
}

void CMonthBtn::mousePressEvent(QMouseEvent* event)
{
    emit sigClicked(text());
    QPushButton::mousePressEvent(event);
}

void CMonthBtn::mouseMoveEvent(QMouseEvent* event)
{
    LastHoveredText() = text();
    QPushButton::mouseMoveEvent(event);
}

void CMonthBtn::enterEvent(QEvent* event)
{
    emit sigUpdateStatus();
    QPushButton::enterEvent(event);
}

void CMonthBtn::leaveEvent(QEvent* event)
{
    emit sigUpdateStatus();
    QPushButton::leaveEvent(event);
}

// ---- CMonthWgt -------------------------------------------------------------------

CMonthWgt::CMonthWgt(QWidget* parent)
    : QWidget(parent), m_nYear(QDate::currentDate().year()), m_selectedDate(QDate::currentDate())
{
    // clang-format off
    m_months = {{tr("Jan"), QStringLiteral("01"), 1}, {tr("Feb"), QStringLiteral("02"), 2},
                {tr("Mar"), QStringLiteral("03"), 3}, {tr("Apr"), QStringLiteral("04"), 4},
                {tr("May"), QStringLiteral("05"), 5}, {tr("Jun"), QStringLiteral("06"), 6},
                {tr("Jul"), QStringLiteral("07"), 7}, {tr("Aug"), QStringLiteral("08"), 8},
                {tr("Sep"), QStringLiteral("09"), 9}, {tr("Oct"), QStringLiteral("10"), 10},
                {tr("Nov"), QStringLiteral("11"), 11}, {tr("Dec"), QStringLiteral("12"), 12}};
    // clang-format on

    m_pLayout = new QGridLayout(this);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(0);
    m_pLayout->setContentsMargins(10, 0, 10, 0);
    for (int i = 0; i < 12; ++i) {
        auto* btn = new CMonthBtn(this);
        btn->setObjectName(QStringLiteral("CMonthBtnInCalendar"));
        btn->setProperty("state", QStringLiteral("normal"));
        m_pLayout->addWidget(btn, i / 3, i % 3);
        connect(btn, &CMonthBtn::sigClicked, this, &CMonthWgt::slotClicked);
        connect(btn, &CMonthBtn::sigUpdateStatus, this, &CMonthWgt::slotUpdateBtn);
        m_buttons.append(btn);
    }
}

int CMonthWgt::MonthOfCaption(const QString& strCaption) const
{
    for (const MonthEntry& entry : m_months) {
        if (entry.strCaption == strCaption)
            return entry.nMonth;
    }
    return 0;
}

void CMonthWgt::SetShowType(int nType, int nYear)
{
    m_nType = nType;
    if (nType == 2)
        ShowYearPage(GetYearPage(nYear));
    else if (nType == 1)
        ShowMonthNames();
    slotUpdateBtn();
}

void CMonthWgt::ShowMonthNames()
{
    for (int i = 0; i < 12; ++i)
        m_buttons[i]->setText(m_months[i].strCaption);
    slotUpdateBtn();
}

void CMonthWgt::SetYear(int nYear)
{
    m_nYear = nYear;
    slotUpdateBtn();
}

void CMonthWgt::SetSelectedDate(const QDate& date)
{
    m_selectedDate = date;
    slotUpdateBtn();
}

int CMonthWgt::GetYearPage(int nYear)
{
    if (nYear < 1917 || nYear > m_nMaxYear) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kDoubleMonthSource, __LINE__, QStringLiteral("Invalid year [%1]").arg(nYear));
        nYear = QDate::currentDate().year();
    }
    return (nYear - 1917) / 12;
}

void CMonthWgt::ShowYearPage(int nPage)
{
    if (nPage < 0 || nPage > 15) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kDoubleMonthSource, __LINE__, QStringLiteral("Invalid year page [%1]").arg(nPage));
        return;
    }
    for (int i = 0; i < 12; ++i)
        m_buttons[i]->setText(QString::number(1917 + 12 * nPage + i));
    slotUpdateBtn();
}

void CMonthWgt::PrevYearPage()
{
    const int first = m_buttons.first()->text().toInt();
    if (first > m_nMinYear)
        ShowYearPage(GetYearPage(first - 1));
}

void CMonthWgt::NextYearPage()
{
    const int last = m_buttons.last()->text().toInt();
    if (last < m_nMaxYear)
        ShowYearPage(GetYearPage(last + 1));
}

void CMonthWgt::GetYearPageRange(QString& strFirst, QString& strLast) const
{
    strFirst = m_buttons.first()->text();
    strLast = m_buttons.last()->text();
}

void CMonthWgt::SetRangeMode(bool bRange)
{
    m_bRange = bRange;
}

void CMonthWgt::SetSelectMode(int nMode)
{
    m_nSelectMode = nMode;
    if (nMode == 1)
        setMouseTracking(true);
    else if (nMode == 0 || nMode == 2)
        setMouseTracking(false);
}

void CMonthWgt::SetSelectRange(const QDate& begin, const QDate& end)
{
    m_rangeBegin = begin;
    m_rangeEnd = end;
    if (begin == end)
        m_selectedDate = begin;
}

void CMonthWgt::SetMaxYear(int nYear)
{
    m_nMaxYear = nYear;
}

void CMonthWgt::SetMinYear(int nYear)
{
    m_nMinYear = nYear;
}

void CMonthWgt::slotUpdateBtn()
{
    auto apply = [](CMonthBtn* btn, const char* state) {
        if (btn->property("state").toString() != QLatin1String(state))
            SetState(btn, state);
    };
    const QDate today = QDate::currentDate();
    if (m_nType == 1) {
        for (int i = 0; i < 12; ++i) {
            // Each month stands for its first day.
            const QDate date(m_nYear, m_months[i].nMonth, 1);
            const char* state = nullptr;
            if (m_bRange) {
                if (date == m_rangeBegin || date == m_rangeEnd)
                    state = "selected";
                else if (m_rangeBegin < date && date < m_rangeEnd)
                    state = "inselected";
            } else if (m_selectedDate.isValid() && date.year() == m_selectedDate.year() && date.month() == m_selectedDate.month()) {
                state = "selected";
            }
            if (!state)
                state = (date.year() == today.year() && date.month() == today.month()) ? "currentmonth" : "normal";
            apply(m_buttons[i], state);
        }
    } else if (m_nType == 2) {
        for (CMonthBtn* btn : m_buttons) {
            const int year = btn->text().toInt();
            const char* state = "normal";
            if (m_selectedDate.isValid() && year == m_selectedDate.year())
                state = "selected";
            else if (year == today.year())
                state = "currentmonth";
            apply(btn, state);
        }
    }
}

void CMonthWgt::slotClicked(QString strText)
{
    if (m_nType == 1) {
        const int month = MonthOfCaption(strText);
        if (month == 0)
            return;
        if (m_bRange)
            emit sigClicked(m_nYear, month);
        else
            emit sigClicked(month);
    } else {
        m_nYear = strText.toInt();
        emit sigClicked(m_nYear);
    }
}

void CMonthWgt::mouseMoveEvent(QMouseEvent* event)
{
    if (m_nSelectMode == 1) {
        const int month = MonthOfCaption(CMonthBtn::LastHoveredText());
        // A text that is no month gives no preview rather than a range from a null date.
        if (month != 0 && m_selectedDate.isValid()) {
            m_rangeBegin = m_rangeEnd = m_selectedDate;
            const QDate hovered(m_nYear, month, 1);
            if (hovered < m_rangeEnd)
                m_rangeBegin = hovered;
            else
                m_rangeEnd = hovered;
            emit sendMonth(m_rangeBegin, m_rangeEnd);
        }
    }
    QWidget::mouseMoveEvent(event);
}

// ---- CDoubleMonth ----------------------------------------------------------------

CDoubleMonth::CDoubleMonth(QWidget* parent) : QWidget(parent)
{
    resize(379, 212);
    setWindowTitle(QStringLiteral("CDoubleMonth"));
    auto* root = new QHBoxLayout(this);
    root->setObjectName(QStringLiteral("horizontalLayout"));
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    auto makeCaption = [](QWidget* parentWidget) {
        auto* caption = new QPushButton(parentWidget);
        caption->setObjectName(QStringLiteral("btnYearInCalendar"));
        caption->setMaximumWidth(50);
        QFont font = caption->font();
        font.setPointSize(10);
        caption->setFont(font);
        caption->setStyleSheet(QString());
        caption->setEnabled(false);
        return caption;
    };
    auto makeColumn = [this, root, makeCaption](const char* szHeader, const char* szGrid, bool bLeft, QPushButton*& caption,
                                                QPushButton*& arrow, CMonthWgt*& grid) {
        auto* column = new QFrame(this);
        column->setObjectName(QStringLiteral("oFrameInCalendar"));
        column->setFrameShape(QFrame::StyledPanel);
        column->setFrameShadow(QFrame::Raised);
        auto* vbox = new QVBoxLayout(column);
        vbox->setSpacing(0);
        vbox->setContentsMargins(0, 0, 0, 0);
        auto* header = new QFrame(column);
        header->setObjectName(QLatin1String(szHeader));
        header->setFrameShape(QFrame::StyledPanel);
        header->setFrameShadow(QFrame::Raised);
        auto* hbox = new QHBoxLayout(header);
        hbox->setSpacing(0);
        hbox->setContentsMargins(0, 0, 0, 0);
        arrow = new QPushButton(header);
        arrow->setFixedSize(24, 24);
        caption = makeCaption(header);
        if (bLeft)
            hbox->addWidget(arrow);
        hbox->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        hbox->addWidget(caption);
        hbox->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        if (!bLeft)
            hbox->addWidget(arrow);
        grid = new CMonthWgt(column);
        grid->setObjectName(QLatin1String(szGrid));
        vbox->addWidget(header, 1);
        vbox->addWidget(grid, 6);
        root->addWidget(column);
    };
    makeColumn("frame_3", "oStartMonth", true, m_pLeftYear, m_pYearPrev, m_pStart);
    makeColumn("frame_4", "oEndMonth", false, m_pRightYear, m_pYearNext, m_pEnd);

    for (CMonthWgt* grid : {m_pStart, m_pEnd}) {
        grid->SetShowType(1, grid->Year());
        grid->SetRangeMode(true);
    }
    SetCaptions(QDate::currentDate().year());
    m_pStart->SetYear(LeftYear());
    m_pEnd->SetYear(RightYear());
    for (CMonthWgt* grid : {m_pStart, m_pEnd}) {
        grid->SetMaxYear(2036);
        grid->SetMinYear(2001);
    }

    for (CMonthWgt* grid : {m_pStart, m_pEnd}) {
        connect(grid, QOverload<int, int>::of(&CMonthWgt::sigClicked), this, &CDoubleMonth::slotClicked);
        connect(grid, &CMonthWgt::sendMonth, this, &CDoubleMonth::slotMonthDate);
    }
    connect(m_pYearNext, &QPushButton::clicked, this, &CDoubleMonth::OnBtnStartYearNextClicked);
    connect(m_pYearPrev, &QPushButton::clicked, this, &CDoubleMonth::OnBtnEndYearPreClicked);
    m_pYearPrev->setObjectName(QStringLiteral("btnYearPrevious"));
    m_pYearNext->setObjectName(QStringLiteral("btnYearNext"));
}

int CDoubleMonth::LeftYear() const
{
    return m_pLeftYear->text().left(4).toInt();
}

int CDoubleMonth::RightYear() const
{
    return m_pRightYear->text().left(4).toInt();
}

void CDoubleMonth::SetCaptions(int nLeftYear)
{
    m_pLeftYear->setText(tr("%1").arg(nLeftYear));
    m_pRightYear->setText(tr("%1").arg(nLeftYear + 1));
}

void CDoubleMonth::ApplyRange(const QDate& begin, const QDate& end)
{
    m_pStart->SetSelectRange(begin, end);
    m_pEnd->SetSelectRange(begin, end);
}

void CDoubleMonth::SetMonthRange(const QDate& a, const QDate& b)
{
    m_rangeBegin = qMin(a, b);
    m_rangeEnd = qMax(a, b);
    m_nClickState = 2;
    m_pStart->SetSelectMode(2);
    m_pEnd->SetSelectMode(2);
    // The right page may not pass the last year.
    if (m_rangeBegin.year() == 2036)
        SetCaptions(2035);
    else
        SetCaptions(m_rangeBegin.year());
    m_pStart->SetYear(LeftYear());
    m_pEnd->SetYear(RightYear());
    ApplyRange(m_rangeBegin, m_rangeEnd);
}

void CDoubleMonth::slotClicked(int nYear, int nMonth)
{
    const QDate date(nYear, nMonth, 1);
    if (m_nClickState == 1) {
        if (date > m_rangeEnd)
            m_rangeEnd = date;
        else
            m_rangeBegin = date;
        m_nClickState = 2;
        m_pStart->SetSelectMode(2);
    } else {
        m_rangeBegin = m_rangeEnd = date;
        m_nClickState = 1;
        m_pStart->SetSelectMode(1);
    }
    m_pEnd->SetSelectMode(m_nClickState);
    ApplyRange(m_rangeBegin, m_rangeEnd);
    m_pStart->slotUpdateBtn();
    m_pEnd->slotUpdateBtn();
    if (m_nClickState == 2) {
        emit sigSelectMonth(m_rangeBegin, m_rangeEnd);
        close();
    }
}

void CDoubleMonth::slotMonthDate(QDate begin, QDate end)
{
    ApplyRange(begin, end);
    m_pStart->slotUpdateBtn();
    m_pEnd->slotUpdateBtn();
}

void CDoubleMonth::OnBtnStartYearNextClicked()
{
    if (RightYear() >= 2036)
        return;
    SetCaptions(LeftYear() + 1);
    m_pStart->SetYear(LeftYear());
    m_pEnd->SetYear(RightYear());
}

void CDoubleMonth::OnBtnEndYearPreClicked()
{
    if (LeftYear() <= 2001)
        return;
    SetCaptions(LeftYear() - 1);
    m_pStart->SetYear(LeftYear());
    m_pEnd->SetYear(RightYear());
}

void CDoubleMonth::showEvent(QShowEvent* event)
{
    emit closed(false);
    m_pStart->slotUpdateBtn();
    m_pEnd->slotUpdateBtn();
    QWidget::showEvent(event);
}

void CDoubleMonth::hideEvent(QHideEvent* event)
{
    emit closed(true);
    QWidget::hideEvent(event);
}
