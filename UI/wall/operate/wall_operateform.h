#pragma once
// The Operation tab of the Video Wall page: the wall bar chooses which
// wall's canvas is shown (one page per wall), with the channel tree whose
// checked cameras play into a window or across the wall, the wall's scenes
// to start (in the background), add, rename and delete, and the toolbar's
// commands; the canvases follow the service's wall events.

#include "framework/pageform.h"

#include "beans/Wall.h"
#include "beans/View.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QPointer>

Q_DECLARE_METATYPE(VideoWallChangeList)

class CollectPanel;
class CustomMainBtn;
class PatrolPanel;
class QFrame;
class QHBoxLayout;
class QStackedWidget;
class QTimer;
class ScenePlanPanel;
class WaitWidget;
class Sidebar;
class UnreadNote;
class WallChannelPanel;
class WallChnPanel;
class WallCtrlPanel;
class WallLocalChn;
class WallAddWallBtn;
class WallPatrolProgress;
class WallScreen;
class VideoPtz;
class WallArea;
class WallCustomMenu;
class WallScene;
class WallScenePanel;
class WallVideoWall;

class WallOperateForm : public PageForm
{
    Q_OBJECT
public:
    explicit WallOperateForm(QWidget* parent = nullptr);
    ~WallOperateForm() override;

    void InitPage() override;
    // The end of a scene switch.
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

    // The canvas and page of the wall shown; null without walls.
    WallScene* GetCanvas() const;
    // Says the wall list could not be read.
    UnreadNote* Unread() const { return m_pUnread; }
    WallVideoWall* GetWall() const;
    WallScenePanel* GetScenePanel() const { return m_pScenes; }
    WallChnPanel* GetChannelPage() const { return m_pChannels; }
    WallLocalChn* GetLocalInputs() const { return m_pLocalChn; }
    Sidebar* GetSidebar() const { return m_pSidebar; }
    QStackedWidget* GetResourceStack() const { return m_pStack; }
    WallCustomMenu* GetWallBar() const { return m_pBar; }
    WallArea* GetWallArea() const { return m_pArea; }
    WallCtrlPanel* GetCtrlPanel() const { return m_pCtrlPanel; }
    CollectPanel* GetFavourites() const { return m_pCollect; }
    PatrolPanel* GetSequences() const { return m_pPatrol; }
    ScenePlanPanel* GetScenePlans() const { return m_pScenePlan; }
    QFrame* GetResourceColumn() const { return m_pSide; }
    QFrame* GetAddWallPanel() const { return m_pAddPanel; }
    CustomMainBtn* GetAddWallButton() const { return m_pAddWall; }

public slots:
    void SwitchWall(CVideoWallInfo oWall);
    // Shows the resource page of a side-bar category.
    void slotSidebarClick(int eCategory);
    // Channels and sequence resources are offered only by walls that decode.
    void RefreshTvwallModel(bool bDecodeSupported);
    void OnHideShowCollectPanel(bool bShow);
    // Sequences (wall_operateform_patrol.cpp): one resource in the selected window,
    // or across the whole wall under the sequence bar.
    void OnPlayPatrol(COMMON_ID lResId);
    void OnPatrolToWall();
    // A sequence bound to windows chosen by check boxes: check mode is
    // entered here and left through the toolbar's OK or Cancel.
    void OnPatrolToSelScreen();
    void OnCheckAll(bool bIsChecked);
    void OnClearCheckBox();
    void OnPlayWndsPatrol();
    void OnHideCheckBox();
    void OnPausePatrol(bool bPause);
    void OnStopPatrol();
    // After a stopped whole-wall sequence the window stays covered for a
    // while, then the wall's scene is read again.
    void OnRefreshScreen();
    // The scene plan panel reports the current wall's plan; the scene plan
    // bar pauses, resumes and stops it through the panel.
    void OnPlayScenesPlan(WALL_ID lWallId, CPatrolPlanInfo oInfo);
    void OnPauseScenesPlan(WALL_ID lWallId, CPatrolPlanInfo oInfo);
    void OnStopScenesPlan(WALL_ID lWallId);
    void OnProcessScenePlanStop();
    void OnProcessScenePlanPause(bool bPause);
    // The floating PTZ panel follows the selected window while its pane's
    // preview allows PTZ (wall_operateform_ptz.cpp).
    void OnShowPtz(WallScreen* pScreen, bool bShow);
    void RefreshSelPane();

    void OnAddWallDC();
    void OnAddWallJN();
    void OnAddWallCard();
    void OnEditWall(WALL_ID lWallId);
    void OnDelWall(WALL_ID lWallId);
    // Runs as a background task; a second one while it runs is refused.
    void OnSwitchscene(COMMON_ID lSceneId);
    void OnSaveScene();
    // nCount: the scenes the scene panel lists.
    void OnAddScene(COMMON_ID nCount);
    void OnEditScene(COMMON_ID lSceneId);
    void OnDelScene(COMMON_ID lSceneId);
    // The checked channels into the selected window, or from it on across
    // the windows numbered after it.
    void OnPlayToSelScreen();
    void OnPlayToWall();
    void OnPlayStream(CHN_ID lChnId, int lStream);
    void OnSplitJoint();
    void OnSortByPos();
    void OnOpenCollectDialog(CHN_ID lChnId);
    void OnWallGroupManage();

signals:
    // A wall event copied on the service's thread; windows changes carry
    // their items with them.
    void report_wall_event(int nType, int nOperation, const VideoWallChangeList& listItem);
    void report_alarm_takeover(qint64 lChnId);
    void report_audio_changed(qint64 lWallId);

private slots:
    void OnWallEvent(int nType, int nOperation, const VideoWallChangeList& listItem);
    void OnServiceEvent(const SvcEvent& ev);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWallColumn(QHBoxLayout* layout);
    void LoadWalls();
    // The wall column, or only the add button when there is no wall.
    void UpdateWallView();
    void HideSequencePlay();
    void InitPatrolControls();
    // The whole wall's sequence as the service reports it for the current
    // wall; its bar gives way to a running scene plan.
    void UpdatePatrolState();
    WallAddWallBtn* FindEntry(WALL_ID lWallId) const;
    // The current canvas when it has windows; else null, with
    // "Please open window(s) first." when it has none.
    WallScene* CanvasWithWindows() const;
    // Starts a binding of windows and plays it; false (the error shown)
    // when the service refuses.
    bool StartWindowsBinding(WallScene* pScene, CPatrolSceneWndsBindInfo& oBind, const QList<WallScreen*>& listScreen);
    void HideOverlay();
    void AddWall(int nWallType);
    // After a scene switch or splice: the canvas shows the wall's scene
    // again and the toolbar follows it.
    void RefreshCurScene();
    void PlayCheckedChannels(bool bScreen);
    // The wall shown; null is logged.
    WallVideoWall* CurWallOrLog() const;

    WallChnPanel* m_pChannels = nullptr;
    WallLocalChn* m_pLocalChn = nullptr;
    CollectPanel* m_pCollect = nullptr;
    PatrolPanel* m_pPatrol = nullptr;
    QFrame* m_pSide = nullptr;
    QFrame* m_pAddPanel = nullptr;
    UnreadNote* m_pUnread = nullptr;
    CustomMainBtn* m_pAddWall = nullptr;
    bool m_bOperate = true;
    QFrame* m_pSidebarFrame = nullptr;
    QStackedWidget* m_pStack = nullptr;
    Sidebar* m_pSidebar = nullptr;
    WallCtrlPanel* m_pCtrlPanel = nullptr;
    WallScenePanel* m_pScenes = nullptr;
    WallCustomMenu* m_pBar = nullptr;
    WallArea* m_pArea = nullptr;
    QList<WallAddWallBtn*> m_listEntry;
    WALL_ID m_lCurWall = -1;
    WallPatrolProgress* m_pPatrolBar = nullptr;
    WallPatrolProgress* m_pScenePlanBar = nullptr;
    ScenePlanPanel* m_pScenePlan = nullptr;
    bool m_bPatrolRunning = false;
    bool m_bScenePlanRight = false;
    // Owned by the top-level window it covers while shown.
    QPointer<WaitWidget> m_pOverlay;
    bool m_bOverlayShown = false;
    QTimer* m_pRefreshTimer = nullptr;

public:
    WallPatrolProgress* GetPatrolBar() const { return m_pPatrolBar; }
    WallPatrolProgress* GetScenePlanBar() const { return m_pScenePlanBar; }
    WaitWidget* GetOverlay() const { return m_pOverlay; }
    bool IsOverlayShown() const { return m_bOverlayShown; }
    QTimer* GetRefreshTimer() const { return m_pRefreshTimer; }
    VideoPtz* GetPtzPanel() const { return m_pPtz; }

private:
    VideoPtz* m_pPtz = nullptr;
    bool m_bPtzFollow = false;
};
