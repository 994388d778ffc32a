/*
 * Keeps three things in step for a table with a check box per row: the boxes in column 0, the
 * header's check-all state and the boxes' accessible names. A header press reaches
 * CheckAllTableRow, which sets the boxes and then lets slotAllCheckedChanged compare the rows with
 * m_bAllChecked and signal the header. The constructor does not connect the row boxes, so whoever
 * creates them has to report their changes to that slot. Model changes queue one naming pass for a
 * later turn of the event loop.
 */
#include "framework/customtablewdt.h"

#include "framework/nofocusdelegate.h"
#include "framework/tableviewheaderex.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

namespace {
// GetText cuts this indent off again with mid(3), so the length here and the number there must
// change together.
const QString kIndent = QStringLiteral("   ");

// The text a widget shown in a cell shows: a field's value, a label's text,
// else its first child's that shows one.
QString ShownText(const QWidget* pWidget)
{
    // Not the same as !isVisible(): a child whose window is not on screen yet does not count as
    // hidden, so names can be built before the table is shown.
    if (!pWidget || pWidget->isHidden())
        return QString();
    if (auto* field = qobject_cast<const QAbstractSpinBox*>(pWidget))
        return field->text();
    if (auto* label = qobject_cast<const QLabel*>(pWidget))
        return label->text();
    // Direct children only, with the recursion going deeper: a hidden container thereby leaves out
    // everything inside it, which a search over all descendants would not.
    for (const QWidget* child : pWidget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString text = ShownText(child);
        if (!text.trimmed().isEmpty())
            return text;
    }
    return QString();
}
} // namespace

CustomTableWdt::CustomTableWdt(QWidget* parent) : QTableWidget(parent)
{
    TableViewHeaderEx* header = new TableViewHeaderEx(Qt::Horizontal, this);
    header->setMouseTracking(true);
    // A header made by hand starts with sections that are not clickable, and then sectionPressed,
    // which drives check-all, is not emitted.
    header->setSectionsClickable(true);
    setHorizontalHeader(header);

    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);

    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setWordWrap(false);
    setMouseTracking(true);
    // Arrows move among the cells; Tab leaves the table.
    setTabKeyNavigation(false);

    setItemDelegate(new NoFocusDelegate(nullptr, this));
    verticalHeader()->setDefaultSectionSize(30);

    // Rows filled, changed, sorted or removed: their boxes are named anew.
    QAbstractItemModel* rows = model();
    connect(rows, &QAbstractItemModel::dataChanged, this, &CustomTableWdt::NameRowChecksLater);
    connect(rows, &QAbstractItemModel::rowsInserted, this, &CustomTableWdt::NameRowChecksLater);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &CustomTableWdt::NameRowChecksLater);
    connect(rows, &QAbstractItemModel::layoutChanged, this, &CustomTableWdt::NameRowChecksLater);
    connect(rows, &QAbstractItemModel::modelReset, this, &CustomTableWdt::NameRowChecksLater);
    // A field's value may have changed since: named as the box takes the
    // keyboard, before a screen reader is told.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* pNow) {
        auto* box = qobject_cast<QCheckBox*>(pNow);
        // focusChanged reports for the whole application; cell widgets live under the viewport, so
        // this drops the check boxes of other widgets.
        if (!box || !viewport()->isAncestorOf(box))
            return;
        for (int r = 0; r < rowCount(); ++r)
            if (RowCheckBox(r) == box)
                NameRowCheck(r);
    });
    connect(header, SIGNAL(sectionPressed(int)), this, SLOT(CheckAllTableRow(int)));
    connect(this, SIGNAL(AllCheckedChanged(bool)), header, SLOT(setbCheckedType(bool)));
    m_bCheckAllEnabled = false;
    m_bAllChecked = false;
}

void CustomTableWdt::SetCheckAllEnabled(bool bEnabled)
{
    m_bCheckAllEnabled = bEnabled;
}

void CustomTableWdt::SetHeaderLabels(const QStringList& listLabels)
{
    QStringList labels = listLabels;
    // The mark becomes an empty title, leaving the section free for the check-all box; "Name"
    // becomes "   Name", in line with the cells' indented text.
    for (QString& label : labels)
        label = label == QStringLiteral("√") ? QString(QLatin1String("")) : kIndent + label;
    setHorizontalHeaderLabels(labels);
}

void CustomTableWdt::SetCellWidget(int nRow, int nCol, QWidget* pWidget, bool bWrap)
{
    if (!bWrap) {
        setCellWidget(nRow, nCol, pWidget);
        return;
    }
    // The container's layout holds the widget as its first item, which is where GetCellWidget and
    // RowCheckBox look for it.
    QWidget* container = new QWidget;
    QHBoxLayout* layout = new QHBoxLayout(container);
    layout->setContentsMargins(20, 0, 10, 0);
    layout->addWidget(pWidget);
    setCellWidget(nRow, nCol, container);
}

QWidget* CustomTableWdt::GetCellWidget(int nRow, int nCol)
{
    QWidget* widget = cellWidget(nRow, nCol);
    if (!widget)
        return nullptr;
    QLayout* layout = widget->layout();
    // Applies to any cell widget with a filled layout, not only to containers from SetCellWidget;
    // the result is null when the first layout item is not a widget.
    if (layout && layout->count() > 0)
        return layout->itemAt(0)->widget();
    return widget;
}

QTableWidgetItem* CustomTableWdt::GetItem(int nRow, int nCol)
{
    return item(nRow, nCol);
}

// Looks in three places in turn: the first item of the cell widget's layout, the cell widget
// itself if it has no filled layout, and the second child of whichever of these was found. A
// wrapped composite is thus unwrapped first and then searched.
QCheckBox* CustomTableWdt::RowCheckBox(int nRow) const
{
    QWidget* widget = cellWidget(nRow, 0);
    if (!widget)
        return nullptr;
    QLayout* layout = widget->layout();
    if (layout && layout->count() > 0) {
        widget = layout->itemAt(0)->widget();
        if (!widget)
            return nullptr;
    }
    if (QCheckBox* box = qobject_cast<QCheckBox*>(widget))
        return box;
    // A composite whose first child is its layout keeps its box second.
    const QObjectList& children = widget->children();
    if (children.size() > 1)
        return qobject_cast<QCheckBox*>(children.at(1));
    return nullptr;
}

QString CustomTableWdt::RowCheckName(int nRow) const
{
    QStringList parts;
    // Column 0 is the box itself. With column 1 hidden and "   Gate" and "12" in columns 2 and 3,
    // the name is "Gate, 12"; an empty cell does not use up one of the two places.
    for (int c = 1; c < columnCount() && parts.size() < 2; ++c) {
        if (isColumnHidden(c))
            continue;
        QString text;
        if (const QTableWidgetItem* cell = item(nRow, c))
            text = cell->text();
        if (text.trimmed().isEmpty())
            text = ShownText(cellWidget(nRow, c));
        text = text.simplified();
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QStringLiteral(", "));
}

void CustomTableWdt::NameRowChecksLater()
{
    if (m_bNamingDue)
        return;
    m_bNamingDue = true;
    // Once for a burst: a page fills a row cell by cell.
    QTimer::singleShot(0, this, &CustomTableWdt::NameRowChecks);
}

void CustomTableWdt::NameRowChecks()
{
    // Cleared before the loop, so that a change arriving during the pass can queue another one.
    m_bNamingDue = false;
    for (int r = 0; r < rowCount(); ++r)
        NameRowCheck(r);
}

void CustomTableWdt::NameRowCheck(int nRow)
{
    QCheckBox* box = RowCheckBox(nRow);
    // A box with a text or a name of its own (one its page gave) is called by it.
    const char* const kNamedByRow = "namedByRow";
    if (!box || !box->text().isEmpty() || (!box->accessibleName().isEmpty() && !box->property(kNamedByRow).toBool()))
        return;
    const QString name = RowCheckName(nRow);
    // Marks the name as given here, so later passes may replace it; unmarked, it would pass for
    // the page's own name and stay fixed after the row's texts change.
    box->setProperty(kNamedByRow, true);
    if (box->accessibleName() != name)
        box->setAccessibleName(name);
}

bool CustomTableWdt::IsRowChecked(int nRow)
{
    QCheckBox* box = RowCheckBox(nRow);
    return box && box->isChecked();
}

bool CustomTableWdt::AllRowsChecked() const
{
    const int rows = rowCount();
    // An empty table counts as not all checked, and so does one with a row that has no box.
    if (rows == 0)
        return false;
    // Stops at the first unchecked row, so filling rows in order stays linear.
    for (int r = 0; r < rows; ++r) {
        QCheckBox* box = RowCheckBox(r);
        if (!box || !box->isChecked())
            return false;
    }
    return true;
}

// Appends to the list without clearing it. A row counts only if it has both a checked box and an
// item in column 0, whose UserRole data carries the id.
void CustomTableWdt::GetCheckedIds(QList<unsigned int>& listIds)
{
    if (!m_bCheckAllEnabled)
        return;
    for (int r = 0; r < rowCount(); ++r) {
        QTableWidgetItem* cell = item(r, 0);
        if (cell && IsRowChecked(r))
            listIds.append(cell->data(Qt::UserRole).toUInt());
    }
}

void CustomTableWdt::GetCheckedIds(QList<long long>& listIds)
{
    if (!m_bCheckAllEnabled)
        return;
    for (int r = 0; r < rowCount(); ++r) {
        QTableWidgetItem* cell = item(r, 0);
        if (cell && IsRowChecked(r))
            listIds.append(cell->data(Qt::UserRole).toLongLong());
    }
}

void CustomTableWdt::CheckAllTableRow(int nCol)
{
    if (!m_bCheckAllEnabled)
        return;
    const int rows = rowCount();
    if (rows == 0) {
        // No signal is sent here; once rows exist and one is unchecked, slotAllCheckedChanged sees
        // the difference and emits false.
        m_bAllChecked = true;
        return;
    }
    if (nCol != 0)
        return;
    // One unchecked row is enough to check all: on, off, on becomes all on, and only a fully
    // checked table is cleared.
    bool target = false;
    for (int r = 0; r < rows && !target; ++r)
        target = !IsRowChecked(r);
    // Each row's box reports its change; the header is brought up to date
    // once afterwards instead of after every row.
    m_bSettingAll = true;
    for (int r = 0; r < rows; ++r)
        if (QCheckBox* box = RowCheckBox(r))
            box->setChecked(target);
    // Has to be lowered before the call below, which returns at once while it is set.
    m_bSettingAll = false;
    slotAllCheckedChanged();
}

void CustomTableWdt::slotAllCheckedChanged(int lstate, bool bupdate)
{
    Q_UNUSED(lstate);
    if (m_bSettingAll)
        return;
    // With bupdate a checked header is cleared without looking at the rows; if it is not checked,
    // the rows are counted as usual.
    if (bupdate && m_bAllChecked) {
        m_bAllChecked = false;
        emit AllCheckedChanged(false);
        return;
    }
    const bool now = AllRowsChecked();
    // The header hears of changes only: ticking the second of three boxes emits nothing, ticking
    // the last emits true.
    if (now == m_bAllChecked)
        return;
    m_bAllChecked = now;
    emit AllCheckedChanged(now);
}

// ---- TableWidgetItemEx

TableWidgetItemEx::TableWidgetItemEx() : QTableWidgetItem(0)
{
    setData(Qt::TextAlignmentRole, int(Qt::AlignLeft | Qt::AlignVCenter));
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

TableWidgetItemEx::TableWidgetItemEx(const QString& strText) : TableWidgetItemEx()
{
    SetText(strText);
}

void TableWidgetItemEx::SetText(const QString& strText)
{
    setData(Qt::DisplayRole, kIndent + strText);
}

// Valid for text stored through SetText; a display text set directly would lose its first three
// characters.
QString TableWidgetItemEx::GetText()
{
    return data(Qt::DisplayRole).toString().mid(3);
}

void FitStretchedLastColumn(QTableWidget* pTable)
{
    if (!pTable || pTable->columnCount() == 0)
        return;
    QHeaderView* header = pTable->horizontalHeader();
    const int last = pTable->columnCount() - 1;
    // The cells' own indentation and padding around the text.
    const int kTextPadding = 24;
    const QFontMetrics metrics = pTable->fontMetrics();
    const QTableWidgetItem* title = pTable->horizontalHeaderItem(last);
    // Only the title and item texts are measured; a widget in a cell does not add to the width.
    int need = title ? metrics.horizontalAdvance(title->text()) + kTextPadding : 0;
    for (int row = 0; row < pTable->rowCount(); ++row)
        if (const QTableWidgetItem* item = pTable->item(row, last))
            need = qMax(need, metrics.horizontalAdvance(item->text()) + kTextPadding);
    int others = 0;
    for (int col = 0; col < last; ++col)
        if (!pTable->isColumnHidden(col))
            others += header->sectionSize(col);
    // With a viewport of 500 and 380 taken by the other shown columns, 120 is left: a text 90 wide
    // needs 114 and stretches, one 110 wide needs 134 and makes the table scroll.
    if (need <= pTable->viewport()->width() - others) {
        header->setStretchLastSection(true);
        return;
    }
    // Turned off before the width is set, because the header sizes the last section itself while
    // stretching is on.
    header->setStretchLastSection(false);
    pTable->setColumnWidth(last, need);
}
