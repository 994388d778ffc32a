#include "PageMarks.h"

#include "Store.h"

#include <algorithm>

namespace Svc {

bool PageMarks::Find(const std::string& strSearch, long long nStart, PageMark& oMark)
{
    if (nStart <= 0)
        return false;
    const int generation = Store::Instance().Generation();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Kept& k : m_kept)
        if (k.nGeneration == generation && k.mark.nNext == nStart && k.strSearch == strSearch) {
            oMark = k.mark;
            return true;
        }
    return false;
}

void PageMarks::Keep(const std::string& strSearch, long long nStart, const PageMark& oMark)
{
    const int generation = Store::Instance().Generation();
    std::lock_guard<std::mutex> lock(m_mutex);
    // The mark this page followed is used up, and one an earlier read of
    // this page left is stale (the rows before it may have changed since);
    // marks of an older store go.
    m_kept.erase(std::remove_if(m_kept.begin(), m_kept.end(),
                                [&](const Kept& k) {
                                    return k.nGeneration != generation
                                           || (k.strSearch == strSearch && (k.mark.nNext == nStart || k.mark.nNext == oMark.nNext));
                                }),
                 m_kept.end());
    if (oMark.nNext < 0)
        return;
    if (m_kept.size() >= kKept)
        m_kept.erase(m_kept.begin());
    m_kept.push_back({strSearch, generation, oMark});
}

} // namespace Svc
