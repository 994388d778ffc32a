#pragma once
// "Device Info" for a device the service already holds: its name, address,
// port and login, or (login-only) just the login of several devices at once.
// The dialog changes no device itself: the opener copies the fields into its
// records with GetDevice and modifies them. A stored password is never shown:
// an empty password field leaves each device's password as it is.

#include "framework/dialogex.h"

class CDeviceBean;


class CustomCheck;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class DevAddrEdit;
class QLabel;

class DevEncodeManageEditDlg : public DialogEx
{
    Q_OBJECT
public:
    DevEncodeManageEditDlg(const CDeviceBean& oDev, QWidget* parent, bool bLoginOnly, bool bAccess);
    ~DevEncodeManageEditDlg() override;

    void GetDevice(CDeviceBean& oDev) const;

    CustomEdit* NameEdit() const { return m_pName; }
    DevAddrEdit* AddressEdit() const { return m_pAddr; }
    CustomEdit* PortEdit() const { return m_pPort; }
    CustomEdit* UserEdit() const { return m_pUser; }
    CustomEdit* PasswordEdit() const { return m_pPassword; }
    CustomCheck* RememberCheck() const { return m_pRemember; }
    QLabel* AddressLabel() const { return m_pAddrLabel; }

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    bool m_bLoginOnly = false;
    bool m_bAccess = false;
    QLabel* m_pAddrLabel = nullptr;
    QLabel* m_pPortLabel = nullptr;
    CustomEdit* m_pName = nullptr;
    DevAddrEdit* m_pAddr = nullptr;
    CustomEdit* m_pPort = nullptr;
    CustomEdit* m_pUser = nullptr;
    CustomEdit* m_pPassword = nullptr;
    CustomCheck* m_pRemember = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
};
