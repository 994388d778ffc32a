#pragma once
// The floating PTZ panel of a play area: bound to one window and its
// channel, it sends the dome's movement, lens and auxiliary commands and
// its speed, switches the window into and out of 3D positioning, and holds
// the preset and patrol tabs. The docked panel of the live page forwards its
// buttons to this panel's slots, so this panel does the sending for both.

#include "Observer.h"
#include "SvcTypes.h"
#include "ptz/ptzform.h"
#include "video/video_ptzpanel.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>

class SvcEvent;
class PtzTabs;
class QLabel;
class QPushButton;

class VideoPtz : public VideoPtzPanel, private PtzForm
{
    Q_OBJECT
public:
    explicit VideoPtz(QWidget* parent = nullptr);
    ~VideoPtz() override;

    void SetInfo(const QString& name, CHN_ID channel, int windowId, N_HWND handle) override;
    void SetModeButtonVisible(bool bVisible) override;
    void TakeKeyboard(QWidget* pFrom) override;
    CHN_ID GetChnId() const { return m_lChnId; }
    QString GetTitle() const;
    void OnServiceEvent(const SvcEvent& ev);

    // The command a held button sends on release.
    static int ReleaseCommand(bool bFocusHeld, bool bZoomHeld);

signals:
    void report_event();
    void lStopPreview(int);

public slots:
    void on_btnW_pressed();
    void on_btnNW_pressed();
    void on_btnN_pressed();
    void on_btnNE_pressed();
    void on_btnE_pressed();
    void on_btnSE_pressed();
    void on_btnS_pressed();
    void on_btnSW_pressed();
    void on_btnZoomPlus_pressed();
    void on_btnZoomSub_pressed();
    void on_btnFocusPlus_pressed();
    void on_btnFocusSub_pressed();
    void OnBtnReleased();
    void on_btnStop_clicked();
    void on_btnIROn_2_clicked();
    void on_btnIROff_2_clicked();
    void on_btnWiperOn_2_clicked();
    void on_btnWiperOff_2_clicked();
    void on_btnHeatOn_2_clicked();
    void on_btnHeatOff_2_clicked();
    void on_btnLightOn_2_clicked();
    void on_btnLightOff_2_clicked();
    void on_btnSnowOn_2_clicked();
    void on_btnSnowOff_2_clicked();
    void OnSetSpeed(int value);
    void on_btn3D_clicked();
    void on_btn3DOff_clicked();
    void on_btnShowPtz_clicked();
    void on_btnHidePtz_clicked();
    void on_btnClose_clicked();
    void slotBtnPtzPopup();
    void on_btnWatch_clicked();
    void OnSetInfoTimeOut();

    // Presets and patrols.
    void on_btnPreset_clicked();
    void on_btnPatrol_clicked();
    void OnGetPresetList();
    void on_btnGotoPreset_clicked();
    void on_btnDelPreset_clicked();
    void on_btnAddPreset_clicked();
    void OnGotoPreset(int lResId, bool bIndexVal);
    void OnNewPreset(QWidget* qWidget);
    void OnGetPatrolList();
    void getCurrentInfo(int nIndex = -1);
    void on_btnStartPatrol_clicked();
    void on_stopBtn_clicked();
    void on_btnRec_clicked();
    void on_stopRecordBtn_clicked();
    void on_btnDelPatrol_clicked();
    bool OnStartPatrol(int lCurrentCruiseId);
    void OnStopPatrol(int lCurrentCruiseId, bool bPreview);
    void OnStopPatrol(int lCurrentCruiseId) { OnStopPatrol(lCurrentCruiseId, false); }
    void OnDelPatrol(int lCurrentCruiseId);
    void OnSetCruiseInfo(int nId);
    void on_btnAddPatrol_clicked();
    void on_btnPatrolEdit_clicked();
    void updateCruiseStatus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildForm();
    void SetStyleNames();
    void SendPtzCommand(int nCmd);
    void SwapAux(QPushButton* pHide, QPushButton* pShow, int nCmd);
    void Sync3DState();
    void Apply3D(bool bOn);
    void Reset3DState();

    // Only the floating panel's own separator; the rest is PtzForm.
    QLabel* label_2 = nullptr;

    // Held buttons and the drag of the title.
    int m_nFocusHeld = 0;
    int m_nZoomHeld = 0;
    QPoint m_ptPress;
    // Where Escape gives the keyboard back.
    QPointer<QWidget> m_pKeysBack;
};
