#pragma once
// The Alarm Configuration page: "Camera Alarm" and "Device Alarm" tabs, each
// a tree of the cameras or devices the user may configure beside a linkage
// editor that a click in the tree feeds.

#include "framework/pageform.h"

class AlarmCfgCameraPanel;
class AlarmCfgDevicePanel;
class AlarmConfigLinkCfg;
class QTabWidget;

class AlarmCfgPageForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmCfgPageForm(QWidget* parent = nullptr);

    // After every login: both editors forget their element, both trees are
    // rebuilt once.
    void InitPage() override;
    // Both editors' unsaved linkage: asked about and saved, or dropped.
    void OnSessionEnding(bool bSessionOpen) override;

    QTabWidget* TabWidget() const { return m_pTabs; }
    AlarmCfgCameraPanel* CameraTree() const { return m_pCameras; }
    AlarmCfgDevicePanel* DeviceTree() const { return m_pDevices; }
    AlarmConfigLinkCfg* CameraEditor() const { return m_pCameraCfg; }
    AlarmConfigLinkCfg* DeviceEditor() const { return m_pDeviceCfg; }

private:
    void AddCameraTab();
    void AddDeviceTab();
    QTabWidget* m_pTabs = nullptr;
    AlarmCfgCameraPanel* m_pCameras = nullptr;
    AlarmCfgDevicePanel* m_pDevices = nullptr;
    AlarmConfigLinkCfg* m_pCameraCfg = nullptr;
    AlarmConfigLinkCfg* m_pDeviceCfg = nullptr;
};
