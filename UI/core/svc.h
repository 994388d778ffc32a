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

// Shows the text of a failed call's code as an error note. GUI thread only.
void ShowSvcError(int nCode);
