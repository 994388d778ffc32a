#pragma once
// The toolbar under a wall canvas: wall-wide actions (save scene, open
// windows by layout or coordinates, close all, splice, lock / unlock all,
// start / stop all decoding, renumber), the control bar of the selected
// window, and the tabs between windows and LED windows. It calls only the
// canvas objects, which make the service calls; save, splice and renumber
// are connected by the page that owns it.

#include "beans/Wall.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class CustomBtn;
class CustomComBtn;
class CustomMainBtn;
class PlayCtrlLayout;
class QButtonGroup;
class QFrame;
class QLabel;
class QStackedWidget;
class VideoCtrlPanelBtn;
class WallCtrlLed;
class WallCtrlWindow;
class WallPane;
class WallScene;
class WallScreen;

class WallCtrlPanel : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlPanel(QWidget* parent = nullptr);
    ~WallCtrlPanel() override;

    // Binds the toolbar to a canvas (or none); enabled only for a stored wall.
    void SetCurScene(WallScene* pScene);
    void SetCurPane(WallPane* pPane);
    // Window check mode: false hides the actions and shows OK / Cancel.
    void SetNormalMode(bool bNormal);
    void HideLed();
    // Hides the window bar's audio button until the next binding.
    void HideWindowAudio();
    // The selected window's control bar stays hidden from here on.
    void HideWindowBar();
    int Page() const { return m_nPage; }

    VideoCtrlPanelBtn* Button(const char* szName) const;
    VideoCtrlPanelBtn* SaveButton() const { return m_pBtnSave; }
    VideoCtrlPanelBtn* SplitJointButton() const { return m_pBtnSplitJoint; }
    VideoCtrlPanelBtn* SortButton() const { return m_pBtnSortByPos; }
    WallCtrlWindow* WindowBar() const { return m_pWindow; }
    WallCtrlLed* LedList() const { return m_pLedPage; }
    CustomBtn* LedTab() const { return m_pBtnLED; }
    PlayCtrlLayout* LayoutPicker() const { return m_pLayout; }

    // Permission to configure walls: gates "Save Scene".
    bool bConfigure = true;
    // Set by the page that connects "Splice Screens".
    bool bSpliceOffered = false;

signals:
    void play_WndsPatrol();
    void hide_CheckBox();
    void clear_CheckBox();

public slots:
    void OnSetLayout(VIDEO_LAYOUT_E enLayout);
    void on_btnOpen_clicked();
    void on_btnClose_clicked();

private slots:
    void OnMaximize();
    void OnCloseWnd();
    void OnSetBottom();
    void OnSetTop();
    void OnSetLock();
    void OnSplitScene();
    void OnSplitLayout(VIDEO_LAYOUT_E enLayout);
    void OnLiveView();
    void OnStopPlay();
    void OnPlayback();
    void OnPausePlay(bool bPause);
    void OnSpeedPlay(PLAYBACK_SPEED_E eSpeed);
    void OnPlayRecord(N_TIME_T nTime, RECORD_SRC_E eSrc);
    void OnGetPlayTime();
    void OnPanePlayTime(N_TIME_T nTime, WallPane* pPane);
    void OnPanePlaybackFinished(WallPane* pPane);
    void on_btnPlay_clicked();
    void on_btnStop_clicked();
    void on_btnLock_clicked();
    void on_btnUnlock_clicked();
    void on_btnWindow_clicked();
    void on_btnLED_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();
    void on_btnAudioManager_clicked();
    void OnAudio();
    void OnSetSound(bool bOn);
    void OnSetSoundVolume(int nVolume);
    void OnAddLed();
    void OnEditlLed(COMMON_ID lLedId);
    void OnDellLed(COMMON_ID lLedId);
    void OnEnablelLed(COMMON_ID lLedId, bool bEnable);
    void OnConfirm();
    void OnCancel();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void SetPage(int nPage);
    void UpdateButtons();
    bool CheckWallBound();
    // A missing pointer is logged with the caller's line.
    bool NeedScene(int nLine) const;
    bool NeedScreen(int nLine) const;
    bool NeedPane(int nLine) const;
    void RefreshBar();

    QFrame* m_pActionRow = nullptr;
    VideoCtrlPanelBtn* m_pBtnSave = nullptr;
    QLabel* m_pDivider = nullptr;
    VideoCtrlPanelBtn* m_pBtnAudioManager = nullptr;
    QLabel* m_pDivider2 = nullptr;
    VideoCtrlPanelBtn* m_pBtnSplit = nullptr;
    VideoCtrlPanelBtn* m_pBtnOpen = nullptr;
    VideoCtrlPanelBtn* m_pBtnClose = nullptr;
    VideoCtrlPanelBtn* m_pBtnSplitJoint = nullptr;
    VideoCtrlPanelBtn* m_pBtnEnable = nullptr;
    VideoCtrlPanelBtn* m_pBtnDisable = nullptr;
    VideoCtrlPanelBtn* m_pBtnLock = nullptr;
    VideoCtrlPanelBtn* m_pBtnUnlock = nullptr;
    VideoCtrlPanelBtn* m_pBtnPlay = nullptr;
    VideoCtrlPanelBtn* m_pBtnStop = nullptr;
    VideoCtrlPanelBtn* m_pBtnSortByPos = nullptr;
    CustomMainBtn* m_pBtnOK = nullptr;
    CustomComBtn* m_pBtnCancel = nullptr;
    QStackedWidget* m_pStack = nullptr;
    WallCtrlWindow* m_pWindow = nullptr;
    WallCtrlLed* m_pLedPage = nullptr;
    QFrame* m_pTabRow = nullptr;
    CustomBtn* m_pBtnWindow = nullptr;
    CustomBtn* m_pBtnLED = nullptr;
    QButtonGroup* m_pTabs = nullptr;
    PlayCtrlLayout* m_pLayout = nullptr;

    QPointer<WallScene> m_pCurScene;
    QPointer<WallPane> m_pCurPane;
    QPointer<WallScreen> m_pCurScreen;
    CVideoWallInfo m_oWallInfo;
    CADUCapability m_oCapability;
    int m_nSceneMode = 1;
    int m_nPage = 0;
};
