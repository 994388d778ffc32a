#pragma once
// Paints the tag list's rows: channel rows, and tag rows of two lines (the
// tag name over its time), with the play button on hover or selection. It
// stores on each node the rectangles the tree view hit-tests.

#include "framework/parentdelegate.h"

class RecordTagDelegate : public ParentDelegate
{
    Q_OBJECT
public:
    // Node type of the list's channel rows.
    static constexpr int kChannelRow = 2;

    explicit RecordTagDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
