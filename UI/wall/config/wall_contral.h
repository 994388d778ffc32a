#pragma once
// Screen power of one controller wall: the serial port and protocol its
// screens are driven with, daily switch-on and switch-off times, and every
// screen switched on or off at once, the switch-off optionally after a
// delay of 1-720 minutes. The service switches the screens; the tab only
// stores the settings and sends the requests.

#include "beans/Wall.h"
#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;
class CustomMainBtn;
class CustomSecBtn;
class CustomTimeEdit;
class QCheckBox;
class QFrame;
class QLabel;
class QMovie;
class QTimer;

class WallContral : public QWidget
{
    Q_OBJECT
public:
    WallContral(WALL_ID lWallId, QWidget* parent);
    ~WallContral() override;

    WALL_ID Wall() const { return m_lWallId; }

    CustomBaseComboBox* PortBox() const { return oCOM; }
    CustomBaseComboBox* ProtocolBox() const { return oProtocal; }
    QCheckBox* OnCheck() const { return oOnChk; }
    QCheckBox* OffCheck() const { return oOffChk; }
    CustomTimeEdit* OnTimeEdit() const { return openTimeEdit; }
    CustomTimeEdit* OffTimeEdit() const { return closeTimeEdit; }
    CustomCheck* DelayCheck() const { return delayedCheckBox; }
    CustomEdit* DelayEdit() const { return oDelayTime; }
    QFrame* DelayFrame() const { return pop_delayclose; }
    QTimer* DelayTimer() const { return m_pDelayTimer; }

public slots:
    void OnTimingOnChkChanged();
    void OnTimingOffChkChanged();
    void OnDelayChkChanged();
    void OnSaveConfig();
    void OnSwitchOnAll();
    void OnSwitchOffAll();
    void OnCanelSwitchOff();
    void OnDelayTimeOut();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void InitControls();
    void LoadConfig();
    void EndDelay();

    WALL_ID m_lWallId = -1;
    CVideoWallScreenCtrlInfo m_oCtrl;
    QTimer* m_pDelayTimer = nullptr;
    QMovie* m_pDelayMovie = nullptr;

    CustomBaseComboBox* oCOM = nullptr;
    CustomBaseComboBox* oProtocal = nullptr;
    QCheckBox* oOnChk = nullptr;
    QCheckBox* oOffChk = nullptr;
    CustomTimeEdit* openTimeEdit = nullptr;
    CustomTimeEdit* closeTimeEdit = nullptr;
    CustomMainBtn* saveButton = nullptr;
    CustomSecBtn* openAllButton = nullptr;
    CustomSecBtn* closeAllButton = nullptr;
    CustomCheck* delayedCheckBox = nullptr;
    CustomEdit* oDelayTime = nullptr;
    QFrame* pop_delayclose = nullptr;
    QLabel* icon = nullptr;
    QLabel* delaylabel = nullptr;
    CustomMainBtn* oCancelBtn = nullptr;
};
