#pragma once
// The Video Wall page. The wall page proper (wall bar, toolbars, one tab per
// wall) is its own task; until it exists, the page shows the first wall of
// the site on a canvas, with the channel tree to drag cameras from, the
// wall's scenes to start, add, rename and delete, and the toolbar's open and
// close commands, and keeps the canvas in step with the service's wall
// events.

#include "framework/pageform.h"

#include "Beans.h"
#include "Observer.h"

#include <QtCore/QMetaType>

Q_DECLARE_METATYPE(VideoWallChangeList)

class WallChannelPanel;
class WallCtrlPanel;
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

    WallScene* GetCanvas() const { return m_pCanvas; }
    WallVideoWall* GetWall() const { return m_pWall; }
    WallScenePanel* GetScenePanel() const { return m_pScenes; }

signals:
    // A wall event copied on the service's thread; windows changes carry
    // their items with them.
    void report_wall_event(int nType, int nOperation, const VideoWallChangeList& listItem);

private slots:
    void OnWallEvent(int nType, int nOperation, const VideoWallChangeList& listItem);
    void OnSwitchScene(COMMON_ID lSceneId);

private:
    void LoadFirstWall();

    WallChannelPanel* m_pChannels = nullptr;
    WallCtrlPanel* m_pCtrlPanel = nullptr;
    WallScene* m_pCanvas = nullptr;
    WallVideoWall* m_pWall = nullptr;
    WallScenePanel* m_pScenes = nullptr;
};
