#pragma once
// The "My Favorites" panel: the favourites root with its folders and their
// channels, as the service keeps them (folders are organisations of kind 3).
// Rebuilt when shown and once per burst of organisation or channel events
// while shown. Hosts set it up: checkable or not, the module type its
// channel lists are asked for (1 live, 2, 3, 4, 6 playback), dragging.
// With module type 1 a double click asks to play live and a right click on
// an online channel offers its streams.
//
// This is the panel's first form: folders are shown, not yet created,
// renamed or deleted here.

#include "framework/treemodel.h"

#include "Observer.h"
#include "SvcTypes.h"

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <atomic>

class QAction;
class QMenu;
class SearchEdit;
class TreeViewEx;

class CollectPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit CollectPanel(QWidget* parent = nullptr);
    ~CollectPanel() override;

    void OnNotify(CEventBean* pEvent) override;

    void SetCheckable(bool bCheckable);
    void SetModuleType(int nModuleType) { m_nModuleType = nModuleType; }
    int GetModuleType() const { return m_nModuleType; }
    void SetDragEnable(bool bDrag, bool bOfflineDraggable, bool bParentsDraggable);
    // Rebuilds the tree from the service now.
    void RefreshTree();
    // The checked channels, in tree order.
    void GetCheckedChnList(QList<CHN_ID>& listChn) const;

    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }
    // The favourites root, -1 when the service has none.
    qint64 GetRootId() const { return m_lRootId; }

signals:
    void connect_live(QModelIndex& index);
    void play_stream(CHN_ID lChnId, qint32 nStream);
    void check_changed();
    void report_event();

public slots:
    void OnDeleteOneChn(CHN_ID lChnId);

private slots:
    void OnDoubleClicked(QModelIndex& index);
    void OnRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos);
    void OnEventReport();
    void OnDelayedRefresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Runs a context menu (tests look at it instead).
    virtual void ExecMenu(QMenu* pMenu, const QPoint& pos);

private:
    void AddFolder(qint64 lFolderId, const QString& strName, TreeItem* pParent, int nDepth);

    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    int m_nModuleType = 1;
    qint64 m_lRootId = -1;
    qint64 m_lMenuChnId = -1;
    std::atomic<bool> m_bShown{false};
    std::atomic<bool> m_bPending{false};
};
