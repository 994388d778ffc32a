#include "cstatuswindow.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kBatchRows = 4;
}

// ---- Worker

RefreshStatusThread::RefreshStatusThread()
{
    qRegisterMetaType<CDiskListInfo>("CDiskListInfo");
    qRegisterMetaType<CSDCardListInfo>("CSDCardListInfo");
    qRegisterMetaType<DEV_ID>("DEV_ID");
}

RefreshStatusThread::~RefreshStatusThread()
{
    StopAndWait();
}

void RefreshStatusThread::SetDevList(const QList<CDevStatusBean>& listRows)
{
    m_bStop.store(false);
    m_listRows = listRows;
}

void RefreshStatusThread::StopAndWait()
{
    m_bStop.store(true);
    wait();
    m_pool.clear();
    m_pool.waitForDone();
}

int RefreshStatusThread::RunTask()
{
    QList<CDevStatusBean> batch;
    for (int i = 0; i < m_listRows.size(); ++i) {
        batch.append(m_listRows.at(i));
        if (batch.size() == kBatchRows || i == m_listRows.size() - 1) {
            QtConcurrent::run(&m_pool, this, &RefreshStatusThread::RefreshBatch, batch);
            batch.clear();
        }
    }
    return 0;
}

bool RefreshStatusThread::IsRecording(const std::string& strCode)
{
    CServiceManager* svc = Svc();
    int recording = 0;
    // A state not read shows as not recording until the next refresh.
    if (svc)
        SvcCodeNotShown(svc->AvIsRecording(strCode, static_cast<N_TIME_T>(QDateTime::currentSecsSinceEpoch()), recording),
                        SvcWhy::Replaced);
    return recording != 0;
}

void RefreshStatusThread::RefreshBatch(QList<CDevStatusBean> listRows)
{
    CServiceManager* svc = Svc();
    for (const CDevStatusBean& row : qAsConst(listRows)) {
        if (m_bStop.load() || !svc)
            return;
        const std::string code = row.Code();
        const bool recording = IsRecording(code);
        if (recording != (row.bRecording != 0))
            emit rec_status_changed(QString::fromUtf8(code.c_str()), recording);
        if (!row.bDevice)
            continue;
        const int kind = row.oDevice.nDevSubType;
        if (DevStatus::IsRecorder(kind)) {
            CDiskListInfo disk;
            if (svc->DevGetDiskStatus(row.oDevice.lDevId, disk) != 0)
                disk.nStatus = -1;
            emit disk_status_changed(row.oDevice.lDevId, disk);
        } else if (DevStatus::IsCamera(kind)) {
            CSDCardListInfo card;
            if (svc->DevGetSDCardStatus(row.oDevice.lDevId, card) != 0)
                card.nStatus = -1;
            emit sigSDCardStatusChanged(row.oDevice.lDevId, card);
        }
    }
}

// ---- Window

CStatusWindow::CStatusWindow(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("CStatusWindow"));
    setWindowTitle(tr("Status"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    resize(900, 546);

    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(6);
    column->addSpacing(31);
    m_pTable = new DevStatusTableView(this);
    m_pTable->setObjectName(QStringLiteral("tableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_pTable, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    bottom->setContentsMargins(9, 0, 9, 6);
    m_pCheck = new CustomCheck(this);
    m_pCheck->setObjectName(QStringLiteral("checkBox"));
    m_pCheck->SetText(tr("Refresh every"));
    m_pSpin = new QSpinBox(this);
    m_pSpin->setObjectName(QStringLiteral("spinBox"));
    m_pSpin->setMinimum(10);
    m_pSpin->setMaximum(99);
    m_pSpin->setValue(30);
    auto* unit = new QLabel(tr("s"), this);
    unit->setObjectName(QStringLiteral("label"));
    m_pRefresh = new CustomMainBtn(this);
    m_pRefresh->setObjectName(QStringLiteral("btnRefresh"));
    m_pRefresh->setText(tr("Refresh"));
    m_pCancel = new CustomComBtn(this);
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pCancel->setText(tr("Cancel"));
    bottom->addWidget(m_pCheck);
    bottom->addWidget(m_pSpin);
    bottom->addWidget(unit);
    bottom->addWidget(m_pRefresh);
    bottom->addStretch();
    bottom->addWidget(m_pCancel);
    column->addLayout(bottom);
    outer->addLayout(column);

    m_pTimer = new QTimer(this);
    m_pModel = new EncodeDevStatusModelEx(m_pTable, &m_listShown, this);
    m_pTable->setModel(m_pModel);
    m_pTable->setSortingEnabled(false);
    m_pTable->setItemDelegate(new DevStatusViewDelegate(m_pTable, m_pTable));
    const int widths[] = {220, 90, 100, 80, 75, 90, 200};
    for (int i = 0; i < 7; ++i)
        m_pTable->setColumnWidth(i, widths[i]);
    TxtRc::SetDefaultBtn(m_pRefresh);

    connect(m_pRefresh, &QPushButton::clicked, this, &CStatusWindow::OnClickBtnRefresh);
    connect(m_pCancel, &QPushButton::clicked, this, &CStatusWindow::OnClickBtnCancel);
    connect(&m_worker, &RefreshStatusThread::rec_status_changed, this, &CStatusWindow::OnRecStatusChanged, Qt::QueuedConnection);
    connect(&m_worker, &RefreshStatusThread::disk_status_changed, this, &CStatusWindow::OnDiskChanged, Qt::QueuedConnection);
    connect(&m_worker, &RefreshStatusThread::sigSDCardStatusChanged, this, &CStatusWindow::slotSDCardChanged, Qt::QueuedConnection);
    connect(m_pTable, &DevStatusTableView::expand_row, this, &CStatusWindow::OnExpandRow);
    connect(m_pTable, &QAbstractItemView::entered, this, &CStatusWindow::mouseEnterDevView);
    connect(m_pTable, &DevStatusTableView::sigShowToolTip, this, &CStatusWindow::slotShowToolTip);
    connect(m_pTimer, &QTimer::timeout, this, &CStatusWindow::OnAutoRefresh);
    connect(m_pCheck, QOverload<>::of(&CustomCheck::clicked), this, &CStatusWindow::on_checkBox_clicked);
    connect(m_pSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CStatusWindow::on_spinBox_valueChanged);
    SetMaximizable(false);
}

// The batches may still be asking the service: they are stopped and
// awaited before anything they report to goes away.
CStatusWindow::~CStatusWindow()
{
    m_pTimer->stop();
    m_worker.StopAndWait();
    m_worker.disconnect(this);
    m_pTable->setModel(nullptr);
}

void CStatusWindow::RefreshStatus()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    std::map<DEV_ID, std::list<CCameraInfo>> devices;
    if (svc->DevGetAllDevAndCameraMap(devices, true) != 0)
        return;
    const QList<CDevStatusBean> previous = m_listFull;
    BuildRows(devices, previous);
    // The worker hands batches to the pool and ends at once; a dispatch
    // still under way finishes before it is given the new rows.
    m_worker.wait();
    m_worker.SetDevList(m_listFull);
    m_worker.start(QThread::InheritPriority);
    m_listShown.clear();
    for (const CDevStatusBean& row : qAsConst(m_listFull))
        if (row.bDevice)
            m_listShown.append(row);
    m_pModel->RefreshAll();
}

void CStatusWindow::BuildRows(const std::map<DEV_ID, std::list<CCameraInfo>>& mapDev, const QList<CDevStatusBean>& listPrevious)
{
    CServiceManager* svc = Svc();
    m_listFull.clear();
    for (const auto& entry : mapDev) {
        CDeviceBean dev;
        if (svc->DevGetElement(entry.first, dev) != 0)
            continue;
        CDevStatusBean device;
        device.bDevice = 1;
        device.bHasCamera = !entry.second.empty();
        DEV_ID parent = CDeviceBean().lDevId;
        if (DevStatus::IsListed(dev.nDevSubType)) {
            device.oDevice = dev;
            device.oDiskInfo.nStatus = -1;
            device.oSDCardInfo.nStatus = -1;
            m_listFull.append(device);
            parent = dev.lDevId;
        }
        for (const CCameraInfo& cam : entry.second) {
            CDevStatusBean row;
            row.bDevice = 0;
            row.oCamera = cam;
            row.lParentDevId = parent;
            m_listFull.append(row);
        }
    }
    // What was recording stays so until the next answer says otherwise.
    for (CDevStatusBean& row : m_listFull)
        for (const CDevStatusBean& old : listPrevious)
            if (old.SameRow(row))
                row.bRecording = old.bRecording;
}

void CStatusWindow::OnRecStatusChanged(QString strDevCode, bool bRecording)
{
    const std::string code = strDevCode.toUtf8().toStdString();
    for (QList<CDevStatusBean>* list : {&m_listFull, &m_listShown})
        for (CDevStatusBean& row : *list)
            if (row.oCamera.strKey == code || row.oDevice.strDevCode == code)
                row.bRecording = bRecording ? 1 : 0;
    m_pTable->viewport()->update();
}

void CStatusWindow::OnDiskChanged(DEV_ID lDevId, CDiskListInfo oInfo)
{
    for (QList<CDevStatusBean>* list : {&m_listFull, &m_listShown})
        for (CDevStatusBean& row : *list)
            if (row.bDevice && row.oDevice.lDevId == lDevId) {
                row.oDiskInfo = oInfo;
                break;
            }
    m_pTable->viewport()->update();
}

void CStatusWindow::slotSDCardChanged(DEV_ID lDevId, CSDCardListInfo oInfo)
{
    for (QList<CDevStatusBean>* list : {&m_listFull, &m_listShown})
        for (CDevStatusBean& row : *list)
            if (row.bDevice && row.oDevice.lDevId == lDevId) {
                row.oSDCardInfo = oInfo;
                break;
            }
    m_pTable->viewport()->update();
}

void CStatusWindow::OnExpandRow(int nRow)
{
    if (nRow < 0 || nRow >= m_listShown.size())
        return;
    CDevStatusBean& row = m_listShown[nRow];
    row.bExpanded = !row.bExpanded;
    if (row.bDevice) {
        const DEV_ID id = row.oDevice.lDevId;
        if (row.bExpanded) {
            int at = nRow + 1;
            for (const CDevStatusBean& cam : qAsConst(m_listFull))
                if (!cam.bDevice && cam.lParentDevId == id)
                    m_listShown.insert(at++, cam);
        } else {
            for (int i = m_listShown.size() - 1; i > nRow; --i)
                if (m_listShown.at(i).lParentDevId == id)
                    m_listShown.removeAt(i);
        }
    }
    m_pModel->RefreshAll();
}

void CStatusWindow::mouseEnterDevView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.isValid() ? index.row() : -1);
}

void CStatusWindow::slotShowToolTip(QModelIndex index)
{
    QString tip;
    if (index.isValid() && index.row() < m_listShown.size()) {
        const CDevStatusBean& row = m_listShown.at(index.row());
        CSDCardListInfo card;
        CServiceManager* svc = Svc();
        // A card not read is left out of the tip rather than shown empty.
        const bool camera = DevStatus::IsCamera(row.oDevice.nDevSubType) && svc
                            && svc->DevGetSDCardInfo(row.oDevice.lDevId, card) == SVC_OK;
        tip = DevStatus::StorageTip(row, camera ? &card : nullptr);
    }
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), tip);
}

void CStatusWindow::OnAutoRefresh()
{
    RefreshStatus();
}

void CStatusWindow::OnClickBtnRefresh()
{
    RefreshStatus();
}

void CStatusWindow::on_checkBox_clicked()
{
    if (m_pCheck->IsChecked()) {
        m_pTimer->setInterval(m_pSpin->value() * 1000);
        m_pTimer->start();
    } else {
        m_pTimer->stop();
    }
}

void CStatusWindow::on_spinBox_valueChanged(int nValue)
{
    m_pTimer->setInterval(nValue * 1000);
    if (m_pTimer->isActive())
        m_pTimer->start();
}

void CStatusWindow::OnClickBtnCancel()
{
    close();
}
