#pragma once
// What a user may do, as the user records store it: menu permissions and,
// per resource permission, a set of cameras or devices. The session user's
// rights are read from the store once per change of the users and cached;
// every call after a change sees the new rights.

#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;
class CUserBean;

namespace Svc {
namespace Users {

// Normal codes of the permissions the facade checks by itself.
enum Code
{
    kLive = 100,
    kPtz = 101,
    kSnapshot = 102,
    kLocalRecord = 103,
    kLocalPlayback = 200,
    kRemotePlayback = 201,
    kDownload = 202,
    kTwoWayAudio = 500,
    kExit = 1101,
};

struct ResourceSet
{
    // The seeded operator's rights cover every camera, also those added later.
    bool bAll = false;
    std::set<long long> ids;
};

struct UserRights
{
    long long lUserId = 0;
    std::string strName;
    int nLevel = 2;
    std::set<int> menu;
    std::map<int, ResourceSet> resources;

    // The permission is granted (menu code, or a resource code with an entry).
    bool Holds(int nCode) const;
    // The permission is granted for that camera or device: administrators'
    // lists name what is withheld, operators' lists what is granted.
    bool Covers(int nCode, long long lResourceId) const;
};

// Capability id and form to the stored normal code; -1 when there is none.
int NormalCode(int nCapability, int nForm);
bool IsMenuCapability(int nCapability);
// The codes a user of a level gets by default.
void DefaultRights(int nLevel, UserRights& oRights);

// Reads a user's rights: 0, 5012 when there is no such user, 1001.
int LoadRights(sqlite3* db, long long lUserId, UserRights& oRights);
// The record as the client sees it (no password); lists of the seeded
// operator's "every camera" are spelled out.
int LoadUserBean(sqlite3* db, long long lUserId, CUserBean& oUser);
// Replaces a user's stored permissions by the record's, inside a write.
int StoreRights(sqlite3* db, long long lUserId, const CUserBean& oUser);

// The session user's rights, or null without a session.
std::shared_ptr<const UserRights> SessionRights();
// Called after every change of users: the next call reads them again.
void RightsChanged();

// Whether the session user sees a camera in the trees: live or playback.
bool SessionSeesCamera(long long lChnId);
// The same for the rights given (null: no session, which sees everything).
bool SeesCamera(const UserRights* pRights, long long lChnId);
bool MaySteer(const UserRights* pRights, long long lChnId);
// Whether the session user may steer the camera (its PTZ right); true
// without a session, for the service's own reads.
bool SessionMaySteer(long long lChnId);

} // namespace Users
} // namespace Svc
