#pragma once
// "Device Info": adds encoding devices (or, for the access-control list,
// access-control devices) by address or domain name, by an IPv4 segment
// (one device per address, in the background), or through the customised
// domain service, to the default group or to one the user chooses, within
// the device limit of the kind. The last login of the kind is filled in;
// its password is remembered only when the user asks for it.

#include "framework/waitingdlg.h"

#include "beans/Device.h"

#include <QtCore/QList>

class CustomCheck;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class CustomSecBtn;
class DevAddrEdit;
class IpAddress;
class QLabel;
class QRadioButton;
class WidgetTitle;

class DevEncodeInfo : public WaitTaskDialog
{
    Q_OBJECT
public:
    DevEncodeInfo(bool bAccess, QWidget* parent = nullptr);
    ~DevEncodeInfo() override;

    void SetDdnsVisible(bool bVisible);

    // The records an IP segment gives: one per address from nStart upward,
    // at most nRoom of them, each named by its address.
    static QList<CDeviceBean> SegmentRecords(const CDeviceBean& oTemplate, unsigned int nStart, unsigned int nEnd,
                                             unsigned long long nRoom);
    // The device limit of a kind: 32 access-control, 64 encoding devices.
    static int DeviceLimit(bool bAccess) { return bAccess ? 32 : 64; }

    QRadioButton* SingleMode() const { return m_pSingle; }
    QRadioButton* SegmentMode() const { return m_pMultiple; }
    QRadioButton* DomainMode() const { return m_pDdns; }
    CustomEdit* NameEdit() const { return m_pName; }
    DevAddrEdit* AddressEdit() const { return m_pAddr; }
    IpAddress* StartIp() const { return m_pStart; }
    IpAddress* EndIp() const { return m_pEnd; }
    CustomEdit* PortEdit() const { return m_pPort; }
    CustomEdit* UserEdit() const { return m_pUser; }
    CustomEdit* PasswordEdit() const { return m_pPassword; }
    CustomCheck* RememberCheck() const { return m_pRemember; }

    void OnTaskFinished(int nResult, TaskThread* pThread) override;

public slots:
    void OnAddToDefault();
    void OnAddToGroup();
    void reject() override;

private slots:
    void on_oSingle_clicked();
    void on_oMultiple_clicked();
    void on_oDdns_clicked();
    void on_oCancelBtn_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void SetRowVisible(int nRow, bool bVisible);
    bool CheckInput();
    // False when nothing was started or the single add was refused: the
    // dialog stays open with the reason.
    bool AddDevices(long long lGroupId);
    bool AddOneDevice(CDeviceBean& oDev, long long lGroupId);
    void SaveLastLogin();
    CDeviceBean Template() const;

    bool m_bAccess = false;
    bool m_bSingle = true;

    WidgetTitle* m_pTitle = nullptr;
    QRadioButton* m_pSingle = nullptr;
    QRadioButton* m_pMultiple = nullptr;
    QRadioButton* m_pDdns = nullptr;
    QLabel* m_pAddrLabel = nullptr;
    CustomEdit* m_pName = nullptr;
    DevAddrEdit* m_pAddr = nullptr;
    IpAddress* m_pStart = nullptr;
    IpAddress* m_pEnd = nullptr;
    CustomEdit* m_pPort = nullptr;
    CustomEdit* m_pUser = nullptr;
    CustomEdit* m_pPassword = nullptr;
    CustomCheck* m_pRemember = nullptr;
    CustomSecBtn* m_pAddToGroup = nullptr;
    CustomMainBtn* m_pAdd = nullptr;
    CustomComBtn* m_pCancel = nullptr;
    QList<QWidget*> m_rows[7];
};
