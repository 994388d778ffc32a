#pragma once
// Module capabilities of the simulated server, the session user's
// permissions and the recorders' disks: the switches the test control turns.

#include <memory>

namespace Svc {

namespace Users {
struct UserRights;
}

// Capability ids are 0..24; false for an unknown id.
bool SetUiCapability(int nCapability, bool bOn);
// Overrides what the user's level grants, until the store is reset.
void SetPermissionOverride(int nPermission, bool bOn);
void ClearPermissionOverrides();
// Whether the session user holds a permission (overrides included);
// false without a session.
bool HoldsPermission(int nPermission);
// The rights the session user holds on a camera, as the channel record's
// rights word carries them: bit 0 live view, bit 1 playback, bit 2 download.
unsigned int SessionChannelRights(long long lChnId);

// The session user's rights on cameras taken once for a read of many: the
// same answers as SessionChannelRights, Users::SessionSeesCamera and
// Users::SessionMaySteer, without their look-ups and locks per camera.
class SessionCameraRights
{
public:
    SessionCameraRights();
    bool HasSession() const { return m_rights != nullptr; }
    unsigned int Of(long long lChnId) const;
    bool Sees(long long lChnId) const;
    bool MaySteer(long long lChnId) const;

private:
    std::shared_ptr<const Users::UserRights> m_rights;
    // Test overrides of live view and playback: -1 none, else 0 or 1.
    int m_live = -1;
    int m_playback = -1;
};

// Takes every disk out of the site's recorders and raises event 101;
// false when there was none left.
bool RemoveAllDisks();

} // namespace Svc
