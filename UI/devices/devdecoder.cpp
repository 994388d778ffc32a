#include "devdecoder.h"
#include "core/notice.h"
#include "core/childsignals.h"
#include "core/service_events.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "devices/devaddthread.h"
#include "devices/devdecoderinfo.h"
#include "devices/devlistframe.h"
#include "devices/devlistops.h"
#include "devices/devsearchform.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"
#include "widgets/custommenu.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

const int kDecoderCoalesceMs = 500;

bool IsDecoderSubType(long long nSubType)
{
    return nSubType >= 128 && nSubType <= 130;
}

} // namespace

DecoderDevModelEx::DecoderDevModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent)
    : DeviceTableModel(pView, pDevices, 5, 4, pParent)
{
    headerList << QStringLiteral("\u221A") << tr("Device Name") << tr("IP Address") << tr("Model") << tr("Status");
    SetSortType(2, SortIpv4);
}

QString DecoderDevModelEx::CellText(const CDeviceBean& dev, int nColumn) const
{
    switch (nColumn) {
    case 1: return QString::fromUtf8(dev.strName.c_str());
    case 2: return QString::fromUtf8((dev.strDisplayAddress.empty() ? dev.strAddress : dev.strDisplayAddress).c_str());
    case 3: return QString::fromUtf8(dev.strModel.c_str());
    default: return QString();
    }
}

DevDecoder::DevDecoder(QWidget* parent) : WaitTaskWidget(parent, true, false), m_pFrame(new DevListFrame(this))
{
    setObjectName(QStringLiteral("oPageDecord"));
    DevListFrame& f = *m_pFrame;
    m_pAdd = f.AddButton("btnAdd", tr("Add"), 12, 13, 14);
    m_pEdit = f.AddButton("btnEdit", tr("Edit"), 15, 16, 17);
    m_pDel = f.AddButton("btnDel", tr("Delete"), 18, 19, 20);
    m_pCfg = f.AddButton("btnCfg", tr("Configuration"), 400, 401, 402);
    f.FinishTools();
    m_pUnread = f.AddUnreadNote(tr("The device list could not be read."));
    m_pUnread->Guard({m_pEdit, m_pDel, m_pCfg});
    f.pTable->setObjectName(QStringLiteral("oTableView"));
    f.pTable->setContextMenuPolicy(Qt::CustomContextMenu);
    f.pSearch->SetDevType(1);
    f.pSearch->SetTableVisible(true);

    m_pModel = new DecoderDevModelEx(f.pTable, &m_listDev, nullptr);
    f.pTable->setModel(m_pModel);
    f.pTable->setItemDelegate(new DecodeDelegate(this, f.pTable, &m_listDev, 4));
    const int widths[] = {25, 220, 220, 220, 220};
    for (int i = 0; i < 5; ++i)
        f.pTable->setColumnWidth(i, widths[i]);
    f.pTable->horizontalHeader()->setStretchLastSection(true);

    m_pCfgAction = new QAction(tr("Configuration"), this);
    connect(m_pCfgAction, &QAction::triggered, this, &DevDecoder::on_remoteCfg);

    connect(m_pAdd, &QPushButton::clicked, this, &DevDecoder::on_btnAdd_clicked);
    connect(m_pEdit, &QPushButton::clicked, this, &DevDecoder::on_btnEdit_clicked);
    connect(m_pDel, &QPushButton::clicked, this, &DevDecoder::on_btnDel_clicked);
    connect(m_pCfg, &QPushButton::clicked, this, &DevDecoder::on_btnCfg_clicked);
    connect(f.pHandle, &QPushButton::clicked, this, &DevDecoder::on_pushButton_clicked);
    connect(f.pTable, &QAbstractItemView::doubleClicked, this, &DevDecoder::on_oTableView_doubleClicked);
    connect(f.pTable, &QWidget::customContextMenuRequested, this, &DevDecoder::show_ViewContextMenu);
    if (TableViewHeaderEx* header = f.pTable->HeaderEx())
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    connect(f.pTable, &QAbstractItemView::entered, this, &DevDecoder::mouseEnterRecView);
    connect(f.pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &DevDecoder::onTableViewHeaderClicked);
    connect(f.pKeyword, &SearchEdit::input_changed, this, &DevDecoder::onFilter);
    connect(f.pSearch, &DevSearchForm::click_title, this, &DevDecoder::on_pushButton_clicked);
    connect(f.pSearch, &DevSearchForm::add_to_group, this, &DevDecoder::addToGroup_slot);

    // Bursts of events give one reload, and one repaint for status changes.
    m_pReloadTimer = new QTimer(this);
    m_pReloadTimer->setSingleShot(true);
    m_pReloadTimer->setInterval(kDecoderCoalesceMs);
    connect(m_pReloadTimer, &QTimer::timeout, this, [this] { LoadDeviceList(false); });
    m_pRepaintTimer = new QTimer(this);
    m_pRepaintTimer->setSingleShot(true);
    m_pRepaintTimer->setInterval(kDecoderCoalesceMs);
    connect(m_pRepaintTimer, &QTimer::timeout, this, &DevDecoder::OnRepaint);
    connect(this, &DevDecoder::update_signal, this, &DevDecoder::OnUpdate, Qt::QueuedConnection);
    connect(this, &DevDecoder::status_signal, this, &DevDecoder::OnStatus, Qt::QueuedConnection);

    LoadDeviceList();
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &DevDecoder::OnServiceEvent);
}

DevDecoder::~DevDecoder()
{
    m_pFrame->pTable->setModel(nullptr);
    delete m_pModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

TableViewEx* DevDecoder::Table() const { return m_pFrame->pTable; }
DevSearchForm* DevDecoder::SearchForm() const { return m_pFrame->pSearch; }
QLabel* DevDecoder::CountLabel() const { return m_pFrame->pNum; }
SearchEdit* DevDecoder::KeywordEdit() const { return m_pFrame->pKeyword; }

void DevDecoder::SetRights()
{
    CServiceManager* svc = Svc();
    const bool allowed = svc && svc->SessionQueryUserPermission(USER_PERM_DEVICE_MANAGEMENT) == 1;
    for (CustomIconBtn* b : {m_pAdd, m_pCfg, m_pDel, m_pEdit})
        TxtRc::SetWidgetRights(b, allowed);
    m_pFrame->pSearch->UpdateBtnRights();
}

void DevDecoder::LoadDeviceList(bool bAsked)
{
    ++m_nReloads;
    const bool read = m_pUnread->Take(DevListOps::ReadList(DEVICE_TYPE_DECODER, m_listDev), bAsked);
    m_pModel->RefreshAll();
    if (!read) {
        m_pFrame->pNum->clear(); // no count for a list not read
        return;
    }
    m_pFrame->pNum->setText(tr("Managed Device(%1)").arg(m_listDev.size()));
}

// Only what concerns decoders: their additions, changes and deletions, the
// deletion of a listed device, and the status of a listed device.
void DevDecoder::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_DEVICE_STATUS)
        emit status_signal(ev.Param1());
    else if (ev.Type() == SVC_EVENT_DEVICE_CHANGED && IsDecoderSubType(ev.Param3()))
        emit update_signal();
    else if (ev.Type() == SVC_EVENT_DEVICE_CHANGED && ev.Param2() != 0)
        emit status_signal(ev.Param1());
}

void DevDecoder::OnUpdate()
{
    if (!m_pReloadTimer->isActive())
        m_pReloadTimer->start();
}

// A listed device's status is read again once per burst.
void DevDecoder::OnStatus(DEV_ID lDevId)
{
    for (const CDeviceBean& dev : qAsConst(m_listDev)) {
        if (dev.lDevId != lDevId)
            continue;
        m_setStatusPending.insert(lDevId);
        if (!m_pRepaintTimer->isActive())
            m_pRepaintTimer->start();
        return;
    }
}

void DevDecoder::OnRepaint()
{
    const QSet<DEV_ID> pending = m_setStatusPending;
    m_setStatusPending.clear();
    CServiceManager* svc = Svc();
    for (CDeviceBean& dev : m_listDev) {
        if (!pending.contains(dev.lDevId))
            continue;
        CDeviceBean fresh;
        // Gone from the service: the list is read again.
        if (!svc || svc->DevGetElement(dev.lDevId, fresh) != 0) {
            OnUpdate();
            continue;
        }
        dev = fresh;
    }
    m_pFrame->pTable->viewport()->update();
}

const CDeviceBean* DevDecoder::CheckedDevice() const
{
    return DevListOps::FirstChecked(m_listDev, m_pModel->Checked());
}

void DevDecoder::mouseEnterRecView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.isValid() ? index.row() : -1);
}

void DevDecoder::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

void DevDecoder::onFilter(QString str)
{
    m_pModel->SetFilterText(str);
}

void DevDecoder::on_btnAdd_clicked()
{
    if (m_listDev.size() >= DEVICE_DECODER_LIMIT) {
        ShowNotice(MSG_KIND_INFO, tr("The number of decoding devices reached the upper limit."));
        return;
    }
    DevDecoderInfo dlg(this);
    dlg.SetDevice(nullptr);
    dlg.exec();
}

void DevDecoder::on_btnEdit_clicked()
{
    if (m_pModel->Checked().size() != 1) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a device."));
        return;
    }
    const CDeviceBean* checked = CheckedDevice();
    if (!checked || !m_pAdd->isEnabled())
        return;
    const CDeviceBean copy = *checked;
    DevDecoderInfo dlg(this);
    dlg.SetDevice(&copy);
    dlg.exec();
}

void DevDecoder::on_oTableView_doubleClicked(QModelIndex index)
{
    if (index.isValid() && index.column() != 0)
        on_btnEdit_clicked();
}

void DevDecoder::on_btnDel_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one or more devices."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, DevListOps::DeleteQuestion(m_pModel->Checked(), m_listDev), QString(), QString()) != 1)
        return;
    std::list<long long> ids(m_pModel->Checked().begin(), m_pModel->Checked().end());
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevDelElements(ids) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    m_pModel->ClearChecked();
    m_pModel->SyncHeaderCheck();
}

void DevDecoder::on_btnCfg_clicked()
{
    if (m_pModel->Checked().size() != 1) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a device."));
        return;
    }
    DevListOps::RemoteConfig(CheckedDevice());
}

void DevDecoder::on_remoteCfg()
{
    on_btnCfg_clicked();
}

void DevDecoder::show_ViewContextMenu(QPoint pos)
{
    Q_UNUSED(pos);
    const int row = m_pFrame->pTable->currentIndex().row();
    if (row < 0 || row >= m_listDev.size())
        return;
    CustomMenu menu(nullptr);
    if (SvcStatusIsOnline(m_listDev.at(row).nStatus))
        menu.addAction(m_pCfgAction);
    menu.exec(QCursor::pos());
}

void DevDecoder::on_pushButton_clicked()
{
    m_pFrame->ToggleDiscovery();
}

void DevDecoder::addToGroup_slot(ORG_ID lGroupId, QList<CDeviceBean>& oDevList)
{
    Q_UNUSED(lGroupId);
    CServiceManager* svc = Svc();
    std::list<long long> ids;
    // A count not read must not let the limit pass.
    if (const int rc = svc ? svc->DevGetDeviceList(DEVICE_TYPE_DECODER, ids) : kSvcMissing) {
        ShowSvcError(rc);
        return;
    }
    const int count = static_cast<int>(ids.size());
    if (count >= DEVICE_DECODER_LIMIT) {
        ShowNotice(MSG_KIND_INFO, tr("The number of decoding devices reached the upper limit."));
        return;
    }
    const int room = DEVICE_DECODER_LIMIT - count;
    if (oDevList.size() > room) {
        ShowNotice(MSG_KIND_INFO, tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.")
                                      .arg(DEVICE_DECODER_LIMIT)
                                      .arg(room));
        return;
    }
    StartTask(new DevAddThread(oDevList, -1, room));
}

void DevDecoder::OnTaskFinished(int nResult, TaskThread* pThread)
{
    Q_UNUSED(nResult);
    // A refused device does not stop the others, but it is said.
    DevListOps::ReportTask(pThread, nullptr);
}
