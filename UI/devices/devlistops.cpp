#include "devlistops.h"
#include "ChannelRights.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "devices/devaddthread.h"
#include "devices/devencodemanageeditdlg.h"
#include "devices/devencodethreads.h"
#include "devices/devlogin.h"
#include "devices/devsearchform.h"

#include "SvcResult.h"

namespace {

QString ListOpsCodeText(int nCode)
{
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

} // namespace

int DevListOps::ReadList(tagDeviceType eType, QList<CDeviceBean>& listDev)
{
    listDev.clear();
    CServiceManager* svc = Svc();
    std::list<long long> ids;
    const int rc = svc ? svc->DevGetDeviceList(eType, ids) : kSvcMissing;
    if (rc != 0)
        return rc;
    for (long long id : ids) {
        CDeviceBean dev;
        // A device deleted while the list is read is passed over.
        if (svc->DevGetElement(id, dev) == 0)
            listDev.append(dev);
    }
    return SVC_OK;
}

bool DevListOps::RefreshListed(QList<CDeviceBean>& listDev, DEV_ID lDevId)
{
    for (CDeviceBean& dev : listDev) {
        if (dev.lDevId != lDevId)
            continue;
        CServiceManager* svc = Svc();
        CDeviceBean fresh;
        if (svc && svc->DevGetElement(lDevId, fresh) == 0)
            dev = fresh;
        return true;
    }
    return false;
}

const CDeviceBean* DevListOps::FirstChecked(const QList<CDeviceBean>& listDev, const QList<DEV_ID>& listChecked)
{
    for (const CDeviceBean& dev : listDev)
        if (listChecked.contains(dev.lDevId))
            return &dev;
    return nullptr;
}

void DevListOps::EditChecked(QWidget* pParent, const QList<DEV_ID>& listChecked, const QList<CDeviceBean>& listDev,
                             bool bAccess)
{
    if (listChecked.size() > 1)
        EditLogins(pParent, listChecked, listDev, bAccess);
    else if (const CDeviceBean* checked = FirstChecked(listDev, listChecked))
        EditOne(pParent, *checked, bAccess);
}

void DevListOps::RemoteConfig(const CDeviceBean* pDev)
{
    if (!pDev)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevGotoRemoteConfig(pDev->lDevId, 0) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

void DevListOps::EditOne(QWidget* pParent, const CDeviceBean& oDev, bool bAccess)
{
    CDeviceBean dev = oDev;
    DevEncodeManageEditDlg dlg(dev, pParent, false, bAccess);
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.GetDevice(dev);
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevModifyElement(dev) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

void DevListOps::EditLogins(QWidget* pParent, const QList<DEV_ID>& listIds, const QList<CDeviceBean>& listDev, bool bAccess)
{
    const DevLastLogin last = DevLogin::Read(bAccess ? 8 : 0);
    CDeviceBean login;
    login.strUser = last.strUser.toUtf8().toStdString();
    login.strPassword = last.strPassword.toUtf8().toStdString();
    DevEncodeManageEditDlg dlg(login, pParent, true, bAccess);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CServiceManager* svc = Svc();
    int failed = 0;
    int reason = 0;
    for (DEV_ID id : listIds) {
        for (const CDeviceBean& listed : listDev) {
            if (listed.lDevId != id)
                continue;
            CDeviceBean dev = listed;
            dlg.GetDevice(dev);
            const int rc = svc ? svc->DevModifyElement(dev) : kSvcMissing;
            if (rc != 0 && failed++ == 0)
                reason = rc;
            break;
        }
    }
    // The count and the first reason: a refused change is not passed over.
    if (failed > 0)
        ShowNotice(MSG_KIND_ERROR, tr("%1 device(s) could not be changed.").arg(failed) + QLatin1Char(' ') + ListOpsCodeText(reason));
}

// The device's own record carries what the user may do with it; the whole
// 64-bit id is passed.
QList<DEV_ID> DevListOps::TimeSyncable(const QList<DEV_ID>& listIds)
{
    CServiceManager* svc = Svc();
    QList<DEV_ID> sync;
    for (DEV_ID id : listIds) {
        CDeviceBean dev;
        CChannelBean chn;
        if (!svc || svc->DevGetElement(id, dev) != 0 || svc->GetChnInfo(id, chn) != 0)
            continue;
        if ((chn.nRights & CHN_RIGHT_TIME_SYNC) && SvcStatusIsOnline(dev.nStatus))
            sync.append(id);
    }
    return sync;
}

void DevListOps::ReportTask(TaskThread* pThread, DevSearchForm* pSearch)
{
    // A task its session's end stopped tells the next user nothing.
    if (pThread && pThread->StopAsked())
        return;
    if (auto* del = qobject_cast<DevDeleteThread*>(pThread)) {
        // Not found: a device was gone already; the others went.
        if (del->Code() != SVC_OK && del->Code() != SVC_ERR_OBJECT_NOT_FOUND)
            ShowSvcError(del->Code());
        if (pSearch)
            pSearch->RefreshAddedState();
    } else if (auto* add = qobject_cast<DevAddThread*>(pThread)) {
        if (add->FailedCount() > 0)
            ShowNotice(MSG_KIND_ERROR, tr("%1 device(s) could not be added.").arg(add->FailedCount()) + QLatin1Char(' ')
                                           + ListOpsCodeText(add->FirstError()));
    }
}

QString DevListOps::DeleteQuestion(const QList<DEV_ID>& listChecked, const QList<CDeviceBean>& listDev)
{
    // A long selection is named by its first few; the box stays on screen.
    const int kNamed = 8;
    QStringList names;
    int count = 0;
    for (const CDeviceBean& dev : listDev) {
        if (!listChecked.contains(dev.lDevId))
            continue;
        if (++count <= kNamed)
            names << QString::fromUtf8(dev.strName.c_str());
    }
    QString text = tr("Deleting the device may affect existing services. Continue?");
    if (!names.isEmpty())
        text += QLatin1Char('\n') + names.join(QStringLiteral(", ")) + (count > kNamed ? QStringLiteral(", \u2026") : QString());
    return text;
}
