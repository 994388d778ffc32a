#pragma once
// The Device Management page: a "Device" tab whose device-type list drives
// the stack of device pages (encoding, decoding, cloud, access control,
// network keyboard), and a "Group" tab with the camera groups.

#include "framework/pageform.h"

#include <functional>

class DevAccess;
class DevDecoder;
class DevEncode;
class DevManageGroup;
class GroupShowDev;
class KeyboardWidget;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QTabWidget;

// The cloud devices' page is the cloud folder's, which fills this as the
// pages library loads (devices includes no cloud header): it makes the page
// and readies it after every login. Without it the stack keeps an empty
// place, so the device types keep their rows.
struct DevCloudPageHooks
{
    std::function<QWidget*(QWidget* parent)> make;
    std::function<void(QWidget* page)> init;
};
DevCloudPageHooks& TheDevCloudPageHooks();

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
    QWidget* CloudPage() const { return m_pCloud; }
    DevDecoder* DecoderPage() const { return m_pDecoder; }
    DevAccess* AccessPage() const { return m_pAccess; }
    DevManageGroup* GroupPage() const { return m_pGroups; }
    GroupShowDev* GroupCameraPage() const { return m_pGroupCameras; }

public slots:
    void slotCurrentDevTypeChanged(QListWidgetItem* pItem);

private:
    template <typename T>
    T* AddToStack(T* pList);
    void AddGroupTab(QWidget* pTabPages);

    QTabWidget* m_pTabs = nullptr;
    QListWidget* m_pTypes = nullptr;
    QStackedWidget* m_pStack = nullptr;
    DevEncode* m_pEncode = nullptr;
    DevDecoder* m_pDecoder = nullptr;
    QWidget* m_pCloud = nullptr;
    DevAccess* m_pAccess = nullptr;
    KeyboardWidget* m_pKeyboard = nullptr;
    DevManageGroup* m_pGroups = nullptr;
    GroupShowDev* m_pGroupCameras = nullptr;
};
