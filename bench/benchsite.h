#pragma once
// What every benchmark needs of the simulated site: the admin's password,
// read from the site description beside the program (never built in), the
// site started, and folders of its own for the client's files.
#include "benchcodes.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <string>

inline std::string AdminPassword()
{
    QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/res/site/default.json"));
    f.open(QIODevice::ReadOnly);
    for (const QJsonValue& u : QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("users")).toArray())
        if (u.toObject().value(QStringLiteral("name")).toString() == QLatin1String("admin"))
            return u.toObject().value(QStringLiteral("password")).toString().toStdString();
    return std::string();
}

// The service started on the default site, with fast password hashing, and
// the admin logged in: through the server's address, or locally
// (bLocalLogin). nullptr, with the failure said, when either fails.
inline CServiceManager* StartSiteAsAdmin(bool bLocalLogin)
{
    SimControl::Enable();
    SimControl::SetFastPasswordHashing(true);
    SimControl::Reset("default");
    CServiceManager* svc = CServiceManager::GetInstance();
    const int login = svc->StartupService() != 0 ? -1
                      : bLocalLogin              ? svc->SessionLogin("admin", AdminPassword(), 0)
                                                 : svc->SessionLogin("127.0.0.1", 9000, "admin", AdminPassword());
    if (login != 0) {
        std::fprintf(stderr, "service start or login failed\n");
        return nullptr;
    }
    return svc;
}

// A data folder of its own for the service, and offscreen unless a platform
// is named: before the application is made.
inline void UseOwnDataFolder(const QTemporaryDir& data)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CORVANE_DATA_DIR", data.path().toUtf8());
}

// The data, configuration and runtime folders of a whole client inside root,
// so that a benchmark never touches the user's own; offscreen without a
// display.
inline void UseOwnFolders(const QTemporaryDir& root)
{
    const QString data = root.path() + QStringLiteral("/data");
    const QString runtime = root.path() + QStringLiteral("/rt");
    QDir().mkpath(data);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("CORVANE_DATA_DIR", data.toUtf8());
    qputenv("CORVANE_CONFIG_DIR", root.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
