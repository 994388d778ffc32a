#pragma once
// Settings page "Log" (record 102): how long the operation log and the alarm
// log are kept; the service removes older entries.

#include "beans/Config.h"

#include <QtWidgets/QWidget>

class CustomBaseComboBox;

class SysConfigLog : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigLog(QWidget* parent);
    ~SysConfigLog() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefault();

    CustomBaseComboBox* oOpLog = nullptr;
    CustomBaseComboBox* oAlarmLog = nullptr;

private:
    CLogParam m_stored;
    // The last read's code: the page saves nothing while it is not 0.
    int m_nReadRc = 0;
};
