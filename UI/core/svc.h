#pragma once
// How the client calls the service. Every page and dialog reaches the facade
// through Svc() and tells the user about a failed call with ShowSvcError:
//
//   CServiceManager* svc = Svc();
//   const int rc = svc ? svc->ViewDeleteElement(id) : kSvcMissing;
//   if (rc != SVC_OK) {
//       ShowSvcError(rc);
//       return;
//   }
//
// The facade is gone only under the test control or after shutdown; a call
// that could not be made answers kSvcMissing, never success.

#include "ServiceManager.h"
#include "SvcResult.h"

// The answer of a call made while the facade is gone.
constexpr int kSvcMissing = SVC_ERR_SYSTEM_FAILED;

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The device a channel belongs to. The service keeps the device id in a
// channel id's low 32 bits and reads it back sign-extended; zero-extending
// misses every device whose id has the top bit of that half set.
inline DEV_ID SvcDeviceOfChannel(CHN_ID lChnId)
{
    return static_cast<DEV_ID>(static_cast<qint32>(static_cast<quint32>(lChnId & 0xffffffffLL)));
}

// Shows the text of a failed call's code as an error note. GUI thread only.
void ShowSvcError(int nCode);
// Shows a failed call's code and answers true; a success shows nothing and
// answers false. From another thread the note is shown on the GUI thread.
bool ShowSvcFailure(int nCode);

// Why a call's code is kept from the user, in the words the house uses:
//   Teardown  attach/detach or release while a page or window goes away
//   Cleanup   best-effort clean-up after the real work has been told about
//   Replaced  a value the next event or read replaces (polls, status)
//   Event     the page waits for the service's event, which tells the outcome
//   Noted     the page's own note says the call failed, without the code
enum class SvcWhy
{
    Teardown,
    Cleanup,
    Replaced,
    Event,
    Noted
};

// A call's code the page keeps from the user on purpose. Written out with
// its reason, so that a code dropped by mistake ([[nodiscard]] stops the
// build) stands apart from these.
inline void SvcCodeNotShown(int /*nCode*/, SvcWhy /*eWhy*/) {}
