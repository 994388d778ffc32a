#pragma once
// The cameras of one camera group, beside the group tree of device
// management: name, address and status of each camera's device, checked,
// filtered and sorted; cameras imported into the group, renamed, taken out
// of it, and their device's configuration opened. A device's status event
// updates its rows in place; a change of the channel lists reloads.
//
// A row is the camera's device record with the camera's id in lDevId (its
// low 32 bits are the device's id) and the camera's name in strName: two
// cameras of one recorder are two rows with their own checks.

#include "devices/devtablemodel.h"

#include "Observer.h"
#include "core/service_events.h"
#include "beans/Device.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>

#include <memory>

class CustomIconBtn;
class QAction;
class SearchEdit;
class TableViewEx;
struct DevListFrame;

// The group camera table: check mark, name, address, status.
class GroupDevModelEx : public DeviceTableModel
{
    Q_OBJECT
public:
    GroupDevModelEx(QTableView* pView, QList<CDeviceBean>* pRows, QObject* pParent = nullptr);

protected:
    QString CellText(const CDeviceBean& row, int nColumn) const override;
};

class GroupShowDev : public QWidget
{
    Q_OBJECT
public:
    explicit GroupShowDev(QWidget* parent = nullptr);
    ~GroupShowDev() override;

    // After every login: the device-management right on the buttons.
    void SetRights();

    ORG_ID CurrentGroup() const { return m_lGroupId; }
    const QList<CDeviceBean>& Rows() const { return m_listRows; }
    GroupDevModelEx* Model() const { return m_pModel; }
    TableViewEx* Table() const;
    SearchEdit* KeywordEdit() const;
    CustomIconBtn* ImportButton() const { return m_pImport; }
    CustomIconBtn* EditButton() const { return m_pEdit; }
    CustomIconBtn* DeleteButton() const { return m_pDel; }
    CustomIconBtn* ConfigButton() const { return m_pCfg; }
    QAction* ConfigAction() const { return m_pCfgAction; }

signals:

public slots:
    void on_oGroupConfigBtn_clicked();
    void on_oGroupAddBtn_clicked();
    void mouseEnterGroupDevView(QModelIndex index);
    void showCamera(ORG_ID lGroupId);
    void onGroupTableViewHeaderClicked(int nSection);
    void on_oGroupModifyBtn_clicked();
    void on_oGroupDelBtn_clicked();
    void onFilter(QString str);
    void showGroupViewContextMenu();
    void on_remoteCfg();
    void OnEventReport(const SvcEvent& ev);
    void on_oGroupTableView_doubleClicked(QModelIndex index);

private:
    // The row of the one checked camera; null (and said) unless exactly one
    // is checked.
    const CDeviceBean* OneCheckedRow();

    std::unique_ptr<DevListFrame> m_pFrame;
    QList<CDeviceBean> m_listRows;
    GroupDevModelEx* m_pModel = nullptr;
    QAction* m_pCfgAction = nullptr;
    CustomIconBtn* m_pImport = nullptr;
    CustomIconBtn* m_pEdit = nullptr;
    CustomIconBtn* m_pDel = nullptr;
    CustomIconBtn* m_pCfg = nullptr;
    ORG_ID m_lGroupId = -1;
};
