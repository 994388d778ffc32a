#include "framework/alarmhistoryviewex.h"

#include <QtWidgets/QHeaderView>

AlarmHistoryViewEx::AlarmHistoryViewEx(QWidget* pParent)
    : TableViewEx(pParent)
{
    // Connected after the base's own slot, so the indicator ends up hidden.
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &AlarmHistoryViewEx::onHeaderClicked);
}

void AlarmHistoryViewEx::onHeaderClicked(int)
{
    horizontalHeader()->setSortIndicatorShown(false);
}
