#pragma once
// Event types of the service boundary (CEventBean::nType), the one place for
// these numbers: the service reports them and the client dispatches on them.
// Each comment says what lParam1/2/3 carry. The group an event travels in is
// EventHub::GroupOfType.
//
// Pointer payloads (marked "*") have one rule: they stay the service's and
// are valid only during the observer's OnNotify; an observer that keeps or
// queues one copies it there and owns the copy. No observer frees a payload.

enum tagSvcEventType
{
    // Devices, channels and organisations (group 0 unless noted)
    SVC_EVENT_DEVICE_STATUS = 0,             // device id, new status (0, 5095, 5116 online; else an error code)
    SVC_EVENT_CLOUD_DEVICE_STATE = 2,        // cloud page re-reads its lists
    SVC_EVENT_DEVICE_CHANGED = 34,           // device id, non-zero = deleted, device type
    SVC_EVENT_CHANNELS_CHANGED = 35,         // > 0: id of the device just added
    SVC_EVENT_ORGS_CHANGED = 36,             // favourites, groups, departments
    SVC_EVENT_DEVICE_CONFIG_CHANGED = 39,    // element id
    SVC_EVENT_ACCESS_DEVICE_ELSEWHERE = 106, // device id, status: added on other clients
    SVC_EVENT_CHANNEL_LIMIT_REACHED = 110,   // no more channels allowed

    SVC_EVENT_BROADCAST_CHANGED = 40,       // group 1
    SVC_EVENT_DECODER_OUTPUTS_CHANGED = 41, // group 2

    // Main window (groups 3, 5, 23)
    SVC_EVENT_PRESET_LINK_FAILED = 13,    // device id, error code: alarm linkage could not move a camera
    SVC_EVENT_ALARM_OUT_LINK_FAILED = 14, // device id, error code: alarm linkage could not trigger an output
    SVC_EVENT_ALARM_SOUND_TEXTS = 43,     // CAlarmBean*, std::list<std::string>*
    SVC_EVENT_DISK_REMOVED = 101,         // -, 1 = act
    SVC_EVENT_SHOW_ERROR = 107,           // SHOW_ERROR_* what it concerns, error code

    SVC_EVENT_ALARM_MAIL = 9,       // group 6: -, CAlarmBean*
    SVC_EVENT_ALARM_LIVE_LINK = 42, // group 4: CAlarmBean*, std::list<CLinkLiveBean>*

    // Video walls (group 7)
    SVC_EVENT_WALL_ALARM_TAKEOVER = 23,     // low, high 32 bits of the alarm channel
    SVC_EVENT_WALL_OPERATION_FAILED = 31,   // -, 2 = show, error code
    SVC_EVENT_WALL_CHANGED = 44,            // wall id (<= 0: reload all), operation
    SVC_EVENT_WALL_SCENE_LIST_CHANGED = 45, // wall id
    SVC_EVENT_WALL_SCENES_CHANGED = 46,     // list of {wall id, ...}*, operation
    SVC_EVENT_WALL_AUDIO_CHANGED = 47,      // wall id
    SVC_EVENT_WALL_WINDOWS_CHANGED = 48,    // list of {window id, wall id, ...}*, operation
    SVC_EVENT_WALL_LED_CHANGED = 49,        // list*, operation, non-zero = same controller
    SVC_EVENT_WALL_ALARM_TAKEOVER_END = 51,

    // Login (group 8)
    SVC_EVENT_LOGIN_STEP = 52,    // step number
    SVC_EVENT_FORCED_LOGOUT = 53, // reason (RELOGIN_* in SvcTypes.h)

    // Maps (group 9)
    SVC_EVENT_MAP_CHANGED = 55, // map id (0 = root), reset flag
    SVC_EVENT_MAP_ALARM_STATE = 56,
    SVC_EVENT_MAPS_REINITIALISED = 60,

    SVC_EVENT_VIEWS_CHANGED = 61,            // group 10
    SVC_EVENT_SEQUENCES_CHANGED = 62,        // group 11: resource id, 1 deleted / 2 modified
    SVC_EVENT_BACKGROUND_TASK = 72,          // group 14: batch id, payload by kind, kind 1..3
    SVC_EVENT_ALARM_PLANS_CHANGED = 73,      // group 12
    SVC_EVENT_ALARM_PLANS_CHANGED_2 = 74,    // group 12
    SVC_EVENT_ALARM_WALL_TASKS_CHANGED = 75, // group 12
    SVC_EVENT_PATROL_STATE = 79,             // group 15
    SVC_EVENT_PATROL_STATE_2 = 80,           // group 15

    // Access control
    SVC_EVENT_PERMISSION_GROUPS_CHANGED = 81, // group 16
    SVC_EVENT_BLACKLIST_CHANGED = 82,         // group 16
    SVC_EVENT_PERSON_LIBRARIES_CHANGED = 83,  // group 35: library id, 0 added / 1 deleted
    SVC_EVENT_PERSONS_CHANGED = 84,           // group 35: library id
    SVC_EVENT_PERSON_LIBRARY_OTHER = 85,      // group 35: passed on, dropped
    SVC_EVENT_FACE_ACCESS_RECORD = 86,        // group 34: -, CFaceRecordLogInfo*

    // Faces and vehicles
    SVC_EVENT_FACE_LIBRARY_CHANGED = 87,           // group 18: library id, 0 created / 1 deleted
    SVC_EVENT_FACE_ATTRIBUTES_CHANGED = 88,        // group 18
    SVC_EVENT_FACE_MEMBERS_CHANGED = 89,           // group 18: library id
    SVC_EVENT_FACE_LIBRARIES_MEMBERS_CHANGED = 90, // group 18: std::list<COMMON_ID>*
    SVC_EVENT_TEMPERATURE_UNIT = 91,               // group 22: -, non-zero Celsius
    SVC_EVENT_VEHICLE_LIBRARY_TREE = 92,           // group 19
    SVC_EVENT_VEHICLES_CHANGED = 93,               // groups 19/26: list of {vehicle id, ...}*, flag
    SVC_EVENT_VEHICLE_LIBRARIES_CHANGED = 94,      // groups 19/26: list of {library id, ...}*
    SVC_EVENT_FACE_TASKS_CHANGED = 95,             // group 21: channel id
    SVC_EVENT_LIVE_FACE_RECORD = 97,               // group 20: -, CFaceRecordLogInfo*
    SVC_EVENT_LIVE_VEHICLE_RECORD = 99,            // group 25: -, CVehicleRecordLogInfo*
    SVC_EVENT_VEHICLE_TASKS_CHANGED = 100,         // group 26
    SVC_EVENT_LIVE_STRUCT_RECORD = 104,            // group 27: -, CStructDataInfo*

    SVC_EVENT_OPLOGS_CHANGED = 32,       // group 28
    SVC_EVENT_PUSH_LOST = 105,           // group 24: subscribe again
    SVC_EVENT_VIEW_PLANS_CHANGED = 112,  // group 30
    SVC_EVENT_VIEW_PLAN_SWITCHED = 114,  // group 32: view id, play-area id
    SVC_EVENT_SCENE_PLANS_CHANGED = 115, // group 33

    // Upgrades
    SVC_EVENT_UPGRADE_CHECK_STATE = 127, // -, non-zero = act
    SVC_EVENT_UPGRADE_CHECK_READY = 128,
    SVC_EVENT_UPGRADE_DOWNLOAD_STATE = 129, // group 29 (state 38 = failed)
    SVC_EVENT_UPGRADE_PACKAGE_READY = 130,
    SVC_EVENT_UPGRADE_INTERRUPTED = 131,
    SVC_EVENT_UPGRADE_GO_AHEAD = 132,
    SVC_EVENT_UPGRADE_OTHER = 133,

    SVC_EVENT_THEME_SWITCHED = 134, // group 36: reported by the client as (134, 0, 0, -1)

    // Tags and locks of recordings (group 37), whoever changed them
    SVC_EVENT_RECORD_MARKS_CHANGED = 135, // channel id, RECORD_MARK_* kind, RECORD_MARK_* operation

    // Per-window events (AttachVideoPlayEvent)
    SVC_WND_EVENT_PLAY_STATUS = 64, // -, new play type; then read AvPlayGetStatus
    SVC_WND_EVENT_PLAY_ERROR = 65,  // -, error code
    SVC_WND_EVENT_CHANNEL_INFO = 66,
    SVC_WND_EVENT_LIBRARY = 67,           // handed back with AvOnReportEvent
    SVC_WND_EVENT_PLAYBACK_CONTINUE = 68, // -, -, time
    SVC_WND_EVENT_LOCAL_RECORD_DONE = 69, // -, QString* path (empty: dropped)
    SVC_WND_EVENT_CENTRAL_RECORD_STOPPED = 70,
    SVC_WND_EVENT_SNAPSHOT = 71,           // native handle
    SVC_WND_EVENT_RECORD_SPACE_LOW = 125,  // -, 1 = disk must be cleaned
    SVC_WND_EVENT_LOCAL_RECORD_START = 126 // -, non-zero = quiet, 0 started / a LOCAL_RECORD_REFUSED_* or result code
};
typedef enum tagSvcEventType SVC_EVENT_TYPE_E;

// Why a local recording did not start (event 126), besides result codes.
enum tagLocalRecordRefusal
{
    LOCAL_RECORD_REFUSED_CPU = 22,     // not enough processor to encode
    LOCAL_RECORD_REFUSED_SPACE = 23,   // not enough room in the folder
    LOCAL_RECORD_REFUSED_CHANNELS = 24 // as many windows record as may
};

// What the code of event 107 concerns.
enum tagShowErrorSubject
{
    SHOW_ERROR_OPERATION = 0,    // an operation of the service
    SHOW_ERROR_OPERATION_LOG = 1 // entries of the operation log cannot be written (2075: the disk is full;
                                 // they are kept and written once there is space)
};

// What event 135 reports: the kind of mark and what happened to it.
enum tagRecordMarkEvent
{
    RECORD_MARK_TAG = 1,
    RECORD_MARK_LOCK = 2,

    RECORD_MARK_ADDED = 0,
    RECORD_MARK_CHANGED = 1,
    RECORD_MARK_DELETED = 2
};
