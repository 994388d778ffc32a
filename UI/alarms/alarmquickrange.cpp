#include "alarmquickrange.h"

#include "alarmlogic.h"

#include "widgets/custombtn.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>

namespace {

// Days before today that each link reaches back, in the order of the links.
const int kDaysBack[] = {0, 2, 6};

} // namespace

AlarmQuickRange::AlarmQuickRange(QWidget* pParentWidget, QBoxLayout* pRow, const QString& strToday,
                                 const QString& str3Days, const QString& str7Days)
    : QObject(pParentWidget)
{
    for (const QString& text : {strToday, str3Days, str7Days}) {
        auto* b = new CustomLinkBtn(pParentWidget);
        b->setObjectName(QStringLiteral("QuickSearchBtn"));
        b->setText(text);
        b->setCheckable(true);
        b->installEventFilter(this);
        pRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, b] { Check(b); });
        m_listBtn << b;
    }
}

void AlarmQuickRange::Check(CustomLinkBtn* pBtn)
{
    for (CustomLinkBtn* b : m_listBtn)
        b->setChecked(b == pBtn);
}

bool AlarmQuickRange::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < m_listBtn.size(); ++i) {
            if (watched == m_listBtn.at(i)) {
                const QDate today = m_fnToday ? m_fnToday() : QDate::currentDate();
                const QPair<QDateTime, QDateTime> range = AlarmLogic::QuickRange(kDaysBack[i], today);
                emit rangeChosen(range.first, range.second);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
