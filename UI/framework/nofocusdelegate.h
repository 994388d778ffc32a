#pragma once
// Paints the cells of TableViewEx: no focus frame, the role-258 text in the
// model's text colour 20 px in, a separator under each cell, and in the
// operation column of its view the row's buttons with their hover square.

#include <QtWidgets/QStyledItemDelegate>

#include <cstddef>

class TableViewEx;

class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // pView may be null: then no operation buttons are painted.
    NoFocusDelegate(TableViewEx* pView, QObject* pParent);
    // The view does not own its delegate: a null owner would leak it.
    NoFocusDelegate(TableViewEx* pView, std::nullptr_t) = delete;

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A text too wide for its cell is cut there: without a tool tip of the
    // model's own, the whole text is the cell's tool tip.
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // A text too wide for its cell ends in "…" instead of being cut at the
    // edge, mid-letter (names in a narrow column). Off by default.
    void SetElideText(bool bElide) { m_bElide = bElide; }

protected:
    // Where the cell text goes: 20 px in, or after the cell's picture.
    QRect TextRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    int nRowHeight = 100;
    TableViewEx* pTableView = nullptr;

private:
    bool m_bElide = false;
};
