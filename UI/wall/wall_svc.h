#pragma once
// What the wall sources share; one definition for the folder, whose sources
// may share a translation unit (unity build).

#include "core/svc.h"

// Screen coordinates of a wall: every screen is this many units wide and high.
constexpr int kWallUnits = 10080;
