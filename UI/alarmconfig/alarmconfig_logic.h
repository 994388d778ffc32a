#pragma once
// What the alarm configuration page decides without widgets: the alarm types
// offered per camera and per device, the choosers a linked row gets, which
// resources may be linked, the id a linkage is stored under, and the
// "number[name]" text of presets and alarm outputs.

#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtCore/QString>

class CDeviceBean;

namespace AlarmCfgLogic {

// "None chosen" as an alarm type.
const int kNoType = 1205;

// Camera ids carry their channel above the device's 32 bits.
inline bool IsCameraId(long long lId)
{
    return (static_cast<unsigned long long>(lId) >> 32) != 0;
}

inline bool IsInputType(int nType)
{
    return nType == ALARM_TYPE_ALARM_INPUT_START || nType == ALARM_TYPE_ALARM_INPUT_END;
}

// The alarm types of a camera's three groups (inputs apart).
QList<int> CameraOnlineTypes();
QList<int> CameraVcaTypes();
// The event types; video loss only where the camera reports it.
QList<int> CameraEventTypes(bool bVideoLoss);
bool CameraReportsVideoLoss(int nDevType);

// The leaves of a device's "Device" group by its device type: bKnown false
// for a type that has no alarm configuration, bInputs when its alarm inputs
// are listed too, bFromDevice when the device itself names its types.
QList<int> DeviceTypes(int nDevType, bool& bKnown, bool& bInputs, bool& bFromDevice);

// What a row of the action table offers for a linked resource.
struct RowChoosers
{
    bool bLive = false;
    bool bPreset = false; // when the resource has presets
    bool bWall = false;
};
RowChoosers ChoosersOf(long long lResId, int nDevType);

// Whether a resource may be added to the action table.
bool SourceOffered(long long lId, const CDeviceBean& oDev, const QList<long long>& listInTable);

// The id online/offline linkage of an element is stored under.
long long LinkIdOf(int nType, long long lElementId, const CDeviceBean& oDev);

QString FormatResourceText(const QString& strNumber, const QString& strName);
// Back from "number[name]"; a text that does not split in two at "[" gives
// empty parts.
void ParseResourceText(const QString& strText, QString& strNumber, QString& strName);

} // namespace AlarmCfgLogic
