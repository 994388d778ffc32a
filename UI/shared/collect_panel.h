#pragma once
// The "My Favorites" panel: the favourites root with its folders and their
// channels, as the service keeps them (folders are organisations of kind 3).
// Folders are created, renamed and deleted here and channels added from the
// channel picker or removed. Rebuilt whole when shown and once per burst of
// organisation or channel events while shown. Hosts set it up: checkable or
// not, the module type its channel lists are asked for (1 live, 2, 3, 4,
// 6 playback), dragging. With module type 1 a double click asks to play live
// and a right click on an online channel offers its streams.

#include "framework/treemodel.h"

#include "SvcTypes.h"
#include "Observer.h"
#include "SvcTypes.h"

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <atomic>
#include <list>
#include <map>

class SvcEvent;
class CChannelBean;
class COrgBean;

class CustomTranPicBtn;
class QDialog;
class QFrame;
class QMenu;
class SearchEdit;
class TreeViewEx;
class UnreadNote;

class CollectPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CollectPanel(QWidget* parent = nullptr);
    ~CollectPanel() override;

    void OnServiceEvent(const SvcEvent& ev);

    void SetCheckable(bool bCheckable);
    void SetModuleType(int nModuleType) { m_nModuleType = nModuleType; }
    int GetModuleType() const { return m_nModuleType; }
    void SetDragEnable(bool bDrag, bool bOfflineDraggable, bool bParentsDraggable);
    // The checked channels in tree order, adjacent repeats dropped; with
    // bWarn an empty choice is reported. True when there is any.
    bool GetCheckedChnList(QList<CHN_ID>& listChn, bool bWarn);
    // The current node's id when it is of that node type, else -1.
    CHN_ID GetCurItemId(int nNodeType) const;
    void SetCheckedList(QList<CHN_ID>& listId, int nNodeType);
    void ClearChecked();
    void HideAddButton();
    void HideDeleteButton();
    void HideButtonBar();

    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }
    // The favourites root, -1 when the service has none.
    qint64 GetRootId() const { return m_lRootId; }
    // Whether a rebuild is pending or a name is being edited (events wait).
    bool RefreshHeld() const { return m_bHold; }
    // The name a new folder inside the folder node gets.
    QString DefaultFolderName(const TreeItem* pFolder) const;

signals:
    void connect_live(QModelIndex& index);
    void click_left_button(long lBtnId, QModelIndex& index);
    void report_event();
    void select_chn(CHN_ID lChnId);
    void check_changed();
    void play_stream(CHN_ID lChnId, qint32 nStream);

public slots:
    // Rebuilds the tree from the service now. bAsked false for a rebuild
    // after an event: a read that fails then is noted on the panel and
    // logged, not popped up.
    void ResetModel(bool bAsked = true);
    void OnMultiAddChns(ORG_ID lOrgId, QList<CHN_ID>& listChn);
    void OnMutiDeleteCollection();
    void OnAddOneChn(CHN_ID lChnId);
    void OnOpenAddChnDialog();
    void OnDeleteOneChn(CHN_ID lChnId);
    // Button 0 creates a folder in the folder node, 1 renames it.
    void OnLeftButtonClieck(long lBtnId, QModelIndex& index);

private slots:
    void OnDoubleClickItem(QModelIndex& index);
    void ChangeCollectName(QModelIndex index, QVariant value);
    void OnEventReport();
    void OnFilter(QString strKey);
    void OnMouseOverTreeButton(int nBtnId);
    void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos);
    void OnEditorClosed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Runs a context menu and the picker (tests look at them instead).
    virtual void ExecMenu(QMenu* pMenu, const QPoint& pos);
    virtual void ExecPicker(QDialog* pDialog);

private:
    // The folder with everything under it; the first failed read's code, or 0.
    int AddFolder(const COrgBean& oFolder, TreeItem* pParent);
    void AddFolderNode(const COrgBean& oFolder, TreeItem* pParent, const std::map<long long, std::list<const COrgBean*>>& mapChildren,
                       const std::map<long long, std::list<CChannelBean>>& mapChannels);
    void AddChannelNode(const CChannelBean& oChn, TreeItem* pFolder);
    void CreateFolder(TreeItem* pFolder);
    bool CheckFolderName(const QModelIndex& index, const QVariant& value, COrgBean& oFolder);
    void DeleteFolders(const QList<TreeItem*>& listFolder);
    void EditCurrent();
    static int Depth(const TreeItem* pItem);
    static qint64 FolderOf(const TreeItem* pItem);

    QFrame* m_pBar = nullptr;
    UnreadNote* m_pUnread = nullptr;
    CustomTranPicBtn* btnAdd = nullptr;
    CustomTranPicBtn* btnDel = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    bool m_bCheckable = false;
    int m_nModuleType = 0;
    bool m_bHold = false;
    qint64 m_lRootId = -1;
    CHN_ID m_lMenuChnId = -1;
    std::atomic<bool> m_bShown{false};
};
