// The operation log: its table, the rows of the operations that write it,
// and the entries written around each facade call.
#include "OpLog.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "../Service.h"
#include "../core/Clock.h"
#include "../core/Log.h"
#include "../core/Store.h"

#include <QtCore/QDateTime>

#include <cstring>
#include <sqlite3.h>
#include <unordered_map>

namespace Svc {
namespace OpLog {

// Subjects and modules as the log page filters them.
enum Subject { kLogin = 0, kConfig = 1, kOperation = 2 };
// The numbers are stored in each entry's module column, and a log search compares them with the
// numbers in the client's condition. Renumbering one would move the entries already written to
// another module. kLoginModule has a second role: End fills the parameters of its entries itself.
enum Module
{
    kVideo = 0, kDevices = 1, kStorage = 2, kAlarm = 3, kUsers = 4, kSystem = 5,
    kLogModule = 6, kLoginModule = 7, kPtz = 8, kWall = 9, kMap = 10
};

// Texts of the client's operation-log table.
enum Text
{
    // These codes are stored in text_code and handed to the client as they are, so a value has to
    // stay in step with the client's table and with the entries already written.
    kTextLogin = 0, kTextLoginFailed = 1, kTextLogout = 2,
    kTextAddDevice = 3, kTextEditDevice = 4, kTextDeleteDevice = 5,
    kTextAddGroup = 6, kTextModifyGroup = 7, kTextDeleteGroup = 8,
    kTextAddUser = 9, kTextDeleteUser = 10, kTextEditUser = 11,
    kTextAckAlarm = 20, kTextSystemItem = 39,
    // A change the table has no text of its own for: "configuration
    // change(%1)", with what was changed in the first parameter.
    kTextChange = 125
};

// One logged operation. Begin finds the row by name and End turns it into entries; an operation
// with no row here leaves no entry, whatever it noted.
struct Row
{
    // Compared exactly, case included, with the name passed to Begin.
    const char* szOp;
    int nSubject;
    int nModule;
    // The default text: a code given to NoteText during the call takes its place.
    int nText;
    const char* szWhat; // the first parameter of kTextChange when nothing was noted
};

namespace {

// clang-format off
const Row kRows[] = {
    {"SessionLogin",            kLogin,     kLoginModule, kTextLogin,        ""},
    {"SessionLogout",           kLogin,     kLoginModule, kTextLogout,       ""},

    {"DevAddElement",           kConfig,    kDevices, kTextAddDevice,        ""},
    {"DevModifyElement",        kConfig,    kDevices, kTextEditDevice,       ""},
    {"DevDelElement",           kConfig,    kDevices, kTextDeleteDevice,     ""},
    {"DevDelElements",          kConfig,    kDevices, kTextDeleteDevice,     ""},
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

    {"UserAddElement",          kConfig,    kUsers,   kTextAddUser,          ""},
    {"UserModifyElement",       kConfig,    kUsers,   kTextEditUser,         ""},
    {"UserDelElements",         kConfig,    kUsers,   kTextDeleteUser,       ""},

    {"SetSysConfig",            kConfig,    kSystem,  kTextSystemItem,       ""},
    {"ResetSysConfig",          kConfig,    kSystem,  kTextSystemItem,       ""},
    {"ImportSysConfig",         kConfig,    kSystem,  kTextChange,           "import the configuration"},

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
    {"AvAddChnTag",             kOperation, kVideo,   kTextChange,           "add recording tag"},
    {"AvModifyTagName",         kOperation, kVideo,   kTextChange,           "rename recording tag"},
    {"AvDeleteTag",             kOperation, kVideo,   kTextChange,           "delete recording tag"},
    {"AvAddRecordLock",         kOperation, kVideo,   kTextChange,           "lock recording"},
    {"AvDeleteReordLock",       kOperation, kVideo,   kTextChange,           "unlock recording"},
    {"AvRecordStartDownload",   kOperation, kVideo,   kTextChange,           "start downloading recording"},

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
};
// clang-format on

struct Pending
{
    // Written to the columns p1, p2 and devname of one entry. What is not known stays an empty
    // string, as the columns refuse NULL.
    std::string p1, p2, dev;
};

// What the running facade call has gathered for its entries. The outermost Begin resets it, the
// Note functions fill it while the operation runs, and End reads it.
struct CallState
{
    // Facade calls open on this thread; only the one that raises it from 0 to 1 is logged.
    int nDepth = 0;
    // -1 while no text is noted. 0 is a real code (kTextLogin), so it can't stand for "none".
    int nText = -1;
    // The name to log in place of the session user's; empty means the session user is asked for in
    // End.
    std::string strUser;
    // One entry is written for each of these, in the order they were noted.
    std::vector<Pending> targets;
};

// One record per thread, so calls running at the same time don't mix their notes. A note made on
// another thread than the one that called Begin doesn't reach that call's entry.
thread_local CallState t_call;

// Looks rows up by operation name without walking the table for each call. The pointers lead into
// kRows, which lives as long as the program, so Begin can hand them out freely.
const std::unordered_map<std::string, const Row*>& Index()
{
    // Built on the first call; the language makes the initialisation of a local static safe when
    // several threads arrive at once. After that the map is only read and needs no lock.
    static const std::unordered_map<std::string, const Row*> index = [] {
        std::unordered_map<std::string, const Row*> map;
        for (const Row& row : kRows)
            map.emplace(row.szOp, &row);
        return map;
    }();
    return index;
}

// UTC text of fixed width, so comparing two texts as strings also compares the times; the search's
// BETWEEN on the time column relies on that. Milliseconds are dropped: 1999 gives "1970-01-01
// 00:00:01".
std::string TimeText(long long nMs)
{
    return QDateTime::fromMSecsSinceEpoch(nMs, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

} // namespace

// Opens a call and returns the row to log it by, or null when it is nested or has no row. End has
// to follow in either case, with the returned pointer, or the depth stays raised and later calls
// on this thread count as nested.
const Row* Begin(const char* szOp)
{
    // The depth rises even when null is returned. A facade call made inside another is thus not
    // logged by itself, also when the outer one has no row, but what it notes joins the outer
    // call's record.
    if (t_call.nDepth++ > 0)
        return nullptr;
    // Drops what an earlier call, or a note made outside any call, left behind. Notes therefore
    // count only when made after Begin.
    t_call.nText = -1;
    t_call.strUser.clear();
    t_call.targets.clear();
    const auto& index = Index();
    const auto it = index.find(szOp);
    if (it == index.end())
        return nullptr;
    // Logging out ends the session the entry names.
    if (std::strcmp(szOp, "SessionLogout") == 0 && Service::Instance().LoggedIn())
        t_call.strUser = Service::Instance().User().strName;
    return it->second;
}

// Closes the call and writes its entries, failed operations included: nCode goes into the result
// column as it is. The depth falls before the check for null, to match Begin, which raised it for
// those calls too.
void End(const Row* pRow, int nCode)
{
    --t_call.nDepth;
    if (!pRow)
        return;
    Service& service = Service::Instance();
    // A noted name goes before the session's. That is how a logout keeps its user, taken in Begin,
    // and how a refused login can name somebody although no session exists.
    std::string user = t_call.strUser;
    if (user.empty() && service.LoggedIn())
        user = service.User().strName;
    // Before a login (start-up records, a refused call) nobody acted.
    if (user.empty())
        return;
    int text = t_call.nText >= 0 ? t_call.nText : pRow->nText;
    // A copy, because the depth is 0 again by now: a facade call begun on this thread from here on
    // would clear the shared record.
    std::vector<Pending> targets = t_call.targets;
    if (pRow->nModule == kLoginModule) {
        // Login and logout get exactly one entry, with the user as first parameter and the code,
        // if not 0, as second; anything noted is replaced. A login failing with code 7 is stored
        // with text 1, the user's name and "7", a successful one with text 0 and an empty second
        // parameter.
        targets.assign(1, Pending{user, nCode != 0 ? std::to_string(nCode) : std::string(), std::string()});
        if (text == kTextLogin && nCode != 0)
            text = kTextLoginFailed;
    }
    // Without a note there is still one entry. DevSyncTime then gets text 125 with "synchronise
    // device time" as its parameter; rows with a text of their own get empty parameters.
    if (targets.empty())
        targets.push_back(Pending{text == kTextChange ? pRow->szWhat : "", "", ""});
    // Taken once, so all entries of a call carry the same time.
    const std::string time = TimeText(Clock::NowMs());
    // All targets go through a single Write; the first insert that fails ends the loop and its
    // code is what Write's callback returns.
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        for (const Pending& p : targets) {
            Stmt st(db, "INSERT INTO oplog(time, user, subject, module, result, text_code, p1, p2, devname)"
                        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
            st.Bind(1, time).Bind(2, user).Bind(3, pRow->nSubject).Bind(4, pRow->nModule).Bind(5, nCode);
            st.Bind(6, text).Bind(7, p.p1).Bind(8, p.p2).Bind(9, p.dev);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        return 0;
    });
    // The operation itself is already done and its result stands: a failed log write is only
    // reported in the program's log, and no event is raised.
    if (rc != 0) {
        SVC_LOG(4, QStringLiteral("Operation log not written [%1] (%2)").arg(QLatin1String(pRow->szOp)).arg(rc));
        return;
    }
    // Raised once per call, however many entries were written, and after Write has returned.
    service.Raise(SVC_EVENT_OPLOGS_CHANGED);
}

// Adds an entry to the current call: noting three devices gives three entries that share user,
// time, text and result. Once anything is noted, the row's szWhat is no longer used, even if
// strParam1 is empty.
void Note(const std::string& strParam1, const std::string& strParam2, const std::string& strDevName)
{
    t_call.targets.push_back(Pending{strParam1, strParam2, strDevName});
}

// Applies to all entries of the call. The last code noted wins, and a negative one leaves the
// row's own text in place.
void NoteText(int nTextCode)
{
    t_call.nText = nTextCode;
}

// Names the acting user where the session can't. An empty name falls back to the session user.
void NoteUser(const std::string& strUser)
{
    t_call.strUser = strUser;
}

} // namespace OpLog
} // namespace Svc

// SQLite numbers an INTEGER PRIMARY KEY upwards from the largest id present, so id order is the
// order of writing, which the search uses for sorting and paging. The user is kept as a name, not
// as a reference, so an entry doesn't depend on the account still existing.
SVC_MIGRATION("oplog", 1,
              "CREATE TABLE oplog(id INTEGER PRIMARY KEY, time TEXT NOT NULL, user TEXT NOT NULL,"
              " subject INTEGER NOT NULL, module INTEGER NOT NULL, result INTEGER NOT NULL,"
              " text_code INTEGER NOT NULL, p1 TEXT NOT NULL, p2 TEXT NOT NULL, devname TEXT NOT NULL);"
              "CREATE INDEX oplog_time ON oplog(time);"
              "CREATE INDEX oplog_user ON oplog(user);");
