#pragma once
// The channels a wall can decode, as a checkable tree to drag cameras from
// onto wall panes: the video channels of every device, or only those of the
// device carrying the decoding card for a decoding-card wall.

#include "framework/logicdevicepanel.h"

class WallChannelPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit WallChannelPanel(QWidget* parent = nullptr);

    // The wall shown beside the tree; the caller refreshes the tree after.
    void SetWallKind(int nWallKind) { m_nWallKind = nWallKind; }
    void SetWallDevice(DEV_ID lDevId) { m_lWallDevice = lDevId; }

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;

private:
    int m_nWallKind = -1;
    DEV_ID m_lWallDevice = 0;
};
