#include "cswitchuserbackgroud.h"

#include "core/svc.h"

void CSwitchUserBackgroud::OnSwitchInitSvc()
{
    // A session that ended meanwhile is caught when the main window is
    // shown.
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->SwitchUserInitialize(), SvcWhy::Event);
    emit init_finished();
}
