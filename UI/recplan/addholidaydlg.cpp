#include "addholidaydlg.h"

#include "core/txt_rc.h"

#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

AddHolidayDlg::AddHolidayDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AddHolidayDlg"));
    resize(400, 315);
    setWindowTitle(tr("Holiday"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->addSpacerItem(new QSpacerItem(40, 30, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* inner = new QVBoxLayout;
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->addLayout(inner);
    auto* top = new QVBoxLayout;
    top->setObjectName(QStringLiteral("verticalLayout"));
    inner->addLayout(top);
    m_pCalendar = new QCalendarWidget(this);
    m_pCalendar->setObjectName(QStringLiteral("calendarWidget"));
    top->addWidget(m_pCalendar);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(15, -1, -1, -1);
    auto* name = new QLabel(tr("Current Time"), this);
    name->setObjectName(QStringLiteral("nameLable"));
    name->setFixedWidth(100);
    row->addWidget(name);
    m_pTime = new QLabel(this);
    m_pTime->setObjectName(QStringLiteral("timeLable"));
    m_pTime->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Agency FB"));
    font.setBold(true);
    font.setWeight(75);
    font.setUnderline(true);
    m_pTime->setFont(font);
    row->addWidget(m_pTime);
    row->addSpacerItem(new QSpacerItem(50, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    top->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addStretch();
    m_pOk = new QPushButton(tr("OK"), this);
    m_pOk->setObjectName(QStringLiteral("okBtn"));
    m_pCancel = new QPushButton(tr("Cancel"), this);
    m_pCancel->setObjectName(QStringLiteral("cancleBtn"));
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    inner->addLayout(buttons);

    QMetaObject::connectSlotsByName(this);
    m_pOk->setObjectName(QStringLiteral("btnPublic"));
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    m_pTime->setText(FormatDate(QDate::currentDate()));
    TxtRc::SetDefaultBtn(m_pOk);
    connect(m_pCalendar, &QCalendarWidget::clicked, this, &AddHolidayDlg::setDate_slot);
    connect(this, &AddHolidayDlg::date_sig, m_pTime, &QLabel::setText);
}

QString AddHolidayDlg::FormatDate(const QDate& date)
{
    m_strDate = QStringLiteral("%1-%2-%3")
                    .arg(date.year())
                    .arg(date.month(), 2, 10, QLatin1Char('0'))
                    .arg(date.day(), 2, 10, QLatin1Char('0'));
    return m_strDate;
}

void AddHolidayDlg::setDate_slot()
{
    emit date_sig(FormatDate(m_pCalendar->selectedDate()));
}

void AddHolidayDlg::on_okBtn_clicked()
{
    accept();
}

void AddHolidayDlg::on_cancleBtn_clicked()
{
    reject();
}
