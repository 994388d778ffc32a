#pragma once
// The quick date ranges of a search page ("Today", "Last 7 days" …) pressed
// by Space one by one, as a keyboard user does: each must check itself
// alone and put the range its text names into the page's fields.

#include "keypress.h"

#include <QtCore/QDateTime>
#include <QtCore/QPair>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractButton>

#include <functional>

namespace QuickRanges {

// Days before today a button's text reaches back to: "Today" 0, "Last 7
// days" 6; -1 for another text.
inline int DaysBack(const QString& strText)
{
    if (strText == QLatin1String("Today"))
        return 0;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Last (\\d+) days$")).match(strText);
    return m.hasMatch() ? m.captured(1).toInt() - 1 : -1;
}

// The quick range buttons shown on a page, in the order made.
inline QList<QAbstractButton*> Of(QWidget* pPage)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : pPage->findChildren<QAbstractButton*>())
        if (b->isVisible() && DaysBack(b->text()) >= 0)
            buttons << b;
    return buttons;
}

using Range = QPair<QDateTime, QDateTime>;

// Presses each by Space after fnFar put the fields on a range far away;
// fnRange reads the fields back. The range must start on the day the text
// names (a page may count it from midnight of the day after) and end today
// or at the midnight after it. The faults found.
inline QStringList PressEachBySpace(QWidget* pPage, const QDate& today, const std::function<void()>& fnFar,
                                    const std::function<Range()>& fnRange)
{
    QStringList faults;
    const QList<QAbstractButton*> buttons = Of(pPage);
    if (buttons.isEmpty())
        return {QStringLiteral("no quick range shown")};
    for (QAbstractButton* b : buttons) {
        fnFar();
        const int back = DaysBack(b->text());
        if (!KeyPress::On(b, Qt::Key_Space)) {
            faults << QStringLiteral("%1: not reached by keys").arg(b->text());
            continue;
        }
        for (QAbstractButton* other : buttons)
            if (other->isChecked() != (other == b))
                faults << QStringLiteral("%1 pressed: %2 %3").arg(b->text(), other->text(), other->isChecked() ? "checked" : "unchecked");
        const Range range = fnRange();
        const QDate first = range.first.date();
        const QDate last = range.second.time() == QTime(0, 0) ? range.second.date().addDays(-1) : range.second.date();
        if ((first != today.addDays(-back) && first != today.addDays(-back - 1)) || last != today)
            faults << QStringLiteral("%1 pressed: %2 to %3").arg(b->text(), range.first.toString(Qt::ISODate), range.second.toString(Qt::ISODate));
    }
    return faults;
}

} // namespace QuickRanges
