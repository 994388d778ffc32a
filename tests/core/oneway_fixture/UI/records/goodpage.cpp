// A page that searches on the record kit's worker, a search function
// called only there, and an export thread's own search: none of them is
// a search on the GUI thread.
#include "records/goodpage.h"

namespace {

Answer Count(const CAlarmQueryCond& oCond)
{
    Answer a;
    CServiceManager* svc = Svc();
    a.nCode = svc ? svc->AlarmQueryElement(oCond, a.nTotal) : kSvcMissing;
    return a;
}

} // namespace

void GoodPage::Query()
{
    const CAlarmQueryCond cond = m_cond;
    RecordKit::Search(
        this, [cond] { return Count(cond); }, [this](const Answer& a) { ShowTotal(a.nCode, a.nTotal); });
}

void GoodPage::QueryPage()
{
    const CAlarmQueryCond cond = m_cond;
    RecordKit::Search(
        this,
        [cond] {
            PageAnswer a;
            CServiceManager* svc = Svc();
            a.nCode = svc ? svc->AlarmQueryElement(cond, a.listPage) : kSvcMissing;
            return a;
        },
        [this](const PageAnswer& a) { ShowPage(a); });
}

void GoodExportThread::DoExport()
{
    unsigned int count = 0;
    if (Svc()->LogQueryElement(strCondition.toUtf8().constData(), count) == 0)
        WriteAll(count);
}
