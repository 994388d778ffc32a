/*
 * Shows a screen's plans in a tree and runs one of them at a time through the service. A plan
 * event is queued, then the plans and states are read again, the tree is patched or rebuilt, and
 * the page is told what runs. A node button takes a shorter path: command, state query for that
 * plan, refill of its node. m_mapState holds only plans that are not stopped here, and
 * m_lRunningPlanId the one plan that occupies the screen, running or paused. The constructor loads
 * nothing, and m_lScreenId must be set before the first load because state queries and commands
 * carry it.
 */
#include "live/viewplan_panel.h"
#include "core/notice.h"
#include "core/childsignals.h"
#include "core/service_events.h"
#include "shared/resource_tree.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"
#include "live/patrolplandlg.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

namespace {

// While set, EditPlan calls this function instead of opening the dialog; the one pointer serves
// every panel.
ViewPlanPanel::PlanEditor g_editViewPlan = nullptr;

// States a plan has on a screen.
const int kPlanRunning = 0;
// Also the state of a plan that has no entry in m_mapState.
const int kPlanStopped = 1;
const int kPlanPaused = 2;
// Commands of CSeqPlanPlayCtrlInfo.
const int kPlanCmdStop = 0;
// States and commands are numbered differently: 1 is stopped as a state but start as a command, so
// the two sets must not be mixed.
const int kPlanCmdStart = 1;
const int kPlanCmdPause = 2;
const int kPlanCmdResume = 3;

QString ViewPlanStyle(int nId)
{
    return StyleSheet::GetInstance()->GetStyle(nId);
}

void ViewPlanError(const QString& strText)
{
    ShowNotice(MSG_KIND_ERROR, strText);
}

// The bar must already have its layout, which is used here without a check; the bar owns the new
// button.
QPushButton* AddPlanBarButton(QFrame* pBar, const char* szName, const QString& strTip)
{
    auto* btn = new QPushButton(pBar);
    btn->setObjectName(QLatin1String(szName));
    btn->setToolTip(strTip);
    btn->setCursor(Qt::PointingHandCursor);
    pBar->layout()->addWidget(btn);
    return btn;
}

} // namespace

ViewPlanPanel::ViewPlanPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewPlanPanel"));
    setMinimumWidth(225);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pBar = new QFrame(this);
    m_pBar->setObjectName(QStringLiteral("ScenePanelFrame"));
    auto* bar = new QHBoxLayout(m_pBar);
    bar->setSpacing(20);
    bar->setContentsMargins(20, 5, 20, 5);
    bar->addStretch();
    btnAdd = AddPlanBarButton(m_pBar, "ScenebtnAdd", tr("Add"));
    btnEdit = AddPlanBarButton(m_pBar, "ScenebtnEdit", tr("Edit"));
    btnDel = AddPlanBarButton(m_pBar, "ScenebtnDel", tr("Delete"));
    outer->addWidget(m_pBar);
    auto* treeFrame = new QFrame(this);
    treeFrame->setObjectName(QStringLiteral("LiveLeftPanel"));
    outer->addWidget(treeFrame, 1);
    const ResourceTreeParts parts = BuildResourceTree(treeFrame, false);
    m_pSearch = parts.pSearch;
    m_pSearch->setMinimumHeight(25);
    m_pTree = parts.pTree;
    m_pModel = parts.pModel;
    m_pTree->SetDragEnable(true, true, false);
    // The keyword is the panel's: it is applied again after every rebuild.
    disconnect(m_pSearch, &SearchEdit::input_changed, m_pModel, &TreeModel::SetFilterText);

    connect(m_pTree, &TreeViewEx::click_left_button, this, &ViewPlanPanel::on_pushTreeItemButton);
    connect(m_pSearch, &SearchEdit::input_changed, this, &ViewPlanPanel::on_Filter);
    // Queued, so the reload runs from the panel's event loop after the notifying call has
    // returned, and events that arrive before then share it.
    connect(this, &ViewPlanPanel::report_event, this, &ViewPlanPanel::OnEventReport, Qt::QueuedConnection);
    connect(m_pTree, &TreeViewEx::mouse_over_item, this, &ViewPlanPanel::OnMouseOverTreeButtonItem);
    connect(btnAdd, &QAbstractButton::clicked, this, &ViewPlanPanel::OnAdd);
    connect(btnEdit, &QAbstractButton::clicked, this, &ViewPlanPanel::OnEdit);
    connect(btnDel, &QAbstractButton::clicked, this, &ViewPlanPanel::OnDelete);
    ServiceEvents::Connect(this, {EVENT_GROUP_VIEW_PLAN}, &ViewPlanPanel::OnServiceEvent);
}

ViewPlanPanel::~ViewPlanPanel()
{
    disconnect(m_pSearch, &SearchEdit::input_changed, nullptr, nullptr);
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void ViewPlanPanel::SetPlanEditorForTest(PlanEditor fnEdit)
{
    g_editViewPlan = fnEdit;
}

// A burst of plan events asks for one rebuild.
void ViewPlanPanel::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() != SVC_EVENT_VIEW_PLANS_CHANGED)
        return;
    // exchange returns the old value, so only the first event since the flag was cleared emits:
    // three events before the slot runs give one reload.
    if (!m_bPending.exchange(true))
        emit report_event();
}

void ViewPlanPanel::OnEventReport()
{
    // Cleared before the read, so an event that arrives during LoadPlans queues another pass
    // instead of being lost.
    m_bPending = false;
    // LoadPlans clears both maps, so the old contents are kept for the comparison.
    const QMap<qint64, CPatrolPlanInfo> before = m_mapPlan;
    const QHash<qint64, int> statesBefore = m_mapState;
    LoadPlans();
    // Most events only change a state (a plan started, paused or stopped):
    // then the nodes stay and only those whose state changed are filled again.
    if (SameNodes(before, m_mapPlan) && m_pModel && m_pModel->Root()->ChildCount() == m_mapPlan.size()) {
        // Both maps have to be walked because a stopped plan has no entry. With {5: running}
        // before and {7: running} after, the first loop finds 5, now stopped, and the second finds
        // 7, stopped until now.
        QSet<qint64> changed;
        for (auto it = statesBefore.constBegin(); it != statesBefore.constEnd(); ++it)
            if (m_mapState.value(it.key(), kPlanStopped) != it.value())
                changed.insert(it.key());
        for (auto it = m_mapState.constBegin(); it != m_mapState.constEnd(); ++it)
            if (statesBefore.value(it.key(), kPlanStopped) != it.value())
                changed.insert(it.key());
        UpdatePlanNodes(changed);
    } else {
        ResetModel();
    }
    // Runs on both paths without comparing with the earlier state, so the page can be told of the
    // same plan, or of no plan, more than once.
    SyncRunningPlan();
}

// The nodes show a plan's id and name only.
bool ViewPlanPanel::SameNodes(const QMap<qint64, CPatrolPlanInfo>& mapA, const QMap<qint64, CPatrolPlanInfo>& mapB)
{
    // The loop below tests only the end of mapA, so the sizes must match first; QMap iterates in
    // key order, which lets the two maps be walked in step.
    if (mapA.size() != mapB.size())
        return false;
    for (auto a = mapA.constBegin(), b = mapB.constBegin(); a != mapA.constEnd(); ++a, ++b)
        if (a.key() != b.key() || a.value().strName != b.value().strName)
            return false;
    return true;
}

int ViewPlanPanel::StateOf(qint64 lPlanId) const
{
    return m_mapState.value(lPlanId, kPlanStopped);
}

// Keeps the rule that m_mapState holds no stopped plan: a stopped answer removes the entry, any
// other is stored. Without a service the plan counts as stopped.
void ViewPlanPanel::RefreshState(qint64 lPlanId)
{
    if (lPlanId < 0)
        return;
    CServiceManager* svc = Svc();
    const int state = svc ? svc->ViewPlanGetRunningPlan(static_cast<int>(m_lScreenId), lPlanId) : kPlanStopped;
    if (state == kPlanStopped)
        m_mapState.remove(lPlanId);
    else
        m_mapState.insert(lPlanId, state);
}

// The list tells each plan's state over all screens: a plan stopped
// everywhere is stopped here too, so only the few plans running or paused
// somewhere (one a screen at most) are asked about this screen.
void ViewPlanPanel::RefreshStates()
{
    m_mapState.clear();
    for (auto it = m_mapPlan.constBegin(); it != m_mapPlan.constEnd(); ++it)
        if (it.value().nPlayState != kPlanStopped)
            RefreshState(it.key());
}

void ViewPlanPanel::LoadPlans()
{
    m_mapPlan.clear();
    m_mapState.clear();
    CServiceManager* svc = Svc();
    std::list<CPatrolPlanInfo> plans;
    // A failed read leaves both maps empty but keeps m_lRunningPlanId, so StopPlan can still
    // address that plan.
    if (!svc || svc->ViewPlanGetList(plans) != SVC_OK)
        return;
    for (const CPatrolPlanInfo& plan : plans) {
        const qint64 id = plan.lPlanId;
        // If the service lists an id twice, the first entry wins.
        if (!m_mapPlan.contains(id))
            m_mapPlan.insert(id, plan);
    }
    RefreshStates();
    // A plan found running here is taken over even if this panel did not start it. A paused plan
    // is not taken over, but one already remembered stays remembered while it is paused.
    for (auto it = m_mapState.constBegin(); it != m_mapState.constEnd(); ++it)
        if (it.value() == kPlanRunning)
            m_lRunningPlanId = it.key();
    // A plan the service no longer runs here (stopped with the session, or
    // deleted) is forgotten, or no other plan could be started on this screen.
    if (m_lRunningPlanId >= 0 && (!m_mapPlan.contains(m_lRunningPlanId) || StateOf(m_lRunningPlanId) == kPlanStopped))
        m_lRunningPlanId = -1;
}

// The first plan (by id) that is not stopped here tells the page what runs.
void ViewPlanPanel::SyncRunningPlan()
{
    qint64 first = -1;
    // The hash has no order, so the smallest id is searched for: with 9 paused and 4 running the
    // result is 4, and the play signal follows.
    for (auto it = m_mapState.constBegin(); it != m_mapState.constEnd(); ++it)
        if (m_mapPlan.contains(it.key()) && (first < 0 || it.key() < first))
            first = it.key();
    if (first < 0) {
        // Plan id -1 tells the page that no plan is active on this screen.
        emit signal_StopViewPlan(static_cast<qint32>(m_lScreenId), -1);
        return;
    }
    // When the first plan is paused, neither signal is sent.
    if (StateOf(first) == kPlanRunning) {
        CPatrolPlanInfo plan = m_mapPlan.value(first);
        emit signal_PlayViewPlan(static_cast<qint32>(m_lScreenId), plan);
    }
}

// Icon and hover buttons of a plan node by its state on this screen.
void ViewPlanPanel::FillPlanNode(TreeItem& oNode, const QHash<int, QString>& mapPicture) const
{
    // Nodes are refilled in place on a state change, so the old buttons must go first or they
    // would pile up. Entry i of hoverPictures belongs to entry i of buttons, and a hovered index
    // kept from before could point at a Stop button that is gone.
    oNode.buttons.clear();
    oNode.hoverPictures.clear();
    oNode.hoveredButton = -1;
    auto button = [&oNode, &mapPicture](int nId, int nPicture, int nHover) {
        oNode.buttons.append(TreeButton{nId, mapPicture.value(nPicture)});
        oNode.hoverPictures << mapPicture.value(nHover);
    };
    switch (StateOf(TreeModel::IdOf(oNode.bean.id))) {
    case kPlanRunning:
        oNode.icon = mapPicture.value(255);
        button(kBtnFirst, 259, 258);
        button(kBtnStop, 256, 257);
        break;
    case kPlanPaused:
        oNode.icon = mapPicture.value(254);
        // Paused and stopped plans share picture 290 on the first button; the node icon and the
        // extra Stop button tell them apart.
        button(kBtnFirst, 290, 290);
        button(kBtnStop, 256, 257);
        break;
    default:
        oNode.icon = mapPicture.value(253);
        button(kBtnFirst, 290, 290);
        break;
    }
}

// FillPlanNode finds its pictures only in this map, so a picture id used there must be listed here
// too, or the node gets an empty string.
QHash<int, QString> ViewPlanPanel::Pictures() const
{
    QHash<int, QString> pictures;
    for (int id : {253, 254, 255, 256, 257, 258, 259, 290})
        pictures.insert(id, ViewPlanStyle(id));
    return pictures;
}

void ViewPlanPanel::AddPlanNode(const CPatrolPlanInfo& oPlan, const QHash<int, QString>& mapPicture)
{
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(oPlan.lPlanId));
    record.bean.name = QString::fromUtf8(oPlan.strName.c_str());
    record.bean.nodeType = TREE_NODE_VIEW_PLAN;
    FillPlanNode(record, mapPicture);
    m_pModel->AddItem(record, nullptr); // which reads the pinyin of the name
}

// After a button: only the plans acted on change state, so only their nodes
// change (the plan event that follows asks the service for them again).
void ViewPlanPanel::UpdatePlanNodes(qint64 lPlanId, qint64 lOtherId)
{
    // The two ids may be equal or -1: the set folds duplicates, and an id without a node is passed
    // over.
    UpdatePlanNodes(QSet<qint64>{lPlanId, lOtherId});
}

void ViewPlanPanel::UpdatePlanNodes(const QSet<qint64>& setPlanId)
{
    if (setPlanId.isEmpty())
        return;
    const QHash<int, QString> pictures = Pictures();
    // Plans are direct children of the root, so one level is enough.
    for (TreeItem* node : m_pModel->Root()->children) {
        const qint64 id = TreeModel::IdOf(node->bean.id);
        if (setPlanId.contains(id))
            FillPlanNode(*node, pictures);
    }
    // The nodes were changed directly, not through the model, so the view has to be told to
    // repaint.
    m_pTree->viewport()->update();
}

void ViewPlanPanel::ResetModel()
{
    if (!m_pModel) {
        ViewPlanError(QStringLiteral("pModel is null"));
        return;
    }
    m_pModel->Clear(false);
    const QHash<int, QString> pictures = Pictures(); // read once for every node
    // The map iterates by key, so the nodes are added in ascending plan id.
    for (const CPatrolPlanInfo& plan : m_mapPlan)
        AddPlanNode(plan, pictures);
    m_pModel->Refresh();
    m_pModel->ExpandAll();
    if (!m_strKeyword.isEmpty())
        m_pModel->SetFilterText(m_strKeyword);
}

void ViewPlanPanel::on_Filter(QString str)
{
    m_strKeyword = str;
    m_pModel->SetFilterText(str);
}

// Handles both node buttons. The first one starts, pauses or resumes depending on the plan's
// state, and is refused while another plan occupies the screen; Stop acts only on the remembered
// plan.
void ViewPlanPanel::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    TreeItem* item = m_pModel->ItemOf(index);
    if (!item)
        return;
    const qint64 id = TreeModel::IdOf(item->bean.id);
    if (id < 0 || (lBtnId != kBtnFirst && lBtnId != kBtnStop))
        return;
    // Taken before any command, because StartPlan and StopPlan change m_lRunningPlanId and the
    // node of the earlier plan must be refilled too.
    const qint64 remembered = m_lRunningPlanId;
    if (lBtnId == kBtnFirst) {
        if (id == m_lRunningPlanId) {
            // Asked afresh, because the command is chosen by this state and the last stored one
            // may be out of date.
            RefreshState(id);
            switch (StateOf(id)) {
            case kPlanPaused: ResumePlan(); break;
            case kPlanStopped: StartPlan(id); break;
            case kPlanRunning: PausePlan(); break;
            default: break;
            }
        } else if (m_lRunningPlanId > 0) {
            // With plan 5 running or paused here, the first button of plan 8 ends in this message
            // and no command is sent.
            ViewPlanError(tr("View sequence is already started."));
            return;
        } else {
            StartPlan(id);
        }
    } else if (id == m_lRunningPlanId && m_lRunningPlanId > 0) {
        // StopPlan resets the member to -1, so the id for the signal is copied first. StopPlan
        // itself emits nothing; a caller that needs the signal has to send it, as here.
        const COMMON_ID stopped = m_lRunningPlanId;
        if (StopPlan())
            emit signal_StopViewPlan(static_cast<qint32>(m_lScreenId), stopped);
    }
    // Start, pause and resume do not write m_mapState, so the service is asked before the node is
    // filled from it.
    RefreshState(id);
    UpdatePlanNodes(id, remembered);
}

// Sends one command for this screen. A missing service gives false just like a refusal, so callers
// report both the same way.
bool ViewPlanPanel::Control(qint64 lPlanId, int nCmd)
{
    CServiceManager* svc = Svc();
    CSeqPlanPlayCtrlInfo ctrl;
    ctrl.lPlanId = lPlanId;
    ctrl.nCmd = nCmd;
    return svc && svc->ViewPlanCtrled(static_cast<int>(m_lScreenId), ctrl) == SVC_OK;
}

void ViewPlanPanel::StartPlan(qint64 lPlanId)
{
    if (!Control(lPlanId, kPlanCmdStart)) {
        ViewPlanError(tr("Failed to start view sequence."));
        return;
    }
    // Remembered only once the service accepted the start; after a failure the screen stays free
    // for another plan.
    m_lRunningPlanId = lPlanId;
    // The signal takes a non-const reference, so receivers get a local copy and cannot alter the
    // stored plan.
    CPatrolPlanInfo plan = m_mapPlan.value(lPlanId);
    emit signal_PlayViewPlan(static_cast<qint32>(m_lScreenId), plan);
}

// The plan stays in m_lRunningPlanId while paused, so it still blocks other plans and can be
// resumed or stopped.
void ViewPlanPanel::PausePlan()
{
    if (!Control(m_lRunningPlanId, kPlanCmdPause))
        ViewPlanError(tr("Failed to pause view sequence."));
}

void ViewPlanPanel::ResumePlan()
{
    if (!Control(m_lRunningPlanId, kPlanCmdResume))
        ViewPlanError(tr("Failed to resume view sequence."));
}

bool ViewPlanPanel::StopPlan()
{
    if (m_lRunningPlanId < 0)
        return true;
    const qint64 stopped = m_lRunningPlanId;
    if (!Control(stopped, kPlanCmdStop)) {
        ViewPlanError(tr("Failed to stop view sequence."));
        return false;
    }
    // Reset only after the service agreed; after a refusal the plan still counts as the running
    // one and no other can be started.
    m_lRunningPlanId = -1;
    RefreshState(stopped);
    return true;
}

void ViewPlanPanel::OnMouseOverTreeButtonItem(int nBtnId, QModelIndex& index)
{
    const TreeItem* item = m_pModel->ItemOf(index);
    if (!item)
        return;
    const qint64 id = TreeModel::IdOf(item->bean.id);
    if (id < 0)
        return;
    QString tip;
    if (nBtnId == kBtnFirst) {
        // Play is the tip for a plan that is not the remembered one, and for the remembered one
        // when the service says it is stopped.
        tip = tr("Play");
        if (id == m_lRunningPlanId) {
            // The service is asked at hover time, as it is on a click, so the tip names the action
            // the click would take.
            RefreshState(id);
            const int state = StateOf(id);
            if (state == kPlanPaused)
                tip = tr("Resume");
            else if (state == kPlanRunning)
                tip = tr("Pause");
        }
    } else if (nBtnId == kBtnStop) {
        tip = tr("Stop");
    } else {
        return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

// Nonzero means accepted. When the dialog is cancelled, oPlan is left as it was.
int ViewPlanPanel::EditPlan(const CPatrolPlanInfo* pPlan, CPatrolPlanInfo& oPlan)
{
    if (g_editViewPlan)
        return g_editViewPlan(pPlan, oPlan);
    PatrolPlanDlg dialog(pPlan, -1, this, 1, false);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    oPlan = dialog.m_oPlan;
    return 1;
}

void ViewPlanPanel::OnAdd()
{
    if (m_mapPlan.size() >= kMaxPlans) {
        ViewPlanError(tr("No more view sequence plans allowed."));
        return;
    }
    CPatrolPlanInfo plan;
    if (!EditPlan(nullptr, plan))
        return;
    const qint64 id = plan.lPlanId;
    // The dialog runs an event loop, so a plan event may already have loaded the new plan; that
    // entry is then kept.
    if (!m_mapPlan.contains(id))
        m_mapPlan.insert(id, plan);
    RefreshState(id);
    ResetModel();
}

void ViewPlanPanel::OnEdit()
{
    const TreeItem* item = m_pModel->GetCurItem();
    if (!item) {
        ViewPlanError(tr("Please select one item."));
        return;
    }
    const qint64 id = TreeModel::IdOf(item->bean.id);
    if (!m_mapPlan.contains(id))
        return;
    // A copy, because events handled while the dialog is open can rebuild m_mapPlan and the tree.
    // For the same reason item is not used after this point.
    const CPatrolPlanInfo stored = m_mapPlan.value(id);
    CPatrolPlanInfo plan;
    if (!EditPlan(&stored, plan))
        return;
    const qint64 edited = plan.lPlanId;
    // Looked up again after the dialog: a plan that left the list in the meantime is not put back.
    if (m_mapPlan.contains(edited))
        m_mapPlan[edited] = plan;
    ResetModel();
}

void ViewPlanPanel::OnDelete()
{
    const TreeItem* item = m_pModel->GetCurItem();
    if (!item) {
        ViewPlanError(tr("Please select one item."));
        return;
    }
    // From here on only the id is used, since item belongs to the tree and a rebuild clears it.
    const qint64 id = TreeModel::IdOf(item->bean.id);
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?"), QString(), QString()) != 1)
        return;
    // Settled once, before the delete, because both outcomes need it: a failure sends the play
    // signal to undo the stop signal, and a success frees the screen.
    const bool running = id == m_lRunningPlanId && m_lRunningPlanId >= 0;
    if (running)
        emit signal_StopViewPlan(static_cast<qint32>(m_lScreenId), id);
    CServiceManager* svc = Svc();
    // The facade deletes a plan by an int id (plan ids stay below 2^31).
    const int rc = svc ? svc->ViewPlanDeleteElement(static_cast<int>(id)) : kSvcMissing;
    if (rc != SVC_OK) {
        // The plan still runs: the panel keeps it, so no second plan starts
        // beside it, and the page shows it again.
        ShowSvcError(rc);
        if (running) {
            CPatrolPlanInfo plan = m_mapPlan.value(id);
            emit signal_PlayViewPlan(static_cast<qint32>(m_lScreenId), plan);
        }
        return;
    }
    m_mapPlan.remove(id);
    m_mapState.remove(id);
    // Without this reset the deleted plan would go on blocking every other start until the next
    // successful reload.
    if (running)
        m_lRunningPlanId = -1;
    ResetModel();
}
