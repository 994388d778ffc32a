#include "cloudrecords.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/settingsfile.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "devconfig/cdevencodecfg.h"
#include "framework/mymessagbox.h"

#include "CommonUtil.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>

namespace {

const char* const kGroup = "DevCloudUser";

} // namespace

int DevCloudLoginThread::RunTask()
{
    CServiceManager* svc = Svc();
    return svc ? svc->MyCloudLogin(m_strUser.toUtf8().constData(), m_strPassword.toUtf8().constData()) : kSvcMissing;
}

int DevCloudRefreshThread::RunTask()
{
    CServiceManager* svc = Svc();
    return svc ? svc->MyCloudRefresh() : kSvcMissing;
}

int DevCloudLogoutThread::RunTask()
{
    CServiceManager* svc = Svc();
    return svc ? svc->MyCloudLogout() : kSvcMissing;
}

int DevCloudManageThread::RunTask()
{
    CServiceManager* svc = Svc();
    std::list<long long> ids(m_listDevId.begin(), m_listDevId.end());
    return svc ? svc->DevUpdateManageState(ids, m_bManage ? 1 : 0) : kSvcMissing;
}

QString CloudPages::ConfigPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

CloudUser CloudPages::ReadUser()
{
    CloudUser user;
    QSettings ini(ConfigPath(), QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kGroup));
    user.strUser = ini.value(QStringLiteral("User")).toString();
    user.bRemember = ini.value(QStringLiteral("RememberPassword"), false).toBool();
    const QString sealed = ini.value(QStringLiteral("Password")).toString();
    ini.endGroup();
    if (!sealed.isEmpty()) {
        std::string token;
        if (CCommonUtil::ClearTextDecrypt(sealed.toUtf8().toStdString(), token) == 0)
            user.strToken = CloudText(token);
        else
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("The remembered cloud login could not be read"));
    }
    return user;
}

// Only the user may read the file that holds a login token.
static bool KeepPrivate(bool bWritten)
{
    QFile::setPermissions(CloudPages::ConfigPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return bWritten;
}

bool CloudPages::SaveUser(const QString& strUser, bool bRemember)
{
    std::string sealed;
    if (bRemember) {
        std::string token;
        CServiceManager* svc = Svc();
        if (svc && svc->MyCloudGetLoginToken(token) == 0)
            sealed = CCommonUtil::ClearTextEncrypt(token);
        if (sealed.empty())
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("No cloud login token to remember"));
    }
    return KeepPrivate(SettingsFile::Write(ConfigPath(), [&](QSettings& ini) {
        ini.beginGroup(QLatin1String(kGroup));
        ini.setValue(QStringLiteral("User"), strUser);
        ini.setValue(QStringLiteral("RememberPassword"), bRemember && !sealed.empty());
        ini.setValue(QStringLiteral("Password"), CloudText(sealed));
        ini.endGroup();
    }));
}

bool CloudPages::ResealToken(const QString& strToken)
{
    const std::string sealed = CCommonUtil::ClearTextEncrypt(strToken.toUtf8().toStdString());
    return KeepPrivate(SettingsFile::Write(ConfigPath(), [&](QSettings& ini) {
        ini.beginGroup(QLatin1String(kGroup));
        ini.setValue(QStringLiteral("Password"), CloudText(sealed));
        ini.endGroup();
    }));
}

void CloudPages::CodeError(int nCode)
{
    if (nCode != 0)
        ShowSvcError(nCode);
}

void CloudPages::WebPageResult(int nCode)
{
    if (nCode == SVC_ERR_NOT_SUPPORTED)
        ShowNotice(MSG_KIND_INFO, tr("This build opens no web pages of the cloud."));
    else
        CodeError(nCode);
}

const CDeviceBean* CloudPages::Chosen(const QList<CDeviceBean>& listDev, const QList<qint64>& listChecked)
{
    for (const CDeviceBean& dev : listDev)
        if (listChecked.contains(dev.lDevId))
            return &dev;
    return nullptr;
}

bool CloudPages::OneChecked(const QList<qint64>& listChecked)
{
    if (listChecked.size() == 1)
        return true;
    ShowNotice(MSG_KIND_ERROR, tr("Please select a device."));
    return false;
}

bool CloudPages::SomeChecked(const QList<qint64>& listChecked)
{
    if (!listChecked.isEmpty())
        return true;
    ShowNotice(MSG_KIND_ERROR, tr("Please select one or more devices."));
    return false;
}

bool CloudPages::OnlineForConfig(const CDeviceBean& oDev)
{
    if (SvcStatusIsOnline(oDev.nStatus))
        return true;
    ShowNotice(MSG_KIND_ERROR, tr("The device is offline."));
    return false;
}

void CloudPages::Restart(qint64 lDevId)
{
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Restart the device now?")) != 1)
        return;
    std::list<long long> ids{lDevId};
    CServiceManager* svc = Svc();
    CodeError(svc ? svc->DevRebootSystem(ids) : kSvcMissing);
}

void CloudPages::Configure(const CDeviceBean& oDev)
{
    if (!OnlineForConfig(oDev))
        return;
    CDevEncodeCfg dlg(nullptr);
    dlg.SetDevice(oDev);
    dlg.exec();
}
