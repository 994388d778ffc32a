#pragma once
// The walls an operator may lay out (client-operation flag) with their
// alarm-to-wall tasks, for an alarm plan's wall action: one task chosen per
// wall (a radio mark), tasks added on a wall and edited through the task
// editor. Rebuilt when the service reports changed tasks (event 75); the
// choices survive rebuilds and change only by clicks or SetSelectedTasks.

#include "SvcTypes.h"
#include "Observer.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <map>

class SvcEvent;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;
class UnreadNote;

class AlarmTaskPanel : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmTaskPanel(QWidget* parent = nullptr);
    ~AlarmTaskPanel() override;

    void OnServiceEvent(const SvcEvent& ev);

    // bAsked false for a rebuild after an event: a read that fails then is
    // noted on the panel and logged, not popped up.
    void Refresh(bool bAsked = true);
    // The chosen task of each wall, in ascending wall id.
    void GetSelectedTasks(QList<qint64>& listTask);
    // Replaces the choices: the first listed task of a wall wins, ids of no
    // task are dropped. The caller refreshes the tree afterwards.
    void SetSelectedTasks(const QList<qint64>& listTask);

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* TreeView() const { return m_pTree; }
    UnreadNote* Unread() const { return m_pUnread; }

signals:
    void update_signal();
    // Re-emitted by the wall action tab; nothing here emits it.
    void link_wall_changed(qint32& lOtherActionCount);

public slots:
    void OnUpdate();
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);

private:
    void ChooseTask(const QModelIndex& index);

    UnreadNote* m_pUnread = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    // Wall id -> its chosen task id.
    std::map<qint64, qint64> m_mapSelected;
};
