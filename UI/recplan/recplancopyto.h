#pragma once
// "Copy To": a checkable tree of the online cameras of the source camera's
// device, the cameras a plan may be copied to.

#include "framework/dialogex.h"
#include "framework/logicdevicepanel.h"
#include "core/service_events.h"

#include <list>

class DevicePanel;

class RecPlanCopyPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit RecPlanCopyPanel(QWidget* parent = nullptr);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
};

class RecPlanCopyTo : public DialogEx
{
    Q_OBJECT
public:
    RecPlanCopyTo(const std::list<long long>& listDevId, QWidget* parent = nullptr);
    ~RecPlanCopyTo() override;

    // The checked cameras in tree order, each once.
    void GetCheckedChannels(std::list<long long>& listChn);
    RecPlanCopyPanel* Panel() const { return m_pPanel; }

    // The devices whose cameras the open dialog offers (one list for every panel).
    static const std::list<long long>& SourceDevices();

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void onEventReport(const SvcEvent& ev);

private:
    RecPlanCopyPanel* m_pPanel = nullptr;
};
