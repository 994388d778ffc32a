#pragma once
// What the face access pages share: which devices are face access
// terminals, the permissions of the three tabs, the play area of the live
// tab, and the notes they post.

#include "widgets/pop_info.h"

#include "beans/Device.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QString>

class QObject;
class QTableWidget;

namespace AccessUi {

// The door channels of a device (DevGetChannelList selector).
const unsigned int kDoorSelector = 128;

// The table row whose cell holds the container of a sending row button (the
// row at the container's top-left corner), or -1.
int RowOfCellButton(QTableWidget* pTable, QObject* pSender);

// Row buttons in a cell: from the left edge, where the header's text begins,
// so they stand under their header in a column that stretches.
const int kCellButtonsIndent = 12;

// The door access devices: access controllers of the site that carry doors.
inline bool IsDoorDevice(const CDeviceBean& dev);

// The tabs of the face access page.
const int kPermLibrary = USER_PERM_ACCESS_CONTROL_FIRST + 1; // 39
const int kPermRecords = USER_PERM_ACCESS_CONTROL_FIRST + 2; // 40
const int kPermLive = USER_PERM_ACCESS_CONTROL_LAST;         // 41

// An access-control device (category 8). The store keeps the model family
// 12288 as the device's sub-type.
const int kAccessCategory = 8;
const int kAccessFamily = 0x3000;
// The device holds person libraries.
const int kPersonLibCapability = 0x04;

inline bool IsAccessDevice(const CDeviceBean& dev)
{
    return dev.nDevCategory == kAccessCategory && (dev.nDevType == kAccessFamily || dev.nDevSubType == kAccessFamily);
}

inline bool IsDoorDevice(const CDeviceBean& dev)
{
    return IsAccessDevice(dev);
}

// A face access terminal that can be worked with now: on line, with person libraries.
inline bool IsFaceAccessDevice(const CDeviceBean& dev)
{
    return IsAccessDevice(dev) && (dev.nFaceCapability & kPersonLibCapability) && SvcStatusIsOnline(dev.nStatus);
}

} // namespace AccessUi
