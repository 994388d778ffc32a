/*
 * Shows recording downloads by state on one page and batch schedule configuration on the other,
 * both fed by task events from the service. A download report updates m_listTasks, the master
 * list; RefreshDownloadList then copies the rows of the chosen state into m_listShown, the list
 * the table model reads. Batch events fill the tree model instead. Row buttons and bulk actions
 * send requests to the service, and state changes come back as later reports. Deletions alone take
 * rows out at once. A change to m_listTasks or the chosen state must be followed by
 * RefreshDownloadList, or table, counts and speed timer fall behind.
 */
#include "taskwindow.h"
#include "downloadinfomodel.h"
#include "tasktreemodel.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/document_viewer.h"
#include "core/service_events.h"
#include "core/syslog.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <list>
#include <memory>

namespace {

// Values of the event's third parameter, which onEventReport switches on; other values are ignored
// there.
const int kKindDownload = 1;
const int kKindBatchStarted = 2;
const int kKindBatchDevice = 3;
// Interval of the speed timer. UpdateStateCounts sends one speed right away when it starts the
// timer, as the first tick comes only after these 2000 ms.
const int kSpeedMs = 2000;
// The pause after which the downloads of the last run have all been reported.
const int kTakenBackQuietMs = 500;

// Buttons offered in a row of the given state. Running and waiting rows share the default set; the
// constructor and slotSwitchWindows pass the result to the table, so it holds for the whole page
// and not for single rows.
QList<TABLEVIEW_OPERAT_TYPE> OperationsOf(int nState)
{
    switch (nState) {
    case DOWNLOAD_STATE_DONE: return {OPERAT_PLAY, OPERAT_OPEN_FOLDER, OPERAT_DELETE_BIN};
    case DOWNLOAD_STATE_STOPPED: return {OPERAT_PLAY, OPERAT_RESUME, OPERAT_OPEN_FOLDER, OPERAT_DELETE_BIN};
    default: return {OPERAT_STOP, OPERAT_OPEN_FOLDER, OPERAT_DELETE_BIN};
    }
}

// Folder of the task with one slash at its end, so that callers can append the file name directly:
// "/data/rec" gives "/data/rec/". An empty result stays empty and gets no slash, because a lone
// "/" would point at the root directory.
QString FolderPath(const CDownloadTaskBean& task)
{
    QString folder;
    CCommonUtil::ConvertFolderPath(task.strFolder, folder);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The user of the open session; 0 while nobody is logged in.
long long SessionUserId()
{
    CServiceManager* svc = Svc();
    CUserBean user;
    // A missing service and a failed query both count as nobody logged in, so callers have just
    // the one value 0 to test.
    return svc && svc->SessionQueryUserInfo(user) == 0 ? user.lUserId : 0;
}

// A task the service no longer knows is as good as stopped or cleared.
int Settled(int nCode)
{
    // Turns "not found" into success, so stopping or deleting a row still works when the service
    // dropped the task first; other codes pass unchanged.
    return nCode == SVC_ERR_OBJECT_NOT_FOUND ? 0 : nCode;
}

// Returns 0 when the stop was accepted. The row is not touched here: its state changes when the
// service reports it to OnDownloadReported.
int StopInService(const CDownloadTaskBean& task)
{
    CServiceManager* svc = Svc();
    return svc ? Settled(svc->BatchTaskStop(static_cast<unsigned int>(task.nTaskId))) : kSvcMissing;
}

int ClearTask(int nTaskId)
{
    CServiceManager* svc = Svc();
    return svc ? Settled(svc->AvRecordDownloadTaskClear(static_cast<unsigned int>(nTaskId))) : kSvcMissing;
}

// Stops an active task first, then clears it; the first refusal is the
// answer, and then the row stays. A running download ends on the service's
// worker: bClearWhenEnded says it is to be cleared when it reports its end.
int ClearInService(const CDownloadTaskBean& task, bool& bClearWhenEnded)
{
    bClearWhenEnded = false;
    // Waiting and running tasks need the stop first; an ended one goes straight to the clear.
    if (!DownloadTaskRules::IsActive(task.nState))
        return ClearTask(task.nTaskId);
    if (const int rc = StopInService(task))
        return rc;
    const int rc = ClearTask(task.nTaskId);
    // After an accepted stop this code means that the download has not ended yet. Traced for a
    // running task: the stop gives 0, the clear gives SVC_ERR_INVALID_PARAMETER, the flag becomes
    // true and the caller sees 0. The caller must then put the id into m_clearWhenEnded, or the
    // service's entry is never cleared.
    if (rc == SVC_ERR_INVALID_PARAMETER) {
        bClearWhenEnded = true;
        return 0;
    }
    return rc;
}

} // namespace

// Builds the widgets first, since both models are created with their views, then fills the state
// list, and subscribes to service events at the very end, when everything a report touches exists.
TaskWindow::TaskWindow(QWidget* parent) : DialogEx(parent)
{
    BuildForm();
    m_pModel = new DownloadInfoModel(tableView_RecDownload, &m_listShown);
    tableView_RecDownload->setModel(m_pModel);
    m_pTreeModel = new TaskTreeModel(treeView_device);
    treeView_device->setModel(m_pTreeModel);
    tab_devmaintenance->hide();

    // The state is stored as the item's type, which slotSwitchWindows reads back. The order of the
    // entries must match the arrays in UpdateStateCounts, which sets the texts by position.
    const struct
    {
        const char* text;
        int state;
    } states[] = {{QT_TR_NOOP("Downloading (%1)"), DOWNLOAD_STATE_RUNNING},
                  {QT_TR_NOOP("Waiting (%1)"), DOWNLOAD_STATE_WAITING},
                  {QT_TR_NOOP("Stopped (%1)"), DOWNLOAD_STATE_STOPPED},
                  {QT_TR_NOOP("Completed (%1)"), DOWNLOAD_STATE_DONE}};
    for (const auto& s : states)
        new QListWidgetItem(tr(s.text).arg(0), listWidget, s.state);
    // The check column is narrower than a header section's default minimum.
    tableView_RecDownload->horizontalHeader()->setMinimumSectionSize(25);
    tableView_RecDownload->setColumnWidth(0, 25);
    tableView_RecDownload->setColumnWidth(1, 220);
    tableView_RecDownload->setColumnWidth(2, 200);
    tableView_RecDownload->setColumnWidth(3, 140);
    tableView_RecDownload->setAlternatingRowColors(false);
    tableView_RecDownload->SetOperateList(OperationsOf(DOWNLOAD_STATE_RUNNING), DownloadInfoModel::ColOperation);

    // Matches the operations set just above; the two must start with the same state, as
    // slotSwitchWindows is what changes them together later.
    m_nChosenState = DOWNLOAD_STATE_RUNNING;
    m_pSpeedTimer = new QTimer(this);
    // The service reports the downloads of the last run one by one from its
    // own thread: the note comes once they stop coming. Shown at the next
    // turn of the event loop instead, it counted only those that had come by
    // then on a busy machine, and a second note counted the rest.
    m_pTakenBackTimer = new QTimer(this);
    // Each start() on a running timer begins the interval anew. Reports at 0, 300 and 600 ms
    // therefore give one note at about 1100 ms, with a count of 3.
    m_pTakenBackTimer->setSingleShot(true);
    m_pTakenBackTimer->setInterval(kTakenBackQuietMs);
    connect(m_pTakenBackTimer, &QTimer::timeout, this, [this] {
        // The count is set back after the note, so a later group of reports starts again from
        // zero.
        if (m_nTakenBack > 0)
            ShowTaskMessage(tr("Downloads of the last run are listed as stopped (%1).").arg(m_nTakenBack));
        m_nTakenBack = 0;
    });

    connect(listWidget, &QListWidget::itemClicked, this, &TaskWindow::slotSwitchWindows);
    connect(btn_Config, &QPushButton::clicked, this, &TaskWindow::OnShowConfigTab);
    connect(btn_Download, &QPushButton::clicked, this, &TaskWindow::OnShowDownloadTab);
    // The header's check box and the rows' checks are tied in both directions: the model tells the
    // header here, and a press on section 0 goes through OnSelectAll and check_event to the
    // model's ToggleAllChecked.
    connect(m_pModel, &ModelEx::AllCheckedChanged, tableView_RecDownload->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    connect(tableView_RecDownload, &TableViewEx::sigPlayfile, this, &TaskWindow::slotPlay);
    connect(tableView_RecDownload, &TableViewEx::sigStartDownload, this, &TaskWindow::slotStartDownload);
    connect(tableView_RecDownload, &TableViewEx::sigStopDownload, this, &TaskWindow::slotStopDownload);
    connect(tableView_RecDownload, &TableViewEx::sigOpenfile, this, &TaskWindow::slotOpen);
    connect(tableView_RecDownload, &TableViewEx::sigItemDelete, this, &TaskWindow::slotDelete);
    connect(tableView_RecDownload->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
        if (section == 0)
            OnSelectAll();
    });
    connect(this, &TaskWindow::check_event, m_pModel, &CheckListModel::ToggleAllChecked);
    connect(m_pSpeedTimer, &QTimer::timeout, this, &TaskWindow::slotUpdateSpeedTimer);
    connect(tableView_RecDownload, &QAbstractItemView::entered, this, &TaskWindow::on_tableView_RecDownload_entered);
    connect(tableView_RecDownload, &TableViewEx::mouse_over_reset, this, &TaskWindow::OnMouseLeaveView);
    connect(pushButtonClose, &QPushButton::clicked, this, &TaskWindow::on_pushButtonClose_clicked);
    connect(btnTaskStatusOperate, &QPushButton::clicked, this, &TaskWindow::on_btnTaskStatusOperate_clicked);
    // Last: the downloads a killed run left are told at once on attaching.
    ServiceEvents::Connect(this, {EVENT_GROUP_TASK}, &TaskWindow::onEventReport);
}

TaskWindow::~TaskWindow()
{
    // The views let go of the models before these are deleted. Deleting them here, and not with
    // the child widgets, matters because the table model holds a pointer to m_listShown: members
    // are destroyed before the base class deletes the children.
    tableView_RecDownload->setModel(nullptr);
    delete m_pModel;
    treeView_device->setModel(nullptr);
    delete m_pTreeModel;
}

// Creates all widgets and layouts in code and leaves the download page's button checked. Signals
// are connected by the constructor, and both pages are in the root layout, so one of them has to
// be hidden at any time.
void TaskWindow::BuildForm()
{
    setObjectName(QStringLiteral("TaskWindow"));
    setFixedSize(983, 605);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Task Management"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(1, 30, 1, 1); // the title bar's 30 pixels
    root->setSpacing(0);

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("verticalFrame"));
    top->setMinimumHeight(40);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(top);
    panel->setObjectName(QStringLiteral("FrameTaskWndPanel"));
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setSpacing(20);
    panelLayout->setContentsMargins(20, 0, 9, 0);
    btn_Config = new QPushButton(tr("Batch Configuration"), panel);
    btn_Config->setObjectName(QStringLiteral("btn_Config"));
    btn_Download = new QPushButton(tr("Recording Download"), panel);
    btn_Download->setObjectName(QStringLiteral("btn_Download"));
    for (QPushButton* b : {btn_Config, btn_Download}) {
        b->setMinimumWidth(150);
        b->setCheckable(true);
        panelLayout->addWidget(b);
    }
    panelLayout->addStretch();
    topLayout->addWidget(panel);
    root->addWidget(top);

    tab_download = new QWidget(this);
    tab_download->setObjectName(QStringLiteral("tab_download"));
    auto* downloadLayout = new QHBoxLayout(tab_download);
    downloadLayout->setSpacing(0);
    downloadLayout->setContentsMargins(0, 0, 0, 0);
    listWidget = new QListWidget(tab_download);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setFixedWidth(158);
    downloadLayout->addWidget(listWidget);
    auto* videoFrame = new QFrame(tab_download);
    videoFrame->setObjectName(QStringLiteral("frameVideoDwd"));
    auto* videoLayout = new QVBoxLayout(videoFrame);
    videoLayout->setContentsMargins(0, 0, 0, 0);
    videoLayout->setSpacing(0);
    auto* bulkRow = new QHBoxLayout;
    bulkRow->setSpacing(4);
    bulkRow->setContentsMargins(10, 4, 9, 4);
    btnTaskStatusOperate = new CustomComBtn(videoFrame);
    btnTaskStatusOperate->setObjectName(QStringLiteral("btnTaskStatusOperate"));
    btnTaskStatusOperate->setMinimumSize(80, 30);
    btnTaskStatusOperate->setMaximumHeight(30);
    btnTaskStatusOperate->setText(tr("Stop"));
    bulkRow->addWidget(btnTaskStatusOperate);
    bulkRow->addStretch();
    videoLayout->addLayout(bulkRow);
    auto* tableFrame = new QFrame(videoFrame);
    tableFrame->setObjectName(QStringLiteral("frame_table"));
    auto* tableLayout = new QVBoxLayout(tableFrame);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->setSpacing(0);
    auto* title = new QFrame(tableFrame);
    title->setObjectName(QStringLiteral("frame_Title"));
    title->hide(); // holds nothing: the table's own header is the title
    tableLayout->addWidget(title);
    tableView_RecDownload = new TableViewEx(tableFrame);
    tableView_RecDownload->setObjectName(QStringLiteral("tableView_RecDownload"));
    tableView_RecDownload->setFrameShape(QFrame::NoFrame);
    tableView_RecDownload->setLineWidth(0);
    tableView_RecDownload->setAutoFillBackground(false);
    // The view emits entered() for a mere mouse move only with mouse tracking on; the hover row
    // depends on it.
    tableView_RecDownload->setMouseTracking(true);
    tableLayout->addWidget(tableView_RecDownload);
    // The stretch gives the table all spare height, while the button rows above and below keep
    // theirs.
    videoLayout->addWidget(tableFrame, 1);
    auto* closeFrame = new QFrame(videoFrame);
    closeFrame->setObjectName(QStringLiteral("frameClosePanel"));
    auto* closeLayout = new QHBoxLayout(closeFrame);
    closeLayout->setSpacing(14);
    closeLayout->setContentsMargins(9, 8, 10, 8);
    closeLayout->addStretch();
    pushButtonClose = new CustomComBtn(closeFrame);
    pushButtonClose->setObjectName(QStringLiteral("pushButtonClose"));
    pushButtonClose->setFixedSize(80, 25);
    pushButtonClose->setText(tr("Close"));
    closeLayout->addWidget(pushButtonClose);
    videoLayout->addWidget(closeFrame);
    downloadLayout->addWidget(videoFrame, 1);
    root->addWidget(tab_download, 1);

    tab_devmaintenance = new QWidget(this);
    tab_devmaintenance->setObjectName(QStringLiteral("tab_devmaintenance"));
    auto* treeLayout = new QVBoxLayout(tab_devmaintenance);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeView_device = new TaskTreeViewEx(tab_devmaintenance);
    treeView_device->setObjectName(QStringLiteral("treeView_device"));
    treeView_device->setFrameShape(QFrame::StyledPanel);
    treeView_device->setFrameShadow(QFrame::Plain);
    treeView_device->setLineWidth(1);
    treeLayout->addWidget(treeView_device);
    root->addWidget(tab_devmaintenance, 1);

    // The names the style sheet addresses.
    btn_Config->setObjectName(QStringLiteral("TaskWndBtn"));
    // Both page buttons now carry the same object name so that one style rule fits both; a lookup
    // by name can no longer tell them apart, so use the members.
    btn_Download->setObjectName(QStringLiteral("TaskWndBtn"));
    top->setObjectName(QStringLiteral("TaskWndDefBk"));
    panel->setObjectName(QStringLiteral("TaskWndPanelFrame"));
    videoFrame->setObjectName(QStringLiteral("LeftBorderFrame"));
    closeFrame->setObjectName(QStringLiteral("TopBorderFrame"));
    listWidget->setObjectName(QStringLiteral("DevListWidget"));

    // An exclusive group unchecks one page button when the other is checked, which is why ShowTab
    // sets just the button of the page it shows.
    m_pPageGroup = new QButtonGroup(this);
    m_pPageGroup->setExclusive(true);
    m_pPageGroup->addButton(btn_Config);
    m_pPageGroup->addButton(btn_Download);
    btn_Download->setChecked(true);
    TxtRc::SetDefaultBtn(pushButtonClose);
}


// Sorts background task events by kind. Each payload pointer is tested before use, so an event
// without its payload is dropped, except for a batch start, which is listed even with no devices.
void TaskWindow::onEventReport(const SvcEvent& ev)
{
    if (ev.Type() != SVC_EVENT_BACKGROUND_TASK)
        return;
    switch (ev.Param3()) {
    case kKindBatchDevice:
        if (const CNewSubRecplanBean* result = ev.BatchResult())
            SetBatchConfigResult(result->nBatchId, result->lDevId, result->nResult);
        return;
    case kKindBatchStarted: {
        // A batch the service sent no cameras for is listed all the same.
        QList<long long> devices;
        if (const std::list<long long>* list = ev.BatchDevices())
            for (long long id : *list)
                devices.append(id);
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_TASK, tr("Started to configure recording schedules."), QString(), 2));
        // The first parameter carries the batch id; results that come later find their rows by it.
        AddBatchConfigTask(static_cast<int>(ev.Param1()), devices);
        return;
    }
    case kKindDownload:
        if (const CDownloadTaskBean* task = ev.DownloadTask())
            OnDownloadReported(*task);
        return;
    default: return;
    }
}

// Returns a pointer into m_listTasks, or null for an unknown id. It must not be kept across an
// insertion or removal, which can move the items.
DownloadTaskItem* TaskWindow::FindTask(int nTaskId)
{
    for (DownloadTaskItem& item : m_listTasks)
        if (item.task.nTaskId == nTaskId)
            return &item;
    return nullptr;
}

void TaskWindow::ShowTaskMessage(const QString& strText) { PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_TASK, strText, QString(), 1)); }

// Takes in one report in a fixed order: the session's user, then tasks waiting to be cleared, then
// listed tasks, then new ones. A deleted task must be caught before the lookup, since its row is
// gone and a waiting report would otherwise list it again.
void TaskWindow::OnDownloadReported(const CDownloadTaskBean& task)
{
    // Another user's, or a report of an ended session still on its way: the
    // open session neither lists it nor hears of it.
    const long long user = SessionUserId();
    // The list belongs to one user. The first report after a login, logout or change of user
    // empties it before anything is added.
    if (user != m_lListUser)
        ResetList(user);
    if (user == 0 || task.lUserId != user)
        return;
    // Deleted while running: its row is gone, the service's entry goes at its end.
    if (m_clearWhenEnded.contains(task.nTaskId)) {
        // Reports of a download that is still active are swallowed. The first one with an ended
        // state takes the id out of the set and clears the service's entry, so the clear is sent
        // once.
        if (!DownloadTaskRules::IsActive(task.nState)) {
            m_clearWhenEnded.remove(task.nTaskId);
            if (const int rc = ClearTask(task.nTaskId))
                ShowSvcError(rc);
        }
        return;
    }
    if (DownloadTaskItem* item = FindTask(task.nTaskId)) {
        // Both values compare the old task with the new one, so they have to be taken before the
        // assignment below overwrites it.
        const int before = DownloadTaskRules::ListState(item->task.nState);
        const bool moved = item->task.lChnId != task.lChnId || item->task.nStartTime != task.nStartTime
                           || item->task.nEndTime != task.nEndTime;
        // Replaces the service's data only. The channel name and the converted times live beside
        // it in the item and are kept; the times are converted again just when channel, start or
        // end changed.
        item->task = task;
        if (moved)
            RecordDownloadDelegate::ConvertTimes(*item);
        // A download listed again is not news (an earlier run's: the note of
        // them all says it stopped).
        if (task.nReserved8 == 0) {
            // The messages go by the reported state, not by a change of list. A failure is told
            // unless the row was already listed as stopped, so a failure report that follows a
            // stop raises no error notice.
            if (task.nState == DOWNLOAD_STATE_STOPPED)
                ShowTaskMessage(tr("Recording download(%1) stopped.").arg(item->strChnName));
            else if (task.nState == DOWNLOAD_STATE_DONE)
                ShowTaskMessage(tr("Recording download(%1) completed.").arg(item->strChnName));
            else if (task.nState == DOWNLOAD_STATE_FAILED && before != DOWNLOAD_STATE_STOPPED)
                ShowNotice(MSG_KIND_ERROR, tr("Recording download(%1) failed: %2")
                                               .arg(item->strChnName, TxtErrCode::GetInstance()->GetErrText(task.nReserved1)));
        }
        // Same list as before, for instance a running task that only moved on: no counts change,
        // so a full refresh is not needed. m_listShown holds copies, which is why the shown row
        // has to be updated as well as the master item. If the task's list is not the one on
        // screen, no row matches and nothing is redrawn.
        if (before == DownloadTaskRules::ListState(task.nState)) {
            // Progress: the row changes in place, the lists stay as they are.
            for (int r = 0; r < m_listShown.size(); ++r)
                if (m_listShown.at(r).task.nTaskId == task.nTaskId) {
                    m_listShown[r] = *item;
                    m_pModel->RowChanged(r);
                }
            return;
        }
        // The task moved to another list, so the shown rows, the counts and the timer are all
        // worked out again.
        RefreshDownloadList();
        return;
    }
    if (task.nState != DOWNLOAD_STATE_WAITING)
        return; // a task is listed from its first report, which says waiting
    // The channel name is looked up once, when the task is first listed. If the lookup fails the
    // name stays empty and the task is listed regardless.
    DownloadTaskItem item;
    item.task = task;
    CChannelBean chn;
    if (CServiceManager* svc = Svc())
        if (svc->GetChnInfo(task.lChnId, chn) == 0)
            item.strChnName = QString::fromUtf8(chn.strChnName.c_str());
    RecordDownloadDelegate::ConvertTimes(item);
    // Newest first: the order of m_listTasks is the one the shown list is drawn from.
    m_listTasks.prepend(item);
    // A long session does not keep every download: the oldest ended ones go.
    const QList<int> dropped = DownloadTaskRules::Bound(m_listTasks, kMaxTasks);
    // The dropped tasks are cleared in the service too, so that it does not keep entries that have
    // no row here. A refusal is not shown to the user.
    if (CServiceManager* svc = Svc())
        for (int id : dropped)
            SvcCodeNotShown(svc->AvRecordDownloadTaskClear(static_cast<unsigned int>(id)), SvcWhy::Cleanup);
    // Zero marks a newly created download, which gets its own message. One taken back from the
    // last run is just counted, and its timer restarted; a task with another value is listed
    // without a message.
    if (task.nReserved8 == 0) {
        ShowTaskMessage(tr("A recording download task is created(%1).").arg(item.strChnName));
    } else if (task.nReserved8 == DOWNLOAD_TASK_TAKEN_BACK) {
        // One note for all of them, not one for each.
        ++m_nTakenBack;
        m_pTakenBackTimer->start();
    }
    RefreshDownloadList();
}

// Rebuilds the visible rows from m_listTasks and the chosen state. m_listShown is replaced as a
// whole, so pointers from FirstChecked are invalid afterwards. The list comes first because the
// header check, the model and the view all work from it.
void TaskWindow::RefreshDownloadList()
{
    m_listShown = DownloadTaskRules::Shown(m_listTasks, m_nChosenState);
    m_pModel->SyncHeaderCheck();
    m_pModel->RefreshAll();
    UpdateStateCounts();
}

// Adds up the speeds of running downloads across all of m_listTasks, whatever page is shown. One
// whose speed query fails counts as 0: speeds of 300 and 200 with a third query failing give 500.
int TaskWindow::TotalSpeed() const
{
    CServiceManager* svc = Svc();
    int total = 0;
    for (const DownloadTaskItem& item : m_listTasks) {
        int speed = 0;
        if (svc && item.task.nState == DOWNLOAD_STATE_RUNNING && svc->AvGetRecordDownloadSpeed(item.task.hDownload, speed) == 0)
            total += speed;
    }
    return total;
}

// Updates the four state texts, starts or stops the speed timer and tells listeners about changes.
// It runs on each RefreshDownloadList, so update_status is sent only when something really
// changed, while the progress signal goes out every time.
void TaskWindow::UpdateStateCounts()
{
    const DownloadTaskRules::Counts c = DownloadTaskRules::Count(m_listTasks);
    // Same order as the items made in the constructor: running, waiting, stopped, completed.
    const int counts[] = {c.nRunning, c.nWaiting, c.nStopped, c.nDone};
    const char* texts[] = {QT_TR_NOOP("Downloading (%1)"), QT_TR_NOOP("Waiting (%1)"), QT_TR_NOOP("Stopped (%1)"),
                           QT_TR_NOOP("Completed (%1)")};
    for (int i = 0; i < 4 && i < listWidget->count(); ++i)
        listWidget->item(i)->setText(tr(texts[i]).arg(counts[i]));
    m_counts = c;
    const bool active = c.nRunning + c.nWaiting > 0;
    // The status bar's strip follows whether anything downloads or waits; the
    // timer goes on while tasks are stopped, so its start and stop alone
    // would leave the strip up over stopped tasks only.
    bool changed = active != m_bActive;
    m_bActive = active;
    // Start and stop conditions differ. With one running task that is then stopped, active turns
    // false and update_status is sent, but the timer runs on because nStopped is 1. Once that task
    // is cleared, nStopped is 0, the timer stops and update_status is sent again.
    if (!m_pSpeedTimer->isActive() && active) {
        emit sigUpdateDownSpeed(TotalSpeed());
        m_pSpeedTimer->start(kSpeedMs);
        changed = true;
    } else if (m_pSpeedTimer->isActive() && !active && c.nStopped == 0) {
        m_pSpeedTimer->stop();
        changed = true;
    }
    if (changed)
        emit update_status();
    // Completed tasks out of all listed ones: 3 done in a list of 5 sends (3, 5).
    emit sigUpdateDownProgress(c.nDone, m_listTasks.size());
}

void TaskWindow::slotUpdateSpeedTimer() { emit sigUpdateDownSpeed(TotalSpeed()); }

// ---- Batch configuration

void TaskWindow::AddBatchConfigTask(int nBatchId, const QList<long long>& devices)
{
    // Makes one row per id, in the order received. An id may name a device or a camera, so both
    // lookups are tried; the camera's name wins, then model plus address, then the bare number.
    QList<TaskTreeItem> rows;
    CServiceManager* svc = Svc();
    for (long long id : devices) {
        CDeviceBean dev;
        CChannelBean chn;
        // The full 64-bit id: never narrowed. A camera's id names no device;
        // an id that names neither is shown as itself.
        const bool device = svc && svc->DevGetElement(id, dev) == SVC_OK;
        TaskTreeItem row;
        row.nTaskId = nBatchId;
        row.strDevType = QString::fromUtf8(dev.strModel.c_str());
        row.strAddress = QString::fromUtf8(dev.strAddress.c_str());
        // A schedule copy goes to cameras of one recorder, whose model and
        // address every row would share: such a row is named by its camera.
        if (svc && svc->GetChnInfo(id, chn) == 0)
            row.strName = QString::fromUtf8(chn.strChnName.c_str());
        else if (device)
            row.strName = row.strDevType + row.strAddress;
        else
            row.strName = QString::number(id);
        // Starting values of a row: progress 0 and state 1. SetBatchConfigResult later sets
        // progress to 100 and the state to 0 or 2.
        row.nProgress = 0;
        row.strStatus = tr("Waiting");
        row.nState = 1;
        row.lDevId = id;
        rows.append(row);
    }
    TaskTreeItem* task = m_pTreeModel->AddTask(nBatchId, rows, 2);
    // The new task is passed along so that it opens expanded, next to those the user had open.
    ResetTreeKeepingExpansion(task);
}

// Writes the outcome of one device into its row, found by batch id and then by device id. Code 0
// gives state 0, any other code gives state 2 with its error text; progress becomes 100 either
// way, since it means finished and not succeeded. An id without a row changes nothing.
void TaskWindow::SetBatchConfigResult(int nBatchId, long long lDevId, int nCode)
{
    const QString text = nCode == 0 ? tr("Succeeded.") : TxtErrCode::GetInstance()->GetErrText(nCode);
    TaskTreeItem* root = m_pTreeModel->GetRootItem();
    for (int t = 0; t < root->ChildCount(); ++t) {
        TaskTreeItem* task = root->Child(t);
        if (task->nTaskId != nBatchId)
            continue;
        for (TaskTreeItem* row : task->children)
            if (row->lDevId == lDevId) {
                row->strStatus = text;
                row->nState = nCode == 0 ? 0 : 2;
                row->nProgress = 100;
                break;
            }
    }
    ResetTreeKeepingExpansion(nullptr);
}

// Resets the tree model without folding up the tasks the user had open. A model reset makes the
// view forget its expanded nodes, so they are collected before it and expanded again after it.
void TaskWindow::ResetTreeKeepingExpansion(const TaskTreeItem* pAlsoExpand)
{
    TaskTreeItem* root = m_pTreeModel->GetRootItem();
    QList<TaskTreeItem*> expanded;
    for (TaskTreeItem* task : root->children)
        if (task->bExpanded || task == pAlsoExpand)
            expanded.append(task);
    m_pTreeModel->Reset();
    m_pTreeModel->HideEmptyTasks();
    for (TaskTreeItem* task : expanded) {
        // Indexes from before the reset are no longer valid, so a new one is made from the task's
        // row. The item pointers are still used here, which requires that Reset leaves the items
        // themselves alive.
        const QModelIndex index = m_pTreeModel->index(task->Row(), 0);
        treeView_device->setExpanded(index, true);
        task->SetExpanded(true);
    }
    treeView_device->viewport()->update();
}

// ---- Pages and states

void TaskWindow::ShowTab(int nTaskType)
{
    // 1 is the download page, 2 the configuration page; another value leaves things as they are.
    // setChecked() does not emit clicked(), so setting the button does not call back into the
    // slots that led here.
    if (nTaskType == 1) {
        tab_devmaintenance->hide();
        tab_download->show();
        btn_Download->setChecked(true);
    } else if (nTaskType == 2) {
        tab_download->hide();
        tab_devmaintenance->show();
        btn_Config->setChecked(true);
    }
}

// isHidden() tells whether the page itself was hidden, so the answer is right even while the whole
// window is not on screen.
int TaskWindow::CurrentTab() const { return tab_devmaintenance->isHidden() ? 1 : 2; }

void TaskWindow::OnShowConfigTab() { ShowTab(2); }
void TaskWindow::OnShowDownloadTab() { ShowTab(1); }
// Hides the window without destroying it: reports are still taken in, and the timers go on.
void TaskWindow::on_pushButtonClose_clicked() { hide(); }
void TaskWindow::OnSelectAll() { emit check_event(); }

void TaskWindow::on_tableView_RecDownload_entered(const QModelIndex& index) { m_pModel->SetHoverRow(index.row()); }

// -1 stands for no hovered row, as row numbers start at 0.
void TaskWindow::OnMouseLeaveView() { m_pModel->SetHoverRow(-1); }

// Switches the download page to the state stored in the clicked item. The bulk button's text, the
// row operations and the rows all depend on the state and are changed together; the texts must
// agree with what on_btnTaskStatusOperate_clicked does for that state.
void TaskWindow::slotSwitchWindows(QListWidgetItem* pItem)
{
    if (!pItem)
        return;
    m_nChosenState = pItem->type();
    QString bulk;
    switch (m_nChosenState) {
    case DOWNLOAD_STATE_DONE: bulk = tr("Clear All"); break;
    case DOWNLOAD_STATE_STOPPED: bulk = tr("Start Download"); break;
    default: bulk = tr("Stop Download"); break;
    }
    btnTaskStatusOperate->setText(bulk);
    tableView_RecDownload->SetOperateList(OperationsOf(m_nChosenState), DownloadInfoModel::ColOperation);
    RefreshDownloadList();
}

// Looks at the master list, so active downloads count even when another state is on screen.
bool TaskWindow::HasActiveDownload() const
{
    for (const DownloadTaskItem& item : m_listTasks)
        if (DownloadTaskRules::IsActive(item.task.nState))
            return true;
    return false;
}

// Sends a stop for each waiting or running download and returns without waiting for them to end.
// The rows keep their state until reports arrive.
void TaskWindow::StopAllDownloads()
{
    if (CServiceManager* svc = Svc())
        for (const DownloadTaskItem& item : m_listTasks)
            if (DownloadTaskRules::IsActive(item.task.nState))
                // The session is ending: nothing is left to tell.
                SvcCodeNotShown(svc->BatchTaskStop(static_cast<unsigned int>(item.task.nTaskId)), SvcWhy::Teardown);
    m_pModel->SyncHeaderCheck();
}

// Empties both pages. With the list's user set to 0, the first report of the next logged-in user
// differs from it and starts a fresh list.
void TaskWindow::EndSession()
{
    ResetList(0);
    m_pTreeModel->Clear();
}

// Drops everything tied to the former user. The pending note is cancelled along with its count, so
// the next user is not told of someone else's downloads, and the checks are cleared because the
// model keeps them by task id, apart from the rows.
void TaskWindow::ResetList(long long lUserId)
{
    m_lListUser = lUserId;
    m_listTasks.clear();
    m_nTakenBack = 0;
    m_pTakenBackTimer->stop();
    m_pModel->ClearChecked();
    RefreshDownloadList();
}

// ---- Row operations

const DownloadTaskItem* TaskWindow::FirstChecked() const
{
    for (const DownloadTaskItem& item : m_listShown)
        if (m_pModel->IsChecked(item.task.nTaskId))
            return &item;
    return nullptr;
}

// Returns a reference to one function shared by the whole process, so assigning to it replaces the
// opener for every later call.
std::function<bool(const QUrl&)>& TaskWindow::UrlOpener()
{
    // The desktop's opener reports success once it has started, even when it
    // then finds no program for the file: ask the desktop first.
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) {
        if (!DocumentViewer::CanOpen(url.toLocalFile())) {
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("No program opens [%1]").arg(url.toLocalFile()));
            return false;
        }
        return QDesktopServices::openUrl(url);
    };
    return opener;
}

// Tells whether a path lies in the default download folder or the configured one. Canonical paths
// are compared, so links and ".." are resolved first; a path that does not exist has no canonical
// form and is refused.
bool TaskWindow::InDownloadFolder(const QString& strPath)
{
    const QString canonical = QFileInfo(strPath).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    QStringList folders{CCommonUtil::GetDefaultDataPath() + QStringLiteral("Download")};
    CRecordParam param;
    if (CServiceManager* svc = Svc())
        if (svc->GetSysConfig(SYS_CFG_RECORD, &param) == 0 && !param.strDownloadPath.isEmpty())
            folders.append(param.strDownloadPath);
    for (const QString& folder : folders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        // The slash after the root keeps similar names apart: with the root "/data/Download", the
        // path "/data/Download2/a.mp4" does not match, while "/data/Download/a.mp4" does.
        if (!root.isEmpty() && (canonical == root || canonical.startsWith(root + QLatin1Char('/'))))
            return true;
    }
    return false;
}

// Only what lies in a download folder is opened, by a file URL, never
// through a shell.
bool TaskWindow::OpenLocalUrl(const QString& strPath)
{
    // A relative path is refused, as it would depend on the current working directory. This also
    // catches a task without a folder, whose path is the bare file name.
    if (strPath.isEmpty() || !QDir::isAbsolutePath(strPath) || !InDownloadFolder(strPath))
        return false;
    // Opens the canonical path, the same form that InDownloadFolder compared.
    return UrlOpener()(QUrl::fromLocalFile(QFileInfo(strPath).canonicalFilePath()));
}

void TaskWindow::slotPlay()
{
    const DownloadTaskItem* item = FirstChecked();
    if (!item)
        return;
    const QString path = FolderPath(item->task) + item->task.strFileName;
    // isFile() keeps folders out: with an empty file name the path is just the folder, which would
    // open in a file manager instead of playing.
    if (!QFileInfo(path).isFile() || !OpenLocalUrl(path))
        ShowNotice(MSG_KIND_INFO, tr("Failed to open."));
}

void TaskWindow::slotStopDownload()
{
    if (const DownloadTaskItem* item = FirstChecked())
        if (const int rc = StopInService(item->task))
            ShowSvcError(rc);
}

void TaskWindow::Restart(const CDownloadTaskBean& task)
{
    // Works on a copy, so a refused restart leaves the listed task untouched. The copy is put back
    // to a beginning: no handle, no progress, waiting state. Nothing is refreshed here; the row
    // changes with the service's next report.
    CDownloadTaskBean copy = task;
    copy.strFileName = CCommonUtil::GetRecordFileChnName(copy.strFileName);
    copy.hDownload = nullptr;
    copy.nProgress = 0;
    copy.nState = DOWNLOAD_STATE_WAITING;
    copy.nResetField1 = 0;
    copy.nResetField2 = 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AvRecordReDownload(copy) : kSvcMissing;
    if (rc != 0) // the task stays as it was; say why instead of nothing happening
        ShowSvcError(rc);
}

void TaskWindow::slotStartDownload()
{
    if (const DownloadTaskItem* item = FirstChecked())
        Restart(item->task);
}

void TaskWindow::OpenFolder(const QString& strFolder)
{
    if (!OpenLocalUrl(strFolder))
        ShowNotice(MSG_KIND_INFO, tr("Failed to open."));
}

// Shows the task's file selected in its folder, and opens just the folder when no file can be
// selected. A waiting task matches neither branch and goes directly to the folder.
void TaskWindow::slotOpen()
{
    const DownloadTaskItem* item = FirstChecked();
    if (!item)
        return;
    const CDownloadTaskBean& t = item->task;
    const QString path = FolderPath(t) + t.strFileName;
    // Selects the file if it exists and lies in a download folder, and returns whether it did. The
    // test for an empty name is needed because the path would then be the folder itself.
    auto select = [&](const QString& p) {
        if (t.strFileName.isEmpty() || CCommonUtil::FindFileExists(p) != 1 || !InDownloadFolder(p))
            return false;
        CCommonUtil::SelectAssignedFile(QFileInfo(p).canonicalFilePath());
        return true;
    };
    bool shown = false;
    if (DownloadTaskRules::ListState(t.nState) == DOWNLOAD_STATE_DONE || DownloadTaskRules::ListState(t.nState) == DOWNLOAD_STATE_STOPPED) {
        shown = select(path);
    } else if (t.nState == DOWNLOAD_STATE_RUNNING) {
        // While it is written the file has its part name.
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        // Tries three names in turn and stops at the first that works. For "/data/rec/a.mp4" these
        // are "a.mp4", "a.mp4.part" and "a".
        shown = select(path) || select(path + QStringLiteral(".part")) || (dot > 0 && select(path.left(dot)));
    }
    if (!shown)
        OpenFolder(t.strFolder);
}

// Takes the row out of the master list only; the caller has to call RefreshDownloadList. An
// unknown id changes nothing.
void TaskWindow::RemoveTask(int nTaskId)
{
    for (int i = 0; i < m_listTasks.size(); ++i)
        if (m_listTasks.at(i).task.nTaskId == nTaskId) {
            m_listTasks.removeAt(i);
            return;
        }
}

void TaskWindow::slotDelete()
{
    const DownloadTaskItem* item = FirstChecked();
    if (!item)
        return;
    // A copy, because the pointer leads into m_listShown, which the refresh below replaces.
    const CDownloadTaskBean task = item->task;
    bool clearWhenEnded = false;
    if (const int rc = ClearInService(task, clearWhenEnded)) {
        ShowSvcError(rc);
        return;
    }
    // The row goes at once, although the download may still be ending. The remembered id makes
    // OnDownloadReported ignore its remaining reports and clear the entry at the end.
    if (clearWhenEnded)
        m_clearWhenEnded.insert(task.nTaskId);
    RemoveTask(task.nTaskId);
    RefreshDownloadList();
}

// Runs the bulk action that belongs to the state on screen, after making sure that at least one
// row is checked.
void TaskWindow::on_btnTaskStatusOperate_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one record."));
        return;
    }
    switch (m_nChosenState) {
    case DOWNLOAD_STATE_RUNNING:
    case DOWNLOAD_STATE_WAITING: StopCheckedTasks(); break;
    case DOWNLOAD_STATE_DONE: ClearCheckedTasks(); break;
    case DOWNLOAD_STATE_STOPPED: RestartCheckedTasks(); break;
    default: break;
    }
}

void TaskWindow::StopCheckedTasks()
{
    int failed = 0;
    for (const DownloadTaskItem& item : m_listShown)
        if (m_pModel->IsChecked(item.task.nTaskId))
            if (const int rc = StopInService(item.task))
                failed = failed ? failed : rc;
    RefreshDownloadList();
    m_pModel->ClearChecked();
    if (failed)
        ShowSvcError(failed);
}

// Deletes the checked rows the way slotDelete does for one, but carries on after a refusal and
// shows the first error at the end.
void TaskWindow::ClearCheckedTasks()
{
    int failed = 0;
    // The loop runs over its own copy of the rows, so a change to m_listShown meanwhile cannot
    // disturb it.
    const QList<DownloadTaskItem> shown = m_listShown;
    for (const DownloadTaskItem& item : shown)
        if (m_pModel->IsChecked(item.task.nTaskId)) {
            // A task the service would not clear keeps its row (and its check).
            bool clearWhenEnded = false;
            if (const int rc = ClearInService(item.task, clearWhenEnded)) {
                failed = failed ? failed : rc;
                continue;
            }
            if (clearWhenEnded)
                m_clearWhenEnded.insert(item.task.nTaskId);
            RemoveTask(item.task.nTaskId);
        }
    // One refresh after the loop is enough, since RemoveTask alters just the master list.
    RefreshDownloadList();
    if (failed)
        ShowSvcError(failed);
}

void TaskWindow::RestartCheckedTasks()
{
    // Again a copy of the rows, for the same reason as in ClearCheckedTasks. Restart shows its own
    // error, so each refused task gets a message here, not just the first.
    const QList<DownloadTaskItem> shown = m_listShown;
    for (const DownloadTaskItem& item : shown)
        if (m_pModel->IsChecked(item.task.nTaskId))
            Restart(item.task);
    RefreshDownloadList();
    // The checks are dropped once all requests are sent, so a second click does not restart the
    // same tasks.
    m_pModel->ClearChecked();
}
