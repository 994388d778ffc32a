/*
 * Later hands a part to the innermost living Collect, or runs it on the spot when there is none.
 * The Collect objects form a stack through g_pCollecting and m_pOuter, and Take passes the kept
 * parts to whoever will run them. TabAfter mends the Tab order for widgets made late.
 */
#include "framework/pageparts.h"

#include <QtWidgets/QWidget>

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
    // Collects must end in the reverse order of their making; parts not taken by then are dropped
    // unrun.
    g_pCollecting = m_pOuter;
}

namespace {

bool TakesTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The widgets of pRoot (itself included) Tab reaches, in the window's order.
std::vector<QWidget*> TabWidgets(QWidget* pRoot)
{
    std::vector<QWidget*> list;
    QWidget* w = pRoot;
    do {
        if (TakesTab(w) && (w == pRoot || pRoot->isAncestorOf(w)))
            list.push_back(w);
        w = w->nextInFocusChain();
    } while (w && w != pRoot);
    return list;
}

} // namespace

void TabAfter(QWidget* pAfter, QWidget* pPart)
{
    if (!pAfter || !pPart)
        return;
    const std::vector<QWidget*> moved = TabWidgets(pPart);
    if (moved.empty())
        return;
    std::vector<QWidget*> anchors = TabWidgets(pAfter);
    QWidget* prev = anchors.empty() ? nullptr : anchors.back();
    // Widgets of pPart are skipped: they are about to move, so none can be the anchor.
    for (QWidget* w = pAfter->previousInFocusChain(); !prev && w && w != pAfter; w = w->previousInFocusChain())
        if (TakesTab(w) && w != pPart && !pPart->isAncestorOf(w))
            prev = w;
    if (!prev)
        return;
    for (QWidget* w : moved) {
        // Each moved widget anchors the next: X and Y after P give P, X, Y.
        QWidget::setTabOrder(prev, w);
        prev = w;
    }
}

std::vector<Part> Collect::Take()
{
    return std::exchange(m_vecParts, {});
}

} // namespace PageParts
