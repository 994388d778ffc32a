#pragma once
// The lists events 93 (vehicles changed) and 94 (vehicle libraries changed)
// point to in lParam1: one entry per vehicle or library, the id first. The
// list lives only during the callback; an observer copies it.

#include "SvcExport.h"

struct CVehicleEventItem
{
    long long lId = 0;
    long long lValue2 = 0;
    long long lValue3 = 0;
};
