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

class WallChannelPanel;
class WallCtrlPanel;
class WallAddWallBtn;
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
    WallCustomMenu* GetWallBar() const { return m_pBar; }
    WallArea* GetWallArea() const { return m_pArea; }

public slots:
    void SwitchWall(CVideoWallInfo oWall);

signals:
    // A wall event copied on the service's thread; windows changes carry
    // their items with them.
    void report_wall_event(int nType, int nOperation, const VideoWallChangeList& listItem);

private slots:
    void OnWallEvent(int nType, int nOperation, const VideoWallChangeList& listItem);
    void OnSwitchScene(COMMON_ID lSceneId);
    void AddWall(int nWallType);
    void EditWall(WALL_ID lWallId);

private:
    void LoadWalls();

    WallChannelPanel* m_pChannels = nullptr;
    WallCtrlPanel* m_pCtrlPanel = nullptr;
    WallScenePanel* m_pScenes = nullptr;
    WallCustomMenu* m_pBar = nullptr;
    WallArea* m_pArea = nullptr;
    QList<WallAddWallBtn*> m_listEntry;
    WALL_ID m_lCurWall = -1;
};
