/*
 * Feeds, paints and handles a table of one page of library vehicles whose last column holds two
 * buttons drawn as pictures, not widgets. The delegate records the rectangle of an Operation cell
 * in the view each time it paints one, and the view tests the mouse against that recorded
 * rectangle through the same geometry struct. Mouse moves set a state per row, which the delegate
 * reads at the next paint to light a button. Rows are plain positions in the page list, and the
 * recorded rectangles and states cover the first 32 of them.
 */
#include "vehicle/vehicle_libmodel.h"
#include "core/hidpi_pixmap.h"
#include "vehicle/vehicleform.h"

#include "core/style_sheet.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

namespace {
const QColor kHoverFill(0x50, 0x98, 0xE0);
// Indexes passed to StyleSheet::GetStyle. The active pictures serve both a selected row and the
// button under the mouse.
const int kEditNormal = 15;
const int kEditActive = 16;
const int kDeleteNormal = 18;
const int kDeleteActive = 19;
} // namespace

// ---- VehicleLibMemeberModel

VehicleLibMemeberModel::VehicleLibMemeberModel(QTableView* pView, const QList<CVehicleInfo>* pListVehicle, QObject* pParent)
    : CheckListModel(pView, pParent), m_pListVehicle(pListVehicle)
{
    // One caption for each Column value, in the order of that enum; a new column needs its caption
    // at the same position.
    headerList << QStringLiteral("\u221A") << tr("Plate No.") << tr("Plate Color") << tr("Plate Type") << tr("Vehicle Color")
               << tr("Status") << tr("Operation");
}

// A valid parent has no rows: the table is flat, and a count here would make it a tree to Qt.
int VehicleLibMemeberModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : KeyCount();
}

int VehicleLibMemeberModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant VehicleLibMemeberModel::data(const QModelIndex& index, int role) const
{
    // KeyCount is 0 for a null list, so this test also keeps the null pointer from being used
    // below. It also answers a view that asks for a row after the page has become shorter.
    if (!index.isValid() || index.row() >= KeyCount())
        return QVariant();
    const CVehicleInfo& v = m_pListVehicle->at(index.row());
    switch (role) {
    case kTextRole:
        switch (index.column()) {
        case ColPlate: return QString::fromStdString(v.strPlateNo);
        case ColPlateColor: return VehicleForm::GetPlateColorText(v.nPlateColor);
        case ColPlateType: return VehicleForm::GetPlateTypeText(v.nPlateType);
        case ColVehicleColor: return VehicleForm::GetVehicleColorText(v.nVehicleColor);
        case ColStatus: return v.nInMonitor ? tr("In Use") : tr("Not In Use");
        default: return QVariant();
        }
    case Qt::DecorationRole:
        // Only a vehicle in monitoring gets an icon beside its status.
        if (index.column() == ColStatus && v.nInMonitor)
            return QPixmap(QStringLiteral(":/pic/button/arm_normal.png"));
        return ModelEx::data(index, role);
    case Qt::TextAlignmentRole:
        // A status cell with an icon keeps the base alignment, while the other cells are centred.
        if (index.column() == ColStatus && v.nInMonitor)
            return ModelEx::data(index, role);
        return int(Qt::AlignCenter);
    case Qt::CheckStateRole:
        if (index.column() == ColCheck)
            return CheckState(index.row());
        return ModelEx::data(index, role);
    case Qt::ToolTipRole:
        if (index.column() == ColPlate)
            return QString::fromStdString(v.strPlateNo);
        return QVariant();
    case Qt::UserRole:
        // The vehicle id is given for every column, so a caller may use whichever index of the row
        // it has.
        return QVariant::fromValue<qlonglong>(v.lVehicleId);
    case Qt::AccessibleTextRole:
        // The painted buttons are read by the names their tips give.
        if (index.column() == ColOperation)
            return VehicleLibMemberViewEx::tr("Edit") + QStringLiteral(", ") + VehicleLibMemberViewEx::tr("Delete");
        return ModelEx::data(index, role);
    default:
        return ModelEx::data(index, role);
    }
}

QVariant VehicleLibMemeberModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The row's two buttons are centred in the stretched last column: its
    // caption stands over them, not at the column's far left.
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section == ColOperation)
        return int(Qt::AlignCenter);
    return CheckListModel::headerData(section, orientation, role);
}

// ---- VehicleRowButtons

VehicleRowButtons::VehicleRowButtons(const QRect& cell) : m_cell(cell)
{
    // QRect's right() and bottom() are the last pixels inside, hence 51 (24 + 3 + 24) and 23
    // reduced by the missing one. A cell 100 wide and 40 high at 0,0 gives m = (99 - 51) / 2 = 24
    // and t = (39 - 23) / 2 = 8: Edit covers x 24 to 47, Delete x 51 to 74.
    const int m = (cell.right() - cell.left() - 51) / 2;
    const int t = (cell.bottom() - cell.top() - 23) / 2;
    edit = QRect(QPoint(cell.left() + m, cell.top() + t), QSize(24, 24));
    del = QRect(QPoint(cell.right() - m - 24, cell.top() + t), QSize(24, 24));
}

bool VehicleRowButtons::HitsEdit(const QPoint& pos) const
{
    // The comparisons are strict, so the square's first pixels do not count. The lower limit
    // mirrors the top margin from the cell's bottom: in the 100 by 40 cell, x 25 to 47 and y 9 to
    // 30 hit Edit.
    return edit.left() < pos.x() && pos.x() < edit.left() + 24 && edit.top() < pos.y() && pos.y() < m_cell.bottom() - (edit.top() - m_cell.top());
}

bool VehicleRowButtons::HitsDelete(const QPoint& pos) const
{
    return del.left() < pos.x() && pos.x() < del.left() + 24 && del.top() < pos.y() && pos.y() < m_cell.bottom() - (del.top() - m_cell.top());
}

// ---- VehicleLibMemberViewEx

VehicleLibMemberViewEx::VehicleLibMemberViewEx(QWidget* parent) : TableViewEx(parent)
{
    // Without tracking, Qt sends move events only while a mouse button is down, and hovering would
    // light nothing.
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void VehicleLibMemberViewEx::SetOperateRect(int nRow, const QRect& rect)
{
    // Rows past the arrays are dropped silently; their buttons are still painted but do not react
    // to the mouse.
    if (nRow >= 0 && nRow < kMaxRows)
        m_listOperateRect[nRow] = rect;
}

QRect VehicleLibMemberViewEx::OperateRect(int nRow) const
{
    return nRow >= 0 && nRow < kMaxRows ? m_listOperateRect[nRow] : QRect();
}

int VehicleLibMemberViewEx::ButtonState(int nRow) const
{
    return nRow >= 0 && nRow < kMaxRows ? m_nBtnState[nRow] : 0;
}

void VehicleLibMemberViewEx::mouseMoveEvent(QMouseEvent* pEvent)
{
    // The plain view's handling: no hover-row colouring here.
    QAbstractItemView::mouseMoveEvent(pEvent);
    // The old row's state has to go while m_nHoverRow still names it; once the row is replaced,
    // its button would stay marked as lit.
    if (m_nHoverRow >= 0 && m_nHoverRow < kMaxRows)
        m_nBtnState[m_nHoverRow] = 0;
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid()) {
        m_nHoverRow = -1;
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    m_nHoverRow = index.row();
    // The row limit is tested here, before the row indexes either array below.
    if (index.column() != VehicleLibMemeberModel::ColOperation || m_nHoverRow >= kMaxRows) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    const VehicleRowButtons buttons(m_listOperateRect[m_nHoverRow]);
    if (buttons.HitsEdit(pEvent->pos())) {
        m_nBtnState[m_nHoverRow] = 1;
        viewport()->setCursor(Qt::PointingHandCursor);
        QToolTip::showText(QCursor::pos(), tr("Edit"));
    } else if (buttons.HitsDelete(pEvent->pos())) {
        m_nBtnState[m_nHoverRow] = 2;
        viewport()->setCursor(Qt::PointingHandCursor);
        QToolTip::showText(QCursor::pos(), tr("Delete"));
    } else {
        viewport()->setCursor(Qt::ArrowCursor);
        QToolTip::hideText();
    }
    // Repainting the cell makes the delegate read the state just set.
    viewport()->update(visualRect(index));
}

void VehicleLibMemberViewEx::leaveEvent(QEvent* pEvent)
{
    // A square lit under the mouse goes out when the mouse leaves the table.
    if (m_nHoverRow >= 0 && m_nHoverRow < kMaxRows)
        m_nBtnState[m_nHoverRow] = 0;
    m_nHoverRow = -1;
    TableViewEx::leaveEvent(pEvent);
}

void VehicleLibMemberViewEx::contextMenuEvent(QContextMenuEvent* pEvent)
{
    // The Menu key offers the current row's Edit and Delete, the buttons its
    // Operation cell paints for the mouse.
    const QModelIndex current = currentIndex();
    // A menu asked for by mouse, a missing current row, a hidden Operation column or another menu
    // policy all go to the base class.
    if (pEvent->reason() != QContextMenuEvent::Keyboard || !current.isValid() || isColumnHidden(VehicleLibMemeberModel::ColOperation)
        || contextMenuPolicy() != Qt::DefaultContextMenu) {
        TableViewEx::contextMenuEvent(pEvent);
        return;
    }
    // Taken before the menu opens: exec runs an event loop in which the model may change, and a
    // model index must not be used after that.
    const int row = current.row();
    QMenu menu(this);
    QAction* edit = menu.addAction(tr("Edit"));
    QAction* remove = menu.addAction(tr("Delete"));
    QAction* chosen = menu.exec(viewport()->mapToGlobal(visualRect(current).center()));
    // A dismissed menu returns null, which equals neither action, so no signal goes out.
    if (chosen == edit)
        emit signalEdit(row);
    else if (chosen == remove)
        emit signalDel(row);
}

void VehicleLibMemberViewEx::mousePressEvent(QMouseEvent* pEvent)
{
    // The base class handles the press first, so its selection work is done before a receiver of
    // signalEdit or signalDel runs.
    TableViewEx::mousePressEvent(pEvent);
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid()) {
        // A press below the rows leaves no current row behind, so the Menu key then has nothing to
        // act on.
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() != VehicleLibMemeberModel::ColOperation || index.row() >= kMaxRows)
        return;
    const VehicleRowButtons buttons(m_listOperateRect[index.row()]);
    if (buttons.HitsEdit(pEvent->pos()))
        emit signalEdit(index.row());
    else if (buttons.HitsDelete(pEvent->pos()))
        emit signalDel(index.row());
}

// ---- VehicleLibMemberDelegate

VehicleLibMemberDelegate::VehicleLibMemberDelegate(VehicleLibMemberViewEx* pView, QObject* pParent)
    : NoFocusDelegate(pView, pParent), m_pView(pView)
{
    // "Temporary Vehicle Plate" is wider than its column: cut with an
    // ellipsis, the whole text in the tip.
    SetElideText(true);
}

void VehicleLibMemberDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base paints the cell first; the buttons are drawn over it.
    NoFocusDelegate::paint(pPainter, option, index);
    if (index.column() != VehicleLibMemeberModel::ColOperation)
        return;
    // Recorded at each paint, so the hit tests follow the cell after scrolling or resizing a
    // column.
    m_pView->SetOperateRect(index.row(), option.rect);
    const VehicleRowButtons buttons(option.rect);
    const bool selected = option.state & QStyle::State_Selected;
    StyleSheet* style = StyleSheet::GetInstance();
    int editPic = selected ? kEditActive : kEditNormal;
    int deletePic = selected ? kDeleteActive : kDeleteNormal;
    // Hovering fills the square and switches that one button to its active picture; on a selected
    // row both pictures are active already and only the fill is added.
    const int state = m_pView->ButtonState(index.row());
    if (state == 1) {
        pPainter->fillRect(buttons.edit, kHoverFill);
        editPic = kEditActive;
    } else if (state == 2) {
        pPainter->fillRect(buttons.del, kHoverFill);
        deletePic = kDeleteActive;
    }
    pPainter->drawPixmap(buttons.edit.topLeft(), HiDpi::Pixmap(style->GetStyle(editPic), pPainter));
    pPainter->drawPixmap(buttons.del.topLeft(), HiDpi::Pixmap(style->GetStyle(deletePic), pPainter));
}
