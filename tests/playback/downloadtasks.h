#pragma once
// The download tasks the service reports as created, gathered from its task
// events (they arrive on the service's threads).

#include "beans/Av.h"
#include "Observer.h"
#include "SvcEvents.h"

#include <mutex>
#include <vector>

class DownloadTasks : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* e) override
    {
        if (e->nType != SVC_EVENT_BACKGROUND_TASK || e->lParam3 != 1 || !e->lParam2)
            return;
        const auto* t = reinterpret_cast<const CDownloadTaskBean*>(e->lParam2);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Tasks of earlier sessions the service lists again were not created now.
        if (t->nState == 3 && t->nReserved8 == 0)
            m_created.push_back(*t);
    }
    std::vector<CDownloadTaskBean> Created()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_created;
    }

private:
    std::mutex m_mutex;
    std::vector<CDownloadTaskBean> m_created;
};
