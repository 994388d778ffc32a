#include "devmanagegroup.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "devices/devselectgroupdlg.h"
#include "shared/groupinfo.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <memory>

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

// Hover buttons of a group node.
const long kRenameButton = 0;
const long kDeleteButton = 1;

} // namespace

DevManageGroup::DevManageGroup(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DevManageGroup"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* tools = new QFrame(this);
    tools->setObjectName(QStringLiteral("ScenePanelFrame"));
    auto* row = new QHBoxLayout(tools);
    row->setSpacing(20);
    row->setContentsMargins(20, 0, 20, 0);
    row->addStretch();
    auto button = [tools, row](const char* name, const QString& tip, int normal) {
        auto* b = new CustomTranPicBtn(tools);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->SetIconIds(normal, normal + 1, normal + 2);
        row->addWidget(b);
        return b;
    };
    m_pAdd = button("oAddGroupBtn", tr("Add"), 12);
    m_pEdit = button("oModifyGroupBtn", tr("Edit"), 15);
    m_pDel = button("oDelGroupBtn", tr("Delete"), 18);
    tools->setMinimumHeight(40);
    outer->addWidget(tools);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    outer->addWidget(m_pTree, 1);

    m_pModel = new TreeModel(m_pTree, false, nullptr);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new TreeItemDelegate(false, false, m_pTree));

    connect(m_pAdd, &QPushButton::clicked, this, &DevManageGroup::on_oAddGroupBtn_clicked);
    connect(m_pEdit, &QPushButton::clicked, this, &DevManageGroup::on_oModifyGroupBtn_clicked);
    connect(m_pDel, &QPushButton::clicked, this, &DevManageGroup::on_oDelGroupBtn_clicked);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &DevManageGroup::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::sig_switch_style, this, &DevManageGroup::refreshGroupList);
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &DevManageGroup::groupEventReport);
    refreshGroupList();
}

DevManageGroup::~DevManageGroup()
{
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

void DevManageGroup::SetRights()
{
    CServiceManager* svc = Svc();
    const bool allowed = svc && svc->SessionQueryUserPermission(USER_PERM_DEVICE_MANAGEMENT) == 1;
    for (CustomTranPicBtn* b : {m_pAdd, m_pDel, m_pEdit})
        TxtRc::SetWidgetRights(b, allowed);
}

// The nodes' rename and delete buttons are offered to those who may use them.
void DevManageGroup::refreshGroupList()
{
    CServiceManager* svc = Svc();
    const bool allowed = svc && svc->SessionQueryUserPermission(USER_PERM_DEVICE_MANAGEMENT) == 1;
    m_pModel->BeginRefresh(true);
    DevSelectGroupDlg::AddGroupNodes(m_pModel, allowed);
    m_pModel->EndRefresh(false, true);
}

void DevManageGroup::groupEventReport(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_CHANNELS_CHANGED || ev.Type() == SVC_EVENT_ORGS_CHANGED)
        refreshGroupList();
}

void DevManageGroup::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    const TreeItem* item = index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
    if (!item)
        return;
    const ORG_ID id = item->bean.id.toLongLong();
    emit sendGroupId(id);
    if (lBtnId == kRenameButton)
        ModifyGroup(id);
    else if (lBtnId == kDeleteButton)
        DeleteGroup(id);
}

void DevManageGroup::on_oAddGroupBtn_clicked()
{
    if (DevSelectGroupDlg::CreateGroup(this, false))
        refreshGroupList();
}

void DevManageGroup::on_oModifyGroupBtn_clicked()
{
    const TreeItem* item = m_pTree->GetCurItem();
    if (!item) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one item."));
        return;
    }
    ModifyGroup(item->bean.id.toLongLong());
}

void DevManageGroup::on_oDelGroupBtn_clicked()
{
    const TreeItem* item = m_pTree->GetCurItem();
    if (!item) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one item."));
        return;
    }
    DeleteGroup(item->bean.id.toLongLong());
}

void DevManageGroup::ModifyGroup(ORG_ID lGroupId)
{
    CServiceManager* svc = Svc();
    CGroupBean group;
    if (!svc || svc->GroupGetElement(lGroupId, group) != 0)
        return;
    const QString old = group.strName.empty() ? tr("Default Group") : QString::fromUtf8(group.strName.c_str());
    GroupInfo info(this);
    info.SetName(old);
    if (info.exec() != 1)
        return;
    const QString name = info.GetName();
    if (name.compare(old, Qt::CaseInsensitive) == 0)
        return;
    if (GroupInfo::IsReservedGroupName(name)) {
        ShowSvcError(SVC_ERR_ORG_NAME_EXISTS);
        return;
    }
    group.strName = name.toUtf8().toStdString();
    if (const int rc = svc->GroupModifyElement(group)) {
        ShowSvcError(rc);
        return;
    }
    refreshGroupList();
}

// A refused delete is said; the tree is read again either way.
void DevManageGroup::DeleteGroup(ORG_ID lGroupId)
{
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?"), QString(), QString()) != 1)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->GroupDelElement(lGroupId) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
    refreshGroupList();
}
