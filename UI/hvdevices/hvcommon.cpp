#include "hvdevices/hvcommon.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "devices/devlogin.h"

#include <QtCore/QStringList>

QString HvDev::ProtocolText(int nProtocol)
{
    switch (nProtocol) {
    case kOnvif:
        return QStringLiteral("ONVIF");
    case kPrivate:
        return tr("Private");
    case kGb28181:
        return QStringLiteral("GB28181");
    default:
        return QString();
    }
}

QString HvDev::SubTypeText(int nSubType)
{
    if (nSubType == 1)
        return QStringLiteral("NVR");
    if (nSubType == 2)
        return QStringLiteral("IPC");
    return QString();
}

QString HvDev::DeviceTypeText(int nDevType, int nSubType, int nFaceCapability)
{
    const int kAlarmPanel = 3;
    const int kPersonLibraries = 0x04;
    switch (nDevType) {
    case DEVICE_TYPE_ENCODER:
        return SubTypeText(nSubType);
    case DEVICE_TYPE_DECODER:
        return nSubType == DEVICE_TYPE_WALL_CONTROLLER ? tr("Video Wall Controller") : tr("Decoder");
    case DEVICE_TYPE_ACCESS:
        if (nSubType == kAlarmPanel)
            return tr("Alarm Panel");
        return nFaceCapability & kPersonLibraries ? tr("Face Access Terminal") : tr("Access Controller");
    default:
        return QString();
    }
}

bool HvDev::CountEncoders(int& nCount)
{
    std::list<long long> ids;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids) : kSvcMissing;
    if (rc != 0) {
        // A count that could not be read must not let the limit pass.
        ShowSvcError(rc);
        return false;
    }
    nCount = static_cast<int>(ids.size());
    return true;
}

QString HvDev::BatchSummary(const std::list<CDeviceBean>& listDev, int nCode)
{
    if (nCode == 0)
        return QString();
    QStringList refused;
    int added = 0;
    for (const CDeviceBean& dev : listDev) {
        if (dev.lDevId > 0) {
            ++added;
            continue;
        }
        const std::string& key = dev.strAddress.empty() || dev.strAddress == "0.0.0.0" ? dev.strDevCode : dev.strAddress;
        refused << QString::fromStdString(key);
    }
    const QString reason = TxtErrCode::GetInstance()->GetErrText(nCode);
    return tr("Added %1 of %2 devices. Not added: %3 (%4)")
        .arg(QString::number(added), QString::number(listDev.size()), refused.join(QStringLiteral(", ")), reason);
}

QString HvDev::LoadUser()
{
    return DevLogin::Read(0).strUser;
}

void HvDev::SaveUser(const QString& strUser)
{
    if (!DevLogin::Save(0, strUser, QString(), false))
        ShowNotice(MSG_KIND_ERROR, tr("The login could not be remembered."));
}
