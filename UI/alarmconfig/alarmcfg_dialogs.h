#pragma once
// The two tree dialogs of the linkage editor: "Select Camera/Device to Link"
// behind the action table's Add, and "Copy To" behind Copy To. Both hand
// back the ticked cameras or devices, each id once.

#include "framework/dialogex.h"


#include <QtCore/QList>

#include <list>

class CDeviceBean;

class AlarmCfgCameraPanel;
class AlarmCfgDevicePanel;
class CustomComBtn;
class CustomMainBtn;
class QTabWidget;

class AddAlarmSourceDlg : public DialogEx
{
    Q_OBJECT
public:
    AddAlarmSourceDlg(const QList<long long>& listInTable, QWidget* parent = nullptr);
    ~AddAlarmSourceDlg() override;

    // Ticked cameras, then ticked devices, each id once.
    QList<long long> GetSelectedList() const;
    // Offered: on line, not a device kind that cannot act, not in the table.
    static bool FilterSource(const CDeviceBean& oDev);

    AlarmCfgCameraPanel* CameraTree() const { return m_pCameras; }
    AlarmCfgDevicePanel* DeviceTree() const { return m_pDevices; }
    QTabWidget* Tabs() const { return m_pTabs; }
    CustomMainBtn* OkButton() const { return m_pOk; }

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    // The filter is a plain function: it compares with the table of the
    // dialog open last (one is open at a time: it is modal).
    static const QList<long long>* s_pInTable;
    QList<long long> m_listInTable;
    QTabWidget* m_pTabs = nullptr;
    AlarmCfgCameraPanel* m_pCameras = nullptr;
    AlarmCfgDevicePanel* m_pDevices = nullptr;
    CustomMainBtn* m_pOk = nullptr;
};

class CopyAlarmCfgDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit CopyAlarmCfgDlg(QWidget* parent = nullptr);
    ~CopyAlarmCfgDlg() override;

    // Device mode shows the device tree, camera mode the camera tree.
    void SetMode(bool bDeviceMode);
    void GetTargetIds(QList<long long>& listOut) const;

    AlarmCfgCameraPanel* CameraTree() const { return m_pCameras; }
    AlarmCfgDevicePanel* DeviceTree() const { return m_pDevices; }
    CustomMainBtn* OkButton() const { return m_pOk; }

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    bool m_bDeviceMode = false;
    AlarmCfgCameraPanel* m_pCameras = nullptr;
    AlarmCfgDevicePanel* m_pDevices = nullptr;
    CustomMainBtn* m_pOk = nullptr;
};
