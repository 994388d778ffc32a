#pragma once
// The "Alarm to Video Wall" tab of an alarm plan's trigger actions: the
// alarm source's wall tasks with one play time for all of them, handed to
// the wizard per alarm source. Until tasks can be chosen here, the tasks a
// source has are listed read-only and go back as they came; only the play
// time is edited.

#include "alarmconfig_linkaction.h"

#include <QtCore/QList>

#include <list>

class CustomEdit;
class QListWidget;

class AlarmConfigLinkWall : public AlarmLinkWallTab
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkWall(QWidget* parent = nullptr);

    void SetActions(std::list<CLinkWallBean>& listAct) override;
    void GetActions(std::list<CLinkWallBean>& listAct) override;

    QListWidget* TaskList() const { return m_pTasks; }
    CustomEdit* TimeEdit() const { return m_pTime; }

private:
    QListWidget* m_pTasks = nullptr;
    CustomEdit* m_pTime = nullptr;
    // The source's tasks, in the order they came.
    QList<int> m_lstTaskIds;
};
