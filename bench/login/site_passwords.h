#pragma once
// The demo site's password of a user, read from the site description the
// benchmarks start the service with.
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <string>

inline std::string DemoPasswordOf(const QString& user)
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/res/site/default.json"));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    for (const QJsonValue& u : QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("users")).toArray())
        if (u.toObject().value(QStringLiteral("name")).toString() == user)
            return u.toObject().value(QStringLiteral("password")).toString().toStdString();
    return std::string();
}
