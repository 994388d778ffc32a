#include "framework/device_panel.h"
#include "core/notice.h"
#include "core/childsignals.h"
#include "core/service_events.h"

#include "widgets/pop_info.h"
#include "core/session_tag.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"
#include "framework/unreadnote.h"

#include "SvcEvents.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QLabel>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <future>

#include <pthread.h>
#include <time.h>

namespace {

const char* const kDevicePanelSource = "UI/device_panel";
// Devices whose channels are read in one call while a tree is built.
const int kDevicesPerChannelRead = 64;
// An organisation listing more devices than this takes the service longer
// than a turn may: its next read is made off the GUI thread even while the
// nodes built at once are built.
const int kDevicesReadAside = 2048;
// How long a read off the GUI thread is waited for before the turn ends:
// while the nodes built at once are built, long enough for any small
// organisation even on a busy machine; later, a moment.
const int kAtOnceReadWaitMs = 200;
const int kReadWaitMs = 2;
// A read that has had more processor time than this is not of a small
// organisation (a few hundred devices take a few milliseconds): the nodes
// built at once do not wait for it. Counted in processor time, not on the
// clock, so that a busy machine does not make a small one look large.
const int kSmallReadCpuMs = 10;

qint64 CpuNs(clockid_t clock)
{
    timespec t{};
    if (clock_gettime(clock, &t) != 0)
        return 0;
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The organisations' reads have threads of their own: they do not queue
// behind other work on the global pool. Never destroyed: its idle threads
// end with the process.
QThreadPool& OrgReadPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(2);
        return p;
    }();
    return *pool;
}

// How many devices each organisation listed when it was read last (by any
// panel: the site's sizes are the same for all).
QHash<ORG_ID, int>& OrgDeviceCounts()
{
    static QHash<ORG_ID, int> counts;
    return counts;
}

// How many nodes each panel's last tree had. A tree that large again is
// not built at once whatever the caller waits for (it could not be), so a
// rebuild of it reads every organisation off the GUI thread from the start.
QHash<const DevicePanel*, int>& LastTreeNodes()
{
    static QHash<const DevicePanel*, int> nodes;
    return nodes;
}

QString DevicePanelStyle(int nId)
{
    return StyleSheet::GetInstance()->GetStyle(nId);
}

// Channel kind -> node type; -1: the kind gets no node.
int NodeTypeOfKind(int nKind)
{
    switch (nKind) {
    case 0: return TREE_NODE_CHANNEL;
    case 1: return TREE_NODE_DECODE_OUT;
    case 2: return TREE_NODE_ALARM_IN;
    case 3: return TREE_NODE_ALARM_OUT;
    case 5: return TREE_NODE_AUDIO;
    case 7: return TREE_NODE_ALARM_POINT;
    case 8: return TREE_NODE_DOOR;
    case 10: return TREE_NODE_ALARM_IN;
    case 11: return TREE_NODE_SIGNAL_SOURCE;
    default: return -1;
    }
}

} // namespace

// A rebuild in progress: the tree so far and the steps still to run.
struct DevicePanel::Build
{
    bool reset = false;
    // Another rebuild keeping state was asked for meanwhile.
    bool again = false;
    quint64 serial = 0;
    bool scheduled = false;
    bool sliced = false;
    // Turns run so far; the first is the call that asked for the rebuild.
    int turns = 0;
    // The nodes built in the call that asked for the rebuild, whatever the time.
    int nodesAtOnce = 0;
    // A step that waits for the user (an error box) lets the event loop run.
    bool running = false;
    TreeStage stage;
    // Steps to run, the next at the back; what a running step queues.
    std::vector<std::function<bool()>> steps;
    std::vector<std::function<bool()>> queued;
    QElapsedTimer slice;
    // An organisation's lists being read off the GUI thread: the build
    // waits for them without turning, and the read wakes it.
    bool waiting = false;
    std::future<void> read;
    QObject wake;

    ~Build()
    {
        // The read reports to wake and writes into its step: it ends first.
        if (read.valid())
            read.wait();
    }
};

// What the service gave for one organisation read off the GUI thread.
struct DevicePanel::OrgRead
{
    int rc = SVC_OK;
    std::list<COrgBean> subs;
    std::list<CDeviceBean> devs;
    // The reading thread's processor clock and its reading when the read
    // began, once started is set.
    std::atomic<bool> started{false};
    clockid_t clock = 0;
    qint64 startNs = 0;

    // Processor time the read has had so far.
    qint64 CpuMs() const { return started.load(std::memory_order_acquire) ? (CpuNs(clock) - startNs) / 1000000 : 0; }
};

// One organisation being built: its node, what the service gave for it, how
// far its devices or channels are added, and the counts it owes its parent.
struct DevicePanel::OrgStep
{
    COrgBean org;
    TreeItem* parent = nullptr;
    TreeItem* node = nullptr;
    std::shared_ptr<OrgStep> up;
    int online = 0;
    int total = 0;
    std::list<COrgBean> subs;
    std::list<CDeviceBean> devs;
    std::list<CChannelBean> chns;
    // The channels of the run of devices up to channelsEnd, read as the
    // devices are added.
    std::map<DEV_ID, std::list<CChannelBean>> channels;
    std::list<CDeviceBean>::const_iterator channelsEnd;
    std::list<CDeviceBean>::const_iterator nextDev;
    std::list<CChannelBean>::const_iterator nextChn;
    // The lists being read off the GUI thread, until they are taken, and
    // how long a turn waits for them.
    std::shared_ptr<OrgRead> read;
    int readWaitMs = kReadWaitMs;
};

DevicePanel::DevicePanel(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DevicePanel"));
    // What one user ticked is not the next user's choice.
    connect(SessionTag::Notifier(), &SessionEndNotifier::ended, this, [this] { ClearChecked(); });
    resize(147, 300);
    setWindowTitle(QString());

    QVBoxLayout* verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    m_frameAlarmPanel = new QFrame(this);
    m_frameAlarmPanel->setObjectName(QStringLiteral("frameAlarmPanel"));
    verticalLayout_2->addWidget(m_frameAlarmPanel);

    QVBoxLayout* verticalLayout = new QVBoxLayout(m_frameAlarmPanel);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(5);
    verticalLayout->setContentsMargins(0, 6, 0, 0);
    m_frameExpand = new QFrame(m_frameAlarmPanel);
    m_frameExpand->setObjectName(QStringLiteral("frameExpand"));
    verticalLayout->addWidget(m_frameExpand);

    QHBoxLayout* horizontalLayout = new QHBoxLayout(m_frameExpand);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(10, 0, 10, 0);
    m_expandBtn = new QPushButton(m_frameExpand);
    m_expandBtn->setObjectName(QStringLiteral("ExpandBtn"));
    horizontalLayout->addWidget(m_expandBtn);
    m_searchEdit = new SearchEdit(m_frameExpand);
    m_searchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    m_searchEdit->setSizePolicy(QSizePolicy::Expanding, m_searchEdit->sizePolicy().verticalPolicy());
    horizontalLayout->addWidget(m_searchEdit);

    m_loadNote = new UnreadNote(tr("The device list could not be read."), m_frameAlarmPanel);
    verticalLayout->addWidget(m_loadNote);

    m_treeView = new TreeViewEx(m_frameAlarmPanel);
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setFrameShape(QFrame::NoFrame);
    m_treeView->setAccessibleName(tr("Device Tree"));
    verticalLayout->addWidget(m_treeView);

    m_model = new TreeModel(m_treeView, false, nullptr);
    m_treeView->setModel(m_model);
    m_delegate = new TreeItemDelegate(true, false, this);
    m_treeView->setItemDelegate(m_delegate);
    // Every row of the delegate is one height: the view need not ask each of
    // a hundred thousand rows for its size when it lays them out.
    m_treeView->setUniformRowHeights(true);

    m_searchEdit->SetInGroup(true);
    m_expandBtn->hide();

    connect(m_searchEdit, &SearchEdit::input_changed, this, &DevicePanel::on_Filter);
    connect(this, &DevicePanel::report_event, this, &DevicePanel::onEventReport, Qt::QueuedConnection);
    connect(m_model, &TreeModel::check_changed, this, &DevicePanel::check_changed);
    connect(m_treeView, &TreeViewEx::click_left_button, this, &DevicePanel::onTreeItemLeftClicked);
    connect(m_treeView, &TreeViewEx::mouse_double_click, this, &DevicePanel::onTreeItemDoubleClicked);
    connect(m_treeView, &TreeViewEx::mouse_over_button, this, &DevicePanel::OnMouseOverTreeButton);
    connect(m_treeView, &TreeViewEx::sig_mouse_leave_btn, this, &DevicePanel::sig_hide_chn_preview);
    connect(m_treeView, &TreeViewEx::sig_preview_change, this, &DevicePanel::sig_preview_change);
    connect(m_treeView, &TreeViewEx::click_right_button, this, &DevicePanel::onTreeItemRightClicked);
    connect(m_treeView, &TreeViewEx::sig_switch_style, this, &DevicePanel::slotSwitchStyle);

    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &DevicePanel::OnServiceEvent);
}

DevicePanel::~DevicePanel()
{
    // First: no tree-node lookup may reach a half-destroyed panel.
    LastTreeNodes().remove(this);
    // Closing the panel takes the focus from the search box, which reports
    // a keyword change: the model must not be asked any more.
    disconnect(m_searchEdit, nullptr, this, nullptr);
    m_treeView->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    delete m_delegate;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

// ---- Events and rebuilds

void DevicePanel::OnServiceEvent(const SvcEvent& ev)
{
    if ((ev.Type() != SVC_EVENT_DEVICE_CHANGED && ev.Type() != SVC_EVENT_CHANNELS_CHANGED))
        return;
    if (m_shown.load())
        emit report_event();
    else
        m_refreshPending = true;
}

void DevicePanel::onEventReport()
{
    if (m_refreshPending.exchange(true))
        return;
    QTimer::singleShot(500, this, &DevicePanel::OnRefreshTree);
}

void DevicePanel::DelayRefresh()
{
    onEventReport();
}

void DevicePanel::OnRefreshTree()
{
    if (!m_refreshPending.load())
        return;
    // Cleared before building: an event arriving during the rebuild asks
    // for the next one instead of being lost.
    m_refreshPending = false;
    RefreshTree(false);
}

void DevicePanel::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    m_shown = true;
    QTimer::singleShot(10, this, &DevicePanel::OnRefreshTree);
}

void DevicePanel::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    m_shown = false;
}

void DevicePanel::slotSwitchStyle()
{
    // New pictures for the same tree: what the user opened, ticked, chose
    // and typed in the search box stays.
    RefreshTree(false);
}

void DevicePanel::RefreshTree(bool bReset)
{
    if (!m_model) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kDevicePanelSource, __LINE__, QStringLiteral("pModel is null"));
        return;
    }
    if (m_build) {
        if (!bReset) {
            // Once the tree being built is shown: its state is what to keep.
            m_build->again = true;
            return;
        }
        m_build.reset(); // what was asked for before a reset is void
    }
    m_buildCode = SVC_OK;
    m_filterDevId = -1; // a device may have changed since the last tree
    m_build.reset(new Build);
    m_build->reset = bReset;
    m_build->serial = ++m_buildSerial;
    m_build->nodesAtOnce = LastTreeNodes().value(this) > m_buildNodesAtOnce ? 0 : m_buildNodesAtOnce;
    if (!bReset)
        m_build->stage.SetSnapshot(m_model->StateSnapshot());
    m_build->slice.start();
    LoadTree();
    RunBuild(true);
}

void DevicePanel::QueueBuildStep(std::function<bool()> fnStep)
{
    if (m_build)
        m_build->queued.push_back(std::move(fnStep));
}

TreeItem* DevicePanel::AddNode(const TreeItem& record, TreeItem* pParent)
{
    return m_build ? m_build->stage.AddItem(record, pParent) : m_model->AddItem(record, pParent);
}

void DevicePanel::RemoveNode(TreeItem* pItem, TreeItem* pParent)
{
    if (m_build)
        m_build->stage.RemoveItem(pItem, pParent);
    else
        m_model->RemoveItem(pItem, pParent);
}

// The nodes counted, not the time, decide what is built at once: a small
// tree is whole when InitTree returns however busy the machine is.
bool DevicePanel::SliceOver() const
{
    if (!m_build || !m_build->sliced || m_build->stage.Count() < m_build->nodesAtOnce)
        return false;
    return m_build->slice.elapsed() >= (m_build->turns == 1 ? m_buildFirstSliceMs : m_buildSliceMs);
}

void DevicePanel::SetBuildSlice(int nNodesAtOnce, int nFirstSliceMs, int nSliceMs)
{
    m_buildNodesAtOnce = nNodesAtOnce;
    m_buildFirstSliceMs = nFirstSliceMs;
    m_buildSliceMs = nSliceMs;
}

// Runs steps until none is left (then shows the tree) or, when sliced, until
// the slice is over (then goes on in a later turn).
void DevicePanel::RunBuild(bool bSliced)
{
    Build* build = m_build.get();
    if (build->running)
        return;
    build->running = true;
    build->sliced = bSliced;
    // The first turn's clock started with the rebuild, before LoadTree.
    if (++build->turns > 1)
        build->slice.restart();
    auto pushQueued = [build] {
        for (auto it = build->queued.rbegin(); it != build->queued.rend(); ++it)
            build->steps.push_back(std::move(*it));
        build->queued.clear();
    };
    pushQueued(); // what LoadTree queued
    bool progressed = false;
    while (!build->steps.empty()) {
        if (progressed && SliceOver()) {
            build->running = false;
            ScheduleBuild();
            return;
        }
        std::function<bool()> step = std::move(build->steps.back());
        build->steps.pop_back();
        progressed = true;
        if (step()) {
            pushQueued();
            continue;
        }
        build->steps.push_back(std::move(step));
        if (build->waiting) {
            // The read under way calls the next turn.
            build->running = false;
            return;
        }
    }
    build->running = false;
    AdoptBuild();
}

void DevicePanel::ScheduleBuild()
{
    if (m_build->scheduled)
        return;
    m_build->scheduled = true;
    const quint64 serial = m_build->serial;
    QTimer::singleShot(0, this, [this, serial] {
        // A reset may have replaced the build this turn was for.
        if (!m_build || m_build->serial != serial)
            return;
        m_build->scheduled = false;
        if (m_build->running)
            ScheduleBuild();
        else
            RunBuild(true);
    });
}

void DevicePanel::FinishPendingBuild()
{
    if (m_build)
        RunBuild(false);
}

void DevicePanel::AdoptBuild()
{
    std::unique_ptr<Build> build = std::move(m_build);
    LastTreeNodes().insert(this, build->stage.Count());
    m_loadNote->Take(m_buildCode);
    m_model->AdoptTree(build->stage, false, !build->reset);
    if (build->reset) {
        m_searchEdit->ClearText();
        m_keyword.clear();
    } else if (!m_keyword.isEmpty()) {
        m_model->SetFilterText(m_keyword);
    }
    emit tree_refresh();
    if (build->again)
        RefreshTree(false);
}

void DevicePanel::InitTree(bool bCheckable, bool bDragEnable, bool bOfflineDraggable, bool bParentsDraggable)
{
    m_model->SetCheckable(bCheckable);
    m_treeView->SetDragEnable(bDragEnable, bOfflineDraggable, bParentsDraggable);
    m_searchEdit->ClearText();
    RefreshTree(true);
}

void DevicePanel::ReloadTree()
{
    m_searchEdit->ClearText();
    RefreshTree(true);
}

bool DevicePanel::LoadFailed() const
{
    return m_loadNote->Unread();
}

QLabel* DevicePanel::GetLoadNote() const
{
    return m_loadNote;
}

void DevicePanel::ShowLoadError(int nCode)
{
    if (nCode == SVC_OK || m_buildCode != SVC_OK)
        return;
    m_buildCode = nCode;
    // Outside a rebuild the tree shown is the one that missed the read; a
    // rebuild's tree takes the note with it when it is shown.
    if (!m_build)
        m_loadNote->Take(nCode);
}

void DevicePanel::LoadChannels(const QSet<DEV_ID>& setDev, tagChannelType eType, unsigned int nSelector,
                               std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    mapChn.clear();
    if (setDev.isEmpty())
        return;
    CServiceManager* svc = Svc();
    ShowLoadError(svc ? svc->DevGetChannelList(setDev, eType, nSelector, mapChn) : kSvcMissing);
}

// A kind that fails is reported; the kinds read before and after it stay.
void DevicePanel::LoadChannelKinds(const QSet<DEV_ID>& setDev, const QList<QPair<tagChannelType, unsigned int>>& listKind,
                                   std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    mapChn.clear();
    CServiceManager* svc = Svc();
    if (!svc) {
        ShowLoadError(kSvcMissing);
        return;
    }
    for (const auto& kind : listKind) {
        std::map<DEV_ID, std::list<CChannelBean>> part;
        ShowLoadError(svc->DevGetChannelList(setDev, kind.first, kind.second, part));
        for (auto& entry : part) {
            std::list<CChannelBean>& list = mapChn[entry.first];
            list.splice(list.end(), entry.second);
        }
    }
}

// ---- Building

void DevicePanel::LoadTree()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    std::list<COrgBean> orgs;
    const int rc = svc->OrgGetOrgList(0, orgs);
    if (rc != 0) {
        ShowLoadError(rc);
        return;
    }
    for (const COrgBean& org : orgs)
        QueueOrgNode(org, nullptr);
}

bool DevicePanel::LoadOrgChildren(const COrgBean& oOrg, std::list<COrgBean>& listSub, std::list<CDeviceBean>& listDev,
                                  std::list<CChannelBean>& listChn)
{
    listSub.clear();
    listDev.clear();
    listChn.clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    int rc = svc->OrgGetOrgList(oOrg.lOrgId, listSub);
    if (rc == 0) {
        if (oOrg.nOrgType == 4)
            GetOrgExtChannels(oOrg.lOrgId, listChn);
        else
            rc = svc->OrgGetDevList(oOrg.lOrgId, listDev);
    }
    if (rc != 0) {
        ShowLoadError(rc);
        return false;
    }
    return true;
}

void DevicePanel::FillOrgNode(const COrgBean& oOrg, TreeItem& item)
{
    item.bean.id = QVariant(qlonglong(oOrg.lOrgId));
    item.bean.name = oOrg.lOrgId == 1 ? tr("root") : QString::fromUtf8(oOrg.strOrgName.c_str());
    if (oOrg.nOrgType == 0)
        item.bean.nodeType = TREE_NODE_ORG;
    else if (oOrg.nOrgType == 2)
        item.bean.nodeType = TREE_NODE_GROUP;
    item.bean.tag = oOrg.nOrgType;
}

void DevicePanel::QueueOrgNode(const COrgBean& oOrg, TreeItem* pParent)
{
    QueueOrg(oOrg, pParent, nullptr);
}

// An organisation is three kinds of step: opening it (its lists read, its
// node added, its sub-organisations queued), adding its devices or channels
// (resumable), and closing it (an empty node goes, the counts are added).
void DevicePanel::QueueOrg(const COrgBean& oOrg, TreeItem* pParent, std::shared_ptr<OrgStep> pUp)
{
    auto step = std::make_shared<OrgStep>();
    step->org = oOrg;
    step->parent = pParent;
    step->up = std::move(pUp);
    QueueBuildStep([this, step] { return OpenOrg(step); });
}

// Reads the organisation's lists on a thread of their own: an organisation
// of tens of thousands of devices takes the service far longer than a turn
// to list. A small list is back within the wait and the step goes on in the
// same turn; a large one is taken up in the turn after it arrived.
bool DevicePanel::ReadOrgAside(OrgStep& step)
{
    Build* build = m_build.get();
    if (!step.read) {
        auto read = std::make_shared<OrgRead>();
        const ORG_ID orgId = step.org.lOrgId;
        QObject* wake = &build->wake;
        const quint64 serial = build->serial;
        auto task = std::make_shared<std::packaged_task<void()>>([this, read, orgId, wake, serial] {
            // Without its clock the read is waited for as for a small one.
            if (pthread_getcpuclockid(pthread_self(), &read->clock) == 0) {
                read->startNs = CpuNs(read->clock);
                read->started.store(true, std::memory_order_release);
            }
            if (CServiceManager* svc = Svc()) {
                read->rc = svc->OrgGetOrgList(orgId, read->subs);
                if (read->rc == SVC_OK)
                    read->rc = svc->OrgGetDevList(orgId, read->devs);
            } else {
                read->rc = kSvcMissing;
            }
            QMetaObject::invokeMethod(
                wake, [this, serial] {
                    if (!m_build || m_build->serial != serial || !m_build->waiting)
                        return;
                    m_build->waiting = false;
                    if (m_build->running)
                        ScheduleBuild();
                    else
                        RunBuild(true);
                },
                Qt::QueuedConnection);
        });
        build->read = task->get_future();
        step.read = read;
        OrgReadPool().start([task] { (*task)(); });
    }
    bool ready = build->read.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
    if (!ready && build->sliced) {
        // A long wait gives up as soon as the read shows it is a large one.
        QElapsedTimer waited;
        waited.start();
        const int stepMs = std::min(step.readWaitMs, kReadWaitMs);
        while (!ready && waited.elapsed() < step.readWaitMs
               && (step.readWaitMs <= kReadWaitMs || step.read->CpuMs() < kSmallReadCpuMs))
            ready = build->read.wait_for(std::chrono::milliseconds(stepMs)) == std::future_status::ready;
    }
    step.readWaitMs = kReadWaitMs;
    if (!ready && build->sliced) {
        build->waiting = true;
        return false;
    }
    build->read.get();
    build->waiting = false;
    std::shared_ptr<OrgRead> read = std::move(step.read);
    step.subs = std::move(read->subs);
    step.devs = std::move(read->devs);
    step.chns.clear();
    if (read->rc != SVC_OK) {
        ShowLoadError(read->rc);
        return false;
    }
    return true;
}

bool DevicePanel::OpenOrg(const std::shared_ptr<OrgStep>& pStep)
{
    OrgStep& step = *pStep;
    // An organisation of own channels asks its page, on this thread. While
    // the nodes built at once are built, one known to be small is read here
    // and one not read before is waited for as long as a small one can take.
    auto known = OrgDeviceCounts().constFind(step.org.lOrgId);
    const bool large = known != OrgDeviceCounts().constEnd() && *known > kDevicesReadAside;
    const bool atOnce = m_build && m_build->stage.Count() < m_build->nodesAtOnce;
    const bool aside = step.org.nOrgType != 4 && m_build && m_build->sliced
                       && (large || !atOnce || known == OrgDeviceCounts().constEnd());
    if (aside && !step.read)
        step.readWaitMs = atOnce && !large ? kAtOnceReadWaitMs : kReadWaitMs;
    if (aside || step.read) {
        if (!ReadOrgAside(step))
            return !m_build->waiting;
    } else if (!LoadOrgChildren(step.org, step.subs, step.devs, step.chns)) {
        return true;
    }
    if (step.org.nOrgType != 4)
        OrgDeviceCounts().insert(step.org.lOrgId, int(step.devs.size()));
    const bool own = step.org.nOrgType == 4;
    if (step.subs.empty() && (own ? step.chns.empty() : step.devs.empty()))
        return true;

    TreeItem record(nullptr);
    FillOrgNode(step.org, record);
    step.node = AddNode(record, step.parent);
    step.nextDev = step.devs.cbegin();
    step.channelsEnd = step.devs.cbegin();
    step.nextChn = step.chns.cbegin();
    for (const COrgBean& sub : step.subs)
        QueueOrg(sub, step.node, pStep);
    QueueBuildStep([this, pStep] { return AddOrgContent(*pStep); });
    QueueBuildStep([this, pStep] {
        CloseOrg(*pStep);
        return true;
    });
    return true;
}

// Stops between two devices or channels once the slice is over.
bool DevicePanel::AddOrgContent(OrgStep& step)
{
    static const std::list<CChannelBean> none;
    while (step.nextChn != step.chns.cend()) {
        const CChannelBean& chn = *step.nextChn++;
        DevicePanel::AddChannelNode(chn, step.node);
        // Every own channel counts, also one that got no node.
        ++step.total;
        if (IsOnline(chn.nStatus))
            ++step.online;
        if (step.nextChn != step.chns.cend() && SliceOver())
            return false;
    }
    while (step.nextDev != step.devs.cend()) {
        if (step.nextDev == step.channelsEnd) {
            // An organisation of thousands of devices reads their channels a
            // run at a time, each read a step of its own.
            QSet<DEV_ID> ids;
            for (; step.channelsEnd != step.devs.cend() && ids.size() < kDevicesPerChannelRead; ++step.channelsEnd)
                ids.insert(step.channelsEnd->lDevId);
            step.channels.clear();
            LoadChannelMap(ids, step.channels);
            if (SliceOver())
                return false;
        }
        const CDeviceBean& dev = *step.nextDev++;
        auto it = step.channels.find(dev.lDevId);
        int online = 0, total = 0;
        AddDeviceNode(dev, step.node, it != step.channels.end() ? it->second : none, online, total);
        step.online += online;
        step.total += total;
        if (step.nextDev != step.devs.cend() && SliceOver())
            return false;
    }
    return true;
}

void DevicePanel::CloseOrg(OrgStep& step)
{
    if (step.up) {
        step.up->online += step.online;
        step.up->total += step.total;
    }
    if (!step.node->HasChild())
        RemoveNode(step.node, step.parent);
    else if (bShowCount)
        step.node->bean.name += CountText(step.online, step.total);
}

QString DevicePanel::GetDeviceIcon(const CDeviceBean& oDev) const
{
    const int type = oDev.nDevSubType;
    const bool online = IsOnline(oDev.nStatus);
    const bool update = online && oDev.bUpdate != 0;
    int onlineId = 186, updateId = 186, offlineId = 187;
    switch (type) {
    case 1:
        onlineId = 166;
        updateId = 168;
        offlineId = 167;
        break;
    case 2:
    case 256:
    case 1024:
    case 2048:
    case 12288:
        onlineId = updateId = 169;
        offlineId = 170;
        break;
    case 4:
    case 8:
        onlineId = updateId = 184;
        offlineId = 185;
        break;
    case 16:
        onlineId = updateId = 178;
        offlineId = 179;
        break;
    case 32:
        onlineId = updateId = 188;
        offlineId = 189;
        break;
    case 64:
    case 4096:
    case 8192:
        onlineId = updateId = 192;
        offlineId = 193;
        break;
    case 128:
    case 129:
    case 512:
        onlineId = updateId = 182;
        offlineId = 183;
        break;
    case 36868:
    case 36869:
        onlineId = 173;
        updateId = 175;
        offlineId = 174;
        break;
    default: break;
    }
    return DevicePanelStyle(!online ? offlineId : (update ? updateId : onlineId));
}

void DevicePanel::AddDeviceNode(const CDeviceBean& oDev, TreeItem* pParent, const std::list<CChannelBean>& listChn, int& nOnline,
                                int& nTotal)
{
    nOnline = 0;
    nTotal = 0;
    if (!pParent) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kDevicePanelSource, __LINE__, QStringLiteral("pParentItem is null"));
        return;
    }
    bool keepNode = false;
    if (!FilterDevice(oDev, keepNode))
        return;
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(oDev.lDevId));
    record.bean.name = QString::fromUtf8(oDev.strName.c_str());
    record.bean.nodeType = TREE_NODE_DEVICE;
    record.bean.status = oDev.nStatus;
    GetDeviceButtons(oDev, record.buttons, record.hoverPictures);
    record.icon = GetDeviceIcon(oDev);

    // The base FilterChannel needs the device of these channels: it is this one.
    m_filterDevId = oDev.lDevId;
    m_filterDevType = oDev.nDevSubType;

    const int count = static_cast<int>(listChn.size());
    TreeItem* devNode = nullptr;
    if (keepNode || count > 1 || ((oDev.nDevSubType == 1 || oDev.nDevSubType == 36869) && count == 1))
        devNode = AddNode(record, pParent);
    for (const CChannelBean& chn : listChn) {
        if (AddChannelNode(chn, devNode ? devNode : pParent)) {
            ++nTotal;
            if (IsOnline(chn.nStatus))
                ++nOnline;
        }
    }
    if (!devNode)
        return;
    if (!keepNode && !devNode->HasChild()) {
        RemoveNode(devNode, pParent);
        return;
    }
    if (bShowCount)
        devNode->bean.name += CountText(nOnline, nTotal);
}

TreeItem* DevicePanel::AddChannelNode(const CChannelBean& oChn, TreeItem* pParent)
{
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(oChn.lChnId));
    record.bean.name = QString::fromUtf8(oChn.strChnName.c_str());
    record.bean.status = oChn.nStatus;
    record.bean.order = oChn.nSecondValue;
    if (!FilterChannel(oChn, record.overlayIcons))
        return nullptr;
    GetChannelButtons(oChn, record.buttons, record.hoverPictures);
    const int nodeType = NodeTypeOfKind(oChn.nChnType);
    if (nodeType < 0)
        return nullptr;
    record.bean.nodeType = static_cast<TREE_NODE_TYPE_E>(nodeType);
    record.icon = TxtRc::GetChnIcon(oChn);
    return AddNode(record, pParent);
}

// ---- Hooks of the base

void DevicePanel::LoadChannelMap(const QSet<DEV_ID>&, std::map<DEV_ID, std::list<CChannelBean>>&) {}

bool DevicePanel::FilterDevice(const CDeviceBean&, bool& bKeepNode)
{
    bKeepNode = false;
    return true;
}

bool DevicePanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    // Channels come device by device: a device is read once for a run of
    // its channels (a failed read is tried again at the next one).
    const DEV_ID devId = SvcDeviceOfChannel(oChn.lChnId);
    if (devId != m_filterDevId) {
        CDeviceBean dev;
        CServiceManager* svc = Svc();
        m_filterDevId = svc && svc->DevGetElement(devId, dev) == SVC_OK ? devId : -1;
        m_filterDevType = dev.nDevSubType;
    }
    const int type = m_filterDevType;
    if (type == 36870 || type == 36871
        || ((type == 36867 || type == 36868 || type == 36869) && (oChn.nChnType == 2 || oChn.nChnType == 3)))
        listExtraIcon << QStringLiteral(":/piccommon/status/cloud_sign.png");
    return true;
}

bool DevicePanel::GetChannelButtons(const CChannelBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}

bool DevicePanel::GetDeviceButtons(const CDeviceBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}

void DevicePanel::GetOrgExtChannels(ORG_ID, std::list<CChannelBean>& listChn)
{
    listChn.clear();
}

// ---- User input

void DevicePanel::on_Filter(QString str)
{
    if (m_model)
        m_model->SetFilterText(str);
    m_keyword = str;
}

void DevicePanel::OnSetSelectChn(CHN_ID lChnId)
{
    if (lChnId < 0)
        return;
    FinishPendingBuild();
    m_model->SetCurItem(QVariant(qlonglong(lChnId)), TREE_NODE_CHANNEL);
}

void DevicePanel::onExpandNode(bool bExpand)
{
    m_model->SetAllExpanded(bExpand);
}

void DevicePanel::onRefreshBtn()
{
    ReloadTree();
}

void DevicePanel::onTreeItemLeftClicked(long lBtnId, QModelIndex& index)
{
    TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    const qint64 id = TreeModel::IdOf(item->bean.id);
    switch (lBtnId) {
    case 0: emit open_collect_dialog(id); break;
    case 1: emit del_collect_chn(id); break;
    case 2: emit refresh_device_chn(id); break;
    case 5: emit sigAlarmOutputControl(id); break;
    default: break;
    }
    emit sel_changed();
}

void DevicePanel::onTreeItemDoubleClicked(QModelIndex&)
{
    emit sel_changed();
}

void DevicePanel::onTreeItemRightClicked(QVariant, TREE_NODE_TYPE_E, QPoint) {}

void DevicePanel::OnMouseOverTreeButton(int nBtnId)
{
    QString text;
    switch (nBtnId) {
    case 0: text = tr("Add Favorite"); break;
    case 1: text = tr("Delete Favorite"); break;
    case 2: text = tr("Refresh"); break;
    case 3: text = tr("Refreshing"); break;
    case 5: text = tr("Alarm Output Control"); break;
    default: return;
    }
    QToolTip::showText(QCursor::pos(), text);
}

// ---- Public operations

void DevicePanel::SetModel(TreeModel* pModel)
{
    if (!pModel)
        return;
    if (m_model) {
        disconnect(m_model, &TreeModel::check_changed, this, &DevicePanel::check_changed);
        m_treeView->setModel(nullptr);
        delete m_model;
    }
    m_model = pModel;
    m_model->SetView(m_treeView);
    m_treeView->setModel(m_model);
    connect(m_model, &TreeModel::check_changed, this, &DevicePanel::check_changed);
}

void DevicePanel::SetBackgroundColor(const QString& strColor)
{
    m_delegate->SetBackgroundColor(m_treeView, strColor);
    // The panel's ground reaches every frame in it, the unread note too,
    // over the skin's rules: the note keeps the ground the skin gives it.
    QLabel skin;
    skin.setObjectName(m_loadNote->objectName());
    skin.ensurePolished();
    const QString note = QStringLiteral("QLabel#%1{background-color:%2;}").arg(skin.objectName(), skin.palette().color(QPalette::Window).name());
    m_frameAlarmPanel->setStyleSheet(DevicePanelStyle(STYLE_PANEL_FRAME_SHEET).arg(strColor) + note);
    m_searchEdit->RefreshStyle();
}

void DevicePanel::ClearChecked()
{
    m_model->ClearChecked();
}

void DevicePanel::SetCheckedList(const QList<qint64>& listId, int nNodeType)
{
    FinishPendingBuild();
    m_model->SetCheckedIdList(listId, nNodeType);
}

bool DevicePanel::GetCheckedDevList(QList<DEV_ID>& listDev, bool bWarn)
{
    QList<qint64> ids;
    m_model->GetCheckedIdList(ids, TREE_NODE_DEVICE, true, true);
    listDev = ids;
    if (listDev.isEmpty() && bWarn)
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one device."));
    return !listDev.isEmpty();
}

bool DevicePanel::GetCheckedChnList(QList<CHN_ID>& listChn, bool bWarn, bool bUnique)
{
    listChn.clear();
    static const int types[] = {TREE_NODE_CHANNEL, TREE_NODE_DECODE_OUT, TREE_NODE_ALARM_IN, TREE_NODE_ALARM_OUT,
                                TREE_NODE_AUDIO, TREE_NODE_ALARM_POINT, TREE_NODE_DOOR, TREE_NODE_SIGNAL_SOURCE};
    for (int type : types) {
        QList<qint64> ids;
        m_model->GetCheckedIdList(ids, type, true, bUnique);
        listChn += ids;
    }
    if (listChn.isEmpty() && bWarn)
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one channel."));
    return !listChn.isEmpty();
}

qint64 DevicePanel::GetCurItemId(int nNodeType) const
{
    const TreeItem* item = m_model->GetCurItem();
    if (!item || item->bean.nodeType != nNodeType)
        return -1;
    return TreeModel::IdOf(item->bean.id);
}
