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

#include "core/svc_for.h"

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

// A failed call's code shown when the user asked for the call, logged
// (SvcWhy::Unasked) when the client made it; answers whether it failed.
// For the code that serves both. GUI thread for a shown one, as ShowSvcError.
bool SvcFailed(int nCode, SvcFor eFor, const char* szFile = __builtin_FILE(), int nLine = __builtin_LINE());

// Why a call's code is kept from the user, in the words the house uses:
//   Teardown  attach/detach or release while a page or window goes away
//   Cleanup   best-effort clean-up after the real work has been told about
//   Replaced  a value the next event or read replaces (polls, status)
//   Event     the page waits for the service's event, which tells the outcome
//   Noted     the page's own note says the call failed, without the code
//   Unasked   a call the client makes on its own account (a restore, a
//             refresh after an event, a timer, a sequence's step): the user
//             asked for nothing and can do nothing about it
enum class SvcWhy
{
    Teardown,
    Cleanup,
    Replaced,
    Event,
    Noted,
    Unasked
};

// A call's code the page keeps from the user on purpose. Written out with
// its reason, so that a code dropped by mistake ([[nodiscard]] stops the
// build) stands apart from these. A failure goes to the log with its
// reason and the caller's place; any thread.
void SvcCodeNotShown(int nCode, SvcWhy eWhy, const char* szFile = __builtin_FILE(), int nLine = __builtin_LINE());
