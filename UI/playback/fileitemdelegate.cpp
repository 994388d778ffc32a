/*
 * Draws the first column of each tree row in layers: background by state and node type, fold
 * arrow, icon with its overlays, text, then the buttons. paint reads the TreeItem behind the index
 * and writes rowRect and textRect back to it. sizeHint sets the height from which paint works out
 * the line rectangles and the icon position. Whether a node has an icon drives both methods: a row
 * without one is 34 px high and gets a single line of text.
 */
#include "fileitemdelegate.h"
#include "core/hidpi_pixmap.h"

#include "core/style_sheet.h"
#include "core/syslog.h"
#include "framework/treemodel.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace {

const char* const kFileDelegateSource = "UI/records_filedelegate";
const int kColorText = 629;
const int kColorTextStrong = 630;
const int kColorTextMarked = 631;
const int kFileButtonStep = 24;

} // namespace

FileItemDelegate::FileItemDelegate(bool bSingleLine, QObject* parent) : ParentDelegate(parent), bSingleLine(bSingleLine) {}

// For a 48 px row at y 0 this spans y 4 to 25: the top edge sits 4 px down and (48 - 4) / 2 gives
// 22 px.
QRect FileItemDelegate::FirstLineRect(const QRect& cell, int nLeft)
{
    const int h = cell.height();
    return QRect(QPoint(nLeft, cell.top() + 4), QPoint(cell.right(), cell.top() + 3 + (h - 4) / 2));
}

// Measured from the row's middle: at 48 px and y 0, m is 24 and the rectangle spans y 28 to 37.
QRect FileItemDelegate::SecondLineRect(const QRect& cell, int nLeft)
{
    const int h = cell.height();
    const int m = cell.top() + h / 2;
    return QRect(QPoint(nLeft, m + 4), QPoint(cell.right(), m + 3 + (cell.top() + h - m - 4) / 2));
}

void FileItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* item = static_cast<TreeItem*>(index.internalPointer());
    if (!item)
        return;
    const QRect cell = option.rect;
    QRect fromZero = cell;
    fromZero.setLeft(0);
    // Stored before the column test and from x 0, so the rectangle takes in the indentation left
    // of the cell.
    item->rowRect = fromZero;
    if (index.column() != 0)
        return;
    StyleSheet* style = StyleSheet::GetInstance();
    const int type = item->bean.nodeType;
    const bool selected = option.state & QStyle::State_Selected;
    const bool hover = option.state & QStyle::State_MouseOver;
    const bool hasIcon = !item->icon.isEmpty();

    painter->save();
    // Reaches 40 px left of the cell to colour the indentation too, and leaves the row's top pixel
    // line unpainted.
    const QRect outer(QPoint(cell.left() - 40, cell.top() + 1), cell.bottomRight());
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // Selection is tested before hover, so a selected row under the mouse keeps its selected
    // colour. Nodes without an icon fail both tests and are coloured by type.
    if (selected && hasIcon) {
        painter->fillRect(inner, style->GetColor(STYLE_LIST_ROW_SELECTED));
    } else if (hover && hasIcon) {
        painter->fillRect(outer, style->GetColor(STYLE_LIST_ROW_HOVER_FRAME));
        painter->fillRect(inner, style->GetColor(STYLE_LIST_ROW_HOVER));
    } else if (type == TREE_NODE_CHANNEL) {
        painter->fillRect(outer, style->GetColor(item->expanded ? STYLE_LIST_CHANNEL_OPEN : STYLE_LIST_CHANNEL_ROW));
    } else if (type == TREE_NODE_ORG) {
        painter->fillRect(outer, style->GetColor(STYLE_LIST_ORG_ROW));
    } else {
        painter->fillRect(outer, style->GetColor(STYLE_LIST_LEAF_ROW));
    }

    if (item->HasChild() && (type == TREE_NODE_CHANNEL || type == TREE_NODE_ORG)) {
        const QPixmap fold(item->expanded ? QStringLiteral(":/piccommon/button/playback_tree_fold.png")
                                          : QStringLiteral(":/piccommon/button/playback_tree_unfold.png"));
        painter->drawPixmap(type == TREE_NODE_CHANNEL ? 0 : 5, cell.top() + 5, fold);
    }

    // Centres a picture 24 px high: in a 48 px row, (47 - 23) / 2 puts it 12 px down.
    const int iconY = cell.top() + (cell.bottom() - cell.top() - 23) / 2;
    if (hasIcon) {
        painter->drawPixmap(20, iconY, HiDpi::Pixmap(item->icon, painter));
        for (const QString& overlay : qAsConst(item->overlayIcons))
            painter->drawPixmap(20, iconY, HiDpi::Pixmap(overlay, painter));
    }
    const bool marked = !item->overlayIcons.isEmpty();

    QRect text = fromZero;
    item->textRect = text;
    // A recording without a check box gets its text at 24 + 30 = 54, a checkable channel at 44 - 4
    // = 40.
    int left = (index.flags() & Qt::ItemIsUserCheckable) ? 44 : 24;
    left += type == TREE_NODE_CHANNEL ? -4 : type == TREE_NODE_ORG ? 4
                                                                   : 30;
    text.setLeft(left);
    int pen = kColorText;
    if (selected) {
        pen = kColorTextStrong;
        text.setRight(text.right() - kFileButtonStep * item->buttons.size());
    } else if (item->HasChild() && item->expanded) {
        pen = kColorTextStrong;
    } else if (marked) {
        pen = kColorTextMarked;
    }
    painter->setPen(style->GetColor(pen));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const QString label = index.data(Qt::DisplayRole).toString();
    if (bSingleLine || !hasIcon) {
        painter->drawText(text, flags, label);
    } else {
        // A label "A~B" puts A on the upper line and B on the lower one; the sign itself is
        // dropped.
        const int cut = label.indexOf(QLatin1Char('~'));
        painter->drawText(FirstLineRect(cell, left), flags, cut < 0 ? label : label.left(cut));
        painter->drawText(SecondLineRect(cell, left), flags, cut < 0 ? label : label.mid(cut + 1));
    }

    if (!bSingleLine && (selected || hover) && !item->buttons.isEmpty()) {
        // Button 0 is the rightmost, at 29 px from the right edge, button 1 at 53. A selected row
        // shows the active picture on each button that has one, a hovered row just on the button
        // under the mouse.
        for (int k = 0; k < item->buttons.size(); ++k) {
            QString picture = item->buttons.at(k).picture;
            const bool active = selected || k == item->hoveredButton;
            if (active && k < item->hoverPictures.size() && !item->hoverPictures.at(k).isEmpty())
                picture = item->hoverPictures.at(k);
            painter->drawPixmap(cell.right() - 29 - kFileButtonStep * k, iconY, HiDpi::Pixmap(picture, painter));
        }
    }
    painter->restore();
}

QSize FileItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int other = bSingleLine ? 28 : 48;
    auto* item = static_cast<TreeItem*>(index.internalPointer());
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kFileDelegateSource, __LINE__, QStringLiteral("pTreeItem is null"));
        return QSize(option.rect.width(), other);
    }
    if (index.column() != 0)
        return QSize(option.rect.width(), other);
    return QSize(222, item->icon.isEmpty() ? 34 : other);
}
