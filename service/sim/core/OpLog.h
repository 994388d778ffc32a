#pragma once
// The operation log: every operation that changes something writes an entry
// (who, when, what, on what, with which result). The facade wrapper (Run in
// core/Control.h) opens and closes an entry around each call; the
// operation's body names what it acted on with Note. Only the outermost
// facade call of a thread writes, so an operation built on others logs once.

#include <string>
#include <vector>

namespace Svc {
namespace OpLog {

struct Row;

// Texts of the client's operation-log table.
enum Text
{
    kTextLogin = 0,
    kTextLoginFailed = 1,
    kTextLogout = 2,
    kTextAddDevice = 3,
    kTextEditDevice = 4,
    kTextDeleteDevice = 5,
    kTextAddGroup = 6,
    kTextModifyGroup = 7,
    kTextDeleteGroup = 8,
    kTextAddUser = 9,
    kTextDeleteUser = 10,
    kTextEditUser = 11,
    kTextAckAlarm = 20,
    kTextSystemItem = 39,
    kTextStartLive = 42,
    kTextStopLive = 44,
    kTextStartPlayback = 45,
    kTextStopPlayback = 46,
    kTextPlayFile = 47,
    kTextStopFile = 48,
    kTextStartDownload = 50,
    kTextStopDownload = 51,
    kTextStartTalk = 59,
    kTextStopTalk = 60,
    kTextStopLiveOf = 91,
    kTextAddMap = 92,
    kTextDeleteMap = 93,
    kTextModifyMap = 94,
    kTextAddSpot = 95,
    kTextDeleteSpot = 96,
    kTextModifySpot = 97,
    kTextClearSpotAlarm = 98,
    kTextAddZone = 99,
    kTextDeleteZone = 100,
    kTextModifyZone = 101,
    // A change the table has no text of its own for: "configuration
    // change(%1)", with what was changed in the first parameter.
    kTextChange = 125
};

// Looks the operation up and opens its entry: the row, or null when the
// operation changes nothing (or runs inside another operation).
const Row* Begin(const char* szOp);
// Writes the entry (one per noted target) with the call's result and tells
// the log's observers (event 32). No-op for null.
void End(const Row* pRow, int nCode);

// What the running operation acted on: the two parameters of the entry's
// text and the device's name. Each call adds one entry.
void Note(const std::string& strParam1, const std::string& strParam2 = std::string(),
          const std::string& strDevName = std::string());
// Replaces the row's text code for this call (a configuration record's own
// text, for example).
void NoteText(int nTextCode);
// The user the entry is written for when no session is open yet (login).
void NoteUser(const std::string& strUser);
// The running call changes nothing a log should show (a write of what was
// there already): it writes no entry.
void Skip();
// Whether the operation writes the log.
bool Logs(const char* szOp);

// Entries a full disk kept out of the table wait in memory (a bounded
// number) and go in with the next entry that finds space; the loss is
// logged and said once to the session (event 107, SHOW_ERROR_OPERATION_LOG).
// Says it now when it is owed and the session's main window hears it.
void TellHeldEntries();
// Writes the waiting entries now: 0 when none waits any more.
int WriteHeldEntries();
size_t HeldEntryCount();
// The service ends (or its store is replaced): what still waits is lost, logged.
void DropHeldEntries();

// Condition text of the log search to SQL with bound values: 0, or 2 when
// the text is not a condition of the log's columns.
struct Value
{
    bool bInt = false;
    long long nInt = 0;
    std::string strText;
};
struct Query
{
    std::string strWhere; // empty, or an expression over the table oplog
    std::vector<Value> values;
    // Every clause reads columns the kept counts carry (oplog_counts), the
    // time by one BETWEEN whose two values are at nTimeValue.
    bool bCounted = true;
    int nTimeValue = -1;
};
int ParseCondition(const std::string& strCondition, Query& oQuery);

} // namespace OpLog
} // namespace Svc
