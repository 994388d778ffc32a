#pragma once
// The control bar of the window selected on the wall canvas: its split
// layouts, lock, stacking and full screen, the selected pane's decoding
// (start, stop, live view), its audio output with the volume pop-up, and the
// window's closing. It shows what the pane
// and its window allow and only emits signals; the wall toolbar acts on them.

#include "widgets/custombtn.h"

#include "beans/Wall.h"
#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class PlayBackTimelineForm;
class PlayCtrlLayout;
class QLabel;
class QSlider;
class WallAudioVolume;
class WallPane;
class WallScreen;

// The bar's icon buttons, addressed by class in the style sheets.
class WallCtrlWinPicBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit WallCtrlWinPicBtn(QWidget* parent = nullptr) : CustomBtn(parent) {}
};

class WallCtrlWindow : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlWindow(QWidget* parent = nullptr);
    ~WallCtrlWindow() override;

    void SetCurPane(WallPane* pPane);
    void SetOptions(bool bFullScreen, bool bWndOperate, bool bAudioOut, int nSceneMode, int nWallKind);
    void SetLayoutList(const QList<VIDEO_LAYOUT_E>& listLayout);
    void SetPlayTime(N_TIME_T nTime);
    void SetAudioVisible(bool bVisible);
    WallAudioVolume* VolumePopup() const { return m_pVolume; }
    // The shown pane's audio output (the record's defaults without a pane).
    const CAudioOutInfo& AudioOut() const { return m_oAudioOut; }
    // The speed codes of the slider's positions, slowest backward first.
    static const int kSpeedCodes[12];
    PlayBackTimelineForm* Timeline() const { return m_pTimeline; }
    QSlider* SpeedSlider() const { return m_pSlider; }
    QLabel* SpeedLabel() const { return m_pSpeedLabel; }
    // What the bar shows: 0 idle, 2 or 12 live, 4 playback, 6 a sequence.
    int ShownPlayType() const { return m_nPlayType; }
    WallCtrlWinPicBtn* Button(const char* szName) const;
    CustomBtn* TextButton(const char* szName) const;
    PlayCtrlLayout* LayoutPicker() const { return m_pLayout; }

    // The wall decodes video itself (from its capability).
    bool bDecodeSupported = false;

signals:
    void set_layout(VIDEO_LAYOUT_E enLayout);
    void set_bottom();
    void set_top();
    void set_lock();
    void pause_play(bool bPause);
    void stop_play();
    void live_view();
    void play_back();
    void speed_play(PLAYBACK_SPEED_E eSpeed);
    void play_record(N_TIME_T nTime, RECORD_SRC_E eSrc);
    void get_play_time();
    void patrol_pause(bool bPause);
    void patrol_prev();
    void patrol_next();
    void close_wnd();
    void maximize();
    void sig_Audio();
    void set_Sound(bool bOn);
    void set_SoundVolume(int nVolume);

private slots:
    void on_btn1_clicked() { emit set_layout(VIDEO_LAYOUT_1); }
    void on_btn4_clicked() { emit set_layout(VIDEO_LAYOUT_4); }
    void on_btn9_clicked() { emit set_layout(VIDEO_LAYOUT_9); }
    void on_btn16_clicked() { emit set_layout(VIDEO_LAYOUT_16); }
    void on_btnLayout_clicked();
    void on_btnPlay_clicked();
    void on_btnLock_clicked();
    void OnSpeedChanged(int nPos);
    void on_btn_PatrolPause_clicked();
    void on_btnAudio_clicked() { emit sig_Audio(); }

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetScreen(WallScreen* pScreen);
    void ShowPaneState(WallScreen* pScreen, WallPane* pPane);
    void UpdateLockTip();
    void UpdatePlayTip();
    void ShowPlaybackState(WallPane* pPane);
    void ShowPatrolState(WallScreen* pScreen);
    void UpdatePatrolTips();

    WallCtrlWinPicBtn* m_pBtn1 = nullptr;
    WallCtrlWinPicBtn* m_pBtn4 = nullptr;
    WallCtrlWinPicBtn* m_pBtn9 = nullptr;
    WallCtrlWinPicBtn* m_pBtn16 = nullptr;
    WallCtrlWinPicBtn* m_pBtnLayout = nullptr;
    WallCtrlWinPicBtn* m_pBtnPlay = nullptr;
    WallCtrlWinPicBtn* m_pBtnStop = nullptr;
    WallCtrlWinPicBtn* m_pBtnAudio = nullptr;
    WallCtrlWinPicBtn* m_pBtnTop = nullptr;
    WallCtrlWinPicBtn* m_pBtnBottom = nullptr;
    WallCtrlWinPicBtn* m_pBtnLock = nullptr;
    WallCtrlWinPicBtn* m_pBtnFull = nullptr;
    CustomBtn* m_pBtnLive = nullptr;
    CustomBtn* m_pBtnClose = nullptr;
    CustomBtn* m_pBtnPlayback = nullptr;
    PlayBackTimelineForm* m_pTimeline = nullptr;
    QSlider* m_pSlider = nullptr;
    QLabel* m_pSpeedLabel = nullptr;
    WallCtrlWinPicBtn* m_pBtnPatrolPause = nullptr;
    WallCtrlWinPicBtn* m_pBtnPatrolPrev = nullptr;
    WallCtrlWinPicBtn* m_pBtnPatrolNext = nullptr;
    PlayCtrlLayout* m_pLayout = nullptr;
    WallAudioVolume* m_pVolume = nullptr;
    CAudioOutInfo m_oAudioOut;
    bool m_bPatrol = false;
    int m_nSceneMode = 1;
    int m_nWallKind = 0;
    int m_nPlayType = WND_PLAY_TYPE_NONE;
};
