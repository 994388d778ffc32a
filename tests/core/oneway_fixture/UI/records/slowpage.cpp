// A page that counts its records where the GUI thread is: the check of
// the tree must find it.
#include "records/slowpage.h"

void SlowPage::Query()
{
    CServiceManager* svc = Svc();
    unsigned int total = 0;
    const int rc = svc ? svc->AlarmQueryElement(m_cond, total) : kSvcMissing;
    ShowTotal(rc, total);
}
