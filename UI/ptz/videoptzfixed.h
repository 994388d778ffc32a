#pragma once
// The docked PTZ panel at the foot of the live page's left column: the
// narrow twin of the floating panel, bound to the same window. It runs its
// presets, patrols and speed itself; its movement, lens, stop, 3D,
// auxiliary and guard buttons only emit signals, which the live page routes
// to the floating panel of the same pane, so that one panel does the
// sending.

#include "Observer.h"
#include "SvcTypes.h"
#include "ptz/ptzform.h"

#include <QtWidgets/QWidget>

class SvcEvent;
class PtzTabs;
class QPushButton;
class VideoPtz;
class VideoPtzPanel;

class VideoPtzFixed : public QWidget, private PtzForm
{
    Q_OBJECT
public:
    explicit VideoPtzFixed(QWidget* parent = nullptr);
    ~VideoPtzFixed() override;

    CHN_ID GetChnId() const { return m_lChnId; }
    QString GetTitle() const;
    bool Is3DOn() const;
    void OnServiceEvent(const SvcEvent& ev);
    // The live page's wiring: every forwarded request to the floating panel.
    void ConnectFloating(VideoPtzPanel* pFloating);

    // True while the docked panel is the one in use; written by the live page.
    bool m_bShown = false;

signals:
    void sigBtnNPressed();
    void sigBtnNEPressed();
    void sigBtnEPressed();
    void sigBtnSEPressed();
    void sigBtnSPressed();
    void sigBtnSWPressed();
    void sigBtnWPressed();
    void sigBtnNWPressed();
    void sigBtnZoomPlusPressed();
    void sigBtnZoomSubPressed();
    void sigBtnFocusPlusPressed();
    void sigBtnFocusSubPressed();
    void sigReleased();
    void sigBtnStopClicked();
    void sigBtn3DClicked();
    void sigBtn3DOffClicked();
    void sigBtnLightOn_2Clicked();
    void sigBtnLightOff_2Clicked();
    void sigBtnIROn_2Clicked();
    void sigBtnIROff_2Clicked();
    void sigBtnWiperOn_2Clicked();
    void sigBtnWiperOff_2Clicked();
    void sigBtnHeatOn_2Clicked();
    void sigBtnHeatOff_2Clicked();
    void sigBtnSnowOn_2Clicked();
    void sigBtnSnowOff_2_clicked();
    void sigBtnWatch_Clicked();
    void sigCloseFixedPtz();
    // The user switched to the floating panel: always true.
    void sigSwitchPtzMode(bool bFloating);
    void sigStopPreview(int);
    void report_event();

public slots:
    void slotSetInfo(QString str, CHN_ID lChnId, int nWndId, N_HWND hWnd);
    void OnSetInfoTimeOut();
    void slotSetSpeed(int value);
    void slotBtnShowPtzClicked();
    void slotBtnHidePtzClicked();
    void slotBtnPresetClicked();
    void slotBtnPatrolClicked();
    void slotBtnPtzMode();
    void slotSet3DState(bool bOn);
    void slotBtnLightOn_2Clicked();
    void slotBtnLightOff_2Clicked();
    void slotBtnIROn_2Clicked();
    void slotBtnIROff_2Clicked();
    void slotBtnWiperOn_2Clicked();
    void slotBtnWiperOff_2Clicked();
    void slotBtnHeatOn_2Clicked();
    void slotBtnHeatOff_2Clicked();
    void slotBtnSnowOn_2Clicked();
    void slotBtnSnowOff_2_clicked();

private:
    void BuildForm();
    void SetStyleNames();
    void SwapAux(QPushButton* pHide, QPushButton* pShow);

    QWidget* ptzwidget_down = nullptr;

    int m_nWndId = -1;
};
