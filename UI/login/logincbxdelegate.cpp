/*
 * Draws a delete mark on the row under the mouse and turns a press on it into deleteItem; paint
 * and editorEvent each work out the mark's place with the same sums, so both must change together.
 */
#include "logincbxdelegate.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace {
const int kMark = 13;
}

LoginCbxDelegate::LoginCbxDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void LoginCbxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (option.state & QStyle::State_MouseOver) {
        const QPixmap mark(QStringLiteral(":/pic/tab/maintab_close_hover.png"));
        // In a row 138 wide and 25 high the mark covers x 123 to 135 and starts 6 pixels below the
        // row's top. The row's left edge is not added, so rows must begin at x 0.
        const int x = option.rect.width() - 15;
        const int y = option.rect.top() + (option.rect.height() - kMark) / 2;
        painter->drawPixmap(QPointF(x, y), mark.scaled(kMark, kMark, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

bool LoginCbxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        const int left = option.rect.width() - 15;
        const int top = option.rect.top() + (option.rect.height() - kMark) / 2;
        if (pos.x() >= left && pos.x() <= option.rect.width() - 3 && pos.y() >= top && pos.y() <= top + 12)
            emit deleteItem(index);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QSize LoginCbxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option);
    Q_UNUSED(index);
    return QSize(114, 25);
}
