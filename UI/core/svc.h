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

// A call's code the page keeps from the user on purpose: its note says only
// that the call failed, or the page waits for the service's event instead.
// Written out, so that a code dropped by mistake stands apart from these.
inline void SvcCodeNotShown(int /*nCode*/) {}
