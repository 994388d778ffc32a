/*
 * Holds the device tree behind the tree views and carries its ticks, open nodes, current node and
 * scroll position over a rebuild. A rebuild either fills the model between BeginRefresh and
 * EndRefresh, or fills a TreeStage apart from it and hands the nodes over with AdoptTree. Old
 * nodes are recognised in the new tree by a key of id, type and parent, since the node pointers
 * change. Ticked and open nodes are also kept in containers of raw pointers, so a node must leave
 * these before it is deleted. Detached trees are freed in portions from the event loop.
 */
#include "framework/treemodel.h"

#include "core/syslog.h"
#include "framework/treeviewex.h"

#include <QtCore/QTimer>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

namespace {

const char* const kTreeModelSource = "UI/treemodel";
// Old nodes freed a turn: about a millisecond.
const int kOldNodesPerTurn = 8192;

// A new node under parent with the record's fields. The spelling is worked
// out when a sort needs it (most trees keep the service's order, and it is
// most of the cost of a node).
TreeItem* AppendCopy(const TreeItem& item, TreeItem* parent)
{
    // Children, tick and open flag of the source are not taken over: a subtree is added node by
    // node, parents first.
    TreeItem* node = new TreeItem(parent);
    node->bean.id = item.bean.id;
    node->bean.name = item.bean.name;
    node->bean.status = item.bean.status;
    node->bean.order = item.bean.order;
    node->bean.extraTexts = item.bean.extraTexts;
    node->bean.nodeType = item.bean.nodeType;
    node->bean.pinyin = item.bean.pinyin;
    node->buttons = item.buttons;
    node->hoverPictures = item.hoverPictures;
    node->icon = item.icon;
    node->overlayIcons = item.overlayIcons;
    node->flag = item.flag;
    parent->AppendChild(node);
    return node;
}

// Steps up to the root: 0 for the root itself, 1 for a top-level node, 2 for its child.
int DepthOf(const TreeItem* pItem, const TreeItem* pRoot)
{
    int depth = 0;
    for (const TreeItem* p = pItem; p && p != pRoot; p = p->parent)
        ++depth;
    return depth;
}

} // namespace

// ---- TreeItem

TreeItem::TreeItem(TreeItem* pParent) : parent(pParent) {}

// Deletes the whole subtree recursively. FreeOldNodes empties the child list first to avoid that.
TreeItem::~TreeItem()
{
    qDeleteAll(children);
}

// The stored row is only a hint. It is used when the parent really has this node at that place;
// otherwise the list is searched and the hint renewed.
int TreeItem::Row() const
{
    if (!parent)
        return 0;
    if (m_row >= 0 && m_row < parent->children.size() && parent->children.at(m_row) == this)
        return m_row;
    m_row = parent->children.indexOf(const_cast<TreeItem*>(this));
    return m_row;
}

// m_childCount repeats the size of the list and must change with it, because hasChildren reads the
// count alone.
void TreeItem::AppendChild(TreeItem* pChild)
{
    pChild->parent = this;
    pChild->m_row = children.size();
    children.append(pChild);
    m_childCount = children.size();
}

// Deletes the child together with its subtree, so pointers to them held elsewhere must be dropped
// before. The rows behind it move up: removing row 2 of 5 renumbers the last two to 2 and 3. A
// pointer that is not a child here is left alone.
void TreeItem::RemoveChild(TreeItem* pChild)
{
    const int row = children.indexOf(pChild);
    if (row < 0)
        return;
    children.removeAt(row);
    m_childCount = children.size();
    for (int i = row; i < children.size(); ++i)
        children.at(i)->m_row = i;
    delete pChild;
}

// The factor keeps the two ids from cancelling out: a plain XOR of a node's id with an equal
// parent id would leave only the type bits.
uint qHash(const TreeNodeKey& key, uint seed)
{
    return qHash(key.id, seed) ^ (qHash(key.parentId, seed) * 31u) ^ (uint(key.nodeType) << 8) ^ uint(key.parentNodeType);
}

// Names a node in a way that outlives its pointer. The parent is part of the key, so one resource
// listed under two parents has two keys and each copy keeps its own tick. A top-level node gets
// parent id 0 and TREE_NODE_NONE; null and the root give the default key.
TreeNodeKey NodeKeyOf(const TreeItem* pItem, const TreeItem* pRoot)
{
    TreeNodeKey key;
    if (!pItem || pItem == pRoot)
        return key;
    key.id = TreeModel::IdOf(pItem->bean.id);
    key.nodeType = pItem->bean.nodeType;
    const TreeItem* parent = pItem->parent;
    if (!parent || parent == pRoot) {
        key.parentId = 0;
        key.parentNodeType = TREE_NODE_NONE;
    } else {
        key.parentId = TreeModel::IdOf(parent->bean.id);
        key.parentNodeType = parent->bean.nodeType;
    }
    return key;
}

// ---- TreeStage

TreeStage::TreeStage() : m_root(new TreeItem(nullptr)) {}

TreeStage::~TreeStage() = default;

// Matches the new node against the snapshot at once, so that AdoptTree need not search the tree
// later. The key reads the parent, hence it is built after the node is linked.
TreeItem* TreeStage::AddItem(const TreeItem& item, TreeItem* pParent)
{
    TreeItem* node = AppendCopy(item, pParent ? pParent : m_root.get());
    ++m_count;
    if (m_snapshot) {
        const TreeNodeKey key = NodeKeyOf(node, m_root.get());
        if (m_snapshot->checked.contains(key))
            m_toCheck.push_back(node);
        if (m_snapshot->expanded.contains(key))
            m_toExpand.push_back(node);
        if (m_snapshot->current.id != -1 && key == m_snapshot->current)
            m_current = node;
    }
    return node;
}

// Takes a subtree out of the count and the match lists. It has to run while the nodes are still
// linked, because the keys are built from their parents and the lists hold raw pointers.
void TreeStage::Unindex(const TreeItem* pItem)
{
    --m_count;
    if (m_snapshot) {
        const TreeNodeKey key = NodeKeyOf(pItem, m_root.get());
        auto forget = [pItem](std::vector<TreeItem*>& list) {
            auto it = std::find(list.begin(), list.end(), pItem);
            if (it != list.end())
                list.erase(it);
        };
        if (m_snapshot->checked.contains(key))
            forget(m_toCheck);
        if (m_snapshot->expanded.contains(key))
            forget(m_toExpand);
        if (m_current == pItem)
            m_current = nullptr;
    }
    for (const TreeItem* child : pItem->children)
        Unindex(child);
}

void TreeStage::RemoveItem(TreeItem* pItem, TreeItem* pParent)
{
    if (!pItem)
        return;
    Unindex(pItem);
    (pParent ? pParent : m_root.get())->RemoveChild(pItem);
}

// ---- TreeModel

TreeModel::TreeModel(QTreeView* pView, bool bCheckable, QObject* pParent)
    : QAbstractItemModel(pParent), m_checkable(bCheckable), m_view(pView), m_root(new TreeItem(nullptr))
{
}

TreeModel::~TreeModel()
{
    // Drains the queue completely, so no further timer turn is asked for.
    FreeOldNodes(std::numeric_limits<int>::max());
    delete m_root;
}

// An id that does not convert to a number becomes 0.
qint64 TreeModel::IdOf(const QVariant& id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    return ok ? value : 0;
}

TreeNodeKey TreeModel::KeyOf(const TreeItem* pItem) const
{
    return NodeKeyOf(pItem, m_root);
}

TreeItem* TreeModel::ItemOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    return static_cast<TreeItem*>(index.internalPointer());
}

// The root has no index of its own: it is represented by the invalid one, as Qt expects for the
// parent of top-level rows.
QModelIndex TreeModel::IndexOf(const TreeItem* pItem) const
{
    if (!pItem || pItem == m_root || !pItem->parent)
        return QModelIndex();
    return createIndex(pItem->Row(), 0, const_cast<TreeItem*>(pItem));
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TreeItem* parentItem = parent.isValid() ? ItemOf(parent) : m_root;
    TreeItem* child = parentItem ? parentItem->Child(row) : nullptr;
    if (!child)
        return QModelIndex();
    // Renews the row hint, so that a later Row() on this node finds it without a search.
    child->m_row = row;
    return createIndex(row, column, child);
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    TreeItem* item = ItemOf(index);
    if (!item || !item->parent || item->parent == m_root)
        return QModelIndex();
    return createIndex(item->parent->Row(), 0, item->parent);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0)
        return 0;
    if (!parent.isValid())
        return m_root->ChildCount();
    TreeItem* item = ItemOf(parent);
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kTreeModelSource, __LINE__, QStringLiteral("pParentItem is null"));
        return 0;
    }
    return item->ChildCount();
}

bool TreeModel::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_root->HasChild();
    const TreeItem* item = parent.column() == 0 ? ItemOf(parent) : nullptr;
    return item && item->m_childCount > 0;
}

int TreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    TreeItem* item = ItemOf(index);
    if (!item)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->bean.name;
    case Qt::ForegroundRole:
        return QColor(0xFF, 0xFF, 0xFF);
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return IsChecked(item) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    default:
        return QVariant();
    }
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::EditRole && index.column() == 0) {
        // The name in the node stays as it is until the owner has acted on the signal.
        emit text_changed(index, value); // the owner renames
    } else if (role == Qt::CheckStateRole && index.column() == 0) {
        // One tick can change parents and the whole subtree, so the viewport is repainted as a
        // whole instead of reporting single indexes.
        CheckNode(ItemOf(index), static_cast<Qt::CheckState>(value.toInt()), false);
        emit check_changed();
        Repaint();
    }
    return true;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    if (m_checkable && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool TreeModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // The rows were linked by AddItem already; only announce them.
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool TreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
    TreeItem* item = ItemOf(parent);
    if (!item || count <= 0 || row < 0 || row + count > item->ChildCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    ++m_checkVersion;
    for (int i = 0; i < count; ++i) {
        // The same row is taken each time, because the following ones move up: removing 3 rows
        // from row 2 takes row 2 three times. The containers let go of the subtree before it is
        // deleted.
        ForgetSubtree(item->Child(row));
        item->RemoveChild(item->Child(row));
    }
    endRemoveRows();
    return true;
}

// Links the node without telling the views. The caller either works between BeginRefresh and
// EndRefresh or announces the rows with insertRows. A node whose key equals the saved current one
// is remembered for RestoreView.
TreeItem* TreeModel::AddItem(const TreeItem& item, TreeItem* pParent)
{
    TreeItem* node = AppendCopy(item, pParent ? pParent : m_root);
    ++m_checkVersion;
    if (m_savedCurrent.id != -1 && KeyOf(node) == m_savedCurrent)
        m_restoreCurrent = node;
    return node;
}

void TreeModel::RemoveItem(TreeItem* pItem, TreeItem* pParent)
{
    if (!pItem)
        return;
    TreeItem* parent = pParent ? pParent : m_root;
    if (m_restoreCurrent) {
        // The node to make current may be inside the removed subtree.
        for (const TreeItem* p = m_restoreCurrent; p; p = p->parent)
            if (p == pItem) {
                m_restoreCurrent = nullptr;
                break;
            }
    }
    ++m_checkVersion;
    // The sets of ticked and open nodes hold raw pointers into the subtree, so they are cleaned
    // before the deletion.
    ForgetSubtree(pItem);
    parent->RemoveChild(pItem);
}

// Removes a subtree from the ticked and open containers. The test at the top is repeated for each
// child, so the walk goes no deeper once all three are empty.
void TreeModel::ForgetSubtree(TreeItem* pItem)
{
    if (m_checkedItems.empty() && m_expandedItems.isEmpty() && m_preFilterExpanded.isEmpty())
        return;
    m_expandedItems.remove(pItem);
    m_preFilterExpanded.remove(pItem);
    if (IsChecked(pItem))
        SetChecked(pItem, false);
    for (TreeItem* child : qAsConst(pItem->children))
        ForgetSubtree(child);
}

// Opens a model reset that stays open until EndRefresh closes it; nodes are added in between. On
// an empty tree nothing is saved, otherwise a second rebuild in a row would overwrite the
// remembered state with an empty one.
void TreeModel::BeginRefresh(bool bKeepState)
{
    if (!m_root->HasChild()) {
        beginResetModel(); // keeps the state saved by an earlier rebuild
        return;
    }
    SaveState(bKeepState);
    beginResetModel();
    DetachTree();
}

// What is open and ticked is known from the sets: no pass over the tree.
void TreeModel::SaveScroll()
{
    m_savedHScroll = 0;
    m_savedVScroll = 0;
    if (m_view) {
        m_savedVScroll = m_view->verticalScrollBar()->value();
        m_savedHScroll = m_view->horizontalScrollBar()->value();
    }
}

std::shared_ptr<const TreeStateSnapshot> TreeModel::StateSnapshot() const
{
    auto snapshot = std::make_shared<TreeStateSnapshot>();
    // SetChecked, SetExpandedFlag and UncheckAll raise this number. AdoptTree uses the stage's
    // matches only if it is still the same.
    snapshot->version = m_stateVersion;
    if (!m_root->HasChild()) {
        // What an earlier rebuild saved is what comes back.
        snapshot->checked = m_savedChecked;
        snapshot->expanded = m_savedExpanded;
        snapshot->current = m_savedCurrent;
        return snapshot;
    }
    snapshot->current = KeyOf(GetCurItem());
    if (m_checkable) {
        snapshot->checked.reserve(static_cast<int>(m_checkedItems.size()));
        // Only ticked leaves are recorded. A parent's tick is worked out from its children again,
        // so a parent that gains an unticked child comes back unticked.
        for (const TreeItem* item : m_checkedItems)
            if (!item->HasChild())
                snapshot->checked.insert(KeyOf(item));
    }
    for (const TreeItem* item : OwnExpanded())
        snapshot->expanded.insert(KeyOf(item));
    return snapshot;
}

void TreeModel::SaveState(bool bKeepState)
{
    m_savedHScroll = 0;
    m_savedVScroll = 0;
    // Without keeping, just the scroll position is reset; the keys of an earlier save stay in
    // place.
    if (!bKeepState)
        return;
    if (m_checkable) {
        m_savedChecked.clear();
        for (const TreeItem* item : m_checkedItems)
            if (!item->HasChild())
                m_savedChecked.insert(KeyOf(item));
    }
    m_savedExpanded.clear();
    for (const TreeItem* item : OwnExpanded())
        m_savedExpanded.insert(KeyOf(item));
    m_savedCurrent = KeyOf(GetCurItem());
    if (m_view) {
        m_savedVScroll = m_view->verticalScrollBar()->value();
        m_savedHScroll = m_view->horizontalScrollBar()->value();
    }
}

// Empties the tree and everything that points into it. Callers run it between the begin and end
// calls of a reset or row removal, because indexes held by views refer to these nodes until then.
void TreeModel::DetachTree()
{
    QList<TreeItem*> old;
    old.swap(m_root->children);
    m_root->m_childCount = 0;
    m_checkedItems.clear();
    m_expandedItems.clear();
    ForgetViewHidden();
    m_filterActive = false; // a new tree starts unfiltered
    m_preFilterExpanded.clear();
    ++m_checkVersion;
    std::vector<std::pair<TreeItem*, bool>>().swap(m_checksAfterFilter);
    m_restoreCurrent = nullptr;
    // Nothing refers to the old nodes any more. A small tree goes at once.
    m_oldNodes.insert(m_oldNodes.end(), old.begin(), old.end());
    FreeOldNodes(kOldNodesPerTurn);
}

// Frees up to nCount nodes and leaves the rest to the event loop, so a large tree does not block
// the interface. With 20000 nodes, 8192 go at once, 8192 in the next turn and 3616 in the last.
void TreeModel::FreeOldNodes(int nCount)
{
    for (; nCount > 0 && !m_oldNodes.empty(); --nCount) {
        TreeItem* node = m_oldNodes.back();
        m_oldNodes.pop_back();
        // The children join the queue and the list is emptied before the delete. The destructor
        // then has nothing to recurse into, and each step frees exactly one node.
        m_oldNodes.insert(m_oldNodes.end(), node->children.cbegin(), node->children.cend());
        node->children.clear();
        delete node;
    }
    if (m_oldNodes.empty()) {
        // A tree's worth of pointers is not kept for the next one.
        std::vector<TreeItem*>().swap(m_oldNodes);
        return;
    }
    // One timer at a time: detaching another tree meanwhile only lengthens the queue.
    if (m_freeQueued)
        return;
    m_freeQueued = true;
    // With the model as context object, the call is dropped if the model is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_freeQueued = false;
        FreeOldNodes(kOldNodesPerTurn);
    });
}

// Announces a removal of all rows, not a reset. The saved state waits for the next rebuild, since
// BeginRefresh and AdoptTree keep it when they find the tree empty.
void TreeModel::Clear(bool bKeepState)
{
    if (!m_root->HasChild())
        return; // keeps the state saved by an earlier rebuild
    SaveState(bKeepState);
    beginRemoveRows(QModelIndex(), 0, m_root->ChildCount() - 1);
    DetachTree();
    endRemoveRows();
}

// Only records the state and does not open or close anything in the view. The raised version makes
// AdoptTree look nodes up by key instead of using matches from an older snapshot.
void TreeModel::SetExpandedFlag(TreeItem* pItem, bool bExpanded)
{
    ++m_stateVersion;
    pItem->expanded = bExpanded;
    if (bExpanded) {
        m_expandedItems.insert(pItem);
    } else {
        m_expandedItems.remove(pItem);
        m_preFilterExpanded.remove(pItem); // closed by the user while filtering
    }
}

// Sorts every level by node type first and by spelling last. The order field decides in between,
// but only for children of a device: there, order 3 comes before order 10 whatever the names are.
// Nodes equal in all of these may end up in either order.
void TreeModel::SortChildren(TreeItem* pItem)
{
    if (pItem->children.size() > 1) {
        // The spelling is computed on the first sort and kept in the node for later ones.
        for (TreeItem* child : qAsConst(pItem->children))
            if (child->bean.pinyin.isEmpty() && !child->bean.name.isEmpty())
                PinyinManager::GetInstance()->GetPinyinList(child->bean.name, child->bean.pinyin);
        const bool underDevice = pItem != m_root && pItem->bean.nodeType == TREE_NODE_DEVICE;
        std::sort(pItem->children.begin(), pItem->children.end(), [underDevice](const TreeItem* a, const TreeItem* b) {
            if (a->bean.nodeType != b->bean.nodeType)
                return a->bean.nodeType < b->bean.nodeType;
            if (underDevice && a->bean.order != b->bean.order)
                return a->bean.order < b->bean.order;
            return PinyinManager::ComparePinyinList(a->bean.pinyin, b->bean.pinyin) < 0;
        });
        // The sort moved the pointers, so the row hints are written anew; stale ones would each
        // cost a search in Row().
        for (int i = 0; i < pItem->children.size(); ++i)
            pItem->children.at(i)->m_row = i;
    }
    for (TreeItem* child : qAsConst(pItem->children))
        SortChildren(child);
}

// Ticks the saved leaves below pItem, and a parent when all its children were ticked; the result
// says whether that holds for pItem. With two of three leaves saved, those two are ticked and
// their parent is not. SetChecked is used because CheckNode would spread each tick up and down.
bool TreeModel::RestoreChecks(TreeItem* pItem)
{
    bool all = true;
    for (TreeItem* child : qAsConst(pItem->children)) {
        bool checked;
        if (child->HasChild())
            checked = RestoreChecks(child);
        else
            checked = m_savedChecked.contains(KeyOf(child));
        if (checked)
            SetChecked(child, true);
        // The child is handled before this test, so an unticked one does not stop its siblings
        // from being restored.
        all = all && checked;
    }
    return all;
}

// Goes down only through nodes that were open, so a saved node below a closed one stays closed.
void TreeModel::RestoreExpanded(TreeItem* pItem)
{
    for (TreeItem* child : qAsConst(pItem->children)) {
        if (!m_savedExpanded.contains(KeyOf(child)))
            continue;
        RestoreExpanded(child);
        if (m_view)
            m_view->expand(IndexOf(child));
    }
}

// Used when no state is restored: everything opens if the view asks for it, else only the top
// level.
void TreeModel::ExpandDefault()
{
    if (!m_view)
        return;
    TreeViewEx* view = qobject_cast<TreeViewEx*>(m_view);
    if (view && view->IsExpandAll()) {
        m_view->expandAll();
        return;
    }
    for (TreeItem* child : qAsConst(m_root->children))
        m_view->expand(IndexOf(child));
}

// Closes the reset begun by BeginRefresh. Sorting comes before the end of the reset, so the views
// see the final order only. Opening nodes comes after it, because a reset makes the view forget
// its open nodes.
void TreeModel::EndRefresh(bool bSort, bool bRestore)
{
    if (bSort)
        SortChildren(m_root);
    endResetModel();
    ForgetViewHidden(); // the view forgot its hidden rows with the reset
    if (!bRestore) {
        ExpandDefault();
        return;
    }
    if (m_checkable)
        RestoreChecks(m_root);
    if (m_view && !m_savedExpanded.isEmpty())
        RestoreExpanded(m_root);
    RestoreView();
}

void TreeModel::RestoreView()
{
    if (!m_view)
        return;
    if (m_savedExpanded.isEmpty())
        for (TreeItem* child : qAsConst(m_root->children))
            m_view->expand(IndexOf(child));
    // Lay the rows out now so that the scroll bars have their ranges.
    m_view->doItemsLayout();
    // A scroll bar limits a value to its range, so the saved position would be cut off if set
    // before the layout.
    m_view->verticalScrollBar()->setValue(m_savedVScroll);
    m_view->horizontalScrollBar()->setValue(m_savedHScroll);
    if (m_restoreCurrent)
        m_view->setCurrentIndex(IndexOf(m_restoreCurrent));
}

// Replaces the tree by the stage's nodes without copying them, and leaves the stage empty. If
// ticks and open nodes are unchanged since the snapshot, the matches made while the stage was
// filled are used directly; otherwise the present state is saved and looked up in the new tree.
void TreeModel::AdoptTree(TreeStage& stage, bool bSort, bool bRestore)
{
    // The stage found the nodes to tick and open if nothing changed since.
    const bool found = bRestore && stage.m_snapshot && stage.m_snapshot->version == m_stateVersion;
    if (found) {
        // Scrolling and a change of the current node do not raise the version, so both are read
        // now and not taken from the snapshot.
        if (m_root->HasChild()) {
            SaveScroll();
            m_savedCurrent = KeyOf(GetCurItem());
        }
        m_savedChecked = stage.m_snapshot->checked;
        m_savedExpanded = stage.m_snapshot->expanded;
    } else if (m_root->HasChild()) {
        SaveState(bRestore);
    } // else: keeps the state saved by an earlier rebuild
    beginResetModel();
    DetachTree();
    // DetachTree has just emptied the root's list, so the swap leaves the stage's root without
    // children and its destruction cannot delete the adopted nodes.
    m_root->children.swap(stage.m_root->children);
    m_root->m_childCount = m_root->children.size();
    stage.m_root->m_childCount = 0;
    // Keys, indexes and upward walks end at m_root. Only the top nodes need the new parent; deeper
    // ones already point to nodes that moved along.
    for (TreeItem* top : qAsConst(m_root->children))
        top->parent = m_root;
    std::vector<TreeItem*> toCheck, toExpand;
    toCheck.swap(stage.m_toCheck);
    toExpand.swap(stage.m_toExpand);
    // The current node found as it came, unless another became current since.
    const bool currentFound = stage.m_snapshot && stage.m_snapshot->current == m_savedCurrent;
    TreeItem* current = stage.m_current;
    stage.m_current = nullptr;
    stage.m_count = 0;
    stage.m_snapshot.reset();
    if (bSort)
        SortChildren(m_root);
    endResetModel();
    ForgetViewHidden();
    if (bRestore) {
        if (!found) {
            // What changed meanwhile is found by key, in one pass if at all.
            toCheck.clear();
            toExpand.clear();
        }
        // A search is needed only for state that was saved and not matched by the stage. All
        // searches share one pass.
        const bool checks = m_checkable && !m_savedChecked.isEmpty() && !found;
        const bool expanded = m_view && !m_savedExpanded.isEmpty() && !found;
        const bool findCurrent = m_savedCurrent.id != -1 && !currentFound;
        if (checks || expanded || findCurrent)
            FindSavedKeys(checks ? &toCheck : nullptr, expanded ? &toExpand : nullptr, findCurrent ? &current : nullptr);
        if (m_savedCurrent.id != -1)
            m_restoreCurrent = current;
        if (m_checkable)
            RestoreChecks(toCheck);
        if (m_view && !m_savedExpanded.isEmpty())
            RestoreExpanded(toExpand);
        RestoreView();
    } else {
        ExpandDefault();
    }
}

// Ticks the listed leaves and then works upwards one level at a time. A parent is judged only
// after all parents below it are settled. If leaves under a depth 2 node complete it, it is ticked
// and its depth 1 parent is judged next; an incomplete one ends the climb there.
void TreeModel::RestoreChecks(const std::vector<TreeItem*>& listLeaf)
{
    // Parents by depth, the deepest first, each in the order first met.
    std::map<int, std::pair<std::vector<TreeItem*>, QSet<TreeItem*>>, std::greater<int>> parents;
    auto addParent = [&](TreeItem* parent, int depth) {
        auto& level = parents[depth];
        if (!level.second.contains(parent)) {
            level.second.insert(parent);
            level.first.push_back(parent);
        }
    };
    for (TreeItem* item : listLeaf) {
        // A node that was a leaf when saved but has children now takes its tick from them.
        if (item->HasChild() || IsChecked(item))
            continue;
        SetChecked(item, true);
        if (item->parent != m_root)
            addParent(item->parent, DepthOf(item->parent, m_root));
    }
    while (!parents.empty()) {
        const int depth = parents.begin()->first;
        // The level is taken out of the map before it is worked through, as addParent inserts the
        // next one during the loop.
        const std::vector<TreeItem*> level = std::move(parents.begin()->second.first);
        parents.erase(parents.begin());
        for (TreeItem* parent : level) {
            if (IsChecked(parent) || !ChildrenAllChecked(parent))
                continue;
            SetChecked(parent, true);
            if (parent->parent != m_root)
                addParent(parent->parent, depth - 1);
        }
    }
}

// Looks up the saved keys in one pass; a null output switches that search off. It uses its own
// stack, not recursion.
void TreeModel::FindSavedKeys(std::vector<TreeItem*>* pChecked, std::vector<TreeItem*>* pExpanded, TreeItem** ppCurrent) const
{
    if (pChecked)
        pChecked->clear();
    if (pExpanded)
        pExpanded->clear();
    if (ppCurrent)
        *ppCurrent = nullptr;
    // Pushed in reverse so that nodes are visited in tree order: children 1, 2, 3 go on as 3, 2, 1
    // and 1 is taken first.
    std::vector<TreeItem*> stack(m_root->children.crbegin(), m_root->children.crend());
    while (!stack.empty()) {
        TreeItem* item = stack.back();
        stack.pop_back();
        const TreeNodeKey key = KeyOf(item);
        if (pChecked && m_savedChecked.contains(key))
            pChecked->push_back(item);
        if (pExpanded && m_savedExpanded.contains(key))
            pExpanded->push_back(item);
        if (ppCurrent && key == m_savedCurrent)
            *ppCurrent = item;
        stack.insert(stack.end(), item->children.crbegin(), item->children.crend());
    }
}

// A node opens again when it and every node above it were open.
void TreeModel::RestoreExpanded(const std::vector<TreeItem*>& listItem)
{
    for (TreeItem* item : listItem) {
        bool chain = true;
        for (const TreeItem* p = item->parent; chain && p && p != m_root; p = p->parent)
            chain = m_savedExpanded.contains(KeyOf(p));
        if (chain)
            m_view->expand(IndexOf(item));
    }
}

// Keeps the nodes and their ticks but lets the views start over: the filter is dropped, all nodes
// are shown and the default ones opened.
void TreeModel::Refresh()
{
    beginResetModel();
    endResetModel();
    ForgetViewHidden();
    m_filterActive = false;
    m_preFilterExpanded.clear();
    ShowAllNodes();
    std::vector<std::pair<TreeItem*, bool>>().swap(m_checksAfterFilter);
    ExpandDefault();
}

// ---- Checks

void TreeModel::SetChecked(TreeItem* pItem, bool bChecked)
{
    // Besides saving work, this keeps the versions still when nothing changes, and ensures that
    // the removal below starts from a valid position.
    if (IsChecked(pItem) == bChecked)
        return;
    ++m_stateVersion;
    ++m_checkVersion;
    if (bChecked) {
        pItem->m_checkMark = m_checkMark;
        pItem->m_checkedPos = static_cast<int>(m_checkedItems.size());
        m_checkedItems.push_back(pItem);
        return;
    }
    // Removal without shifting: the last node takes the freed place. Unticking B in A, B, C, D
    // gives A, D, C, with D's position set to 1. The node's own fields are reset last, which also
    // works when it is itself the last one.
    TreeItem* last = m_checkedItems.back();
    m_checkedItems[static_cast<size_t>(pItem->m_checkedPos)] = last;
    last->m_checkedPos = pItem->m_checkedPos;
    m_checkedItems.pop_back();
    pItem->m_checkMark = 0;
    pItem->m_checkedPos = -1;
}

// Hidden children do not count, so a node without visible children gives true.
bool TreeModel::ChildrenAllChecked(const TreeItem* pItem) const
{
    for (const TreeItem* child : pItem->children)
        if (!IsChecked(child) && !IsHidden(child))
            return false;
    return true;
}

// Applies a tick to a node, its ancestors and its visible subtree. Ticking the last unticked one
// of three siblings ticks the parent too; unticking one unticks the parent and leaves the
// siblings. A node already in the wanted state ends the call, and its subtree is not visited.
void TreeModel::CheckNode(TreeItem* pItem, Qt::CheckState eState, bool bNested)
{
    if (!pItem || pItem == m_root)
        return;
    const bool want = eState == Qt::Checked;
    if (IsChecked(pItem) == want)
        return;
    if (eState != Qt::Checked && eState != Qt::Unchecked)
        return;
    SetChecked(pItem, want);
    // Only the node first clicked climbs. For the nested calls the parent was set by the caller
    // already.
    if (!bNested) {
        for (TreeItem* p = pItem->parent; p && p != m_root; p = p->parent) {
            const bool all = ChildrenAllChecked(p);
            // Ancestors further up depend on this one, so when it does not change they cannot
            // either.
            if (all == IsChecked(p))
                break;
            SetChecked(p, all);
        }
    }
    // Children hidden from view keep the tick they have.
    for (TreeItem* child : qAsConst(pItem->children))
        if (!IsHidden(child))
            CheckNode(child, eState, true);
}

void TreeModel::Repaint()
{
    if (m_view)
        m_view->viewport()->update();
}

// Lists a ticked node before those below it, and goes down through unticked nodes as well. A null
// pSeen keeps duplicates.
void TreeModel::IdsInTreeOrder(const TreeItem* pItem, int nNodeType, QList<qint64>& listOut, QSet<qint64>* pSeen) const
{
    for (const TreeItem* child : pItem->children) {
        if (IsChecked(child) && child->bean.nodeType == nNodeType) {
            const qint64 id = IdOf(child->bean.id);
            // A resource listed under several parents counts once, wherever its copies are.
            if (!pSeen || !pSeen->contains(id)) {
                if (pSeen)
                    pSeen->insert(id);
                listOut.append(id);
            }
        }
        IdsInTreeOrder(child, nNodeType, listOut, pSeen);
    }
}

// Tree order walks the whole tree. The other way reads just the ticked nodes, but their order
// shifts as nodes are unticked, because SetChecked fills gaps from the end.
void TreeModel::GetCheckedIdList(QList<qint64>& listOut, int nNodeType, bool bTreeOrder, bool bUnique) const
{
    listOut.clear();
    QSet<qint64> seen;
    if (bTreeOrder) {
        IdsInTreeOrder(m_root, nNodeType, listOut, bUnique ? &seen : nullptr);
        return;
    }
    for (const TreeItem* item : m_checkedItems) {
        if (item->bean.nodeType != nNodeType)
            continue;
        const qint64 id = IdOf(item->bean.id);
        if (bUnique && seen.contains(id))
            continue;
        seen.insert(id);
        listOut.append(id);
    }
}

void TreeModel::GetCheckedItems(QList<TreeItem*>& listOut, int nNodeType) const
{
    listOut.clear();
    for (TreeItem* item : m_checkedItems) {
        if (item->bean.nodeType == nNodeType)
            listOut.append(item);
    }
}

// An id match decides for leaves only. A node with children takes its state from them after they
// are done, whatever its own id.
void TreeModel::SetCheckedByIds(TreeItem* pItem, const QSet<qint64>& setId, int nNodeType)
{
    for (TreeItem* child : qAsConst(pItem->children)) {
        bool checked = child->bean.nodeType == nNodeType && setId.contains(IdOf(child->bean.id));
        if (child->HasChild()) {
            SetCheckedByIds(child, setId, nNodeType);
            checked = ChildrenAllChecked(child);
        }
        SetChecked(child, checked);
    }
}

// Every checked node carries the current mark, hidden ones too: a new mark
// unchecks them all at once. (After four billion clears the marks come round
// again: old marks left on nodes are wiped in one pass first.)
void TreeModel::UncheckAll()
{
    ++m_stateVersion;
    ++m_checkVersion;
    // With mark 5 in use, raising it to 6 makes every node that carries 5 unticked without
    // visiting it. Positions left in those nodes are rewritten at their next tick.
    if (++m_checkMark == 0) {
        QList<TreeItem*> all;
        GetChildItems(nullptr, all);
        for (TreeItem* item : qAsConst(all))
            item->m_checkMark = 0;
        // 0 is what SetChecked writes into an unticked node, so counting resumes at 1.
        m_checkMark = 1;
    }
    m_checkedItems.clear();
}

// Replaces the present ticks. Unlike ClearChecked it does not emit check_changed.
void TreeModel::SetCheckedIdList(const QList<qint64>& listId, int nNodeType)
{
    if (listId.isEmpty()) {
        UncheckAll();
        Repaint();
        return;
    }
    UncheckAll();
    SetCheckedByIds(m_root, QSet<qint64>(listId.begin(), listId.end()), nNodeType);
    Repaint();
}

void TreeModel::ClearChecked()
{
    // No signal is sent when there was nothing to untick.
    if (m_checkedItems.empty())
        return;
    UncheckAll();
    Repaint();
    emit check_changed();
}

// ---- Current node and lookups

TreeItem* TreeModel::GetCurItem() const
{
    if (!m_view)
        return nullptr;
    const QModelIndex current = m_view->currentIndex();
    // The internal pointer is a TreeItem only in indexes of this model, so an index of another
    // model in the view must not be cast.
    if (!current.isValid() || current.model() != this)
        return nullptr;
    return ItemOf(current);
}

QVariant TreeModel::GetCurItemId() const
{
    const TreeItem* item = GetCurItem();
    return item ? item->bean.id : QVariant(int(-1));
}

namespace {

// Depth first, a node before those below it, so the first copy in tree order wins. TREE_NODE_NONE
// matches nodes of any type.
TreeItem* FindFirst(TreeItem* pItem, const QVariant& id, int nNodeType)
{
    for (TreeItem* child : qAsConst(pItem->children)) {
        if (child->bean.id == id && (nNodeType == TREE_NODE_NONE || child->bean.nodeType == nNodeType))
            return child;
        if (TreeItem* found = FindFirst(child, id, nNodeType))
            return found;
    }
    return nullptr;
}

} // namespace

bool TreeModel::SetCurItem(const QVariant& id, int nNodeType)
{
    TreeItem* found = FindFirst(m_root, id, nNodeType);
    if (!found || !m_view)
        return false;
    const QModelIndex idx = IndexOf(found);
    m_view->setCurrentIndex(idx);
    m_view->scrollTo(idx, QAbstractItemView::EnsureVisible);
    return true;
}

// Appends all descendants, a parent before its children, without clearing the list first. Null
// means the whole tree.
void TreeModel::GetChildItems(TreeItem* pItem, QList<TreeItem*>& listOut) const
{
    const TreeItem* from = pItem ? pItem : m_root;
    for (TreeItem* child : from->children) {
        listOut.append(child);
        GetChildItems(child, listOut);
    }
}

void TreeModel::VisibleIds(const TreeItem* pItem, int nNodeType, std::list<qint64>& listOut) const
{
    for (const TreeItem* child : pItem->children) {
        if (child->bean.nodeType == nNodeType && !IsHidden(child))
            listOut.push_back(IdOf(child->bean.id));
        VisibleIds(child, nNodeType, listOut);
    }
}

// Appends to the list and does not clear it. With a valid parent, the nodes below it are searched,
// not the parent itself.
void TreeModel::GetVisibleIdList(int nNodeType, std::list<qint64>& listOut, const QModelIndex& parent) const
{
    if (parent.isValid()) {
        if (const TreeItem* item = ItemOf(parent))
            VisibleIds(item, nNodeType, listOut);
        return;
    }
    for (const TreeItem* top : m_root->children)
        VisibleIds(top, nNodeType, listOut);
}

void TreeModel::ExpandAll()
{
    if (m_view)
        m_view->expandAll();
}

void TreeModel::SetAllExpanded(bool bExpanded)
{
    if (!m_view)
        return;
    if (bExpanded)
        m_view->expandAll();
    else
        m_view->collapseAll();
}

// ---- Subclasses

QVariant LiveTreeModel::data(const QModelIndex& index, int role) const
{
    // True for a channel whose id is in playRegistry; other node types, or no registry, give
    // false.
    if (role == Qt::UserRole + 1) {
        const TreeItem* item = ItemOf(index);
        if (!item)
            return QVariant();
        return item->bean.nodeType == TREE_NODE_CHANNEL && playRegistry && playRegistry->contains(IdOf(item->bean.id));
    }
    return TreeModel::data(index, role);
}

QVariant CustomTreeModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ForegroundRole) {
        if (!ItemOf(index))
            return QVariant();
        // A node with status 0 is drawn in grey; others keep the base colour.
        if (IsMuted(index))
            return QColor(0x93, 0x9F, 0xB1);
    }
    return TreeModel::data(index, role);
}

bool CustomTreeModel::IsMuted(const QModelIndex& index) const
{
    const TreeItem* item = ItemOf(index);
    return item && item->bean.status == 0;
}

// The lookup creates an empty list for a new channel. A window is entered once per channel,
// however often it is added.
void PlayWndMapAdd(PlayWndMap& map, CHN_ID lChnId, N_HWND hWnd)
{
    QList<N_HWND>& windows = map[lChnId];
    if (!windows.contains(hWnd))
        windows.append(hWnd);
}

// True means that the channel lost its last window and its entry is gone. If a channel has windows
// A and B, removing A returns false and removing B returns true. A window that is not found also
// gives false.
bool PlayWndMapRemove(PlayWndMap& map, N_HWND hWnd)
{
    // Channels in ascending id order: the first one holding the window.
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!it.value().contains(hWnd))
            continue;
        it.value().removeAll(hWnd);
        if (!it.value().isEmpty())
            return false;
        // Erasing invalidates the iterator, so the loop is left right after it.
        map.erase(it);
        return true;
    }
    return false;
}
