#include "shared/patrol_panel.h"
#include "core/notice.h"
#include "core/childsignals.h"
#include "shared/patroldlg.h"
#include "shared/resource_tree.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

const int kPatrolRebuildDelayMs = 500;

} // namespace

PatrolPanel::PatrolPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PatrolPanel"));
    setMinimumWidth(225);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pBar = BuildPanelBar(this, {{&btnAdd, "btnAdd", tr("Add"), 12},
                                  {&btnEdit, "btnEdit", tr("Edit"), 15},
                                  {&btnDel, "btnDel", tr("Delete"), 18},
                                  {&btnPatrolToSel, "btnPatrolToSel", tr("Play on Screen"), 21},
                                  {&btnPatrolToAll, "btnPatrolToAll", tr("Play on Wall"), 24}});
    outer->addWidget(m_pBar);
    m_pTreeFrame = new QFrame(this);
    m_pTreeFrame->setObjectName(QStringLiteral("LiveLeftPanel"));
    outer->addWidget(m_pTreeFrame, 1);

    const ResourceTreeParts parts = BuildResourceTree(m_pTreeFrame, false);
    m_pSearch = parts.pSearch;
    m_pTree = parts.pTree;
    m_pModel = parts.pModel;
    m_pTree->SetDragEnable(true, true, false);

    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &PatrolPanel::OnDoubleClickItem);
    connect(m_pSearch, &SearchEdit::input_changed, this, &PatrolPanel::on_Filter);
    connect(btnAdd, &QAbstractButton::clicked, this, &PatrolPanel::OnAdd);
    connect(btnEdit, &QAbstractButton::clicked, this, &PatrolPanel::OnEdit);
    connect(btnDel, &QAbstractButton::clicked, this, &PatrolPanel::OnDelete);
    connect(btnPatrolToSel, &QAbstractButton::clicked, this, &PatrolPanel::PatrolToSel);
    connect(btnPatrolToAll, &QAbstractButton::clicked, this, &PatrolPanel::PatrolToAll);
    // Many marks in a row (a view filling its panes) rebuild once.
    m_pDelay = new QTimer(this);
    m_pDelay->setSingleShot(true);
    m_pDelay->setInterval(kPatrolRebuildDelayMs);
    connect(m_pDelay, &QTimer::timeout, this, &PatrolPanel::ResetModel);
    ResetModel();
    m_bShowPreset = true;
    ServiceEvents::Connect(this, {EVENT_GROUP_SEQUENCE}, &PatrolPanel::OnEventReport);
}

PatrolPanel::~PatrolPanel()
{
    // Only the keyword: the box reports a change while it goes. Its other
    // connections (the style sheet's watch of its end among them) stay.
    disconnect(m_pSearch, &SearchEdit::input_changed, nullptr, nullptr);
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void PatrolPanel::OnEventReport(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_SEQUENCES_CHANGED)
        ResetModel();
}

void PatrolPanel::ShowOperateButtons(bool bEditable)
{
    m_bOperate = bEditable;
    if (!m_bWallMode && !bEditable) {
        m_pBar->hide();
        return;
    }
    m_pBar->show();
    btnAdd->setVisible(bEditable);
    btnEdit->setVisible(bEditable);
    btnDel->setVisible(bEditable);
    btnPatrolToAll->hide();
    btnPatrolToSel->setVisible(m_bWallMode);
}

void PatrolPanel::SetButtonsEnabled(bool bEnabled)
{
    for (CustomTranPicBtn* btn : {btnAdd, btnDel, btnEdit, btnPatrolToAll})
        btn->setEnabled(bEnabled);
}

bool PatrolPanel::GetSelPatrolId(COMMON_ID& lId, bool bAsk)
{
    const TreeItem* item = m_pModel->GetCurItem();
    if (!item) {
        if (bAsk)
            ShowNotice(MSG_KIND_INFO, tr("Please select one sequence resource."));
        return false;
    }
    lId = TreeModel::IdOf(item->bean.id);
    return true;
}

void PatrolPanel::SetCurPatrol(COMMON_ID lId)
{
    m_pModel->SetCurItem(QVariant(qlonglong(lId)), TREE_NODE_SEQUENCE);
}

void PatrolPanel::OnSetSelectPatrol(int nPatrolId)
{
    ResetModel();
    SetCurPatrol(nPatrolId);
}

void PatrolPanel::AddBindPatrol(COMMON_ID lId)
{
    m_listUsed.append(lId);
}

void PatrolPanel::RemoveBindPatrol(COMMON_ID lId)
{
    m_listUsed.removeOne(lId);
}

void PatrolPanel::DelayResetModel()
{
    if (!m_pDelay->isActive())
        m_pDelay->start();
}

void PatrolPanel::HideButtonBar(bool bHide)
{
    if (bHide)
        m_pBar->hide();
}

void PatrolPanel::SetBackgroundColor(const QString& strColor)
{
    if (auto* delegate = qobject_cast<TreeItemDelegate*>(m_pTree->itemDelegate()))
        delegate->SetBackgroundColor(m_pTree, strColor);
    else
        m_pTree->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_TREE_SHEET).arg(strColor));
    m_pBar->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_FRAME));
    m_pTreeFrame->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_FRAME));
}

void PatrolPanel::ResetModel()
{
    if (!m_pModel) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("pModel is null"));
        return;
    }
    m_pModel->BeginRefresh(true);
    std::list<CPatrolBean> patrols;
    CServiceManager* svc = Svc();
    if (svc && svc->PatrolQueryElement(patrols, 1) == SVC_OK) {
        for (const CPatrolBean& patrol : patrols) {
            if (patrol.nState == 0)
                continue;
            TreeItem record(nullptr);
            record.bean.id = QVariant(qlonglong(patrol.lId));
            record.bean.name = QString::fromUtf8(patrol.strName.c_str());
            record.bean.nodeType = TREE_NODE_SEQUENCE;
            record.icon = StyleSheet::GetInstance()->GetStyle(STYLE_PIC_SEQUENCE);
            if (m_listUsed.contains(patrol.lId))
                record.overlayIcons << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_BOUND);
            PinyinManager::GetInstance()->GetPinyinList(record.bean.name, record.bean.pinyin);
            m_pModel->AddItem(record, nullptr);
        }
    }
    m_pModel->EndRefresh(true, true);
    if (!m_strKeyword.isEmpty())
        m_pModel->SetFilterText(m_strKeyword);
}

void PatrolPanel::on_Filter(QString strKey)
{
    m_strKeyword = strKey;
    m_pModel->SetFilterText(strKey);
}

void PatrolPanel::OnDoubleClickItem(QModelIndex& index)
{
    const TreeItem* item = m_pModel->ItemOf(index);
    if (!item)
        return;
    const COMMON_ID id = TreeModel::IdOf(item->bean.id);
    if (id >= 0)
        emit play_Patrol(id);
}

void PatrolPanel::OnAdd()
{
    PatrolDlg dialog(nullptr, this, m_bShowPreset);
    dialog.Run();
}

void PatrolPanel::OnEdit()
{
    const TreeItem* item = m_pModel->GetCurItem();
    if (!item) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one item."));
        return;
    }
    CPatrolBean record;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->PatrolGetElement(TreeModel::IdOf(item->bean.id), record) : kSvcMissing) {
        ShowSvcError(rc);
        return;
    }
    PatrolDlg dialog(&record, this, m_bShowPreset);
    dialog.Run();
}

void PatrolPanel::OnDelete()
{
    const TreeItem* item = m_pModel->GetCurItem();
    if (!item) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one item."));
        return;
    }
    const COMMON_ID id = TreeModel::IdOf(item->bean.id);
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?"), QString(), QString()) != 1)
        return;
    std::list<CBatchTaskResult> list{CBatchTaskResult(id, 0)};
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->PatrolDelElements(list) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    if (list.front().nResult != SVC_OK) {
        ShowSvcError(list.front().nResult);
        return;
    }
    emit delete_Patrol(id);
}
