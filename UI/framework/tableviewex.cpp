#include "tableviewex.h"

#include <QtCore/QPointer>

#include "framework/modelex.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewheaderex.h"
#include "core/style_sheet.h"

#include <QtCore/QItemSelectionModel>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtCore/QMetaMethod>
#include <QtWidgets/QMenu>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QToolTip>

namespace {

struct Operation
{
    const char* szTip;
    int nNormalPic;
    int nHoverPic;
};

// Indexed by TABLEVIEW_OPERAT_TYPE; pictures are style ids.
const Operation kOperations[] = {
    {QT_TRANSLATE_NOOP("TableViewEx", "Edit"), 15, 16},
    {QT_TRANSLATE_NOOP("TableViewEx", "Configuration"), 400, 401},
    {QT_TRANSLATE_NOOP("TableViewEx", "Access Web Page"), 403, 404},
    {QT_TRANSLATE_NOOP("TableViewEx", "Restart"), 406, 407},
    {QT_TRANSLATE_NOOP("TableViewEx", "Up"), 308, 313},
    {QT_TRANSLATE_NOOP("TableViewEx", "Down"), 309, 314},
    {QT_TRANSLATE_NOOP("TableViewEx", "Bottom"), 311, 316},
    {QT_TRANSLATE_NOOP("TableViewEx", "Top"), 310, 315},
    {QT_TRANSLATE_NOOP("TableViewEx", "Delete"), 312, 317},
    {QT_TRANSLATE_NOOP("TableViewEx", "Play"), 410, 411},
    {QT_TRANSLATE_NOOP("TableViewEx", "Resume"), 412, 413},
    {QT_TRANSLATE_NOOP("TableViewEx", "Stop"), 414, 415},
    {QT_TRANSLATE_NOOP("TableViewEx", "Open Folder"), 416, 417},
    {QT_TRANSLATE_NOOP("TableViewEx", "Delete"), 418, 419},
};
const int kOperationCount = int(sizeof(kOperations) / sizeof(kOperations[0]));

bool IsKnown(TABLEVIEW_OPERAT_TYPE eType)
{
    return int(eType) >= 0 && int(eType) < kOperationCount;
}

// Reached by the keyboard with no current cell, a table starts at its first
// row's first text cell rather than in the check column: moving from there
// selects rows (and ticks them, as clicks do); the check column is where
// Space ticks rows one by one.
class KeyboardStart : public QObject
{
public:
    explicit KeyboardStart(TableViewEx* pView) : QObject(pView), m_pView(pView) { pView->installEventFilter(this); }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched != m_pView || pEvent->type() != QEvent::FocusIn)
            return false;
        const auto reason = static_cast<QFocusEvent*>(pEvent)->reason();
        QAbstractItemModel* m = m_pView->model();
        if (reason == Qt::MouseFocusReason || !m || !m_pView->selectionModel() || m_pView->currentIndex().isValid())
            return false;
        int row = 0;
        while (row < m->rowCount() && m_pView->isRowHidden(row))
            ++row;
        if (row >= m->rowCount())
            return false;
        int column = (m->flags(m->index(row, 0)) & Qt::ItemIsUserCheckable) ? 1 : 0;
        while (column < m->columnCount() && m_pView->isColumnHidden(column))
            ++column;
        if (row < m->rowCount() && column < m->columnCount())
            m_pView->selectionModel()->setCurrentIndex(m->index(row, column), QItemSelectionModel::NoUpdate);
        return false;
    }

private:
    TableViewEx* m_pView;
};

} // namespace

TableViewEx::TableViewEx(QWidget* pParent)
    : QTableView(pParent)
{
    auto* header = new TableViewHeaderEx(Qt::Horizontal, this);
    setHorizontalHeader(header);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header->setStretchLastSection(true);
    header->setHighlightSections(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(30);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMouseTracking(true);
    setWordWrap(false);
    // No operation buttons until a page installs a delegate that knows the
    // view. Owned by the view so that it goes with it.
    setItemDelegate(new NoFocusDelegate(nullptr, this));
    connect(header, &QHeaderView::sectionPressed, this, &TableViewEx::onHeaderClicked);
    // Arrows move among the cells; Tab goes on to the pager and the buttons.
    setTabKeyNavigation(false);
    new KeyboardStart(this);
}

QString TableViewEx::OperationsText()
{
    QStringList tips;
    for (TABLEVIEW_OPERAT_TYPE type : operateList) {
        const QString tip = GetTipText(type);
        if (!tip.isEmpty())
            tips << tip;
    }
    return tips.join(QStringLiteral(", "));
}

TableViewHeaderEx* TableViewEx::HeaderEx() const
{
    return qobject_cast<TableViewHeaderEx*>(horizontalHeader());
}

void TableViewEx::SetCheckable(bool bValue)
{
    bCheckable = bValue;
    setSortingEnabled(true);
    horizontalHeader()->setSortIndicatorShown(false);
}

void TableViewEx::SetOperateList(const QList<TABLEVIEW_OPERAT_TYPE>& list, int nColumn)
{
    if (nColumn == -1)
        return;
    operateList.clear();
    operateRects.clear();
    operateState.clear();
    nOperateColumn = nColumn;
    operateList = list;
    verticalHeader()->setDefaultSectionSize(36);
}

void TableViewEx::SetOperateRect(const QModelIndex& index, const QRect& rect)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    while (operateRects.size() <= row) {
        operateRects.append(rect);
        operateState.append(QVector<int>(operateList.size(), 0));
    }
    operateRects[row] = rect;
}

int TableViewEx::OperateState(int nRow, int nButton) const
{
    if (nRow < 0 || nRow >= operateState.size())
        return 0;
    const QVector<int>& states = operateState.at(nRow);
    return nButton >= 0 && nButton < states.size() ? states.at(nButton) : 0;
}

QString TableViewEx::GetOperatePic(TABLEVIEW_OPERAT_TYPE eType, int nState) const
{
    if (!IsKnown(eType) || (nState != 0 && nState != 1))
        return QString();
    const Operation& op = kOperations[eType];
    return StyleSheet::GetInstance()->GetStyle(nState == 0 ? op.nNormalPic : op.nHoverPic);
}

QString TableViewEx::GetTipText(TABLEVIEW_OPERAT_TYPE eType)
{
    if (!IsKnown(eType))
        return QString();
    return tr(kOperations[eType].szTip);
}

void TableViewEx::onHeaderClicked(int nSection)
{
    if (!isSortingEnabled())
        return;
    horizontalHeader()->setSortIndicatorShown(!(nSection == 0 && bCheckable));
}

void TableViewEx::EmitOperation(TABLEVIEW_OPERAT_TYPE eType)
{
    switch (eType) {
    case OPERAT_EDIT: emit sigDevEdit(); break;
    case OPERAT_CONFIG: emit sigOpenCfgDlg(); break;
    case OPERAT_REMOTE: emit sigRemote(); break;
    case OPERAT_RESTART: emit sigRestart(); break;
    case OPERAT_UP: emit sigItemUp(); break;
    case OPERAT_DOWN: emit sigItemDown(); break;
    case OPERAT_BOTTOM: emit sigItemBottom(); break;
    case OPERAT_TOP: emit sigItemTop(); break;
    case OPERAT_DELETE:
    case OPERAT_DELETE_BIN: emit sigItemDelete(); break;
    case OPERAT_PLAY: emit sigPlayfile(); break;
    case OPERAT_RESUME: emit sigStartDownload(); break;
    case OPERAT_STOP: emit sigStopDownload(); break;
    case OPERAT_OPEN_FOLDER: emit sigOpenfile(); break;
    }
}

void TableViewEx::CheckSelectedRows(bool bVisibleOnly)
{
    QAbstractItemModel* m = model();
    const int rows = m->rowCount();
    for (int r = 0; r < rows; ++r)
        m->setData(m->index(r, 0), int(Qt::Unchecked), Qt::CheckStateRole);
    for (const QModelIndex& idx : selectionModel()->selectedIndexes()) {
        if (idx.column() != 0 || (bVisibleOnly && isRowHidden(idx.row())))
            continue;
        m->setData(idx, int(Qt::Checked), Qt::CheckStateRole);
    }
}

QModelIndex TableViewEx::CheckRowsUnder(QMouseEvent* pEvent, bool bVisibleOnly)
{
    if (pEvent->button() != Qt::LeftButton && pEvent->button() != Qt::RightButton)
        return QModelIndex();
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return QModelIndex();
    }
    if (index.column() == 0)
        return QModelIndex();
    CheckSelectedRows(bVisibleOnly);
    return index;
}

bool TableViewEx::OperationAt(const QPoint& pos, int& nRow, int& nButton) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || index.column() != nOperateColumn || index.row() >= operateRects.size())
        return false;
    const QRect& cell = operateRects.at(index.row());
    for (int i = 0; i < operateList.size(); ++i) {
        const int left = ButtonLeft(cell, i);
        if (left < pos.x() && pos.x() < left + nBtnSize) {
            nRow = index.row();
            nButton = i;
            return true;
        }
    }
    return false;
}

void TableViewEx::RunOperationOnRow(int nRow, TABLEVIEW_OPERAT_TYPE eType)
{
    QAbstractItemModel* m = model();
    QList<QPersistentModelIndex> ticked;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            ticked << QPersistentModelIndex(m->index(r, 0));
    auto tickOnly = [m](const QList<QPersistentModelIndex>& rows) {
        for (int r = 0; r < m->rowCount(); ++r)
            m->setData(m->index(r, 0), int(Qt::Unchecked), Qt::CheckStateRole);
        for (const QPersistentModelIndex& idx : rows)
            if (idx.isValid())
                m->setData(idx, int(Qt::Checked), Qt::CheckStateRole);
    };
    const QPointer<QAbstractItemModel> alive(m);
    tickOnly({QPersistentModelIndex(m->index(nRow, 0))});
    EmitOperation(eType);
    if (alive && model() == m)
        tickOnly(ticked);
}

void TableViewEx::mousePressEvent(QMouseEvent* pEvent)
{
    QTableView::mousePressEvent(pEvent);
    int row = -1;
    int button = -1;
    m_bOperationPress = pEvent->button() == Qt::LeftButton && OperationAt(pEvent->pos(), row, button);
    if (!m_bOperationPress) {
        CheckRowsUnder(pEvent, false);
        return;
    }
    if (row < operateState.size() && button < operateState[row].size())
        operateState[row][button] = 0;
    RunOperationOnRow(row, operateList.at(button));
}

void TableViewEx::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QTableView::mouseReleaseEvent(pEvent);
    // A press on an operation leaves the ticks as they were.
    if (m_bOperationPress && pEvent->button() == Qt::LeftButton) {
        m_bOperationPress = false;
        return;
    }
    CheckRowsUnder(pEvent, true);
}

void TableViewEx::mouseMoveEvent(QMouseEvent* pEvent)
{
    QTableView::mouseMoveEvent(pEvent);
    if (nHoverRow != -1 && !operateList.isEmpty()) {
        if (nHoverRow >= operateState.size())
            return;
        operateState[nHoverRow].fill(0);
    }
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid()) {
        emit mouse_over_reset();
        nHoverRow = -1;
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    if (index.column() != nOperateColumn) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    const int row = index.row();
    nHoverRow = row;
    if (row >= operateRects.size())
        return;
    const QRect& cell = operateRects.at(row);
    const QPoint pos = pEvent->pos();
    if (!(cell.top() < pos.y() && pos.y() < cell.bottom()))
        return;
    bool hit = false;
    for (int i = 0; i < operateList.size(); ++i) {
        const int left = ButtonLeft(cell, i);
        if (left < pos.x() && pos.x() < left + nBtnSize) {
            if (i < operateState[row].size())
                operateState[row][i] = 1;
            hit = true;
            viewport()->setCursor(Qt::PointingHandCursor);
            QToolTip::showText(QCursor::pos(), GetTipText(operateList.at(i)));
        }
    }
    if (!hit)
        viewport()->setCursor(Qt::ArrowCursor);
    update(index);
}

void TableViewEx::leaveEvent(QEvent* pEvent)
{
    QTableView::leaveEvent(pEvent);
    emit mouse_over_reset();
    viewport()->update();
}

namespace {

bool IsMoveKey(int nKey)
{
    switch (nKey) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TableViewEx::ActivateCurrentRow()
{
    QAbstractItemModel* m = model();
    const QModelIndex current = currentIndex();
    if (!m || !selectionModel() || !current.isValid() || isRowHidden(current.row()))
        return false;
    if (!isSignalConnected(QMetaMethod::fromSignal(&QAbstractItemView::doubleClicked)))
        return false;
    // Hosts act on the cells they are given and skip the check column, as a
    // double click there toggles the tick: the row is handed on at its first
    // shown column after it.
    QModelIndex target = current;
    if (target.column() == 0 && (m->flags(current) & Qt::ItemIsUserCheckable)) {
        for (int c = 1; c < m->columnCount(); ++c) {
            if (!isColumnHidden(c)) {
                target = m->index(current.row(), c);
                break;
            }
        }
    }
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    CheckSelectedRows(true);
    emit doubleClicked(target);
    return true;
}

void TableViewEx::keyPressEvent(QKeyEvent* pEvent)
{
    const int key = pEvent->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ActivateCurrentRow()) {
        pEvent->accept();
        return;
    }
    const QItemSelection before = selectionModel() ? selectionModel()->selection() : QItemSelection();
    QTableView::keyPressEvent(pEvent);
    if (!model() || !selectionModel() || !(IsMoveKey(key) || key == Qt::Key_Space || key == Qt::Key_Select))
        return;
    // In the check column the ticks stay the user's own (Space ticks there);
    // elsewhere they follow the selection, as after a click.
    if (currentIndex().isValid() && currentIndex().column() != 0 && selectionModel()->selection() != before)
        CheckSelectedRows(true);
}

void TableViewEx::contextMenuEvent(QContextMenuEvent* pEvent)
{
    if (pEvent->reason() != QContextMenuEvent::Keyboard || operateList.isEmpty() || !currentIndex().isValid()
        || contextMenuPolicy() != Qt::DefaultContextMenu) {
        QTableView::contextMenuEvent(pEvent);
        return;
    }
    const int row = currentIndex().row();
    QMenu menu(this);
    for (TABLEVIEW_OPERAT_TYPE type : operateList) {
        const QString tip = GetTipText(type);
        if (!tip.isEmpty())
            menu.addAction(tip)->setData(int(type));
    }
    const QRect cell = visualRect(currentIndex());
    QAction* chosen = menu.exec(viewport()->mapToGlobal(cell.isValid() ? cell.center() : QPoint()));
    if (!chosen || !model() || row >= model()->rowCount())
        return;
    selectionModel()->setCurrentIndex(model()->index(row, currentIndex().column()),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    CheckSelectedRows(true);
    RunOperationOnRow(row, TABLEVIEW_OPERAT_TYPE(chosen->data().toInt()));
}

void FitColumnsToContent(QTableView* pView, const QList<int>& columns, int nMaxWidth)
{
    QAbstractItemModel* model = pView ? pView->model() : nullptr;
    if (!model)
        return;
    // The cell's padding on both sides, as the row painters leave it.
    const int kPadding = 24;
    const QFontMetrics metrics(pView->font());
    for (int column : columns) {
        if (column < 0 || column >= model->columnCount() || pView->isColumnHidden(column))
            continue;
        int width = pView->horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < model->rowCount(); ++row) {
            // A ModelEx carries its cell text in kTextRole, not in the display role.
            const QModelIndex cell = model->index(row, column);
            QString text = cell.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                text = cell.data(ModelEx::kTextRole).toString();
            if (!text.isEmpty())
                width = qMax(width, metrics.horizontalAdvance(text) + kPadding);
        }
        if (nMaxWidth >= 0)
            width = qMin(width, nMaxWidth);
        if (width > pView->columnWidth(column))
            pView->setColumnWidth(column, width);
    }
}
