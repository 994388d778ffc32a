#pragma once
// The alarm-type filter of the alarm lists: "All" (1205), then each alarm
// group with its types indented under it. An entry's data is 1205, a group
// id (701 and 801 stand for the alarm control panel and door access groups,
// whose sources carry those types) or an alarm type.

#include "widgets/custombasecombobox.h"

class AlarmTypeComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit AlarmTypeComboBox(QWidget* parent = nullptr);

    // With true the list starts with "All" and leaves the alarm-recovery
    // types out; the list is rebuilt.
    void SetShowAll(bool bShowAll);
    void Rebuild();

private:
    bool m_bShowAll = false;
};
