#pragma once
// What a screen reader reads of a table against what it shows.

#include "painttexts.h"

#include "framework/modelex.h"
#include "framework/tableviewex.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtGui/QAccessible>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyleOptionViewItem>

#include <functional>

namespace TableCells {

// What a column paints in place of a text (a button drawn as a picture),
// by row.
using Painted = QHash<int, std::function<QString(int)>>;

// The texts a cell's delegate really paints, in order, those of other
// lines joined by blanks.
inline QString PaintedText(QTableView* pView, const QModelIndex& index)
{
    QAbstractItemDelegate* delegate = pView->itemDelegate(index);
    const QRect shown = pView->visualRect(index);
    if (!delegate || shown.width() <= 0 || shown.height() <= 0)
        return QString();
    QStyleOptionViewItem option;
    option.initFrom(pView->viewport());
    option.font = pView->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.rect = QRect(QPoint(0, 0), shown.size());
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationSize = pView->iconSize().isValid() ? pView->iconSize() : QSize(16, 16);
    option.showDecorationSelected = true;
    PaintTexts::Device device(shown.size());
    QStringList texts;
    {
        QPainter painter(&device);
        painter.setFont(option.font);
        delegate->paint(&painter, option, index);
    }
    // One text comes in runs of one script each, on one baseline.
    qreal baseline = -1;
    for (const PaintTexts::Painted& p : device.Texts()) {
        QString text = p.strText;
        // The delegates wrap outside text in direction isolates.
        text.remove(QChar(0x2066)).remove(QChar(0x2067)).remove(QChar(0x2068)).remove(QChar(0x2069));
        if (text.trimmed().isEmpty())
            continue;
        if (!texts.isEmpty() && p.at.y() == baseline)
            texts.last() += text;
        else
            texts << text;
        baseline = p.at.y();
    }
    for (QString& text : texts)
        text = text.trimmed();
    return texts.join(QLatin1Char(' '));
}

// Read as shown: the whole text, or one the cell cut with "…" read whole.
inline bool ReadsAsShown(const QString& strRead, const QString& strShown)
{
    if (strRead == strShown)
        return true;
    return strShown.endsWith(QChar(0x2026)) && strRead.startsWith(strShown.chopped(1));
}

// Every shown cell's accessible name is what its delegate paints (or, for
// the columns given, what the picture there stands for), the operation
// cell's the names of its buttons; a check cell is a check box checked as
// its row; the table counts the shown columns only and titles them as
// their headers without the painted indent. The faults found, empty when
// the reader hears what is shown.
inline QStringList Unread(TableViewEx* pView, const Painted& painted = {})
{
    QStringList faults;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(pView);
    if (!table || !table->tableInterface())
        return {QStringLiteral("the table has no accessible table")};
    QAccessibleTableInterface* cells = table->tableInterface();
    QAbstractItemModel* m = pView->model();
    QList<int> columns;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!pView->isColumnHidden(c))
            columns << c;
    if (cells->columnCount() != columns.size())
        faults << QStringLiteral("%1 columns read, %2 shown").arg(cells->columnCount()).arg(columns.size());
    QStringList titles;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        if (child && child->role() == QAccessible::ColumnHeader && !child->state().invisible)
            titles << child->text(QAccessible::Name);
    }
    QStringList shownTitles;
    for (int c : columns)
        shownTitles << m->headerData(c, Qt::Horizontal).toString().trimmed();
    if (titles != shownTitles)
        faults << QStringLiteral("titles read '%1', shown '%2'").arg(titles.join(QLatin1Char('|')), shownTitles.join(QLatin1Char('|')));
    for (int i = 0; i < columns.size() && i < cells->columnCount(); ++i)
        if (cells->columnDescription(i) != shownTitles.at(i))
            faults << QStringLiteral("column %1 described as '%2'").arg(i).arg(cells->columnDescription(i));
    int shownRow = 0;
    for (int r = 0; r < m->rowCount(); ++r) {
        if (pView->isRowHidden(r))
            continue;
        for (int i = 0; i < columns.size(); ++i) {
            const int c = columns.at(i);
            const QModelIndex index = m->index(r, c);
            QAccessibleInterface* cell = cells->cellAt(shownRow, i);
            if (!cell) {
                faults << QStringLiteral("cell %1,%2 not read").arg(r).arg(c);
                continue;
            }
            if (index.flags() & Qt::ItemIsUserCheckable) {
                const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                if (cell->role() != QAccessible::CheckBox || cell->state().checked != checked)
                    faults << QStringLiteral("check cell %1,%2 read as role %3, checked %4").arg(r).arg(c).arg(int(cell->role())).arg(cell->state().checked);
                continue;
            }
            QString shown = painted.contains(c) ? painted.value(c)(r) : PaintedText(pView, index);
            if (shown.isEmpty() && c == pView->OperateColumn())
                shown = pView->OperationsText();
            const QString read = cell->text(QAccessible::Name);
            if (!ReadsAsShown(read, shown))
                faults << QStringLiteral("cell %1,%2 read as '%3', shown as '%4'").arg(r).arg(c).arg(read, shown);
        }
        ++shownRow;
    }
    if (cells->rowCount() != shownRow)
        faults << QStringLiteral("%1 rows read, %2 shown").arg(cells->rowCount()).arg(shownRow);
    return faults;
}

} // namespace TableCells
