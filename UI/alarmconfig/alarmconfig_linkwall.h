#pragma once
// The "Alarm to Video Wall" tab of an alarm plan's trigger actions: the
// tasks chosen in the task tree (one per wall) with one play time for all
// of them, handed to the wizard per alarm source.

#include "alarmconfig_linkaction.h"

#include <list>

class AlarmTaskPanel;
class CustomEdit;

class AlarmConfigLinkWall : public AlarmLinkWallTab
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkWall(QWidget* parent = nullptr);

    void SetActions(std::list<CLinkWallBean>& listAct) override;
    void GetActions(std::list<CLinkWallBean>& listAct) override;

    AlarmTaskPanel* TaskPanel() const { return m_pTaskPanel; }
    CustomEdit* TimeEdit() const { return m_pTime; }

private:
    AlarmTaskPanel* m_pTaskPanel = nullptr;
    CustomEdit* m_pTime = nullptr;
};
