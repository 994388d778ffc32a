#pragma once
// The simulated cloud behind the cloud-device pages: accounts (passwords
// kept only as hashes), devices bound to an account by their register code,
// local names, sharing between accounts, and the site's managed subset.
// A managed cloud device is a device of the site under the same id.


#include <QtCore/QJsonObject>

#include <list>
#include <string>

class CDeviceBean;

struct sqlite3;

namespace Svc {
namespace MyCloud {

// Most devices one account may own, and most cloud devices the site manages.
const int kMaxOwnDevices = 1024;
const int kMaxManaged = 64;
// The user-rights entries a sharing may carry.
extern const char* const kShareRights;

// The cloud's answers to the device operations (core/CloudHooks.h).
// Binds the device with oDev.strRegCode to the logged-in account under
// oDev.strName; fills oDev.lDevId.
int AddByRegisterCode(CDeviceBean& oDev);
// Takes the logged-in account's own devices among the ids out of the account
// (and out of the site, when managed); the other ids go to listRest.
int RemoveOwnDevices(const std::list<long long>& listDevId, std::list<long long>& listRest);
// True for a device the cloud knows (its web page is the cloud's).
bool IsCloudDevice(sqlite3* pDb, long long lDevId);
// The web page of a cloud device is the cloud's, at a fixed https address
// without credentials; this build opens none and answers 4.
int OpenDeviceWebPage(long long lDevId);
// The account logs out (service stop, store reset).
void Forget();
// The accounts, devices and sharings of the site description.
int SeedSite(sqlite3* pDb, const QJsonObject& root);

} // namespace MyCloud
} // namespace Svc
