// Tables the library exports to the client.
#include "SvcTypes.h"

// Alarm types whose linkage can be configured, in the order the alarm
// configuration offers them.
const int ALARM_CAPABILITY_SET[] = {
    ALARM_TYPE_DEVICE_OFFLINE,
    ALARM_TYPE_MOTION_START,
    ALARM_TYPE_TAMPERING_START,
    ALARM_TYPE_VIDEO_LOSS_START,
    ALARM_TYPE_ALARM_INPUT_START,
    ALARM_TYPE_FACE_DETECTION,
    ALARM_TYPE_INTRUSION,
    ALARM_TYPE_CROSS_LINE,
    ALARM_TYPE_FACE_NOT_MATCH,
    ALARM_TYPE_FACE_MATCH,
    ALARM_TYPE_PEOPLE_GATHERING,
    ALARM_TYPE_OBJECT_LEFT,
    ALARM_TYPE_LOITERING,
    ALARM_TYPE_VEHICLE_MATCH,
    ALARM_TYPE_ENTER_AREA,
    ALARM_TYPE_LEAVE_AREA,
    ALARM_TYPE_OBJECT_REMOVED,
    ALARM_TYPE_VEHICLE_NOT_MATCH,
    ALARM_TYPE_HUMAN_BODY,
};
const int ALARM_CAPABILITY_COUNT = sizeof(ALARM_CAPABILITY_SET) / sizeof(ALARM_CAPABILITY_SET[0]);

// Permission capability ids, in the order the user editor lists them.
const int PERMISSION_CAPABILITY_SET[] = {
    100, 101, 102, 103,           // live view, PTZ, snapshot, local recording
    200, 201, 202,                // local playback, remote playback, download
    300,                          // edit e-map
    400,                          // video wall
    500, 501,                     // two-way audio, broadcast
    600, 601, 602, 603, 604, 605, // device management
    700, 701,                     // device configuration, time synchronisation
    800, 801,                     // alarm configuration, acknowledgement
    900,                          // recording schedule
    1000,                         // users
    1100, 1101,                   // system configuration, exit
    1200,                         // people counting
    1300,                         // behaviour search
    1401, 1402, 1403, 1404, 1405, // face recognition
    1500, 1501, 1502, 1503,       // access control
};
const int PERMISSION_CAPABILITY_COUNT = sizeof(PERMISSION_CAPABILITY_SET) / sizeof(PERMISSION_CAPABILITY_SET[0]);
