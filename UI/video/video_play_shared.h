#pragma once
// What the video window's sources share; one definition for the folder,
// whose sources may share a translation unit (unity build).

#include "widgets/pop_info.h"

#include "beans/Device.h"

#include <QtCore/QString>

// Channel names are stored as UTF-8.
inline QString VideoPlayChannelName(const CChannelBean& oChn) { return QString::fromUtf8(oChn.strChnName.c_str()); }
