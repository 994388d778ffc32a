#include "live/history_panel.h"
#include "core/childsignals.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"

#include "SvcResult.h"

#include <QtCore/QSet>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kHistorySource = "UI/history_panel";
const int kRootId = 1;

} // namespace

HistoryPanel::HistoryPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HistoryPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("framePanel"));
    outer->addWidget(panel);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QFrame(panel);
    top->setObjectName(QStringLiteral("ScenePanelFrame"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->addStretch();
    m_pDelAll = new QPushButton(top);
    m_pDelAll->setObjectName(QStringLiteral("ScenebtnDel"));
    m_pDelAll->setToolTip(tr("Clear History"));
    topLayout->addWidget(m_pDelAll);
    panelLayout->addWidget(top);

    auto* body = new QFrame(panel);
    body->setObjectName(QStringLiteral("frame"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(5);
    bodyLayout->setContentsMargins(7, 7, 7, bodyLayout->contentsMargins().bottom());
    m_pSearch = new SearchEdit(body);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearch->SetInGroup(true);
    bodyLayout->addWidget(m_pSearch);
    m_pTree = new TreeViewEx(body);
    m_pTree->setObjectName(QStringLiteral("TreeShowLine"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    bodyLayout->addWidget(m_pTree);
    panelLayout->addWidget(body);

    m_pTree->EnableHorizontalScroll();
    m_pModel = new TreeModel(m_pTree, false, m_pTree);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new TreeItemDelegate(true, false, m_pTree));
    m_pTree->SetDragEnable(true, false, true);
    m_pTree->SetExpandAll(true);

    connect(m_pDelAll, &QPushButton::clicked, this, &HistoryPanel::DelAllRecords);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &HistoryPanel::OnTreeItemDoubleClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &HistoryPanel::OnFilter);
}

HistoryPanel::~HistoryPanel()
{
    // The keyword box reports a change while it goes; the model must not be asked.
    disconnect(m_pSearch, nullptr, this, nullptr);
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

int HistoryPanel::GetHistoryList(std::list<CHN_ID>& listChnId)
{
    CServiceManager* svc = Svc();
    return svc ? svc->HisGetHistoryList(listChnId) : kSvcMissing;
}

void HistoryPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RefreshTree();
}

void HistoryPanel::RefreshTree()
{
    if (!m_pModel)
        return;
    m_pModel->BeginRefresh(false);
    TreeItem root(nullptr);
    root.bean.id = QVariant(kRootId);
    root.bean.name = tr("History");
    root.bean.nodeType = TREE_NODE_FOLDER;
    root.icon = QStringLiteral(":/piccommon/tree/folder_expand.png");
    PinyinManager::GetInstance()->GetPinyinList(root.bean.name, root.bean.pinyin);
    TreeItem* rootNode = m_pModel->AddItem(root, nullptr);

    CServiceManager* svc = Svc();
    std::list<CHN_ID> ids;
    if (svc)
        SvcCodeNotShown(svc->HisGetHistoryList(ids), SvcWhy::Unasked);
    QSet<long long> stale;
    for (CHN_ID id : ids) {
        CChannelBean chn;
        const int rc = svc->GetChnInfo(id, chn);
        if (rc != SVC_OK) {
            // Only a channel the service says is gone leaves the history; one
            // that could not be read now stays for the next rebuild.
            if (rc == SVC_ERR_CAMERA_NOT_FOUND || rc == SVC_ERR_OBJECT_NOT_FOUND)
                stale.insert(id);
            continue;
        }
        TreeItem node(nullptr);
        // The whole 64-bit id: channel ids use their high half.
        node.bean.id = QVariant(qlonglong(chn.lChnId));
        node.bean.name = QString::fromUtf8(chn.strChnName.c_str());
        node.bean.status = chn.nStatus;
        node.bean.nodeType = TREE_NODE_CHANNEL;
        node.icon = TxtRc::GetChnIcon(chn);
        PinyinManager::GetInstance()->GetPinyinList(node.bean.name, node.bean.pinyin);
        m_pModel->AddItem(node, rootNode);
    }
    // A stale entry that stays is tried again at the next rebuild.
    if (!stale.isEmpty())
        SvcCodeNotShown(svc->HisDelHistoryItem(stale), SvcWhy::Cleanup);
    m_pModel->EndRefresh(false, false);
    m_pTree->expandAll();
}

void HistoryPanel::AddHistoryItems(std::list<CHN_ID>& oQueue)
{
    CServiceManager* svc = Svc();
    std::list<long long> ids(oQueue.begin(), oQueue.end());
    if (svc && svc->HisAddHistoryItems(ids) == SVC_OK)
        RefreshTree();
}

void HistoryPanel::DelAllRecords()
{
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->HisDelHistoryAllItems());
    RefreshTree();
}

void HistoryPanel::OnFilter(QString strKey)
{
    m_pModel->SetFilterText(strKey);
}

void HistoryPanel::OnTreeItemDoubleClicked(QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.internalPointer()) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kHistorySource, __LINE__, QStringLiteral("Invalid index"));
        return;
    }
    TreeItem* item = m_pModel->ItemOf(index);
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kHistorySource, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    if (!SvcStatusIsOnline(item->bean.status)) {
        SYS_LOG_AT(LOG_LEVEL_INFO, kHistorySource, __LINE__, QStringLiteral("Node [%1] status is offline ").arg(item->bean.name));
        return;
    }
    if (item->bean.nodeType == TREE_NODE_CHANNEL)
        emit play_live(TreeModel::IdOf(item->bean.id));
}
