#pragma once
// The widgets both PTZ panels show (the floating panel and its docked twin)
// and the code they share: building the controls at each panel's places,
// their style names and tool tips, binding to a channel, the speed and the
// window's 3D state. Each panel adds its own frames and its own wiring.

#include "SvcTypes.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

class PatrolComboBoxInPtz;
class PresetComboBoxInPtz;
class PtzTabs;
class QLabel;
class QPushButton;
class QWidget;
class SliderDisplay;

struct PtzForm
{
    QWidget* widgetHead = nullptr;
    QLabel* titleName = nullptr;
    QPushButton* btnPtzMode = nullptr;
    QPushButton* btnClose = nullptr;
    QWidget* ptzwidget = nullptr;
    QPushButton *btnNW = nullptr, *btnN = nullptr, *btnNE = nullptr, *btnW = nullptr, *btnE = nullptr, *btnSW = nullptr,
                *btnS = nullptr, *btnSE = nullptr, *btnStop = nullptr;
    QPushButton *btnFocusPlus = nullptr, *btnFocus = nullptr, *btnFocusSub = nullptr, *btnZoomPlus = nullptr, *btnZoom = nullptr,
                *btnZoomSub = nullptr, *btn3D = nullptr, *btn3DOff = nullptr;
    QPushButton *btnPreset = nullptr, *btnPresetOff = nullptr, *btnPatrol = nullptr, *btnPatrolOff = nullptr, *btnWatch = nullptr;
    PresetComboBoxInPtz* cbxPreset = nullptr;
    PatrolComboBoxInPtz* cbxPatrol = nullptr;
    QPushButton *btnAddPreset = nullptr, *btnGotoPreset = nullptr, *btnDelPreset = nullptr;
    QPushButton *btnStartPatrol = nullptr, *stopBtn = nullptr, *btnRec = nullptr, *stopRecordBtn = nullptr, *btnAddPatrol = nullptr,
                *btnDelPatrol = nullptr, *btnPlan = nullptr, *btnPatrolEdit = nullptr;
    QLabel *label_3 = nullptr, *label_4 = nullptr;
    QWidget* widget_show = nullptr;
    QPushButton* btnShowPtz = nullptr;
    // The auxiliary switches and the speed: "ptzwidget_2" on the floating
    // panel, "frame_ptz_2" on the docked one.
    QWidget* auxArea = nullptr;
    QPushButton *btnLightOn_2 = nullptr, *btnLightOff_2 = nullptr, *btnWiperOn_2 = nullptr, *btnWiperOff_2 = nullptr,
                *btnIROn_2 = nullptr, *btnIROff_2 = nullptr, *btnHeatOn_2 = nullptr, *btnHeatOff_2 = nullptr, *btnSnowOn_2 = nullptr,
                *btnSnowOff_2 = nullptr;
    QWidget* layoutWidget = nullptr;
    QLabel* speedLabel = nullptr;
    QPushButton *btnSpeedDe = nullptr, *btnSpeedIn = nullptr;
    SliderDisplay* sldSpeed = nullptr;
    QWidget* widget_hide = nullptr;
    QPushButton* btnHidePtz = nullptr;

    // The binding.
    CHN_ID m_lChnId = -1;
    N_HWND m_hWnd = nullptr;
    int m_nTrackCapable = 0;
    PtzTabs* m_pTabs = nullptr;
};

// Where a panel puts its controls: the floating panel's places moved by
// these offsets, and the auxiliary pairs at their own places.
struct PtzFormPlaces
{
    QPoint pad;        // direction buttons and stop
    QPoint lens;       // focus, zoom and 3D
    QPoint tabButtons; // preset, patrol and guard
    QPoint combos;
    QPoint actions; // the row under the lists
    int auxX[5];    // light, wiper, IR, heater, snow removal
    int auxY;
    QPoint speedAt; // the speed row
    int sliderWidth;
};

namespace PtzFormBuild {

QWidget* Head(PtzForm& f, QWidget* parent);
// The pad, lens and 3D buttons into pad; the tabs into tabs.
void Controls(PtzForm& f, QWidget* pad, QWidget* tabs, const PtzFormPlaces& places);
// The auxiliary pairs and the speed row into f.auxArea.
void Auxiliary(PtzForm& f, const PtzFormPlaces& places, const QString& strSpeed);
// Tool tips, the widgets hidden at start, the picture masks.
void Finish(PtzForm& f);
// The style sheet's names, given after the form's names were used.
void StyleNames(PtzForm& f);
void ResetAuxPairs(PtzForm& f);

} // namespace PtzFormBuild

namespace PtzBinding {

enum BindResult
{
    kNoChannel = -1,
    kNotSteerable = 0,
    kBound = 1,
    kNotSteerableLeft3D = 2
};
// Binds the form and its tabs to a window's channel. A channel without PTZ
// control hides the panel and keeps the binding, taking the bound window
// out of 3D positioning (kNotSteerableLeft3D when it was in it).
BindResult Bind(PtzForm& f, QWidget* pPanel, const QString& strTitle, CHN_ID lChnId, N_HWND hWnd);
// After binding: title, stored speed (a changed speed is sent), the 3D
// buttons from the window's state, the tabs, the auxiliary pairs. False
// without a channel; bOn/bRead tell the window's 3D state.
bool Refresh(PtzForm& f, bool& bOn, bool& bRead);
// Shows the window's 3D state on the 3D buttons; false when the read failed (said).
bool Show3D(PtzForm& f, bool& bOn);
// The window's area status is 3D positioning; false when the read failed (said).
bool Read3D(N_HWND hWnd, bool& bOn);
// Takes the window out of 3D positioning; true when it was in it.
bool Leave3D(N_HWND hWnd);
void SendSpeed(CHN_ID lChnId, int nSpeed);

} // namespace PtzBinding
