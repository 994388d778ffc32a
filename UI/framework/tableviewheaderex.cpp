/*
 * Draws a check-all box over section 0 and handles the mouse there itself. A left press on the box
 * is kept from the base class, and the release on section 0 flips the box and reports it. Moves
 * and leaving only switch the hover flag, which paintSection reads through CheckPictureId.
 */
#include "tableviewheaderex.h"
#include "core/hidpi_pixmap.h"

#include "core/style_sheet.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

TableViewHeaderEx::TableViewHeaderEx(Qt::Orientation orientation, QWidget* pParent)
    : QHeaderView(orientation, pParent)
{
    // Without tracking, moves arrive only while a button is held, and the hover picture would not
    // follow the pointer.
    setMouseTracking(true);
    setSectionsClickable(true);
}

void TableViewHeaderEx::setbCheckedType(bool bChecked)
{
    bCheckedType = bChecked;
    updateSection(0);
}

bool TableViewHeaderEx::IsCheckSection0() const
{
    return model() && model()->headerData(0, orientation(), Qt::DisplayRole).toString().isEmpty();
}

bool TableViewHeaderEx::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Leave && bHover) {
        bHover = false;
        updateSection(0);
    }
    return QHeaderView::event(pEvent);
}

void TableViewHeaderEx::mouseMoveEvent(QMouseEvent* pEvent)
{
    const bool hover = logicalIndexAt(orientation() == Qt::Horizontal ? pEvent->pos().x() : pEvent->pos().y()) == 0;
    if (hover != bHover) {
        bHover = hover;
        updateSection(0);
    }
    QHeaderView::mouseMoveEvent(pEvent);
}

void TableViewHeaderEx::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && logicalIndexAt(pEvent->pos()) == 0 && IsCheckSection0()) {
        // The check-all box: neither a sort nor a section selection.
        bPressed = true;
        return;
    }
    QHeaderView::mousePressEvent(pEvent);
}

void TableViewHeaderEx::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // A press begun elsewhere, or a release outside section 0, goes to the base class, which saw
    // the matching press unless it began on the box.
    if (logicalIndexAt(pEvent->pos()) != 0 || !bPressed) {
        bPressed = false;
        QHeaderView::mouseReleaseEvent(pEvent);
        return;
    }
    bPressed = false;
    if (IsCheckSection0()) {
        bCheckedType = !bCheckedType;
        updateSection(0);
    }
    // The base class never saw the press, so its signal is sent from here, after the flip, and
    // listeners read the new state from IsChecked.
    emit sectionPressed(0);
}

int TableViewHeaderEx::CheckPictureId() const
{
    if (!isEnabled())
        return bCheckedType ? STYLE_PIC_CHECKBOX_CHECKED_DISABLED : STYLE_PIC_CHECKBOX_DISABLED;
    return bCheckedType ? STYLE_PIC_CHECKBOX_CHECKED : (bHover ? STYLE_PIC_CHECKBOX_HOVER : STYLE_PIC_CHECKBOX);
}

void TableViewHeaderEx::paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const
{
    pPainter->save();
    QHeaderView::paintSection(pPainter, rect, nLogicalIndex);
    pPainter->restore();
    if (nLogicalIndex != 0 || !IsCheckSection0())
        return;
    const QPixmap picture = HiDpi::Pixmap(StyleSheet::GetInstance()->GetStyle(CheckPictureId()), pPainter);
    const int y = rect.top() + (rect.bottom() - rect.top() - 13) / 2 - 4;
    pPainter->drawPixmap(rect.left() + 1, y, picture);
}
