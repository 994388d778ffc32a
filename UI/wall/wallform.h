#pragma once
// The Video Wall page: the wall bar chooses which wall's canvas is shown
// (one page per wall), with the channel tree to drag cameras from, the
// wall's scenes to start, add, rename and delete, and the toolbar's save,
// open and close commands; the canvases follow the service's wall events.
// The rest of the wall page (its toolbars, wall configuration) is its own
// task.

#include "framework/pageform.h"

#include "Beans.h"
#include "Observer.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>

Q_DECLARE_METATYPE(VideoWallChangeList)

class CollectPanel;
class CustomMainBtn;
class PatrolPanel;
class QFrame;
class QStackedWidget;
class Sidebar;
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

class WallForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit WallForm(QWidget* parent = nullptr);
    ~WallForm() override;

    void InitPage() override;
    void OnNotify(CEventBean* pEvent) override;

    // The canvas and page of the wall shown; null without walls.
    WallScene* GetCanvas() const;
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
    // Sequences (wallform_patrol.cpp): one resource in the selected window,
    // or across the whole wall under the sequence bar.
    void OnPlayPatrol(COMMON_ID lResId);
    void OnPatrolToWall();
    void OnPausePatrol(bool bPause);
    void OnStopPatrol();
    // The floating PTZ panel follows the selected window while its pane's
    // preview allows PTZ (wallform_ptz.cpp).
    void OnShowPtz(WallScreen* pScreen, bool bShow);
    void RefreshSelPane();

signals:
    // A wall event copied on the service's thread; windows changes carry
    // their items with them.
    void report_wall_event(int nType, int nOperation, const VideoWallChangeList& listItem);
    void report_alarm_takeover(qint64 lChnId);

private slots:
    void OnWallEvent(int nType, int nOperation, const VideoWallChangeList& listItem);
    void OnSwitchScene(COMMON_ID lSceneId);
    void AddWall(int nWallType);
    void EditWall(WALL_ID lWallId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadWalls();
    // The wall column, or only the add button when there is no wall.
    void UpdateWallView();
    void HideSequencePlay();
    void InitPatrolControls();
    // The whole wall's sequence as the service reports it for the current wall.
    void UpdatePatrolState();

    WallChnPanel* m_pChannels = nullptr;
    WallLocalChn* m_pLocalChn = nullptr;
    CollectPanel* m_pCollect = nullptr;
    PatrolPanel* m_pPatrol = nullptr;
    QFrame* m_pSide = nullptr;
    QFrame* m_pAddPanel = nullptr;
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
    bool m_bPatrolRunning = false;

public:
    WallPatrolProgress* GetPatrolBar() const { return m_pPatrolBar; }
    VideoPtz* GetPtzPanel() const { return m_pPtz; }

private:
    VideoPtz* m_pPtz = nullptr;
    bool m_bPtzFollow = false;
};
