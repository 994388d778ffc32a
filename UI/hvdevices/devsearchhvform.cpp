#include "hvdevices/devsearchhvform.h"

#include "core/notice.h"
#include "core/svc.h"
#include "core/service_events.h"
#include "core/txterrcode.h"
#include "framework/dialogtitle.h"
#include "framework/tableviewheaderex.h"
#include "hvdevices/batchaddinfo.h"
#include "hvdevices/devinfo.h"
#include "hvdevices/hvcommon.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/ipaddress.h"
#include "widgets/pop_info.h"

#include "SvcEvents.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kStatusAll = 2;
const int kTypeAll = 0;

QLabel* ToolLabel(QWidget* parent, const char* szName, const QString& strText)
{
    auto* label = new QLabel(strText, parent);
    label->setObjectName(QLatin1String(szName));
    return label;
}

// The rows of two records name one device: GB28181 by device ID, any other
// by address and port.
bool SameDevice(const CDiscoveryBean& a, const CDiscoveryBean& row)
{
    if (a.nProtocol == HvDev::kGb28181)
        return a.strDevCode == row.strDevCode;
    return a.nPort == row.nPort && a.strIp == row.strIp;
}

} // namespace

// ---- tasks

SendProbeThread::SendProbeThread(const DevSearchCond& oCond, const std::list<CDiscoveryBean>& listFound, DevSearchHVForm* pDialog)
{
    QMutexLocker lock(&m_mutex);
    m_cond = oCond;
    m_listFound = listFound;
    m_pDialog = pDialog;
}

std::list<CDiscoveryBean> SendProbeThread::Found() const
{
    QMutexLocker lock(&m_mutex);
    return m_listFound;
}

int SendProbeThread::RunTask()
{
    QMutexLocker lock(&m_mutex);
    CServiceManager* svc = Svc();
    return svc ? svc->DevDiscovery(m_cond, m_listFound) : kSvcMissing;
}

int DevBatchAddThread::RunTask()
{
    CServiceManager* svc = Svc();
    return svc ? svc->DevAddElement(m_listDev) : kSvcMissing;
}

// ---- dialog

DevSearchHVForm::DevSearchHVForm(QWidget* parent) : WaitTaskDialog(parent)
{
    BuildForm();
    m_pModel = new OnLineDevHVModel(m_pTable, &m_rows, this);
    m_pTable->setModel(m_pModel);
    m_pDelegate = new DevServerDelegate(m_pTable, this);
    m_pTable->setItemDelegate(m_pDelegate);
    const int widths[] = {25, 120, 150, 100, 100, 170, 170, 170, 50};
    for (int i = 0; i < OnLineDevHVModel::ColumnCount; ++i)
        m_pTable->setColumnWidth(i, widths[i]);
    m_pTable->horizontalHeader()->setStretchLastSection(true);

    m_pStatus->addItem(tr("All"), kStatusAll);
    m_pStatus->addItem(tr("Not Added"), 0);
    m_pStatus->addItem(tr("Added"), 1);
    m_pType->addItem(tr("All"), kTypeAll);
    m_pType->addItem(QStringLiteral("NVR"), 1);
    m_pType->addItem(QStringLiteral("IPC"), 2);
    m_pStatus->UseListView();
    m_pType->UseListView();

    connect(m_pTable, &DevSearchHVView::sigDevAdd, this, &DevSearchHVForm::doDevAdd);
    connect(m_pTable, &DevSearchHVView::sigIsAdded, this, &DevSearchHVForm::IsAdded, Qt::DirectConnection);
    connect(m_pStatus, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DevSearchHVForm::StatusChanged);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &DevSearchHVForm::onOnlineTableViewHeaderClicked);
    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DevSearchHVForm::TypeChanged);
    connect(this, &DevSearchHVForm::refresh_all, this, &DevSearchHVForm::OnRefresh, Qt::QueuedConnection);
    connect(m_pStart, &IpAddress::text_changed, this, &DevSearchHVForm::OnStartChanged);
    connect(m_pEnd, &IpAddress::text_changed, this, &DevSearchHVForm::OnEndChanged);
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &DevSearchHVForm::OnServiceEvent);
}

DevSearchHVForm::~DevSearchHVForm()
{
}

void DevSearchHVForm::BuildForm()
{
    setFixedSize(1178, 721);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowTitle(QString());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* border = new QFrame(this);
    border->setObjectName(QStringLiteral("FrameBorder"));
    border->setFrameShape(QFrame::NoFrame);
    outer->addWidget(border);
    auto* borderLayout = new QVBoxLayout(border);
    borderLayout->setContentsMargins(1, 1, 1, 1);
    borderLayout->setSpacing(0);
    m_pTitle = new DialogTitle(border);
    m_pTitle->SetTitle(tr("Auto Search"));
    m_pTitle->SetMaxBtnVisible(false);
    m_pTitle->setFixedHeight(32);
    connect(m_pTitle, &DialogTitle::closeWdtSig, this, &DevSearchHVForm::on_btn_Close_clicked);
    borderLayout->addWidget(m_pTitle);

    auto* background = new QFrame(border);
    background->setObjectName(QStringLiteral("FrameBackGound"));
    background->setMinimumHeight(100);
    borderLayout->addWidget(background, 1);
    auto* body = new QVBoxLayout(background);
    body->setContentsMargins(0, 0, 0, 15);
    body->setSpacing(0);

    auto* tools = new QFrame(background);
    tools->setObjectName(QStringLiteral("FrameTools"));
    auto* row = new QHBoxLayout(tools);
    row->setContentsMargins(15, 3, 15, 3);
    row->setSpacing(6);
    m_pBtnBatchAdd = new CustomIconBtn(tools);
    m_pBtnBatchAdd->setObjectName(QStringLiteral("btnBatchAdd"));
    m_pBtnBatchAdd->setText(tr("Batch Add"));
    m_pBtnBatchAdd->setMinimumSize(100, 30);
    m_pBtnBatchAdd->SetIconIds(12, 13, 14);
    row->addWidget(m_pBtnBatchAdd);
    row->addStretch();
    row->addWidget(ToolLabel(tools, "IPlabel", tr("IP Address")));
    m_pStart = new IpAddress(tools);
    m_pStart->setObjectName(QStringLiteral("StartAddress"));
    m_pStart->setFixedWidth(160);
    row->addWidget(m_pStart);
    row->addWidget(ToolLabel(tools, "IPlabels", QStringLiteral("-")));
    m_pEnd = new IpAddress(tools);
    m_pEnd->setObjectName(QStringLiteral("EndAddress"));
    m_pEnd->setFixedWidth(160);
    row->addWidget(m_pEnd);
    row->addWidget(ToolLabel(tools, "labels", tr("Status")));
    m_pStatus = new CustomBaseComboBox(tools);
    m_pStatus->setObjectName(QStringLiteral("Combox"));
    row->addWidget(m_pStatus);
    row->addWidget(ToolLabel(tools, "labels", tr("Device Type")));
    m_pType = new CustomBaseComboBox(tools);
    m_pType->setObjectName(QStringLiteral("Combox"));
    row->addWidget(m_pType);
    m_pBtnSearch = new CustomIconBtn(tools);
    m_pBtnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_pBtnSearch->setText(tr("Search"));
    m_pBtnSearch->setMinimumHeight(30);
    m_pBtnSearch->SetIconIds(53, 54, 55);
    row->addWidget(m_pBtnSearch);
    body->addWidget(tools);

    auto* tableRow = new QHBoxLayout;
    tableRow->setContentsMargins(15, 0, 15, 0);
    m_pTable = new DevSearchHVView(background);
    m_pTable->setObjectName(QStringLiteral("tableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    tableRow->addWidget(m_pTable);
    body->addLayout(tableRow, 1);

    connect(m_pBtnBatchAdd, &QPushButton::clicked, this, &DevSearchHVForm::on_btnBatchAdd_clicked);
    connect(m_pBtnSearch, &QPushButton::clicked, this, &DevSearchHVForm::on_btnSearch_clicked);
}

void DevSearchHVForm::StartProbe()
{
    DevSearchCond cond;
    cond.strStartIp = cond.strEndIp = "0";
    if (m_bRange) {
        const QString start = m_pStart->GetText();
        const QString end = m_pEnd->GetText();
        if (start != QLatin1String("0.0.0.0") || end != QLatin1String("0.0.0.0")) {
            cond.strStartIp = start.toUtf8().toStdString();
            cond.strEndIp = end.toUtf8().toStdString();
        }
    }
    StartTask(new SendProbeThread(cond, std::list<CDiscoveryBean>(), this));
}

void DevSearchHVForm::RefreshTable()
{
    m_pModel->RefreshAll();
}

void DevSearchHVForm::on_btnSearch_clicked()
{
    m_bRange = true;
    if (m_pStart->GetULongIp() > m_pEnd->GetULongIp()) {
        ShowNotice(MSG_KIND_INFO, tr("Start IP should be less than end IP."));
        return;
    }
    StartProbe();
}

void DevSearchHVForm::OnTaskFinished(int nResult, TaskThread* pThread)
{
    if (auto* probe = qobject_cast<SendProbeThread*>(pThread)) {
        // A failed probe leaves the last list on screen.
        if (nResult == 0)
            OnProbeResult(probe->Found());
        m_pModel->RefreshAll();
        return;
    }
    if (auto* batch = qobject_cast<DevBatchAddThread*>(pThread)) {
        const QString summary = HvDev::BatchSummary(batch->Devices(), nResult);
        if (!summary.isEmpty())
            ShowNotice(MSG_KIND_ERROR, summary);
    }
}

void DevSearchHVForm::OnProbeResult(const std::list<CDiscoveryBean>& listFound)
{
    m_listAll = listFound;
    if (m_bRange) {
        m_nStatus = m_pStatus->currentData().toInt();
        m_nType = m_pType->currentData().toInt();
        LoadRows(FilterDevices(m_listAll, m_nStatus, m_nType));
    } else {
        LoadRows(FilterDevices(m_listAll, kStatusAll, kTypeAll));
    }
}

void DevSearchHVForm::LoadRows(const QList<OnLineDevItem>& rows)
{
    m_rows = rows;
}

QList<OnLineDevItem> DevSearchHVForm::FilterDevices(const std::list<CDiscoveryBean>& listAll, int s, int t)
{
    QList<OnLineDevItem> rows;
    for (const CDiscoveryBean& bean : listAll) {
        if (t != kTypeAll && bean.nSubType != t)
            continue;
        if (s != kStatusAll && bean.bExist != (s == 1))
            continue;
        OnLineDevItem item;
        item.oBean = bean;
        item.bAdded = bean.bExist;
        rows << item;
    }
    return rows;
}

void DevSearchHVForm::ApplyFilter()
{
    m_bRange = true;
    m_nStatus = m_pStatus->currentData().toInt();
    m_nType = m_pType->currentData().toInt();
    LoadRows(FilterDevices(m_listAll, m_nStatus, m_nType));
    m_pModel->RefreshAll();
}

void DevSearchHVForm::StatusChanged()
{
    ApplyFilter();
}

void DevSearchHVForm::TypeChanged()
{
    ApplyFilter();
}

void DevSearchHVForm::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_DEVICE_CHANGED)
        emit refresh_all();
}

void DevSearchHVForm::OnRefresh()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    for (OnLineDevItem& row : m_rows) {
        CDeviceBean probe;
        probe.nDevSubType = -1;
        probe.strAddress = row.oBean.strIp;
        probe.strDevCode = row.oBean.strDevCode;
        probe.nPort = row.oBean.nPort;
        row.bAdded = svc->DevCheckExist(probe) == SVC_ERR_NAME_EXISTS;
        for (CDiscoveryBean& bean : m_listAll)
            if (SameDevice(bean, row.oBean))
                bean.bExist = row.bAdded;
    }
    m_pModel->RefreshAll();
}

void DevSearchHVForm::IsAdded(int nIndex, bool& bAdded)
{
    bAdded = nIndex >= 0 && nIndex < m_rows.size() && m_rows.at(nIndex).bAdded;
}

void DevSearchHVForm::GetCheckedDevices(std::list<CDeviceBean>& listDev)
{
    listDev.clear();
    CServiceManager* svc = Svc();
    for (const OnLineDevItem& row : m_rows) {
        if (!row.bChecked || row.bAdded)
            continue;
        const CDiscoveryBean& b = row.oBean;
        CDeviceBean dev;
        dev.lDevId = -1;
        if (svc)
            dev.strName = svc->MakeupDevCamName(1, static_cast<tagDevSubType>(b.nSubType), b.strDevCode.c_str(),
                                                b.strModel.c_str(), b.strIp.c_str());
        dev.strAddress = b.strIp;
        dev.strModel = b.strModel;
        dev.strDevConfig = b.strDevConfig;
        dev.strVersion = b.strVersion;
        dev.strDevCode = b.strDevCode;
        dev.nPort = b.nPort;
        dev.nDevType = b.nDevType;
        dev.nDevSubType = b.nSubType;
        dev.nProtocol = b.nProtocol;
        listDev.push_back(dev);
    }
    if (listDev.empty())
        ShowNotice(MSG_KIND_INFO, tr("Please select one or more devices."));
}

int DevSearchHVForm::HeldEncoders()
{
    int count = 0;
    return HvDev::CountEncoders(count) ? count : -1;
}

void DevSearchHVForm::doDevAdd()
{
    const int held = HeldEncoders();
    if (held < 0)
        return;
    if (HvDev::PassesLimit(held, 1)) {
        ShowNotice(MSG_KIND_INFO, tr("The number of devices reached the upper limit."));
        return;
    }
    std::list<CDeviceBean> devices;
    GetCheckedDevices(devices);
    if (devices.empty())
        return;
    CDeviceBean shown;
    for (const CDeviceBean& dev : devices) {
        shown.strAddress = dev.strAddress;
        shown.strName = dev.strName;
        shown.strDevCode = dev.nProtocol == HvDev::kGb28181 ? dev.strDevCode : std::string();
        shown.nDevSubType = dev.nDevSubType;
        shown.nProtocol = dev.nProtocol;
        shown.nPort = dev.nPort;
    }
    DevAddInFo dlg(false, true, shown, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Each device keeps its own address; the dialog gives the rest.
    std::list<CDeviceBean> entered = devices;
    dlg.FillDevices(entered);
    auto own = devices.begin();
    for (CDeviceBean& dev : entered) {
        if (entered.size() > 1) {
            dev.strAddress = own->strAddress;
            dev.nPort = own->nPort;
            dev.strName = own->strName;
            dev.strDevCode = own->strDevCode;
        }
        dev.nDevType = own->nDevType;
        ++own;
    }
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevAddElement(entered) : kSvcMissing;
    if (rc != 0)
        ShowNotice(MSG_KIND_ERROR, entered.size() > 1 ? HvDev::BatchSummary(entered, rc) : TxtErrCode::GetInstance()->GetErrText(rc));
}

void DevSearchHVForm::on_btnBatchAdd_clicked()
{
    const int held = HeldEncoders();
    if (held < 0)
        return;
    std::list<CDeviceBean> devices;
    GetCheckedDevices(devices);
    if (devices.empty())
        return;
    if (HvDev::PassesLimit(held, static_cast<int>(devices.size()))) {
        ShowNotice(MSG_KIND_INFO, tr("The number of devices reached the upper limit."));
        return;
    }
    BatchAddInFo dlg{CDeviceBean(), this};
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.FillDevices(devices);
    StartTask(new DevBatchAddThread(devices));
}

void DevSearchHVForm::onOnlineTableViewHeaderClicked(int column)
{
    if (column != OnLineDevHVModel::ColCheck)
        return;
    for (OnLineDevItem& row : m_rows)
        row.bChecked = m_bCheckAll;
    m_pModel->RefreshAll();
    m_bCheckAll = !m_bCheckAll;
}

void DevSearchHVForm::OnStartChanged(QString section1, QString section2, QString section3, QString section4)
{
    Q_UNUSED(section4);
    const QString parts[] = {section1, section2, section3};
    const QSignalBlocker block(m_pEnd);
    for (int i = 0; i < 3; ++i)
        m_pEnd->SetSectionText(parts[i], i);
}

void DevSearchHVForm::OnEndChanged(QString section1, QString section2, QString section3, QString section4)
{
    Q_UNUSED(section4);
    const QString parts[] = {section1, section2, section3};
    const QSignalBlocker block(m_pStart);
    for (int i = 0; i < 3; ++i)
        m_pStart->SetSectionText(parts[i], i);
}

void DevSearchHVForm::on_btn_Close_clicked()
{
    accept();
}
