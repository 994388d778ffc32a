/*
 * Runs a scene switch as a task, returning the service's code, or SVC_ERR_FAILED when there is no
 * service manager to ask.
 */
#include "wall/switchscenethread.h"

#include "ServiceManager.h"
#include "SvcResult.h"

SwitchSceneThread::SwitchSceneThread(COMMON_ID lSceneId, WALL_ID lWallId) : m_lSceneId(lSceneId), m_lWallId(lWallId) {}

int SwitchSceneThread::RunTask()
{
    if (m_lWallId < 0)
        return SVC_ERR_INVALID_PARAMETER;
    CServiceManager* svc = CServiceManager::GetInstance();
    return svc ? svc->VideoWallEnableScene(m_lWallId, m_lSceneId) : SVC_ERR_FAILED;
}
