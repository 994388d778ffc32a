#pragma once
// One window opened on a video wall: a movable, resizable frame on the
// canvas holding the window's record, split into panes by its layout, with
// its title bar (lock, edit, close, or the pixel rectangle while a window is
// being typed) and, on controller and decoding-card walls, its number, check
// box and alarming-window marks. Most changes are decided by the canvas; the
// window itself calls the service for its lock and its layout.

#include "wall/canvas/wall_panebase.h"

#include "beans/Wall.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>

#include <list>

class CustomCheck;
class QAction;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class WallPane;
class WallScene;
class WallScreenStatus;

class WallScreen : public WallPaneBase
{
    Q_OBJECT
public:
    WallScreen(int* pMaxXPos, int* pMaxYPos, WALL_ID lWallId, const CVideoWallSceneWndBean& oWnd, const CADUCapability* pCap,
               int nWallType, int nOperateMode, QWidget* parent);
    ~WallScreen() override;

    void SetWndInfo(const CVideoWallSceneWndBean& oWnd);
    CVideoWallSceneWndBean& GetWndInfo();
    // The record as held, without rebuilding its panes.
    const CVideoWallSceneWndBean& GetWndRecord() const { return m_oWndInfo; }
    void ApplyLayout();
    void SplitScreen(int nLayout);
    void ChangeLayout(int nLayout);
    bool GetLayoutItems(std::list<tagVideoLayout>& listLayout);
    void SetSelected(bool bSelected);
    void GetLockState(bool& bLocked, bool& bCanLock) const;
    void SetLocked();
    void GetFullScreenState(bool& bFull, bool& bCanFull) const;
    void ToggleFullScreen(int nIndex);
    void ExitMaximize();
    void SetLayer(int nLayer) { m_oWndInfo.nLayer = nLayer; }
    void SetArea(const QRect& area, bool bUpdateRecord);
    void RaiseAll();
    void ToTop() { emit wnd_to_top(this); }
    void ToBottom() { emit wnd_to_bottom(this); }
    const QList<WallPane*>& GetPanes() const { return m_lstPanes; }
    WallPane* GetSelPane() const { return m_pSelPane; }
    WallScene* GetScene() const;
    int GetWallType() const { return m_nWallType; }
    int GetOperateMode() const { return m_nOperateMode; }
    WALL_ID GetWallId() const { return m_lWallId; }
    const CADUCapability* GetCapability() const { return m_pCapability; }
    void ShowSubWndResult(const CVideoWallSceneSubWndInfo& info, int nCode);
    void SetEventsBlocked(bool bBlocked);
    bool IsSceneAudioValid() const;
    // Audio outputs: every pane takes its own setting of the wall's list,
    // or audio off; the canvas's channel in use (-1 without a canvas) and
    // its channel choice (false without a canvas).
    void SetAudioInfo(const std::list<CVideoWallAudioOut>& listAudioOut);
    qint64 GetSceneAudioWnd() const;
    bool HasSceneAudioWnd() const { return GetSceneAudioWnd() > 0; }
    bool SelectAudioChn(qint64& lChn);
    void RefreshPaneLabels();
    void ResetPanes();
    bool Reload();
    int ReloadWndInfo();
    void ShowLocked(bool bLocked);
    void Refresh() {}
    // Mouse, key, drag and menu events: what a window and its panes let
    // through to the canvas while a right-drag opens a window.
    static bool IsInputEvent(const QEvent* pEvent);

    // Title bar and marks.
    void RefreshTitle();
    void RefreshWndNo();
    void PlaceAlarmMarks();
    void ShowCheckBox();
    void HideCheckBox();
    void SetChecked(bool bChecked);
    void Uncheck();
    bool IsChecked() const;

    // Sequences: a window runs one while its record names a binding.
    bool RunsPatrol() const { return m_oWndInfo.lPatrolBindId > 0; }
    // (wall_screen_patrol.cpp) A sequence resource runs in this window: a
    // binding of its own on controller and decoder walls, the window's
    // sequence display on decoding-card walls.
    void StartPatrol(COMMON_ID lResId);
    bool IsSeqByBinding() const { return m_nWallType != VIDEO_WALL_CARD; }
    bool IsPatrolPaused() const;
    void PauseSeq(bool bPause);
    QString GetPatrolName() const;

    // The wall's alarming window (its state is kept in the takeover file).
    void CheckAlarmWnd();
    void SetAlarmWnd(bool bAlarm);
    void CancelAlarmWnd();
    void NotifyAlarmScreenChanged() { emit alarm_screen_changed(); }
    void ClearAlarmTakeover();
    bool IsAlarmWnd() const { return m_bAlarmWnd; }
    bool IsAlarmTakeover() const { return m_bAlarmTakeover; }
    // An alarm's channel shown in one pane, what the window showed saved
    // first (wall_screen_takeover.cpp); the saved state comes back on
    // recovery.
    void TakeOverByAlarm(CHN_ID lChnId);
    void SaveAlarmState();
    void RecoverFromAlarm();
    void StopAllPanes();

signals:
    void ScreenSelected(WallScreen* pScreen, bool bMultiSel);
    void finish_playback(WallPane* pPane);
    void refresh_play_time(N_TIME_T nTime, WallPane* pPane);
    void screen_moved(CVideoWallSceneWndInfo& rec);
    void close_screen(WallScreen* pScreen);
    void edit_screen(CVideoWallSceneWndInfo& rec);
    void wnd_to_top(WallScreen* pScreen);
    void wnd_to_bottom(WallScreen* pScreen);
    void batch_play(WallScreen* pScreen, COMMON_ID lSubWndId, QList<CHN_ID>& listChn, qint32 nStream, bool bScreen);
    void pane_double_click(WallScreen* pScreen);
    void sel_chn(CHN_ID lChnId);
    void start_preview();
    void show_ptz(WallScreen* pScreen, bool bShow);
    void alarm_screen_changed();
    void maximize_wnd(WallScreen* pScreen);
    void refresh_audioInfo();

public slots:
    void onPaneSelected(WallPane* pPane, bool bMultiSel);
    void OnScreenMoved(QRect& oArea);
    void OnBatchPlay(COMMON_ID lSubWndId, QList<CHN_ID>& listChn, int nStream, bool bScreen);
    void OnPaneDoubleClicked();
    void OnShowPtz(bool bShow);
    void OnRecoverPlay();
    int OnStopPatrol();
    void MaxScreen();
    void OnContextMenu(QMenu& menu);
    void OnSetTop();
    void OnSetBottom();
    void OnSetLock();
    void OnShowCoord(bool bShow);
    void OnReportEvent(const SvcEvent& ev);
    void OnClose();
    void OnEdit();

protected:
    bool event(QEvent* event) override;

private:
    // Places the panes in the grid; false when nothing could be placed.
    bool PlacePanesFor(int nLayout);
    void RefreshLockMarks();

    struct Form
    {
        WallScreenStatus* oTitle = nullptr;
        QWidget* frame = nullptr;
        QGridLayout* gridLayout = nullptr;
    };
    Form* ui = nullptr;
    WallPane* m_pSelPane = nullptr;
    int m_nOperateMode = 1;
    WALL_ID m_lWallId = 0;
    CVideoWallSceneWndBean m_oWndInfo;
    const CADUCapability* m_pCapability = nullptr;
    int m_nWallType = 0;
    bool m_bBlockEvents = false;
    QLabel* m_pLabWndNo = nullptr;
    CustomCheck* m_pCheckBox = nullptr;
    QList<WallPane*> m_lstPanes;
    bool m_bShowCoord = false;
    QAction* m_pActTop = nullptr;
    QAction* m_pActBottom = nullptr;
    QAction* m_pActLock = nullptr;
    QAction* m_pActFullScreen = nullptr;
    bool m_bAlarmTakeover = false;
    bool m_bAlarmWnd = false;
    bool m_bJoinPatrol = false;
    QPushButton* m_pBtnAlarm = nullptr;
    int m_nEventGroup = EVENT_GROUP_VIDEO_WALL;
};
