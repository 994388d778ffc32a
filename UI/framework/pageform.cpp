/*
 * Runs queued page parts one per Step, in the order given, and hands over to BuildStep once the
 * queue is empty.
 */
#include "pageform.h"

#include <iterator>

PageForm::PageForm(QWidget* parent) : WaitTaskWidget(parent, true, false) {}

bool PageForm::Step()
{
    if (m_listParts.empty())
        return BuildStep();
    // Off the queue before it runs, so a Step called from inside the part cannot run it twice.
    PageParts::Part part = std::move(m_listParts.front());
    m_listParts.pop_front();
    PageParts::Collect nested;
    part();
    // A part's own parts come before the next one, as if made at once.
    std::vector<PageParts::Part> more = nested.Take();
    m_listParts.insert(m_listParts.begin(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return true;
}

void PageForm::AddParts(std::vector<PageParts::Part> vecParts)
{
    m_listParts.insert(m_listParts.end(), std::make_move_iterator(vecParts.begin()),
                       std::make_move_iterator(vecParts.end()));
}
