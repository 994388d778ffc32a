/*
 * Shows video walls as parent rows with their tasks beneath, and keeps one chosen task id per wall
 * in m_mapSelected. A service event emits update_signal, whose queued connection leads through
 * OnUpdate to Refresh; clicks reach Refresh through on_pushTreeItemButton, after ChooseTask or an
 * accepted editor dialog. Refresh rereads walls and tasks and draws the radio marks from the map,
 * so the tree itself holds no choice. SetSelectedTasks changes only the map, and the marks follow
 * at the next Refresh.
 */
#include "alarmtask_panel.h"

#include "alarmconfig_walldlg.h"
#include "core/service_events.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/pinyin_manager.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "framework/unreadnote.h"

#include "SvcEvents.h"

#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

const char kTaskPanelLogSource[] = "UI/alarmtask_panel";
// The rows carry these ids on their buttons; on_pushTreeItemButton takes any other id as a click
// on the row itself.
const int kBtnEditTask = 0;
const int kBtnAddTask = 1;

void FillWallNode(TreeItem& node, const CVideoWallInfo& oWall)
{
    node.bean.id = QVariant(qlonglong(oWall.lWallId));
    node.bean.name = QString::fromUtf8(oWall.strName.c_str(), static_cast<int>(oWall.strName.size()));
    // ChooseTask acts only on TREE_NODE_WALL_TASK rows, so this type keeps a click on a wall from
    // being taken as a choice.
    node.bean.nodeType = TREE_NODE_NONE;
    node.icon = StyleSheet::GetInstance()->GetStyle(STYLE_PIC_WALL);
    node.buttons.append(TreeButton{kBtnAddTask, QStringLiteral(":/pic/tree/add_normal.png")});
    node.hoverPictures << QStringLiteral(":/pic/tree/add_active.png");
    PinyinManager::GetInstance()->GetPinyinList(node.bean.name, node.bean.pinyin);
}

void FillTaskNode(TreeItem& node, const CVideoWallSceneInfo& oTask, bool bChosen)
{
    node.bean.id = QVariant(qlonglong(oTask.lId));
    node.bean.name = QString::fromUtf8(oTask.strName.c_str(), static_cast<int>(oTask.strName.size()));
    node.bean.nodeType = TREE_NODE_WALL_TASK;
    node.icon = bChosen ? QStringLiteral(":/pic/widget/radiobox_checked.png") : QStringLiteral(":/pic/widget/radiobox.png");
    node.buttons.append(TreeButton{kBtnEditTask, QStringLiteral(":/pic/button/edit_normal.png")});
    node.hoverPictures << QStringLiteral(":/pic/button/edit_active.png");
    PinyinManager::GetInstance()->GetPinyinList(node.bean.name, node.bean.pinyin);
}

} // namespace

AlarmTaskPanel::AlarmTaskPanel(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AlarmTaskPanel"));
    resize(341, 524);
    setWindowTitle(QString());
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pUnread = new UnreadNote(tr("The video wall tasks could not be read."), this);
    layout->addWidget(m_pUnread);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_pTree);
    m_pModel = new TreeModel(m_pTree, false, this);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(false, true, this);
    m_pTree->setItemDelegate(m_pDelegate);
    m_pTree->SetDragEnable(false, false, false);
    m_pTree->SetExpandAll(true);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &AlarmTaskPanel::on_pushTreeItemButton);
    // Queued, so the rebuild runs later from the event loop and not inside OnServiceEvent's call.
    connect(this, &AlarmTaskPanel::update_signal, this, &AlarmTaskPanel::OnUpdate, Qt::QueuedConnection);
    ServiceEvents::Connect(this, {EVENT_GROUP_ALARM_PLAN}, &AlarmTaskPanel::OnServiceEvent);
}

AlarmTaskPanel::~AlarmTaskPanel() = default;

void AlarmTaskPanel::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_ALARM_WALL_TASKS_CHANGED)
        emit update_signal();
}

void AlarmTaskPanel::OnUpdate()
{
    Refresh(false);
}

void AlarmTaskPanel::Refresh(bool bAsked)
{
    m_pModel->BeginRefresh(false);
    CServiceManager* svc = Svc();
    std::list<CVideoWallInfo> walls;
    std::list<CVideoWallSceneInfo> tasks;
    // A failed read leaves the tree empty rather than half-built, and says so.
    int rc = svc ? svc->VideoWallGetList(walls) : kSvcMissing;
    // The tasks are read only after the walls succeeded, so rc keeps the first failure for the
    // note.
    if (rc == SVC_OK)
        rc = svc->AlarmGetAllTasks(tasks);
    if (m_pUnread->Take(rc, bAsked)) {
        for (CVideoWallInfo& wall : walls) {
            CADUCapability cap;
            // A wall whose capability was not read is not offered.
            if (svc->VideoWallGetCap(wall, cap) != SVC_OK || !cap.cClientOperate)
                continue;
            TreeItem wallRecord(nullptr);
            FillWallNode(wallRecord, wall);
            // Tasks hang under the node AddItem returns; wallRecord is a local that ends with this
            // pass.
            TreeItem* wallNode = m_pModel->AddItem(wallRecord, nullptr);
            const auto chosen = m_mapSelected.find(wall.lWallId);
            for (const CVideoWallSceneInfo& task : tasks) {
                if (task.lWallId != wall.lWallId)
                    continue;
                const bool isChosen = chosen != m_mapSelected.end() && chosen->second == task.lId;
                TreeItem taskRecord(nullptr);
                FillTaskNode(taskRecord, task, isChosen);
                m_pModel->AddItem(taskRecord, wallNode);
            }
        }
    }
    m_pModel->EndRefresh(true, false);
    m_pTree->expandAll();
}

void AlarmTaskPanel::GetSelectedTasks(QList<qint64>& listTask)
{
    listTask.clear();
    for (const auto& entry : m_mapSelected)
        listTask.append(entry.second);
}

// The map is emptied before the service is asked, so a missing service or a failed read leaves
// nothing chosen.
void AlarmTaskPanel::SetSelectedTasks(const QList<qint64>& listTask)
{
    m_mapSelected.clear();
    CServiceManager* svc = Svc();
    std::list<CVideoWallSceneInfo> tasks;
    if (!svc || svc->AlarmGetAllTasks(tasks) != 0)
        return;
    for (qint64 id : listTask) {
        const auto task = std::find_if(tasks.begin(), tasks.end(), [id](const CVideoWallSceneInfo& t) { return t.lId == id; });
        // emplace does not overwrite: with tasks 11 and 12 both on wall 3, the list 12, 11 stores
        // 3 -> 12 and drops 11.
        if (task != tasks.end())
            m_mapSelected.emplace(task->lWallId, task->lId);
    }
}

void AlarmTaskPanel::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    TreeItem* item = m_pModel->ItemOf(index);
    if (!item || m_pModel->IsRoot(item))
        return;
    // Copied before the dialog opens: exec runs an event loop in which a queued update can rebuild
    // the tree, so item is not used after it.
    const qint64 id = item->bean.id.toLongLong();
    if (lBtnId == kBtnAddTask || lBtnId == kBtnEditTask) {
        const bool add = lBtnId == kBtnAddTask;
        // Editing passes the task id and -1, adding passes -1 and the wall id, since id is that of
        // the row whose button was pressed.
        AlarmConfigWallDlg dlg(add ? -1 : id, add ? id : -1, this);
        if (dlg.exec() == QDialog::Accepted)
            Refresh();
        return;
    }
    ChooseTask(index);
    // The radio icons are set when rows are built, so a changed choice shows only after a rebuild.
    Refresh();
}

// One map entry per wall acts as the radio group: with 3 -> 7 stored, a click on task 9 makes it 3
// -> 9, and a second click on 9 removes the entry, leaving the wall without a task.
void AlarmTaskPanel::ChooseTask(const QModelIndex& index)
{
    TreeItem* item = m_pModel->ItemOf(index);
    if (!item || item->bean.nodeType != TREE_NODE_WALL_TASK)
        return;
    TreeItem* wallItem = item->GetParent();
    if (!wallItem || m_pModel->IsRoot(wallItem)) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kTaskPanelLogSource, __LINE__, QStringLiteral("pWallItem is null"));
        return;
    }
    const qint64 taskId = item->bean.id.toLongLong();
    const qint64 wallId = wallItem->bean.id.toLongLong();
    const auto chosen = m_mapSelected.find(wallId);
    if (chosen != m_mapSelected.end() && chosen->second == taskId)
        m_mapSelected.erase(chosen);
    else
        m_mapSelected[wallId] = taskId;
}
