/*
 * Offers saved views or the scenes of one wall as a flat tree with check boxes and a keyword
 * filter. RefreshTree reads the resources for the current plan kind and wall, adds each through
 * AddNode and then applies the remembered keyword again. A change of checks is passed on as the
 * panel's own signal, and the owner fetches the result with GetCheckedRes.
 */
#include "live/patrolplancheckpanel.h"
#include "core/childsignals.h"

#include "core/svc.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include "Beans.h"
#include "SvcResult.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

PatrolPlanCheckPanel::PatrolPlanCheckPanel(QWidget* parent, int nPlanKind) : QWidget(parent), m_nPlanKind(nPlanKind)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PatrolPlanCheckPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(2);
    inner->setContentsMargins(0, 0, 0, 0);
    m_pSearch = new SearchEdit(frame);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearch->setMinimumHeight(25);
    m_pSearch->SetInGroup(true);
    inner->addWidget(m_pSearch);
    m_pTree = new TreeViewEx(frame);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setTabKeyNavigation(false);
    m_pTree->setRootIsDecorated(true);
    inner->addWidget(m_pTree, 1);
    m_pModel = new TreeModel(m_pTree, true, m_pTree);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new TreeItemDelegate(false, false, m_pTree));
    m_pTree->SetDragEnable(true, true, false);
    // The keyword goes through on_Filter, which also stores it, so that it outlives the rows it
    // was typed for.
    connect(m_pSearch, &SearchEdit::input_changed, this, &PatrolPlanCheckPanel::on_Filter);
    connect(m_pModel, &TreeModel::check_changed, this, &PatrolPlanCheckPanel::check_changed);
}

PatrolPlanCheckPanel::~PatrolPlanCheckPanel()
{
    // The box can report a change while it is being destroyed, and on_Filter would then use a
    // model that goes down with the same children.
    disconnect(m_pSearch, &SearchEdit::input_changed, nullptr, nullptr);
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void PatrolPlanCheckPanel::SetWallId(WALL_ID lWallId)
{
    m_lWallId = lWallId;
    // Reads the resources even if the wall is the same. SetPlanKind does not, so the kind has to
    // be set before this call.
    RefreshTree();
}

void PatrolPlanCheckPanel::AddNode(qint64 nId, const QString& strName, const QString& strPicture)
{
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(nId));
    record.bean.name = strName;
    // Views and scenes share one node type, the one GetCheckedRes asks for; a node of another type
    // would never be collected.
    record.bean.nodeType = TREE_NODE_VIEW_SCENE;
    record.icon = strPicture;
    PinyinManager::GetInstance()->GetPinyinList(strName, record.bean.pinyin);
    m_pModel->AddItem(record, nullptr);
}

void PatrolPlanCheckPanel::RefreshTree()
{
    // The old rows go first, so a missing service or a failed query leaves an empty tree.
    m_pModel->Clear(false);
    CServiceManager* svc = Svc();
    // Any kind other than 0 lists the views, and the wall id plays no part there.
    if (svc && m_nPlanKind != 0) {
        std::list<CViewBean> views;
        if (svc->ViewQueryElement(views, 1) == SVC_OK)
            for (const CViewBean& view : views)
                AddNode(view.lId, QString::fromUtf8(view.strName.c_str()),
                        QStringLiteral(":/piccommon/tree_node/view_res.png"));
    } else if (svc) {
        std::list<CVideoWallSceneInfo> scenes;
        if (svc->VideoWallGetSceneList(m_lWallId, scenes) == SVC_OK)
            for (const CVideoWallSceneInfo& scene : scenes)
                AddNode(scene.lId, QString::fromUtf8(scene.strName.c_str()),
                        QStringLiteral(":/piccommon/tree_node/scene_res.png"));
    }
    m_pModel->Refresh();
    m_pTree->expandAll();
    // The rows are new, so the keyword has to be applied again once they are in place.
    if (!m_strFilter.isEmpty())
        m_pModel->SetFilterText(m_strFilter);
}

void PatrolPlanCheckPanel::on_Filter(QString str)
{
    m_strFilter = str;
    m_pModel->SetFilterText(str);
}

void PatrolPlanCheckPanel::GetCheckedRes(QList<PlanResItem>& listRes) const
{
    QList<TreeItem*> checked;
    m_pModel->GetCheckedItems(checked, TREE_NODE_VIEW_SCENE);
    QList<PlanResItem> found;
    for (const TreeItem* item : checked)
        found.append(PlanResItem{TreeModel::IdOf(item->bean.id), item->bean.name});
    // Sorted apart from listRes, so entries the caller already had stay in front untouched:
    // checked 7, 3, 5 are appended as 3, 5, 7.
    std::stable_sort(found.begin(), found.end());
    listRes.append(found);
}

void PatrolPlanCheckPanel::ClearChecked()
{
    m_pModel->ClearChecked();
}
