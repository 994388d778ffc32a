// The operations of the encoding-device list: add, edit, delete, time sync,
// status, configuration, web page, restart, and adding found devices.
#include "devencode.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "devconfig/cdevencodecfg.h"
#include "devices/cstatuswindow.h"
#include "devices/devaddthread.h"
#include "devices/devencodeinfo.h"
#include "devices/devencodethreads.h"
#include "devices/devlistops.h"
#include "devices/devsearchform.h"
#include "devices/encodedevmodelex.h"
#include "framework/mymessagbox.h"

#include "SvcResult.h"

namespace {

const unsigned int kRightConfig = 0x8000;


} // namespace

bool DevEncode::CountDevices(int& nCount)
{
    CServiceManager* svc = Svc();
    std::list<long long> ids;
    const int rc = svc ? svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return false;
    }
    nCount = static_cast<int>(ids.size());
    return true;
}

const CDeviceBean* DevEncode::CheckedDevice() const
{
    return DevListOps::FirstChecked(m_listDev, m_pModel->Checked());
}

// The device's own record carries what the user may do with it; the whole
// 64-bit id is passed.
unsigned int DevEncode::DeviceRights(DEV_ID lDevId) const
{
    CChannelBean chn;
    CServiceManager* svc = Svc();
    if (!svc || svc->GetChnInfo(lDevId, chn) != 0)
        return 0;
    return chn.nRights;
}

QString DevEncode::BatchRefusal(int nCount, int nBatch)
{
    if (nCount >= DEVICE_ENCODER_LIMIT)
        return tr("The number of encoding devices reached the upper limit.");
    const int room = DEVICE_ENCODER_LIMIT - nCount;
    if (nBatch > room)
        return tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.").arg(DEVICE_ENCODER_LIMIT).arg(room);
    return QString();
}

void DevEncode::on_oAddEncDevBtn_clicked()
{
    int count = 0;
    if (!CountDevices(count))
        return;
    if (count > DEVICE_ENCODER_LIMIT - 1) {
        ShowNotice(MSG_KIND_INFO, tr("The number of encoding devices reached the upper limit."));
        return;
    }
    DevEncodeInfo dlg(false, this);
    dlg.exec();
}

void DevEncode::on_oModifyEncDevBtn_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one or more devices."));
        return;
    }
    DevListOps::EditChecked(this, m_pModel->Checked(), m_listDev, false);
}

void DevEncode::on_oDelBtn_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one or more devices."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, DevListOps::DeleteQuestion(m_pModel->Checked(), m_listDev), QString(), QString()) != 1)
        return;
    StartTask(new DevDeleteThread(m_pModel->Checked()));
    m_pModel->ClearChecked();
    m_pModel->SyncHeaderCheck();
}

void DevEncode::OnTaskFinished(int nResult, TaskThread* pThread)
{
    Q_UNUSED(nResult);
    DevListOps::ReportTask(pThread, m_pSearch);
}

void DevEncode::on_oEncConfigBtn_clicked()
{
    if (m_pModel->Checked().size() != 1) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a device."));
        return;
    }
    const CDeviceBean* checked = CheckedDevice();
    if (!checked)
        return;
    const CDeviceBean dev = *checked;
    if (!(DeviceRights(dev.lDevId) & kRightConfig)) {
        ShowSvcError(SVC_ERR_NO_DEVICE_PERMISSION);
        return;
    }
    if (!SvcStatusIsOnline(dev.nStatus)) {
        ShowNotice(MSG_KIND_ERROR, tr("The device is offline."));
        return;
    }
    CDevEncodeCfg dlg(nullptr);
    dlg.SetDevice(dev);
    dlg.exec();
}

void DevEncode::doRemoteConfig()
{
    if (m_pModel->Checked().size() != 1) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a device."));
        return;
    }
    DevListOps::RemoteConfig(CheckedDevice());
}

void DevEncode::doRestart()
{
    if (m_pModel->Checked().size() != 1) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a device."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Restart the device now?"), QString(), QString()) != 1)
        return;
    std::list<long long> ids(m_pModel->Checked().begin(), m_pModel->Checked().end());
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevRebootSystem(ids) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

void DevEncode::on_btnTimeSync_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one or more devices."));
        return;
    }
    if (m_pTimeSync->isRunning()) {
        ShowNotice(MSG_KIND_ERROR, tr("Time sync is in progress."));
        return;
    }
    const QList<DEV_ID> sync = DevListOps::TimeSyncable(m_pModel->Checked());
    if (!sync.isEmpty()
        && MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("The device will sync time with your PC. Continue?"), QString(), QString()) == 1) {
        m_pTimeSync->SetDeviceList(sync);
        m_pTimeSync->start(QThread::InheritPriority);
    }
    m_pModel->ClearChecked();
    m_pTable->viewport()->update();
}

void DevEncode::TimeSyncfinished()
{
    // A sync its session's end stopped tells the next user nothing.
    if (m_pTimeSync->Stopped())
        return;
    if (m_pTimeSync->FailedCount() > 0)
        ShowNotice(MSG_KIND_ERROR, tr("%1 device(s) could not be synchronised.").arg(m_pTimeSync->FailedCount()));
    ShowNotice(MSG_KIND_INFO, tr("Time sync completed."));
}

void DevEncode::on_btnShowStatus_clicked()
{
    if (!m_pStatus)
        return;
    if (m_pStatus->isVisible()) {
        m_pStatus->hide();
        return;
    }
    m_pStatus->show();
    m_pStatus->setWindowState(m_pStatus->windowState() | Qt::WindowActive);
    m_pStatus->activateWindow();
    m_pStatus->RefreshStatus();
}

void DevEncode::addToGroup_slot(ORG_ID lGroupId, QList<CDeviceBean>& oDevList)
{
    int count = 0;
    if (!CountDevices(count))
        return;
    const QString refusal = BatchRefusal(count, oDevList.size());
    if (!refusal.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, refusal);
        return;
    }
    StartTask(new DevAddThread(oDevList, lGroupId, DEVICE_ENCODER_LIMIT - count));
}

void DevEncode::OnNotifyBindedFullChn()
{
    ShowNotice(MSG_KIND_INFO, tr("No more channels are allowed."));
}
