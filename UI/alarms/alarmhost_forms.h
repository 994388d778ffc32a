#pragma once
// The two tabs of the alarm control panel page: partitions (armed and
// disarmed) and zones (bypassed and restored) of the panel picked in the
// tree on their left, one row's button or the checked rows at a time. Both
// read the panel's alarm points again after every command.

#include "framework/device_panel.h"

#include "beans/Device.h"

#include <QtWidgets/QWidget>

class CustomIconBtn;
class CustomTableWdt;
class QPushButton;
class UnreadNote;

// The alarm control panels of the site (nothing else, no channels).
class AlarmHostCtrlPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AlarmHostCtrlPanel(QWidget* parent = nullptr);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
};

// What the two tabs share: the tree, the tool bar with two commands, the
// table of one sort of alarm points and the command round trip.
class AlarmHostPointForm : public QWidget
{
    Q_OBJECT
public:
    AlarmHostPointForm(bool bPartitions, QWidget* parent);

    AlarmHostCtrlPanel* Tree() const { return m_pTree; }
    CustomTableWdt* Table() const { return m_pTable; }
    QPushButton* FirstButton() const;
    QPushButton* SecondButton() const;
    UnreadNote* Unread() const { return m_pUnread; }
    // Shows the points of this device (or none for -1), as a pick in the tree does.
    void LoadDevice(DEV_ID lDevId);
    // The row's alarm point id; -1 for none.
    qint64 RowPointId(int nRow) const;
    bool IsRowChecked(int nRow) const;
    void SetRowChecked(int nRow, bool bChecked);
    DEV_ID CurrentDevice() const { return m_lDevId; }

public slots:
    void checkAll(int nColumn);

protected:
    void Reload();
    void AddPointRow(int nRow, const CDeviceBean& oDev, const CChannelBean& oPoint);
    // The row of the table holding the sending button, or -1.
    int RowOfSender(QObject* pSender) const;
    void SendRowCommand(QObject* pSender, tagAlarmPointAction eAction);
    void SendCheckedCommand(tagAlarmPointAction eAction);
    void SendPointCommand(tagAlarmPointAction eAction, std::list<CHN_ID>& listId);

    bool m_bPartitions;
    DEV_ID m_lDevId = -1;
    AlarmHostCtrlPanel* m_pTree = nullptr;
    CustomIconBtn* m_pFirst = nullptr;
    CustomIconBtn* m_pSecond = nullptr;
    CustomTableWdt* m_pTable = nullptr;
    UnreadNote* m_pUnread = nullptr;
};

class AlarmHostGroupForm : public AlarmHostPointForm
{
    Q_OBJECT
public:
    explicit AlarmHostGroupForm(QWidget* parent = nullptr);

private slots:
    void OnSelChanged();
    void OnClickArm();
    void OnClickDisarm();
    void on_btnArm_clicked();
    void on_btnDisarm_clicked();
};

class AlarmHostChnForm : public AlarmHostPointForm
{
    Q_OBJECT
public:
    explicit AlarmHostChnForm(QWidget* parent = nullptr);

private slots:
    void OnSelChanged();
    void OnClickBypass();
    void OnClickCancelBypass();
    void on_btnBypass_clicked();
    void on_btnCancelBypass_clicked();
};
