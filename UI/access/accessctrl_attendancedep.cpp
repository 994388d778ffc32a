#include "access/accessctrl_attendancedep.h"
#include "core/form_parts.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/pinyin_manager.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include "Beans.h"

#include <QtWidgets/QVBoxLayout>

namespace {

const int kDeptTreeOrgType = 6;

} // namespace

CAccessctrlAttendanceDep::CAccessctrlAttendanceDep(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CAccessctrlAttendanceDep"));
    resize(400, 300);
    auto* layout = Boxes::V(this, 0, QMargins(0, 0, 0, 0), "verticalLayout");
    treeView = Named<TreeViewEx>("treeView", this);
    treeView->setFrameShape(QFrame::NoFrame);
    layout->addWidget(treeView);
    m_pModel = new TreeModel(treeView, true, nullptr);
    treeView->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(true, false, this);
    treeView->setItemDelegate(m_pDelegate);
    connect(m_pModel, &TreeModel::check_changed, this, &CAccessctrlAttendanceDep::OnChnCheckedChanged);
}

CAccessctrlAttendanceDep::~CAccessctrlAttendanceDep()
{
    treeView->setModel(nullptr);
    treeView->setItemDelegate(nullptr);
    delete m_pModel;
    delete m_pDelegate;
}

void CAccessctrlAttendanceDep::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_bStale)
        Reload();
}

void CAccessctrlAttendanceDep::LoadDeptTree()
{
    m_bStale = true;
    if (isVisible())
        Reload();
}

void CAccessctrlAttendanceDep::Reload()
{
    m_bStale = false;
    ++m_nLoads;
    m_pModel->BeginRefresh(true);
    CServiceManager* svc = Svc();
    COrgBean root;
    if (svc && svc->GetDeptRoot(root) == SVC_OK)
        AddSubDepts(AddDeptNode(root, nullptr));
    m_pModel->EndRefresh(true, true);
    OnChnCheckedChanged();
}

TreeItem* CAccessctrlAttendanceDep::AddDeptNode(const COrgBean& oDept, TreeItem* pParent)
{
    TreeItem item;
    item.bean.id = QVariant::fromValue<qlonglong>(oDept.lOrgId);
    item.bean.name = QString::fromStdString(oDept.strOrgName);
    item.bean.nodeType = TREE_NODE_ORG;
    item.icon = StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FOLDER);
    PinyinManager::GetInstance()->GetPinyinList(item.bean.name, item.bean.pinyin);
    return m_pModel->AddItem(item, pParent);
}

void CAccessctrlAttendanceDep::AddSubDepts(TreeItem* pNode)
{
    CServiceManager* svc = Svc();
    if (!svc || !pNode)
        return;
    std::list<COrgBean> subs;
    const int rc = svc->GetSubDeptOrgList(TreeModel::IdOf(pNode->bean.id), kDeptTreeOrgType, subs);
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    for (const COrgBean& sub : subs)
        AddSubDepts(AddDeptNode(sub, pNode));
}

void CAccessctrlAttendanceDep::OnChnCheckedChanged()
{
    m_listChecked.clear();
    m_pModel->GetCheckedItems(m_listChecked, TREE_NODE_ORG);
}

QString CAccessctrlAttendanceDep::GetCheckedDeptNames() const
{
    QStringList names;
    for (const TreeItem* item : m_listChecked)
        if (!item->HasChild())
            names << item->bean.name;
    return names.join(QLatin1Char(','));
}
