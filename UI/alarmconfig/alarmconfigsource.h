#pragma once
// The second step of the alarm plan wizard: which alarms start the plan.
// An alarm type picked in the type tree filters the device / channel tree
// to what can raise it; Add puts the ticked ones into the chosen sources
// (at most 128). The two groups whose types each user names carry Add and
// Delete buttons for those types.

#include "framework/device_panel.h"

#include "beans/Device.h"
#include "beans/Alarm.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtWidgets/QWidget>

#include <list>

class AlarmConfigSrcList;
class QModelIndex;
class QPushButton;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class AlarmSrcPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AlarmSrcPanel(QWidget* parent = nullptr);

    // Stores the filter and rebuilds the tree.
    void SetSourceFilter(const QSet<int>& setDevTypes, int nChnKind, int nSubKind);
    int ChannelKind() const { return m_nChnKind; }
    const QSet<int>& DeviceTypes() const { return m_setDevTypes; }

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;

private:
    QSet<int> m_setDevTypes;
    int m_nChnKind = 14;
    int m_nSubKind = 2;
};

class AlarmConfigSource : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigSource(QWidget* parent = nullptr);
    ~AlarmConfigSource() override;

    void SetSources(const std::list<CAlarmLinkRule>& listRule);
    void GetSources(QList<CAlarmSrcBean>& listSrc) const;

    TreeItem* AddGroupNode(int nGroupId, TreeItem* pParent);
    TreeItem* AddTypeNode(int nGroupId, int nTypeId, TreeItem* pParent);

    int CurGroup() const { return m_nCurGroup; }
    int CurType() const { return m_nCurType; }
    TreeModel* TypeModel() const { return m_pTypeModel; }
    TreeViewEx* TypeTree() const { return m_pTree; }
    AlarmSrcPanel* SourcePanel() const { return m_pPanel; }
    AlarmConfigSrcList* SourceList() const { return m_pSrcList; }
    QPushButton* AddButton() const { return m_pAdd; }

public slots:
    void OnClickAlarmTypeTree(long lBtnId, QModelIndex& index);
    void on_btnAdd_clicked();
    void OnMouseOverTreeButton(int nBtnId);
    void InitAlarmType();

private:
    void PickType(int nGroup, int nType);

    int m_nCurGroup = 5009;
    int m_nCurType = -1;
    TreeModel* m_pTypeModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    TreeViewEx* m_pTree = nullptr;
    AlarmSrcPanel* m_pPanel = nullptr;
    AlarmConfigSrcList* m_pSrcList = nullptr;
    QPushButton* m_pAdd = nullptr;
};
