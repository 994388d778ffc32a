#include "tasktreemodel.h"

#include "core/style_sheet.h"
#include "core/svc.h"

#include "ServiceManager.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStyleOptionProgressBar>

namespace {
const int kRowHeight = 30;
const int kStopWidth = 33; // the rightmost 32 pixels stop a task
}

// ---- TaskTreeItem

TaskTreeItem::TaskTreeItem(const TaskTreeItem& other) { *this = other; }

TaskTreeItem& TaskTreeItem::operator=(const TaskTreeItem& other)
{
    if (this == &other)
        return *this;
    qDeleteAll(children);
    children.clear();
    pParent = other.pParent;
    nTaskId = other.nTaskId;
    strName = other.strName;
    strDevType = other.strDevType;
    strAddress = other.strAddress;
    nProgress = other.nProgress;
    strStatus = other.strStatus;
    nState = other.nState;
    lDevId = other.lDevId;
    bExpanded = other.bExpanded;
    nTaskKind = other.nTaskKind;
    for (const TaskTreeItem* child : other.children) {
        auto* copy = new TaskTreeItem(*child);
        copy->pParent = this;
        children.append(copy);
    }
    return *this;
}

TaskTreeItem::~TaskTreeItem() { qDeleteAll(children); }

void TaskTreeItem::AppendChild(TaskTreeItem* pChild)
{
    pChild->pParent = this;
    children.append(pChild);
}

void TaskTreeItem::PrependChild(TaskTreeItem* pChild)
{
    pChild->pParent = this;
    children.prepend(pChild);
}

void TaskTreeItem::RemoveChild(TaskTreeItem* pChild)
{
    if (children.removeOne(pChild))
        delete pChild;
}

TaskTreeItem* TaskTreeItem::Child(int nRow) const { return nRow >= 0 && nRow < children.size() ? children.at(nRow) : nullptr; }

int TaskTreeItem::Row() const
{
    if (!pParent)
        return 0;
    return pParent->children.indexOf(const_cast<TaskTreeItem*>(this));
}

QString TaskTreeItem::GetText() const
{
    return strName + QStringLiteral("\nDevType:") + strDevType + QStringLiteral(" Address:") + strAddress;
}

// ---- TaskTreeModel

TaskTreeModel::TaskTreeModel(QAbstractItemView* pView, QObject* pParent) : QAbstractItemModel(pParent), m_pView(pView)
{
    m_pDelegate = new UpgradeDelegate(pView, this);
    if (pView)
        pView->setItemDelegate(m_pDelegate);
    m_pRoot = new TaskTreeItem;
}

TaskTreeModel::~TaskTreeModel() { delete m_pRoot; }

QModelIndex TaskTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return QModelIndex();
    const TaskTreeItem* parentItem = parent.isValid() ? static_cast<TaskTreeItem*>(parent.internalPointer()) : m_pRoot;
    TaskTreeItem* child = parentItem->Child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TaskTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return QModelIndex();
    TaskTreeItem* parentItem = static_cast<TaskTreeItem*>(child.internalPointer())->GetParent();
    if (!parentItem || parentItem == m_pRoot)
        return QModelIndex();
    return createIndex(parentItem->Row(), 0, parentItem);
}

int TaskTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const TaskTreeItem* item = parent.isValid() ? static_cast<TaskTreeItem*>(parent.internalPointer()) : m_pRoot;
    return item->ChildCount();
}

int TaskTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TaskTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.column() != 0)
        return QVariant();
    return static_cast<TaskTreeItem*>(index.internalPointer())->GetText();
}

bool TaskTreeModel::setData(const QModelIndex&, const QVariant&, int) { return true; }

Qt::ItemFlags TaskTreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

TaskTreeItem* TaskTreeModel::AddTask(int nTaskId, const QList<TaskTreeItem>& rows, int nTaskKind)
{
    auto* task = new TaskTreeItem(m_pRoot);
    task->nTaskId = nTaskId;
    task->nTaskKind = nTaskKind;
    m_pRoot->PrependChild(task);
    for (const TaskTreeItem& row : rows) {
        auto* child = new TaskTreeItem(task);
        child->nTaskId = row.nTaskId;
        child->strName = row.strName;
        child->strDevType = row.strDevType;
        child->strAddress = row.strAddress;
        child->nProgress = row.nProgress;
        child->strStatus = row.strStatus;
        child->nState = row.nState;
        child->lDevId = row.lDevId;
        task->AppendChild(child);
    }
    return task;
}

QModelIndex TaskTreeModel::FindIndex(const TaskTreeItem* pItem, const QModelIndex& parent) const
{
    if (!pItem)
        return QModelIndex();
    for (int r = 0; r < rowCount(parent); ++r) {
        const QModelIndex i = index(r, 0, parent);
        if (static_cast<TaskTreeItem*>(i.internalPointer())->nTaskId == pItem->nTaskId)
            return i;
        const QModelIndex below = FindIndex(pItem, i);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

void TaskTreeModel::HideEmptyTasks()
{
    auto* tree = qobject_cast<QTreeView*>(m_pView);
    if (!tree)
        return;
    for (int r = 0; r < m_pRoot->ChildCount(); ++r)
        tree->setRowHidden(r, QModelIndex(), !m_pRoot->Child(r)->HasChildren());
}

void TaskTreeModel::Reset()
{
    beginResetModel();
    endResetModel();
}

void TaskTreeModel::Clear()
{
    beginResetModel();
    while (m_pRoot->HasChildren())
        m_pRoot->RemoveChild(m_pRoot->children.last());
    endResetModel();
}

// ---- TaskTreeViewEx

TaskTreeViewEx::TaskTreeViewEx(QWidget* pParent) : QTreeView(pParent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
    setAlternatingRowColors(false);
    connect(this, &QTreeView::collapsed, this, &TaskTreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &TaskTreeViewEx::on_expanded);
}

void TaskTreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (index.isValid())
        static_cast<TaskTreeItem*>(index.internalPointer())->SetExpanded(false);
}

void TaskTreeViewEx::on_expanded(const QModelIndex& index)
{
    if (index.isValid())
        static_cast<TaskTreeItem*>(index.internalPointer())->SetExpanded(true);
}

bool TaskTreeViewEx::OnStopArea(const QModelIndex& index, int nX) const
{
    return index.isValid() && static_cast<TaskTreeItem*>(index.internalPointer())->HasChildren() && nX > width() - kStopWidth;
}

void TaskTreeViewEx::mousePressEvent(QMouseEvent* pEvent)
{
    const QModelIndex index = indexAt(pEvent->pos());
    if (OnStopArea(index, pEvent->pos().x())) {
        CServiceManager* svc = Svc();
        if (const int rc = svc ? svc->StopCopyRecPlan(static_cast<TaskTreeItem*>(index.internalPointer())->nTaskId) : kSvcMissing)
            ShowSvcError(rc);
    }
    QTreeView::mousePressEvent(pEvent);
}

void TaskTreeViewEx::mouseMoveEvent(QMouseEvent* pEvent)
{
    const QModelIndex index = indexAt(pEvent->pos());
    if (index.isValid())
        setCursor(OnStopArea(index, pEvent->pos().x()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTreeView::mouseMoveEvent(pEvent);
}

// ---- UpgradeDelegate

UpgradeDelegate::UpgradeDelegate(QAbstractItemView* pView, QObject* pParent) : QStyledItemDelegate(pParent), m_pView(pView) {}

QSize UpgradeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), kRowHeight);
}

void UpgradeDelegate::TaskSummary(const TaskTreeItem& task, int& nAverage, int& nSucceeded, bool& bPending)
{
    int sum = 0;
    for (const TaskTreeItem* child : task.children)
        sum += child->nProgress;
    nAverage = task.children.isEmpty() ? 0 : sum / task.children.size();
    nSucceeded = 0;
    bPending = false;
    for (const TaskTreeItem* child : task.children) {
        if (child->nState == 1) {
            bPending = true;
            break;
        }
        if (child->nState == 0)
            ++nSucceeded;
    }
}

void UpgradeDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* item = index.isValid() ? static_cast<const TaskTreeItem*>(index.internalPointer()) : nullptr;
    if (!item)
        return;
    if (item->HasChildren()) {
        PaintTaskRow(pPainter, option, *item);
        return;
    }
    StyleSheet* styles = StyleSheet::GetInstance();
    const QRect r = option.rect;
    const QRect back(r.left() - 40, r.top(), r.width() + 40, r.height());
    const int fill = (option.state & QStyle::State_Selected) ? STYLE_TASK_ROW_SELECTED : ((option.state & QStyle::State_MouseOver) ? STYLE_TASK_ROW_HOVER : STYLE_TASK_ROW);
    pPainter->save();
    pPainter->fillRect(back, QColor(styles->GetStyle(fill)));
    pPainter->setPen(styles->GetColor(STYLE_TABLE_LINE));
    pPainter->drawLine(back.bottomLeft(), back.bottomRight());
    pPainter->setPen(QColor(styles->GetStyle(STYLE_TASK_TEXT)));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    pPainter->drawText(QRect(QPoint(r.left(), r.top()), QPoint(r.left() + 350, r.top() + kRowHeight)), flags, item->strName);
    pPainter->drawText(QRect(QPoint(r.right() - 232, r.top()), QPoint(r.right() - 32, r.bottom())), flags, item->strStatus);
    pPainter->restore();
}

void UpgradeDelegate::PaintTaskRow(QPainter* pPainter, const QStyleOptionViewItem& option, const TaskTreeItem& task) const
{
    StyleSheet* styles = StyleSheet::GetInstance();
    const QRect r = option.rect;
    const QRect back(r.left() - 40, r.top(), r.width() + 40, r.height());
    pPainter->save();
    pPainter->fillRect(back, styles->GetColor(STYLE_TASK_BACKGROUND));
    pPainter->setPen(styles->GetColor(STYLE_TABLE_LINE));
    pPainter->drawLine(back.bottomLeft(), back.bottomRight());
    const QPixmap arrow(styles->GetStyle(task.bExpanded ? STYLE_PIC_NODE_UNFOLDED : STYLE_PIC_NODE_FOLDED));
    if (!arrow.isNull())
        pPainter->drawPixmap(r.left() - 20, r.top() + (r.bottom() - r.top() - 23) / 2, arrow);
    pPainter->setPen(QColor(styles->GetStyle(STYLE_TASK_DETAIL_TEXT)));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (task.nTaskKind == 2)
        pPainter->drawText(r, flags, tr("Recording Schedule Configuration(") + QString::number(task.ChildCount()) + tr(" Items)"));

    int average = 0;
    int succeeded = 0;
    bool pending = false;
    TaskSummary(task, average, succeeded, pending);
    const int t = r.top() + (r.bottom() - r.top() - 14) / 2;
    if (pending) {
        // Drawn for a progress bar widget, so the skin's progress bar rules
        // apply (without one the groove kept the light default on the dark skin).
        static QProgressBar* s_pBar = new QProgressBar;
        QStyleOptionProgressBar bar;
        bar.initFrom(s_pBar);
        bar.rect = QRect(QPoint(r.right() - 232, t), QPoint(r.right() - 32, t + 14));
        bar.minimum = 0;
        bar.maximum = 100;
        bar.progress = average;
        bar.text = QString::number(average) + QLatin1Char('%');
        bar.textVisible = true;
        bar.textAlignment = Qt::AlignCenter;
        const QColor text(styles->GetStyle(average < 50 ? STYLE_PROGRESS_TEXT : STYLE_PROGRESS_TEXT_ON_BAR));
        bar.palette.setColor(QPalette::Text, text);
        QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, pPainter, s_pBar);
    } else {
        pPainter->drawText(QRect(QPoint(r.right() - 232, t), QPoint(r.right() - 32, r.bottom())), flags,
                           QString::number(succeeded) + tr(" succeeded, ") + QString::number(task.ChildCount() - succeeded) + tr(" failed."));
    }
    if (average < 100) {
        const int b = r.top() + (r.bottom() - r.top() - 23) / 2;
        const QRect box(QPoint(r.right() - 24, b), QPoint(r.right() - 1, b + 23));
        const bool hover = option.state & QStyle::State_MouseOver;
        if (hover) {
            pPainter->fillRect(box, styles->GetColor(STYLE_CHECK_FILL));
            pPainter->setPen(QPen(styles->GetColor(STYLE_CHECK_BORDER), 1, Qt::SolidLine));
            pPainter->drawRect(box);
        }
        const QPixmap stop(styles->GetStyle(hover ? STYLE_PIC_DOWNLOAD_STOP_HOVER : STYLE_PIC_DOWNLOAD_STOP));
        if (!stop.isNull())
            pPainter->drawPixmap(box, stop);
    }
    pPainter->restore();
}
