#pragma once
// The device panel that shows the logical organisation tree: groups of
// channels the service keeps beside the physical tree, channels hanging
// directly under their group. Without logical roots it shows the physical
// tree like DevicePanel.

#include "framework/device_panel.h"

class LogicDevicePanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit LogicDevicePanel(QWidget* pParent = nullptr);

protected:
    void LoadTree() override;
    // 16. The channels that belong directly to one logical organisation.
    virtual void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn);

    void LoadLogicRoots(const std::list<long long>& listRoot);
    TreeItem* AddLogicOrgNode(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal);
};
