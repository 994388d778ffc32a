#pragma once
// "Device Info" for a decoding device: adds one by name, address, port and
// login, or edits those of a device the service holds. The dialog calls the
// service itself and closes only when the service took the record. Editing
// shows the device's own login; its stored password is never shown, and an
// empty password field leaves it as it is.

#include "framework/dialogex.h"

#include "beans/Device.h"

class CustomCheck;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class DevAddrEdit;

class DevDecoderInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevDecoderInfo(QWidget* parent);
    ~DevDecoderInfo() override;

    // Null: add a device. A record: edit that device.
    void SetDevice(const CDeviceBean* pDevice);

    bool IsAddMode() const { return m_bAdd; }
    CustomEdit* NameEdit() const { return m_pName; }
    DevAddrEdit* AddressEdit() const { return m_pAddr; }
    CustomEdit* PortEdit() const { return m_pPort; }
    CustomEdit* UserEdit() const { return m_pUser; }
    CustomEdit* PasswordEdit() const { return m_pPassword; }
    CustomCheck* RememberCheck() const { return m_pRemember; }
    CustomMainBtn* AddButton() const { return m_pAddBtn; }

private slots:
    void on_addBtn_clicked();
    void on_CancleBtn_clicked();

private:
    CDeviceBean m_device;
    bool m_bAdd = true;
    CustomEdit* m_pName = nullptr;
    DevAddrEdit* m_pAddr = nullptr;
    CustomEdit* m_pPort = nullptr;
    CustomEdit* m_pUser = nullptr;
    CustomEdit* m_pPassword = nullptr;
    CustomCheck* m_pRemember = nullptr;
    CustomMainBtn* m_pAddBtn = nullptr;
    CustomComBtn* m_pCancel = nullptr;
};
