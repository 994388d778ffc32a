// The tree model's keyword filter and the rows it hides (framework/treemodel.h).
#include "framework/treemodel.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QTreeView>

namespace {

// Clearing a keyword tells the view about this many hidden rows at once;
// past it, rows under closed nodes are told in turns of the event loop,
// none longer than kShowRowsSliceMs.
const int kRowsShownAtOnce = 2048;
const int kShowRowsSliceMs = 8;

} // namespace

bool TreeModel::IsHidden(const TreeItem* pItem) const
{
    return pItem && pItem->m_filtered;
}

void TreeModel::SyncView(TreeItem* pItem)
{
    for (TreeItem* child : qAsConst(pItem->children)) {
        const bool hidden = child->m_filtered;
        if (hidden != m_viewHidden.contains(child)) {
            if (hidden)
                m_viewHidden.insert(child);
            else
                m_viewHidden.remove(child);
            m_view->setRowHidden(child->Row(), IndexOf(pItem), hidden);
        }
        // Under a hidden row the view shows nothing: its rows are put right
        // once it shows again.
        if (!hidden)
            SyncView(child);
    }
}

void TreeModel::ShowSubtree(TreeItem* pItem)
{
    for (TreeItem* child : qAsConst(pItem->children)) {
        child->m_filtered = false;
        ShowSubtree(child);
    }
    if (m_checkable && pItem != m_root && pItem->HasChild()) {
        const bool all = ChildrenAllChecked(pItem);
        if (all != IsChecked(pItem)) {
            SetChecked(pItem, all);
            m_filterChecked.append(pItem);
        }
    }
}

bool TreeModel::FilterChildren(TreeItem* pItem, const QString& strKeyword, bool bAncestorMatched)
{
    bool anyShown = false;
    for (TreeItem* child : qAsConst(pItem->children)) {
        const QModelIndex idx = createIndex(child->Row(), 0, child);
        const bool matched = bAncestorMatched || data(idx, Qt::DisplayRole).toString().indexOf(strKeyword, 0, Qt::CaseInsensitive) != -1;
        bool shown;
        if (matched) {
            child->m_filtered = false;
            ShowSubtree(child);
            shown = true;
        } else {
            shown = FilterChildren(child, strKeyword, false);
            child->m_filtered = !shown;
        }
        anyShown = anyShown || shown;
        if (!matched && m_checkable && child->HasChild()) {
            const bool all = ChildrenAllChecked(child);
            if (all != IsChecked(child)) {
                SetChecked(child, all);
                m_filterChecked.append(child);
            }
        }
    }
    return anyShown;
}

void TreeModel::SetFilterText(const QString& strKeyword)
{
    if (!m_filterActive && !strKeyword.isEmpty()) {
        m_filterActive = true;
        m_preFilterExpanded = m_expandedItems;
    }
    m_filterChecked.clear();
    FilterChildren(m_root, strKeyword, false);
    if (strKeyword.isEmpty() && m_filterActive) {
        EndFilter();
    } else if (m_view && strKeyword.isEmpty()) {
        // Every row shows: only the hidden ones need telling.
        ShowRows(nullptr);
    } else if (m_view) {
        SyncView(m_root);
    }
    // A view looks each reported row up; past a few rows one report of the
    // top level and a repaint cost less than thousands of lookups.
    if (m_filterChecked.size() <= 32) {
        for (TreeItem* item : qAsConst(m_filterChecked)) {
            const QModelIndex idx = IndexOf(item);
            emit dataChanged(idx, idx, {Qt::CheckStateRole});
        }
    } else if (m_root->HasChild()) {
        emit dataChanged(index(0, 0), index(m_root->ChildCount() - 1, 0), {Qt::CheckStateRole});
        Repaint();
    }
    m_filterChecked.clear();
    if (!strKeyword.isEmpty() && m_view)
        m_view->expandAll();
}

QSet<TreeItem*> TreeModel::OpenAfterFilter() const
{
    QSet<TreeItem*> keep = m_preFilterExpanded;
    TreeItem* current = m_view ? GetCurItem() : nullptr;
    for (TreeItem* p = current ? current->parent : nullptr; p && p != m_root; p = p->parent)
        keep.insert(p);
    return keep;
}

// On a large tree the keyword opens tens of thousands of rows and hides as
// many, and laying them all out again once it is cleared would hold the GUI
// thread. The view goes back to the user's own open nodes and the way to the
// current one, and is told at once about the hidden rows it lays out; past a
// few thousand, the rest (under closed nodes) follow in turns of the event
// loop, or at once under a node opened meanwhile.
void TreeModel::EndFilter()
{
    const QSet<TreeItem*> keep = OpenAfterFilter();
    m_preFilterExpanded.clear();
    m_filterActive = false;
    if (!m_view)
        return;
    {
        // Not a report per node the keyword opened: all are closed now.
        const QSignalBlocker quiet(m_view);
        m_view->collapseAll();
    }
    for (TreeItem* item : qAsConst(m_expandedItems))
        item->expanded = false;
    m_expandedItems.clear();
    ++m_stateVersion;
    const bool inTurns = m_viewHidden.size() > kRowsShownAtOnce;
    if (inTurns) {
        ShowRowsUnder(m_root);
        for (TreeItem* item : keep)
            ShowRowsUnder(item);
    } else {
        ShowRows(nullptr);
    }
    // With rows just told, the view lays out once, not at every node opened.
    for (TreeItem* item : keep)
        m_view->expand(IndexOf(item));
    if (TreeItem* current = GetCurItem())
        m_view->scrollTo(IndexOf(current));
    if (!m_viewHidden.isEmpty() && !m_showRowsPending) {
        m_showRowsPending = true;
        QTimer::singleShot(0, this, &TreeModel::ShowPendingRows);
    }
}

void TreeModel::ShowPendingRows()
{
    if (!m_showRowsPending)
        return;
    m_showRowsPending = false;
    // A new keyword put the view right where it shows rows; what is left
    // lies under hidden nodes and waits for the next clearing.
    if (m_filterActive || !m_view)
        return;
    QElapsedTimer slice;
    slice.start();
    if (!ShowRows(&slice)) {
        m_showRowsPending = true;
        QTimer::singleShot(0, this, &TreeModel::ShowPendingRows);
    }
}

bool TreeModel::ShowRows(const QElapsedTimer* pSlice)
{
    int told = 0;
    for (auto it = m_viewHidden.begin(); it != m_viewHidden.end();) {
        const TreeItem* item = *it;
        if (item->m_filtered) {
            ++it;
            continue;
        }
        m_view->setRowHidden(item->Row(), IndexOf(item->parent), false);
        it = m_viewHidden.erase(it);
        if (pSlice && ++told % 256 == 0 && pSlice->elapsed() >= kShowRowsSliceMs)
            return it == m_viewHidden.end();
    }
    return true;
}

void TreeModel::ShowRowsUnder(TreeItem* pItem)
{
    for (TreeItem* child : qAsConst(pItem->children))
        if (!child->m_filtered && m_viewHidden.remove(child))
            m_view->setRowHidden(child->Row(), IndexOf(pItem), false);
}
