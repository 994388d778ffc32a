#pragma once
// The cloud's part in the device operations: a cloud device added by its
// register code, the account's own devices deleted, a cloud device's web
// page. The cloud keeps the devices it manages in the device store, so it
// stands above the devices; their operations ask through these, and the
// cloud installs the answers when it loads (cloud/MyCloud.cpp).

#include <functional>
#include <list>

class CDeviceBean;
struct sqlite3;

namespace Svc {
namespace CloudHooks {

struct Answers
{
    std::function<int(CDeviceBean&)> addByRegisterCode;
    std::function<int(const std::list<long long>&, std::list<long long>&)> removeOwnDevices;
    std::function<bool(sqlite3*, long long)> isCloudDevice;
    std::function<int(long long)> openDeviceWebPage;
};
void Install(Answers answers);

// A device type the add dialog passes for a cloud device (36865..36871).
bool IsCloudKind(int nDevType);
// Binds the device with oDev.strRegCode to the logged-in account under
// oDev.strName; fills oDev.lDevId.
int AddByRegisterCode(CDeviceBean& oDev);
// Takes the logged-in account's own devices among the ids out of the account
// (and out of the site, when managed); the other ids go to listRest.
int RemoveOwnDevices(const std::list<long long>& listDevId, std::list<long long>& listRest);
// True for a device the cloud knows (its web page is the cloud's).
bool IsCloudDevice(sqlite3* pDb, long long lDevId);
// The web page of a cloud device.
int OpenDeviceWebPage(long long lDevId);

} // namespace CloudHooks
} // namespace Svc
