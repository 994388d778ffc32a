#pragma once
// What every benchmark needs of the simulated site: the admin's password,
// read from the site description beside the program (never built in).
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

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
