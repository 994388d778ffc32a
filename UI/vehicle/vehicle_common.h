#pragma once
// What the vehicle library pages share: the root library's id and the photo
// size rule.

#include "widgets/pop_info.h"
#include "core/txterrcode.h"

#include "SvcTypes.h"

#include <QtCore/QString>

namespace VehicleUi {

// Library 1 holds every vehicle.
const COMMON_ID kRootLibrary = 1;
// The largest vehicle photo, in bytes.
const qint64 kMaxPhotoBytes = 2097152;

} // namespace VehicleUi
