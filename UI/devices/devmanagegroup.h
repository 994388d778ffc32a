#pragma once
// The camera groups of device management: a flat tree of the service's
// groups (the one without a stored name shown as "Default Group") with
// buttons to add, rename and delete them. It follows the service's group
// and channel-list events; a click on a group names it to whoever lists its
// cameras.

#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class CustomTranPicBtn;
class TreeModel;
class TreeViewEx;

class DevManageGroup : public QWidget
{
    Q_OBJECT
public:
    explicit DevManageGroup(QWidget* parent = nullptr);
    ~DevManageGroup() override;

    // After every login: the device-management right on the buttons.
    void SetRights();
    void ModifyGroup(ORG_ID lGroupId);
    void DeleteGroup(ORG_ID lGroupId);

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return m_pTree; }
    CustomTranPicBtn* AddButton() const { return m_pAdd; }
    CustomTranPicBtn* EditButton() const { return m_pEdit; }
    CustomTranPicBtn* DeleteButton() const { return m_pDel; }

signals:
    void sendGroupId(ORG_ID lGroupId);

public slots:
    void refreshGroupList();
    void groupEventReport(const SvcEvent& ev);
    void on_oAddGroupBtn_clicked();
    void on_oModifyGroupBtn_clicked();
    void on_oDelGroupBtn_clicked();
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);

private:
    TreeModel* m_pModel = nullptr;
    TreeViewEx* m_pTree = nullptr;
    CustomTranPicBtn* m_pAdd = nullptr;
    CustomTranPicBtn* m_pEdit = nullptr;
    CustomTranPicBtn* m_pDel = nullptr;
};
