/*
 * Adds three checkable links to a row and turns a click on one into a date range, which it emits
 * for the page to apply.
 */
#include "alarmquickrange.h"

#include "alarmlogic.h"

#include "widgets/custombtn.h"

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
        pRow->addWidget(b);
        // Read before the append, so it is this link's own place in m_listBtn and in kDaysBack.
        const int index = m_listBtn.size();
        connect(b, &QPushButton::clicked, this, [this, index] { Choose(index); });
        m_listBtn << b;
    }
}

void AlarmQuickRange::Check(CustomLinkBtn* pBtn)
{
    for (CustomLinkBtn* b : m_listBtn)
        b->setChecked(b == pBtn);
}

void AlarmQuickRange::Choose(int nIndex)
{
    // Asked at each click, so a page left open past midnight uses the new day. Link 1 goes 2 days
    // back: on the 10th it covers the 8th to the 10th, three days.
    const QDate today = m_fnToday ? m_fnToday() : QDate::currentDate();
    const QPair<QDateTime, QDateTime> range = AlarmLogic::QuickRange(kDaysBack[nIndex], today);
    emit rangeChosen(range.first, range.second);
    Check(m_listBtn.at(nIndex));
}
