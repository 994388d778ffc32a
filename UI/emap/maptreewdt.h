#pragma once
// The resource side bar of the map in edit mode: a bar of four categories
// (video channels, alarm inputs, devices, alarm outputs) beside a device
// tree that lists only what the chosen category places. Devices and
// channels are dragged from it onto the map.

#include "framework/logicdevicepanel.h"
#include "framework/sidebar.h"

#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtCore/QSet>

class MapChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit MapChnPanel(QWidget* parent);

    void SetFilter(const QSet<int>& setDevType, const QList<CHN_TYPE_E>& listChnType);
    const QList<CHN_TYPE_E>& ChannelTypes() const { return m_listChnType; }

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;

private:
    QSet<int> m_setDevType;
    QList<CHN_TYPE_E> m_listChnType;
};

class MapTreeWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MapTreeWdt(QWidget* parent);
    ~MapTreeWdt() override;

    void SetDragEnable(bool bOn);

    MapChnPanel* Panel() const { return m_pTree; }
    Sidebar* Bar() const { return m_pSidebar; }

signals:
    void filter_map(QList<CHN_TYPE_E>& listType);

public slots:
    void onButtonClicked(int nId);
    void slotSidebarClick(SIDEBAR_BTN_E eCategory);

private:
    MapChnPanel* m_pTree = nullptr;
    Sidebar* m_pSidebar = nullptr;
};
