#include "devlogin.h"

#include "core/settingsfile.h"
#include "core/syslog.h"
#include "devices/devsearchconfig.h"

#include "CommonUtil.h"

#include <QtCore/QSettings>

namespace DevLogin {

QString Group(int nKind)
{
    switch (nKind) {
    case 1:
        return QStringLiteral("DecoderUserInfo");
    case 8:
        return QStringLiteral("AccessUserInfo");
    default:
        return QStringLiteral("EncoderUserInfo");
    }
}

DevLastLogin Read(int nKind)
{
    DevLastLogin login;
    QSettings ini(DevSearchConfig::ConfigFile(), QSettings::IniFormat);
    ini.beginGroup(Group(nKind));
    login.strUser = ini.value(QStringLiteral("User")).toString();
    const QString stored = ini.value(QStringLiteral("Password")).toString();
    ini.endGroup();
    if (stored.isEmpty())
        return login;
    std::string plain;
    if (CCommonUtil::ClearTextDecrypt(stored.toUtf8().toStdString(), plain) != 0) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("The remembered device password of [%1] could not be read").arg(Group(nKind)));
        return login;
    }
    login.strPassword = QString::fromUtf8(plain.c_str());
    login.bRemembered = true;
    return login;
}

bool Save(int nKind, const QString& strUser, const QString& strPassword, bool bRemember)
{
    return SettingsFile::Write(DevSearchConfig::ConfigFile(), [&](QSettings& ini) {
        ini.beginGroup(Group(nKind));
        ini.setValue(QStringLiteral("User"), strUser);
        const std::string sealed = bRemember ? CCommonUtil::ClearTextEncrypt(strPassword.toUtf8().toStdString()) : std::string();
        if (bRemember && !strPassword.isEmpty() && sealed.empty()) {
            // Never fall back to keeping it readable.
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("A device password could not be sealed; it is not remembered"));
            ini.remove(QStringLiteral("Password"));
        } else if (bRemember) {
            ini.setValue(QStringLiteral("Password"), QString::fromUtf8(sealed.c_str()));
        } else {
            ini.remove(QStringLiteral("Password"));
        }
        ini.endGroup();
    });
}

} // namespace DevLogin
