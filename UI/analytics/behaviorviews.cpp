#include "analytics/behaviorviews.h"

#include "analytics/behavior_logic.h"
#include "analytics/behaviorform.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

BehaviorFormModelEx::BehaviorFormModelEx(QTableView* pView, BehaviorRecords* pRecords, QObject* parent)
    : ModelEx(pView, parent), m_pRecords(pRecords)
{
    headerList = {tr("Device"), tr("Channel"), tr("Alarm Time"), tr("Alarm Type")};
    SetSortType(1, SortText);
    SetSortType(2, SortText);
}

int BehaviorFormModelEx::rowCount(const QModelIndex&) const
{
    return m_pRecords ? static_cast<int>(m_pRecords->size()) : 0;
}

int BehaviorFormModelEx::columnCount(const QModelIndex&) const
{
    return 4;
}

QVariant BehaviorFormModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount())
        return QVariant();
    if (role != kTextRole)
        return ModelEx::data(index, role);
    const CBehaviorBean& r = (*m_pRecords)[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case 0: return QString::fromStdString(r.strDevName);
    case 1: return QString::fromStdString(r.strChnName);
    case 2: return QString::fromStdString(r.strAlarmTime);
    case 3: return BehaviorForm::GetAlarmTypeName(r.nAlarmType);
    default: return QVariant();
    }
}

bool BehaviorFormModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

void BehaviorFormModelEx::ApplySortOrder(const QVector<int>& order)
{
    BehaviorRecords sorted;
    sorted.reserve(m_pRecords->size());
    for (int from : order)
        sorted.push_back((*m_pRecords)[static_cast<size_t>(from)]);
    m_pRecords->swap(sorted);
}

BehaviorFormViewEx::BehaviorFormViewEx(QWidget* parent) : TableViewEx(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void BehaviorFormViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && model()) {
        emit linkPlayBackSignal(index.row());
        emit linkPictureSignal(index.row());
    } else if (selectionModel()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

BehaviorFormPicTableWidget::BehaviorFormPicTableWidget(QWidget* parent) : QTableWidget(parent)
{
    setMouseTracking(true);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->hide();
    verticalHeader()->hide();
}

int BehaviorFormPicTableWidget::TilesPerRow() const
{
    if (!isVisible())
        return 4;
    // Room for the vertical scroll bar is kept whether it shows or not, so
    // its coming does not push the last column out of view.
    const int bar = verticalScrollBar()->sizeHint().width();
    return BehaviorLogic::TilesPerRow(maximumViewportSize().width() - bar, kTileWidth);
}

void BehaviorFormPicTableWidget::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    emit widthChanged();
}

void BehaviorFormPicTableWidget::showEvent(QShowEvent* event)
{
    QTableWidget::showEvent(event);
    emit widthChanged();
}

void BehaviorFormPicTableWidget::OnLinkSlot(int lRow)
{
    const int n = m_pRecords ? static_cast<int>(m_pRecords->size()) : 0;
    const QPoint cell = BehaviorLogic::TileOf(n, lRow, qMax(1, columnCount()));
    setCurrentCell(cell.y(), cell.x());
    emit cellClicked(cell.y(), cell.x());
}
