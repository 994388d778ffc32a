#pragma once
// Each test process runs on its own data folder and runtime folder, with the
// service's test control on.

#include <QtCore/QString>
#include <string>

namespace TestEnv {

// The sanitizers make the client several times slower: limits on waiting
// for the client itself (its start, the main window after a login) are
// stretched by this much under them. Never used for waits on the service's
// simulated clock.
constexpr int kSlowFactor =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    5;
#else
    1;
#endif

// Before the application object: temporary folders and environment.
void PrepareProcess();
// The temporary data folder of this process (ends with a separator).
QString DataDir();
// The folder holding the built client, its libraries and res/.
QString BinDir();
// Stops the service, builds a fresh simulated site from the fixture and starts it.
// Tests of a module start, unless they ask, from a site nobody has set up yet.
int FreshService(const std::string& strFixture = "default", bool bOperatorSetup = false);
// Logs in as the given site user and subscribes to pushed information, as
// the client does (the service must be started).
int Login(const std::string& strUser = "admin");
// The password the default fixture gives a user.
std::string PasswordOf(const std::string& strUser);
// The service's log file of this process.
QString ReadServiceLog();

// The id of the site's device of this name; -1 when there is none.
long long DeviceId(const std::string& strName);
// Channel ids carry kind and index above their device's id.
long long ChannelId(long long lDevId, int nKind, int nIndex);
// Deletes the vehicle monitoring tasks that watch a library (the site's
// own watch both of its libraries), so that the library may go: the
// service's code.
int DropVehicleTasksOf(long long lLibId);
// The plate of the first vehicle of the site's vehicle library of this
// name ("Blacklist", "Staff cars"); empty when there is none.
std::string FirstPlateOf(const std::string& strLibrary);
// The id of the site's n-th wall (1 the first of the description): wall ids
// start above 2^32.
constexpr long long SiteWall(int n)
{
    return (1LL << 32) + n;
}

// The default site's recorder and dome that alarm linkage is set on; a test
// class derives from it and calls StartDefaultSite() in init().
struct DefaultSite
{
    long long nvr = -1;     // "NVR Building A"
    long long dome = -1;    // "Lobby PTZ Dome"
    long long domeCam = -1; // the dome's camera

    // A fresh default site with admin logged in: 0, or what failed (the
    // start's or the login's code, -1 when a device is missing).
    int StartDefaultSite();
};

} // namespace TestEnv
