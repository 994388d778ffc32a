#pragma once
// What the wall sources share; one definition for the folder, whose sources
// may share a translation unit (unity build).

#include "ServiceManager.h"

#include "core/pop_info.h"
#include "core/txterrcode.h"

// Screen coordinates of a wall: every screen is this many units wide and high.
constexpr int kWallUnits = 10080;

inline CServiceManager* WallSvc()
{
    return CServiceManager::GetInstance();
}

// A refused service call, told to the user in the error's own words.
inline void ShowWallError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nCode)));
}
