#include "hvdevices/group_hv_import.h"
#include "core/notice.h"
#include "core/childsignals.h"
#include "core/service_events.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/syslog.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "devices/devselectgroupdlg.h"
#include "shared/groupinfo.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <map>

namespace {

const int kGroupKind = 2;
const int kSubGroupKind = 3;
const int kCloudFirst = 36867;
const int kCloudLast = 36871;
const int kCloudIpc = 36868;
const int kCloudDecoder = 36869;
const char kCloudSign[] = ":/piccommon/status/cloud_sign.png";

QString Style(int nId)
{
    return StyleSheet::GetInstance()->GetStyle(nId);
}

void FillNode(TreeItem& node, const QVariant& id, const QString& strName, TREE_NODE_TYPE_E eType, const QString& strIcon)
{
    node.bean.id = id;
    node.bean.name = strName;
    node.bean.nodeType = eType;
    node.icon = strIcon;
    PinyinManager::GetInstance()->GetPinyinList(strName, node.bean.pinyin);
}

TreeItem* AddNode(TreeModel* pModel, TreeItem* pParent, const QVariant& id, const QString& strName, TREE_NODE_TYPE_E eType,
                  const QString& strIcon, bool bCloud = false)
{
    TreeItem node(nullptr);
    FillNode(node, id, strName, eType, strIcon);
    if (bCloud)
        node.overlayIcons << QLatin1String(kCloudSign);
    return pModel->AddItem(node, pParent);
}

// Channel kind to node type; kinds without a node give TREE_NODE_NONE.
TREE_NODE_TYPE_E NodeTypeOf(int nKind)
{
    switch (nKind) {
    case 0: return TREE_NODE_CHANNEL;
    case 1: return TREE_NODE_DECODE_OUT;
    case 2: return TREE_NODE_ALARM_IN;
    case 3: return TREE_NODE_ALARM_OUT;
    case 5: return TREE_NODE_AUDIO;
    case 7: return TREE_NODE_ALARM_POINT;
    case 8: return TREE_NODE_DOOR;
    case 10: return TREE_NODE_ALARM_IN;
    case 11: return TREE_NODE_SIGNAL_SOURCE;
    default: return TREE_NODE_NONE;
    }
}

bool IsCloud(int nSubType)
{
    return nSubType >= kCloudFirst && nSubType <= kCloudLast;
}

bool IsIpCamera(int nSubType)
{
    return nSubType == 2 || nSubType == kCloudIpc;
}

QFrame* Column(QWidget* parent, QLabel*& pTitle, const char* szTitleName, const QString& strTitle, SearchEdit*& pFilter,
               const char* szFilter, TreeViewEx*& pTree, const char* szTree, QFrame*& pHead)
{
    auto* column = new QFrame(parent);
    column->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    pHead = new QFrame(column);
    pHead->setObjectName(QStringLiteral("PanelCtrl"));
    auto* head = new QHBoxLayout(pHead);
    head->setContentsMargins(6, 0, 8, 0);
    head->setSpacing(5);
    pTitle = new QLabel(strTitle, pHead);
    pTitle->setObjectName(QLatin1String(szTitleName));
    pTitle->setMinimumHeight(25);
    head->addWidget(pTitle);
    head->addStretch();
    layout->addWidget(pHead);
    pFilter = new SearchEdit(column);
    pFilter->setObjectName(QLatin1String(szFilter));
    pFilter->setMinimumHeight(25);
    pFilter->SetInGroup(true);
    layout->addWidget(pFilter);
    pTree = new TreeViewEx(column);
    pTree->setObjectName(QLatin1String(szTree));
    pTree->setFrameShape(QFrame::NoFrame);
    pTree->setMinimumSize(180, 150);
    layout->addWidget(pTree, 1);
    return column;
}

} // namespace

GroupHvImport::GroupHvImport(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("GroupHvImport"));
    setWindowTitle(tr("Group Management"));
    resize(880, 592);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    BuildForm();
    SetMaximizable(false);

    connect(oGroupTree, &TreeViewEx::click_left_button, this, &GroupHvImport::on_pushTreeItemButton);
    connect(oGroupTree, &TreeViewEx::mouse_over_button, this, &GroupHvImport::OnMouseOverTreeButton);
    connect(oEncFilter, &SearchEdit::input_changed, this, &GroupHvImport::onFilterEnc);
    connect(oGroupFilter, &SearchEdit::input_changed, this, &GroupHvImport::onFilterGroup);
    connect(btnImportSel, &QPushButton::clicked, this, &GroupHvImport::on_btnImportSel_clicked);
    connect(btnImportAll, &QPushButton::clicked, this, &GroupHvImport::on_btnImportAll_clicked);
    connect(btnAddOrg, &QPushButton::clicked, this, &GroupHvImport::on_btnAddOrg_clicked);
    // A burst of list changes is one rebuild of both trees.
    m_pRebuild = new QTimer(this);
    m_pRebuild->setSingleShot(true);
    m_pRebuild->setInterval(kRebuildMs);
    connect(m_pRebuild, &QTimer::timeout, this, [this] {
        ++m_nRebuilds;
        LoadEncTree(false);
        RefreshGroupTree();
    });
    connect(this, &GroupHvImport::report_event, this, &GroupHvImport::OnReportEvent, Qt::QueuedConnection);

    m_pEncModel = new TreeModel(oEncTree, true, this);
    oEncTree->setModel(m_pEncModel);
    DevSelectGroupDlg::StyleDialogTree(oEncTree, true);
    LoadEncTree(true);
    m_pGroupModel = new TreeModel(oGroupTree, false, this);
    oGroupTree->setModel(m_pGroupModel);
    DevSelectGroupDlg::StyleDialogTree(oGroupTree, true);
    RefreshGroupTree();
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &GroupHvImport::OnServiceEvent);
}

GroupHvImport::~GroupHvImport()
{
    oEncTree->setModel(nullptr);
    oGroupTree->setModel(nullptr);
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void GroupHvImport::BuildForm()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 10);
    outer->addSpacing(30);
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(10, 0, 10, 0);
    outer->addLayout(columns, 1);

    QLabel* devLabel = nullptr;
    QFrame* head = nullptr;
    columns->addWidget(Column(this, devLabel, "oDevLabel", tr("Encoding Device"), oEncFilter, "oEncFilter", oEncTree,
                              "oEncTree", head),
                       1);
    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(10, 0, 10, 0);
    middle->addStretch();
    btnImportSel = new CustomSecBtn(this);
    btnImportSel->setObjectName(QStringLiteral("btnImportSel"));
    btnImportSel->setText(tr("Import Selected"));
    btnImportSel->setMinimumHeight(24);
    middle->addWidget(btnImportSel);
    btnImportAll = new CustomSecBtn(this);
    btnImportAll->setObjectName(QStringLiteral("btnImportAll"));
    btnImportAll->setText(tr("Import All"));
    btnImportAll->setMinimumHeight(24);
    middle->addWidget(btnImportAll);
    KeepTextWidth(btnImportSel);
    KeepTextWidth(btnImportAll);
    // Over the device tree, in its column: nothing is imported from devices
    // that could not be read.
    m_pEncUnread = new UnreadNote(tr("The devices could not be read."), oEncTree->parentWidget());
    if (auto* column = qobject_cast<QVBoxLayout*>(oEncTree->parentWidget()->layout()))
        column->insertWidget(column->indexOf(oEncTree), m_pEncUnread);
    m_pEncUnread->Guard({btnImportSel, btnImportAll});
    middle->addStretch();
    columns->addLayout(middle);

    QLabel* groupLabel = nullptr;
    columns->addWidget(Column(this, groupLabel, "oGroupLabel", tr("Group"), oGroupFilter, "oGroupFilter", oGroupTree,
                              "oGroupTree", head),
                       1);
    head->setFixedHeight(25);
    auto* addOrg = new CustomTranPicBtn(head);
    addOrg->setObjectName(QStringLiteral("btnAddOrg"));
    addOrg->setFlat(true);
    addOrg->setToolTip(tr("Add Group"));
    addOrg->SetIconIds(12, 13, 14);
    btnAddOrg = addOrg;
    head->layout()->addWidget(btnAddOrg);
    auto* addLabel = new QLabel(tr("Add Group"), head);
    addLabel->setObjectName(QStringLiteral("label"));
    addLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    head->layout()->addWidget(addLabel);
}

void GroupHvImport::OnServiceEvent(const SvcEvent& ev)
{
    if ((ev.Type() == SVC_EVENT_CHANNELS_CHANGED || ev.Type() == SVC_EVENT_ORGS_CHANGED))
        emit report_event();
}

void GroupHvImport::OnReportEvent()
{
    if (!m_pRebuild->isActive())
        m_pRebuild->start();
}

bool GroupHvImport::IsReservedName(const QString& strName)
{
    return strName.compare(tr("IPC"), Qt::CaseInsensitive) == 0 || strName.compare(tr("Signal Source"), Qt::CaseInsensitive) == 0;
}

// ---- encoder tree

namespace {

// A site without signal sources has no such group: "not found" is none.
bool SourcesFailed(int nCode)
{
    return nCode != SVC_OK && nCode != SVC_ERR_OBJECT_NOT_FOUND;
}

void ShowSourcesFailure(int nCode)
{
    if (SourcesFailed(nCode))
        ShowSvcError(nCode);
}

} // namespace

void GroupHvImport::LoadEncTree(bool bAsked)
{
    m_pEncModel->Clear(false);
    m_pEncModel->BeginRefresh(true);
    CServiceManager* svc = Svc();
    std::map<DEV_ID, std::list<CCameraInfo>> cameras;
    // The first read that failed: one note over the tree for all of them.
    int failed = svc ? svc->DevGetAllDevAndCameraMap(cameras, true) : kSvcMissing;
    if (failed != SVC_OK) {
        m_pEncModel->EndRefresh(false, false);
        m_pEncUnread->Take(failed, bAsked);
        return;
    }
    TreeItem* signal = AddNode(m_pEncModel, nullptr, qlonglong(kSignalSourceGroup), tr("Signal Source"), TREE_NODE_NONE, Style(STYLE_PIC_DEV_DECODER));
    std::list<CChannelBean> sources;
    if (const int rc = svc->OrgGetExtChnList(kSignalSourceGroup, CHN_TYPE_SIGNAL_SOURCE, 0, sources); SourcesFailed(rc))
        failed = rc;
    for (const CChannelBean& chn : sources)
        AddNode(m_pEncModel, signal, qlonglong(chn.lChnId), QString::fromUtf8(chn.strChnName.c_str()), TREE_NODE_SIGNAL_SOURCE, Style(STYLE_PIC_DVI_OUTPUT));
    TreeItem* ipc = AddNode(m_pEncModel, nullptr, qlonglong(kIpcGroup), tr("IPC"), TREE_NODE_NONE, Style(STYLE_PIC_FOLDER_OPEN));
    for (const auto& entry : cameras) {
        CDeviceBean dev;
        if (svc->DevGetElement(entry.first, dev) != 0)
            continue;
        const bool cloud = IsCloud(dev.nDevSubType);
        if (IsIpCamera(dev.nDevSubType)) {
            std::list<CChannelBean> channels;
            if (const int rc = svc->DevGetChannelList(dev.lDevId, CHN_TYPE_VIDEO, 0, channels); rc != SVC_OK && failed == SVC_OK)
                failed = rc;
            for (const CChannelBean& chn : channels)
                AddNode(m_pEncModel, ipc, qlonglong(chn.lChnId), QString::fromUtf8(chn.strChnName.c_str()), TREE_NODE_CHANNEL,
                        Style(SvcStatusIsOnline(chn.nStatus) ? STYLE_PIC_CHN_VIDEO : STYLE_PIC_CHN_VIDEO_OFFLINE), cloud);
            continue;
        }
        if (entry.second.empty())
            continue;
        TreeItem* device = AddNode(m_pEncModel, nullptr, qlonglong(dev.lDevId), QString::fromUtf8(dev.strName.c_str()),
                                   TREE_NODE_NONE, Style(SvcStatusIsOnline(dev.nStatus) ? STYLE_PIC_DEV_NVR : STYLE_PIC_DEV_NVR_OFFLINE));
        for (const CCameraInfo& camera : entry.second)
            AddNode(m_pEncModel, device, QString::fromUtf8(camera.strKey.c_str()), QString::fromUtf8(camera.strName.c_str()),
                    TREE_NODE_CHANNEL, Style(camera.IsOnline() ? STYLE_PIC_CHN_VIDEO : STYLE_PIC_CHN_VIDEO_OFFLINE), cloud);
    }
    m_pEncModel->EndRefresh(false, true);
    oEncTree->expandToDepth(0);
    m_pEncUnread->Take(failed, bAsked);
}

// ---- group tree

void GroupHvImport::RefreshGroupTree()
{
    if (!m_pGroupModel) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("pModel is null"));
        return;
    }
    LoadGroupTree();
}

void GroupHvImport::LoadGroupTree()
{
    m_pGroupModel->BeginRefresh(true);
    CServiceManager* svc = Svc();
    std::list<COrgBean> groups;
    for (int id : {int(kSignalSourceGroup), int(kIpcGroup)}) {
        COrgBean builtIn;
        builtIn.lOrgId = id;
        groups.push_back(builtIn);
    }
    std::list<COrgBean> own;
    const int rc = svc ? svc->OrgGetSubOrgList(0, own, kGroupKind) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
    groups.splice(groups.end(), own);
    for (const COrgBean& group : groups) {
        int online = 0;
        int total = 0;
        TreeItem* node = AddOrgNode(group, nullptr, online, total);
        node->bean.name += QStringLiteral("(%1/%2)").arg(online).arg(total);
    }
    m_pGroupModel->EndRefresh(false, true);
}

TreeItem* GroupHvImport::AddOrgNode(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal)
{
    std::list<CChannelBean> channels;
    GetOrgChannels(oOrg.lOrgId, channels);
    std::list<COrgBean> subs;
    if (oOrg.lOrgId >= 3) {
        CServiceManager* svc = Svc();
        if (const int rc = svc ? svc->OrgGetSubOrgList(oOrg.lOrgId, subs, kSubGroupKind) : kSvcMissing)
            ShowSvcError(rc);
    }
    TreeItem node(nullptr);
    FillNode(node, qlonglong(oOrg.lOrgId), GetOrgName(oOrg), TREE_NODE_ORG, Style(STYLE_PIC_FOLDER_OPEN));
    SetOrgButtons(oOrg, node);
    TreeItem* added = m_pGroupModel->AddItem(node, pParent);
    for (const COrgBean& sub : subs) {
        int subOnline = 0;
        int subTotal = 0;
        AddOrgNode(sub, added, subOnline, subTotal);
        nOnline += subOnline;
        nTotal += subTotal;
    }
    for (const CChannelBean& chn : channels) {
        AddChannelNode(chn, added);
        if (SvcStatusIsOnline(chn.nStatus))
            ++nOnline;
        ++nTotal;
    }
    return added;
}

void GroupHvImport::GetOrgChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    if (lOrgId < 3) {
        GetBuiltInChannels(lOrgId, listChn);
        return;
    }
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    for (int type = 0; type <= 13; ++type) {
        std::list<CChannelBean> found;
        const int rc = svc->OrgGetLogicChnList(lOrgId, static_cast<tagChannelType>(type), 0, found);
        if (rc != 0) {
            ShowSvcError(rc);
            continue;
        }
        listChn.splice(listChn.end(), found);
    }
}

void GroupHvImport::GetBuiltInChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (lOrgId == kSignalSourceGroup) {
        ShowSourcesFailure(svc->OrgGetExtChnList(kSignalSourceGroup, CHN_TYPE_SIGNAL_SOURCE, 0, listChn));
        return;
    }
    std::list<long long> ids;
    if (const int rc = svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids)) {
        ShowSvcError(rc);
        return;
    }
    for (long long id : ids) {
        CDeviceBean dev;
        if (svc->DevGetElement(id, dev) != 0 || !IsIpCamera(dev.nDevSubType))
            continue;
        std::list<CChannelBean> channels;
        if (const int rc = svc->DevGetChannelList(id, CHN_TYPE_VIDEO, 0, channels))
            ShowSvcError(rc);
        listChn.splice(listChn.end(), channels);
    }
}

QString GroupHvImport::GetOrgName(const COrgBean& oOrg) const
{
    if (oOrg.lOrgId == kIpcGroup)
        return tr("IPC");
    if (oOrg.lOrgId == kSignalSourceGroup)
        return tr("Signal Source");
    return QString::fromUtf8(oOrg.strOrgName.c_str());
}

void GroupHvImport::SetOrgButtons(const COrgBean& oOrg, TreeItem& oNode) const
{
    if (oOrg.lOrgId < 3)
        return;
    oNode.buttons << TreeButton{kRenameGroup, Style(STYLE_PIC_ADD)} << TreeButton{kDeleteGroup, Style(STYLE_PIC_DELETE)};
}

TreeItem* GroupHvImport::AddChannelNode(const CChannelBean& oChn, TreeItem* pParent)
{
    const TREE_NODE_TYPE_E type = NodeTypeOf(oChn.nChnType);
    if (type == TREE_NODE_NONE)
        return nullptr;
    TreeItem node(nullptr);
    FillNode(node, qlonglong(oChn.lChnId), QString::fromUtf8(oChn.strChnName.c_str()), type, TxtRc::GetChnIcon(oChn));
    node.bean.status = oChn.nStatus;
    node.bean.tag = oChn.nSecondValue;
    node.buttons << TreeButton{kRenameChannel, Style(STYLE_PIC_EDIT)};
    if (pParent && TreeModel::IdOf(pParent->bean.id) >= 3)
        node.buttons << TreeButton{kRemoveChannel, Style(STYLE_PIC_DELETE)};
    return m_pGroupModel->AddItem(node, pParent);
}

// ---- imports

void GroupHvImport::on_btnImportAll_clicked()
{
    QList<TreeItem*> nodes;
    m_pEncModel->GetChildItems(nullptr, nodes);
    QSet<CHN_ID> channels;
    for (const TreeItem* node : nodes)
        if (node->bean.nodeType == TREE_NODE_CHANNEL || node->bean.nodeType == TREE_NODE_SIGNAL_SOURCE)
            channels.insert(TreeModel::IdOf(node->bean.id));
    m_pEncModel->ClearChecked();
    ImportChannels(channels);
}

// A checked channel brings itself, a checked device its cameras.
void GroupHvImport::on_btnImportSel_clicked()
{
    QSet<CHN_ID> channels;
    CServiceManager* svc = Svc();
    for (int type : {int(TREE_NODE_CHANNEL), int(TREE_NODE_SIGNAL_SOURCE), int(TREE_NODE_NONE)}) {
        QList<TreeItem*> checked;
        m_pEncModel->GetCheckedItems(checked, type);
        for (const TreeItem* node : checked) {
            const qint64 id = TreeModel::IdOf(node->bean.id);
            if (id <= 0 || !svc)
                continue;
            CChannelBean chn;
            if (type != TREE_NODE_NONE && svc->GetChnInfo(id, chn) == 0) {
                channels.insert(chn.lChnId);
                continue;
            }
            CDeviceBean dev;
            if (svc->DevGetElement(id, dev) != 0 || dev.nDevType == DEVICE_TYPE_DECODER || dev.nDevSubType == kCloudDecoder)
                continue;
            std::list<CChannelBean> list;
            if (svc->DevGetChannelList(id, CHN_TYPE_VIDEO, 0, list) == 0)
                for (const CChannelBean& c : list)
                    channels.insert(c.lChnId);
        }
    }
    m_pEncModel->ClearChecked();
    ImportChannels(channels);
}

void GroupHvImport::ImportChannels(const QSet<CHN_ID>& setChn)
{
    if (setChn.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a channel."));
        return;
    }
    TreeItem* target = oGroupTree->GetCurItem();
    if (!target) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a group."));
        return;
    }
    if (target->GetParent() && !m_pGroupModel->IsRoot(target->GetParent()))
        target = target->GetParent();
    const qint64 id = TreeModel::IdOf(target->bean.id);
    // The built-in groups take nothing in.
    if (id < 3)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AvAddChnsByOrg(id, setChn) : kSvcMissing;
    SvcCodeNotShown(rc, SvcWhy::Noted);
    ShowNotice(MSG_KIND_INFO, rc == 0 ? tr("Imported successfully.") : tr("Import failed."));
}

// ---- groups

bool GroupHvImport::CheckGroupName(const QString& strName) const
{
    if (!IsReservedName(strName))
        return true;
    ShowSvcError(SVC_ERR_ORG_NAME_EXISTS);
    return false;
}

void GroupHvImport::on_btnAddOrg_clicked()
{
    GroupInfo dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString name = dlg.GetName();
    if (!CheckGroupName(name))
        return;
    COrgBean org;
    org.lOrgId = 0;
    org.lParentId = 0;
    org.nOrgType = kGroupKind;
    org.strOrgName = name.toUtf8().toStdString();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AddOrgInfo(org) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

void GroupHvImport::on_pushTreeItemButton(long nBtnId, QModelIndex& index)
{
    Q_UNUSED(index);
    TreeItem* node = oGroupTree->GetCurItem();
    CServiceManager* svc = Svc();
    if (!node || !svc)
        return;
    const qint64 id = TreeModel::IdOf(node->bean.id);
    switch (nBtnId) {
    case kRenameGroup: {
        COrgBean org;
        if (const int rc = svc->OrgGetLogicOrgBean(id, org)) {
            ShowSvcError(rc);
            return;
        }
        GroupInfo dlg(this);
        dlg.setWindowTitle(tr("Group Info"));
        dlg.SetName(QString::fromUtf8(org.strOrgName.c_str()));
        if (dlg.exec() != QDialog::Accepted || !CheckGroupName(dlg.GetName()))
            return;
        org.strOrgName = dlg.GetName().toUtf8().toStdString();
        if (const int rc = svc->ModifyOrgInfo(org))
            ShowSvcError(rc);
        return;
    }
    case kDeleteGroup:
        if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?")) != 1)
            return;
        ShowNotice(MSG_KIND_INFO, svc->BatchDeleteOrgInfo({id}) == 0 ? tr("Deleted successfully.") : tr("Delete failed."));
        return;
    case kRenameChannel: {
        GroupInfo dlg(this);
        dlg.setWindowTitle(tr("Channel Info"));
        // The node's text without the counts a top-level group carries.
        dlg.SetName(node->bean.name);
        if (dlg.exec() != QDialog::Accepted)
            return;
        CChannelBean chn;
        chn.lChnId = id;
        chn.strChnName = dlg.GetName().toUtf8().toStdString();
        if (const int rc = svc->ModifyChnInfo(chn))
            ShowSvcError(rc);
        return;
    }
    case kRemoveChannel: {
        const qint64 group = node->GetParent() ? TreeModel::IdOf(node->GetParent()->bean.id) : 0;
        if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?")) != 1)
            return;
        ShowNotice(MSG_KIND_INFO, svc->AvDelChnsByOrg(group, {id}) == 0 ? tr("Deleted successfully.") : tr("Delete failed."));
        return;
    }
    default:
        return;
    }
}

void GroupHvImport::OnMouseOverTreeButton(int nBtnId)
{
    if (nBtnId == kRenameGroup || nBtnId == kRenameChannel)
        QToolTip::showText(QCursor::pos(), tr("Rename"));
    else if (nBtnId == kDeleteGroup || nBtnId == kRemoveChannel)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
}

void GroupHvImport::onFilterEnc(QString str)
{
    m_pEncModel->SetFilterText(str);
}

void GroupHvImport::onFilterGroup(QString str)
{
    m_pGroupModel->SetFilterText(str);
}
