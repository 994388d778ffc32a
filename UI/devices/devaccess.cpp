// The access-control device list: its form, loading, events, checks and
// operations.
#include "devaccess.h"
#include "core/notice.h"
#include "core/service_events.h"
#include "core/childsignals.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "devices/devaddthread.h"
#include "devices/devencodeinfo.h"
#include "devices/devencodethreads.h"
#include "devices/devlistframe.h"
#include "devices/devlistops.h"
#include "devices/devsearchform.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

const int kAccessCoalesceMs = 500;

// Cloud kinds whose additions and changes are not access devices.
bool IsOtherCloudKind(long long nKind)
{
    return nKind == 36865 || nKind == 36866 || nKind == 36870 || nKind == 36871;
}


} // namespace

AccessDevModelEx::AccessDevModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent)
    : DeviceTableModel(pView, pDevices, 6, 3, pParent)
{
    headerList << QStringLiteral("\u221A") << tr("Name") << tr("IP Address") << tr("Status") << tr("Model") << tr("Version Info");
    SetSortType(2, SortIpv4);
}

QString AccessDevModelEx::CellText(const CDeviceBean& dev, int nColumn) const
{
    switch (nColumn) {
    case 1: return QString::fromUtf8(dev.strName.c_str());
    case 2: return QString::fromUtf8((dev.strDisplayAddress.empty() ? dev.strAddress : dev.strDisplayAddress).c_str());
    case 4: return QString::fromUtf8(dev.strModel.c_str());
    case 5: return QString::fromUtf8(dev.strVersion.c_str());
    default: return QString();
    }
}

DevAccess::DevAccess(QWidget* parent) : WaitTaskWidget(parent, true, false), m_pFrame(new DevListFrame(this))
{
    setObjectName(QStringLiteral("DevAccess"));
    DevListFrame& f = *m_pFrame;
    m_pAdd = f.AddButton("oAddEncDevBtn", tr("Add"), 12, 13, 14);
    m_pEdit = f.AddButton("oModifyEncDevBtn", tr("Edit"), 15, 16, 17);
    m_pDel = f.AddButton("oDelBtn", tr("Delete"), 18, 19, 20);
    m_pCfg = f.AddButton("oCfgBtn", tr("Configuration"), 400, 401, 402);
    m_pTimeSyncBtn = f.AddButton("btnTimeSync", tr("Time Sync"), 56, 57, 671);
    f.FinishTools();
    m_pUnread = f.AddUnreadNote(tr("The device list could not be read."));
    m_pUnread->Guard({m_pEdit, m_pDel, m_pCfg, m_pTimeSyncBtn});
    f.pTable->setObjectName(QStringLiteral("oEncTableView"));
    f.pSearch->SetDevType(8);

    m_pModel = new AccessDevModelEx(f.pTable, &m_listDev, nullptr);
    f.pTable->setItemDelegate(new DecodeDelegate(this, f.pTable, &m_listDev, 3));
    f.pTable->setModel(m_pModel);
    const int widths[] = {25, 250, 150, 250, 150, 100};
    for (int i = 0; i < 6; ++i)
        f.pTable->setColumnWidth(i, widths[i]);
    if (TableViewHeaderEx* header = f.pTable->HeaderEx())
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);

    m_pTimeSync = new TimeSyncThread;
    f.pSearch->SetTableVisible(true);
    slotRefreshAllDelay();

    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setSingleShot(true);
    m_pRefreshTimer->setInterval(kAccessCoalesceMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, [this] { slotRefreshAllDelay(false); });
    m_pStatusTimer = new QTimer(this);
    m_pStatusTimer->setSingleShot(true);
    m_pStatusTimer->setInterval(kAccessCoalesceMs);
    connect(m_pStatusTimer, &QTimer::timeout, this, &DevAccess::slotRefreshDevStatus);
    m_pSubscribeTimer = new QTimer(this);
    connect(m_pSubscribeTimer, &QTimer::timeout, this, &DevAccess::slotSubscribeAlarm);

    connect(m_pAdd, &QPushButton::clicked, this, &DevAccess::slotAddAccessDev);
    connect(m_pEdit, &QPushButton::clicked, this, &DevAccess::slotModifyAccessDev);
    connect(m_pDel, &QPushButton::clicked, this, &DevAccess::slotDelAccessDev);
    connect(m_pCfg, &QPushButton::clicked, this, &DevAccess::slotCfgAccessDev);
    connect(m_pTimeSyncBtn, &QPushButton::clicked, this, &DevAccess::slotTimeSyncAccessDev);
    connect(this, &DevAccess::sigNotifyBindedFullChn, this, &DevAccess::slotNotifyBindedFullChn);
    connect(f.pTable, &QAbstractItemView::doubleClicked, this, &DevAccess::slotDobuleClickedTableView);
    connect(f.pTable, &QAbstractItemView::entered, this, &DevAccess::slotMouseEnterTableView);
    connect(f.pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &DevAccess::slotClickTableViewHeader);
    connect(f.pKeyword, &SearchEdit::input_changed, this, &DevAccess::slotFilterCondition);
    connect(this, &DevAccess::sigDevStatusChanged, this, &DevAccess::slotDevStatusChanged, Qt::QueuedConnection);
    connect(this, &DevAccess::sigRefreshAll, this, &DevAccess::slotRefreshAll, Qt::QueuedConnection);
    connect(f.pSearch, &DevSearchForm::add_to_group, this, &DevAccess::slotAddToGroup);
    connect(f.pSearch, &DevSearchForm::click_title, this, &DevAccess::slotSwitchOnlineTable);
    connect(f.pHandle, &QPushButton::clicked, this, &DevAccess::slotSwitchOnlineTable);
    connect(m_pTimeSync, &QThread::finished, this, &DevAccess::slotTimeSyncfinished, Qt::QueuedConnection);
    connect(this, &DevAccess::sigSubscribeAlarmOverLimit, this, &DevAccess::slotSubscribeAlarmOverLimit, Qt::QueuedConnection);

    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &DevAccess::OnServiceEvent);
}

DevAccess::~DevAccess()
{
    m_pTimeSync->Stop();
    m_pTimeSync->wait();
    delete m_pTimeSync;
    m_pFrame->pTable->setModel(nullptr);
    delete m_pModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

TableViewEx* DevAccess::Table() const { return m_pFrame->pTable; }
DevSearchForm* DevAccess::SearchForm() const { return m_pFrame->pSearch; }
QLabel* DevAccess::CountLabel() const { return m_pFrame->pNum; }

void DevAccess::InitPage()
{
    CServiceManager* svc = Svc();
    const bool allowed = svc && svc->SessionQueryUserPermission(USER_PERM_DEVICE_MANAGEMENT) == 1;
    TxtRc::SetWidgetRights(m_pAdd, allowed);
    TxtRc::SetWidgetRights(m_pDel, allowed);
    TxtRc::SetWidgetRights(m_pCfg, allowed);
    m_pFrame->pSearch->UpdateBtnRights();
}

void DevAccess::OnServiceEvent(const SvcEvent& ev)
{
    switch (ev.Type()) {
    case SVC_EVENT_DEVICE_STATUS:
        emit sigDevStatusChanged(ev.Param1(), static_cast<long>(ev.Param2()));
        break;
    case SVC_EVENT_DEVICE_CHANGED:
        if (ev.Param2() != 0 || !IsOtherCloudKind(ev.Param3()))
            emit sigRefreshAll();
        break;
    case SVC_EVENT_ACCESS_DEVICE_ELSEWHERE:
        emit sigDevStatusChanged(ev.Param1(), static_cast<long>(ev.Param2()));
        emit sigSubscribeAlarmOverLimit(ev.Param1());
        break;
    case SVC_EVENT_CHANNEL_LIMIT_REACHED:
        emit sigNotifyBindedFullChn();
        break;
    default:
        break;
    }
}

void DevAccess::slotRefreshAll()
{
    if (!m_pRefreshTimer->isActive())
        m_pRefreshTimer->start();
}

void DevAccess::slotRefreshAllDelay(bool bAsked)
{
    ++m_nReloads;
    const bool read = m_pUnread->Take(DevListOps::ReadList(DEVICE_TYPE_ACCESS, m_listDev), bAsked);
    m_pModel->RefreshAll();
    if (!read) {
        m_pFrame->pNum->clear(); // no count for a list not read
        return;
    }
    m_pFrame->pNum->setText(tr("Managed Device(%1)").arg(m_listDev.size()));
}

void DevAccess::slotDevStatusChanged(DEV_ID lDevId, long lStatus)
{
    Q_UNUSED(lStatus);
    if (DevListOps::RefreshListed(m_listDev, lDevId) && !m_pStatusTimer->isActive())
        m_pStatusTimer->start();
}

void DevAccess::slotRefreshDevStatus()
{
    m_pFrame->pTable->viewport()->update();
}

// Asked only of the user at this window. Only an explicit "No" gives the
// device up; a box closed without an answer keeps it, as "Yes" does.
void DevAccess::slotSubscribeAlarmOverLimit(DEV_ID lDevId)
{
    if (!window()->isActiveWindow())
        return;
    const int answer = MyMessagBox::ShowMessage(
        MSGBOX_YES_NO, tr("The device has been added on multiple clients. You can continue adding the device but cannot view pass-through "
                          "records on the realtime monitoring page. Still add the device?"));
    if (answer == 0) {
        CServiceManager* svc = Svc();
        if (const int rc = svc ? svc->DevDelElement(lDevId) : kSvcMissing)
            ShowSvcError(rc);
        return;
    }
    m_pSubscribeTimer->start(SUBSCRIBE_RETRY_MS);
}

void DevAccess::slotSubscribeAlarm()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    for (const CDeviceBean& dev : qAsConst(m_listDev))
        if (dev.nStatus == SVC_STATUS_ONLINE_SERVING_OTHERS)
            // The timer asks again until the device is bound.
            SvcCodeNotShown(svc->DevBindPersonCheckNotify(dev.lDevId), SvcWhy::Replaced);
}

void DevAccess::slotNotifyBindedFullChn()
{
    ShowNotice(MSG_KIND_INFO, tr("No more channels are allowed."));
}

void DevAccess::slotSwitchOnlineTable()
{
    m_pFrame->ToggleDiscovery();
}

void DevAccess::slotMouseEnterTableView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.isValid() ? index.row() : -1);
}

void DevAccess::slotDobuleClickedTableView(QModelIndex index)
{
    if (m_pAdd->isEnabled() && index.isValid() && index.column() != 0)
        slotModifyAccessDev();
}

void DevAccess::slotClickTableViewHeader(int column)
{
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

void DevAccess::slotFilterCondition(QString str)
{
    m_pModel->SetFilterText(str);
}

const CDeviceBean* DevAccess::CheckedDevice() const
{
    return DevListOps::FirstChecked(m_listDev, m_pModel->Checked());
}

bool DevAccess::AccessDeviceCount(int& nCount) const
{
    std::list<long long> ids;
    CServiceManager* svc = Svc();
    // A count not read must not let the limit pass.
    if (const int rc = svc ? svc->DevGetDeviceList(DEVICE_TYPE_ACCESS, ids) : kSvcMissing) {
        ShowSvcError(rc);
        return false;
    }
    nCount = static_cast<int>(ids.size());
    return true;
}

void DevAccess::slotAddAccessDev()
{
    int count = 0;
    if (!AccessDeviceCount(count))
        return;
    if (count > DEVICE_ACCESS_LIMIT - 1) {
        ShowNotice(MSG_KIND_INFO, tr("The number of devices reached the upper limit."));
        return;
    }
    DevEncodeInfo dlg(true, this);
    dlg.SetDdnsVisible(false);
    dlg.exec();
}

void DevAccess::slotModifyAccessDev()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one device."));
        return;
    }
    DevListOps::EditChecked(this, m_pModel->Checked(), m_listDev, true);
}

void DevAccess::slotDelAccessDev()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one device."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, DevListOps::DeleteQuestion(m_pModel->Checked(), m_listDev), QString(), QString()) != 1)
        return;
    StartTask(new DevDeleteThread(m_pModel->Checked()));
    m_pModel->ClearChecked();
    m_pModel->SyncHeaderCheck();
}

void DevAccess::OnTaskFinished(int nResult, TaskThread* pThread)
{
    Q_UNUSED(nResult);
    DevListOps::ReportTask(pThread, m_pFrame->pSearch);
}

void DevAccess::slotCfgAccessDev()
{
    if (m_pModel->Checked().size() != 1) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a device."));
        return;
    }
    DevListOps::RemoteConfig(CheckedDevice());
}

void DevAccess::slotTimeSyncAccessDev()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one device."));
        return;
    }
    if (m_pTimeSync->isRunning()) {
        ShowNotice(MSG_KIND_ERROR, tr("Time sync is in progress."));
        return;
    }
    const QList<DEV_ID> sync = DevListOps::TimeSyncable(m_pModel->Checked());
    if (!sync.isEmpty()
        && MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("The device time will sync with your PC. Continue?"), QString(), QString()) == 1) {
        m_pTimeSync->SetDeviceList(sync);
        m_pTimeSync->start(QThread::InheritPriority);
    }
    m_pModel->ClearChecked();
    m_pModel->SyncHeaderCheck();
    m_pFrame->pTable->viewport()->update();
}

void DevAccess::slotTimeSyncfinished()
{
    // A sync its session's end stopped tells the next user nothing.
    if (m_pTimeSync->Stopped())
        return;
    if (m_pTimeSync->FailedCount() > 0)
        ShowNotice(MSG_KIND_ERROR, tr("%1 device(s) could not be synchronised.").arg(m_pTimeSync->FailedCount()));
    ShowNotice(MSG_KIND_INFO, tr("Time sync completed."));
}

void DevAccess::slotAddToGroup(ORG_ID lGroupId, QList<CDeviceBean>& oDevList)
{
    int count = 0;
    if (!AccessDeviceCount(count))
        return;
    if (count >= DEVICE_ACCESS_LIMIT) {
        ShowNotice(MSG_KIND_INFO, tr("The number of devices reached the upper limit."));
        return;
    }
    const int room = DEVICE_ACCESS_LIMIT - count;
    if (oDevList.size() > room) {
        ShowNotice(MSG_KIND_INFO, tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.")
                                      .arg(DEVICE_ACCESS_LIMIT)
                                      .arg(room));
        return;
    }
    StartTask(new DevAddThread(oDevList, lGroupId, room));
}
