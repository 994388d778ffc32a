#pragma once
// Who may call an operation: the rows of the service's one rights table
// (RightsTable.cpp) and the check every facade operation runs before its
// body (Run in Control.h). An operation without a row needs nothing beyond
// what its body checks itself.
// The check reads the session's capabilities and the user's rights, so it
// is defined above the modules (facade/Rights.cpp).

#include <climits>
#include <cstddef>

namespace Svc {

// What a row asks of the caller.
struct Need
{
    enum Kind
    {
        Open,        // anybody, also before login
        Session,     // a logged-in user
        Permission,  // a logged-in user holding permission nValue (or nOther, when set)
        Permissions, // a logged-in user holding both permissions nValue and nOther
        Level,       // a logged-in user of level nValue or above (USER_LEVEL_*: 0 is the highest)
        Channel      // a logged-in user whose right nValue (a code of the user editor's
                     // permission table, 101 PTZ control) covers the channel the
                     // operation's key names
    };
    Kind eKind;
    int nValue;
    int nOther;
};

constexpr Need kOpen{Need::Open, 0, -1};
constexpr Need kSession{Need::Session, 0, -1};
constexpr Need Perm(int nPermission) { return {Need::Permission, nPermission, -1}; }
constexpr Need PermEither(int nPermission, int nOther) { return {Need::Permission, nPermission, nOther}; }
constexpr Need PermBoth(int nPermission, int nOther) { return {Need::Permissions, nPermission, nOther}; }
constexpr Need LevelOrAbove(int nLevel) { return {Need::Level, nLevel, -1}; }
constexpr Need OnChannel(int nCode) { return {Need::Channel, nCode, -1}; }

// The key of a row that holds for every value of the operation's key argument.
constexpr long long kAnyKey = LLONG_MIN;

struct RightRow
{
    const char* szOp;
    long long nKey; // kAnyKey, or the value of the operation's first integer argument
    Need need;
};

// The table, in the order it is written.
const RightRow* RightsTable(size_t& nCount);

// 0 when the session may call the operation with that key, 2022 without a
// session where one is needed, 2025 when the user lacks the right. nKey
// kAnyKey (what Run passes) selects the operation's row without a key; an
// operation whose row asks for a right on a channel passes the channel
// (RunKeyed).
int CheckRights(const char* szOp, long long nKey);

// The row CheckRights applies, or null when the operation has none.
const RightRow* FindRight(const char* szOp, long long nKey);

// Whether the session may call the operation with that key, asked without
// a call (what a window offers its user); logs nothing.
bool Allows(const char* szOp, long long nKey);

// Rights inside an operation, beside its row: what the body asks for some
// objects only. Changing or removing a recording lock another user made
// (locks are evidence) needs more than the playback and download rights.
extern const Need kChangeOthersLocks;
// Steering a dome, its presets, routes and guard: the PTZ right on the
// channel. Operations that reach the dome through a window check it on the
// window's channel.
extern const Need kSteerDome;
// Like CheckRights for one need: 0, 2022 without a session, 2025. nKey is
// the channel a Channel need is asked for (kAnyKey: any channel).
int CheckNeed(const Need& need, const char* szWhat, long long nKey = kAnyKey);

} // namespace Svc
