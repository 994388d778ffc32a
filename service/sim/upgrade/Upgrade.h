#pragma once

namespace Svc {
namespace Upgrade {

// Stops a running download and look-up and forgets the update state (the
// service is cleaned up).
void Shutdown();

} // namespace Upgrade
} // namespace Svc
