/*
 * Answers which alarm types form a group and which sub-types exist, from fixed tables and without
 * changing any state, so calls may come in any order. TypesOfGroup is the one place that assigns
 * types to groups, and IsKnownType searches its lists. The sub-type functions all read one table,
 * which IsDoorSubType splits into door and panel entries by id.
 */
#include "AlarmTypes.h"

#include "SvcTypes.h"

#include <algorithm>

namespace Svc {
namespace Alarms {
namespace {

// Both ends are included. The groups rely on the numeric order of the type constants: a new
// constant numbered inside a run joins that group by itself.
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

// Detectors of the alarm control panels (1..), then door access events
// (100400..100999, the range the client lists under door access control).
const SubType kSubTypes[] = {
    {1, "Smoke Detector"},
    {2, "Door Contact"},
    {3, "PIR Detector"},
    {4, "Glass Break Detector"},
    {5, "Panic Button"},
    {6, "Water Leak Sensor"},
    {7, "Gas Detector"},
    {8, "Vibration Sensor"},
    {9, "Heat Detector"},
    {10, "Window Contact"},
    {11, "Curtain Detector"},
    {12, "Shock Sensor"},
    {100401, "Door Forced Open"},
    {100402, "Door Held Open"},
    {100403, "Invalid Card"},
    {100404, "Duress Code"},
    {100405, "Door Opened"},
    {100406, "Door Closed"},
    {100407, "Access Denied"},
    {100408, "Tailgating"},
};

} // namespace

std::vector<int> TypesOfGroup(int nGroup)
{
    std::vector<int> v;
    switch (nGroup) {
    case ALARM_GROUP_DEVICE:
        AppendRange(v, ALARM_TYPE_DISK_OFFLINE, ALARM_TYPE_DEVICE_OFFLINE);
        // A second run, so types numbered between the two stay out of this group.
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
    // A group added to TypesOfGroup must be listed here too, or its types count as unknown.
    for (int group : {ALARM_GROUP_DEVICE, ALARM_GROUP_SYSTEM, ALARM_GROUP_VIDEO_CHANNEL, ALARM_GROUP_VCA, ALARM_GROUP_ALARM_INPUT,
                      ALARM_GROUP_EXTERNAL, ALARM_GROUP_EVENT}) {
        const std::vector<int> types = TypesOfGroup(group);
        if (std::find(types.begin(), types.end(), nType) != types.end())
            return true;
    }
    return false;
}

std::vector<long long> SubTypes()
{
    std::vector<long long> v;
    for (const SubType& s : kSubTypes)
        v.push_back(s.id);
    return v;
}

bool IsDoorSubType(long long lSubType)
{
    // The range is wider than the table: 100500 is a door sub-type, yet SubTypeName has no name
    // for it.
    return lSubType >= 100400 && lSubType <= 100999;
}

long long SubTypeOf(int nType, uint64_t nDraw)
{
    std::vector<long long> pool;
    for (const SubType& s : kSubTypes)
        if ((nType == ALARM_TYPE_DOOR_ACCESS && IsDoorSubType(s.id)) || (nType == ALARM_TYPE_ALARM_PANEL && !IsDoorSubType(s.id)))
            pool.push_back(s.id);
    // The remainder keeps any draw inside the pool. For door access, with 8 entries, draw 10 gives
    // index 2, which is 100403. Adding or reordering table rows changes what the same draw picks.
    return pool.empty() ? 0 : pool[nDraw % pool.size()];
}

bool SubTypeName(long long lSubType, std::string& strName)
{
    for (const SubType& s : kSubTypes) {
        if (s.id == lSubType) {
            strName = s.name;
            return true;
        }
    }
    // strName keeps its previous content here.
    return false;
}

} // namespace Alarms
} // namespace Svc
