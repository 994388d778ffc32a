#pragma once
// What the behaviour page's sources share; one definition for the folder,
// whose sources may share a translation unit (unity build).

#include "core/notice.h"
#include "framework/recordkit.h"

#include "SvcTypes.h"

#include <QtCore/QString>

#include <cstring>

const unsigned int kBehaviorNoSearch = 0xFFFFFFFFu;
const int kBehaviorRightWidth = 328;

inline tagAlarmType AsBehaviorAlarmType(int nType)
{
    tagAlarmType e;
    std::memcpy(&e, &nType, sizeof e);
    return e;
}
