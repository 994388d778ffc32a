#pragma once
// Paints the rows of the right panel's record-file, lock and picture lists:
// channel rows over two-line rows (begin over end, with their hover buttons)
// or one-line rows. It stores on each node the rectangles the tree view
// hit-tests, so painter and view agree on where buttons and text are.

#include "framework/parentdelegate.h"

class FileItemDelegate : public ParentDelegate
{
    Q_OBJECT
public:
    FileItemDelegate(bool bSingleLine, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The two text lines of a row of the given rectangle (inclusive edges).
    static QRect FirstLineRect(const QRect& cell, int nLeft);
    static QRect SecondLineRect(const QRect& cell, int nLeft);

    bool bSingleLine;
};
