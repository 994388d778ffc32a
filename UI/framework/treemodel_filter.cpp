// The tree model's keyword filter and the rows it hides (framework/treemodel.h).
#include "framework/treemodel.h"

#include <QtCore/QItemSelectionModel>
#include <QtCore/QTimer>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// Persistent indexes of rows the view no longer keeps let go of in a turn
// (about half a millisecond).
const size_t kRowRefsReleasedPerTurn = 512;

} // namespace

bool TreeModel::IsHidden(const TreeItem* pItem) const
{
    return pItem && pItem->m_hiddenMark == m_hiddenMark;
}

void TreeModel::SetHidden(TreeItem* pItem, bool bHidden)
{
    pItem->m_hiddenMark = bHidden ? m_hiddenMark : 0;
}

// Every node hidden carries the current mark: a new mark shows them all at
// once. (When the marks come round again, old ones are wiped first.)
void TreeModel::ShowAllNodes()
{
    if (++m_hiddenMark != 0)
        return;
    QList<TreeItem*> all;
    GetChildItems(nullptr, all);
    for (TreeItem* item : qAsConst(all))
        item->m_hiddenMark = 0;
    m_hiddenMark = 1;
}

void TreeModel::SyncView(TreeItem* pItem)
{
    for (TreeItem* child : qAsConst(pItem->children)) {
        const bool hidden = IsHidden(child);
        if (hidden != (child->m_viewHiddenMark == m_viewHiddenMark)) {
            child->m_viewHiddenMark = hidden ? m_viewHiddenMark : 0;
            m_view->setRowHidden(child->Row(), IndexOf(pItem), hidden);
        }
        HoldRow(child); // hidden, or shown and opened by the keyword
        // Under a hidden row the view shows nothing: its rows are put right
        // once it shows again.
        if (!hidden)
            SyncView(child);
    }
}

void TreeModel::HoldRow(TreeItem* pItem)
{
    if (pItem->m_heldMark == m_viewHiddenMark)
        return;
    pItem->m_heldMark = m_viewHiddenMark;
    m_heldRowRefs.emplace_back(IndexOf(pItem));
}

void TreeModel::ForgetViewHidden()
{
    if (++m_viewHiddenMark == 0) {
        QList<TreeItem*> all;
        GetChildItems(nullptr, all);
        for (TreeItem* item : qAsConst(all)) {
            item->m_viewHiddenMark = 0;
            item->m_heldMark = 0;
        }
        m_viewHiddenMark = 1;
    }
    if (m_heldRowRefs.empty())
        return;
    if (m_rowRefsToRelease.empty())
        m_rowRefsToRelease.swap(m_heldRowRefs);
    else
        std::move(m_heldRowRefs.begin(), m_heldRowRefs.end(), std::back_inserter(m_rowRefsToRelease));
    std::vector<QPersistentModelIndex>().swap(m_heldRowRefs);
    ReleaseRowRefs(0);
}

void TreeModel::ReleaseRowRefs(size_t nCount)
{
    for (; nCount > 0 && !m_rowRefsToRelease.empty(); --nCount)
        m_rowRefsToRelease.pop_back();
    if (m_rowRefsToRelease.empty()) {
        std::vector<QPersistentModelIndex>().swap(m_rowRefsToRelease);
        return;
    }
    if (m_releaseQueued)
        return;
    m_releaseQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_releaseQueued = false;
        ReleaseRowRefs(kRowRefsReleasedPerTurn);
    });
}

void TreeModel::ShowSubtree(TreeItem* pItem)
{
    for (TreeItem* child : qAsConst(pItem->children)) {
        SetHidden(child, false);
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

bool TreeModel::FilterChildren(TreeItem* pItem, const QString& strKeyword, bool bAncestorMatched, bool* pAllChecked)
{
    bool anyShown = false;
    bool allChecked = true;
    for (TreeItem* child : qAsConst(pItem->children)) {
        const QModelIndex idx = createIndex(child->Row(), 0, child);
        const bool matched = bAncestorMatched || data(idx, Qt::DisplayRole).toString().indexOf(strKeyword, 0, Qt::CaseInsensitive) != -1;
        bool shown;
        bool checkedUnfiltered;
        if (matched) {
            SetHidden(child, false);
            ShowSubtree(child);
            shown = true;
            checkedUnfiltered = IsChecked(child); // nothing below it is hidden
        } else {
            bool childrenChecked = true;
            shown = FilterChildren(child, strKeyword, false, &childrenChecked);
            SetHidden(child, !shown);
            checkedUnfiltered = IsChecked(child);
            if (m_checkable && child->HasChild()) {
                const bool all = ChildrenAllChecked(child);
                if (all != IsChecked(child)) {
                    SetChecked(child, all);
                    m_filterChecked.append(child);
                }
                // What the node goes back to once the keyword is cleared.
                if (all != childrenChecked)
                    m_checksAfterFilter.emplace_back(child, childrenChecked);
                checkedUnfiltered = childrenChecked;
            }
        }
        anyShown = anyShown || shown;
        allChecked = allChecked && checkedUnfiltered;
    }
    if (pAllChecked)
        *pAllChecked = allChecked;
    return anyShown;
}

void TreeModel::SetFilterText(const QString& strKeyword)
{
    if (!m_filterActive && !strKeyword.isEmpty()) {
        // What an earlier keyword left is let go of now, before the view
        // holds as many rows again.
        ReleaseRowRefs(std::numeric_limits<size_t>::max());
        m_filterActive = true;
        m_preFilterExpanded = m_expandedItems;
        if (m_view)
            for (TreeItem* item : qAsConst(m_expandedItems))
                HoldRow(item);
    }
    m_filterChecked.clear();
    const bool clearing = strKeyword.isEmpty() && m_filterActive;
    if (clearing && m_checksAfterFilterVersion == m_checkVersion) {
        // Nothing was ticked, added or removed since the keyword was
        // applied: every row shows and the parents whose checks the hidden
        // rows swayed go back, without a pass over the whole tree.
        ShowAllNodes();
        for (const auto& back : m_checksAfterFilter) {
            if (IsChecked(back.first) != back.second) {
                SetChecked(back.first, back.second);
                m_filterChecked.append(back.first);
            }
        }
    } else {
        m_checksAfterFilter.clear();
        FilterChildren(m_root, strKeyword, false, nullptr);
    }
    if (strKeyword.isEmpty())
        std::vector<std::pair<TreeItem*, bool>>().swap(m_checksAfterFilter);
    else
        m_checksAfterFilterVersion = m_checkVersion;
    if (clearing) {
        EndFilter(); // reports the checks once the view has forgotten its rows
    } else {
        // With no keyword set the view hides no row.
        if (m_view && !strKeyword.isEmpty())
            SyncView(m_root);
        ReportFilterChecks();
    }
    if (!strKeyword.isEmpty() && m_view)
        m_view->expandAll();
}

void TreeModel::ReportFilterChecks()
{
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
}

QSet<TreeItem*> TreeModel::OpenAfterFilter() const
{
    QSet<TreeItem*> keep = m_preFilterExpanded;
    TreeItem* current = m_view ? GetCurItem() : nullptr;
    for (TreeItem* p = current ? current->parent : nullptr; p && p != m_root; p = p->parent)
        keep.insert(p);
    return keep;
}

// On a large tree the keyword hides tens of thousands of rows and opens
// every node it shows. Telling the view row by row which rows show again,
// and laying out at each step, held the GUI thread for tens of
// milliseconds: the view forgets its hidden rows and open nodes at once
// (the model is unchanged, so nothing else is told), keeps its current and
// selected rows, opens the user's own nodes and the way to the current
// one, and lays out once.
void TreeModel::EndFilter()
{
    const QSet<TreeItem*> keep = OpenAfterFilter();
    m_preFilterExpanded.clear();
    m_filterActive = false;
    if (!m_view || m_view->model() != this) {
        ForgetViewHidden();
        ReportFilterChecks();
        return;
    }
    QItemSelectionModel* selection = m_view->selectionModel();
    const QModelIndex current = m_view->currentIndex();
    const QItemSelection selected = selection ? selection->selection() : QItemSelection();
    m_view->reset();
    ForgetViewHidden();
    if (selection) {
        const QSignalBlocker quiet(selection); // what is current and selected stays as it was
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        selection->select(selected, QItemSelectionModel::ClearAndSelect);
    }
    for (TreeItem* item : qAsConst(m_expandedItems))
        item->expanded = false;
    m_expandedItems.clear();
    ++m_stateVersion;
    // The view lays out later: each node opened is only noted.
    for (TreeItem* item : keep)
        m_view->expand(IndexOf(item));
    ReportFilterChecks();
    if (current.isValid())
        m_view->scrollTo(current);
}
