#pragma once
// The batch configuration page of the task window: recording-schedule
// configuration tasks, one node per task with one row per device under it.
// The task window builds the nodes and resets the model after each change;
// the model sends no notifications of its own.

#include "SvcTypes.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeView>

class TaskTreeItem
{
public:
    explicit TaskTreeItem(TaskTreeItem* pParent = nullptr) : pParent(pParent) {}
    TaskTreeItem(const TaskTreeItem& other);
    TaskTreeItem& operator=(const TaskTreeItem& other);
    ~TaskTreeItem();

    void AppendChild(TaskTreeItem* pChild);
    void PrependChild(TaskTreeItem* pChild);
    // Takes the child out and deletes it.
    void RemoveChild(TaskTreeItem* pChild);
    TaskTreeItem* Child(int nRow) const;
    int ChildCount() const { return children.size(); }
    // Index in the parent's children; 0 for the root, -1 when not found.
    int Row() const;
    TaskTreeItem* GetParent() const { return pParent; }
    bool HasChildren() const { return !children.isEmpty(); }
    void SetExpanded(bool bValue) { bExpanded = bValue; }
    // name + "\nDevType:" + device type + " Address:" + address
    QString GetText() const;

    TaskTreeItem* pParent = nullptr;
    QList<TaskTreeItem*> children;
    int nTaskId = 0;
    QString strName;
    QString strDevType;
    QString strAddress;
    int nProgress = 0;
    QString strStatus;
    int nState = 1; // device row: 1 waiting, 0 succeeded, 2 failed
    DEV_ID lDevId = 0;
    bool bExpanded = false;
    int nTaskKind = 2;
};

class TaskTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    TaskTreeModel(QAbstractItemView* pView, QObject* pParent = nullptr);
    ~TaskTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A new task node before the others, with one child per row.
    TaskTreeItem* AddTask(int nTaskId, const QList<TaskTreeItem>& rows, int nTaskKind);
    // Depth first, each row before its children: the first item with the
    // given item's task id.
    QModelIndex FindIndex(const TaskTreeItem* pItem, const QModelIndex& parent = QModelIndex()) const;
    // Hides top-level rows without children in the view.
    void HideEmptyTasks();
    TaskTreeItem* GetRootItem() const { return m_pRoot; }
    // Resets the model (the window calls it after changing items).
    void Reset();
    // Removes every task node.
    void Clear();

private:
    QAbstractItemView* m_pView = nullptr;
    TaskTreeItem* m_pRoot = nullptr;
    QStyledItemDelegate* m_pDelegate = nullptr;
};

class TaskTreeViewEx : public QTreeView
{
    Q_OBJECT
public:
    explicit TaskTreeViewEx(QWidget* pParent = nullptr);

public slots:
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    bool OnStopArea(const QModelIndex& index, int nX) const;
};

class UpgradeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    UpgradeDelegate(QAbstractItemView* pView, QObject* pParent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The task row's result: the average progress while a device is still
    // waiting (bPending), else the succeeded count.
    static void TaskSummary(const TaskTreeItem& task, int& nAverage, int& nSucceeded, bool& bPending);

private:
    void PaintTaskRow(QPainter* pPainter, const QStyleOptionViewItem& option, const TaskTreeItem& task) const;

    QAbstractItemView* m_pView = nullptr;
};
