#pragma once
// The service facade as the video code calls it; one definition for the
// folder, whose sources may share a translation unit (unity build).

#include "ServiceManager.h"

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}
