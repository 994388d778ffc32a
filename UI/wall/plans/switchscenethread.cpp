/*
 * Runs a scene switch as a task whose result is the service's code; a negative wall id is refused
 * before the service is asked.
 */
#include "wall/plans/switchscenethread.h"

#include "core/svc.h"

#include "SvcResult.h"

SwitchSceneThread::SwitchSceneThread(COMMON_ID lSceneId, WALL_ID lWallId) : m_lSceneId(lSceneId), m_lWallId(lWallId) {}

int SwitchSceneThread::RunTask()
{
    if (m_lWallId < 0)
        return SVC_ERR_INVALID_PARAMETER;
    CServiceManager* svc = Svc();
    return svc ? svc->VideoWallEnableScene(m_lWallId, m_lSceneId) : kSvcMissing;
}
