#pragma once
// What a screen reader reads of a table against what it shows.

#include "framework/modelex.h"
#include "framework/tableviewex.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtGui/QAccessible>

#include <functional>

namespace TableCells {

// What a column paints in place of its role-258 text (a button drawn as a
// picture), by row.
using Painted = QHash<int, std::function<QString(int)>>;

// Every cell's accessible name is the text the delegate paints (role 258),
// the operation cell's the names of its buttons, every column title the
// header text without its painted indent. The faults found, empty when the
// reader hears what is shown.
inline QStringList Unread(TableViewEx* pView, const Painted& painted = {})
{
    QStringList faults;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(pView);
    if (!table || !table->tableInterface())
        return {QStringLiteral("the table has no accessible table")};
    QAccessibleTableInterface* cells = table->tableInterface();
    QAbstractItemModel* m = pView->model();
    QStringList titles;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        if (child && child->role() == QAccessible::ColumnHeader)
            titles << child->text(QAccessible::Name);
    }
    if (titles.size() != m->columnCount())
        faults << QStringLiteral("%1 column titles for %2 columns").arg(titles.size()).arg(m->columnCount());
    for (int c = 0; c < qMin(titles.size(), m->columnCount()); ++c) {
        const QString title = m->headerData(c, Qt::Horizontal).toString().trimmed();
        if (titles.at(c) != title)
            faults << QStringLiteral("column %1 read as '%2', shown as '%3'").arg(c).arg(titles.at(c), title);
    }
    for (int r = 0; r < m->rowCount(); ++r) {
        for (int c = 1; c < m->columnCount(); ++c) {
            QString shown = m->index(r, c).data(ModelEx::kTextRole).toString();
            if (painted.contains(c))
                shown = painted.value(c)(r);
            else if (shown.isEmpty() && c == pView->OperateColumn())
                shown = pView->OperationsText();
            QAccessibleInterface* cell = cells->cellAt(r, c);
            const QString read = cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
            if (read != shown)
                faults << QStringLiteral("cell %1,%2 read as '%3', shown as '%4'").arg(r).arg(c).arg(read, shown);
        }
    }
    return faults;
}

} // namespace TableCells
