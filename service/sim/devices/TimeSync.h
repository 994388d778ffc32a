#pragma once
// Automatic time synchronisation of the site's devices (record 201), on a
// thread of the service: started with it, stopped before its store closes.

namespace Svc {
namespace Devices {

void StartTimeSync();
void StopTimeSync();

} // namespace Devices
} // namespace Svc
