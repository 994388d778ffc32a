// The service's rights table: which session and which right each operation
// clang-format off
// asks of its caller, whether it acts, changes state or reads the site. Every facade operation runs
// its row's check before its body (Run in core/Control.h), so an operation
// gets its right by getting a row here, nothing else.
//
// Row format, one row per operation (or per key of one):
//   {"Operation", key, need},
//   Operation  the facade operation's name, as its body passes it to Run.
//   key        kAnyKey for the whole operation; or one value of the
//              operation's first integer argument (a record id, an on/off
//              switch) whose right differs. An operation with keyed rows
//              passes that argument to RunKeyed; values without a row of
//              their own take the operation's kAnyKey row.
//   need       kOpen      anybody, also before login (login, start-up);
//              kSession   any logged-in user;
//              Perm(p)    a logged-in user holding permission p (USER_PERM_*,
//                         what SessionQueryUserPermission answers),
//                         PermEither(p, q) one of two, PermBoth(p, q) both;
//              LevelOrAbove(l)  a logged-in user of level l or a higher one
//                         (USER_LEVEL_*; 0 is the highest);
//              OnChannel(c)  a logged-in user whose right c (a code of the
//                         user editor's table) covers the channel the key
//                         names: the operation runs keyed by its channel.
// A refused call answers 2022 without a session, 2025 without the right, and
// changes nothing. The rights test (tests/service/tst_rights.cpp) calls every
// row's operation as each user level and logged out, so a new row is tested
// as soon as it is written. Rows are grouped by family; keep the rights
// checks of the client (buttons, menus) as the client's own Parts say.
#include "Rights.h"

#include "SvcConfigIds.h"
#include "SvcTypes.h"

namespace Svc {
namespace {

// The user editor's "PTZ Control", a right on each camera.
constexpr int kPtzControl = 101;
// The kind of the site's shared channel groups (the logical tree), the key
// of the organisation operations' rows for them.
constexpr long long kSharedGroup = 2;

const RightRow kRights[] = {
    // Session: login and what start-up and the login dialog do before it.
    {"SessionLogin",                kAnyKey, kOpen},
    {"SessionLoginCloud",           kAnyKey, kOpen},
    {"SessionLogout",               kAnyKey, kOpen},
    {"WriteVersionRecord",          kAnyKey, kOpen},
    {"TakeImportCfgEffect",         kAnyKey, kOpen},
    {"ReportEvent",                 kAnyKey, kSession},
    {"SessionUnlock",               kAnyKey, kSession},
    {"SessionGetLockEnd",           kAnyKey, kOpen},    // what a refused login or unlock tells its user
    {"SessionSetCallBack",          kAnyKey, kSession},
    {"SubscribePushInfo",           kAnyKey, kSession},
    {"SwitchUserInitialize",        kAnyKey, kSession},
    {"SessionQueryUserInfo",        kAnyKey, kSession},
    {"SessionQueryUserPermission",  kAnyKey, kSession}, // a value: logged out nothing is held
    {"SessionGetId",                kAnyKey, kOpen},    // 0 while nobody is logged in
    // The login dialog's network check. (The cloud devices it lists need
    // the cloud account's session, which those operations check themselves.)
    {"GetNatType",                  kAnyKey, kOpen},
    // What the installation offers, the same for every user; the title bar
    // and the page table ask before a user is logged in.
    {"GetUiCapability",             kAnyKey, kOpen},
    {"GetDiskMode",                 kAnyKey, kOpen},
    {"GetDevVersion",               kAnyKey, kOpen},

    // Client upgrade: offered by the login dialog as well.
    {"QueryUpgradeInfo",            kAnyKey, kOpen},
    {"CheckUpgradeInfo",            kAnyKey, kOpen},
    {"Download",                    kAnyKey, kOpen},
    {"CancelDownload",              kAnyKey, kOpen},
    {"GetCheckUpgradeInfo",         kAnyKey, kOpen},
    {"GetFilePath",                 kAnyKey, kOpen},

    // Configuration records, by record id. The language and the theme are
    // written before login; the start-up record by the session that logged
    // in (it holds the server, user and kept password of auto login); the snapshot
    // settings and the local recording settings by the windows of every
    // user; the alarm settings every user shares under alarm configuration;
    // the rest only by the system configuration.
    {"SetSysConfig",                SYS_CFG_STARTUP,    kSession},
    {"SetSysConfig",                SYS_CFG_LANGUAGE,   kOpen},
    {"SetSysConfig",                SYS_CFG_THEME,      kOpen},
    {"SetSysConfig",                SYS_CFG_MAIN_COLOR, kOpen},
    {"SetSysConfig",                SYS_CFG_SNAPSHOT,   kSession},
    {"SetSysConfig",                SYS_CFG_RECORD,     kSession},
    {"SetSysConfig",                SYS_CFG_ALARM,      Perm(USER_PERM_ALARM_CONFIG)},
    {"SetSysConfig",                kAnyKey, Perm(USER_PERM_SYSTEM_CONFIG)},
    {"ResetSysConfig",              SYS_CFG_ALARM,      Perm(USER_PERM_ALARM_CONFIG)},
    // Reading: the login dialog, the skin and the windows read their
    // records whoever is logged in, or nobody; the mail account carries a
    // password and is read only by the system configuration.
    {"GetSysConfig",                kAnyKey, kOpen},
    {"GetSysConfig",                SYS_CFG_EMAIL,      Perm(USER_PERM_SYSTEM_CONFIG)},
    {"ResetSysConfig",              kAnyKey, Perm(USER_PERM_SYSTEM_CONFIG)},
    // The whole configuration, as an archive: only the system configuration.
    {"ExportSysConfig",             kAnyKey, Perm(USER_PERM_SYSTEM_CONFIG)},
    {"ImportSysConfig",             kAnyKey, Perm(USER_PERM_SYSTEM_CONFIG)},
    {"GetImportedSysConfig",        kAnyKey, Perm(USER_PERM_SYSTEM_CONFIG)},
    {"SetImportedSysConfig",        kAnyKey, Perm(USER_PERM_SYSTEM_CONFIG)},
    {"CancelImportSysConfig",       kAnyKey, Perm(USER_PERM_SYSTEM_CONFIG)},
    // The recording engine's space and the disk figures the recording
    // settings show; every user's windows record locally.
    {"GetCruDiskFreeSpace",         kAnyKey, kSession},
    {"GetCruDiskTotalSpace",        kAnyKey, kSession},
    {"GetDirFileSize",              kAnyKey, kSession}, // a value: logged out nothing is measured
    {"GetWndRecordMapSize",         kAnyKey, kSession}, // a value: logged out none is counted
    {"SaveCruRecordInfo",           kAnyKey, kSession},

    // Live video and the tools of a live window.
    {"AvPlayLive",                  kAnyKey, Perm(USER_PERM_LIVE)},
    {"AvStartIntercom",             kAnyKey, Perm(USER_PERM_TWO_WAY_AUDIO)},
    {"AvStartManualRec",            kAnyKey, LevelOrAbove(USER_LEVEL_ADMIN)},
    {"AvStartRecord",               kAnyKey, kSession},
    {"AvSnapshot",                  kAnyKey, kSession},
    {"AlarmTriggerEmergency",       kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"SetAlarmOutputStatus",        kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"AvRemoteOpenDoor",            kAnyKey, Perm(USER_PERM_DOOR_ACCESS_FIRST)},
    // A dome is steered, and its presets called, by whoever holds its PTZ
    // right; positioning in a window checks it on the window's channel.
    {"PtzSetCommand",               kAnyKey, OnChannel(kPtzControl)},
    {"PtzGotoPreset",               kAnyKey, OnChannel(kPtzControl)},
    {"PtzGetPresetList",            kAnyKey, kSession},
    {"AvRealPlayChangeStream",      kAnyKey, kSession},
    {"AvSet3DPosition",             kAnyKey, kSession},
    {"AvSetDigitalZoom",            kAnyKey, kSession},
    {"AvDigitalZoom",               kAnyKey, kSession},
    {"AvMoveMouseEvent",            kAnyKey, kSession},
    {"AvSetSmartAreaStatus",        kAnyKey, kSession},
    {"AvGetFishEyePtzFixMode",      kAnyKey, kSession},
    {"AvSetFishEyePtzFixMode",      kAnyKey, kSession},
    {"DevGetCurrentTime",           kAnyKey, kSession},
    {"AvFilePlay",                  kAnyKey, kSession},
    {"GetRealSupportStream",        kAnyKey, kSession}, // a value: logged out no stream is usable
    {"PtzGetPresetCruiseCap",       kAnyKey, kSession}, // a value: logged out reads as "unavailable"

    // A window's own display, state and teardown. The window was started
    // under its operation's right; sizing, reading and stopping it must work
    // for every caller, also while a logout closes the windows, so that
    // nothing keeps playing or recording after the session ended.
    {"AvSetLayout",                 kAnyKey, kOpen},
    {"AvSetScreenWnd",              kAnyKey, kOpen},
    {"AvSetPlayAreaRect",           kAnyKey, kOpen},
    {"AvSetPlayWndType",            kAnyKey, kOpen},
    {"AvSetRenderScale",            kAnyKey, kOpen},
    {"AvSetCtrlPanel",              kAnyKey, kOpen},
    {"AvRefreshDisplay",            kAnyKey, kOpen},
    {"AvOnReportEvent",             kAnyKey, kOpen},
    {"AvGetCurStreamID",            kAnyKey, kOpen},
    {"AvGetFileTime",               kAnyKey, kOpen},
    {"AvGetVideoData",              kAnyKey, kOpen},
    {"AvGetVoiceStatus",            kAnyKey, kOpen},
    {"AvPlayGetCapability",         kAnyKey, kOpen},
    {"AvPlayGetStatus",             kAnyKey, kOpen},
    {"AvVideoGetEncodeType",        kAnyKey, kOpen},
    {"AvVideoGetPictureSize",       kAnyKey, kOpen},
    {"AvVideoGetStatistics",        kAnyKey, kOpen},
    {"AvVideoResetLostPacketRate",  kAnyKey, kOpen},
    {"AvStopPlay",                  kAnyKey, kOpen},
    {"AvStopRecord",                kAnyKey, kOpen},
    {"AvStopManualRec",             kAnyKey, kOpen},
    {"AvStopSound",                 kAnyKey, kOpen},
    {"AvStopIntercom",              kAnyKey, kOpen},
    {"DetachPlayCtrl",              kAnyKey, kOpen},

    // Sound and talk: the client's one speaker and microphone.
    {"AvStartSound",                kAnyKey, kSession},
    {"QueryVoiceStatus",            kAnyKey, kSession},
    {"AvSpeakerOpen",               kAnyKey, kSession},
    {"AvSpeakerClose",              kAnyKey, kSession},
    {"AvMicOpen",                   kAnyKey, kSession},
    {"AvMicClose",                  kAnyKey, kSession},
    {"AvSetSpeakerVolume",          kAnyKey, kSession},
    {"AvSetMicVolume",              kAnyKey, kSession},
    {"AvAttachVoiceTalkManager",    kAnyKey, kOpen},
    {"AvDetachVoiceTalkManager",    kAnyKey, kOpen},
    // Broadcast: the permission starts it and changes its channels; stopping
    // it works for everyone, also while a logout closes the pages.
    {"AvStartBroadcast",            kAnyKey, Perm(USER_PERM_BROADCAST)},
    {"AvModifyBroadcast",           kAnyKey, Perm(USER_PERM_BROADCAST)},
    {"AvCtrlBroadcastVoice",        kAnyKey, Perm(USER_PERM_BROADCAST)},
    {"AvRefreshBroadcastStatus",    kAnyKey, kSession},
    {"AvStopBroadcast",             kAnyKey, kOpen},

    // The rest of a dome's controls, its presets, routes and guard: the
    // same PTZ right on the channel (the user editor has no other). Reading
    // its lists and state needs a session.
    {"PtzSetSpeed",                 kAnyKey, OnChannel(kPtzControl)},
    {"AvAreaZoom",                  kAnyKey, kSession},
    {"PtzSetPreset",                kAnyKey, OnChannel(kPtzControl)},
    {"PtzDelPreset",                kAnyKey, OnChannel(kPtzControl)},
    {"PtzAddCruise",                kAnyKey, OnChannel(kPtzControl)},
    {"PtzModifyCruise",             kAnyKey, OnChannel(kPtzControl)},
    {"PtzDelCruise",                kAnyKey, OnChannel(kPtzControl)},
    {"PtzStartCruise",              kAnyKey, OnChannel(kPtzControl)},
    {"PtzStopCruise",               kAnyKey, OnChannel(kPtzControl)},
    {"PtzRecordCruiseTrackRec",     kAnyKey, OnChannel(kPtzControl)},
    {"PtzRecordCruiseTrackRecStop", kAnyKey, OnChannel(kPtzControl)},
    {"PtzRecordCruiseTrackStart",   kAnyKey, OnChannel(kPtzControl)},
    {"PtzRecordCruiseTrackStop",    kAnyKey, OnChannel(kPtzControl)},
    {"PtzRecordCruiseTrackDel",     kAnyKey, OnChannel(kPtzControl)},
    {"PtzSetGuard",                 kAnyKey, OnChannel(kPtzControl)},
    {"PtzGetCruiseList",            kAnyKey, kSession},
    {"PtzGetCruise",                kAnyKey, kSession},
    {"PtzGetCruiseStatus",          kAnyKey, kSession},
    {"GetCruiseStatus",             kAnyKey, kSession},
    {"UpdateCruiseStatus",          kAnyKey, kSession},
    {"PtzGetGuard",                 kAnyKey, kSession},

    // Playback and its marks.
    {"AvRecordPlay",                kAnyKey, Perm(USER_PERM_PLAYBACK)},
    {"AvPlayTransByTime",           kAnyKey, Perm(USER_PERM_PLAYBACK)},
    {"AvAddChnTag",                 kAnyKey, Perm(USER_PERM_PLAYBACK)},
    {"AvModifyTagName",             kAnyKey, Perm(USER_PERM_PLAYBACK)},
    {"AvDeleteTag",                 kAnyKey, Perm(USER_PERM_PLAYBACK)},
    {"AvAddRecordLock",             kAnyKey, Perm(USER_PERM_PLAYBACK)},
    {"AvDeleteReordLock",           kAnyKey, Perm(USER_PERM_PLAYBACK)},
    // Downloads: the channel's download right is checked per channel.
    {"AvRecordStartDownload",       kAnyKey, Perm(USER_PERM_PLAYBACK)},
    {"AvRecordReDownload",          kAnyKey, Perm(USER_PERM_PLAYBACK)},
    {"BatchTaskStop",               kAnyKey, kSession},
    {"AvRecordDownloadTaskClear",   kAnyKey, kSession},
    {"AvGetRecordDownloadSpeed",    kAnyKey, kSession},
    {"AvSpeedPlay",                 kAnyKey, kSession},
    {"AvPausePlay",                 kAnyKey, kSession},
    {"AvStepForward",               kAnyKey, kSession},
    {"AvStepBack",                  kAnyKey, kSession},
    {"AvSetPlayTime",               kAnyKey, kSession},
    {"AvGetPlayTime",               kAnyKey, kSession},
    {"AvGetPlaySpeed",              kAnyKey, kSession},
    {"AvGetPlaySrc",                kAnyKey, kSession},
    {"AvSearchRecord",              kAnyKey, kSession},
    // People counting and behaviour search: the module's permission; the
    // channels' own rights are checked by the operations.
    {"AvSearchPassengerFlow",       kAnyKey, Perm(USER_PERM_PEOPLE_COUNTING)},
    {"AvGetTreafficSearchPro",      kAnyKey, Perm(USER_PERM_PEOPLE_COUNTING)},
    {"AvGetTrafficData",            kAnyKey, Perm(USER_PERM_PEOPLE_COUNTING)},
    {"AvStopTrafficSearch",         kAnyKey, Perm(USER_PERM_PEOPLE_COUNTING)},
    {"BehaviorSearchStart",         kAnyKey, Perm(USER_PERM_BEHAVIOR)},
    {"BehaviorGetSearchPro",        kAnyKey, Perm(USER_PERM_BEHAVIOR)},
    {"BehaviorGetSearchData",       kAnyKey, Perm(USER_PERM_BEHAVIOR)},
    {"BehaviorSearchStop",          kAnyKey, Perm(USER_PERM_BEHAVIOR)},
    {"AvQureryRecordMonthStatus",   kAnyKey, kSession},
    {"AvSmartRecordSearch",         kAnyKey, kSession},
    {"AvSearchRecordTags",          kAnyKey, kSession},
    {"AvSearchChnsRecTags",         kAnyKey, kSession},
    {"AvSearchLockedRecord",        kAnyKey, kSession},
    {"AvSearchSnap",                kAnyKey, kSession},
    {"AvSetSmartArea",              kAnyKey, kSession},
    {"AvSetSmartPaneStatus",        kAnyKey, kSession},
    {"AvCirSmartPaneCoord",         kAnyKey, kSession},
    {"AvSetVideoAreaStatus",        kAnyKey, kSession},
    // The picture settings of a channel, as every user sees it.
    {"GetImageEnhanceInfo",         kAnyKey, kSession},
    {"SetImageEnhanceInfo",         kAnyKey, kSession},
    {"AvGetVideoAreaStatus",        kAnyKey, kSession},
    {"AvMouseLBtnDown",             kAnyKey, kSession},
    {"AvMouseMove",                 kAnyKey, kSession},
    {"AvMouseLBtnUp",               kAnyKey, kSession},

    // The live page's own state: history, screens, custom layouts.
    {"HisAddHistoryItems",          kAnyKey, kSession},
    {"HisDelHistoryItem",           kAnyKey, kSession},
    {"HisDelHistoryAllItems",       kAnyKey, kSession},
    {"HisGetHistoryList",           kAnyKey, kSession},
    {"SetLastScreenState",          kAnyKey, kSession},
    {"GetLastScreenState",          kAnyKey, kSession},
    {"CustomLayoutGetById",         kAnyKey, kSession},
    {"CustomLayoutGetElement",      kAnyKey, kSession},
    {"CustomLayoutSetElement",      kAnyKey, LevelOrAbove(USER_LEVEL_ADMIN)}, // operators play video, administrators edit layouts

    // Views: saved pane contents; editing them is view configuration.
    {"ViewQueryElement",            kAnyKey, kSession},
    {"ViewGetElement",              kAnyKey, kSession},
    {"ViewCheckLinkChannel",        kAnyKey, kSession},
    {"ViewAddElement",              kAnyKey, Perm(USER_PERM_VIEW)},
    {"ViewModifyElement",           kAnyKey, Perm(USER_PERM_VIEW)},
    {"ViewDelElements",             kAnyKey, Perm(USER_PERM_VIEW)},

    // View sequence plans: kept by those who hold the sequence plan right;
    // any user plays them on the screens of the own client.
    {"ViewPlanGetList",             kAnyKey, kSession},
    {"ViewPlanGetRunningPlan",      kAnyKey, kSession},
    {"ViewPlanCtrled",              kAnyKey, kSession},
    {"ViewPlanAddElement",          kAnyKey, Perm(USER_PERM_SEQUENCE_PLAN)},
    {"ViewPlanModifyElement",       kAnyKey, Perm(USER_PERM_SEQUENCE_PLAN)},
    {"ViewPlanDeleteElement",       kAnyKey, Perm(USER_PERM_SEQUENCE_PLAN)},
    // Scene sequence plans of a wall: kept with the sequence-plan right,
    // played with the right to operate walls.
    {"ScenePlanGetList",            kAnyKey, kSession},
    {"ScenePlanAddElement",         kAnyKey, Perm(USER_PERM_SEQUENCE_PLAN)},
    {"ScenePlanModifyElement",      kAnyKey, Perm(USER_PERM_SEQUENCE_PLAN)},
    {"ScenePlanDeleteElement",      kAnyKey, Perm(USER_PERM_SEQUENCE_PLAN)},
    {"ScenePlanCtrled",             kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    // Screen power of controller walls: set up by those who configure
    // walls; its serial ports and settings readable by every session.
    {"VideoWallGetComInfoList",     kAnyKey, kSession},
    {"VideoWallGetScreenCtrlInfo",  kAnyKey, kSession},
    {"VideoWallGetTimingSwitchInfo", kAnyKey, kSession},
    {"VideoWallSetScreenCtrlInfo",  kAnyKey, Perm(USER_PERM_CONFIG_WALL)},
    {"VideoWallSetTimingSwitchInfo", kAnyKey, Perm(USER_PERM_CONFIG_WALL)},
    {"VideoWallManualSwitchPower",  kAnyKey, Perm(USER_PERM_CONFIG_WALL)},
    {"VideoWallDelaySwitchPower",   kAnyKey, Perm(USER_PERM_CONFIG_WALL)},
    {"VideoWallDelDelaySwitchPower", kAnyKey, Perm(USER_PERM_CONFIG_WALL)},
    {"StreamTypeAdapt",             kAnyKey, kSession},

    // Sequence resources: creating, changing and deleting them is sequence
    // editing.
    {"PatrolQueryElement",          kAnyKey, kSession},
    {"PatrolGetElement",            kAnyKey, kSession},
    {"PatrolAddElement",            kAnyKey, Perm(USER_PERM_EDIT_SEQUENCE)},
    {"PatrolModifyElement",         kAnyKey, Perm(USER_PERM_EDIT_SEQUENCE)},
    {"PatrolDelElements",           kAnyKey, Perm(USER_PERM_EDIT_SEQUENCE)},

    // Favourites: every user's own folders of channels. The same operations
    // change the site's shared channel groups (key 2, the kind of the group
    // addressed), which need the right the device tree's groups need.
    {"GetCollectRoot",              kAnyKey, kSession},
    {"AddOrgInfo",                  kAnyKey, kSession},
    {"AddOrgInfo",                  kSharedGroup, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"ModifyOrgInfo",               kAnyKey, kSession},
    {"ModifyOrgInfo",               kSharedGroup, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"BatchDeleteOrgInfo",          kAnyKey, kSession},
    {"BatchDeleteOrgInfo",          kSharedGroup, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"AvAddChnsByOrg",              kAnyKey, kSession},
    {"AvAddChnsByOrg",              kSharedGroup, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"AvDelChnsByOrg",              kAnyKey, kSession},
    {"AvDelChnsByOrg",              kSharedGroup, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"AvDelOneChn",                 kAnyKey, kSession},

    // The site as the trees and lists read it.
    {"OrgGetRootOrgList",           kAnyKey, kSession},
    {"OrgGetOrgList",               kAnyKey, kSession},
    {"OrgGetSubOrgList",            kAnyKey, kSession},
    {"OrgGetOrgBean",               kAnyKey, kSession},
    {"OrgGetLogicOrgBean",          kAnyKey, kSession},
    {"OrgGetDevList",               kAnyKey, kSession},
    {"OrgGetExtChnList",            kAnyKey, kSession},
    {"OrgGetLogicChnList",          kAnyKey, kSession},
    {"OrgGetLogicTree",             kAnyKey, kSession},
    {"DevGetElement",               kAnyKey, kSession},
    {"DevGetDeviceList",            kAnyKey, kSession},
    {"DevQueryListByType",          kAnyKey, kSession},
    {"DevGetChannelList",           kAnyKey, kSession},
    {"DevGetAllDevAndCameraMap",    kAnyKey, kSession},
    {"DevCheckExist",               kAnyKey, kSession},
    {"DevRefreshElements",          kAnyKey, kSession},
    {"DevGetTimeCfg",               kAnyKey, kSession},
    {"DevGetDiskStatus",            kAnyKey, kSession},
    {"DevGetSDCardStatus",          kAnyKey, kSession},
    {"DevGetSDCardInfo",            kAnyKey, kSession},
    {"GetSubDevList",               kAnyKey, kSession},
    {"GetChnInfo",                  kAnyKey, kSession},
    {"ReserveSupportStream",        kAnyKey, kSession},
    {"AvIsRecording",               kAnyKey, kSession},
    {"GroupQueryElement",           kAnyKey, kSession},
    {"DevGetMaxStreamNum",          kAnyKey, kSession},
    {"GroupGetElement",             kAnyKey, kSession},

    // Devices: adding, editing, deleting, restarting, setting the clocks of
    // and configuring encoding devices, and their camera groups.
    {"DevAddElement",               kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    // Network keyboards: read by anyone, mapped by device management.
    {"NetKBGetCamera",              kAnyKey, kSession},
    {"NetKBGetHVWall",              kAnyKey, kSession},
    {"NetKBGetSeqRes",              kAnyKey, kSession},
    {"NetKBSetCamera",              kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"NetKBSetHVWall",              kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"NetKBSetSeqRes",              kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"NetKBModifyCamera",           kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"ModifyChnInfo",               kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"NetKBModifyHVWall",           kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"NetKBModifySeqRes",           kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"NetKBRemoveCamera",           kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"NetKBRemoveHVWall",           kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"NetKBRemoveSeqRes",           kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevModifyElement",            kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevDelElement",               kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevDelElements",              kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevSyncTime",                 kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevRebootSystem",             kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevGotoRemoteConfig",         kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    // The cloud account of device management: reading its lists is the
    // session's; logging in, adding, naming, sharing and choosing what the
    // site manages are device management.
    {"MyCloudLogin",                kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"MyCloudLogout",               kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"MyCloudRefresh",              kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"MyCloudGetLoginUser",         kAnyKey, kSession},
    {"MyCloudGetLoginToken",        kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"MyCloudGotoWebUrl",           kAnyKey, kSession},
    {"MyCloudGetAlias",             kAnyKey, kSession}, // a value: logged out it reads as "none"
    {"MyCloudRenameDevice",         kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"MyCloudShareDevice",          kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"MyCloudUnShareDevice",        kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"MyCloudGetShareList",         kAnyKey, kSession},
    {"GetShareDevInfoByName",       kAnyKey, kSession},
    {"DevGetCloudDeviceList",       kAnyKey, kSession},
    {"DevUpdateManageState",        kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"GroupAddElement",             kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"GroupModifyElement",          kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"GroupDelElement",             kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"GroupImportCamera",           kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"GroupSetCamera",              kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"GroupDeleteCamera",           kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevBindPersonCheckNotify",    kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevOnvifDiscovery",           kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevDiscovery",                kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    // A camera's own picture and encoding settings: read by whoever manages
    // devices, changed only with the device-configuration right.
    {"DecGetEncodeCapability",      kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevGetEncodeInfo",            kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevGetEncodeModeInfo",        kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevGetImageInfo",             kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevSetEncodeInfo",            kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},
    {"DevSetImageInfo",             kAnyKey, Perm(USER_PERM_DEVICE_MANAGEMENT)},

    // Maps: browsed by either map right, changed by the editors; a map's
    // view position and the alarm marks on it belong to browsing too.
    {"EmapGetHotZone",              kAnyKey, PermEither(USER_PERM_EDIT_MAP, USER_PERM_BROWSE_MAP)},
    {"EmapGetElement",              kAnyKey, PermEither(USER_PERM_EDIT_MAP, USER_PERM_BROWSE_MAP)},
    {"EmapCheckLinkChannel",        kAnyKey, PermEither(USER_PERM_EDIT_MAP, USER_PERM_BROWSE_MAP)},
    {"EmapGetRelatedAlarm",         kAnyKey, PermEither(USER_PERM_EDIT_MAP, USER_PERM_BROWSE_MAP)},
    {"EmapGetRelatedPoint",         kAnyKey, PermEither(USER_PERM_EDIT_MAP, USER_PERM_BROWSE_MAP)},
    {"EmapModifyMapPos",            kAnyKey, PermEither(USER_PERM_EDIT_MAP, USER_PERM_BROWSE_MAP)},
    {"EmapClearAlarm",              kAnyKey, PermEither(USER_PERM_EDIT_MAP, USER_PERM_BROWSE_MAP)},
    {"EmapModifyElement",           kAnyKey, Perm(USER_PERM_EDIT_MAP)},
    {"EmapAddElement",              kAnyKey, Perm(USER_PERM_EDIT_MAP)},
    {"EmapDelHotPoints",            kAnyKey, Perm(USER_PERM_EDIT_MAP)},
    {"EmapDelHotZones",             kAnyKey, Perm(USER_PERM_EDIT_MAP)},
    {"PicAddElement",               kAnyKey, Perm(USER_PERM_EDIT_MAP)},
    {"PicDelElements",              kAnyKey, Perm(USER_PERM_EDIT_MAP)},
    {"PicGetElement",               kAnyKey, PermEither(USER_PERM_EDIT_MAP, USER_PERM_BROWSE_MAP)},
    {"PicQueryElement",             kAnyKey, PermEither(USER_PERM_EDIT_MAP, USER_PERM_BROWSE_MAP)},

    // Alarms and the mail they send.
    {"AlarmCheck",                  kAnyKey, Perm(USER_PERM_ALARM_ACK)},
    // A letter of the caller's own through the site's account is the
    // system configuration's; the client's alarm letters go to every
    // session that received the alarm or record they are for (the
    // operation checks the delivery).
    {"SendMail",                    kAnyKey, Perm(USER_PERM_SYSTEM_CONFIG)},
    {"SendAlarmMail",               kAnyKey, kSession},
    {"InitAlarmSubType",            kAnyKey, kSession},
    {"AlarmInitSubType",            kAnyKey, kOpen}, // the login dialog, after a language change
    {"GetAlarmType",                kAnyKey, kSession},
    {"AlarmGetSubTypeList",         kAnyKey, kSession},
    {"AlarmGetSubTypeName",         kAnyKey, kSession},
    // What an alarm type means and the name a device to add gets: fixed
    // answers, no site data.
    {"IsDeviceAlarm",               kAnyKey, kOpen},
    {"IsRecoverAlarm",              kAnyKey, kOpen},
    {"MakeupDevCamName",            kAnyKey, kOpen},
    {"CheckAlarmSubType",           kAnyKey, kSession},
    {"RemoveAlarmSubType",          kAnyKey, kSession},
    {"GetAlarmOutputStatus",        kAnyKey, kSession},
    {"AlarmQueryElement",           kAnyKey, kSession},
    {"AlarmGetElement",             kAnyKey, kSession},
    {"AlarmFindAlarmSnapShotURL",   kAnyKey, kSession},
    {"AlarmSaveSnapshotFile",       kAnyKey, kSession},
    {"UserQueryElement",            kAnyKey, kSession}, // names, levels and permissions, never a password
    {"UserGetElement",              kAnyKey, kSession},
    {"UserAddElement",              kAnyKey, Perm(USER_PERM_USERS)},
    {"UserDelElements",             kAnyKey, Perm(USER_PERM_USERS)},
    // Everybody changes his own password; other users need the right, which
    // the operation checks with the record's owner.
    {"UserModifyElement",           kAnyKey, kSession},
    // The log shows each user what his level may see (the operation narrows it).
    {"LogQueryElement",             kAnyKey, kSession},
    {"LogGetElement",               kAnyKey, kSession},
    // Alarm linkage of cameras and devices, and the devices' alarm contacts.
    {"AlarmGetLink",                kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"AlarmSetLink",                kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"CopyAlarmCfg",                kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"DevGetAlarmInputConfig",      kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"DevSetAlarmInputConfig",      kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"DevGetSwitchInList",          kAnyKey, kSession},
    {"DevGetSwitchOutList",         kAnyKey, kSession},
    {"HVDevGetExpAlarmCapability",  kAnyKey, kSession},

    // Alarm-to-wall tasks: read by the plan editor and the alarm linkage.
    {"AlarmGetAllTasks",            kAnyKey, kSession},
    {"AlarmGetTask",                kAnyKey, kSession},
    {"AlarmAddTask",                kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"AlarmModifyTask",             kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"AlarmDelTask",                kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},

    // Alarm plans and the time templates they run by.
    {"AlarmGetAllPlans",            kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"AlarmGetPlan",                kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"AlarmAddPlan",                kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"AlarmModifyPlan",             kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"AlarmDelPlan",                kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"AlarmEnablePlan",             kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    {"CheckAlarmNameExit",          kAnyKey, Perm(USER_PERM_ALARM_CONFIG)},
    // Recording schedules: read by every user of the page, changed by
    // administrators.
    {"TempQueryElement",            kAnyKey, kSession},
    {"TempGetElement",              kAnyKey, kSession},
    {"TempModifyElement",           kAnyKey, LevelOrAbove(USER_LEVEL_ADMIN)},
    {"CameraGetLocalRecordPlan",    kAnyKey, kSession},
    {"CameraGetDefaultLocalRecordPlan", kAnyKey, kSession},
    {"CameraSetLocalRecordPlan",    kAnyKey, LevelOrAbove(USER_LEVEL_ADMIN)},
    {"CopyRecplan",                 kAnyKey, LevelOrAbove(USER_LEVEL_ADMIN)},
    {"StopCopyRecPlan",             kAnyKey, LevelOrAbove(USER_LEVEL_ADMIN)},
    {"TemplateGetAll",              kAnyKey, kSession},
    {"TempGetInfo",                 kAnyKey, kSession},

    // Alarm panels: partitions armed and disarmed, zones bypassed and restored.
    {"AlarmPointSetCommand",        kAnyKey, Perm(USER_PERM_ALARM_PANEL_1)},
    {"AlarmPointSetCommand",        ALARM_POINT_BYPASS, Perm(USER_PERM_ALARM_PANEL_2)},
    {"AlarmPointSetCommand",        ALARM_POINT_CANCEL_BYPASS, Perm(USER_PERM_ALARM_PANEL_2)},

    // Video walls: what a wall's windows and panes show is wall operation;
    // starting a camera on a pane is live viewing as well.
    {"VideoWallRealPlay",           kAnyKey, PermBoth(USER_PERM_OPERATE_WALL, USER_PERM_LIVE)},
    {"VideoWallStartLive",          kAnyKey, PermBoth(USER_PERM_OPERATE_WALL, USER_PERM_LIVE)},
    {"VideoWallPlaybackByTime",     kAnyKey, PermBoth(USER_PERM_OPERATE_WALL, USER_PERM_PLAYBACK)},
    {"VideoWallStartPatrolToScene", kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallModifyPatrolToScene", kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallDeletePatrolToScene", kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallPatrolPlayControl",  kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallSetGroupPatrolStatus", kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallStartSeqDisplay",    kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallPauseSeqDisplay",    kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallResumeSeqDisplay",   kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallStopSeqDisplay",     kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"GetPatrolStatus",             kAnyKey, kSession},
    {"VideoWallGetWndDecodeInfo",   kAnyKey, kSession},
    {"AvPlayTransByWnd",            kAnyKey, PermBoth(USER_PERM_OPERATE_WALL, USER_PERM_LIVE)},
    {"VideoWallStopPlay",           kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallStopPlayback",       kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallStopLinkLive",       kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallSubWndBindChn",      kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallAddSceneWnd",        kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    // Configuring a wall writes the windows of its screens and splices.
    {"VideoWallAddSceneWnds",       kAnyKey, PermEither(USER_PERM_CONFIG_WALL, USER_PERM_OPERATE_WALL)},
    {"VideoWallDelSceneWnd",        kAnyKey, PermEither(USER_PERM_CONFIG_WALL, USER_PERM_OPERATE_WALL)},
    {"VideoWallEditSceneWnd",       kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallSetLayer",           kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallSetLayout",          kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallSetLocked",          kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallMaxWnd",             kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallMaxSubWnd",          kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallGetList",            kAnyKey, kSession},
    {"VideoWallGetWall",            kAnyKey, kSession},
    {"VideoWallGetListOfDev",       kAnyKey, kSession},
    {"VideoWallGetCap",             kAnyKey, kSession},
    {"VideoWallGetCurScene",        kAnyKey, kSession},
    {"VideoWallGetSceneWndList",    kAnyKey, kSession},
    {"VideoWallGetSceneWnd",        kAnyKey, kSession},
    {"VideoWallGetSceneList",       kAnyKey, kSession},
    {"VideoWallGetSceneInfo",       kAnyKey, kSession},
    {"VideoWallGetCurSceneInfo",    kAnyKey, kSession},
    {"VideoWallGetAudioOutChnlList", kAnyKey, kSession},
    {"VideoWallGetAudioOutInfoList", kAnyKey, kSession},
    {"GetHvAudioChnName",           kAnyKey, kSession}, // a value: logged out it is empty
    {"JnDevGetCap",                 kAnyKey, kSession},
    {"AduGetLayoutItems",           kAnyKey, kSession},
    // Setting walls up: their screens, outputs and the devices they use.
    {"VideoWallAddWall",            kAnyKey, Perm(USER_PERM_CONFIG_WALL)},
    {"VideoWallEditWall",           kAnyKey, Perm(USER_PERM_CONFIG_WALL)},
    {"VideoWallDelWall",            kAnyKey, Perm(USER_PERM_CONFIG_WALL)},
    {"VideoWallCheckWallExist",     kAnyKey, kSession},
    {"VideoWallGetDevWallNum",      kAnyKey, kSession}, // a value: logged out it reads as "none"
    {"CheckDecDevWallExist",        kAnyKey, kSession},
    {"GetCardVideoWallCount",       kAnyKey, kSession},
    {"DevCheckDevCard",             kAnyKey, kSession},
    {"DevGetChannelStatus",         kAnyKey, kSession},
    // Scenes: kept by those who configure walls or operate them; which one
    // plays, and what it holds, is wall operation.
    {"VideoWallAddScene",           kAnyKey, PermEither(USER_PERM_CONFIG_WALL, USER_PERM_OPERATE_WALL)},
    {"VideoWallEditSceneName",      kAnyKey, PermEither(USER_PERM_CONFIG_WALL, USER_PERM_OPERATE_WALL)},
    {"VideoWallDelScene",           kAnyKey, PermEither(USER_PERM_CONFIG_WALL, USER_PERM_OPERATE_WALL)},
    {"VideoWallEnableScene",        kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallSaveScene",          kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    // LED text windows are placed and written by wall operation; configuring
    // a wall clears those of its scenes as well.
    {"VideoWallAddLED",             kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallEditLED",            kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallLEDSetEnable",       kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallDelLED",             kAnyKey, PermEither(USER_PERM_CONFIG_WALL, USER_PERM_OPERATE_WALL)},
    {"VideoWallGetLEDList",         kAnyKey, kSession},
    // Audio outputs of wall panes: the operator routes the sound.
    {"VideoWallSetSubWndAudioOut",  kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    {"VideoWallDeleteSubWndAudioOut", kAnyKey, Perm(USER_PERM_OPERATE_WALL)},
    // Face libraries and monitoring tasks: read by any session (the
    // monitoring and record pages name libraries too), changed by the
    // library managers (permission 20) and the task managers (21).
    {"FaceGetAllLib",               kAnyKey, kSession},
    {"FaceGetLibCap",               kAnyKey, kSession},
    {"FaceGetLibInfo",              kAnyKey, kSession},
    {"isFaceLibMonitor",            kAnyKey, kSession}, // a value: logged out every library reads as in use
    {"FaceGetDevSmartStatus",       kAnyKey, kSession},
    {"GetAllCustomProperty",        kAnyKey, kSession},
    {"InitCustomProperty",          kAnyKey, kSession}, // every login seeds the attribute names
    {"FaceAddLib",                  kAnyKey, Perm(USER_PERM_FACE_FIRST)},
    {"FaceEditLib",                 kAnyKey, Perm(USER_PERM_FACE_FIRST)},
    {"FaceDeleteLib",               kAnyKey, Perm(USER_PERM_FACE_FIRST)},
    {"FaceWipeFaceInfo",            kAnyKey, Perm(USER_PERM_FACE_FIRST)},
    {"FaceWipeFaceCancel",          kAnyKey, Perm(USER_PERM_FACE_FIRST)},
    {"FaceSetDevSmartStatus",       kAnyKey, Perm(USER_PERM_FACE_FIRST)},
    {"FaceQueryLib",                kAnyKey, kSession},
    {"FaceQueryElement",            kAnyKey, kSession},
    {"FaceGetPropertyInfo",         kAnyKey, kSession},
    {"FaceEditInfo",                kAnyKey, Perm(USER_PERM_FACE_FIRST)},
    {"BatchAddFace",                kAnyKey, Perm(USER_PERM_FACE_FIRST)},
    {"BatchFaceDelete",             kAnyKey, Perm(USER_PERM_FACE_FIRST)},
    {"FaceEditProperty",            kAnyKey, Perm(USER_PERM_FACE_FIRST)},
    {"FaceGetTaskList",             kAnyKey, kSession},
    {"FaceGetTaskInfo",             kAnyKey, kSession},
    {"FaceAddTaskInfo",             kAnyKey, Perm(USER_PERM_FACE_FIRST + 1)},
    {"FaceModifyTaskInfo",          kAnyKey, Perm(USER_PERM_FACE_FIRST + 1)},
    {"FaceDeleteTaskInfoList",      kAnyKey, Perm(USER_PERM_FACE_FIRST + 1)},
    // Live analysis records: any session subscribes the windows it plays
    // (the face, vehicle and mixed-detection live pages); the scene picture
    // of a record is read by whoever shows the record.
    {"SmartSubscribe",              kAnyKey, kSession},
    {"SmartUnsubscribe",            kAnyKey, kSession},
    {"SmartSubscribeGetList",       kAnyKey, kSession},
    {"SmartSubscribeClear",         kAnyKey, kSession},
    {"FaceGetBigPicSingle",         kAnyKey, kSession},
    // Stored face records: alarm records (23) or pass-through records (24);
    // the body asks for the one of the kind searched.
    {"FaceAlarmGetElement",         kAnyKey, PermEither(USER_PERM_FACE_FIRST + 3, USER_PERM_FACE_LAST)},
    {"FaceGetRecordPictures",       kAnyKey, PermEither(USER_PERM_FACE_FIRST + 3, USER_PERM_FACE_LAST)},
    {"GetSystemPicture",            kAnyKey, kSession},
    // Stored structured records: the detection-records tab's right (30).
    {"GetFaceRecordByDetail",       kAnyKey, Perm(USER_PERM_MIXED_DETECTION_2)},
    {"GetNonVehicleRecordByDetail", kAnyKey, Perm(USER_PERM_MIXED_DETECTION_2)},
    {"GetVehicleRecordByDetail",    kAnyKey, Perm(USER_PERM_MIXED_DETECTION_2)},
    // Vehicle libraries: read by any session (the record pages name their
    // vehicles too), changed by those who set up vehicle monitoring (27):
    // the libraries are what its tasks watch.
    {"VehicleGetAllLib",            kAnyKey, kSession},
    {"VehicleGetLibInfo",           kAnyKey, kSession},
    {"isVehicleLibMonitor",         kAnyKey, kSession}, // a value: logged out every library reads as in use
    {"VehicleQueryLib",             kAnyKey, kSession},
    {"VehicleQueryElement",         kAnyKey, kSession},
    {"VehicleGetElement",           kAnyKey, kSession},
    {"VehicleGetMemberInfo",        kAnyKey, kSession},
    {"VehicleGetPlateProvince",     kAnyKey, kSession},
    {"VehicleAddLib",               kAnyKey, Perm(USER_PERM_VEHICLE_FIRST + 2)},
    {"VehicleEditLib",              kAnyKey, Perm(USER_PERM_VEHICLE_FIRST + 2)},
    {"VehicleDeleteLib",            kAnyKey, Perm(USER_PERM_VEHICLE_FIRST + 2)},
    {"BatchAddVehicle",             kAnyKey, Perm(USER_PERM_VEHICLE_FIRST + 2)},
    {"VehicleEditMemberInfo",       kAnyKey, Perm(USER_PERM_VEHICLE_FIRST + 2)},
    {"BatchVehicleDelete",          kAnyKey, Perm(USER_PERM_VEHICLE_FIRST + 2)},
    {"VehicleWipeInfoCancel",       kAnyKey, Perm(USER_PERM_VEHICLE_FIRST + 2)},
    {"VehicleWipeVehicleInfo",      kAnyKey, Perm(USER_PERM_VEHICLE_FIRST + 2)},
    // Vehicle monitoring tasks: read by any session (the record pages name
    // them), set up by permission 27. The progress of applying them and the
    // makes are read by any session.
    {"VehicleGetTaskList",          kAnyKey, kSession},
    {"VehicleGetTaskInfo",          kAnyKey, kSession},
    {"VehicleAddTaskInfo",          kAnyKey, Perm(USER_PERM_VEHICLE_FIRST + 2)},
    {"VehicleModifyTaskInfo",       kAnyKey, Perm(USER_PERM_VEHICLE_FIRST + 2)},
    {"VehicleDeleteTaskInfoList",   kAnyKey, Perm(USER_PERM_VEHICLE_FIRST + 2)},
    {"FaceGetTaskProgress",         kAnyKey, kSession},
    {"VehicleGetCarLogoIdList",     kAnyKey, kSession},
    {"VehicleGetCarLogoName",       kAnyKey, kSession},
    // Vehicle records: pass-through records (kind 0) for permission 26,
    // alarm records (kind 1) for 28; their pictures for whoever shows one.
    {"VehicleRecordGetElement",     kAnyKey, PermEither(USER_PERM_VEHICLE_FIRST + 1, USER_PERM_VEHICLE_FIRST + 3)},
    {"VehicleRecordGetElement",     0,       Perm(USER_PERM_VEHICLE_FIRST + 1)},
    {"VehicleRecordGetElement",     1,       Perm(USER_PERM_VEHICLE_FIRST + 3)},
    {"VehicleGetRecordPicSingle",   kAnyKey, kSession},
    // Person libraries of face access terminals: read by any session (the
    // library chooser of the live and record pages lists them), changed by
    // the library managers (permission 39). Their persons are read through
    // the face libraries' member queries.
    {"AccessGetDevLib",             kAnyKey, kSession},
    {"GetAccessLibCap",             kAnyKey, kSession},
    {"GetAccessLibInfo",            kAnyKey, kSession},
    {"AccessAddLib",                kAnyKey, Perm(USER_PERM_ACCESS_CONTROL_FIRST + 1)},
    {"AccessEditLib",               kAnyKey, Perm(USER_PERM_ACCESS_CONTROL_FIRST + 1)},
    {"AccessDeleteLib",             kAnyKey, Perm(USER_PERM_ACCESS_CONTROL_FIRST + 1)},
    {"AccessBatchFaceDel",          kAnyKey, Perm(USER_PERM_ACCESS_CONTROL_FIRST + 1)},
    // Adding a person: the library page (39), or a captured face from the
    // live page (41) or the record page (40).
    {"AccessBatchAddFace",          kAnyKey, PermEither(USER_PERM_ACCESS_CONTROL_FIRST + 1, USER_PERM_ACCESS_CONTROL_LAST)},
    {"AccessFaceEditInfo",          kAnyKey, PermEither(USER_PERM_ACCESS_CONTROL_FIRST + 1, USER_PERM_ACCESS_CONTROL_LAST)},
    // The scene picture of a pass: the live page's details (41) and the record page (40).
    {"GetPersonVerifyPic",          kAnyKey, PermEither(USER_PERM_ACCESS_CONTROL_FIRST + 2, USER_PERM_ACCESS_CONTROL_LAST)},
    // A terminal's stored passes: the record page (40).
    {"QueryAccessRcdInfo",          kAnyKey, Perm(USER_PERM_ACCESS_CONTROL_FIRST + 2)},
    {"GetAccessRcdInfoList",        kAnyKey, Perm(USER_PERM_ACCESS_CONTROL_FIRST + 2)},
    {"GetAccessRcdPictures",        kAnyKey, Perm(USER_PERM_ACCESS_CONTROL_FIRST + 2)},
    // Entry and exit records and attendance: the records search (16); the
    // department tree is read by every session.
    {"AcsFindInoutRecord",          kAnyKey, Perm(USER_PERM_DOOR_ACCESS_FIRST)},
    {"AcsQueryAttendanceRecord",    kAnyKey, Perm(USER_PERM_DOOR_ACCESS_FIRST)},
    {"GetDeptRoot",                 kAnyKey, kSession},
    {"GetSubDeptOrgList",           kAnyKey, kSession},
    // Doors: opened and closed under manual control (17); the groups and the
    // black list are read by every session (visitors are given groups) and
    // changed under the visitor configuration (19).
    {"DoorSetCommand",              kAnyKey, Perm(USER_PERM_DOOR_ACCESS_FIRST + 1)},
    {"GetAllAcsTemplate",           kAnyKey, kSession},
    {"AcsGetPermissionGroupList",   kAnyKey, kSession},
    {"AcsGetPermissionGroupInfo",   kAnyKey, kSession},
    {"AcsAddPermissionGroup",       kAnyKey, Perm(USER_PERM_DOOR_ACCESS_LAST)},
    {"AcsModifyPermissionGroup",    kAnyKey, Perm(USER_PERM_DOOR_ACCESS_LAST)},
    {"AcsDeleteAcsPermissionGroup", kAnyKey, Perm(USER_PERM_DOOR_ACCESS_LAST)},
    {"AcsGetBlackListList",         kAnyKey, kSession},
    {"AcsAddPersonBlackList",       kAnyKey, Perm(USER_PERM_DOOR_ACCESS_LAST)},
    {"AcsModifyPersonBlackList",    kAnyKey, Perm(USER_PERM_DOOR_ACCESS_LAST)},
    {"AcsDeletePersonBlackList",    kAnyKey, Perm(USER_PERM_DOOR_ACCESS_LAST)},
    // Visitors: signed in, edited, looked up and signed out under visitor
    // management (18).
    {"AcsFindPersonRegisterRecord", kAnyKey, Perm(USER_PERM_DOOR_ACCESS_FIRST + 2)},
    {"AcsGetPersonInfo",            kAnyKey, Perm(USER_PERM_DOOR_ACCESS_FIRST + 2)},
    {"AcsGetPersonPermission",      kAnyKey, Perm(USER_PERM_DOOR_ACCESS_FIRST + 2)},
    {"AcsAddPersonInfo",            kAnyKey, Perm(USER_PERM_DOOR_ACCESS_FIRST + 2)},
    {"AcsModifyPersonInfo",         kAnyKey, Perm(USER_PERM_DOOR_ACCESS_FIRST + 2)},
    {"AcsSetPersonPermission",      kAnyKey, Perm(USER_PERM_DOOR_ACCESS_FIRST + 2)},
    {"AcsBatchDeletePerson",        kAnyKey, Perm(USER_PERM_DOOR_ACCESS_FIRST + 2)},
    // The person a visitor comes to see, looked up while signing in (18).
    {"AcsFindPersonList",           kAnyKey, Perm(USER_PERM_DOOR_ACCESS_FIRST + 2)},
};

} // namespace

// Beside the rows (see Rights.h): another user's recording lock is changed or
// removed by an administrator only, and never one of a user above them.
const Need kChangeOthersLocks = LevelOrAbove(USER_LEVEL_ADMIN);
const Need kSteerDome = OnChannel(kPtzControl);

const RightRow* RightsTable(size_t& nCount)
{
    nCount = sizeof(kRights) / sizeof(kRights[0]);
    return kRights;
}

} // namespace Svc
// clang-format on
