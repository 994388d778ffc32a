#pragma once
// "Share My Cloud Device": shares one own device with another cloud user,
// with the user rights the device offers, an end and remarks. Closes
// Accepted only after the service took the sharing.

#include "framework/dialogex.h"

#include "SvcTypes.h"

class CDeviceBean;

class CustomBaseComboBox;
class CustomDateTimeEdit;
class CustomEdit;
class MulitLineEdit;

class DevCloudShareInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudShareInfo(QWidget* parent = nullptr);

    void SetDevice(const CDeviceBean* pDev);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    DEV_ID m_lDevId = -1;
    CustomEdit* m_pName = nullptr;
    CustomEdit* m_pShareTo = nullptr;
    CustomDateTimeEdit* m_pValidUntil = nullptr;
    CustomBaseComboBox* m_pRights = nullptr;
    MulitLineEdit* m_pDesc = nullptr;
};
