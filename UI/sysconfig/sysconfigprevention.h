#pragma once
// Settings page "Epidemic Control" (record 203): mask and abnormal
// temperature checks of the face pages, the threshold in Celsius or
// Fahrenheit, and the alarm actions.

#include "beans/Config.h"

#include <QtWidgets/QWidget>

class CustomCheck;
class QLabel;
class QRadioButton;
class TemperatureEdit;

class SysConfigPrevention : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigPrevention(QWidget* parent);
    ~SysConfigPrevention() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefault();
    void InitTexts();
    void ApplyTemperatureUnit();

    QRadioButton* radioBtnCelsius = nullptr;
    QRadioButton* radioBtnFahrenheit = nullptr;
    CustomCheck* cbxMaskStatus = nullptr;
    CustomCheck* cbxTemperature = nullptr;
    CustomCheck* cbxVoiceAlarm = nullptr;
    CustomCheck* cbxCPMAlarm = nullptr;
    CustomCheck* cbxSendEmail = nullptr;
    TemperatureEdit* oTempEdit = nullptr;
    QLabel* labelUnit = nullptr;

public slots:
    void slotCbxTemperatureClicked();
    void slotTemperatureUnitChange(bool bchecked);
    void slotTempEditFinished();

private:
    CPreventionParam m_stored;
    // The last read's code: the page saves nothing while it is not 0.
    int m_nReadRc = 0;
};
