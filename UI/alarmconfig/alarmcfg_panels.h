#pragma once
// The camera tree and the device tree of the alarm configuration page, also
// used by the copy dialog and the add-source dialog: only cameras and
// devices whose alarms the user may configure, optionally narrowed by a
// filter of the dialog that builds them. A click reports the camera or
// device, or -1 for any other node.

#include "framework/logicdevicepanel.h"

#include <list>

typedef bool (*DevFilterFunc)(const CDeviceBean& oDev);

class AlarmCfgCameraPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit AlarmCfgCameraPanel(QWidget* parent = nullptr);

    // Stores the filter and rebuilds the tree.
    void InitTree(bool bCheckable, bool bDrag, bool bOfflineDrag, bool bParentsDrag, DevFilterFunc pFilter);
    // Every camera node, in tree order, hidden ones included.
    void GetAllChnIds(std::list<long long>& listOut) const;

signals:
    void select_chn(CHN_ID lChnId);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    void onTreeItemLeftClicked(long lBtnId, QModelIndex& index) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;

private:
    DevFilterFunc m_pFilter = nullptr;
};

class AlarmCfgDevicePanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AlarmCfgDevicePanel(QWidget* parent = nullptr);

    void InitTree(bool bCheckable, bool bDrag, bool bOfflineDrag, bool bParentsDrag, DevFilterFunc pFilter);
    void GetAllDevIds(std::list<long long>& listOut) const;

signals:
    void select_chn(DEV_ID lDevId);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    void onTreeItemLeftClicked(long lBtnId, QModelIndex& index) override;

private:
    DevFilterFunc m_pFilter = nullptr;
};
