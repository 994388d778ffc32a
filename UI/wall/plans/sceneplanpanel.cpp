/*
 * Shows a wall's scene sequence plans as tree rows and turns clicks on them into service commands.
 * The map of plans is the source of the rows: the service's list fills it, commands and dialogs
 * change it, and ResetModel rebuilds the tree from it. The current plan id marks the plan that
 * runs or is paused, and it decides what a click does and which plans may be edited or deleted.
 * Signals report play, pause and stop to the outside, both after a command here and after a
 * reload.
 */
#include "wall/plans/sceneplanpanel.h"
#include "core/notice.h"
#include "core/childsignals.h"
#include "live/patrolplandlg.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>
#include <memory>

namespace {

// Play states of a plan.
const int kScenePlanRunning = 0;
const int kScenePlanStopped = 1;
const int kScenePlanPaused = 2;
// Commands of CSeqPlanPlayCtrlInfo.
const int kScenePlanCmdStop = 0;
// Commands and states are numbered differently: 0 is running as a state but stop as a command, so
// one must never be passed for the other.
const int kScenePlanCmdStart = 1;
const int kScenePlanCmdPause = 2;
const int kScenePlanCmdResume = 3;

QString ScenePlanStyle(int nId)
{
    return StyleSheet::GetInstance()->GetStyle(nId);
}

CustomTranPicBtn* ScenePlanBarButton(QWidget* pBar, QHBoxLayout* pLayout, const char* szName, const QString& strTip, int nNormal,
                                     int nActive)
{
    auto* btn = new CustomTranPicBtn(pBar);
    btn->setObjectName(QLatin1String(szName));
    // The normal picture is also given as the third one, so only the second differs.
    btn->SetIconIds(nNormal, nActive, nNormal);
    btn->setToolTip(strTip);
    btn->setCursor(Qt::PointingHandCursor);
    pLayout->addWidget(btn);
    return btn;
}

} // namespace

ScenePlanPanel::ScenePlanPanel(QWidget* parent) : QWidget(parent)
{
    // Registers the pointer type with Qt's meta-object system, which queued connections need; the
    // static makes it happen once for all panels.
    static const int s_eventType = qRegisterMetaType<CEventBean*>("CEventBean*");
    Q_UNUSED(s_eventType);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ScenePlanPanel"));
    resize(400, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QFrame(this);
    bar->setFrameShape(QFrame::NoFrame);
    auto* barOuter = new QHBoxLayout(bar);
    barOuter->setSpacing(0);
    barOuter->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->setContentsMargins(20, 5, 20, 5);
    buttons->addStretch();
    btnAdd = ScenePlanBarButton(bar, buttons, "btnAdd", tr("Add"), 12, 13);
    btnEdit = ScenePlanBarButton(bar, buttons, "btnEdit", tr("Edit"), 15, 16);
    btnDel = ScenePlanBarButton(bar, buttons, "btnDel", tr("Delete"), 18, 19);
    barOuter->addLayout(buttons);
    bar->setObjectName(QStringLiteral("LivePanelFrame"));
    outer->addWidget(bar);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("framePanel"));
    panel->setFrameShape(QFrame::NoFrame);
    auto* column = new QVBoxLayout(panel);
    column->setSpacing(2);
    column->setContentsMargins(0, 6, 0, 0);
    m_pSearch = new SearchEdit(panel);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearch->setMinimumHeight(25);
    m_pSearch->SetInGroup(true);
    column->addWidget(m_pSearch);
    m_pTree = new TreeViewEx(panel);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setTabKeyNavigation(false);
    m_pTree->setDropIndicatorShown(false);
    m_pTree->setRootIsDecorated(true);
    column->addWidget(m_pTree, 1);
    outer->addWidget(panel, 1);

    m_pModel = new TreeModel(m_pTree, false);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new TreeItemDelegate(false, false, m_pTree));
    m_pTree->SetDragEnable(true, true, false);

    connect(m_pTree, &TreeViewEx::click_left_button, this, &ScenePlanPanel::on_pushTreeItemButton);
    connect(m_pSearch, &SearchEdit::input_changed, this, &ScenePlanPanel::on_Filter);
    connect(m_pTree, &TreeViewEx::mouse_over_item, this, &ScenePlanPanel::OnMouseOverTreeButton);
    connect(m_pTree, &TreeViewEx::sig_switch_style, this, &ScenePlanPanel::slotSwitchStyle);
    connect(btnAdd, &QAbstractButton::clicked, this, &ScenePlanPanel::OnAdd);
    connect(btnEdit, &QAbstractButton::clicked, this, &ScenePlanPanel::OnEdit);
    connect(btnDel, &QAbstractButton::clicked, this, &ScenePlanPanel::OnDelete);
    ServiceEvents::Connect(this, {EVENT_GROUP_SCENE_PLAN}, &ScenePlanPanel::OnEventReport);
    // No wall is set yet, so this first build yields an empty tree; SetWall brings the plans.
    ResetModel();
}

ScenePlanPanel::~ScenePlanPanel()
{
    // on_Filter uses the model, so the search box is cut off before the model is deleted.
    disconnect(m_pSearch, &SearchEdit::input_changed, nullptr, nullptr);
    // The view lets go of the model before the model is deleted, so it is not left pointing at it.
    m_pTree->setModel(nullptr);
    delete m_pModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void ScenePlanPanel::OnEventReport(const SvcEvent& ev)
{
    if (ev.Type() != SVC_EVENT_SCENE_PLANS_CHANGED)
        return;
    // The event's wall is not looked at: a change of plans makes the panel read its own wall's
    // list again. Map, rows and signals follow in that order, since both later steps read the map.
    ReloadPlans();
    ResetModel();
    EmitPlanState();
}

void ScenePlanPanel::SetWall(WALL_ID lWallId)
{
    // Cleared here as well as in ReloadPlans, because a failed read returns before the reset there
    // and the previous wall's plan id would stay current.
    m_lCurPlanId = -1;
    m_lWallId = lWallId;
    ReloadPlans();
    ResetModel();
    EmitPlanState();
}

// A plan list that cannot be read is said, not shown as a wall without plans.
void ScenePlanPanel::ReloadPlans()
{
    m_mapPlan.clear();
    CServiceManager* svc = Svc();
    std::list<CPatrolPlanInfo> plans;
    const int rc = svc ? svc->ScenePlanGetList(m_lWallId, plans) : kSvcMissing;
    if (rc != SVC_OK) {
        // A negative id means no wall is chosen; the failure is then expected and shown to nobody.
        if (m_lWallId >= 0)
            ShowSvcError(rc);
        return;
    }
    m_lCurPlanId = -1;
    for (const CPatrolPlanInfo& plan : plans) {
        InsertPlan(plan);
        // A paused plan still occupies the wall, so everything but stopped counts as current.
        if (plan.nPlayState != kScenePlanStopped)
            m_lCurPlanId = plan.lPlanId;
    }
}

void ScenePlanPanel::EmitPlanState()
{
    // Reports the first plan that is not stopped, in ascending id order, and returns. The stop
    // signal below is reached only when all plans are stopped or the map is empty.
    for (const CPatrolPlanInfo& plan : m_mapPlan) {
        if (plan.nPlayState == kScenePlanStopped)
            continue;
        if (plan.nPlayState == kScenePlanRunning)
            emit signal_PlayScenePlan(m_lWallId, plan);
        else if (plan.nPlayState == kScenePlanPaused)
            emit signal_PauseScenePlan(m_lWallId, plan);
        return;
    }
    emit signal_StopScenePlan(m_lWallId);
}

bool ScenePlanPanel::InsertPlan(const CPatrolPlanInfo& oPlan)
{
    const qint64 key = oPlan.lPlanId;
    // A plan already in the map is kept as it is; replacing one is left to UpdatePlan, which in
    // turn never adds.
    if (m_mapPlan.contains(key))
        return false;
    m_mapPlan.insert(key, oPlan);
    return true;
}

bool ScenePlanPanel::UpdatePlan(const CPatrolPlanInfo& oPlan)
{
    const qint64 key = oPlan.lPlanId;
    if (!m_mapPlan.contains(key))
        return false;
    m_mapPlan[key] = oPlan;
    return true;
}

CPatrolPlanInfo* ScenePlanPanel::FindPlan(qint64 lKey)
{
    auto it = m_mapPlan.find(lKey);
    // The pointer leads into the map itself, so callers can change the stored plan through it. It
    // must not be kept across a reload, which clears the map.
    return it == m_mapPlan.end() ? nullptr : &it.value();
}

void ScenePlanPanel::RemovePlan(qint64 lKey)
{
    m_mapPlan.remove(lKey);
}

void ScenePlanPanel::AddPlanItem(const CPatrolPlanInfo& oPlan)
{
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(oPlan.lPlanId));
    record.bean.nodeType = TREE_NODE_SCENE_PLAN;
    const QString name = QString::fromUtf8(oPlan.strName.c_str());
    // Plan number 3 named "Lobby" shows as "3 Lobby", number 0 as "Lobby" alone. The name is
    // filled in last, so a "%1" inside it is not taken for a placeholder.
    record.bean.name = oPlan.nPlanNo != 0 ? QStringLiteral("%1 %2").arg(oPlan.nPlanNo).arg(name) : name;
    // Adds the button and its hover picture together, so that both lists keep the same length and
    // order.
    auto button = [&record](int nId, int nPicture, int nHover) {
        record.buttons.append(TreeButton{nId, ScenePlanStyle(nPicture)});
        record.hoverPictures << ScenePlanStyle(nHover);
    };
    if (oPlan.nPlayState == kScenePlanRunning)
        button(kBtnPlay, 259, 260);
    else
        button(kBtnPlay, 290, 291);
    // A stopped plan gets no stop button, only the play button.
    if (oPlan.nPlayState == kScenePlanRunning || oPlan.nPlayState == kScenePlanPaused)
        button(kBtnStop, 256, 257);
    record.icon = ScenePlanStyle(oPlan.nPlayState == kScenePlanRunning  ? 250
                                 : oPlan.nPlayState == kScenePlanPaused ? 251
                                                                        : 252);
    // Derived from the displayed name, so a plan number in front is part of the input.
    PinyinManager::GetInstance()->GetPinyinList(record.bean.name, record.bean.pinyin);
    m_pModel->AddItem(record, nullptr);
}

void ScenePlanPanel::ResetModel()
{
    if (!m_pModel) {
        ShowNotice(MSG_KIND_ERROR, QStringLiteral("pModel is null"));
        return;
    }
    m_pModel->BeginRefresh(false);
    for (const CPatrolPlanInfo& plan : m_mapPlan)
        AddPlanItem(plan);
    m_pModel->EndRefresh(true, false);
    // The rows were built anew, so the text typed earlier is applied again; otherwise a reload
    // would show all plans while the search box still holds a filter.
    if (!m_strFilter.isEmpty())
        m_pModel->SetFilterText(m_strFilter);
}

void ScenePlanPanel::slotSwitchStyle()
{
    // The rows hold picture strings already resolved through StyleSheet, so a new style shows only
    // once they are rebuilt.
    ResetModel();
}

void ScenePlanPanel::on_Filter(QString str)
{
    m_strFilter = str;
    m_pModel->SetFilterText(str);
}

void ScenePlanPanel::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    const TreeItem* item = m_pModel->ItemOf(index);
    if (!item || (lBtnId != kBtnPlay && lBtnId != kBtnStop))
        return;
    // The id is copied out of the row before any command runs, since the commands rebuild the
    // model the item came from.
    const qint64 id = TreeModel::IdOf(item->bean.id);
    if (id < 0)
        return;
    if (lBtnId == kBtnPlay) {
        const CPatrolPlanInfo* plan = FindPlan(id);
        // On the current plan this button toggles: running pauses, paused resumes. On another plan
        // it starts that plan, but only while none is current: with plan 5 paused, a click on plan
        // 8 gives just the notice.
        if (id == m_lCurPlanId && plan) {
            switch (plan->nPlayState) {
            case kScenePlanRunning: PausePlan(); break;
            case kScenePlanPaused: ResumePlan(); break;
            case kScenePlanStopped: StartPlan(id); break;
            default: break;
            }
        } else if (m_lCurPlanId > 0) {
            ShowNotice(MSG_KIND_ERROR, tr("Scene sequence is already started."));
            return;
        } else {
            StartPlan(id);
        }
    } else if (m_lCurPlanId > 0 && m_lCurPlanId == id) {
        StopPlan();
    }
    ResetModel();
}

bool ScenePlanPanel::Control(long long lPlanId, int nCmd)
{
    CServiceManager* svc = Svc();
    CSeqPlanPlayCtrlInfo ctrl;
    ctrl.lPlanId = lPlanId;
    ctrl.nCmd = nCmd;
    // A missing service and a refused command both come back as false; the callers show their own
    // message instead of the code.
    return svc && svc->ScenePlanCtrled(m_lWallId, ctrl) == SVC_OK;
}

bool ScenePlanPanel::StartPlan(long long lPlanId)
{
    if (!Control(lPlanId, kScenePlanCmdStart)) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to start scene sequence."));
        return false;
    }
    // The new state is recorded as soon as the service accepts, without waiting for its event, so
    // the row and the signal's listeners change at once.
    m_lCurPlanId = lPlanId;
    if (CPatrolPlanInfo* plan = FindPlan(lPlanId)) {
        plan->nPlayState = kScenePlanRunning;
        emit signal_PlayScenePlan(m_lWallId, *plan);
    }
    ResetModel();
    return true;
}

bool ScenePlanPanel::PausePlan()
{
    // The target is the current plan, not the selected row, so this also works when called from
    // outside the tree.
    if (!Control(m_lCurPlanId, kScenePlanCmdPause)) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to pause scene sequence."));
        return false;
    }
    if (CPatrolPlanInfo* plan = FindPlan(m_lCurPlanId)) {
        plan->nPlayState = kScenePlanPaused;
        emit signal_PauseScenePlan(m_lWallId, *plan);
    }
    ResetModel();
    return true;
}

bool ScenePlanPanel::ResumePlan()
{
    if (!Control(m_lCurPlanId, kScenePlanCmdResume)) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to resume scene sequence."));
        return false;
    }
    if (CPatrolPlanInfo* plan = FindPlan(m_lCurPlanId)) {
        plan->nPlayState = kScenePlanRunning;
        // Resuming sends the same signal as starting; listeners get no separate one.
        emit signal_PlayScenePlan(m_lWallId, *plan);
    }
    ResetModel();
    return true;
}

bool ScenePlanPanel::StopPlan()
{
    if (!Control(m_lCurPlanId, kScenePlanCmdStop)) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to stop scene sequence."));
        return false;
    }
    // The plan is looked up before the current id is cleared; the other way round the lookup would
    // miss, leaving its state unchanged and the stop signal unsent.
    if (CPatrolPlanInfo* plan = FindPlan(m_lCurPlanId)) {
        plan->nPlayState = kScenePlanStopped;
        emit signal_StopScenePlan(m_lWallId);
    }
    m_lCurPlanId = -1;
    ResetModel();
    return true;
}

// The tip names what button 1 does to the plan under the mouse.
void ScenePlanPanel::OnMouseOverTreeButton(int nBtnId, QModelIndex& index)
{
    const TreeItem* item = m_pModel->ItemOf(index);
    if (!item)
        return;
    QString tip;
    if (nBtnId == kBtnStop) {
        tip = tr("Stop");
    } else if (nBtnId == kBtnPlay) {
        const qint64 id = TreeModel::IdOf(item->bean.id);
        const CPatrolPlanInfo* plan = FindPlan(id);
        // "Play" is the default and also stands for plans that are not current; only the current
        // plan's state turns it into "Pause" or "Resume".
        tip = tr("Play");
        if (plan && id == m_lCurPlanId && plan->nPlayState == kScenePlanRunning)
            tip = tr("Pause");
        else if (plan && id == m_lCurPlanId && plan->nPlayState == kScenePlanPaused)
            tip = tr("Resume");
    } else {
        return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

int ScenePlanPanel::EditPlan(const CPatrolPlanInfo* pPlan, CPatrolPlanInfo& oPlan)
{
    // A null plan opens the dialog for a new one, otherwise it starts from the given record. On
    // cancel the result is 0 and oPlan stays untouched.
    PatrolPlanDlg dialog(pPlan, m_lWallId, this, 0, false);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    oPlan = dialog.m_oPlan;
    return 1;
}

qint64 ScenePlanPanel::SelectedPlanId() const
{
    const TreeItem* item = m_pModel->GetCurItem();
    return item ? TreeModel::IdOf(item->bean.id) : -1;
}

void ScenePlanPanel::OnAdd()
{
    if (m_mapPlan.size() >= kMaxPlans) {
        ShowNotice(MSG_KIND_ERROR, tr("No more scene sequence plans allowed."));
        return;
    }
    CPatrolPlanInfo plan;
    if (!EditPlan(nullptr, plan))
        return;
    // No service call is made here; the accepted record only goes into the map. If a reload during
    // the dialog already brought this plan, InsertPlan leaves that entry alone.
    InsertPlan(plan);
    ResetModel();
}

void ScenePlanPanel::OnEdit()
{
    // This check must come before the comparison below: without a selection the id is -1, which
    // equals the current id when no plan runs, and the user would be told the plan is in use.
    if (!m_pModel->GetCurItem()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one item."));
        return;
    }
    const qint64 id = SelectedPlanId();
    if (id == m_lCurPlanId) {
        ShowNotice(MSG_KIND_ERROR, tr("Cannot edit a scene sequence that is in use."));
        return;
    }
    const CPatrolPlanInfo* stored = FindPlan(id);
    if (!stored)
        return;
    // The dialog runs its own event loop, in which a change event can reload the plans and clear
    // the map. A copy outlives that, the pointer into the map would not.
    const CPatrolPlanInfo copy = *stored;
    CPatrolPlanInfo plan;
    if (!EditPlan(&copy, plan))
        return;
    // Does nothing if the plan has left the map while the dialog was open.
    UpdatePlan(plan);
    ResetModel();
}

void ScenePlanPanel::OnDelete()
{
    if (!m_pModel->GetCurItem()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one item."));
        return;
    }
    const qint64 id = SelectedPlanId();
    // The test for a valid id keeps -1 from matching the -1 that stands for no current plan.
    if (id >= 0 && id == m_lCurPlanId) {
        ShowNotice(MSG_KIND_ERROR, tr("Cannot delete a scene sequence that is in use."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?"), QString(), QString()) != 1)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->ScenePlanDeleteElement(m_lWallId, id) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    // The plan leaves the map only after the service has deleted it, so a failed delete keeps its
    // row.
    RemovePlan(id);
    ResetModel();
}
