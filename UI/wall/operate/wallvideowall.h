#pragma once
// One wall on the video-wall page: the wall's record and what its device can
// do, its canvas, and the scene commands of the page's scene panel for this
// wall (save the shown scene, add, rename, delete). The commands change
// nothing on the page themselves: the service's scene events do.

#include "beans/Wall.h"

#include <QtWidgets/QWidget>

class WallScene;

class WallVideoWall : public QWidget
{
    Q_OBJECT
public:
    WallVideoWall(int nOperateMode, const CVideoWallInfo& oWall, bool bLive, QWidget* parent = nullptr);
    ~WallVideoWall() override;

    // Reads the wall's capability, shows the wall and reloads its scene.
    void GetWallCap(const CVideoWallInfo& oWall);

    void OnSaveScene();
    // nCount: the scenes the panel lists.
    void OnAddScene(COMMON_ID nCount);
    void OnEditScene(COMMON_ID lSceneId);
    void OnDelScene(COMMON_ID lSceneId);

    const CVideoWallInfo& Wall() const { return m_oWall; }
    const CADUCapability& Capability() const { return m_oCap; }
    WallScene* Canvas() const { return m_pCanvas; }

private:
    CVideoWallInfo m_oWall;
    CADUCapability m_oCap;
    WallScene* m_pCanvas = nullptr;
};
