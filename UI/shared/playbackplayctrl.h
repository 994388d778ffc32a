#pragma once
// The control bar under the playback page's video windows: layout picker,
// close all, snapshot all, smart-search tools, normal / synchronous switch,
// frame steps, play / pause, stop, speed, download and full screen. It only
// shows, enables and checks its own controls and emits what the user asks;
// the page acts on the windows.

#include "video/playbacktypes.h"
#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class CPlayStatusBean;

class PlayCtrlLayout;
class QFrame;
class QLabel;
class QPushButton;
class SliderDisplay;
class VideoCtrlPanelBtn;

class PlaybackPlayctrl : public QWidget
{
    Q_OBJECT
public:
    static const int kNormalSpeeds[12];
    static const int kLocalSpeeds[5];

    explicit PlaybackPlayctrl(QWidget* parent = nullptr);
    ~PlaybackPlayctrl() override;

    void SetPlaybackType(int nType);
    void UpdateCtrlStatus(bool bSync, int nSrc, bool bNoRecords, const CPlayStatusBean& status, bool bLocking);
    void SetFullScreenBtn(bool bFull);
    void SetSmartEditChecked(bool bChecked);
    int GetSensitivity() const;
    void SetSpeed(int nSpeed);

    int GetPlaybackType() const { return m_nType; }
    int GetSpeedCount() const { return m_nSpeedCount; }
    // The code at the slider's position, 0 without a speed list.
    int GetSelectedSpeed() const;
    PlayCtrlLayout* GetLayoutPicker() const { return m_pLayout; }

    // The controls, by their role (the page connects several of them).
    VideoCtrlPanelBtn* btnLayout = nullptr;
    VideoCtrlPanelBtn* btnCloseAll = nullptr;
    VideoCtrlPanelBtn* btnSnapAll = nullptr;
    VideoCtrlPanelBtn* btnLock = nullptr;
    VideoCtrlPanelBtn* btnTag = nullptr;
    VideoCtrlPanelBtn* btnTagDetail = nullptr;
    QFrame* smartFrame = nullptr;
    VideoCtrlPanelBtn* btnSmartEdit = nullptr;
    VideoCtrlPanelBtn* btnSmartAll = nullptr;
    VideoCtrlPanelBtn* btnSmartClear = nullptr;
    SliderDisplay* sliderSensitivity = nullptr;
    VideoCtrlPanelBtn* btnSmartSearch = nullptr;
    VideoCtrlPanelBtn* btnSync = nullptr;
    VideoCtrlPanelBtn* btnStepBack = nullptr;
    VideoCtrlPanelBtn* btnPlay = nullptr;
    VideoCtrlPanelBtn* btnStop = nullptr;
    VideoCtrlPanelBtn* btnStepForward = nullptr;
    SliderDisplay* sliderSpeed = nullptr;
    QLabel* labelSpeed = nullptr;
    VideoCtrlPanelBtn* btnDownload = nullptr;
    VideoCtrlPanelBtn* btnFullScreen = nullptr;
    QLabel* dividerFirst = nullptr;
    QLabel* dividers[3] = {};

signals:
    void play_record(bool bPlay);
    void changePlaySpeed(PLAYBACK_SPEED_E eSpeed);
    void sync_play(bool bSync);
    void download_event();
    void smart_area(bool bFull);
    void clear_all_area(bool bFullScreen);
    void samrtrecord_search(bool bSearch);
    void rec_lock(bool bLock);

public slots:
    void OnBtnPlayClicked();
    void OnBtnSyncClicked();
    void OnSpeedChanged(int nPos);
    void on_btnLayout_clicked();
    void OnBtnDownLoad();
    void OnBtnSmartCusotm(bool bChecked);
    void OnBtnSmartAll();
    void OnBtnSmartClear();
    void OnSmartRecordSearch();
    void OnBtnLockRecord(bool bChecked);
    void OnSetBtnLockStatus(bool bChecked);

private:
    void BuildLayout();
    void SwitchSync(bool bSync);
    void SelectSpeedList(const int* pList, int nCount);
    void ApplyPlayRule(bool bFlag);
    void ApplySyncRule(bool bSync);
    void ApplyLockRule();
    void ApplySmartAreaRule();
    void ApplySmartTipRule();

    PlayCtrlLayout* m_pLayout = nullptr;
    int m_nType = 0;
    const int* m_pSpeedList = nullptr;
    int m_nSpeedCount = 0;
    bool m_bKeepSpeed = false;
};
