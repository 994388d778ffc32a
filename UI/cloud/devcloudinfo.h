#pragma once
// "Device Info": adds a device to the cloud account by its register code, or
// gives a cloud device a new local name (and, on request, the cloud one).
// Closes Accepted only after the service took the change.

#include "framework/dialogex.h"

#include "beans/Device.h"

class CustomCheck;
class CustomEdit;
class QLabel;
class QPushButton;

class DevCloudInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudInfo(QWidget* parent = nullptr);

    // Null: add a device; a device: rename it.
    void SetDevice(const CDeviceBean* pDev);
    bool IsAddMode() const { return m_bAdd; }

private slots:
    void on_oAddOk_clicked();
    void on_oAddCancel_clicked();

private:
    CDeviceBean m_oDev;
    bool m_bAdd = true;
    CustomEdit* m_pName = nullptr;
    CustomEdit* m_pRegCode = nullptr;
    QLabel* m_pRegLabel = nullptr;
    CustomCheck* m_pSync = nullptr;
    QPushButton* m_pOk = nullptr;
};
