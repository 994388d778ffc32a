#pragma once
// "Device Info" for a batch of discovered encoders: the protocol, transport,
// user name and password they are all added with. The user name is
// remembered as in the encoder information dialogs; the password never.

#include "framework/dialogex.h"

#include "beans/Device.h"

#include <list>

class CustomBaseComboBox;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;

class BatchAddInFo : public DialogEx
{
    Q_OBJECT
public:
    BatchAddInFo(const CDeviceBean& oDev, QWidget* parent);
    // Writes transport, protocol, user name and password into every record,
    // then remembers the user name.
    void FillDevices(std::list<CDeviceBean>& listDev);

    CustomBaseComboBox* ProtocolList() const { return comPro; }
    CustomBaseComboBox* TransportList() const { return comProtocol; }
    CustomEdit* UserEdit() const { return m_pUser; }
    CustomEdit* PasswordEdit() const { return m_pPassword; }

private slots:
    void on_btnOK_clicked();
    void ProChanged(int index);
    void on_btnCancel_clicked();

private:
    void LoadUserInfo();

    CustomBaseComboBox* comPro = nullptr;
    CustomBaseComboBox* comProtocol = nullptr;
    CustomEdit* m_pUser = nullptr;
    CustomEdit* m_pPassword = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
