#pragma once
// The model of every resource tree: a checkable tree of TreeItem nodes, each
// carrying its record (CTreeItemBean) and the view state kept on it. Owners
// fill it in one pass (BeginRefresh, AddItem per node, EndRefresh), or build a
// TreeStage apart and hand it over (AdoptTree); checked, expanded and current
// nodes and the scroll positions survive a rebuild by node key. The model is
// GUI thread only; a TreeStage belongs to whichever thread fills it.

#include "framework/pinyin_manager.h"

#include "SvcTypes.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QHash>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QMap>
#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <list>
#include <memory>
#include <vector>

class QTreeView;

enum TREE_NODE_TYPE_E
{
    TREE_NODE_ORG = 0,
    TREE_NODE_FOLDER = 1,
    TREE_NODE_DEVICE = 2,
    TREE_NODE_CHANNEL = 3,
    TREE_NODE_DECODE_OUT = 4,
    TREE_NODE_ALARM_IN = 5,
    TREE_NODE_ALARM_OUT = 6,
    TREE_NODE_ALARM_POINT = 8,
    TREE_NODE_DOOR = 9,
    TREE_NODE_AUDIO = 11,
    TREE_NODE_ALARM_TYPE = 13,
    TREE_NODE_SEQUENCE = 14,
    TREE_NODE_MAP_ENTRY = 15,
    TREE_NODE_MAP = 16,
    TREE_NODE_WALL_TASK = 17,
    TREE_NODE_VIEW_SCENE = 18,
    TREE_NODE_SIGNAL_SOURCE = 19,
    TREE_NODE_GROUP = 20,
    TREE_NODE_PERMISSION_GROUP = 21,
    TREE_NODE_SCENE_PLAN = 22,
    TREE_NODE_VIEW_PLAN = 23,
    TREE_NODE_VIEW_FOLDER = 24,
    TREE_NODE_LIBRARY = 25,
    TREE_NODE_NONE = 26
};
Q_DECLARE_METATYPE(TREE_NODE_TYPE_E)

// The play-window registry of a live-type page: channel id -> the native
// windows playing it. A channel plays while it is a key.
typedef QMap<CHN_ID, QList<N_HWND>> PlayWndMap;
// The rules every registry keeps: a window is listed once per channel, and a
// channel stops being a key when its last window goes (Remove then answers
// true).
void PlayWndMapAdd(PlayWndMap& map, CHN_ID lChnId, N_HWND hWnd);
bool PlayWndMapRemove(PlayWndMap& map, N_HWND hWnd);

class CTreeItemBean
{
public:
    virtual ~CTreeItemBean() = default;

    QVariant id = QVariant(int(0));
    QString name;
    QList<PinyinItem> pinyin;
    int status = 0;
    int order = 0;
    QStringList extraTexts;
    TREE_NODE_TYPE_E nodeType = TREE_NODE_NONE;
    int tag = 0;
};

struct TreeButton
{
    int id = 0;
    QString picture;
};

class TreeItem
{
public:
    explicit TreeItem(TreeItem* pParent = nullptr);
    ~TreeItem();
    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    int ChildCount() const { return children.size(); }
    TreeItem* Child(int nRow) const { return nRow >= 0 && nRow < children.size() ? children.at(nRow) : nullptr; }
    int Row() const;
    TreeItem* GetParent() const { return parent; }
    bool HasChild() const { return !children.isEmpty(); }
    void AppendChild(TreeItem* pChild);
    // Takes the child out and deletes it.
    void RemoveChild(TreeItem* pChild);

    TreeItem* parent;
    QList<TreeItem*> children;
    CTreeItemBean bean;
    QList<TreeButton> buttons;
    QStringList hoverPictures;
    bool expanded = false;
    QRect rowRect;
    QRect textRect;
    QRect iconRect;
    int buttonsLeft = 0;
    QString icon;
    QStringList overlayIcons;
    bool flag = false;
    int hoveredButton = -1;

private:
    friend class TreeModel;
    // Position among the parent's children, kept while the children change,
    // so that parent() is not a search through thousands of siblings.
    mutable int m_row = -1;
    // The number of children, kept beside m_row by AppendChild and
    // RemoveChild: a view asks every row it lays out whether it has
    // children, and reading the list's own block for it cost a cache miss a
    // row on a large tree.
    int m_childCount = 0;
    // Hidden by the keyword filter while the mark is the model's current one
    // (TreeModel::IsHidden): clearing the keyword moves the mark on.
    quint32 m_hiddenMark = 0;
    // Told to the view as a hidden row while the mark is the model's
    // current one: the highest hidden rows only.
    quint32 m_viewHiddenMark = 0;
    // Its row is held by the model (m_heldRowRefs) while the mark is the
    // model's m_viewHiddenMark.
    quint32 m_heldMark = 0;
    // Checked while the mark is the model's current one (TreeModel::IsChecked):
    // clearing every check moves the model's mark on, without visiting nodes.
    quint32 m_checkMark = 0;
    // Place in the model's list of checked nodes.
    int m_checkedPos = -1;
};

// Identity of a node across a rebuild.
struct TreeNodeKey
{
    qint64 parentId = -1;
    qint64 id = -1;
    int nodeType = TREE_NODE_NONE;
    int parentNodeType = TREE_NODE_NONE;

    bool operator==(const TreeNodeKey& o) const
    {
        return parentId == o.parentId && id == o.id && nodeType == o.nodeType && parentNodeType == o.parentNodeType;
    }
    bool operator!=(const TreeNodeKey& o) const { return !(*this == o); }
};
uint qHash(const TreeNodeKey& key, uint seed = 0);
// The key of a node below root (a child of root has parent id 0).
TreeNodeKey NodeKeyOf(const TreeItem* pItem, const TreeItem* pRoot);

// What a rebuild keeping state brings back, read from a model when the
// build starts (TreeModel::StateSnapshot): the ticked leaves, the open
// nodes and the current one by key, and the model's state version then.
struct TreeStateSnapshot
{
    QSet<TreeNodeKey> checked;
    QSet<TreeNodeKey> expanded;
    TreeNodeKey current;
    quint64 version = 0;
};

// A tree built apart from any model: on a worker, or over several turns of
// the event loop while the model still shows the old tree. Given a
// snapshot, it keeps the nodes to tick, open and make current as they
// come, so that the model restores what the user had without a pass over
// the new tree (only a state changed meanwhile costs one). It keeps no
// index of every node: on a tree of half a million nodes growing and
// freeing one cost more than a turn. It touches nothing shared: one thread
// at a time fills it, then the GUI thread hands it to TreeModel::AdoptTree,
// which leaves it empty.
class TreeStage
{
public:
    TreeStage();
    ~TreeStage();
    TreeStage(const TreeStage&) = delete;
    TreeStage& operator=(const TreeStage&) = delete;

    // Before the first node: the state to look out for.
    void SetSnapshot(std::shared_ptr<const TreeStateSnapshot> pSnapshot) { m_snapshot = std::move(pSnapshot); }

    // A copy of the record's fields under pParent (nullptr: the top level).
    TreeItem* AddItem(const TreeItem& item, TreeItem* pParent);
    // Takes the node and its subtree out and deletes them.
    void RemoveItem(TreeItem* pItem, TreeItem* pParent);
    TreeItem* Root() const { return m_root.get(); }
    int Count() const { return m_count; }

private:
    friend class TreeModel;
    void Unindex(const TreeItem* pItem);

    std::unique_ptr<TreeItem> m_root;
    int m_count = 0;
    std::shared_ptr<const TreeStateSnapshot> m_snapshot;
    // Nodes whose keys the snapshot holds, in the order they came; of
    // several with the current key, the last.
    std::vector<TreeItem*> m_toCheck;
    std::vector<TreeItem*> m_toExpand;
    TreeItem* m_current = nullptr;
};

class TreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    TreeModel(QTreeView* pView, bool bCheckable, QObject* pParent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    TreeItem* AddItem(const TreeItem& item, TreeItem* pParent);
    void RemoveItem(TreeItem* pItem, TreeItem* pParent);
    void BeginRefresh(bool bKeepState);
    void EndRefresh(bool bSort, bool bRestore);
    // Shows the stage's tree instead of the current one, in one reset; with
    // bRestore what was open, ticked and current comes back by key. The work
    // on the GUI thread grows with what is restored, not with the tree.
    void AdoptTree(TreeStage& stage, bool bSort, bool bRestore);
    // What a rebuild keeping state would restore now; a stage given it finds
    // the nodes as they are added, and if nothing changed here meanwhile the
    // model only ticks and opens them.
    std::shared_ptr<const TreeStateSnapshot> StateSnapshot() const;
    void Clear(bool bKeepState);
    void Refresh();
    void SetFilterText(const QString& strKeyword);
    void SetCheckable(bool bCheckable) { m_checkable = bCheckable; }
    bool IsCheckable() const { return m_checkable; }

    void GetCheckedIdList(QList<qint64>& listOut, int nNodeType, bool bTreeOrder, bool bUnique) const;
    void GetCheckedItems(QList<TreeItem*>& listOut, int nNodeType) const;
    void SetCheckedIdList(const QList<qint64>& listId, int nNodeType);
    void ClearChecked();

    TreeItem* GetCurItem() const;
    QVariant GetCurItemId() const;
    bool SetCurItem(const QVariant& id, int nNodeType);
    void GetChildItems(TreeItem* pItem, QList<TreeItem*>& listOut) const;
    void GetVisibleIdList(int nNodeType, std::list<qint64>& listOut, const QModelIndex& parent = QModelIndex()) const;
    bool IsRoot(const TreeItem* pItem) const { return pItem == m_root; }
    void ExpandAll();
    void SetAllExpanded(bool bExpanded);
    void SetView(QTreeView* pView) { m_view = pView; }
    QTreeView* GetView() const { return m_view; }

    TreeItem* Root() const { return m_root; }
    TreeItem* ItemOf(const QModelIndex& index) const;
    QModelIndex IndexOf(const TreeItem* pItem) const;
    // Whether the filter hid the node's row.
    bool IsHidden(const TreeItem* pItem) const;
    bool IsChecked(const TreeItem* pItem) const { return pItem->m_checkMark == m_checkMark; }
    int CheckedCount() const { return static_cast<int>(m_checkedItems.size()); }
    // The view reports a node opened or closed; a rebuild keeps what is open.
    void SetExpandedFlag(TreeItem* pItem, bool bExpanded);
    // Rows the view kept while a keyword was set are still being let go
    // of in turns (tests, benchmarks).
    bool IsReleasingRows() const { return !m_rowRefsToRelease.empty(); }
    // Nodes of replaced trees are still being freed in turns (tests).
    bool IsFreeingOldNodes() const { return !m_oldNodes.empty(); }

    // An id read as a number; what does not convert reads as 0.
    static qint64 IdOf(const QVariant& id);
    TreeNodeKey KeyOf(const TreeItem* pItem) const;

signals:
    void check_changed();
    void text_changed(QModelIndex index, QVariant value);

private:
    void CheckNode(TreeItem* pItem, Qt::CheckState eState, bool bNested);
    void SetChecked(TreeItem* pItem, bool bChecked);
    void UncheckAll();
    // Checked exactly when no shown child is unchecked.
    bool ChildrenAllChecked(const TreeItem* pItem) const;
    // Filters the node's children; *pAllChecked (when given) tells whether
    // all of them would be checked with no row hidden.
    bool FilterChildren(TreeItem* pItem, const QString& strKeyword, bool bAncestorMatched, bool* pAllChecked);
    void SetHidden(TreeItem* pItem, bool bHidden);
    void ShowAllNodes();
    // The checks the filter changed, told to the views.
    void ReportFilterChecks();
    void ShowSubtree(TreeItem* pItem);
    // Tells the view which rows under the node to hide.
    void SyncView(TreeItem* pItem);
    void SortChildren(TreeItem* pItem);
    bool RestoreChecks(TreeItem* pItem);
    void RestoreExpanded(TreeItem* pItem);
    // The leaves ticked again, then each parent whose children all are.
    void RestoreChecks(const std::vector<TreeItem*>& listLeaf);
    void RestoreExpanded(const std::vector<TreeItem*>& listItem);
    // The nodes holding the saved keys, found in one pass over the tree
    // (ticked leaves and open nodes in tree order; of several current, the
    // last).
    void FindSavedKeys(std::vector<TreeItem*>* pChecked, std::vector<TreeItem*>* pExpanded, TreeItem** ppCurrent) const;
    void SaveScroll();
    // The nodes whose opening a rebuild keeps.
    const QSet<TreeItem*>& OwnExpanded() const { return m_filterActive ? m_preFilterExpanded : m_expandedItems; }
    // The keyword cleared: the user's own open nodes and the way to the
    // current one instead of everything the keyword opened, and the rows it
    // hid shown.
    void EndFilter();
    // The nodes open once the keyword is cleared.
    QSet<TreeItem*> OpenAfterFilter() const;
    // Holds the node's row until the keyword is cleared.
    void HoldRow(TreeItem* pItem);
    // The view has forgotten the rows it was told to hide or opened.
    void ForgetViewHidden();
    // Lets go of up to nCount of the released rows, and asks a later turn
    // for the rest.
    void ReleaseRowRefs(size_t nCount);
    // Expansion, scroll and current row once the checks are back.
    void RestoreView();
    void SaveState(bool bKeepState);
    void Repaint();
    void ExpandDefault();
    void IdsInTreeOrder(const TreeItem* pItem, int nNodeType, QList<qint64>& listOut, QSet<qint64>* pSeen) const;
    void SetCheckedByIds(TreeItem* pItem, const QSet<qint64>& setId, int nNodeType);
    void VisibleIds(const TreeItem* pItem, int nNodeType, std::list<qint64>& listOut) const;
    // A subtree leaves the model: its nodes leave the hidden, checked and
    // expanded sets.
    void ForgetSubtree(TreeItem* pItem);
    // Takes every node out of the model and the sets; the nodes are freed
    // a share per turn (FreeOldNodes).
    void DetachTree();
    // Frees up to nCount old nodes, and asks a later turn for the rest.
    void FreeOldNodes(int nCount);

    bool m_checkable;
    QTreeView* m_view;
    TreeItem* m_root;
    QSet<TreeNodeKey> m_savedExpanded;
    QSet<TreeNodeKey> m_savedChecked;
    TreeNodeKey m_savedCurrent;
    int m_savedHScroll = 0;
    int m_savedVScroll = 0;
    TreeItem* m_restoreCurrent = nullptr;
    // The checked nodes, each knowing its place (removal in one step). Plain
    // pointers: every removal goes through the model, which forgets them, and
    // they outlive a reset of the views (persistent indexes would not, and
    // cost a registration each on a large tree).
    std::vector<TreeItem*> m_checkedItems;
    // The mark of checked nodes; 0 is never current.
    quint32 m_checkMark = 1;
    // The nodes the view shows opened.
    QSet<TreeItem*> m_expandedItems;
    // The mark of the rows hidden in the view (TreeItem::m_viewHiddenMark).
    // The filter marks every row it hides on the node; the view is told only
    // about the highest hidden rows (a hidden parent hides its subtree),
    // which keeps a keystroke on a large tree cheap.
    quint32 m_viewHiddenMark = 1;
    // Every row the view has kept as hidden or open since the keyword was
    // set (the keyword opens every row it shows), held: when the keyword is
    // cleared the view forgets them at once, and letting go of tens of
    // thousands of persistent indexes (each leaves the model's table) is
    // spread over later turns instead.
    std::vector<QPersistentModelIndex> m_heldRowRefs;
    std::vector<QPersistentModelIndex> m_rowRefsToRelease;
    bool m_releaseQueued = false;
    // Nodes whose check the filter changed, reported once it is done.
    QList<TreeItem*> m_filterChecked;
    // While a keyword is set: the nodes open before it (the filter opens
    // every shown node; clearing it goes back to these).
    bool m_filterActive = false;
    QSet<TreeItem*> m_preFilterExpanded;
    // The mark of hidden nodes; 0 is never current.
    quint32 m_hiddenMark = 1;
    // Moves on with every change of a check and of the tree's shape.
    quint64 m_checkVersion = 0;
    // The parents whose check the keyword's hidden rows changed, with the
    // check each has once no row is hidden; good while m_checkVersion is
    // still the one they were found at.
    std::vector<std::pair<TreeItem*, bool>> m_checksAfterFilter;
    quint64 m_checksAfterFilterVersion = ~quint64(0);
    // Moves on with every change of what is ticked or open.
    quint64 m_stateVersion = 0;
    // Nodes of old trees still to free, each with its subtree. Freed on
    // this thread a share per turn: freed on a worker, half a million nodes
    // held the allocator against the next tree's build for a tenth of a
    // second, and freed here their memory goes to that build.
    std::vector<TreeItem*> m_oldNodes;
    bool m_freeQueued = false;
};

// Marks the channels that play in the page's windows (role Qt::UserRole + 1).
class LiveTreeModel : public TreeModel
{
    Q_OBJECT
public:
    using TreeModel::TreeModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const PlayWndMap* playRegistry = nullptr;
};

// Greys the nodes whose state is 0.
class CustomTreeModel : public TreeModel
{
    Q_OBJECT
public:
    using TreeModel::TreeModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A row that is switched off, drawn in the muted foreground colour.
    bool IsMuted(const QModelIndex& index) const;
};
