#pragma once
// Starting a scene on a wall can take the decoders a while: it runs off the
// GUI thread under the operation tab's busy overlay.

#include "framework/waitingdlg.h"

#include "SvcTypes.h"

class SwitchSceneThread : public TaskThread
{
    Q_OBJECT
public:
    // The wall id is taken here, on the GUI thread: the wall's page may be
    // rebuilt by a wall event while the switch runs.
    SwitchSceneThread(COMMON_ID lSceneId, WALL_ID lWallId);

    COMMON_ID SceneId() const { return m_lSceneId; }
    WALL_ID WallId() const { return m_lWallId; }

protected:
    int RunTask() override;

private:
    COMMON_ID m_lSceneId = -1;
    WALL_ID m_lWallId = -1;
};
