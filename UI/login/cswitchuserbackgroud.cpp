#include "cswitchuserbackgroud.h"

#include "core/svc.h"

void CSwitchUserBackgroud::OnSwitchInitSvc()
{
    // The result is not used: a session that ended meanwhile is caught when
    // the main window is shown.
    if (CServiceManager* svc = Svc())
        svc->SwitchUserInitialize();
    emit init_finished();
}
