/*
 * Presents a table view to screen readers as a tree of parts: one table object that makes its
 * cells, titles and corner on demand. The table counts in two ways: child numbers run over the
 * model's rows and columns with the titles included, while the table interface counts just the
 * rows and columns shown, in the order shown. Both ways end in one lookup that takes model
 * numbers, creates a part at its first request, registers it with Qt and keeps its id. Cells go
 * back through the view to that same table object for their titles and shown position. When rows
 * or columns change, the kept parts are dropped and made anew when next asked for.
 */
#include "accessible_table.h"

#include <QtCore/QHash>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtGui/QAccessible>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>

#include <algorithm>

namespace {

// False for an empty text and for one of blanks or signs only: "~" or " - " says nothing, "A1"
// does.
bool SaysAWord(const QString& strText)
{
    return std::any_of(strText.cbegin(), strText.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// What a widget shown in a cell (a card) says: its own name, else the texts
// of its labels and buttons in the order they were made.
QString WidgetTexts(QWidget* pWidget)
{
    if (!pWidget->accessibleName().isEmpty())
        return pWidget->accessibleName();
    QStringList parts;
    for (QWidget* w : pWidget->findChildren<QWidget*>()) {
        // Asked relative to the card, so a label hidden inside the card is left out, while a card
        // whose window is not shown still gives its texts.
        if (!w->isVisibleTo(pWidget))
            continue;
        QString text;
        // Markup would be read aloud tag by tag, so a rich text is reduced first: "<b>Gold</b>"
        // becomes "Gold".
        if (auto* label = qobject_cast<QLabel*>(w))
            text = Qt::mightBeRichText(label->text()) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text().remove(QLatin1Char('&'));
        // Line breaks and runs of blanks become single blanks, so a wrapped label reads as one
        // phrase.
        text = text.simplified();
        if (SaysAWord(text))
            parts << text;
    }
    // A card with the label "Price", a label "|" and a button "&Buy" reads "Price, Buy": the bar
    // holds no letter or digit and the shortcut mark is cut.
    return parts.join(QStringLiteral(", "));
}

class TableAccessible;

// Declared ahead because the cells ask the table for their titles and shown position, and defined
// after the table's class, whose full definition its cast needs.
TableAccessible* TableOf(QTableView* pView);

// A child of the table: a cell, a title or the corner. Row -1 is the title
// row, column -1 the row title column.
class TablePart : public QAccessibleInterface
{
public:
    TablePart(QTableView* pView, int nRow, int nColumn) : m_pView(pView), m_nRow(nRow), m_nColumn(nColumn) {}

    // Goes false when the view is destroyed or has no model; the texts and places below are read
    // only after such a test.
    bool isValid() const override { return !m_pView.isNull() && m_pView->model(); }
    // No QObject stands behind a part, so Qt cannot find it by object; it is reached by the id it
    // gets when registered.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pView ? m_pView->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Gives the interface Qt keeps for the view, the same object at each call; indexOfChild relies
    // on this when it compares the parent with itself.
    QAccessibleInterface* parent() const override { return m_pView ? QAccessible::queryAccessibleInterface(m_pView) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    // Virtual because a data cell can change its place with the model, while titles and the corner
    // keep the numbers they were made with.
    virtual int Row() const { return m_nRow; }
    virtual int Column() const { return m_nColumn; }

protected:
    // Becomes null by itself when the view is destroyed, so a part still held by someone then
    // reports itself invalid instead of reaching into a dead view.
    QPointer<QTableView> m_pView;
    int m_nRow;
    int m_nColumn;
};

// Serves both directions with one section number, set into the part's row or column: horizontal
// section 2 is row -1, column 2, and vertical section 2 is row 2, column -1.
class TitleCell : public TablePart
{
public:
    TitleCell(QTableView* pView, Qt::Orientation eOrientation, int nSection)
        : TablePart(pView, eOrientation == Qt::Horizontal ? -1 : nSection, eOrientation == Qt::Horizontal ? nSection : -1),
          m_eOrientation(eOrientation), m_nSection(nSection)
    {
    }

    QAccessible::Role role() const override
    {
        return m_eOrientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        // Read without the blanks that indent a painted title.
        QAbstractItemModel* m = m_pView->model();
        // A text the model gives for screen readers goes before the painted one, so a title that
        // paints a picture or a short form can still be read in full.
        QString text = m->headerData(m_nSection, m_eOrientation, Qt::AccessibleTextRole).toString();
        if (text.isEmpty())
            text = m->headerData(m_nSection, m_eOrientation, Qt::DisplayRole).toString();
        return text.trimmed();
    }
    QRect rect() const override
    {
        QHeaderView* header = Header();
        if (!header)
            return QRect();
        // The position already takes scrolling into account and can be negative for a section
        // scrolled out to the left or top. A column title at 100, 80 wide, in a header 24 high is
        // (100, 0, 80, 24) before it is mapped to the screen.
        const int at = header->sectionViewportPosition(m_nSection);
        const int size = header->sectionSize(m_nSection);
        const QRect local = m_eOrientation == Qt::Horizontal ? QRect(at, 0, size, header->height()) : QRect(0, at, header->width(), size);
        return QRect(header->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        QHeaderView* header = Header();
        // Asked relative to the table, so the answer tells whether the table shows this title, not
        // whether its window happens to be open.
        if (!header || !header->isVisibleTo(m_pView) || header->isSectionHidden(m_nSection))
            st.invisible = true;
        return st;
    }

private:
    QHeaderView* Header() const
    {
        if (!m_pView)
            return nullptr;
        return m_eOrientation == Qt::Horizontal ? m_pView->horizontalHeader() : m_pView->verticalHeader();
    }

    Qt::Orientation m_eOrientation;
    int m_nSection;
};

// Fills the place where the title row and the title column cross. It has no text and no area, but
// it must exist: it is child 0, and without it the child numbers would have a gap.
class CornerCell : public TablePart
{
public:
    explicit CornerCell(QTableView* pView) : TablePart(pView, -1, -1) {}

    QAccessible::Role role() const override { return QAccessible::Pane; }
    QString text(QAccessible::Text) const override { return QString(); }
    QRect rect() const override { return QRect(); }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        // There is a corner to speak of only when both the column titles and the row titles are
        // shown.
        st.invisible = !m_pView || !m_pView->horizontalHeader()->isVisibleTo(m_pView) || !m_pView->verticalHeader()->isVisibleTo(m_pView);
        return st;
    }
};

// Stands for one model index rather than a fixed place. Name, state and position are read from the
// model and view at each call, so a change of data needs no update here.
class DataCell : public TablePart, public QAccessibleTableCellInterface, public QAccessibleActionInterface
{
public:
    DataCell(QTableView* pView, const QModelIndex& index) : TablePart(pView, index.row(), index.column()), m_index(index) {}

    // The index turns invalid when its row or column is removed; from then on the cell answers
    // with empty values.
    bool isValid() const override { return TablePart::isValid() && m_index.isValid(); }
    // Read from the index, not from the numbers stored in the base, which stay as they were when
    // the cell was made.
    int Row() const override { return m_index.row(); }
    int Column() const override { return m_index.column(); }
    // Lets the table find out whether a kept cell still belongs to the place it was kept for.
    bool Holds(const QModelIndex& index) const { return m_index == index; }

    // The casts matter: each base lies at its own address inside the object, and the caller turns
    // the bare pointer straight back into the interface it asked for.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // The bridge has no checkable state to give: a check cell says it is a
    // check box by its role.
    QAccessible::Role role() const override { return IsCheck() ? QAccessible::CheckBox : QAccessible::Cell; }

    // The name is the first that is not empty of: the model's text for screen readers, the
    // displayed text, the texts of a widget set into the cell, and for a check cell the name of
    // its row.
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Description)
            return m_index.data(Qt::AccessibleDescriptionRole).toString();
        if (t != QAccessible::Name)
            return QString();
        QString text = m_index.data(Qt::AccessibleTextRole).toString();
        if (text.isEmpty())
            text = m_index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            if (QWidget* shown = m_pView->indexWidget(m_index))
                text = WidgetTexts(shown);
        if (text.isEmpty() && IsCheck())
            text = RowName();
        return text;
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = m_pView->visualRect(m_index);
        // A hidden cell has no valid rectangle; mapping it would report a place on the screen
        // where nothing is.
        if (!local.isValid())
            return QRect();
        return QRect(m_pView->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid())
            return st;
        if (m_pView->isRowHidden(m_index.row()) || m_pView->isColumnHidden(m_index.column())) {
            st.invisible = true;
        } else {
            // Hidden and scrolled away are told apart: in a viewport 400 high, a cell that starts
            // at 450 is off screen yet not invisible, since scrolling can bring it in.
            const QRect area(m_pView->viewport()->mapToGlobal(QPoint(0, 0)), m_pView->viewport()->size());
            if (!area.intersects(rect()))
                st.offscreen = true;
        }
        const Qt::ItemFlags flags = m_index.flags();
        QItemSelectionModel* selection = m_pView->selectionModel();
        if (selection && selection->isSelected(m_index))
            st.selected = true;
        // The current cell has the keyboard only while its table has it.
        if (selection && selection->currentIndex() == m_index && m_pView->hasFocus())
            st.focused = true;
        if (flags & Qt::ItemIsSelectable) {
            st.selectable = true;
            st.focusable = true;
            st.multiSelectable = m_pView->selectionMode() == QAbstractItemView::MultiSelection;
            st.extSelectable = m_pView->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        // A half-checked cell is reported as mixed and not as checked.
        if (IsCheck()) {
            st.checkable = true;
            const int check = m_index.data(Qt::CheckStateRole).toInt();
            st.checked = check == Qt::Checked;
            st.checkStateMixed = check == Qt::PartiallyChecked;
        }
        if (!(flags & Qt::ItemIsEnabled))
            st.disabled = true;
        if (flags & Qt::ItemIsEditable)
            st.editable = true;
        return st;
    }

    // QAccessibleTableCellInterface, in the table's counting (shown rows
    // and columns only).
    bool isSelected() const override { return isValid() && m_pView->selectionModel() && m_pView->selectionModel()->isSelected(m_index); }
    int columnExtent() const override { return isValid() ? m_pView->columnSpan(m_index.row(), m_index.column()) : 1; }
    int rowExtent() const override { return isValid() ? m_pView->rowSpan(m_index.row(), m_index.column()) : 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    QAccessibleInterface* table() const override { return parent(); }

    // The toggle is offered for check cells only, the focus for every cell; doAction tests the
    // check again, as it can be called with any name.
    QStringList actionNames() const override
    {
        QStringList names;
        if (IsCheck())
            names << toggleAction();
        names << setFocusAction();
        return names;
    }
    void doAction(const QString& strAction) override
    {
        if (!isValid())
            return;
        if (strAction == toggleAction() && IsCheck()) {
            // Anything but fully checked becomes checked, so a half-checked cell goes to checked
            // first and to unchecked at the next call. The value goes through the model, which may
            // refuse it.
            const bool checked = m_index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            m_pView->model()->setData(m_index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        } else if (strAction == setFocusAction()) {
            if (m_pView->selectionModel())
                m_pView->selectionModel()->setCurrentIndex(m_index, QItemSelectionModel::NoUpdate);
            m_pView->setFocus(Qt::OtherFocusReason);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return QStringList(); }

private:
    bool IsCheck() const { return isValid() && (m_index.flags() & Qt::ItemIsUserCheckable); }

    // A check cell without a text of its own is called by its row's first
    // shown text.
    QString RowName() const
    {
        QAbstractItemModel* m = m_pView->model();
        for (int c = 0; c < m->columnCount(m_index.parent()); ++c) {
            if (c == m_index.column() || m_pView->isColumnHidden(c))
                continue;
            const QModelIndex other = m->index(m_index.row(), c, m_index.parent());
            QString text = other.data(Qt::AccessibleTextRole).toString();
            if (text.isEmpty())
                text = other.data(Qt::DisplayRole).toString();
            if (SaysAWord(text))
                return text.simplified();
        }
        return QString();
    }

    // Persistent, so Qt moves it along when rows are inserted, removed or sorted; a plain index
    // would silently point at another row's data.
    QPersistentModelIndex m_index;
};

// Keep the two countings apart: child, indexOfChild and Part use model numbers, the methods of the
// table interface use shown numbers. RowAt and ColumnAt lead from shown to model, ShownRowOf and
// ShownColumnOf back; -1 means there is no such row or column.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TableAccessible(QTableView* pView) : QAccessibleWidget(pView, QAccessible::Table) {}
    // Qt's registry holds the parts, so they are released here by id, or they would stay behind
    // after their table is gone.
    ~TableAccessible() override { ClearParts(); }

    // The cast holds because the constructor accepts nothing but a table view.
    QTableView* View() const { return static_cast<QTableView*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Qt's numbering: (row + 1) * (columns + 1) + column + 1 over the
    // model's rows and columns, titles included.
    int childCount() const override
    {
        // A model of 3 rows and 4 columns has (3 + 1) * (4 + 1) = 20 children. Hidden rows and
        // columns count too.
        QAbstractItemModel* m = View()->model();
        return m ? (m->rowCount(View()->rootIndex()) + 1) * (m->columnCount(View()->rootIndex()) + 1) : 0;
    }
    QAccessibleInterface* child(int nIndex) const override
    {
        QAbstractItemModel* m = View()->model();
        if (!m || nIndex < 0 || nIndex >= childCount())
            return nullptr;
        const int width = m->columnCount(View()->rootIndex()) + 1;
        // The reverse of indexOfChild. With 4 columns the width is 5, so child 12 is row 12 / 5 -
        // 1 = 1 and column 12 % 5 - 1 = 1; back again, (1 + 1) * 5 + 1 + 1 = 12.
        return Part(nIndex / width - 1, nIndex % width - 1);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        QAbstractItemModel* m = View()->model();
        const auto* part = dynamic_cast<const TablePart*>(pChild);
        // Any interface may be passed in, so one that is no part, a cell whose row is gone and a
        // part of another table all get -1.
        if (!m || !part || !part->isValid() || part->parent() != this)
            return -1;
        return (part->Row() + 1) * (m->columnCount(View()->rootIndex()) + 1) + part->Column() + 1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint global(x, y);
        QHeaderView* header = View()->horizontalHeader();
        // The column titles are tried first, as they lie outside the viewport in which cells are
        // looked up. A point beyond the last title or cell gives null.
        if (header->isVisible() && header->rect().contains(header->mapFromGlobal(global))) {
            const int section = header->logicalIndexAt(header->mapFromGlobal(global));
            return section >= 0 ? Part(-1, section) : nullptr;
        }
        const QModelIndex index = View()->indexAt(View()->viewport()->mapFromGlobal(global));
        return index.isValid() ? Part(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // Asked of every child, the default would make a cell of each row.
        const QModelIndex current = View()->currentIndex();
        return View()->hasFocus() && current.isValid() ? Part(current.row(), current.column()) : nullptr;
    }

    // QAccessibleTableInterface: the rows and columns shown.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Shown numbers are turned into model numbers first: with model column 1 of three hidden,
    // shown column 1 is model column 2.
    QAccessibleInterface* cellAt(int nRow, int nColumn) const override
    {
        const int row = RowAt(nRow);
        const int column = ColumnAt(nColumn);
        return row >= 0 && column >= 0 ? Part(row, column) : nullptr;
    }
    int columnCount() const override { return ShownColumns().size(); }
    int rowCount() const override { return RowsShown(); }
    // A number out of range becomes -1, for which Title gives an empty text.
    QString columnDescription(int nColumn) const override { return Title(Qt::Horizontal, ColumnAt(nColumn)); }
    QString rowDescription(int nRow) const override
    {
        return View()->verticalHeader()->isHidden() ? QString() : Title(Qt::Vertical, RowAt(nRow));
    }
    int selectedCellCount() const override { return selectedCells().size(); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        if (QItemSelectionModel* selection = View()->selectionModel())
            for (const QModelIndex& index : selection->selectedIndexes())
                if (!View()->isRowHidden(index.row()) && !View()->isColumnHidden(index.column()))
                    cells << Part(index.row(), index.column());
        return cells;
    }
    int selectedColumnCount() const override { return selectedColumns().size(); }
    int selectedRowCount() const override { return selectedRows().size(); }
    // Lists columns selected in full, by their shown numbers. If model column 0 is hidden, a
    // selected model column 2 is reported as 1.
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        if (QItemSelectionModel* selection = View()->selectionModel())
            for (const QModelIndex& index : selection->selectedColumns(0))
                if (ShownColumnOf(index.column()) >= 0)
                    columns << ShownColumnOf(index.column());
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        if (QItemSelectionModel* selection = View()->selectionModel())
            for (const QModelIndex& index : selection->selectedRows(0))
                if (ShownRowOf(index.row()) >= 0)
                    rows << ShownRowOf(index.row());
        return rows;
    }
    bool isColumnSelected(int nColumn) const override
    {
        const int column = ColumnAt(nColumn);
        return column >= 0 && View()->selectionModel() && View()->selectionModel()->isColumnSelected(column, View()->rootIndex());
    }
    bool isRowSelected(int nRow) const override
    {
        const int row = RowAt(nRow);
        return row >= 0 && View()->selectionModel() && View()->selectionModel()->isRowSelected(row, View()->rootIndex());
    }
    // Column 0 serves only as a handle: the Rows flag widens the selection to the whole row, so it
    // does not matter whether that column is shown.
    bool selectRow(int nRow) override { return Select(RowAt(nRow), 0, QItemSelectionModel::Select | QItemSelectionModel::Rows); }
    bool selectColumn(int nColumn) override
    {
        return Select(0, ColumnAt(nColumn), QItemSelectionModel::Select | QItemSelectionModel::Columns);
    }
    bool unselectRow(int nRow) override { return Select(RowAt(nRow), 0, QItemSelectionModel::Deselect | QItemSelectionModel::Rows); }
    bool unselectColumn(int nColumn) override
    {
        return Select(0, ColumnAt(nColumn), QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
    }
    void modelChange(QAccessibleTableModelChangeEvent* pEvent) override
    {
        // A cell follows its data; rows and columns that come and go
        // renumber every child after them.
        if (pEvent->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
            ClearParts();
    }

    // The counting of the table interface: shown rows and columns, in the
    // order shown.
    int ShownColumnOf(int nColumn) const { return ShownColumns().indexOf(nColumn); }
    int ShownRowOf(int nRow) const
    {
        // With no row moved or hidden, shown and model numbers are the same, which spares building
        // a list of all rows for each cell of a long table.
        if (!RowsMovedOrHidden())
            return nRow >= 0 && nRow < RowsShown() ? nRow : -1;
        return ShownRows().indexOf(nRow);
    }

    // The one place where parts are made. It takes model numbers, with -1 for the titles, and
    // returns the same object for the same place as long as that object still fits.
    QAccessibleInterface* Part(int nRow, int nColumn) const
    {
        QAbstractItemModel* m = View()->model();
        if (!m)
            return nullptr;
        // Row and column, each raised by one so that -1 becomes 0, share one key: the row in the
        // upper 32 bits, the column in the lower. The corner has key 0; cell (2, 3) has 3 in the
        // upper half and 4 in the lower.
        const qint64 key = (qint64(nRow + 1) << 32) | quint32(nColumn + 1);
        const QModelIndex index = nRow >= 0 && nColumn >= 0 ? m->index(nRow, nColumn, View()->rootIndex()) : QModelIndex();
        if (const QAccessible::Id id = m_parts.value(key, 0)) {
            QAccessibleInterface* kept = QAccessible::accessibleInterface(id);
            auto* cell = dynamic_cast<DataCell*>(kept);
            // A sort can carry a kept cell's index to another row while its key stays. Such a cell
            // is dropped and made anew, or the reader would get the wrong row's data. Titles and
            // the corner hold no index and can be used again.
            if (kept && (!cell || cell->Holds(index)))
                return kept;
            QAccessible::deleteAccessibleInterface(id);
            m_parts.remove(key);
        }
        QAccessibleInterface* part = nullptr;
        if (nRow < 0 && nColumn < 0)
            part = new CornerCell(View());
        else if (nRow < 0)
            part = new TitleCell(View(), Qt::Horizontal, nColumn);
        else if (nColumn < 0)
            part = new TitleCell(View(), Qt::Vertical, nRow);
        else if (index.isValid())
            part = new DataCell(View(), index);
        // A cell outside the model has no valid index, so nothing is made and nothing is kept for
        // it.
        if (!part)
            return nullptr;
        // Registering hands the part over to Qt; only the id is kept here, and the part must be
        // deleted through that id.
        m_parts.insert(key, QAccessible::registerAccessibleInterface(part));
        return part;
    }

private:
    // Model numbers of the shown columns, from first to last on the screen. With columns 0, 1, 2,
    // the last dragged to the front and 1 hidden, the list is 2, 0.
    QVector<int> ShownColumns() const
    {
        QVector<int> columns;
        QAbstractItemModel* m = View()->model();
        QHeaderView* header = View()->horizontalHeader();
        if (!m)
            return columns;
        const int count = m->columnCount(View()->rootIndex());
        for (int visual = 0; visual < count; ++visual) {
            // While the header does not have as many sections as the model has columns, its order
            // cannot be applied, and the model's order is taken.
            const int column = header->count() == count ? header->logicalIndex(visual) : visual;
            if (column >= 0 && !View()->isColumnHidden(column))
                columns << column;
        }
        return columns;
    }
    // Decides between the short way and the full list. RowsShown, RowAt and ShownRowOf must all
    // ask it, so that they agree on the same numbering.
    bool RowsMovedOrHidden() const
    {
        QHeaderView* header = View()->verticalHeader();
        return header->hiddenSectionCount() > 0 || header->sectionsMoved();
    }
    int RowsShown() const
    {
        QAbstractItemModel* m = View()->model();
        if (!m)
            return 0;
        return RowsMovedOrHidden() ? ShownRows().size() : m->rowCount(View()->rootIndex());
    }
    QVector<int> ShownRows() const
    {
        QVector<int> rows;
        QAbstractItemModel* m = View()->model();
        QHeaderView* header = View()->verticalHeader();
        const int count = m ? m->rowCount(View()->rootIndex()) : 0;
        for (int visual = 0; visual < count; ++visual) {
            const int row = header->count() == count ? header->logicalIndex(visual) : visual;
            if (row >= 0 && !View()->isRowHidden(row))
                rows << row;
        }
        return rows;
    }
    int ColumnAt(int nShown) const
    {
        const QVector<int> columns = ShownColumns();
        return nShown >= 0 && nShown < columns.size() ? columns.at(nShown) : -1;
    }
    // The bound is checked first against the same count the list would have, so the access into
    // the list cannot run past its end.
    int RowAt(int nShown) const
    {
        if (nShown < 0 || nShown >= RowsShown())
            return -1;
        return RowsMovedOrHidden() ? ShownRows().at(nShown) : nShown;
    }
    QString Title(Qt::Orientation eOrientation, int nSection) const
    {
        QAbstractItemModel* m = View()->model();
        if (!m || nSection < 0)
            return QString();
        QString text = m->headerData(nSection, eOrientation, Qt::AccessibleTextRole).toString();
        if (text.isEmpty())
            text = m->headerData(nSection, eOrientation, Qt::DisplayRole).toString();
        return text.trimmed();
    }
    bool Select(int nRow, int nColumn, QItemSelectionModel::SelectionFlags eFlags)
    {
        QAbstractItemModel* m = View()->model();
        QItemSelectionModel* selection = View()->selectionModel();
        if (!m || !selection || nRow < 0 || nColumn < 0 || View()->selectionMode() == QAbstractItemView::NoSelection)
            return false;
        // Selecting directly in the selection model passes by the view's own rule of one selection
        // at a time, so the old one is cleared here. A deselect does not carry the Select flag and
        // clears nothing else.
        if ((eFlags & QItemSelectionModel::Select) && View()->selectionMode() == QAbstractItemView::SingleSelection)
            eFlags |= QItemSelectionModel::Clear;
        selection->select(m->index(nRow, nColumn, View()->rootIndex()), eFlags);
        return true;
    }
    void ClearParts()
    {
        for (QAccessible::Id id : qAsConst(m_parts))
            QAccessible::deleteAccessibleInterface(id);
        m_parts.clear();
    }

    // Mutable because the const questions of the interface, such as child or cellAt, create parts
    // on demand. Holds ids rather than pointers, so a part already gone is found to be null
    // instead of being used.
    mutable QHash<qint64, QAccessible::Id> m_parts;
};

TableAccessible* TableOf(QTableView* pView)
{
    // Null for no view, and also when the view's interface is of another class; the cells below
    // test for this before they use the table.
    return pView ? dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(pView)) : nullptr;
}

QList<QAccessibleInterface*> DataCell::columnHeaderCells() const
{
    TableAccessible* table = TableOf(m_pView);
    // Titles that are hidden are not announced with the cell; the list is then empty.
    if (!table || !isValid() || m_pView->horizontalHeader()->isHidden())
        return {};
    // Taken from the table's own store, so this is the same object the table gives as its child,
    // with the same id.
    return {table->Part(-1, m_index.column())};
}

QList<QAccessibleInterface*> DataCell::rowHeaderCells() const
{
    TableAccessible* table = TableOf(m_pView);
    if (!table || !isValid() || m_pView->verticalHeader()->isHidden())
        return {};
    return {table->Part(m_index.row(), -1)};
}

int DataCell::columnIndex() const
{
    TableAccessible* table = TableOf(m_pView);
    // Gives the shown number, so -1 for a cell in a hidden column as well as for one no longer
    // valid.
    return table && isValid() ? table->ShownColumnOf(m_index.column()) : -1;
}

int DataCell::rowIndex() const
{
    TableAccessible* table = TableOf(m_pView);
    return table && isValid() ? table->ShownRowOf(m_index.row()) : -1;
}

} // namespace

namespace AccessibleTable {

// Accepts classes derived from the table view too and gives null for every other object. Each call
// makes a new table object, which belongs to the caller.
QAccessibleInterface* InterfaceFor(QObject* pObject)
{
    auto* view = qobject_cast<QTableView*>(pObject);
    return view ? new TableAccessible(view) : nullptr;
}

} // namespace AccessibleTable
