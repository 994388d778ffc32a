#pragma once
// The "Permission Group" tab and its editor. A group is a name, a time
// template and the door channels it opens; the editor moves doors between
// two trees (not chosen / chosen) and can copy the doors of another group.
// The list changes when the service reports a change of the groups (81).

#include "access/accessctrl_listpage.h"
#include "framework/device_panel.h"
#include "framework/dialogex.h"

#include "beans/Device.h"
#include "beans/Plan.h"

#include <QtCore/QSet>

class CAcsPermissionGroupInfo;

class CustomBaseComboBox;
class CustomCheck;
class QLineEdit;

class AccessctrlPermissionGroupInfo : public AccessCtrlListPage
{
    Q_OBJECT
public:
    explicit AccessctrlPermissionGroupInfo(QWidget* parent = nullptr);
    ~AccessctrlPermissionGroupInfo() override;

    // False when the groups could not be read. bShowCode false leaves the
    // code unshown (a reload after an event): the page notes it and logs it.
    bool RefreshPermissionGroups(bool bShowCode = true);
    void ClearPermissionGroups();

private slots:
    void OnBtnAddPermissionGroup();
    void OnBtnDelPermissionGroups();
    void OnBtnEditPermissionGroup();
    void OnBtnDelPermissionGroup();
    void OnFilterSlot(QString strKeyword);

private:
    void AddPermissionGroupRow(const CAcsPermissionGroupInfo& oGroup, const std::list<CPlanTemplateInfo>& listTemplate);
    void ApplyKeyword(int nRow, const QString& strKeyword);
    void DeleteGroups(const QList<long long>& listId);
};

// A tree of the door channels of the access devices: the chosen ones, or
// those not chosen.
class AccessCtrlPermissionGroupPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AccessCtrlPermissionGroupPanel(QWidget* parent = nullptr);

    QSet<qint64> setChosen;
    bool bShowSelected = true;

    using DevicePanel::RefreshTree;

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
};

class AccessctrlPermissionGroupDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessctrlPermissionGroupDetail(QWidget* parent = nullptr);

    void SetPermissionGroupInfo(const CAcsPermissionGroupInfo& oGroup);

    QLineEdit* NameEdit() const { return m_pName; }
    CustomCheck* CopyCheck() const { return m_pCopy; }
    CustomBaseComboBox* GroupCombo() const { return m_pGroup; }
    CustomBaseComboBox* TemplateCombo() const { return m_pTemplate; }
    AccessCtrlPermissionGroupPanel* LeftPanel() const { return m_pLeft; }
    AccessCtrlPermissionGroupPanel* RightPanel() const { return m_pRight; }

private slots:
    void OnReuseTemplateCheck(bool bChecked);
    void slotGroupCurrentIndexChanged(int nIndex);
    void OnBtnOkClicked();
    void OnBtnCancelClicked();
    void OnBtnAddChns();
    void OnBtnDelChns();

private:
    void LoadTemplates();
    void LoadPermissionGroups();
    void AddChosen(const QList<qint64>& listId);
    void RemoveChosen(const QList<qint64>& listId);

    bool m_bCopied = false;
    unsigned int m_nGroupId = 0;
    QSet<qint64> m_setCopied;
    QLineEdit* m_pName = nullptr;
    CustomCheck* m_pCopy = nullptr;
    CustomBaseComboBox* m_pGroup = nullptr;
    CustomBaseComboBox* m_pTemplate = nullptr;
    AccessCtrlPermissionGroupPanel* m_pLeft = nullptr;
    AccessCtrlPermissionGroupPanel* m_pRight = nullptr;
};
