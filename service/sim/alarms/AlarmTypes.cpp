#include "AlarmTypes.h"

#include "SvcTypes.h"

#include <algorithm>

namespace Svc {
namespace Alarms {
namespace {

void AppendRange(std::vector<int>& v, int nFirst, int nLast)
{
    for (int t = nFirst; t <= nLast; ++t)
        v.push_back(t);
}

struct SubType
{
    long long id;
    const char* name;
};

// Detectors of the alarm control panels (1..), then door events (101..).
const SubType kSubTypes[] = {
    {1, "Smoke Detector"},   {2, "Door Contact"},     {3, "PIR Detector"},     {4, "Glass Break Detector"},
    {5, "Panic Button"},     {6, "Water Leak Sensor"}, {7, "Gas Detector"},     {8, "Vibration Sensor"},
    {101, "Door Forced Open"}, {102, "Door Held Open"}, {103, "Invalid Card"},   {104, "Duress Code"},
};

} // namespace

std::vector<int> TypesOfGroup(int nGroup)
{
    std::vector<int> v;
    switch (nGroup) {
    case ALARM_GROUP_DEVICE:
        AppendRange(v, ALARM_TYPE_DISK_OFFLINE, ALARM_TYPE_DEVICE_OFFLINE);
        AppendRange(v, ALARM_TYPE_VIDEO_STREAM_CHANGED, ALARM_TYPE_LED_BOX_SMOKE_CLEARED);
        break;
    case ALARM_GROUP_SYSTEM: AppendRange(v, ALARM_TYPE_SRV_ILLEGAL_ACCESS, ALARM_TYPE_SERVER_FAULT_CLEARED); break;
    case ALARM_GROUP_VIDEO_CHANNEL: AppendRange(v, ALARM_TYPE_MOTION_START, ALARM_TYPE_IPC_OFFLINE); break;
    case ALARM_GROUP_VCA: AppendRange(v, ALARM_TYPE_AUDIO_DETECTION_START, ALARM_TYPE_PARKING_BLACKLIST_VEHICLE); break;
    case ALARM_GROUP_ALARM_INPUT: AppendRange(v, ALARM_TYPE_ALARM_INPUT_START, ALARM_TYPE_ALARM_INPUT_END); break;
    case ALARM_GROUP_EXTERNAL: v = {ALARM_TYPE_ALARM_PANEL, ALARM_TYPE_DOOR_ACCESS}; break;
    case ALARM_GROUP_EVENT: v = {ALARM_TYPE_MANUAL_ALARM}; break;
    default: break;
    }
    return v;
}

bool IsKnownType(int nType)
{
    for (int group : {ALARM_GROUP_DEVICE, ALARM_GROUP_SYSTEM, ALARM_GROUP_VIDEO_CHANNEL, ALARM_GROUP_VCA, ALARM_GROUP_ALARM_INPUT,
                      ALARM_GROUP_EXTERNAL, ALARM_GROUP_EVENT}) {
        const std::vector<int> types = TypesOfGroup(group);
        if (std::find(types.begin(), types.end(), nType) != types.end())
            return true;
    }
    return false;
}

bool SubTypeName(long long lSubType, std::string& strName)
{
    for (const SubType& s : kSubTypes) {
        if (s.id == lSubType) {
            strName = s.name;
            return true;
        }
    }
    return false;
}

} // namespace Alarms
} // namespace Svc
