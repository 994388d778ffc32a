/*
 * Shows the favourites as a tree of folders and channels and lets the operator add, rename and
 * delete in it. The tree is rebuilt whole: ResetModel reads the root, AddFolder fetches what lies
 * below it and AddFolderNode adds the nodes, so node pointers do not outlive a rebuild. Changes go
 * to the service by id, and service events bring a shown panel up to date. m_bHold joins these
 * paths: it is set while a rebuild is pending or a name is edited, and events are dropped until it
 * is cleared.
 */
#include "shared/collect_panel.h"
#include "shared/addchanneldialog.h"
#include "core/notice.h"
#include "core/service_events.h"
#include "shared/resource_tree.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"
#include "widgets/custommenu.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <map>

namespace {

const char* const kCollectSource = "UI/collect_panel";
// Double clicks and the stream menu have an effect in this module type alone.
const int kCollectModuleLive = 1;
const int kFavouritesKind = 3;
const int kCollectRebuildDelayMs = 500;
// Folders nest at most this deep, the root counting as the first level.
const int kMaxFolderDepth = 10;
// Counted in QChars; CheckFolderName cuts a longer name rather than refusing it.
const int kMaxFolderName = 42;
// These ids go into the tree's buttons and come back with its click and hover signals.
const int kBtnNewFolder = 0;
const int kBtnRename = 1;

} // namespace

CollectPanel::CollectPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CollectPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pBar = new QFrame(this);
    m_pBar->setObjectName(QStringLiteral("LivePanelFrame"));
    auto* bar = new QHBoxLayout(m_pBar);
    bar->setSpacing(20);
    bar->setContentsMargins(20, 5, 20, 5);
    bar->addStretch();
    btnAdd = new CustomTranPicBtn(m_pBar);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->SetIconIds(12, 13, 14);
    btnAdd->setToolTip(tr("Add"));
    btnDel = new CustomTranPicBtn(m_pBar);
    btnDel->setObjectName(QStringLiteral("btnDel"));
    btnDel->SetIconIds(18, 19, 20);
    btnDel->setToolTip(tr("Delete"));
    bar->addWidget(btnAdd);
    bar->addWidget(btnDel);
    outer->addWidget(m_pBar);
    m_pUnread = new UnreadNote(tr("The favorites could not be read."), this);
    m_pUnread->Guard({btnAdd, btnDel});
    outer->addWidget(m_pUnread);
    auto* framePanel = new QWidget(this);
    framePanel->setObjectName(QStringLiteral("framePanel"));
    outer->addWidget(framePanel, 1);

    const ResourceTreeParts parts = BuildResourceTree(framePanel, true);
    m_pSearch = parts.pSearch;
    m_pTree = parts.pTree;
    m_pModel = parts.pModel;
    m_pTree->setObjectName(QStringLiteral("TreeShowLine"));
    m_pTree->EnableHorizontalScroll();
    m_pTree->SetExpandAll(true);
    // Editors open only where the panel opens them: on sub-folders.
    m_pTree->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(btnAdd, &QAbstractButton::clicked, this, &CollectPanel::OnOpenAddChnDialog);
    connect(btnDel, &QAbstractButton::clicked, this, &CollectPanel::OnMutiDeleteCollection);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &CollectPanel::OnDoubleClickItem);
    // Slots run in the order they were connected: the panel handles a click first, then passes the
    // signal on.
    connect(m_pTree, &TreeViewEx::click_left_button, this, &CollectPanel::OnLeftButtonClieck);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &CollectPanel::click_left_button);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &CollectPanel::OnMouseOverTreeButton);
    connect(m_pTree, &TreeViewEx::click_right_button, this, &CollectPanel::onTreeItemRightClicked);
    connect(m_pTree->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &CollectPanel::OnEditorClosed);
    // Queued, so the rebuild is started from the panel's event loop and not inside the call that
    // delivered the service event.
    connect(this, &CollectPanel::report_event, this, &CollectPanel::OnEventReport, Qt::QueuedConnection);
    connect(m_pModel, &TreeModel::text_changed, this, &CollectPanel::ChangeCollectName);
    connect(m_pModel, &TreeModel::check_changed, this, &CollectPanel::check_changed);
    ResetModel();
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &CollectPanel::OnServiceEvent);
}

CollectPanel::~CollectPanel()
{
    // Only the keyword: the box reports a change while it goes. Its other
    // connections (the style sheet's watch of its end among them) stay.
    disconnect(m_pSearch, &SearchEdit::input_changed, nullptr, nullptr);
    // A rename still being edited is committed and closed while the tree
    // goes, after this part of the panel is gone: the tree, its delegate and
    // its model must not reach the panel any more.
    m_pModel->disconnect(this);
    m_pTree->itemDelegate()->disconnect(this);
    m_pTree->disconnect(this);
}

// Only a shown panel rebuilds.
void CollectPanel::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() != SVC_EVENT_CHANNELS_CHANGED && ev.Type() != SVC_EVENT_ORGS_CHANGED)
        return;
    if (m_bShown.load())
        emit report_event();
}

// One rebuild per burst, none while a name is edited.
void CollectPanel::OnEventReport()
{
    if (m_bHold)
        return;
    // Events at 0, 100 and 400 ms lead to one rebuild at 500 ms: the first sets the hold, the
    // others return above. Dropping them loses nothing, since the rebuild reads the whole tree
    // afresh.
    m_bHold = true;
    QTimer::singleShot(kCollectRebuildDelayMs, this, [this] {
        // If the panel was hidden in the meantime, the rebuild is skipped and just the hold ends;
        // showEvent reads the tree again.
        if (m_bShown.load())
            ResetModel(false);
        else
            m_bHold = false;
    });
}

void CollectPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Events that came while the panel was hidden were ignored, so showing it reads everything
    // again.
    m_bShown = true;
    ResetModel();
}

void CollectPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_bShown = false;
}

void CollectPanel::SetCheckable(bool bCheckable)
{
    // The flag also decides what the delete button works on: the checked items, or the current
    // one.
    m_bCheckable = bCheckable;
    m_pModel->SetCheckable(bCheckable);
}

void CollectPanel::SetDragEnable(bool bDrag, bool bOfflineDraggable, bool bParentsDraggable)
{
    m_pTree->SetDragEnable(bDrag, bOfflineDraggable, bParentsDraggable);
    ResetModel();
}

bool CollectPanel::GetCheckedChnList(QList<CHN_ID>& listChn, bool bWarn)
{
    listChn.clear();
    m_pModel->GetCheckedIdList(listChn, TREE_NODE_CHANNEL, true, true);
    if (listChn.isEmpty() && bWarn)
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one channel."));
    return !listChn.isEmpty();
}

// Gives -1 when nothing is current or the current node is of another type, so a caller can ask for
// a channel without testing the type itself.
CHN_ID CollectPanel::GetCurItemId(int nNodeType) const
{
    const TreeItem* item = m_pModel->GetCurItem();
    if (!item || item->bean.nodeType != nNodeType)
        return -1;
    return TreeModel::IdOf(item->bean.id);
}

void CollectPanel::SetCheckedList(QList<CHN_ID>& listId, int nNodeType)
{
    m_pModel->SetCheckedIdList(listId, nNodeType);
}

void CollectPanel::ClearChecked()
{
    m_pModel->ClearChecked();
}

void CollectPanel::HideAddButton()
{
    btnAdd->hide();
}

void CollectPanel::HideDeleteButton()
{
    btnDel->hide();
}

void CollectPanel::HideButtonBar()
{
    m_pBar->hide();
    ResetModel();
}

// ---- Rebuild

void CollectPanel::ResetModel(bool bAsked)
{
    if (!m_pModel)
        return;
    CServiceManager* svc = Svc();
    m_pModel->BeginRefresh(true);
    // Forgotten first, so a failed read leaves -1 rather than the root of the last rebuild.
    m_lRootId = -1;
    long long root = -1;
    // Without a root the tree stays empty; the hold ends all the same, so
    // later events are followed again.
    const int rcRoot = svc ? svc->GetCollectRoot(root) : kSvcMissing;
    if (rcRoot != SVC_OK) {
        m_pModel->EndRefresh(false, false);
        m_bHold = false;
        m_pUnread->Take(rcRoot, bAsked);
        return;
    }
    m_lRootId = root;
    // The top node's record is composed here: GetCollectRoot gives just the id, and the name is a
    // translated caption.
    COrgBean top;
    top.lOrgId = root;
    top.lParentId = -1;
    top.nOrgType = kFavouritesKind;
    top.strOrgName = tr("My Favorites").toStdString();
    // A failed listing still leaves the top node in the tree, so the refresh ends as a filled one
    // and the result code goes to the note.
    const int rc = AddFolder(top, nullptr);
    m_pModel->EndRefresh(true, true);
    m_bHold = false;
    m_pUnread->Take(rc, bAsked);
    // The nodes are new, so listeners are told to read the checked items again.
    emit check_changed();
}

int CollectPanel::AddFolder(const COrgBean& oFolder, TreeItem* pParent)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return kSvcMissing;
    // The whole tree in one answer: a listing per folder cost two requests
    // each, most of a rebuild of thousands of channels.
    std::list<COrgBean> folders;
    std::map<long long, std::list<CChannelBean>> channels;
    const int rc = svc->OrgGetLogicTree(oFolder.lOrgId, CHN_TYPE_VIDEO, static_cast<unsigned>(m_nModuleType), folders, channels);
    // Groups the flat list by parent: folders 5 and 6 under 1, and 7 under 5, give 1: {5, 6} and
    // 5: {7}. The entries point into the list above, which must stay unchanged until the nodes are
    // added.
    std::map<long long, std::list<const COrgBean*>> children;
    for (const COrgBean& folder : folders)
        children[folder.lParentId].push_back(&folder);
    AddFolderNode(oFolder, pParent, children, channels);
    return rc;
}

// Adds the folder, then its channels, then its sub-folders by recursion, which ends at a folder
// without an entry in mapChildren. A folder whose chain of parents does not lead up to the
// starting folder gets no node.
void CollectPanel::AddFolderNode(const COrgBean& oFolder, TreeItem* pParent, const std::map<long long, std::list<const COrgBean*>>& mapChildren,
                                 const std::map<long long, std::list<CChannelBean>>& mapChannels)
{
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(oFolder.lOrgId));
    record.bean.name = QString::fromUtf8(oFolder.strOrgName.c_str());
    record.bean.nodeType = TREE_NODE_FOLDER;
    record.icon = QStringLiteral(":/piccommon/tree/folder_expand.png");
    record.buttons.append(TreeButton{kBtnNewFolder, QStringLiteral(":/pic/tree/add_folder_normal.png")});
    record.hoverPictures << QStringLiteral(":/pic/tree/add_folder_active.png");
    // The top node has no parent here and gets no rename button. Buttons and hover pictures are
    // appended in pairs, so both lists keep the same order.
    if (pParent) {
        record.buttons.append(TreeButton{kBtnRename, StyleSheet::GetInstance()->GetStyle(STYLE_PIC_EDIT)});
        record.hoverPictures << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_EDIT_ACTIVE);
    }
    PinyinManager::GetInstance()->GetPinyinList(record.bean.name, record.bean.pinyin);
    TreeItem* node = m_pModel->AddItem(record, pParent);
    // The folder's listing holds whole channel records: no look-up per channel.
    auto chn = mapChannels.find(oFolder.lOrgId);
    if (chn != mapChannels.end())
        for (const CChannelBean& c : chn->second)
            AddChannelNode(c, node);
    auto sub = mapChildren.find(oFolder.lOrgId);
    if (sub != mapChildren.end())
        for (const COrgBean* folder : sub->second)
            AddFolderNode(*folder, node, mapChildren, mapChannels);
}

void CollectPanel::AddChannelNode(const CChannelBean& chn, TreeItem* pFolder)
{
    TreeItem item(nullptr);
    item.bean.id = QVariant(qlonglong(chn.lChnId));
    item.bean.name = QString::fromUtf8(chn.strChnName.c_str());
    item.bean.status = chn.nStatus;
    item.bean.nodeType = TREE_NODE_CHANNEL;
    item.icon = TxtRc::GetChnIcon(chn);
    PinyinManager::GetInstance()->GetPinyinList(item.bean.name, item.bean.pinyin);
    m_pModel->AddItem(item, pFolder);
}

// ---- Folders

int CollectPanel::Depth(const TreeItem* pItem)
{
    // Each node on the way up that still has a parent counts one; the model's invisible root has
    // none and ends the walk. The top node gives 1, a folder in it 2, and null gives 0.
    int depth = 0;
    for (const TreeItem* p = pItem; p && p->parent; p = p->parent)
        ++depth;
    return depth;
}

// The folder a node stands for or sits in.
qint64 CollectPanel::FolderOf(const TreeItem* pItem)
{
    // A channel yields the id of its parent folder, a folder its own; pItem must not be null.
    if (pItem->bean.nodeType != TREE_NODE_FOLDER && pItem->parent)
        pItem = pItem->parent;
    return TreeModel::IdOf(pItem->bean.id);
}

// The smallest number not yet taken by a child named base + number.
QString CollectPanel::DefaultFolderName(const TreeItem* pFolder) const
{
    const QString base = tr("My Favorites");
    QSet<int> taken;
    // With children My Favorites1 and My Favorites3 the result is My Favorites2. Channels are
    // looked at as well as folders.
    for (const TreeItem* child : pFolder->children) {
        if (!child->bean.name.startsWith(base))
            continue;
        bool ok = false;
        const QString rest = child->bean.name.mid(base.size());
        const int n = rest.toInt(&ok);
        // Comparing the number with its own text rejects forms such as 03 or +3, which do not
        // clash with a generated name.
        if (ok && n > 0 && QString::number(n) == rest)
            taken.insert(n);
    }
    int n = 1;
    while (taken.contains(n))
        ++n;
    return base + QString::number(n);
}

void CollectPanel::OnLeftButtonClieck(long lBtnId, QModelIndex& index)
{
    if (!index.isValid())
        return;
    TreeItem* item = m_pModel->ItemOf(index);
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kCollectSource, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // Taken first: a new folder rebuilds the tree and deletes the node.
    const bool channel = item->bean.nodeType == TREE_NODE_CHANNEL;
    const CHN_ID lChnId = channel ? TreeModel::IdOf(item->bean.id) : -1;
    if (lBtnId == kBtnNewFolder && item->bean.nodeType == TREE_NODE_FOLDER) {
        CreateFolder(item);
    } else if (lBtnId == kBtnRename && item->bean.nodeType == TREE_NODE_FOLDER && Depth(item) > 1) {
        // Held before the editor opens: a rebuild during the edit would delete the node being
        // renamed.
        m_bHold = true;
        m_pTree->setCurrentIndex(index);
        m_pTree->edit(index);
    }
    // Sent for a click on a folder too, with -1, so a listener also learns that no channel is
    // selected.
    emit select_chn(lChnId);
}

void CollectPanel::CreateFolder(TreeItem* pFolder)
{
    // A folder at level 9 may still get a child at level 10; one at level 10 may not.
    if (Depth(pFolder) >= kMaxFolderDepth) {
        ShowNotice(MSG_KIND_INFO, tr("The level of folders reached the upper limit."));
        return;
    }
    COrgBean record;
    record.strOrgName = DefaultFolderName(pFolder).toStdString();
    record.lParentId = TreeModel::IdOf(pFolder->bean.id);
    record.nOrgType = kFavouritesKind;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AddOrgInfo(record) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    // The rebuild deletes pFolder, so it must not be used from here on. The new node is looked up
    // by the id read back from the record after AddOrgInfo; if it is not found, no editor opens.
    ResetModel();
    if (m_pModel->SetCurItem(QVariant(qlonglong(record.lOrgId)), TREE_NODE_FOLDER))
        EditCurrent();
}

void CollectPanel::EditCurrent()
{
    const QModelIndex index = m_pTree->currentIndex();
    if (!index.isValid())
        return;
    m_bHold = true;
    // Scrolled into view first, so that the editor opens where the operator can see it.
    m_pTree->scrollTo(index);
    m_pTree->edit(index);
}

void CollectPanel::OnEditorClosed()
{
    // An editor closed without a commit lets events rebuild again.
    m_bHold = false;
}

// Decides whether an edited text becomes a rename and, if so, returns the folder's record with the
// new name in oFolder. An unchanged name gives false without a notice, as nothing needs saving.
bool CollectPanel::CheckFolderName(const QModelIndex& index, const QVariant& value, COrgBean& oFolder)
{
    TreeItem* item = index.isValid() ? m_pModel->ItemOf(index) : nullptr;
    // Only folders below the top node carry a name of their own.
    if (!item || item->bean.nodeType != TREE_NODE_FOLDER || Depth(item) < 2)
        return false;
    QString name = value.toString();
    if (name.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("The name cannot be empty."));
        return false;
    }
    // Cut before the comparisons, so they see the name that would be stored: a text of 50
    // characters is compared by its first 42.
    name = name.left(kMaxFolderName);
    if (name == item->bean.name)
        return false;
    // The parent exists, as the depth was found to be at least 2. Only folders clash here; a
    // channel may bear the same name.
    for (const TreeItem* sibling : item->parent->children) {
        if (sibling != item && sibling->bean.nodeType == TREE_NODE_FOLDER && sibling->bean.name == name) {
            ShowNotice(MSG_KIND_ERROR, tr("The folder already exists. Please try another one."));
            return false;
        }
    }
    CServiceManager* svc = Svc();
    // The stored record is read and just its name replaced, so ModifyOrgInfo gets the other fields
    // as the service returned them.
    const int rc = svc ? svc->OrgGetLogicOrgBean(TreeModel::IdOf(item->bean.id), oFolder) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return false;
    }
    oFolder.strOrgName = name.toStdString();
    return true;
}

// A refused name ends the hold and starts no rebuild. Once the service has been asked, the tree is
// rebuilt even on failure, which replaces the edited text by what the service holds and ends the
// hold.
void CollectPanel::ChangeCollectName(QModelIndex index, QVariant value)
{
    COrgBean folder;
    if (!CheckFolderName(index, value, folder)) {
        m_bHold = false;
        return;
    }
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->ModifyOrgInfo(folder) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    // Not inside the model's own edit: the rebuild resets it.
    QTimer::singleShot(0, this, [this] { ResetModel(); });
}

// ---- Channels

void CollectPanel::OnOpenAddChnDialog()
{
    // The current node has to be a folder itself; a channel does not stand for its folder here,
    // unlike in OnAddOneChn.
    const TreeItem* item = m_pModel->GetCurItem();
    if (!item || item->bean.nodeType != TREE_NODE_FOLDER) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one folder."));
        return;
    }
    // The dialog gets the id, not the node: the tree can be rebuilt while the dialog runs its own
    // event loop.
    AddChannelDialog dialog(TreeModel::IdOf(item->bean.id), m_nModuleType, parentWidget());
    connect(&dialog, &AddChannelDialog::add_channels, this, &CollectPanel::OnMultiAddChns);
    ExecPicker(&dialog);
}

void CollectPanel::ExecPicker(QDialog* pDialog)
{
    pDialog->exec();
}

// The set drops repeats, so 7, 7, 9 goes out as two ids. The tree is not touched here; a service
// event or the next show rebuilds it.
void CollectPanel::OnMultiAddChns(ORG_ID lOrgId, QList<CHN_ID>& listChn)
{
    if (listChn.isEmpty()) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kCollectSource, __LINE__, QStringLiteral("collected chn size is zero"));
        return;
    }
    QSet<long long> ids;
    for (CHN_ID id : listChn)
        ids.insert(id);
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AvAddChnsByOrg(lOrgId, ids) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

// The current node may be a folder or a channel in it. With nothing current the method returns
// without a notice.
void CollectPanel::OnAddOneChn(CHN_ID lChnId)
{
    const TreeItem* item = m_pModel->GetCurItem();
    if (!item)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AvAddChnsByOrg(FolderOf(item), QSet<long long>{lChnId}) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

// A negative id stands for no channel, as in GetCurItemId. The request names no folder, unlike
// those of the delete button.
void CollectPanel::OnDeleteOneChn(CHN_ID lChnId)
{
    if (lChnId < 0)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AvDelOneChn(lChnId) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

// ---- Delete

void CollectPanel::OnMutiDeleteCollection()
{
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?"), QString(), QString()) != 1)
        return;
    CServiceManager* svc = Svc();
    if (m_bCheckable) {
        QList<TreeItem*> channels;
        m_pModel->GetCheckedItems(channels, TREE_NODE_CHANNEL);
        // One request per folder, because the same channel can sit in several: 7 and 9 checked in
        // folder 5, and 7 in folder 6, give 5: {7, 9} and 6: {7}.
        std::map<qint64, QSet<long long>> byFolder;
        for (const TreeItem* chn : channels)
            byFolder[FolderOf(chn)].insert(TreeModel::IdOf(chn->bean.id));
        QList<TreeItem*> folders;
        m_pModel->GetCheckedItems(folders, TREE_NODE_FOLDER);
        // Folder ids and nodes read before any call: events may rebuild.
        for (const auto& entry : byFolder) {
            const int rc = svc->AvDelChnsByOrg(entry.first, entry.second);
            if (rc != SVC_OK)
                ShowSvcError(rc);
        }
        DeleteFolders(folders);
        return;
    }
    const TreeItem* item = m_pModel->GetCurItem();
    if (!item) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
        return;
    }
    if (item->bean.nodeType == TREE_NODE_FOLDER) {
        DeleteFolders({const_cast<TreeItem*>(item)});
        return;
    }
    // The request names the folder the node sits in, as the same channel may be listed in another
    // one.
    const int rc = svc->AvDelChnsByOrg(FolderOf(item), QSet<long long>{TreeModel::IdOf(item->bean.id)});
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

// A folder that holds sub-folders is refused with a notice, even if those are in the same list;
// channels in it do not prevent the deletion. The folders that remain go out in one request.
void CollectPanel::DeleteFolders(const QList<TreeItem*>& listFolder)
{
    std::list<long long> ids;
    for (const TreeItem* folder : listFolder) {
        bool holdsFolders = false;
        for (const TreeItem* child : folder->children)
            holdsFolders = holdsFolders || child->bean.nodeType == TREE_NODE_FOLDER;
        if (holdsFolders) {
            ShowNotice(MSG_KIND_ERROR, tr("The organization contains other organization(s) and cannot be deleted."));
            continue;
        }
        // The top node is passed over without a notice of its own.
        if (Depth(folder) < 2)
            continue;
        ids.push_back(TreeModel::IdOf(folder->bean.id));
    }
    if (ids.empty())
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->BatchDeleteOrgInfo(ids) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

// ---- Tree input

void CollectPanel::OnDoubleClickItem(QModelIndex& index)
{
    if (m_nModuleType == kCollectModuleLive)
        emit connect_live(index);
}

void CollectPanel::OnFilter(QString strKey)
{
    m_pModel->SetFilterText(strKey);
}

void CollectPanel::OnMouseOverTreeButton(int nBtnId)
{
    if (nBtnId == kBtnNewFolder)
        QToolTip::showText(QCursor::pos(), tr("New Folder"));
    else if (nBtnId == kBtnRename)
        QToolTip::showText(QCursor::pos(), tr("Rename"));
}

void CollectPanel::ExecMenu(QMenu* pMenu, const QPoint& pos)
{
    pMenu->exec(pos);
}

// Offers the streams of an online channel, in the live module only. The menu runs its own event
// loop, so a chosen action emits play_stream before this method returns.
void CollectPanel::onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos)
{
    CServiceManager* svc = Svc();
    if (m_nModuleType != kCollectModuleLive || eType != TREE_NODE_CHANNEL || !svc)
        return;
    CChannelBean chn;
    if (svc->GetChnInfo(TreeModel::IdOf(id), chn) != SVC_OK || !SvcStatusIsOnline(chn.nStatus))
        return;
    ShowSvcFailure(svc->ReserveSupportStream(chn));
    m_lMenuChnId = chn.lChnId;
    CustomMenu menu(this);
    static const char* const kNames[] = {QT_TR_NOOP("Main"), QT_TR_NOOP("Sub"), QT_TR_NOOP("Third")};
    for (const CVideoStreamDetailInfo& stream : chn.oVideoChn.listStream) {
        // The type is the index into kNames, so a value outside 0 to 2 has to be skipped.
        if (stream.nStreamType < 0 || stream.nStreamType > 2)
            continue;
        const int type = stream.nStreamType;
        // The type is captured by value, as each action needs its own; the channel id is read from
        // the member when the action is chosen.
        menu.addAction(tr(kNames[type]), this, [this, type] { emit play_stream(m_lMenuChnId, type); });
    }
    if (!menu.isEmpty())
        ExecMenu(&menu, pos);
}
