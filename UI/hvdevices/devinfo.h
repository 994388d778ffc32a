#pragma once
// "Device Info" of one HV encoder: DevInFo adds one by hand, DevAddInFo adds
// a discovered one or edits a listed one. Both take protocol, transport,
// device type, PTZ support, device ID, name, address, port, user name and
// password, check them and hand them back as a device record; the caller
// adds or modifies. The user name of the last add is remembered, the
// password never.

#include "framework/dialogex.h"

#include "beans/Device.h"

#include <list>

class CustomBaseComboBox;
class CustomEdit;
class CustomComBtn;
class CustomMainBtn;
class IpAddress;
class QLabel;
class QWidget;

// The form the two dialogs share, with its rows and checks.
class EncoderInfoDlg : public DialogEx
{
    Q_OBJECT
public:
    CustomBaseComboBox* ProtocolList() const { return comPro; }
    CustomBaseComboBox* TransportList() const { return comProtocol; }
    CustomBaseComboBox* TypeList() const { return comType; }
    CustomBaseComboBox* PtzList() const { return comPTZ; }
    CustomEdit* DevCodeEdit() const { return m_pDevCode; }
    CustomEdit* NameEdit() const { return m_pName; }
    IpAddress* IpEdit() const { return m_pIp; }
    CustomEdit* PortEdit() const { return m_pPort; }
    CustomEdit* UserEdit() const { return m_pUser; }
    CustomEdit* PasswordEdit() const { return m_pPassword; }
    // The rows shown together: type, PTZ, address (IP and port), device ID.
    bool TypeRowShown() const;
    bool PtzRowShown() const;
    bool AddressRowsShown() const;
    bool IdRowShown() const;

protected:
    EncoderInfoDlg(QWidget* parent, int nWidth, int nHeight);

    void ShowTypeRow(bool bShow);
    void ShowPtzRow(bool bShow);
    void ShowAddressRows(bool bShow);
    void ShowIdRow(bool bShow);
    // The first failed check shows its note and answers false.
    bool CheckEntries(bool bGb28181) const;
    // The code of a list's chosen item, 0 for an empty list.
    static int Code(const CustomBaseComboBox* pList);
    static void AddItem(CustomBaseComboBox* pList, const QString& strText, int nCode);
    void LoadUserInfo();
    void SaveUserInfo();
    // User name, password, name, device ID, port and address into a record.
    void FillTexts(CDeviceBean& oDev) const;
    void LockUserAsAdmin();

    CustomBaseComboBox* comPro = nullptr;
    CustomBaseComboBox* comProtocol = nullptr;
    CustomBaseComboBox* comType = nullptr;
    CustomBaseComboBox* comPTZ = nullptr;
    CustomEdit* m_pDevCode = nullptr;
    CustomEdit* m_pName = nullptr;
    IpAddress* m_pIp = nullptr;
    CustomEdit* m_pPort = nullptr;
    CustomEdit* m_pUser = nullptr;
    CustomEdit* m_pPassword = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lblPtz = nullptr;
    QLabel* lblIP = nullptr;
    QLabel* lblPort = nullptr;
    QLabel* lblDevCode = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};

// Adds one encoder by hand.
class DevInFo : public EncoderInfoDlg
{
    Q_OBJECT
public:
    DevInFo(const CDeviceBean& oDev, QWidget* parent);
    // Appends a new record (id -1) built from the entries, then remembers
    // the user name.
    void GetDevices(std::list<CDeviceBean>& listDev);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void ProChanged(int index);
    void TypeChanged(int index);

private:
    bool m_bGb28181 = false;
    bool m_bPtz = true;
};

// Adds a discovered encoder (credentials flag set) or edits a listed one
// (hide-PTZ flag set, credentials flag clear).
class DevAddInFo : public EncoderInfoDlg
{
    Q_OBJECT
public:
    DevAddInFo(bool bHidePtz, bool bCredentials, const CDeviceBean& oDev, QWidget* parent);
    // Writes the entries into every record, then remembers the user name.
    void FillDevices(std::list<CDeviceBean>& listDev);
    // Rebuilds the record from the entries, keeping only its id. An empty
    // password keeps the stored one.
    void GetDevice(CDeviceBean& oDev);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void ProChanged(int index);
    void TypeChanged(int index);

private:
    void FillLists();
    int ChosenProtocol() const;

    bool m_bHidePtz = false;
    bool m_bCredentials = false;
    bool m_bGb28181 = false;
    bool m_bPtz = true;
    int m_nOnvifRow = 0;
    int m_nGbRow = 0;
    int m_nPrivateRow = 0;
    std::string m_strDevCode;
    int m_nDevType = 0;
    int m_nProtocol = 0;
    int m_nTransport = 0;
};
