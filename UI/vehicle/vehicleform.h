#pragma once
// The LPR page and the texts of the vehicle attribute codes every vehicle
// screen shows. The page holds its tabs in one tab widget; after every
// login it rebuilds them for the user. The library tab is always there, the
// monitoring task tab for those who set tasks up (permission 27), the live
// tab (25), the alarm records (28) and the pass-through records (26).

#include "framework/pageform.h"

class QTabWidget;
class VehicleConfigForm;
class VehicleLibForm;
class VehicleLiveForm;
class VehicleRecordAlarm;
class VehicleRecordPassing;

class VehicleForm : public PageForm
{
    Q_OBJECT
public:
    explicit VehicleForm(QWidget* parent = nullptr);
    ~VehicleForm() override;

    void InitPage() override;
    // Closing the tab stops the live windows and their subscriptions.
    void OnPageClose() override;

    QTabWidget* Tabs() const { return tabWidget; }
    VehicleLibForm* LibraryPage() const { return m_pLibForm; }
    VehicleConfigForm* TaskPage() const { return m_pConfigForm; }
    VehicleLiveForm* LivePage() const { return m_pLiveForm; }
    VehicleRecordAlarm* AlarmPage() const { return m_pAlarmForm; }
    VehicleRecordPassing* PassingPage() const { return m_pPassingForm; }

    // Code -> translated text; codes without a text of their own read "Other".
    static QString GetPlateColorText(int nCode);
    static QString GetPlateTypeText(int nCode);
    static QString GetVehicleColorText(int nCode);
    static QString GetVehicleTypeText(int nCode);
    static QString GetMonitorReasonText(int nCode);
    static QString GetSpeedUnitText(int nCode);
    static QString GetAlarmCauseText(int nCode);
    // Text -> code, exact and case-sensitive; no match gives the "Other" code
    // (19 for the colours, 22 for plate types).
    static int GetPlateColorCode(const QString& strText);
    static int GetPlateTypeCode(const QString& strText);
    static int GetVehicleColorCode(const QString& strText);

private:
    QTabWidget* tabWidget = nullptr;
    VehicleLibForm* m_pLibForm = nullptr;
    VehicleConfigForm* m_pConfigForm = nullptr;
    VehicleLiveForm* m_pLiveForm = nullptr;
    VehicleRecordAlarm* m_pAlarmForm = nullptr;
    VehicleRecordPassing* m_pPassingForm = nullptr;
};
