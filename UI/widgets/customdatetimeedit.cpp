#include "customdatetimeedit.h"

#include "custom_calendar.h"

#include <QtGui/QMouseEvent>

CustomDateTimeEdit::CustomDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    m_pCalendar = new CustomCalendar(this, true);
    m_pCalendar->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_pCalendar->setFixedSize(239, 330);
    m_bPopupAbove = true;
    m_nMode = 0;
    connect(m_pCalendar, &CustomCalendar::calendar_clicked, this, &CustomDateTimeEdit::OnEditDateChanged);
    connect(m_pCalendar, &CustomCalendar::selected_datetime, this, &CustomDateTimeEdit::OnSelectedDateTime);
}

void CustomDateTimeEdit::SetCalendarMode(int nMode)
{
    m_nMode = nMode;
}

void CustomDateTimeEdit::SetTimeType(int nType)
{
    m_pCalendar->SetTimeType(nType);
}

void CustomDateTimeEdit::SetDefaultRange(bool bDefault)
{
    if (!bDefault)
        return;
    setDateTimeRange(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    m_pCalendar->SetMinYear(2001);
    m_pCalendar->SetMaxYear(2036);
}

void CustomDateTimeEdit::SetPopupAbove(bool bAbove)
{
    m_bPopupAbove = bAbove;
}

void CustomDateTimeEdit::OnEditDateChanged(QDate date)
{
    setDate(date);
    if (m_nMode == 1)
        m_pCalendar->hide();
}

void CustomDateTimeEdit::OnSelectedDateTime(QDateTime dt)
{
    setDateTime(dt);
}

void CustomDateTimeEdit::mousePressEvent(QMouseEvent*)
{
    m_pCalendar->SetMode(m_nMode);
    if (m_nMode == 1)
        m_pCalendar->setFixedSize(239, 240);
    if (m_pCalendar->isVisible()) {
        m_pCalendar->hide();
        return;
    }
    QDateTime dt = dateTime();
    m_pCalendar->PrepareShow(dt);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const int y = m_bPopupAbove ? origin.y() - m_pCalendar->height() : origin.y() + height();
    m_pCalendar->move(origin.x(), y);
    m_pCalendar->show();
    m_pCalendar->raise();
}
