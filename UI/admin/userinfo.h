#pragma once
// The user editor: level, name, password (typed twice) and permissions. The
// left half is the permission table; the right half shows the camera and
// device trees of the row chosen there. A user gives only levels below his
// own; editing himself he changes only his password. Another user's
// password is never shown: the fields start empty, and empty means
// "unchanged" (a new user must have one).

#include "framework/device_panel.h"
#include "framework/logicdevicepanel.h"
#include "framework/modelex.h"
#include "framework/dialogex.h"
#include "framework/tableviewex.h"

#include "beans/Device.h"
#include "beans/Session.h"

#include <QtCore/QList>
#include <QtCore/QPair>

class CustomBaseComboBox;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class QTabWidget;

// Rows: capability id and text.
typedef QList<QPair<int, QString>> PrivilegeRows;

class PrivilegeModel : public ModelEx
{
    Q_OBJECT
public:
    PrivilegeModel(QTableView* pView, const PrivilegeRows* pRows, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QList<int>& CheckedIds() { return m_listChecked; }
    bool IsRowChecked(int nRow) const;
    // A press on the header's box; true when it checked every row.
    bool ToggleAllChecked();
    void UpdateAllChecked();
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

public slots:
    void slotSetAllChecked(bool bChecked);

private:
    const PrivilegeRows* m_pRows = nullptr;
    QList<int> m_listChecked;
    bool m_bAllChecked = false;
};

class PrivilegeView : public TableViewEx
{
    Q_OBJECT
public:
    explicit PrivilegeView(QWidget* parent = nullptr);

signals:
    void switch_row(QModelIndex index);
    void click_check(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
};

class PermissionCameraPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PermissionCameraPanel(QWidget* parent = nullptr);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
};

class PermissionDevicePanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit PermissionDevicePanel(QWidget* parent = nullptr);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
};

class UserInfo : public DialogEx
{
    Q_OBJECT
public:
    // No user: add one. Otherwise the record is copied and edited.
    UserInfo(CUserBean* user, QWidget* parent = nullptr);
    ~UserInfo() override;

    static QString GetUserLevelText(int nLevel);
    static QString GetPermissionText(int nCapability);

    // For tests and the gallery.
    const CUserBean& WorkingUser() const { return m_oUser; }
    PrivilegeModel* Model() const { return m_pModel; }
    PrivilegeView* Table() const { return oPrivilege; }
    CustomBaseComboBox* LevelCombo() const { return cbUserLevel; }
    CustomEdit* NameEdit() const { return editUsername; }
    CustomEdit* PasswordEdit() const { return editPassword; }
    CustomEdit* ConfirmEdit() const { return editConfirm; }
    QTabWidget* Tabs() const { return m_pTabs; }
    PermissionCameraPanel* CameraPanel() const { return oCamera; }
    PermissionDevicePanel* DevicePanelOf() const { return oDevice; }
    int RowOf(int nCapability) const;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnUserLevelChanged(int index);
    void mouseEnterView(QModelIndex index);
    void onTableViewHeaderClicked(int column);
    void OnSwitchRow(QModelIndex index);
    void OnClickCheck(QModelIndex index);
    void OnSelCamera();
    void OnSelDevice();

private:
    void ApplyUserLevel(int nLevel, bool bReset);
    void ShowResourceTabs(bool bDevice, bool bCamera);
    void SetPanelChecks();
    QList<qint64> GetPanelCameraIds() const;
    QList<qint64> GetPanelDeviceIds() const;
    // Stores a panel's choice under a code: a new entry marks the current row checked.
    void StoreChoice(int nCode, const std::list<long long>& listIds);

    CUserBean m_oUser;
    bool m_bAdd = true;
    bool m_bSelf = false;
    // The code of the session user's read: OK saves nothing unless it is 0.
    int m_nSessionRc = 0;
    bool m_bAdminLevel = false;
    int m_nCurPermission = -1;
    PrivilegeRows m_listRows;

    PrivilegeModel* m_pModel = nullptr;
    PrivilegeView* oPrivilege = nullptr;
    QTabWidget* m_pTabs = nullptr;
    PermissionCameraPanel* oCamera = nullptr;
    PermissionDevicePanel* oDevice = nullptr;
    CustomBaseComboBox* cbUserLevel = nullptr;
    CustomEdit* editUsername = nullptr;
    CustomEdit* editPassword = nullptr;
    CustomEdit* editConfirm = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
