// The operation log: its table, the rows of the operations that write it,
// and the entries written around each facade call.
#include "OpLog.h"

#include "SvcEvents.h"
#include "SvcTypes.h"
#include "SvcResult.h"

#include "Service.h"
#include "Clock.h"
#include "Log.h"
#include "Store.h"

#include <QtCore/QDateTime>

#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <unordered_map>

namespace Svc {
namespace OpLog {

// Subjects and modules as the log page filters them.
enum Subject
{
    // These numbers are stored in the subject column of oplog and in its counts, so changing one
    // would misfile the rows already written.
    kLogin = 0,
    kConfig = 1,
    kOperation = 2
};
enum Module
{
    // Stored in the module column like the subjects, so a new module takes a new number and the
    // old ones stay. End also treats rows of kLoginModule apart from the others: their names come
    // from the user, not from what the operation noted.
    kVideo = 0,
    kDevices = 1,
    kStorage = 2,
    kAlarm = 3,
    kUsers = 4,
    kSystem = 5,
    kLogModule = 6,
    kLoginModule = 7,
    kPtz = 8,
    kWall = 9,
    kMap = 10
};


// How one facade operation appears in the log. Begin finds the row by the operation's name and
// hands out a pointer to it, and End reads the subject, module and text from it once the result is
// known.
struct Row
{
    // The key of the index, compared by content. It has to match the name given to Begin exactly;
    // an operation without a row writes no entry. Names must differ, since the index keeps just
    // the first of two equal ones.
    const char* szOp;
    int nSubject;
    int nModule;
    // The text code of the entry unless the operation chose another through NoteText, or End
    // replaces it: a failed login gets its own text, and a call that named nothing may fall back
    // to kTextChange.
    int nText;
    // What the change is, in the entry of kTextChange: alone, or before the
    // names the operation noted; also the entry of a call that failed before
    // it could name what it acted on.
    const char* szWhat;
};

namespace {

// clang-format off
const Row kRows[] = {
    {"SessionLogin",            kLogin,     kLoginModule, kTextLogin,        ""},
    {"SessionLogout",           kLogin,     kLoginModule, kTextLogout,       ""},

    {"DevAddElement",           kConfig,    kDevices, kTextAddDevice,        "add device"},
    {"DevModifyElement",        kConfig,    kDevices, kTextEditDevice,       "edit device"},
    {"DevDelElement",           kConfig,    kDevices, kTextDeleteDevice,     "delete device"},
    {"DevDelElements",          kConfig,    kDevices, kTextDeleteDevice,     "delete devices"},
    {"GroupAddElement",         kConfig,    kDevices, kTextChange,           "add camera group"},
    {"GroupModifyElement",      kConfig,    kDevices, kTextChange,           "modify camera group"},
    {"GroupDelElement",         kConfig,    kDevices, kTextChange,           "delete camera group"},
    {"GroupImportCamera",       kConfig,    kDevices, kTextChange,           "import cameras into a group"},
    {"GroupDeleteCamera",       kConfig,    kDevices, kTextChange,           "remove cameras from a group"},
    {"GroupSetCamera",          kConfig,    kDevices, kTextChange,           "rename a camera in a group"},
    {"AddOrgInfo",              kConfig,    kDevices, kTextChange,           "add organisation"},
    {"ModifyOrgInfo",           kConfig,    kDevices, kTextChange,           "modify organisation"},
    {"BatchDeleteOrgInfo",      kConfig,    kDevices, kTextChange,           "delete organisations"},
    {"DevSyncTime",             kOperation, kDevices, kTextChange,           "synchronise device time"},
    {"DevAutoSyncTime",         kOperation, kDevices, kTextChange,           "synchronise device time automatically"},
    {"DevRebootSystem",         kOperation, kDevices, kTextChange,           "restart devices"},
    {"DevSetAlarmInputConfig",  kConfig,    kAlarm,   kTextChange,           "alarm input settings"},
    {"NetKBSetCamera",          kConfig,    kDevices, kTextChange,           "map cameras to keyboard numbers"},
    {"NetKBSetHVWall",          kConfig,    kDevices, kTextChange,           "map video walls to keyboard numbers"},
    {"NetKBSetSeqRes",          kConfig,    kDevices, kTextChange,           "map sequence resources to keyboard numbers"},
    {"NetKBModifyCamera",       kConfig,    kDevices, kTextChange,           "modify a camera keyboard mapping"},
    {"NetKBModifyHVWall",       kConfig,    kDevices, kTextChange,           "modify a video wall keyboard mapping"},
    {"NetKBModifySeqRes",       kConfig,    kDevices, kTextChange,           "modify a sequence resource keyboard mapping"},
    {"NetKBRemoveCamera",       kConfig,    kDevices, kTextChange,           "delete a camera keyboard mapping"},
    {"NetKBRemoveHVWall",       kConfig,    kDevices, kTextChange,           "delete a video wall keyboard mapping"},
    {"NetKBRemoveSeqRes",       kConfig,    kDevices, kTextChange,           "delete a sequence resource keyboard mapping"},
    {"ModifyChnInfo",           kConfig,    kDevices, kTextChange,           "rename a channel"},
    {"DevSetImageInfo",         kConfig,    kDevices, kTextChange,           "image settings of a device"},
    {"DevSetEncodeInfo",        kConfig,    kDevices, kTextChange,           "encoding settings of a device"},
    {"MyCloudLogin",            kOperation, kDevices, kTextChange,           "log in to the cloud account"},
    {"MyCloudLogout",           kOperation, kDevices, kTextChange,           "log out of the cloud account"},
    {"MyCloudRenameDevice",     kConfig,    kDevices, kTextChange,           "rename a cloud device"},
    {"MyCloudShareDevice",      kConfig,    kDevices, kTextChange,           "share a cloud device"},
    {"MyCloudUnShareDevice",    kConfig,    kDevices, kTextChange,           "stop sharing a cloud device"},
    {"DevUpdateManageState",    kConfig,    kDevices, kTextChange,           "manage cloud devices"},
    {"FaceAddLib",              kConfig,    kDevices, kTextChange,           "add face library"},
    {"FaceEditLib",             kConfig,    kDevices, kTextChange,           "modify face library"},
    {"FaceDeleteLib",           kConfig,    kDevices, kTextChange,           "delete face library"},
    {"FaceEditInfo",            kConfig,    kDevices, kTextChange,           "modify face"},
    {"BatchAddFace",            kConfig,    kDevices, kTextChange,           "add faces"},
    {"BatchFaceDelete",         kConfig,    kDevices, kTextChange,           "delete faces"},
    {"FaceEditProperty",        kConfig,    kDevices, kTextChange,           "face attributes"},
    {"FaceWipeFaceInfo",        kOperation, kDevices, kTextChange,           "clear faces of devices"},
    {"FaceWipeFaceCancel",      kOperation, kDevices, kTextChange,           "stop clearing faces of devices"},
    {"FaceSetDevSmartStatus",   kConfig,    kDevices, kTextChange,           "face detection of a device"},
    {"FaceAddTaskInfo",         kConfig,    kDevices, kTextChange,           "add face monitoring task"},
    {"FaceModifyTaskInfo",      kConfig,    kDevices, kTextChange,           "modify face monitoring task"},
    {"FaceDeleteTaskInfoList",  kConfig,    kDevices, kTextChange,           "delete face monitoring tasks"},
    {"VehicleAddLib",           kConfig,    kDevices, kTextChange,           "add vehicle library"},
    {"VehicleEditLib",          kConfig,    kDevices, kTextChange,           "modify vehicle library"},
    {"VehicleDeleteLib",        kConfig,    kDevices, kTextChange,           "delete vehicle library"},
    {"BatchAddVehicle",         kConfig,    kDevices, kTextChange,           "add vehicles"},
    {"VehicleEditMemberInfo",   kConfig,    kDevices, kTextChange,           "modify vehicle"},
    {"BatchVehicleDelete",      kConfig,    kDevices, kTextChange,           "delete vehicles"},
    {"VehicleWipeVehicleInfo",  kOperation, kDevices, kTextChange,           "clear vehicles of devices"},
    {"VehicleWipeInfoCancel",   kOperation, kDevices, kTextChange,           "stop clearing vehicles of devices"},
    {"VehicleAddTaskInfo",      kConfig,    kDevices, kTextChange,           "add vehicle monitoring task"},
    {"VehicleModifyTaskInfo",   kConfig,    kDevices, kTextChange,           "modify vehicle monitoring task"},
    {"VehicleDeleteTaskInfoList", kConfig,  kDevices, kTextChange,           "delete vehicle monitoring tasks"},
    {"AccessAddLib",            kConfig,    kDevices, kTextChange,           "add person library"},
    {"AccessEditLib",           kConfig,    kDevices, kTextChange,           "modify person library"},
    {"AccessDeleteLib",         kConfig,    kDevices, kTextChange,           "delete person library"},
    {"AccessBatchAddFace",      kConfig,    kDevices, kTextChange,           "add persons"},
    {"AccessFaceEditInfo",      kConfig,    kDevices, kTextChange,           "modify person"},
    {"AccessBatchFaceDel",      kConfig,    kDevices, kTextChange,           "delete persons"},
    {"AcsAddPermissionGroup",   kConfig,    kDevices, kTextChange,           "add permission group"},
    {"AcsModifyPermissionGroup", kConfig,   kDevices, kTextChange,           "modify permission group"},
    {"AcsDeleteAcsPermissionGroup", kConfig, kDevices, kTextChange,          "delete permission group"},
    {"AcsAddPersonBlackList",   kConfig,    kDevices, kTextChange,           "add to the black list"},
    {"AcsModifyPersonBlackList", kConfig,   kDevices, kTextChange,           "modify black list entry"},
    {"AcsDeletePersonBlackList", kConfig,   kDevices, kTextChange,           "remove from the black list"},
    {"AcsAddPersonInfo",        kConfig,    kDevices, kTextChange,           "sign in visitor"},
    {"AcsModifyPersonInfo",     kConfig,    kDevices, kTextChange,           "modify visitor"},
    {"AcsSetPersonPermission",  kConfig,    kDevices, kTextChange,           "visitor permissions"},
    {"AcsBatchDeletePerson",    kConfig,    kDevices, kTextChange,           "delete visitors"},
    {"DoorSetCommand",          kOperation, kDevices, kTextChange,           "command doors"},

    {"UserAddElement",          kConfig,    kUsers,   kTextAddUser,          "add user"},
    {"UserModifyElement",       kConfig,    kUsers,   kTextEditUser,         "edit user"},
    {"UserDelElements",         kConfig,    kUsers,   kTextDeleteUser,       "delete users"},

    {"SetSysConfig",            kConfig,    kSystem,  kTextChange,           "system configuration"},
    {"ResetSysConfig",          kConfig,    kSystem,  kTextChange,           "default system configuration"},
    {"ImportSysConfig",         kConfig,    kSystem,  kTextChange,           "import the configuration"},
    {"SetImportedSysConfig",    kConfig,    kSystem,  kTextChange,           "amend the imported configuration"},
    {"CancelImportSysConfig",   kConfig,    kSystem,  kTextChange,           "withdraw the imported configuration"},
    {"StopCopyRecPlan",         kConfig,    kStorage, kTextChange,           "stop copying a recording schedule"},

    {"CameraSetLocalRecordPlan", kConfig,   kStorage, kTextChange,           "recording schedule of a camera"},
    {"TempModifyElement",       kConfig,    kStorage, kTextChange,           "modify a schedule template"},
    {"CopyRecplan",             kConfig,    kStorage, kTextChange,           "copy a recording schedule"},

    {"AlarmCheck",              kOperation, kAlarm,   kTextAckAlarm,         ""},
    {"AlarmSetLink",            kConfig,    kAlarm,   kTextChange,           "alarm linkage"},
    {"CopyAlarmCfg",            kConfig,    kAlarm,   kTextChange,           "copy alarm configuration"},
    {"AlarmAddPlan",            kConfig,    kAlarm,   kTextChange,           "add alarm plan"},
    {"AlarmModifyPlan",         kConfig,    kAlarm,   kTextChange,           "modify alarm plan"},
    {"AlarmDelPlan",            kConfig,    kAlarm,   kTextChange,           "delete alarm plan"},
    {"AlarmEnablePlan",         kConfig,    kAlarm,   kTextChange,           "switch alarm plan"},
    {"AlarmAddTask",            kConfig,    kAlarm,   kTextChange,           "add alarm task"},
    {"AlarmModifyTask",         kConfig,    kAlarm,   kTextChange,           "modify alarm task"},
    {"AlarmDelTask",            kConfig,    kAlarm,   kTextChange,           "delete alarm task"},
    {"RemoveAlarmSubType",      kConfig,    kAlarm,   kTextChange,           "remove alarm sub-type"},
    {"SetAlarmOutputStatus",    kOperation, kAlarm,   kTextChange,           "switch alarm outputs"},
    {"AlarmPointSetCommand",    kOperation, kAlarm,   kTextChange,           "command alarm points"},
    {"AlarmTriggerEmergency",   kOperation, kAlarm,   kTextChange,           "trigger emergency alarm"},

    {"PtzSetPreset",            kConfig,    kPtz,     kTextChange,           "set preset"},
    {"PtzDelPreset",            kConfig,    kPtz,     kTextChange,           "delete preset"},
    {"PtzAddCruise",            kConfig,    kPtz,     kTextChange,           "add patrol route"},
    {"PtzModifyCruise",         kConfig,    kPtz,     kTextChange,           "modify patrol route"},
    {"PtzDelCruise",            kConfig,    kPtz,     kTextChange,           "delete patrol route"},
    {"PtzSetGuard",             kConfig,    kPtz,     kTextChange,           "home position"},
    {"PtzStartCruise",          kOperation, kPtz,     kTextChange,           "start patrol route"},
    {"PtzStopCruise",           kOperation, kPtz,     kTextChange,           "stop patrol route"},
    {"PtzRecordCruiseTrackRec", kOperation, kPtz,     kTextChange,           "start recording a patrol"},
    {"PtzRecordCruiseTrackRecStop", kOperation, kPtz, kTextChange,           "stop recording a patrol"},
    {"PtzRecordCruiseTrackStart", kOperation, kPtz,   kTextChange,           "start recorded patrol"},
    {"PtzRecordCruiseTrackStop", kOperation, kPtz,    kTextChange,           "stop recorded patrol"},
    {"PtzRecordCruiseTrackDel", kConfig,    kPtz,     kTextChange,           "delete recorded patrol"},

    {"ViewAddElement",          kConfig,    kVideo,   kTextChange,           "add view"},
    {"ViewModifyElement",       kConfig,    kVideo,   kTextChange,           "modify view"},
    {"ViewDelElements",         kConfig,    kVideo,   kTextChange,           "delete views"},
    {"ViewPlanAddElement",      kConfig,    kVideo,   kTextChange,           "add view plan"},
    {"ViewPlanModifyElement",   kConfig,    kVideo,   kTextChange,           "modify view plan"},
    {"ViewPlanDeleteElement",   kConfig,    kVideo,   kTextChange,           "delete view plan"},
    {"PatrolAddElement",        kConfig,    kVideo,   kTextChange,           "add sequence resource"},
    {"PatrolModifyElement",     kConfig,    kVideo,   kTextChange,           "modify sequence resource"},
    {"PatrolDelElements",       kConfig,    kVideo,   kTextChange,           "delete sequence resources"},
    {"CustomLayoutSetElement",  kConfig,    kVideo,   kTextChange,           "custom layout"},
    // What a user watched and listened to, and when it ended: the audit
    // trail of video. The operations skip what starts or stops nothing.
    {"AvPlayLive",              kOperation, kVideo,   kTextStartLive,        "start live view"},
    {"AvRecordPlay",            kOperation, kVideo,   kTextStartPlayback,    "start playback"},
    {"AvPlayTransByTime",       kOperation, kVideo,   kTextStartPlayback,    "start playback"},
    {"AvFilePlay",              kOperation, kVideo,   kTextPlayFile,         "play file"},
    {"AvStopPlay",              kOperation, kVideo,   kTextStopLiveOf,       "stop video"},
    {"DetachPlayCtrl",          kOperation, kVideo,   kTextStopLiveOf,       "stop video"},
    {"AvStartIntercom",         kOperation, kVideo,   kTextStartTalk,        "start two-way audio"},
    {"AvStopIntercom",          kOperation, kVideo,   kTextStopTalk,         "stop two-way audio"},
    {"AvAddChnTag",             kOperation, kVideo,   kTextChange,           "add recording tag"},
    {"AvModifyTagName",         kOperation, kVideo,   kTextChange,           "rename recording tag"},
    {"AvDeleteTag",             kOperation, kVideo,   kTextChange,           "delete recording tag"},
    {"AvAddRecordLock",         kOperation, kVideo,   kTextChange,           "lock recording"},
    {"AvDeleteReordLock",       kOperation, kVideo,   kTextChange,           "unlock recording"},
    {"AvRecordStartDownload",   kOperation, kVideo,   kTextStartDownload,    "start downloading recording"},
    {"AvRecordReDownload",      kOperation, kVideo,   kTextStartDownload,    "resume downloading recording"},
    {"BatchTaskStop",           kOperation, kVideo,   kTextStopDownload,     "stop downloading recording"},
    {"AvAddChnsByOrg",          kConfig,    kVideo,   kTextChange,           "add cameras to favourites"},
    {"AvDelChnsByOrg",          kConfig,    kVideo,   kTextChange,           "remove cameras from favourites"},
    {"AvDelOneChn",             kConfig,    kVideo,   kTextChange,           "remove a camera from favourites"},

    {"VideoWallAddWall",        kConfig,    kWall,    kTextChange,           "add video wall"},
    {"VideoWallEditWall",       kConfig,    kWall,    kTextChange,           "modify video wall"},
    {"VideoWallDelWall",        kConfig,    kWall,    kTextChange,           "delete video wall"},
    {"VideoWallAddScene",       kConfig,    kWall,    kTextChange,           "add scene"},
    {"VideoWallEditSceneName",  kConfig,    kWall,    kTextChange,           "rename scene"},
    {"VideoWallDelScene",       kConfig,    kWall,    kTextChange,           "delete scene"},
    {"VideoWallSaveScene",      kConfig,    kWall,    kTextChange,           "save scene"},
    {"VideoWallAddLED",         kConfig,    kWall,    kTextChange,           "add LED text"},
    {"VideoWallEditLED",        kConfig,    kWall,    kTextChange,           "modify LED text"},
    {"VideoWallDelLED",         kConfig,    kWall,    kTextChange,           "delete LED text"},
    {"ScenePlanAddElement",     kConfig,    kWall,    kTextChange,           "add scene plan"},
    {"ScenePlanModifyElement",  kConfig,    kWall,    kTextChange,           "modify scene plan"},
    {"ScenePlanDeleteElement",  kConfig,    kWall,    kTextChange,           "delete scene plan"},
    {"VideoWallEnableScene",    kConfig,    kWall,    kTextChange,           "switch scene"},
    {"VideoWallLEDSetEnable",   kConfig,    kWall,    kTextChange,           "switch LED text"},
    {"VideoWallAddSceneWnd",    kConfig,    kWall,    kTextChange,           "open wall window"},
    {"VideoWallAddSceneWnds",   kConfig,    kWall,    kTextChange,           "open wall windows"},
    {"VideoWallDelSceneWnd",    kConfig,    kWall,    kTextChange,           "close wall window"},
    {"VideoWallEditSceneWnd",   kConfig,    kWall,    kTextChange,           "move wall window"},
    {"VideoWallSetLayer",       kConfig,    kWall,    kTextChange,           "wall window layer"},
    {"VideoWallSetLayout",      kConfig,    kWall,    kTextChange,           "split wall window"},
    {"VideoWallSetLocked",      kConfig,    kWall,    kTextChange,           "lock wall window"},
    {"VideoWallMaxWnd",         kConfig,    kWall,    kTextChange,           "maximise wall window"},
    {"VideoWallMaxSubWnd",      kConfig,    kWall,    kTextChange,           "maximise wall pane"},
    {"VideoWallSubWndBindChn",  kConfig,    kWall,    kTextChange,           "bind channel to wall pane"},
    {"VideoWallSetSubWndAudioOut", kConfig, kWall,    kTextChange,           "wall audio output"},
    {"VideoWallDeleteSubWndAudioOut", kConfig, kWall, kTextChange,           "remove wall audio output"},
    {"VideoWallStartPatrolToScene", kConfig, kWall,   kTextChange,           "add window sequence"},
    {"VideoWallModifyPatrolToScene", kConfig, kWall,  kTextChange,           "modify window sequence"},
    {"VideoWallDeletePatrolToScene", kConfig, kWall,  kTextChange,           "delete window sequence"},
    {"VideoWallSetGroupPatrolStatus", kOperation, kWall, kTextChange,        "switch group sequence"},
    {"VideoWallSetScreenCtrlInfo", kConfig, kWall,    kTextChange,           "screen control settings"},
    {"VideoWallSetTimingSwitchInfo", kConfig, kWall,  kTextChange,           "timed screen switching"},
    {"VideoWallManualSwitchPower", kOperation, kWall, kTextChange,           "switch screens on or off"},
    {"VideoWallDelaySwitchPower", kOperation, kWall,  kTextChange,           "delayed screen switching"},
    {"VideoWallDelDelaySwitchPower", kOperation, kWall, kTextChange,         "cancel delayed screen switching"},

    {"EmapAddElement",          kConfig,    kMap,     kTextAddSpot,          "add map element"},
    {"EmapModifyElement",       kConfig,    kMap,     kTextModifySpot,       "modify map element"},
    {"EmapDelHotPoints",        kConfig,    kMap,     kTextDeleteSpot,       "delete hot spots"},
    {"EmapDelHotZones",         kConfig,    kMap,     kTextDeleteZone,       "delete hot zones"},
    {"EmapClearAlarm",          kOperation, kMap,     kTextClearSpotAlarm,   "clear hot spot alarms"},
    {"PicAddElement",           kConfig,    kMap,     kTextChange,           "add map picture"},
    {"PicDelElements",          kConfig,    kMap,     kTextChange,           "delete map pictures"},
};
// clang-format on

struct Pending
{
    // One thing the call acted on, which becomes one row of the log. p1 and p2 fill the places in
    // the entry's text, dev goes to the devname column. An empty p1 or p2 is allowed here, as End
    // puts a dash where the text would show it.
    std::string p1, p2, dev;
};

// What the facade call running on this thread has gathered for its entry. Begin resets it for the
// outermost call, the operation adds to it through the Note functions and Skip, and End reads it.
struct CallState
{
    // Calls now open on this thread. Only the one that raised it from 0 can write an entry, so a
    // facade operation used inside another is not logged a second time.
    int nDepth = 0;
    // -1 stands for no choice made, and End then takes the text of the operation's row.
    int nText = -1;
    bool bSkip = false;
    // Who acted, when the session cannot tell: set before a logout or by NoteUser. Left empty, the
    // session's user at the end of the call is taken.
    std::string strUser;
    std::vector<Pending> targets;
};

// How many parameters an entry's text shows (texts of the client's table).
int ParamsOf(int nText)
{
    // End uses the number twice: a call that named nothing falls back to kTextChange when its text
    // would show names, and parameters up to this number are filled with a dash when empty. A new
    // text code with 0 or 2 parameters needs a case here, or it is treated as having one.
    switch (nText) {
    case kTextAckAlarm:
    case kTextStopLive:
    case kTextStopPlayback:
    case kTextStopFile:
    case kTextStopDownload:
        return 0;
    case kTextAddDevice:
    case kTextEditDevice:
    case kTextDeleteDevice:
    case kTextAddUser:
    case kTextDeleteUser:
    case kTextEditUser:
    case kTextSystemItem:
        return 2;
    default:
        // The system configuration's records name themselves.
        if (nText >= 102 && nText <= 116)
            return 0;
        return 1;
    }
}

// One state for each thread, so calls running side by side need no lock and cannot mix their
// names. It also means that a note made on a worker thread does not reach the call that started
// the worker.
thread_local CallState t_call;

const std::unordered_map<std::string, const Row*>& Index()
{
    // Built once, on the first call, which the language makes safe between threads; afterwards it
    // is only read. The pointers stay good because kRows is a constant array that lives as long as
    // the program.
    static const std::unordered_map<std::string, const Row*> index = [] {
        std::unordered_map<std::string, const Row*> map;
        for (const Row& row : kRows)
            map.emplace(row.szOp, &row);
        return map;
    }();
    return index;
}

std::string TimeText(long long nMs)
{
    // UTC, fixed in width and with the largest unit first, so comparing the texts compares the
    // times and the index on the column serves ranges. The counting triggers also cut the day and
    // the hour out of fixed positions, so another format would break them. Milliseconds are
    // dropped: 1500 becomes 1970-01-01 00:00:01.
    return QDateTime::fromMSecsSinceEpoch(nMs, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

// One entry as the table holds it.
struct Entry
{
    // User and time are fixed when the call ends, so an entry that waits for disk space is later
    // written with the moment it belongs to and not the moment of writing.
    std::string strTime, strUser;
    int nSubject, nModule, nResult, nText;
    std::string strP1, strP2, strDev;
};

// Entries a full disk kept from the table (a login or logout still succeeds
// there): held in memory, oldest first, and written with the next entry
// that finds space. Past the bound the newest are lost, counted.
struct Held
{
    // Guards all the members below. It is not recursive, so a function that holds it must not call
    // another one here that takes it.
    std::mutex mutex;
    std::vector<Entry> entries;
    // Entries dropped because the list was full. It goes back to 0 when a write succeeds or the
    // held entries are dropped, and it is reported in the log both times.
    long long nLost = 0;
    bool bNoticeOwed = false; // the user has not heard of this full disk yet
};
// Counts entries and not calls: a call that named 50 things takes 50 places.
constexpr size_t kMaxHeld = 2000;

Held& HeldEntries()
{
    static auto* h = new Held; // written by threads that may outlive static destruction
    return *h;
}

// Runs inside the store's write and gives up at the first row that fails. The code it returns
// makes the whole write count as failed, and WriteEntries then goes by none of the rows being in
// the table: if some were, the held ones would appear twice after the next attempt.
int Insert(sqlite3* db, const std::vector<Entry>& entries)
{
    for (const Entry& e : entries) {
        Stmt st(db, "INSERT INTO oplog(time, user, subject, module, result, text_code, p1, p2, devname)"
                    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        // The numbers follow the column list above, so a new column has to be added to the list,
        // the placeholders, these calls and Entry together.
        st.Bind(1, e.strTime).Bind(2, e.strUser).Bind(3, e.nSubject).Bind(4, e.nModule).Bind(5, e.nResult);
        st.Bind(6, e.nText).Bind(7, e.strP1).Bind(8, e.strP2).Bind(9, e.strDev);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

// Writes the held entries before the new ones, in one transaction: 0 when
// all are in the table, else the write's code with everything still held
// (2075: the disk is still full) or, for another failure, the new ones lost
// as before.
int WriteEntries(const char* szOp, std::vector<Entry> entries)
{
    Held& held = HeldEntries();
    // Kept through the write. Two threads could otherwise both copy the same held entries and
    // store them twice, or a newer entry could overtake older ones. So nothing the write runs may
    // come back to a function here that takes this mutex.
    std::lock_guard<std::mutex> lock(held.mutex);
    const size_t waiting = held.entries.size();
    // A copy, so the held list is still complete if the write fails. The new entries are copied as
    // well, because they may have to be moved into the held list further down.
    std::vector<Entry> all = held.entries;
    all.insert(all.end(), entries.begin(), entries.end());
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int { return Insert(db, all); });
    if (rc == 0) {
        // Tested before the counters are cleared, so the ordinary write, with nothing waiting and
        // nothing lost, adds no line to the service log.
        if (waiting > 0 || held.nLost > 0)
            SVC_LOG(2, QStringLiteral("Operation log: %1 entries kept while the disk was full are written, %2 were lost")
                           .arg(waiting)
                           .arg(held.nLost));
        held.entries.clear();
        held.nLost = 0;
        held.bNoticeOwed = false;
        return 0;
    }
    // Any failure but a full disk is not expected to pass by itself, so the new entries are not
    // kept. Those already held stay, since they may still be written later.
    if (rc != SVC_ERR_DISK_SPACE_NOT_ENOUGH) {
        SVC_LOG(4, QStringLiteral("Operation log not written [%1] (%2)").arg(QLatin1String(szOp)).arg(rc));
        return rc;
    }
    // True only for the first failure of a full disk. Later failures find entries waiting, so the
    // log gets this line and the user the notice once, until a write succeeds or the held entries
    // are dropped.
    if (waiting == 0 && held.nLost == 0) {
        SVC_LOG(4, QStringLiteral("Operation log not written for want of disk space [%1]: its entries are kept in memory "
                                  "until there is space, and lost if the service ends before that")
                       .arg(QLatin1String(szOp)));
        held.bNoticeOwed = true;
    }
    for (Entry& e : entries) {
        // With 1998 entries held and 5 new ones, the first two are kept and the other three
        // counted as lost. Dropping the newest leaves an unbroken run from the start of the
        // shortage.
        if (held.entries.size() >= kMaxHeld) {
            // The count is compared before it is raised, so only the first loss writes a line and
            // the rest show up in the total.
            if (held.nLost++ == 0)
                SVC_LOG(4, QStringLiteral("Operation log: more than %1 entries wait for disk space; later ones are lost").arg(kMaxHeld));
            continue;
        }
        held.entries.push_back(std::move(e));
    }
    // Not 0 even though the entries are kept, so End does not announce rows that the table does
    // not have yet.
    return rc;
}

} // namespace

// Raises the error event for a full disk if a notice is still owed. End calls it after any failed
// write; when the failure was of another kind and no notice is owed, it does nothing.
void TellHeldEntries()
{
    Held& held = HeldEntries();
    {
        std::lock_guard<std::mutex> lock(held.mutex);
        // The owed flag survives when one of these conditions fails, so a later call can still
        // deliver the notice. They are asked with the mutex held and must not lead back to a
        // function that takes it.
        Service& service = Service::Instance();
        // Said once, to a session whose main window hears it.
        if (!held.bNoticeOwed || !service.PushAllowed() || !service.Events().HasObservers(EVENT_GROUP_MAIN_3))
            return;
        // Cleared before the mutex is released, so of two threads arriving together only one
        // raises the event.
        held.bNoticeOwed = false;
    }
    // Raised outside the block above because an observer may call a facade operation, whose End
    // would take the same mutex and wait for ever.
    Service::Instance().Raise(SVC_EVENT_SHOW_ERROR, SHOW_ERROR_OPERATION_LOG, SVC_ERR_DISK_SPACE_NOT_ENOUGH);
}

// Tries again to store what a full disk held back, without waiting for a new entry. It returns 0
// when nothing waits or all was written, else the write's code with the entries still held. It
// raises no event about changed rows, unlike End.
int WriteHeldEntries()
{
    {
        // The block ends the lock before WriteEntries takes it again. If another thread writes the
        // held entries in between, the call below has an empty list to insert and still returns 0.
        Held& held = HeldEntries();
        std::lock_guard<std::mutex> lock(held.mutex);
        if (held.entries.empty())
            return 0;
    }
    return WriteEntries("", {});
}

// Entries waiting in memory at this moment, without those already lost; another thread may change
// the number as soon as it is returned.
size_t HeldEntryCount()
{
    Held& held = HeldEntries();
    std::lock_guard<std::mutex> lock(held.mutex);
    return held.entries.size();
}

// Gives up the held entries for good, leaving their number in the service log. The counters and
// the owed notice are reset with them, so the next full disk is logged and told to the user like a
// first one.
void DropHeldEntries()
{
    Held& held = HeldEntries();
    std::lock_guard<std::mutex> lock(held.mutex);
    // The total joins both kinds: 2000 entries still held and 3 already turned away are reported
    // as 2003.
    if (!held.entries.empty() || held.nLost > 0)
        SVC_LOG(4, QStringLiteral("Operation log: %1 entries kept for want of disk space are lost").arg(held.entries.size() + size_t(held.nLost)));
    held.entries.clear();
    held.nLost = 0;
    held.bNoticeOwed = false;
}

// Opens a call on this thread. The result goes to End, and End must be called also when it is
// null, because the depth has been raised either way; a missed End would leave later calls on the
// thread looking nested, and they would write nothing.
const Row* Begin(const char* szOp)
{
    // For an operation that uses another one the depth goes 0, 1, 2, 1, 0, and the inner call gets
    // null here. The state is left alone then, so what the inner operation notes is added to the
    // entry of the outer one.
    if (t_call.nDepth++ > 0)
        return nullptr;
    // Cleared at the start and not in End, so names left by a call without a row, or noted outside
    // a call, cannot slip into this entry.
    t_call.nText = -1;
    t_call.bSkip = false;
    t_call.strUser.clear();
    t_call.targets.clear();
    const auto& index = Index();
    // An operation without a row still counts as the outermost call, so a listed operation that it
    // uses is not logged either.
    const auto it = index.find(szOp);
    if (it == index.end())
        return nullptr;
    // Logging out ends the session the entry names.
    if (std::strcmp(szOp, "SessionLogout") == 0 && Service::Instance().LoggedIn())
        t_call.strUser = Service::Instance().User().strName;
    return it->second;
}

// Closes the call and writes one entry for each thing it named, with the call's result. Failed
// calls are logged too, with their code. Nothing is written for a nested or unlisted call, for one
// that was skipped, or when no user is known.
void End(const Row* pRow, int nCode)
{
    // Comes before the test for null to balance Begin, which raises the depth for nested and
    // unlisted calls too.
    --t_call.nDepth;
    if (!pRow)
        return;
    Service& service = Service::Instance();
    // The noted name goes first: after a logout the session no longer has a user, and Begin saved
    // the name for that case. A login that fails with no session open is logged only if NoteUser
    // gave the name.
    std::string user = t_call.strUser;
    if (user.empty() && service.LoggedIn())
        user = service.User().strName;
    // Before a login (start-up records, a refused call) nobody acted.
    if (user.empty() || t_call.bSkip)
        return;
    // A code chosen through NoteText wins over the row's. It may change again below, so the number
    // of parameters is asked for only when the text is settled.
    int text = t_call.nText >= 0 ? t_call.nText : pRow->nText;
    std::vector<Pending> targets = t_call.targets;
    if (pRow->nModule == kLoginModule) {
        // Whatever the operation noted is replaced: a login or logout gives exactly one entry,
        // with the user as p1 and the code as p2 when it failed.
        targets.assign(1, Pending{user, nCode != 0 ? std::to_string(nCode) : std::string(), std::string()});
        // Only the login has a text for failure; a failed logout keeps its text and differs by its
        // result and p2.
        if (text == kTextLogin && nCode != 0)
            text = kTextLoginFailed;
    } else if (targets.empty() && ParamsOf(text) > 0 && text != kTextChange) {
        // Refused or failed before it named anything: the kind of change
        // stands in for the names its text would show.
        text = kTextChange;
    }
    // With the row's words "set preset" and the noted name Gate, p1 becomes "set preset: Gate";
    // with an empty name it stays "set preset". A DevAddElement refused before it named a device
    // also arrives here, through the branch above, and reads "add device".
    if (text == kTextChange) {
        // What kind of change, and on what when the operation named it.
        if (targets.empty())
            targets.push_back(Pending{pRow->szWhat, "", ""});
        else
            for (Pending& p : targets)
                p.p1 = p.p1.empty() ? std::string(pRow->szWhat) : std::string(pRow->szWhat) + ": " + p.p1;
    } else if (targets.empty()) {
        // Reached only by texts without parameters, as the others were turned into kTextChange
        // above. The blank target is needed because the loop below writes one entry per target:
        // without it an acknowledged alarm that noted no name would leave no trace.
        targets.push_back(Pending{});
    }
    // A text's parameters are never left blank: one the operation had no
    // value for says so.
    const int params = ParamsOf(text);
    for (Pending& p : targets) {
        // A noted device with the name Gate and an empty second value is stored as "Gate" and "-".
        // Parameters beyond the text's number stay empty, and so may the device name, which is a
        // column of its own.
        if (params >= 1 && p.p1.empty())
            p.p1 = "-";
        if (params >= 2 && p.p2.empty())
            p.p2 = "-";
    }
    // Taken once for the whole call, so the entries of one call carry the same time and do not
    // fall apart when a second ends between them.
    const std::string time = TimeText(Clock::NowMs());
    std::vector<Entry> entries;
    for (const Pending& p : targets)
        entries.push_back(Entry{time, user, pRow->nSubject, pRow->nModule, nCode, text, p.p1, p.p2, p.dev});
    // All entries of the call go in together, so a change of three devices that noted three names
    // is stored as a whole or held or lost by the rules of WriteEntries.
    const int rc = WriteEntries(pRow->szOp, std::move(entries));
    // The operation itself is over and its code is not touched: a log that cannot be written does
    // not turn a successful call into a failed one.
    if (rc != 0) {
        TellHeldEntries();
        return;
    }
    // Raised only once the rows are in the table, and with the mutex of the held entries free, so
    // a listener can read them at once or start another operation.
    service.Raise(SVC_EVENT_OPLOGS_CHANGED);
}

// Names one thing the running call acted on; called several times, it gives as many entries. It
// has to be called on the thread of the call and between its Begin and End, else the next Begin
// discards it. For login and logout the names are not used.
void Note(const std::string& strParam1, const std::string& strParam2, const std::string& strDevName)
{
    t_call.targets.push_back(Pending{strParam1, strParam2, strDevName});
}

// Lets an operation choose its text once it knows what it did, for example which kind of video it
// stopped. The last call counts, and a negative code goes back to the row's text. With kTextChange
// the row's words are put before the names.
void NoteText(int nTextCode)
{
    t_call.nText = nTextCode;
}

// Names the person when the session cannot, above all for a login that is refused. The name takes
// precedence over the session's user, and an empty one leaves the choice to the session.
void NoteUser(const std::string& strUser)
{
    t_call.strUser = strUser;
}

// Suppresses the entry of the whole outermost call, whatever its result and whatever it noted,
// even when a nested operation asks for it. The next outermost Begin lifts it.
void Skip()
{
    t_call.bSkip = true;
}

// Tells whether the operation has a row, not whether a given call will write: it may still be
// nested, skipped or without a user.
bool Logs(const char* szOp)
{
    return Index().count(szOp) != 0;
}

} // namespace OpLog
} // namespace Svc

// The columns follow Entry, and none may be null, so an absent name is stored as empty text. The
// result is kept as a number, 0 for success. Times are text that sorts in order of time, which
// lets the first index serve a search by period.
SVC_MIGRATION("oplog", 1,
              "CREATE TABLE oplog(id INTEGER PRIMARY KEY, time TEXT NOT NULL, user TEXT NOT NULL,"
              " subject INTEGER NOT NULL, module INTEGER NOT NULL, result INTEGER NOT NULL,"
              " text_code INTEGER NOT NULL, p1 TEXT NOT NULL, p2 TEXT NOT NULL, devname TEXT NOT NULL);"
              "CREATE INDEX oplog_time ON oplog(time);"
              "CREATE INDEX oplog_user ON oplog(user);");

// Entries counted by day and by hour (the time of a count is the start of
// its span, as stored: UTC text) with the columns a search filters on but
// the device, as they come and go: a search's total adds up the spans in
// its range and reads entries only at its two ends.
#define OPLOG_COUNT_ADD(span, start)                                                                                              \
    " INSERT INTO oplog_counts(span, time, user, subject, module, result, n) VALUES(" #span ", " start ", NEW.user, NEW.subject," \
    " NEW.module, NEW.result, 1) ON CONFLICT(span, time, user, subject, module, result) DO UPDATE SET n=n + 1;"
// The counterpart of the macro above, for a row that goes. It lowers the count and leaves the
// counting row in place even at 0, so sums stay right but the presence of a row does not prove
// that entries exist. It relies on the row being there, made by the insert trigger or by the first
// filling of the table. The span is turned into text, as SQL needs the number inside the
// statement.
#define OPLOG_COUNT_REMOVE(span, start)                                                                                  \
    " UPDATE oplog_counts SET n=n - 1 WHERE span=" #span " AND time=" start " AND user=OLD.user AND subject=OLD.subject" \
    " AND module=OLD.module AND result=OLD.result;"
// The first 13 characters are the date and hour: 1970-01-01 13:45:10 is counted under 1970-01-01
// 13:00:00. The argument is the SQL name of the record, the table's alias for the first filling
// and NEW or OLD in the triggers. All of them must share this expression: a removal that computed
// another start would miss the row the insertion had raised.
#define OPLOG_HOUR_OF(rec) "substr(" rec ".time, 1, 13) || ':00:00'"
// The same for days, from the first 10 characters: 1970-01-01 13:45:10 is counted under 1970-01-01
// 00:00:00. At midnight the hour and the day start alike, so span is part of the key and tells the
// two counts apart; a sum must pick one span for a stretch of time, or it counts the entries
// twice. A changed entry is taken from its old spans and added to its new ones.
#define OPLOG_DAY_OF(rec) "substr(" rec ".time, 1, 10) || ' 00:00:00'"
// clang-format off
SVC_MIGRATION("oplog", 2,
              "CREATE TABLE oplog_counts(span INTEGER NOT NULL, time TEXT NOT NULL, user TEXT NOT NULL, subject INTEGER NOT NULL,"
              " module INTEGER NOT NULL, result INTEGER NOT NULL, n INTEGER NOT NULL,"
              " PRIMARY KEY(span, time, user, subject, module, result)) WITHOUT ROWID;"
              "INSERT INTO oplog_counts(span, time, user, subject, module, result, n)"
              " SELECT 3600, " OPLOG_HOUR_OF("o") ", user, subject, module, result, COUNT(*) FROM oplog o GROUP BY 2, 3, 4, 5, 6;"
              "INSERT INTO oplog_counts(span, time, user, subject, module, result, n)"
              " SELECT 86400, " OPLOG_DAY_OF("o") ", user, subject, module, result, COUNT(*) FROM oplog o GROUP BY 2, 3, 4, 5, 6;"
              "CREATE TRIGGER oplog_counted AFTER INSERT ON oplog BEGIN" OPLOG_COUNT_ADD(3600, OPLOG_HOUR_OF("NEW"))
                  OPLOG_COUNT_ADD(86400, OPLOG_DAY_OF("NEW")) " END;"
              "CREATE TRIGGER oplog_uncounted AFTER DELETE ON oplog BEGIN" OPLOG_COUNT_REMOVE(3600, OPLOG_HOUR_OF("OLD"))
                  OPLOG_COUNT_REMOVE(86400, OPLOG_DAY_OF("OLD")) " END;"
              "CREATE TRIGGER oplog_recounted AFTER UPDATE OF time, user, subject, module, result ON oplog BEGIN"
                  OPLOG_COUNT_REMOVE(3600, OPLOG_HOUR_OF("OLD")) OPLOG_COUNT_REMOVE(86400, OPLOG_DAY_OF("OLD"))
                  OPLOG_COUNT_ADD(3600, OPLOG_HOUR_OF("NEW")) OPLOG_COUNT_ADD(86400, OPLOG_DAY_OF("NEW")) " END;");
// clang-format on
