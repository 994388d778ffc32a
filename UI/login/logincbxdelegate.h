#pragma once
// Item delegate of the login dialog's server list: a delete mark at the right
// of the row under the mouse; a press on it asks to delete the entry.

#include <QtWidgets/QStyledItemDelegate>

class LoginCbxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit LoginCbxDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void deleteItem(QModelIndex index);
};
