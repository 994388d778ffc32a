/*
 * Paints table cells without a focus frame, in layers: the base item first, then the buttons of
 * the operation column, the line along the bottom edge and the kTextRole text on top. Painting an
 * operation cell also tells the view where that cell lies. TextRect serves both paint and
 * helpEvent, so the tooltip for cut-off text is judged against the same space the text is drawn
 * in.
 */
#include "nofocusdelegate.h"

#include "framework/modelex.h"
#include "framework/tableviewex.h"
#include "core/hidpi_pixmap.h"
#include "core/plain_text.h"
#include "core/style_sheet.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QHelpEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

namespace {
const int kTextAfterPicture = 4;
}

NoFocusDelegate::NoFocusDelegate(TableViewEx* pView, QObject* pParent)
    : QStyledItemDelegate(pParent), pTableView(pView)
{
}

QSize NoFocusDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), nRowHeight);
}

// For a cell with left 100 and width 120, right() is 219, so the text starts at 120 and is 219 -
// 120 + 1 = 100 wide. A picture whose right edge is 130 moves the start to 130 + 1 + 4 = 135 and
// leaves 85.
QRect NoFocusDelegate::TextRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect& rect = option.rect;
    // A cell's picture (the in-use mark) sits at its left: the text starts
    // after it instead of under it.
    int textLeft = rect.left() + 20;
    if (index.data(Qt::DecorationRole).isValid()) {
        QStyleOptionViewItem deco(option);
        // Fills the copy with the cell's decoration and its size, which the style needs to place
        // the picture. A valid role value may still give no decoration, hence the feature test
        // after it.
        initStyleOption(&deco, index);
        if (deco.features & QStyleOptionViewItem::HasDecoration) {
            QStyle* st = deco.widget ? deco.widget->style() : QApplication::style();
            const QRect picture = st->subElementRect(QStyle::SE_ItemViewItemDecoration, &deco, deco.widget);
            textLeft = qMax(textLeft, picture.right() + 1 + kTextAfterPicture);
        }
    }
    return QRect(textLeft, rect.top(), rect.right() - textLeft + 1, rect.height());
}

bool NoFocusDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                                const QModelIndex& index)
{
    // A tooltip supplied by the model takes precedence and goes to the base class; the full cell
    // text is offered only when there is none and it does not fit.
    if (pEvent && pEvent->type() == QEvent::ToolTip && index.isValid() && index.data(Qt::ToolTipRole).toString().isEmpty()) {
        const QString text = index.data(ModelEx::kTextRole).toString();
        const QFontMetrics metrics(option.font);
        if (!text.isEmpty() && metrics.horizontalAdvance(text) > TextRect(option, index).width()) {
            QToolTip::showText(pEvent->globalPos(), PlainText::ToolTip(text), pView, option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(pEvent, pView, option, index);
}

void NoFocusDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    // Selected rows keep the model's text colour.
    const QVariant fore = index.data(Qt::ForegroundRole);
    const QColor textColor = fore.canConvert<QColor>() ? fore.value<QColor>() : QColor();
    opt.palette.setBrush(QPalette::All, QPalette::HighlightedText, textColor);
    // Draws the background, selection and picture. ModelEx gives no text for Qt::DisplayRole, so
    // the text drawn further down does not appear twice.
    QStyledItemDelegate::paint(pPainter, opt, index);

    const QRect& rect = option.rect;
    StyleSheet* style = StyleSheet::GetInstance();
    // -1 means the view has no operation column.
    if (pTableView && pTableView->OperateColumn() != -1 && pTableView->OperateColumn() == index.column()) {
        pTableView->SetOperateRect(index, rect);
        const int size = pTableView->ButtonSize();
        const QList<TABLEVIEW_OPERAT_TYPE>& buttons = pTableView->OperateList();
        for (int i = 0; i < buttons.size(); ++i) {
            // Buttons are 8 pixels apart after a 20 pixel margin: with left 300 and size 16 they
            // start at 320, 344 and 368.
            const int x = rect.left() + 20 + i * (size + 8);
            const int y = rect.top() + (rect.height() - size) / 2;
            const int state = pTableView->OperateState(index.row(), i);
            if (state == 1) {
                // The frame's pen and brush must not carry over into the pictures, the line and
                // the text that follow.
                pPainter->save();
                pPainter->setPen(QPen(style->GetColor(STYLE_CHECK_BORDER), 1, Qt::SolidLine));
                pPainter->setBrush(style->GetColor(STYLE_CHECK_FILL));
                pPainter->drawRect(x, y, size, size);
                pPainter->restore();
            }
            const QPixmap picture = HiDpi::Pixmap(pTableView->GetOperatePic(buttons.at(i), state), pPainter);
            if (!picture.isNull())
                pPainter->drawPixmap(x, y, picture);
        }
    }

    // The painter is shared with the cells painted next, so its pen is put back at the end.
    const QPen oldPen = pPainter->pen();
    // A filled strip is the same pixels as a one-pixel line, which the
    // raster engine draws pixel by pixel: a tenth of a table's first paint.
    pPainter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), style->GetColor(STYLE_TABLE_LINE));
    pPainter->setPen(textColor);
    const QRect textRect = TextRect(option, index);
    QString text = index.data(ModelEx::kTextRole).toString();
    // Shortened to the width that helpEvent measures against, so the tooltip can show what is lost
    // here.
    if (m_bElide)
        text = pPainter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
    pPainter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, PlainText::Isolated(text));
    pPainter->setPen(oldPen);
}
