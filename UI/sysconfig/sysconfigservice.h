#pragma once
// Settings page "Service" (record 201): whether the devices' clocks are kept
// in step with this computer's, and how often.

#include "beans/Config.h"

#include <QtWidgets/QWidget>

class CustomBaseComboBox;
class CustomCheck;

class SysConfigService : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigService(QWidget* parent);
    ~SysConfigService() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefault();

    CustomCheck* EnableSync = nullptr;
    CustomBaseComboBox* oInterval = nullptr;

private slots:
    void EnableSync_clicked();

private:
    CServiceParam m_stored;
    // The last read's code: the page saves nothing while it is not 0.
    int m_nReadRc = 0;
};
