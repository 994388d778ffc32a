#include "live/view_panel.h"
#include "live/resource_tree.h"

#include "core/style_sheet.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kDefaultGroupId = -1;
const int kCustomGroupId = -2;
const int kViewRebuildDelayMs = 200;

CServiceManager* ViewPanelSvc()
{
    return CServiceManager::GetInstance();
}

QString ViewPanelStyle(int nId)
{
    return StyleSheet::GetInstance()->GetStyle(nId);
}

} // namespace

ViewPanel::ViewPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewPanel"));
    const ResourceTreeParts parts = BuildResourceTree(this, true);
    m_pSearch = parts.pSearch;
    m_pTree = parts.pTree;
    m_pModel = parts.pModel;
    m_pTree->SetExpandAll(true);

    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &ViewPanel::OnDoubleClicked);
    connect(this, &ViewPanel::report_event, this, &ViewPanel::OnEventReport, Qt::QueuedConnection);
    if (CServiceManager* svc = ViewPanelSvc())
        svc->AttachServiceEvent(this, EVENT_GROUP_VIEW);
}

ViewPanel::~ViewPanel()
{
    if (CServiceManager* svc = ViewPanelSvc())
        svc->DetachServiceEvent(this, EVENT_GROUP_VIEW);
    // Only the keyword: the box reports a change while it goes. Its other
    // connections (the style sheet's watch of its end among them) stay.
    disconnect(m_pSearch, &SearchEdit::input_changed, nullptr, nullptr);
}

void ViewPanel::OnNotify(CEventBean* pEvent)
{
    if (pEvent && pEvent->nType == SVC_EVENT_VIEWS_CHANGED && !m_bPending.exchange(true))
        emit report_event();
}

void ViewPanel::OnEventReport()
{
    QTimer::singleShot(kViewRebuildDelayMs, this, [this] {
        m_bPending = false;
        RefreshTree();
    });
}

void ViewPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RefreshTree();
}

QString ViewPanel::IconOf(const CViewBean& oView, bool bSelected) const
{
    if (oView.nKind == 0 && oView.lId >= 1 && oView.lId <= 5)
        return ViewPanelStyle(266 + 2 * static_cast<int>(oView.lId - 1) + (bSelected ? 0 : 1));
    return ViewPanelStyle(bSelected ? 276 : 277);
}

void ViewPanel::RefreshTree()
{
    CServiceManager* svc = ViewPanelSvc();
    std::list<CViewBean> views;
    if (svc)
        svc->ViewQueryElement(views, 1);
    m_pModel->BeginRefresh(true);
    auto group = [this](int nId, const QString& strName) {
        TreeItem record(nullptr);
        record.bean.id = QVariant(nId);
        record.bean.name = strName;
        record.bean.nodeType = TREE_NODE_VIEW_FOLDER;
        record.icon = QStringLiteral(":/piccommon/tree/folder_expand.png");
        PinyinManager::GetInstance()->GetPinyinList(strName, record.bean.pinyin);
        return m_pModel->AddItem(record, nullptr);
    };
    TreeItem* defaults = m_nMode == 0 ? group(kDefaultGroupId, tr("Default View")) : nullptr;
    TreeItem* customs = group(kCustomGroupId, tr("Custom View"));
    for (const CViewBean& view : views) {
        const bool isDefault = view.nKind == 0;
        if ((isDefault && !defaults) || (m_nMode == 1 && view.nKind != 1))
            continue;
        TreeItem record(nullptr);
        record.bean.id = QVariant(qlonglong(view.lId));
        record.bean.name = QString::fromUtf8(view.strName.c_str());
        record.bean.nodeType = TREE_NODE_VIEW_SCENE;
        record.bean.tag = view.nKind;
        record.icon = IconOf(view, view.lId == m_lCurViewId);
        PinyinManager::GetInstance()->GetPinyinList(record.bean.name, record.bean.pinyin);
        m_pModel->AddItem(record, isDefault ? defaults : customs);
    }
    m_pModel->EndRefresh(false, true);
}

void ViewPanel::ResetSearch()
{
    m_pSearch->ClearText();
    m_pModel->SetFilterText(QString());
}

void ViewPanel::setCurView(CViewBean oView)
{
    m_lCurViewId = oView.lId;
    RefreshTree();
}

void ViewPanel::PlayView(long long lViewId)
{
    CServiceManager* svc = ViewPanelSvc();
    CViewBean view;
    if (!svc || svc->ViewGetElement(lViewId, view) != SVC_OK)
        return;
    m_pModel->SetCurItem(QVariant(qlonglong(lViewId)), TREE_NODE_VIEW_SCENE);
    emit play_view(view);
}

void ViewPanel::OnDoubleClicked(QModelIndex& index)
{
    TreeItem* item = m_pModel->ItemOf(index);
    if (item && item->bean.nodeType == TREE_NODE_VIEW_SCENE)
        PlayView(TreeModel::IdOf(item->bean.id));
}
