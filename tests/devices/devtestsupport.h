#pragma once

// Helpers shared by the device tests (one batch of the unity build).

#include "answermodal.h"
#include "CommonUtil.h"
#include "ServiceManager.h"

namespace DevTest {

inline CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

inline QString Ini()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

} // namespace DevTest
