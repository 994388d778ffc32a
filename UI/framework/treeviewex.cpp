/*
 * Draws and operates a tree whose rows carry icons, check boxes and small buttons. The delegate
 * and the view share state through TreeItem: paint stores where the row, icon, text and buttons
 * ended up, and the mouse handlers test pointer positions against those values. In the other
 * direction, mouse moves set hoveredButton and repaint the row so that paint can highlight it. A
 * left press records where a drag might begin, a long enough move starts it, and a release forgets
 * the pressed row. Ticks are handled apart from this, in the delegate's editorEvent.
 */
#include "framework/treeviewex.h"
#include "core/hidpi_pixmap.h"
#include "core/service_events.h"
#include "core/plain_text.h"
#include "core/svc.h"

#include "core/style_sheet.h"
#include "core/syslog.h"
#include "framework/dragpayload.h"

#include "SvcResult.h"
#include "SvcEvents.h"

#include <QtCore/QMimeData>
#include <QtCore/QMetaMethod>
#include <QtGui/QDrag>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyleOptionFocusRect>
#include <QtWidgets/QToolTip>

namespace {

const char* const kTreeViewSource = "UI/treeviewex";
// Painting places buttons at this pitch and ButtonPos divides by it, so both have to use the same
// value.
const int kButtonSize = 24;
const int kRowHeight = 28;

QString TreeViewStyle(int nId)
{
    return StyleSheet::GetInstance()->GetStyle(nId);
}

} // namespace

// ---- TreeViewEx

TreeViewEx::TreeViewEx(QWidget* pParent) : QTreeView(pParent)
{
    header()->hide();
    // Without tracking, move events arrive only while a mouse button is held, and hovering over
    // row buttons would go unnoticed.
    setMouseTracking(true);
    setAutoScroll(false);
    connect(this, &QTreeView::expanded, this, &TreeViewEx::on_expanded);
    connect(this, &QTreeView::collapsed, this, &TreeViewEx::on_collapsed);
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &TreeViewEx::OnServiceEvent);
}

TreeViewEx::~TreeViewEx()
{
}

// The offline and parent settings apply only when a single row is dragged. A drag of ticked
// channels in StartDragNow does not consult them.
void TreeViewEx::SetDragEnable(bool bEnable, bool bOfflineDraggable, bool bParentsDraggable)
{
    m_dragEnabled = bEnable;
    m_offlineDraggable = bOfflineDraggable;
    m_parentsDraggable = bParentsDraggable;
    setDragDropMode(bEnable ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
}

void TreeViewEx::SetClickToExpand(bool bClick)
{
    // The view's own expansion by mouse is switched off when a click expands. Otherwise a click on
    // the arrow would expand the node in the base handler and mousePressEvent would collapse it
    // again.
    setItemsExpandable(!bClick);
    m_clickToExpand = bClick;
}

// The column takes its width from the contents, that is from the delegate's sizeHint, instead of
// stretching to the view. A scroll bar can therefore appear once a row is wider than the viewport.
void TreeViewEx::EnableHorizontalScroll()
{
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
}

// Null when the view has no model or one of another type, so callers test the result.
TreeModel* TreeViewEx::Model() const
{
    return qobject_cast<TreeModel*>(model());
}

TreeItem* TreeViewEx::GetCurItem() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && Model() ? Model()->ItemOf(current) : nullptr;
}

// pIndex is filled in even when null is returned; it is then the invalid index of an empty spot or
// an index from another kind of model.
TreeItem* TreeViewEx::ItemAt(const QPoint& pos, QModelIndex* pIndex) const
{
    const QModelIndex idx = indexAt(pos);
    if (pIndex)
        *pIndex = idx;
    TreeModel* m = Model();
    return idx.isValid() && m ? m->ItemOf(idx) : nullptr;
}

// Gives the button's position in the item's list, or -1. With buttonsLeft at 100 and three
// buttons, x = 130 gives 30 / 24 = 1, x = 180 gives 3 and is rejected as past the end, and x = 100
// is still text. The result relies on the geometry of the last paint.
int TreeViewEx::ButtonPos(const TreeItem* pItem, int nX) const
{
    if (!pItem)
        return -1;
    int pos;
    if (m_buttonsAlignRight)
        pos = (pItem->rowRect.right() - nX) / kButtonSize;
    else
        pos = nX > pItem->buttonsLeft ? (nX - pItem->buttonsLeft) / kButtonSize : -1;
    return pos >= 0 && pos < pItem->buttons.size() ? pos : -1;
}

// Turns the position into the button's id, which is what the signals carry; hoveredButton holds
// the position instead.
int TreeViewEx::ButtonAt(const TreeItem* pItem, int nX) const
{
    const int pos = ButtonPos(pItem, nX);
    return pos < 0 ? -1 : pItem->buttons.at(pos).id;
}

void TreeViewEx::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED)
        emit sig_switch_style();
}

// Copies the view's state into the item. Paint picks the arrow and folder picture from that flag,
// and mousePressEvent decides from it whether to collapse or expand. Items without children keep
// their flag unchanged.
void TreeViewEx::on_expanded(const QModelIndex& index)
{
    if (TreeModel* m = Model())
        if (TreeItem* item = m->ItemOf(index))
            if (item->HasChild())
                m->SetExpandedFlag(item, true);
}

void TreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (TreeModel* m = Model())
        if (TreeItem* item = m->ItemOf(index))
            if (item->HasChild())
                m->SetExpandedFlag(item, false);
}

void TreeViewEx::mousePressEvent(QMouseEvent* pEvent)
{
    // The base handler runs first, so the current row and the selection are already updated when
    // the signals below go out.
    QTreeView::mousePressEvent(pEvent);
    QModelIndex idx;
    TreeItem* item = ItemAt(pEvent->pos(), &idx);
    if (!item || item->bean.id.isNull())
        return;
    // The toggle does not look at which button was pressed, so a right click also opens or closes
    // a parent before its signal is sent.
    if (m_clickToExpand && item->HasChild()) {
        if (item->expanded)
            collapse(idx);
        else
            expand(idx);
    }
    if (pEvent->button() == Qt::RightButton) {
        emit click_right_button(item->bean.id, item->bean.nodeType, pEvent->globalPos());
    } else if (pEvent->button() == Qt::LeftButton) {
        // Starting point for a drag: mouseMoveEvent measures the distance from here, and
        // StartDragNow takes the pressed row.
        m_pressPos = pEvent->pos();
        m_pressIndex = idx;
        // -1 when the press hit the row but none of its buttons; the signal is sent either way.
        long button = ButtonAt(item, pEvent->pos().x());
        emit click_left_button(button, idx);
    }
    emit check_expanded();
}

void TreeViewEx::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // No expansion or editing of our own: owners decide what a double click does.
    QModelIndex idx;
    TreeItem* item = ItemAt(pEvent->pos(), &idx);
    if (!item || item->bean.id.isNull())
        return;
    int left;
    // Only the icon, or the text if no icon was drawn, and what lies to the right of it count. A
    // double click on the arrow or the check box is ignored, so quick ticking does not open
    // anything.
    if (!item->iconRect.isEmpty())
        left = item->iconRect.left();
    else if (!item->textRect.isEmpty())
        left = item->textRect.left();
    else
        return;
    if (pEvent->pos().x() >= left)
        emit mouse_double_click(idx);
}

void TreeViewEx::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        QModelIndex idx = currentIndex();
        TreeModel* m = Model();
        TreeItem* item = idx.isValid() && m ? m->ItemOf(idx) : nullptr;
        // Enter is consumed only if somebody listens to the signal; otherwise the base class
        // handles the key as usual.
        if (item && !item->bean.id.isNull() && isSignalConnected(QMetaMethod::fromSignal(&TreeViewEx::mouse_double_click))) {
            emit mouse_double_click(idx);
            pEvent->accept();
            return;
        }
    }
    QTreeView::keyPressEvent(pEvent);
}

void TreeViewEx::paintEvent(QPaintEvent* pEvent)
{
    QTreeView::paintEvent(pEvent);
    if (!hasFocus())
        return;
    // The frame is drawn after the rows, whose backgrounds start at the left edge and would cover
    // it. A scroll area's content is painted on its viewport, not on the widget itself.
    QPainter painter(viewport());
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = viewport()->rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void TreeViewEx::mouseMoveEvent(QMouseEvent* pEvent)
{
    // The drag starts before the view moves its current row under the pointer.
    bool dragged = false;
    if ((pEvent->buttons() & Qt::LeftButton)
        && (dragDropMode() == QAbstractItemView::DragOnly || dragDropMode() == QAbstractItemView::DragDrop)
        && (pEvent->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance() && m_dragEnabled)
        dragged = StartDragNow();
    // StartDragNow returns only when the drag is over. The base handler is then skipped, so the
    // move that started the drag does not also change the selection.
    if (!dragged)
        QTreeView::mouseMoveEvent(pEvent);

    QModelIndex idx;
    // The item is looked up after the drag and not before, because the rows may have changed while
    // it ran.
    TreeItem* item = ItemAt(pEvent->pos(), &idx);
    if (!item)
        return;
    const QRect cell = visualRect(idx);
    // Spans the whole viewport width, since visualRect starts after the indentation while paint
    // fills the background from x = 0.
    const QRect row(0, cell.top(), viewport()->width(), cell.height());
    const int pos = ButtonPos(item, pEvent->pos().x());
    if (pos >= 0) {
        const int button = item->buttons.at(pos).id;
        item->hoveredButton = pos;
        viewport()->setCursor(Qt::PointingHandCursor);
        // Moving from a button in one row to a button in another closes the old preview before a
        // new one is announced. Over an offline row, no new one follows.
        if (QModelIndex(m_previewIndex) != idx)
            emit sig_mouse_leave_btn();
        if (SvcStatusIsOnline(item->bean.status)) {
            m_previewPos = pEvent->globalPos();
            m_previewIndex = idx;
            emit sig_preview_change(m_previewPos, idx);
        }
        // The drag has ended, so the preview just announced is withdrawn.
        if (dragged)
            emit sig_mouse_leave_btn();
        emit mouse_over_button(button);
        emit mouse_over_item(button, idx);
        viewport()->update(row);
    } else {
        // Only the row under the pointer is reset. A row left directly from one of its buttons
        // keeps its old value, which does not show because paint also requires the row to be
        // hovered.
        item->hoveredButton = -1;
        viewport()->setCursor(Qt::ArrowCursor);
        QToolTip::showText(pEvent->globalPos(), PlainText::ToolTip(item->bean.name), this);
        viewport()->update(row);
        emit sig_mouse_leave_btn();
    }
}

void TreeViewEx::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QTreeView::mouseReleaseEvent(pEvent);
    // A later drag must not pick up this row; without a pressed row, StartDragNow falls back to
    // the current item.
    m_pressIndex = QPersistentModelIndex();
}

void TreeViewEx::leaveEvent(QEvent* pEvent)
{
    QTreeView::leaveEvent(pEvent);
    // No further move events come once the pointer is outside, so an open preview has to be ended
    // here.
    emit sig_mouse_leave_btn();
}

// Returns once the drag is dropped or cancelled. Copy is the only action offered, which is why the
// drag handlers below set it for the tree's own drags.
Qt::DropAction TreeViewEx::ExecDrag(QDrag* pDrag)
{
    return pDrag->exec(Qt::CopyAction);
}

// Returns true if a drag took place, whatever its outcome, and false if none was started, in which
// case mouseMoveEvent carries on normally.
bool TreeViewEx::StartDragNow()
{
    TreeModel* m = Model();
    if (!m) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kTreeViewSource, __LINE__, QStringLiteral("pModel is null"));
        return false;
    }
    // Ticked channels take precedence over the row under the pointer: with three channels ticked,
    // dragging a fourth, unticked row carries the three.
    if (m->IsCheckable()) {
        QList<qint64> checked;
        m->GetCheckedIdList(checked, TREE_NODE_CHANNEL, true, true);
        if (!checked.isEmpty()) {
            QDrag* drag = new QDrag(this);
            drag->setMimeData(DragPayload::CheckedChannels(checked));
            drag->setPixmap(QPixmap(TreeViewStyle(STYLE_PIC_CHN_VIDEO)));
            ExecDrag(drag);
            delete drag;
            // The ticks go even when the drag was cancelled, as its result is not looked at.
            m->ClearChecked();
            return true;
        }
    }
    TreeItem* item = m_pressIndex.isValid() ? m->ItemOf(m_pressIndex) : GetCurItem();
    // The pressed row is used up here, even if one of the tests below refuses the drag.
    m_pressIndex = QPersistentModelIndex();
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kTreeViewSource, __LINE__, QStringLiteral("pTreeItem is null"));
        return false;
    }
    if (!SvcStatusIsOnline(item->bean.status) && !m_offlineDraggable)
        return false;
    if (item->HasChild() && !m_parentsDraggable)
        return false;
    const QModelIndex idx = m->IndexOf(item);
    std::list<qint64> channels;
    // The types are tried in order and the first with visible ids under this node wins, so a
    // payload does not mix types.
    for (int type : {TREE_NODE_CHANNEL, TREE_NODE_ALARM_IN, TREE_NODE_ALARM_OUT}) {
        m->GetVisibleIdList(type, channels, idx);
        if (!channels.empty())
            break;
    }
    QDrag* drag = new QDrag(this);
    drag->setMimeData(DragPayload::TreeNode(item->bean.id, item->ChildCount(), item->bean.nodeType,
                                            QList<qint64>(channels.begin(), channels.end())));
    drag->setPixmap(QPixmap(item->icon));
    ExecDrag(drag);
    delete drag;
    return true;
}

void TreeViewEx::dragEnterEvent(QDragEnterEvent* pEvent)
{
    // The base handler is not called, so the model has no say in what may enter. A drag from this
    // tree is set to copy, the one action ExecDrag allows; a drag from elsewhere keeps the action
    // it proposes.
    if (pEvent->source() == this) {
        pEvent->setDropAction(Qt::CopyAction);
        pEvent->accept();
    } else {
        pEvent->acceptProposedAction();
    }
}

// Qt asks again as the pointer moves, so the answer has to match the one given on entering.
void TreeViewEx::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (pEvent->source() == this) {
        pEvent->setDropAction(Qt::CopyAction);
        pEvent->accept();
    } else {
        pEvent->acceptProposedAction();
    }
}

void TreeViewEx::dropEvent(QDropEvent* pEvent)
{
    // The tree takes nothing: a drop on it changes nothing.
    pEvent->accept();
}

// ---- TreeItemDelegate

TreeItemDelegate::TreeItemDelegate(bool bDrawArrow, bool bShowButtonsAlways, QObject* pParent)
    : ParentDelegate(pParent), m_drawArrow(bDrawArrow), m_showButtonsAlways(bShowButtonsAlways), m_background(TreeViewStyle(STYLE_TREE_BACKGROUND))
{
}

// With bEnable false the colour is stored but not used: paint then looks up the theme's background
// each time.
void TreeItemDelegate::SetBackgroundColor(bool bEnable, const QString& strColor)
{
    m_customBackground = bEnable;
    m_background = QColor(strColor);
}

void TreeItemDelegate::SetBackgroundColor(TreeViewEx* pView, const QString& strColor)
{
    SetBackgroundColor(true, strColor);
    // The delegate colours only the rows, so the view receives the same colour through its style
    // sheet.
    if (pView)
        pView->setStyleSheet(TreeViewStyle(STYLE_TREE_SHEET).arg(strColor));
}

namespace {

// Null for an index of any other model class, a proxy included; paint and sizeHint handle that
// case.
TreeItem* NodeOf(const QModelIndex& index)
{
    const TreeModel* m = qobject_cast<const TreeModel*>(index.model());
    return m ? m->ItemOf(index) : nullptr;
}

} // namespace

// Besides drawing, this records the geometry used by the mouse handlers, so a change to the layout
// here also moves what can be clicked. A row not yet painted has no valid rectangles.
void TreeItemDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() != 0)
        return;
    TreeItem* item = NodeOf(index);
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kTreeViewSource, __LINE__, QStringLiteral("pTreeItem is null"));
        return;
    }
    const QRect r = option.rect;
    item->rowRect = r;
    // Centres the 24-pixel pictures: in a 28-pixel row they start 2 pixels below its top.
    const int top = r.top() + (r.height() - kButtonSize) / 2;
    const bool selected = option.state & QStyle::State_Selected;
    const bool hover = option.state & QStyle::State_MouseOver;
    const bool checkable = index.flags() & Qt::ItemIsUserCheckable;

    pPainter->save();
    // 1. background over the row's full width
    QColor back;
    if (selected)
        back = QColor(TreeViewStyle(STYLE_TREE_HOVER));
    else if (hover)
        back = QColor(TreeViewStyle(STYLE_TREE_SELECTED));
    else if (m_customBackground)
        back = m_background;
    else
        back = QColor(TreeViewStyle(STYLE_TREE_BACKGROUND));
    // option.rect begins after the indentation, so the fill starts at x = 0 to colour the strip
    // that holds the arrow as well.
    pPainter->fillRect(QRect(QPoint(0, r.top()), QPoint(r.right(), r.bottom())), back);

    // 2. expand arrow
    if (m_drawArrow && item->HasChild())
        pPainter->drawPixmap(r.left() - 19, top, HiDpi::Pixmap(TreeViewStyle(item->expanded ? STYLE_PIC_NODE_UNFOLDED : STYLE_PIC_NODE_FOLDED), pPainter));

    // 3. folder pictures follow the expansion
    if (item->bean.nodeType == TREE_NODE_ORG || item->bean.nodeType == TREE_NODE_VIEW_FOLDER)
        item->icon = TreeViewStyle(item->HasChild() && item->expanded ? STYLE_PIC_FOLDER_OPEN : STYLE_PIC_FOLDER);

    // 4. icon, overlays, playing mark
    const int iconX = r.left() + (checkable ? 24 : 4);
    // Overlays and the playing mark are drawn over the icon at the same spot, so the icon's area
    // is that of the widest picture.
    int widest = 0;
    auto drawPicture = [&](const QString& path) {
        if (path.isEmpty())
            return;
        const QPixmap pic = HiDpi::Pixmap(path, pPainter);
        if (pic.isNull())
            return;
        pPainter->drawPixmap(iconX, top, pic);
        // Converts device pixels to layout units: a 48-pixel picture with a ratio of 2 counts as
        // 24.
        widest = std::max(widest, qRound(pic.width() / pic.devicePixelRatioF()));
    };
    drawPicture(item->icon);
    for (const QString& overlay : qAsConst(item->overlayIcons))
        drawPicture(overlay);
    if (index.data(Qt::UserRole + 1).toBool())
        drawPicture(TreeViewStyle(STYLE_PIC_PLAYING_SIGN));
    // Left empty if nothing was drawn, which makes mouseDoubleClickEvent fall back to the text.
    item->iconRect = widest > 0 ? QRect(QPoint(iconX, top), QPoint(iconX + widest - 1, r.top() + 23)) : QRect();

    // 5. check box
    if (checkable) {
        // Only a full tick gets the checked picture; a partly checked node looks unticked.
        const int id = index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? STYLE_PIC_CHECKBOX_CHECKED : (hover ? STYLE_PIC_CHECKBOX_HOVER : STYLE_PIC_CHECKBOX);
        pPainter->drawPixmap(r.left(), top, HiDpi::Pixmap(TreeViewStyle(id), pPainter));
    }

    // 6. text
    const int offset = (checkable ? 20 : 0) + (item->icon.isEmpty() ? 4 : 34);
    // With a check box and an icon the text starts 20 + 34 = 54 pixels in, with neither only 4.
    const int left = r.left() + offset;
    // Hovered and selected rows give up room for their buttons: with a right edge of 299 and two
    // buttons, the text ends at 251 and is elided sooner.
    int right = r.right();
    if (selected || hover)
        right -= kButtonSize * item->buttons.size();
    // The skin's text colour, except for a row its model mutes (an item
    // switched off), which keeps the model's colour unless selected.
    const auto* custom = dynamic_cast<const CustomTreeModel*>(index.model());
    if (!selected && custom && custom->IsMuted(index))
        pPainter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    else
        pPainter->setPen(QColor(TreeViewStyle(selected ? STYLE_TREE_TEXT_SELECTED : (hover ? STYLE_TREE_TEXT_HOVER : 89))));
    const QFontMetrics fm(option.font);
    // The max keeps the width from going negative when the buttons need more room than the row
    // has.
    const QRect textArea(QPoint(left, r.top()), QPoint(std::max(left, right), r.bottom()));
    const QString text = PlainText::Isolated(fm.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textArea.width()));
    pPainter->setFont(option.font);
    pPainter->drawText(textArea, 0x1181, text);
    // Measured on the elided text, so the buttons follow what is really visible and not the full
    // name.
    const int textWidth = fm.horizontalAdvance(text) + 2;
    item->textRect = QRect(QPoint(left, r.top()), QPoint(left + textWidth - 1, r.bottom()));

    // 7. hover buttons
    item->buttonsLeft = left + textWidth;
    if (m_showButtonsAlways || selected || hover) {
        for (int i = 0; i < item->buttons.size(); ++i) {
            const QRect cell(item->buttonsLeft + kButtonSize * i, top, kButtonSize, kButtonSize);
            QString picture = item->buttons.at(i).picture;
            // The list of hover pictures may be shorter than the list of buttons; a button without
            // one keeps its normal picture and gets no frame.
            if (hover && i == item->hoveredButton && i < item->hoverPictures.size()) {
                QPen pen(StyleSheet::GetInstance()->GetColor(STYLE_CHECK_BORDER), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
                pPainter->setPen(pen);
                pPainter->setBrush(StyleSheet::GetInstance()->GetColor(STYLE_CHECK_FILL));
                // An outline one pixel wide extends one pixel past the rectangle to the right and
                // below, so the rectangle is shrunk to stay inside the cell.
                pPainter->drawRect(cell.adjusted(0, 0, -1, -1));
                picture = item->hoverPictures.at(i);
            }
            pPainter->drawPixmap(cell.topLeft(), HiDpi::Pixmap(picture, pPainter));
        }
    }
    pPainter->restore();
}

QSize TreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() != 0)
        return QSize(option.rect.width(), kRowHeight);
    const TreeItem* item = NodeOf(index);
    if (!item)
        return QSize(option.rect.width(), kRowHeight);
    const bool checkable = index.flags() & Qt::ItemIsUserCheckable;
    const QFontMetrics fm(QApplication::font());
    // A leaf with a check box, a 100-pixel name and two buttons asks for 42 + 28 + 100 + 6 + 48 =
    // 224 pixels. Room for the buttons is always counted, though paint may show them only on
    // hover.
    const int width = (item->HasChild() ? 56 : 42) + (checkable ? 28 : 0) + fm.horizontalAdvance(index.data(Qt::DisplayRole).toString())
                      + 6 + kButtonSize * item->buttons.size();
    return QSize(std::max(option.rect.width(), width), kRowHeight);
}

// True means the model accepted the new state; false leaves the event to the view. Anything not
// fully checked, a partial tick included, becomes checked.
bool TreeItemDelegate::editorEvent(QEvent* pEvent, QAbstractItemModel* pModel, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!(index.flags() & Qt::ItemIsUserCheckable) || index.column() != 0)
        return false;
    // Space on the current node ticks it as a click on its box does.
    if (pEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(pEvent)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return pModel->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    // The tick changes on release, so the press alone, which may turn into a drag, does not alter
    // it.
    if (pEvent->type() != QEvent::MouseButtonRelease)
        return false;
    const QMouseEvent* mouse = static_cast<QMouseEvent*>(pEvent);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // The clickable box sits at the row's left edge. For a row at left 19, top 56 and height 28 it
    // covers x 19 to 38 and y 58 to 81.
    const QRect box(option.rect.left(), option.rect.top() + (option.rect.height() - kButtonSize) / 2, 20, kButtonSize);
    if (!box.contains(mouse->pos()))
        return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return pModel->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
