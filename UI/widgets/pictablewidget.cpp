/*
 * Walks the cell widgets of a table and reads or sets the check box and face id of the tiles found
 * there. The bulk calls hand ForEachTile a lambda, so cells without a widget are passed over in
 * one place. Checked ids travel in a list owned by the caller. The highlight is separate from the
 * check boxes: OnCellClicked moves it and remembers its cell.
 */
#include "pictablewidget.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>

PicTableWidget::PicTableWidget(QWidget* parent) : QTableWidget(parent)
{
    setMouseTracking(true);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->hide();
    m_nRow = -1;
    m_nColumn = -1;
    connect(this, &QTableWidget::cellClicked, this, &PicTableWidget::OnCellClicked);
}

QCheckBox* PicTableWidget::TileCheckBox(QWidget* pTile)
{
    // An empty name matches a box of any name.
    return pTile ? pTile->findChild<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

COMMON_ID PicTableWidget::TileId(QWidget* pTile)
{
    // A tile without the property also gives 0, as an invalid QVariant converts to 0.
    return pTile ? pTile->property("faceId").toLongLong() : 0;
}

void PicTableWidget::SetTileSelected(QWidget* pTile, bool bSelected)
{
    if (pTile)
        QMetaObject::invokeMethod(pTile, "SetSelected", Qt::DirectConnection, Q_ARG(bool, bSelected));
}

template <class F>
void PicTableWidget::ForEachTile(F f) const
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QWidget* tile = cellWidget(r, c))
                f(r, c, tile);
        }
    }
}

void PicTableWidget::SetAllChecked(bool bChecked)
{
    ForEachTile([bChecked](int, int, QWidget* tile) {
        if (QCheckBox* box = TileCheckBox(tile))
            box->setChecked(bChecked);
    });
}

bool PicTableWidget::IsAllChecked() const
{
    // Stays true when the table holds no tiles; a tile without a check box makes it false.
    bool all = true;
    ForEachTile([&all](int, int, QWidget* tile) {
        QCheckBox* box = TileCheckBox(tile);
        if (!box || !box->isChecked())
            all = false;
    });
    return all;
}

void PicTableWidget::GetCheckedIds(QList<COMMON_ID>& listId) const
{
    ForEachTile([&listId](int, int, QWidget* tile) {
        QCheckBox* box = TileCheckBox(tile);
        if (box && box->isChecked())
            listId.append(TileId(tile));
    });
}

void PicTableWidget::SetCheckedIds(const QList<COMMON_ID>& listId)
{
    if (listId.isEmpty())
        return;
    ForEachTile([&listId](int, int, QWidget* tile) {
        QCheckBox* box = TileCheckBox(tile);
        // Only checks: boxes whose id is not in the list keep their state.
        if (box && listId.contains(TileId(tile)))
            box->setChecked(true);
    });
}

void PicTableWidget::SetCurrentById(COMMON_ID lId)
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            QWidget* tile = cellWidget(r, c);
            if (tile && TileId(tile) == lId) {
                setCurrentCell(r, c);
                break;
            }
        }
    }
}

void PicTableWidget::UpdateCheckedIds(QList<COMMON_ID>& listId) const
{
    // Ids of tiles not on show stay: a paged list keeps its choices across pages.
    ForEachTile([&listId](int, int, QWidget* tile) {
        QCheckBox* box = TileCheckBox(tile);
        const COMMON_ID id = TileId(tile);
        // removeOne takes out a single entry, which is enough while the list holds no duplicates;
        // the contains test below adds none.
        if (!box || !box->isChecked())
            listId.removeOne(id);
        else if (!listId.contains(id))
            listId.append(id);
    });
}

void PicTableWidget::OnCellClicked(int nRow, int nColumn)
{
    if (nRow == m_nRow && nColumn == m_nColumn)
        return;
    // The remembered cell may have lost its widget since; SetTileSelected ignores null.
    if (m_nRow != -1)
        SetTileSelected(cellWidget(m_nRow, m_nColumn), false);
    if (QWidget* tile = cellWidget(nRow, nColumn)) {
        SetTileSelected(tile, true);
        m_nRow = nRow;
        m_nColumn = nColumn;
    }
}
