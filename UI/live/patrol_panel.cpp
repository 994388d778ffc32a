/*
 * Fills a tree with the service's sequence resources and turns a double click into a play request.
 * A service notification only raises a flag and emits a signal; the tree is rebuilt a little later
 * in the panel's own thread, so a burst of changes costs one rebuild. Showing the panel rebuilds
 * the tree as well.
 */
#include "live/patrol_panel.h"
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
const int kPatrolRebuildDelayMs = 200;
}

PatrolPanel::PatrolPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PatrolPanel"));
    const ResourceTreeParts parts = BuildResourceTree(this, false);
    m_pSearch = parts.pSearch;
    m_pTree = parts.pTree;
    m_pModel = parts.pModel;
    m_pTree->SetDragEnable(true, false, false);

    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &PatrolPanel::OnDoubleClicked);
    // Queued, so a notification raised in another thread still ends in a rebuild in the panel's
    // thread.
    connect(this, &PatrolPanel::report_event, this, [this] {
        QTimer::singleShot(kPatrolRebuildDelayMs, this, [this] {
            // The flag falls before the query: a change that arrives during the rebuild then
            // starts another round instead of being lost.
            m_bPending = false;
            RefreshTree();
        });
    }, Qt::QueuedConnection);
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->AttachServiceEvent(this, EVENT_GROUP_SEQUENCE);
}

PatrolPanel::~PatrolPanel()
{
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->DetachServiceEvent(this, EVENT_GROUP_SEQUENCE);
    // Only the keyword: the box reports a change while it goes. Its other
    // connections (the style sheet's watch of its end among them) stay.
    disconnect(m_pSearch, &SearchEdit::input_changed, nullptr, nullptr);
}

void PatrolPanel::OnNotify(CEventBean* pEvent)
{
    // exchange returns the old value, so only the call that turns the flag from false to true
    // emits. Three changes within the delay give one report_event.
    if (pEvent && pEvent->nType == SVC_EVENT_SEQUENCES_CHANGED && !m_bPending.exchange(true))
        emit report_event();
}

void PatrolPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RefreshTree();
}

void PatrolPanel::RefreshTree()
{
    std::list<CPatrolBean> patrols;
    // Without a service the list stays empty, and the refresh below still runs.
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->PatrolQueryElement(patrols, 0);
    m_pModel->BeginRefresh(true);
    for (const CPatrolBean& patrol : patrols) {
        if (patrol.nState == 0)
            continue;
        TreeItem record(nullptr);
        record.bean.id = QVariant(qlonglong(patrol.lId));
        record.bean.name = QString::fromUtf8(patrol.strName.c_str());
        record.bean.nodeType = TREE_NODE_SEQUENCE;
        record.icon = StyleSheet::GetInstance()->GetStyle(280);
        PinyinManager::GetInstance()->GetPinyinList(record.bean.name, record.bean.pinyin);
        m_pModel->AddItem(record, nullptr);
    }
    m_pModel->EndRefresh(true, true);
}

void PatrolPanel::OnSetSelectPatrol(qint32 nPatrolId)
{
    if (nPatrolId > 0)
        m_pModel->SetCurItem(QVariant(qlonglong(nPatrolId)), TREE_NODE_SEQUENCE);
}

void PatrolPanel::OnDoubleClicked(QModelIndex& index)
{
    TreeItem* item = m_pModel->ItemOf(index);
    if (item && item->bean.nodeType == TREE_NODE_SEQUENCE)
        emit play_Patrol(TreeModel::IdOf(item->bean.id));
}
