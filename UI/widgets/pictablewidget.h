#pragma once
// A table whose cells hold face picture tiles: highlights the clicked tile
// and keeps the checked tiles' ids across the pages of a paged list.
//
// The table reaches its tiles through their meta-object, so that it does not
// depend on the face pages: a tile answers the slot SetSelected(bool), carries
// its 64-bit face id in the property "faceId", and has its check box (when it
// has one) as a direct QCheckBox child.

#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtWidgets/QTableWidget>

class QCheckBox;

class PicTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit PicTableWidget(QWidget* parent);

    void SetAllChecked(bool bChecked);
    bool IsAllChecked() const;
    void GetCheckedIds(QList<COMMON_ID>& listId) const;
    void SetCheckedIds(const QList<COMMON_ID>& listId);
    void SetCurrentById(COMMON_ID lId);
    void UpdateCheckedIds(QList<COMMON_ID>& listId) const;

    int HighlightRow() const { return m_nRow; }
    int HighlightColumn() const { return m_nColumn; }

    static QCheckBox* TileCheckBox(QWidget* pTile);
    static COMMON_ID TileId(QWidget* pTile);

public slots:
    void OnCellClicked(int nRow, int nColumn);

private:
    // Calls f(row, column, tile) for every cell holding a tile, row by row.
    template <class F>
    void ForEachTile(F f) const;
    static void SetTileSelected(QWidget* pTile, bool bSelected);

    int m_nRow = -1;
    int m_nColumn = -1;
};
