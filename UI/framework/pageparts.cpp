#include "framework/pageparts.h"

#include <utility>

namespace PageParts {

namespace {
// GUI thread only: pages are made there.
Collect* g_pCollecting = nullptr;
} // namespace

void Later(Part fnPart)
{
    if (!fnPart)
        return;
    if (g_pCollecting)
        g_pCollecting->m_vecParts.push_back(std::move(fnPart));
    else
        fnPart();
}

Collect::Collect() : m_pOuter(g_pCollecting)
{
    g_pCollecting = this;
}

Collect::~Collect()
{
    g_pCollecting = m_pOuter;
}

std::vector<Part> Collect::Take()
{
    return std::exchange(m_vecParts, {});
}

} // namespace PageParts
