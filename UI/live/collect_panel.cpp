#include "live/collect_panel.h"
#include "live/resource_tree.h"

#include "core/txt_rc.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"
#include "widgets/custommenu.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kCollectModuleLive = 1;
const int kFavouritesKind = 3;
const int kCollectRebuildDelayMs = 500;
// Folders nest at most this deep below the root.
const int kMaxDepth = 10;

CServiceManager* CollectSvc()
{
    return CServiceManager::GetInstance();
}

} // namespace

CollectPanel::CollectPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CollectPanel"));
    const ResourceTreeParts parts = BuildResourceTree(this, true);
    m_pSearch = parts.pSearch;
    m_pTree = parts.pTree;
    m_pModel = parts.pModel;
    m_pTree->EnableHorizontalScroll();

    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &CollectPanel::OnDoubleClicked);
    connect(m_pTree, &TreeViewEx::click_right_button, this, &CollectPanel::OnRightClicked);
    connect(m_pModel, &TreeModel::check_changed, this, &CollectPanel::check_changed);
    connect(this, &CollectPanel::report_event, this, &CollectPanel::OnEventReport, Qt::QueuedConnection);
    if (CServiceManager* svc = CollectSvc())
        svc->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

CollectPanel::~CollectPanel()
{
    if (CServiceManager* svc = CollectSvc())
        svc->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    // Only the keyword: the box reports a change while it goes. Its other
    // connections (the style sheet's watch of its end among them) stay.
    disconnect(m_pSearch, &SearchEdit::input_changed, nullptr, nullptr);
}

// A service thread: only flags and asks the GUI thread.
void CollectPanel::OnNotify(CEventBean* pEvent)
{
    if (!pEvent || (pEvent->nType != SVC_EVENT_CHANNELS_CHANGED && pEvent->nType != SVC_EVENT_ORGS_CHANGED))
        return;
    if (m_bShown.load())
        emit report_event();
    else
        m_bPending = true;
}

void CollectPanel::OnEventReport()
{
    if (m_bPending.exchange(true))
        return;
    QTimer::singleShot(kCollectRebuildDelayMs, this, &CollectPanel::OnDelayedRefresh);
}

void CollectPanel::OnDelayedRefresh()
{
    if (!m_bPending.exchange(false) || !m_bShown.load())
        return;
    RefreshTree();
}

void CollectPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_bShown = true;
    m_bPending = false;
    RefreshTree();
}

void CollectPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_bShown = false;
}

void CollectPanel::SetCheckable(bool bCheckable)
{
    m_pModel->SetCheckable(bCheckable);
}

void CollectPanel::SetDragEnable(bool bDrag, bool bOfflineDraggable, bool bParentsDraggable)
{
    m_pTree->SetDragEnable(bDrag, bOfflineDraggable, bParentsDraggable);
}

void CollectPanel::GetCheckedChnList(QList<CHN_ID>& listChn) const
{
    m_pModel->GetCheckedIdList(listChn, TREE_NODE_CHANNEL, true, true);
}

void CollectPanel::RefreshTree()
{
    CServiceManager* svc = CollectSvc();
    m_pModel->BeginRefresh(true);
    m_lRootId = -1;
    long long root = -1;
    if (svc && svc->GetCollectRoot(root) == SVC_OK) {
        m_lRootId = root;
        AddFolder(root, tr("My Favorites"), nullptr, 0);
    }
    m_pModel->EndRefresh(true, true);
}

void CollectPanel::AddFolder(qint64 lFolderId, const QString& strName, TreeItem* pParent, int nDepth)
{
    CServiceManager* svc = CollectSvc();
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(lFolderId));
    record.bean.name = strName;
    record.bean.nodeType = TREE_NODE_FOLDER;
    record.icon = QStringLiteral(":/piccommon/tree/folder_expand.png");
    PinyinManager::GetInstance()->GetPinyinList(strName, record.bean.pinyin);
    TreeItem* node = m_pModel->AddItem(record, pParent);
    if (nDepth > kMaxDepth)
        return;
    std::list<COrgBean> folders;
    svc->OrgGetSubOrgList(lFolderId, folders, kFavouritesKind);
    for (const COrgBean& folder : folders)
        AddFolder(folder.lOrgId, QString::fromUtf8(folder.strOrgName.c_str()), node, nDepth + 1);
    std::list<CChannelBean> channels;
    svc->OrgGetLogicChnList(lFolderId, CHN_TYPE_VIDEO, static_cast<unsigned>(m_nModuleType), channels);
    for (const CChannelBean& chn : channels) {
        TreeItem item(nullptr);
        item.bean.id = QVariant(qlonglong(chn.lChnId));
        item.bean.name = QString::fromUtf8(chn.strChnName.c_str());
        item.bean.status = chn.nStatus;
        item.bean.nodeType = TREE_NODE_CHANNEL;
        item.icon = TxtRc::GetChnIcon(chn);
        PinyinManager::GetInstance()->GetPinyinList(item.bean.name, item.bean.pinyin);
        m_pModel->AddItem(item, node);
    }
}

void CollectPanel::OnDeleteOneChn(CHN_ID lChnId)
{
    if (CServiceManager* svc = CollectSvc())
        svc->AvDelOneChn(lChnId);
}

void CollectPanel::OnDoubleClicked(QModelIndex& index)
{
    if (m_nModuleType == kCollectModuleLive)
        emit connect_live(index);
}

void CollectPanel::ExecMenu(QMenu* pMenu, const QPoint& pos)
{
    pMenu->exec(pos);
}

void CollectPanel::OnRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos)
{
    CServiceManager* svc = CollectSvc();
    if (m_nModuleType != kCollectModuleLive || eType != TREE_NODE_CHANNEL || !svc)
        return;
    CChannelBean chn;
    if (svc->GetChnInfo(TreeModel::IdOf(id), chn) != SVC_OK || !SvcStatusIsOnline(chn.nStatus))
        return;
    svc->ReserveSupportStream(chn);
    m_lMenuChnId = chn.lChnId;
    CustomMenu menu(this);
    static const char* const kNames[] = {QT_TR_NOOP("Main"), QT_TR_NOOP("Sub"), QT_TR_NOOP("Third")};
    for (const CVideoStreamDetailInfo& stream : chn.oVideoChn.listStream) {
        if (stream.nStreamType < 0 || stream.nStreamType > 2)
            continue;
        const int type = stream.nStreamType;
        menu.addAction(tr(kNames[type]), this, [this, type] { emit play_stream(m_lMenuChnId, type); });
    }
    if (!menu.isEmpty())
        ExecMenu(&menu, pos);
}
