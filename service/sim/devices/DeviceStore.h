#pragma once
// Reading devices, channels and organisations out of the store, shared by the
// device and organisation operations and by the test control.


#include <cstdint>
#include <string>

class CChannelBean;
class CDeviceBean;

struct sqlite3;

namespace Svc {

class Stmt;
class SessionCameraRights;

namespace Devices {

// Columns every channel query selects, in the order FillChannel reads them.
// Needs "channels c JOIN devices d ON d.id=c.device_id".
extern const char* const kChannelColumns;

bool IsOnline(int nStatus);
// The status of a device nothing answers for at its address ("Request timed out.").
const int kStatusNoAnswer = 5023;
// Whether the site's network has a device at the address.
int NetworkAnswers(sqlite3* pDb, const std::string& strAddress, bool& bAnswers);

// A channel id carries its device id in its low 32 bits (sign-extended).
inline long long DeviceOfChannel(long long lChnId)
{
    return static_cast<long long>(static_cast<int32_t>(static_cast<uint32_t>(lChnId & 0xffffffffLL)));
}

// 0, nNotFound when there is no such device, 1001 when the store failed.
int LoadDevice(sqlite3* pDb, long long lDevId, CDeviceBean& oDev, int nNotFound = 8);
// False when there is no such device or the store failed.
bool ReadDevice(sqlite3* pDb, long long lDevId, CDeviceBean& oDev);
void FillDevice(const Stmt& st, CDeviceBean& oDev);
extern const char* const kDeviceColumns;
void FillChannel(const Stmt& st, CChannelBean& oChn);
// The same with the session's rights taken once for a read of many channels.
void FillChannel(const Stmt& st, CChannelBean& oChn, const SessionCameraRights& rights);
// 0, nNotFound when there is no such channel, 1001 when the store failed.
int LoadChannel(sqlite3* pDb, long long lChnId, CChannelBean& oChn, int nNotFound = 2018);
// False when there is no such channel or the store failed.
bool ReadChannel(sqlite3* pDb, long long lChnId, CChannelBean& oChn);

// How far a device's clock is off (seconds) until it is synchronised.
int InitialClockDrift(long long lDevId);

// Seconds the device's clock is off from the service clock (0 when unknown).
long long ClockOffset(long long lDevId);

// Restarting devices come back from a thread of the service, started with
// it (for restarts under way when it stopped) and stopped before its store.
void ResumeRestarts();
void StopRestarts();

// The fields of the live channel tree kept beside the device record: its
// parent device, its "#n" number there and whether it is being refreshed.
// 0, or 1001 when the store could not be read.
int FillTreeFields(sqlite3* pDb, CDeviceBean& oDev);

// A new device id from the sequence no id is given twice from (0 when the
// store failed); the cloud takes its devices' ids from it too, so a cloud
// device keeps its id when the site manages it.
long long ReserveDeviceId(sqlite3* pDb);
// Puts a cloud device into the site under its own id: in the first
// organisation and the default camera group, with nChannels video channels.
int InsertCloudDevice(sqlite3* pDb, const CDeviceBean& oDev, int nChannels);
// Removes a device and whatever still names its channels (no events).
int RemoveDeviceRows(sqlite3* pDb, long long lDevId);

// Test control: stores a device's status and reports it (events 0, 34, 35).
int SetDeviceStatus(long long lDevId, int nStatus);

// True once every device found by a discovery has been announced.
bool WaitDiscoveryIdle(int nTimeoutMs);

} // namespace Devices
} // namespace Svc
