#include "hvdevices/devmanagehvform.h"

#include "core/notice.h"
#include "core/svc.h"
#include "core/service_events.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/tableviewheaderex.h"
#include "hvdevices/devinfo.h"
#include "hvdevices/devsearchhvform.h"
#include "hvdevices/hvcommon.h"
#include "hvdevices/statuswindowhv.h"
#include "widgets/custombtn.h"
#include "widgets/pop_info.h"

#include "SvcEvents.h"

#include <QtCore/QTimer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <list>

// ---- model and view

DevManageHVModel::DevManageHVModel(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent)
    : DeviceTableModel(pView, pDevices, ColumnCount, ColStatus, pParent)
{
    headerList << QStringLiteral("\u221A") << tr("IP Address") << tr("Device Name") << tr("Device Type") << tr("Protocol")
               << tr("Device Model") << tr("Status") << tr("Operation");
    SetSortType(ColIp, SortIpv4);
}

QString DevManageHVModel::CellText(const CDeviceBean& dev, int nColumn) const
{
    switch (nColumn) {
    case ColIp:
        return QString::fromUtf8((dev.strDisplayAddress.empty() ? dev.strAddress : dev.strDisplayAddress).c_str());
    case ColName:
        return QString::fromUtf8(dev.strName.c_str());
    case ColType:
        // Decoders and access devices name their kind too, not an empty cell.
        return HvDev::DeviceTypeText(dev.nDevType, dev.nDevSubType, dev.nFaceCapability);
    case ColProtocol:
        return HvDev::ProtocolText(dev.nProtocol);
    case ColModel:
        return QString::fromUtf8(dev.strModel.c_str());
    default:
        return QString();
    }
}

DevManagerHVView::DevManagerHVView(QWidget* pParent) : TableViewEx(pParent)
{
    setMouseTracking(true);
    SetOperateList({OPERAT_EDIT, OPERAT_REMOTE}, DevManageHVModel::ColOperation);
}

int DevHVDeleteThread::RunTask()
{
    std::list<long long> ids(m_listIds.begin(), m_listIds.end());
    CServiceManager* svc = Svc();
    return svc ? svc->DevDelElements(ids) : kSvcMissing;
}

// ---- page

namespace {

// Pictures by style id, so that they follow a change of skin; 0 for none.
CustomIconBtn* ToolButton(QWidget* parent, const char* szName, const QString& strText, int nIcon)
{
    auto* button = new CustomIconBtn(parent);
    button->setObjectName(QLatin1String(szName));
    button->setText(strText);
    button->setToolTip(strText);
    button->setMinimumHeight(30);
    if (nIcon)
        button->SetIconIds(nIcon, nIcon + 1, nIcon + 2);
    return button;
}

} // namespace

DevManageHVForm::DevManageHVForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("DevManageHVForm"));
    resize(818, 539);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    auto* buttons = new QHBoxLayout(frame);
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_pCount = new QLabel(frame);
    m_pCount->setObjectName(QStringLiteral("DevManageNum"));
    buttons->addWidget(m_pCount);
    auto* btnAutoSearch = ToolButton(frame, "btnAutoSearch", tr("Auto Search"), 53);
    auto* btnAdd = ToolButton(frame, "btnAdd", tr("Add"), 12);
    auto* btnDel = ToolButton(frame, "btnDel", tr("Delete"), 18);
    auto* btnStatus = ToolButton(frame, "btnStaust", tr("Status"), 0);
    for (CustomIconBtn* b : {btnAutoSearch, btnAdd, btnDel, btnStatus})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addWidget(frame);

    auto* tableFrame = new QFrame(this);
    tableFrame->setObjectName(QStringLiteral("DevManageFrame"));
    tableFrame->setFrameShape(QFrame::NoFrame);
    auto* tableLayout = new QVBoxLayout(tableFrame);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new DevManagerHVView(tableFrame);
    m_pTable->setObjectName(QStringLiteral("EncTableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    tableLayout->addWidget(m_pTable);
    layout->addWidget(tableFrame, 1);

    m_pModel = new DevManageHVModel(m_pTable, &m_listDev, this);
    m_pTable->setModel(m_pModel);
    m_pTable->setItemDelegate(new DecodeDelegate(this, m_pTable, &m_listDev, DevManageHVModel::ColStatus));
    const int widths[] = {25, 150, 200, 170, 100, 160, 180, 120};
    for (int i = 0; i < DevManageHVModel::ColumnCount; ++i)
        m_pTable->setColumnWidth(i, widths[i]);
    m_pTable->horizontalHeader()->setStretchLastSection(true);

    RefreshList();

    connect(btnAutoSearch, &QPushButton::clicked, this, &DevManageHVForm::on_btnAutoSearch_clicked);
    connect(btnAdd, &QPushButton::clicked, this, &DevManageHVForm::on_btnAdd_clicked);
    connect(btnDel, &QPushButton::clicked, this, &DevManageHVForm::on_btnDel_clicked);
    connect(btnStatus, &QPushButton::clicked, this, &DevManageHVForm::on_btnStaust_clicked);
    if (TableViewHeaderEx* header = m_pTable->HeaderEx())
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    connect(m_pTable, &TableViewEx::sigDevEdit, this, &DevManageHVForm::on_oModifyEncDevBtn_clicked);
    connect(m_pTable, &TableViewEx::sigRemote, this, &DevManageHVForm::doRemoteConfig);
    connect(m_pTable, &QAbstractItemView::entered, this, &DevManageHVForm::mouseEnterRecView);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &DevManageHVForm::onTableViewHeaderClicked);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &DevManageHVForm::on_oEncTableView_doubleClicked);
    connect(this, &DevManageHVForm::notifyBindedFullChn, this, &DevManageHVForm::OnNotifyBindedFullChn);
    connect(this, &DevManageHVForm::refresh_all, this, &DevManageHVForm::OnRefresh, Qt::QueuedConnection);
    connect(this, &DevManageHVForm::dev_status_changed, this, &DevManageHVForm::OnDevStatusChanged, Qt::QueuedConnection);
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &DevManageHVForm::OnServiceEvent);
    m_pStatusTimer = new QTimer(this);
    m_pStatusTimer->setSingleShot(true);
    connect(m_pStatusTimer, &QTimer::timeout, this, &DevManageHVForm::OnRefreshDevStatus);
}

DevManageHVForm::~DevManageHVForm()
{
}

void DevManageHVForm::RefreshList()
{
    const int scroll = m_pTable->verticalScrollBar()->value();
    std::list<long long> ids;
    CServiceManager* svc = Svc();
    int rc = svc ? 0 : kSvcMissing;
    for (tagDeviceType type : {DEVICE_TYPE_ENCODER, DEVICE_TYPE_DECODER, DEVICE_TYPE_ACCESS}) {
        std::list<long long> kind;
        if (rc == 0)
            rc = svc->DevGetDeviceList(type, kind);
        ids.splice(ids.end(), kind);
    }
    if (rc != 0) {
        // The rows on screen stay as they were: a failed read is no empty list.
        ShowSvcError(rc);
        return;
    }
    QList<CDeviceBean> devices;
    for (long long id : ids) {
        CDeviceBean dev;
        if (svc->DevGetElement(id, dev) == 0)
            devices << dev;
    }
    m_listDev = devices;
    m_pModel->RefreshAll();
    m_pTable->verticalScrollBar()->setValue(scroll);
    m_pCount->setText(tr("Added Device(%1)").arg(m_listDev.size()));
}

void DevManageHVForm::OnServiceEvent(const SvcEvent& ev)
{
    switch (ev.Type()) {
    case SVC_EVENT_DEVICE_STATUS:
        emit dev_status_changed(static_cast<DEV_ID>(ev.Param1()), static_cast<long>(ev.Param2()));
        break;
    case SVC_EVENT_DEVICE_CHANGED:
        emit refresh_all();
        break;
    case SVC_EVENT_CHANNEL_LIMIT_REACHED:
        emit notifyBindedFullChn();
        break;
    default:
        break;
    }
}

void DevManageHVForm::OnRefresh()
{
    RefreshList();
}

void DevManageHVForm::OnDevStatusChanged(DEV_ID lDevId, long lStatus)
{
    Q_UNUSED(lStatus);
    for (CDeviceBean& dev : m_listDev) {
        if (dev.lDevId != lDevId)
            continue;
        CDeviceBean fresh;
        if (CServiceManager* svc = Svc(); svc && svc->DevGetElement(lDevId, fresh) == 0)
            dev = fresh;
        if (!m_bStatusPending) {
            m_bStatusPending = true;
            m_pStatusTimer->start(kStatusRepaintMs);
        }
        return;
    }
}

void DevManageHVForm::OnRefreshDevStatus()
{
    m_bStatusPending = false;
    ++m_nStatusRepaints;
    m_pTable->viewport()->update();
}

void DevManageHVForm::on_btnAutoSearch_clicked()
{
    auto* dialog = new DevSearchHVForm(this);
    // Closed, it goes: a hidden one would still answer every device event.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->setModal(true);
    dialog->show();
    dialog->StartProbe();
}

void DevManageHVForm::on_btnAdd_clicked()
{
    int count = 0;
    if (!HvDev::CountEncoders(count))
        return;
    if (HvDev::PassesLimit(count, 1)) {
        ShowNotice(MSG_KIND_INFO, tr("The number of devices reached the upper limit."));
        return;
    }
    DevInFo dlg(CDeviceBean(), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    std::list<CDeviceBean> devices;
    dlg.GetDevices(devices);
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevAddElement(devices) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

void DevManageHVForm::on_btnDel_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one or more devices."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Deleting the device may affect existing services. Continue?")) != 1)
        return;
    QList<DEV_ID> ids;
    for (qint64 id : m_pModel->Checked())
        ids << id;
    StartTask(new DevHVDeleteThread(ids));
    m_pModel->ClearChecked();
    m_pModel->SyncHeaderCheck();
}

void DevManageHVForm::OnTaskFinished(int nResult, TaskThread* pThread)
{
    // A deletion that failed says so; the rows follow the service's events.
    if (qobject_cast<DevHVDeleteThread*>(pThread) && nResult != 0)
        ShowSvcError(nResult);
}

void DevManageHVForm::on_btnStaust_clicked()
{
    StatusWindowHV window(this);
    window.exec();
}

int DevManageHVForm::FirstCheckedRow() const
{
    for (int row = 0; row < m_listDev.size(); ++row)
        if (m_pModel->IsChecked(m_listDev.at(row).lDevId))
            return row;
    return -1;
}

void DevManageHVForm::on_oModifyEncDevBtn_clicked()
{
    const int row = FirstCheckedRow();
    if (row < 0) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one devices."));
        return;
    }
    CDeviceBean dev = m_listDev.at(row);
    CServiceManager* svc = Svc();
    // The form saves what it shows: it shows the device as stored now.
    if (const int rc = svc ? svc->DevGetElement(dev.lDevId, dev) : kSvcMissing) {
        ShowSvcError(rc);
        return;
    }
    // The device ID names a GB28181 device; any other keeps its own.
    if (dev.nProtocol != HvDev::kGb28181)
        dev.strDevCode.clear();
    DevAddInFo dlg(true, false, dev, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.GetDevice(dev);
    const int rc = svc ? svc->DevModifyElement(dev) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

void DevManageHVForm::doRemoteConfig()
{
    const int row = FirstCheckedRow();
    if (row < 0 || m_pModel->Checked().size() != 1) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a device."));
        return;
    }
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->DevGotoRemoteConfig(m_listDev.at(row).lDevId, 0) : kSvcMissing)
        ShowSvcError(rc);
}

void DevManageHVForm::OnNotifyBindedFullChn()
{
    ShowNotice(MSG_KIND_INFO, tr("No more channels are allowed."));
}

void DevManageHVForm::mouseEnterRecView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevManageHVForm::onTableViewHeaderClicked(int column)
{
    if (column == DevManageHVModel::ColCheck)
        m_pModel->ToggleAllChecked();
}

void DevManageHVForm::on_oEncTableView_doubleClicked(QModelIndex index)
{
    Q_UNUSED(index);
    on_oModifyEncDevBtn_clicked();
}
