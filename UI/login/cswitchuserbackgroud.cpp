#include "cswitchuserbackgroud.h"

#include "ServiceManager.h"

void CSwitchUserBackgroud::OnSwitchInitSvc()
{
    // The result is not used: a session that ended meanwhile is caught when
    // the main window is shown.
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->SwitchUserInitialize();
    emit init_finished();
}
