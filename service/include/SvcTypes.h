#pragma once
// Ids, handles and the enumerations passed across the service boundary.

#include "SvcExport.h"

typedef long long CHN_ID;
typedef long long DEV_ID;
typedef long long ORG_ID;
typedef long long WALL_ID;
typedef long long COMMON_ID;
typedef int N_TIME_T;
typedef void* N_HWND;
typedef int N_BOOL;

// A service event: a type and three 64-bit parameters (ids, states, codes or a
// pointer to a payload record, by type).
class CORVANE_SVC_EXPORT CEventBean
{
public:
    CEventBean() : nType(0), lParam1(0), lParam2(0), lParam3(0) {}
    CEventBean(int type, long long p1, long long p2, long long p3)
        : nType(type), lParam1(p1), lParam2(p2), lParam3(p3) {}

    int nType;
    long long lParam1;
    long long lParam2;
    long long lParam3;
};
static_assert(sizeof(CEventBean) == 32, "CEventBean crosses the boundary as 32 bytes");

enum tagEventGroup
{
    EVENT_GROUP_DEVICE = 0,
    EVENT_GROUP_BROADCAST = 1,
    EVENT_GROUP_DECODER = 2,
    EVENT_GROUP_MAIN_3 = 3,
    EVENT_GROUP_ALARM_LIVE = 4,
    EVENT_GROUP_MAIN_5 = 5,
    EVENT_GROUP_ALARM_MAIL = 6,
    EVENT_GROUP_VIDEO_WALL = 7,
    EVENT_GROUP_LOGIN = 8,
    EVENT_GROUP_MAP = 9,
    EVENT_GROUP_VIEW = 10,
    EVENT_GROUP_SEQUENCE = 11,
    EVENT_GROUP_ALARM_PLAN = 12,
    EVENT_GROUP_13 = 13,
    EVENT_GROUP_TASK = 14,
    EVENT_GROUP_PTZ_PATROL = 15,
    EVENT_GROUP_ACS = 16,
    EVENT_GROUP_17 = 17,
    EVENT_GROUP_FACE_LIB = 18,
    EVENT_GROUP_VEHICLE_LIB = 19,
    EVENT_GROUP_FACE_LIVE = 20,
    EVENT_GROUP_FACE_TASK = 21,
    EVENT_GROUP_TEMPERATURE = 22,
    EVENT_GROUP_MAIN_23 = 23,
    EVENT_GROUP_PUSH = 24,
    EVENT_GROUP_VEHICLE_LIVE = 25,
    EVENT_GROUP_VEHICLE_TASK = 26,
    EVENT_GROUP_STRUCT_LIVE = 27,
    EVENT_GROUP_OPLOG = 28,
    EVENT_GROUP_UPGRADE = 29,
    EVENT_GROUP_VIEW_PLAN = 30,
    EVENT_GROUP_31 = 31,
    EVENT_GROUP_VIEW_PLAN_SWITCH = 32,
    EVENT_GROUP_SCENE_PLAN = 33,
    EVENT_GROUP_ACCESS_LIVE = 34,
    EVENT_GROUP_ACCESS_LIB = 35,
    EVENT_GROUP_UI = 36,
    EVENT_GROUP_COUNT = 37
};

// Play type of a window request.
typedef enum tagWndPlayType
{
    WND_PLAY_TYPE_NONE = 0,
    WND_PLAY_TYPE_CUSTOM_SEQUENCE = 1,
    WND_PLAY_TYPE_DEFAULT_SEQUENCE = 2,
    WND_PLAY_TYPE_LIVE = 3,
    WND_PLAY_TYPE_PLAYBACK = 4,
    WND_PLAY_TYPE_VIEW = 5,
    WND_PLAY_TYPE_ALARM_LIVE = 11,
    WND_PLAY_TYPE_ENCODER_INPUT = 12
} PLAY_TYPE_E;

// Record source bits.
typedef enum tagRecordSrc
{
    RECORD_SRC_NONE = 0,
    RECORD_SRC_CENTER = 1,
    RECORD_SRC_DEVICE = 2,
    RECORD_SRC_BACKUP = 4,
    RECORD_SRC_LOCAL = 8
} RECORD_SRC_E;
