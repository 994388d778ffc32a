#pragma once
// What the face pages share: the notes they post and how they read the
// service's device records.

#include "widgets/pop_info.h"

#include "SvcTypes.h"

#include <QtCore/QString>

namespace FaceUi {

// The device type the face trees leave out.
const int kLeftOutDeviceType = 0x3000;
// The device capability bit of face libraries and monitoring tasks.
const int kFaceCapability = 0x04;

} // namespace FaceUi
