#pragma once
// "Select Channels": the favourites panel's picker. A checkable tree of
// organisations, devices and video channels; OK hands the checked channels
// (1 to 1024, repeats counted) to the panel for its folder. The dialog
// itself changes nothing in the service.

#include "framework/dialogex.h"
#include "framework/logicdevicepanel.h"

#include "SvcTypes.h"

class CustomComBtn;
class CustomMainBtn;

class CollChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit CollChnPanel(QWidget* parent = nullptr);

    // Channel requests carry the module type of the panel that opened it.
    void SetModuleType(int nModuleType);
    int GetModuleType() const { return m_nModuleType; }
    // The checked channels, repeats kept; true when there is any.
    bool GetCheckedChnList(QList<CHN_ID>& listChn, bool bTreeOrder);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;

private:
    int m_nModuleType = 0;
};

class AddChannelDialog : public DialogEx
{
    Q_OBJECT
public:
    AddChannelDialog(ORG_ID lOrgId, int nModuleType, QWidget* parent = nullptr);
    ~AddChannelDialog() override;

    CollChnPanel* ChannelTree() const { return oChannel; }
    CustomMainBtn* OkButton() const { return btnOK; }

signals:
    void add_channels(ORG_ID lOrgId, QList<CHN_ID>& listChn);

private slots:
    void OnCancel();
    void OnAddItem();

private:
    ORG_ID m_lOrgId = -1;
    CollChnPanel* oChannel = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
