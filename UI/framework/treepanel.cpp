/*
 * Fills a device combo from the service and shows the chosen device and its channels as a
 * checkable tree. Data flows one way: LoadDevList fills m_devices, LoadDevCombo settles on one
 * device, and LoadTree rebuilds the tree for it, so the first two have to run in that order. The
 * choice is kept as a name plus an id, which lets it survive a reload. Service events do not load
 * anything directly but pass through a delayed, coalesced refresh.
 */
#include "framework/treepanel.h"

#include "widgets/pop_info.h"
#include "core/service_events.h"
#include "core/session_tag.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/treeviewex.h"
#include "widgets/custombasecombobox.h"

#include "SvcResult.h"
#include "SvcEvents.h"

#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace {

QString PanelStyle(int nId)
{
    return StyleSheet::GetInstance()->GetStyle(nId);
}

} // namespace

TreePanel::TreePanel(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TreePanel"));
    resize(400, 300);
    // What one user ticked is not the next user's choice.
    connect(SessionTag::Notifier(), &SessionEndNotifier::ended, this, [this] {
        // The connection is made before the constructor creates the model, so m_model is still
        // null for a while.
        if (m_model)
            m_model->ClearChecked();
    });
    QVBoxLayout* verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(0, style()->pixelMetric(QStyle::PM_LayoutTopMargin), 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::NoFrame);
    verticalLayout_2->addWidget(m_frame);
    QVBoxLayout* verticalLayout = new QVBoxLayout(m_frame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_cbxDevice = new CustomBaseComboBox(m_frame);
    m_cbxDevice->setObjectName(QStringLiteral("cbxDevice"));
    m_cbxDevice->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    verticalLayout->addWidget(m_cbxDevice);
    m_treeView = new TreeViewEx(m_frame);
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setLineWidth(0);
    m_treeView->setFrameShape(QFrame::NoFrame);
    verticalLayout->addWidget(m_treeView);

    m_model = new TreeModel(m_treeView, true, nullptr);
    m_treeView->setModel(m_model);
    m_treeView->setItemDelegate(new TreeItemDelegate(true, false, m_treeView));
    m_cbxDevice->setView(new QListView(m_cbxDevice));
    // This replaces the object name set above, so lookups and style rules by name see only this
    // one.
    m_cbxDevice->setObjectName(QStringLiteral("BehaviorComBox"));
    m_cbxDevice->setAccessibleName(tr("Device"));
    // activated fires for a user's pick only. LoadDevCombo changes the index in code, and with
    // currentIndexChanged that would load the tree a second time through OnDevChanged.
    connect(m_cbxDevice, QOverload<int>::of(&QComboBox::activated), this, &TreePanel::OnDevChanged);
    connect(this, &TreePanel::refresh_list, this, &TreePanel::OnRefreshDevList);
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &TreePanel::OnServiceEvent);
}

TreePanel::~TreePanel()
{
    // The view lets go of the model before the model is deleted, because the view itself lives on
    // until the base class destroys the child widgets.
    m_treeView->setModel(nullptr);
    delete m_model;
    m_channels.clear();
}

void TreePanel::OnServiceEvent(const SvcEvent& ev)
{
    // The connection coalesces the refresh.
    if (ev.Type() == SVC_EVENT_DEVICE_CHANGED || ev.Type() == SVC_EVENT_CHANNELS_CHANGED)
        emit refresh_list();
}

// Hook for derived panels: LoadTree asks it about each channel, and false leaves that channel out
// of the tree. Here every channel passes.
bool TreePanel::FilterChannel(const CChannelBean&)
{
    return true;
}

// Loads at once and leaves m_refreshPending alone, so a rebuild already waiting on the timer still
// follows.
void TreePanel::Refresh()
{
    LoadDevList();
    LoadDevCombo();
}

// Works on the devices already loaded, without asking the service. Afterwards the first device
// becomes current; the name stays empty only when there are no devices.
void TreePanel::ClearCurDev()
{
    m_curDevName.clear();
    m_curDevId = -1;
    LoadDevCombo();
}

// 2004 is the answer both for an empty selection and for an id absent from m_devices, so a caller
// cannot tell the two apart.
int TreePanel::GetCurDevStatus() const
{
    if (m_cbxDevice->currentIndex() < 0)
        return 2004;
    auto it = m_devices.find(m_cbxDevice->currentData().toLongLong());
    return it != m_devices.end() ? it->second.nStatus : 2004;
}

bool TreePanel::GetCurDevName(std::string& strName) const
{
    strName = m_curDevName;
    return !strName.empty();
}

// Collects the ticked ids one node type at a time, so the result is grouped by type in the order
// of the array below. An empty result returns false whether or not the message is shown.
bool TreePanel::GetCheckedChnList(QList<CHN_ID>& listChn, bool bPopup)
{
    listChn.clear();
    static const int types[] = {TREE_NODE_CHANNEL, TREE_NODE_DECODE_OUT, TREE_NODE_ALARM_IN, TREE_NODE_ALARM_OUT,
                                TREE_NODE_AUDIO, TREE_NODE_ALARM_POINT, TREE_NODE_DOOR};
    for (int type : types) {
        QList<qint64> ids;
        m_model->GetCheckedIdList(ids, type, true, true);
        listChn += ids;
    }
    if (listChn.isEmpty() && bPopup)
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_INFO, tr("Please select at least one channel."), QString(), -1, QString()));
    return !listChn.isEmpty();
}

void TreePanel::LoadDevList(SvcFor eFor)
{
    m_devices.clear();
    QList<CDeviceBean> list;
    CServiceManager* svc = Svc();
    // With no service the list stays empty and the rest runs as if there were no devices: the
    // combo ends up empty and clear_query_results is emitted.
    SvcFailed(svc ? svc->DevQueryListByType({0, 4}, {1, 36869}, list) : kSvcMissing, eFor);
    bool found = false;
    for (const CDeviceBean& dev : qAsConst(list)) {
        m_devices.emplace(dev.lDevId, dev);
        if (dev.strName == m_curDevName)
            found = true;
    }
    // m_curDevName still holds the earlier choice here, as LoadDevCombo replaces it only
    // afterwards. The match is by name, so a device that returns under another id but the same
    // name does not clear the results.
    if (!found)
        emit clear_query_results();
}

void TreePanel::LoadDevCombo()
{
    m_cbxDevice->clear();
    for (const auto& entry : m_devices)
        m_cbxDevice->addItem(QString::fromUtf8(entry.second.strName.c_str()), QVariant(qlonglong(entry.first)));

    // -1 means no device. Say the map holds 3 "A" and 7 "A" and the saved id 9 is gone: the name
    // "A" gives 7, as the map runs in rising id order. With the saved name "B", nothing matches
    // and device 3 is taken, its name becoming the current one.
    DEV_ID chosen = -1;
    if (!m_curDevName.empty()) {
        // The device the user picked, while it still carries the name; else
        // the last device of that name.
        auto picked = m_devices.find(m_curDevId);
        if (picked != m_devices.end() && picked->second.strName == m_curDevName) {
            chosen = m_curDevId;
        } else {
            for (const auto& entry : m_devices)
                if (entry.second.strName == m_curDevName)
                    chosen = entry.first;
        }
    }
    if (chosen == -1 && !m_devices.empty()) {
        chosen = m_devices.begin()->first;
        m_curDevName = m_devices.begin()->second.strName;
    }
    m_curDevId = chosen;
    if (chosen != -1) {
        // By id: the combo and the tree show the same device even when two share a name.
        m_cbxDevice->setCurrentIndex(m_cbxDevice->findData(QVariant(qlonglong(chosen))));
        LoadTree(chosen, true);
    } else {
        LoadTree(-1, true);
    }
}

// BeginRefresh and EndRefresh have to stay paired, so no path returns in between. An id missing
// from m_devices, as with -1, leaves the tree empty and m_shownDevId at -1.
void TreePanel::LoadTree(DEV_ID lDevId, bool bKeepState)
{
    m_model->BeginRefresh(bKeepState);
    m_shownDevId = -1;
    auto it = m_devices.find(lDevId);
    if (it != m_devices.end()) {
        const CDeviceBean& dev = it->second;
        m_shownDevId = lDevId;
        TreeItem* devNode = AddDevNode(dev, nullptr);
        CServiceManager* svc = Svc();
        // An offline device appears as a bare node; its channels are not requested.
        if (SvcStatusIsOnline(dev.nStatus) && svc) {
            m_channels.clear();
            if (svc->DevGetChannelList(lDevId, CHN_TYPE_VIDEO, 0xFFFFFFFF, m_channels) == 0)
                for (const CChannelBean& chn : m_channels)
                    if (FilterChannel(chn))
                        AddChannelNode(chn, devNode);
        }
    }
    m_model->EndRefresh(true, bKeepState);
}

TreeItem* TreePanel::AddDevNode(const CDeviceBean& oDev, TreeItem* pParent)
{
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(oDev.lDevId));
    record.bean.name = QString::fromUtf8(oDev.strName.c_str());
    record.bean.nodeType = TREE_NODE_DEVICE;
    record.bean.status = oDev.nStatus;
    const bool online = SvcStatusIsOnline(oDev.nStatus);
    if (oDev.nDevSubType == 36869)
        record.icon = PanelStyle(online ? STYLE_PIC_DEV_CLOUD : STYLE_PIC_DEV_CLOUD_OFFLINE);
    else if (oDev.nDevSubType == 1)
        record.icon = PanelStyle(online ? STYLE_PIC_DEV_NVR : STYLE_PIC_DEV_NVR_OFFLINE);
    else
        record.icon = PanelStyle(online ? STYLE_PIC_DEV_UNKNOWN : STYLE_PIC_DEV_UNKNOWN_OFFLINE);
    // The returned item, not the local record, serves as the parent of the channel nodes.
    return m_model->AddItem(record, pParent);
}

TreeItem* TreePanel::AddChannelNode(const CChannelBean& oChn, TreeItem* pParent)
{
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(oChn.lChnId));
    record.bean.name = QString::fromUtf8(oChn.strChnName.c_str());
    record.bean.nodeType = TREE_NODE_DECODE_OUT;
    record.bean.status = 0;
    record.bean.order = oChn.nChnNo;
    const bool online = SvcStatusIsOnline(oChn.nStatus);
    record.icon = oChn.oVideoChn.bPtz ? PanelStyle(online ? STYLE_PIC_CHN_PTZ : STYLE_PIC_CHN_PTZ_OFFLINE) : PanelStyle(online ? STYLE_PIC_DEV_IPC : STYLE_PIC_DEV_IPC_OFFLINE);
    // Without a service, dev keeps its default values and the test below works on those.
    CDeviceBean dev;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->DevGetElement(SvcDeviceOfChannel(oChn.lChnId), dev), SvcWhy::Unasked); // for its cloud mark
    if (dev.nDevSubType == 36871)
        record.overlayIcons << QStringLiteral(":/piccommon/status/cloud_sign.png");
    return m_model->AddItem(record, pParent);
}

// The name and id are updated together because LoadDevCombo keeps a pick only while both still
// match. Tree state is not carried over, since the new tree belongs to a different pick.
void TreePanel::OnDevChanged(int)
{
    if (m_cbxDevice->currentIndex() >= 0) {
        const DEV_ID id = m_cbxDevice->currentData().toLongLong();
        auto it = m_devices.find(id);
        if (it != m_devices.end())
            m_curDevName = it->second.strName;
        m_curDevId = id;
        LoadTree(id, false);
    } else {
        LoadTree(-1, false);
    }
}

void TreePanel::OnRefreshDevList()
{
    // exchange returns the earlier value, so only the first event of a burst starts the timer.
    // Events at 0, 100 and 400 ms give one rebuild at about 500 ms.
    if (m_refreshPending.exchange(true))
        return;
    QTimer::singleShot(500, this, &TreePanel::OnRefreshTree);
}

void TreePanel::OnRefreshTree()
{
    // Cleared first: an event during the rebuild asks for the next one.
    m_refreshPending = false;
    LoadDevList(SvcFor::Client);
    LoadDevCombo();
}
