#pragma once
// What the cloud-device pages share: their background tasks, the account
// remembered in config.ini [DevCloudUser], the chosen device of a list and
// the notes they show.
//
// The remembered account keeps the service's login token, sealed, under
// "Password" (never the password); the file is the user's alone.

#include "framework/waitingdlg.h"

#include "beans/Device.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QString>

#include <list>

class DevCloudLoginThread : public TaskThread
{
    Q_OBJECT
public:
    // The password may be the service's token of a remembered login.
    DevCloudLoginThread(const QString& strUser, const QString& strPassword) : m_strUser(strUser), m_strPassword(strPassword) {}

protected:
    int RunTask() override;

private:
    QString m_strUser;
    QString m_strPassword;
};

class DevCloudRefreshThread : public TaskThread
{
    Q_OBJECT
protected:
    int RunTask() override;
};

class DevCloudLogoutThread : public TaskThread
{
    Q_OBJECT
protected:
    int RunTask() override;
};

// Lets the client manage the devices (true) or stop managing them.
class DevCloudManageThread : public TaskThread
{
    Q_OBJECT
public:
    DevCloudManageThread(const std::list<DEV_ID>& listDevId, bool bManage) : m_listDevId(listDevId), m_bManage(bManage) {}

protected:
    int RunTask() override;

private:
    std::list<DEV_ID> m_listDevId;
    bool m_bManage;
};

// A UTF-8 text of the service.
inline QString CloudText(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

// The remembered cloud account.
struct CloudUser
{
    QString strUser;
    bool bRemember = false;
    // The service's token, unsealed; empty when none is kept or it cannot be read.
    QString strToken;
};


class CloudPages
{
    Q_DECLARE_TR_FUNCTIONS(CloudPages)
public:
    static QString ConfigPath();
    static CloudUser ReadUser();
    // After a login: the user, and the logged-in account's token when
    // remembered (an empty "Password" otherwise). False when not written.
    static bool SaveUser(const QString& strUser, bool bRemember);
    // At the page's creation with a remembered account: the token sealed
    // again, as the remembered password was.
    static bool ResealToken(const QString& strToken);

    // A failed call's code as its text; nothing for 0.
    static void CodeError(int nCode);
    // The answer of a call that would open a web page: this build opens none.
    static void WebPageResult(int nCode);

    // The first listed device whose id is checked; nullptr for none.
    static const CDeviceBean* Chosen(const QList<CDeviceBean>& listDev, const QList<qint64>& listChecked);
    // "Please select a device." unless exactly one id is checked.
    static bool OneChecked(const QList<qint64>& listChecked);
    // "Please select one or more devices." when none is.
    static bool SomeChecked(const QList<qint64>& listChecked);
    // A device the configuration dialog may open: on line, else said.
    static bool OnlineForConfig(const CDeviceBean& oDev);
    // Asks, then restarts the one checked id; a refusal is said.
    static void Restart(qint64 lDevId);
    // Opens the encoding configuration of a device.
    static void Configure(const CDeviceBean& oDev);
};
