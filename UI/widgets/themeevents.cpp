#include "themeevents.h"

#include "core/svc.h"

#include <QtCore/QMetaType>

Q_DECLARE_METATYPE(CEventBean*)

namespace ThemeEvents {

void Attach(IObserver<CEventBean>* pObserver)
{
    // Queued hand-overs of the event copy need the pointer type registered.
    static const int s_type = qRegisterMetaType<CEventBean*>("CEventBean*");
    Q_UNUSED(s_type);
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->AttachServiceEvent(pObserver, static_cast<tagEventGroup>(kThemeGroup)));
}

void Detach(IObserver<CEventBean>* pObserver)
{
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->DetachServiceEvent(pObserver, static_cast<tagEventGroup>(kThemeGroup)), SvcWhy::Teardown);
}

} // namespace ThemeEvents
