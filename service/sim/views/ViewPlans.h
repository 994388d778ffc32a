#pragma once
// The runs of view sequence plans: which plan plays on which screen (play
// area) of the client, and the thread that switches those screens from view
// to view on the service clock. Runs belong to the session: a logout or a
// stop of the service ends them; the plans themselves are stored.

namespace Svc {
namespace ViewPlans {

void StartRunner();
void StopRunner();

} // namespace ViewPlans
} // namespace Svc
