/*
 * Draws one row of a tree list from the TreeItem behind its index and reports that row's size.
 * paint is const but still writes rowRect and textRect back to the node, so those rectangles are
 * only as fresh as the row's last painting. Both methods take the node straight from
 * internalPointer, so the index must come from a model that stores TreeItem pointers there; a null
 * one is logged and gets no drawing, or the default size.
 */
#include "recordtagdelegate.h"
#include "core/hidpi_pixmap.h"

#include "fileitemdelegate.h"

#include "core/style_sheet.h"
#include "core/syslog.h"
#include "framework/treemodel.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace {

const char* const kTagDelegateSource = "UI/recordtag_delegate";
const int kTagColorText = 629;
const int kTagColorTextStrong = 630;

} // namespace

RecordTagDelegate::RecordTagDelegate(QObject* parent) : ParentDelegate(parent) {}

void RecordTagDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* item = static_cast<TreeItem*>(index.internalPointer());
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kTagDelegateSource, __LINE__, QStringLiteral("pTreeItem is null"));
        return;
    }
    const QRect cell = option.rect;
    QRect fromZero = cell;
    fromZero.setLeft(0);
    // The rectangles start at x 0 instead of the cell's left edge, so the indentation counts as
    // part of the row.
    item->rowRect = fromZero;
    item->textRect = fromZero;
    StyleSheet* style = StyleSheet::GetInstance();
    const bool channel = item->bean.nodeType == kChannelRow;
    const bool selected = option.state & QStyle::State_Selected;
    const bool hover = option.state & QStyle::State_MouseOver;

    painter->save();
    // Reaches 40 pixels left of the cell to colour the indentation too, and leaves one pixel free
    // at the top as a gap between rows.
    const QRect outer(QPoint(cell.left() - 40, cell.top() + 1), cell.bottomRight());
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // Selection wins over hover, and a channel row shows neither in its background, only whether
    // it is expanded.
    if (!channel && selected) {
        painter->fillRect(inner, style->GetColor(STYLE_LIST_ROW_SELECTED));
    } else if (!channel && hover) {
        painter->fillRect(outer, style->GetColor(STYLE_LIST_ROW_HOVER_FRAME));
        painter->fillRect(inner, style->GetColor(STYLE_LIST_ROW_HOVER));
    } else if (channel) {
        painter->fillRect(outer, style->GetColor(item->expanded ? STYLE_LIST_CHANNEL_OPEN : STYLE_LIST_CHANNEL_ROW));
    } else {
        painter->fillRect(outer, style->GetColor(STYLE_LIST_LEAF_ROW));
    }
    if (item->HasChild()) {
        const QPixmap fold(item->expanded ? QStringLiteral(":/piccommon/button/playback_tree_fold.png")
                                          : QStringLiteral(":/piccommon/button/playback_tree_unfold.png"));
        painter->drawPixmap(0, cell.top() + 5, fold);
    }

    // A checkable channel row starts its text at 16 + 20 + 8 = 44, a plain tag row at 16.
    int left = 16 + ((index.flags() & Qt::ItemIsUserCheckable) ? 20 : 0) + (channel ? 8 : 0);
    // The skin's text colours of the playback lists; the playing tag in the accent colour.
    int pen = kTagColorText;
    // The strong colour is tested first, so a flagged item that is selected loses its accent
    // colour.
    if (selected || (item->HasChild() && item->expanded))
        pen = kTagColorTextStrong;
    else if (item->flag)
        pen = STYLE_LIST_ROW_HOVER_FRAME;
    painter->setPen(style->GetColor(pen));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (channel) {
        painter->drawText(QRect(QPoint(left, cell.top()), cell.bottomRight()), flags, item->bean.name);
    } else {
        painter->drawText(FileItemDelegate::FirstLineRect(cell, left), flags, item->bean.name);
        painter->drawText(FileItemDelegate::SecondLineRect(cell, left), flags, item->bean.extraTexts.value(0));
    }

    if ((selected || hover) && !item->buttons.isEmpty()) {
        // Centres a 23 pixel button: a cell from 0 to 47 gives y = 12. Button 0 stands rightmost,
        // and each further one 24 pixels to its left.
        const int y = cell.top() + (cell.bottom() - cell.top() - 23) / 2;
        for (int k = 0; k < item->buttons.size(); ++k) {
            QString picture = item->buttons.at(k).picture;
            // A button without an entry in hoverPictures keeps its normal picture under the
            // pointer.
            if (hover && k == item->hoveredButton && k < item->hoverPictures.size())
                picture = item->hoverPictures.at(k);
            painter->drawPixmap(cell.right() - 29 - 24 * k, y, HiDpi::Pixmap(picture, painter));
        }
    }
    painter->restore();
}

QSize RecordTagDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* item = static_cast<TreeItem*>(index.internalPointer());
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kTagDelegateSource, __LINE__, QStringLiteral("pTreeItem is null"));
        return QSize(option.rect.width(), 48);
    }
    if (index.column() != 0)
        return QSize(option.rect.width(), 48);
    return QSize(222, item->bean.nodeType == kChannelRow ? 34 : 48);
}
