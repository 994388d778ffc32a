#pragma once
// The Device Management page: a "Device" tab whose device-type list drives
// the stack of device pages (encoding, decoding, cloud, access control,
// network keyboard), and a "Group" tab with the camera groups.

#include "framework/pageform.h"

class DevAccess;
class DevCloud;
class DevDecoder;
class DevEncode;
class DevManageGroup;
class GroupShowDev;
class KeyboardWidget;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QTabWidget;

class DevManageForm : public PageForm
{
    Q_OBJECT
public:
    explicit DevManageForm(QWidget* parent = nullptr);
    ~DevManageForm() override;

    // After every login: each device page applies the device-management right.
    void InitPage() override;

    QListWidget* TypeList() const { return m_pTypes; }
    QStackedWidget* Stack() const { return m_pStack; }
    QTabWidget* Tabs() const { return m_pTabs; }
    DevEncode* EncodePage() const { return m_pEncode; }
    DevCloud* CloudPage() const { return m_pCloud; }
    DevDecoder* DecoderPage() const { return m_pDecoder; }
    DevAccess* AccessPage() const { return m_pAccess; }
    DevManageGroup* GroupPage() const { return m_pGroups; }
    GroupShowDev* GroupCameraPage() const { return m_pGroupCameras; }

public slots:
    void slotCurrentDevTypeChanged(QListWidgetItem* pItem);

private:
    QTabWidget* m_pTabs = nullptr;
    QListWidget* m_pTypes = nullptr;
    QStackedWidget* m_pStack = nullptr;
    DevEncode* m_pEncode = nullptr;
    DevDecoder* m_pDecoder = nullptr;
    DevCloud* m_pCloud = nullptr;
    DevAccess* m_pAccess = nullptr;
    KeyboardWidget* m_pKeyboard = nullptr;
    DevManageGroup* m_pGroups = nullptr;
    GroupShowDev* m_pGroupCameras = nullptr;
};
