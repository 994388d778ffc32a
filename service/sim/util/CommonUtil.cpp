#include "CommonUtil.h"
#include "AddressText.h"

#include "../core/Crypto.h"
#include "../core/Log.h"
#include "../core/Paths.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QUrl>

QString CCommonUtil::GetModulePath() { return Svc::ModuleDir(); }

QString CCommonUtil::GetDefaultDataPath() { return Svc::DataDir(); }

void CCommonUtil::ConvertFolderPath(const QString& strPath, QString& strOut)
{
    strOut = QDir::toNativeSeparators(strPath);
}

void CCommonUtil::SelectAssignedFile(const QString& strPath)
{
    const QFileInfo info(strPath);
    if (!info.exists()) {
        SVC_LOG(3, QStringLiteral("File to show does not exist [%1]").arg(strPath));
        return;
    }
    // Ask the desktop's file manager to show the file selected; fall back to
    // opening its folder. Arguments are passed as a list, never through a shell.
    const QString uri = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded);
    const bool shown = QProcess::startDetached(
        QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--dest=org.freedesktop.FileManager1"), QStringLiteral("--type=method_call"),
         QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1.ShowItems"),
         QStringLiteral("array:string:") + uri, QStringLiteral("string:")});
    if (!shown)
        QProcess::startDetached(QStringLiteral("xdg-open"), {info.isDir() ? info.absoluteFilePath() : info.absolutePath()});
}

// Empty for an empty text, and when the installation's key cannot be used:
// a caller with a non-empty text then stores nothing.
std::string CCommonUtil::ClearTextEncrypt(const std::string& strPlain)
{
    std::string sealed;
    Svc::Crypto::Seal(strPlain, sealed);
    return sealed;
}

std::string CCommonUtil::ClearTextDecrypt(const std::string& strStored)
{
    std::string plain;
    if (!Svc::Crypto::Open(strStored, plain))
        SVC_LOG(3, QStringLiteral("A stored secret could not be read"));
    return plain;
}

namespace {
// The transport form of a user password has a prefix of its own, so that a
// stored secret of another kind is never taken for one.
const char kPasswordForm[] = "pw1:";
// What Encrypt gives when it cannot seal: a form no Decrypt opens, so a
// password never turns into an empty one on its way to the service.
const char kUnsealed[] = "pw1:!";
} // namespace

std::string CCommonUtil::Encrypt(const std::string& strPlain)
{
    if (strPlain.empty())
        return std::string();
    std::string sealed;
    if (Svc::Crypto::Seal(strPlain, sealed) != 0 || sealed.empty()) {
        SVC_LOG(4, QStringLiteral("A password could not be sealed"));
        return kUnsealed;
    }
    return kPasswordForm + sealed;
}

std::string CCommonUtil::Decrypt(const std::string& strStored)
{
    std::string plain;
    if (strStored.empty())
        return plain;
    if (strStored.compare(0, sizeof(kPasswordForm) - 1, kPasswordForm) != 0
        || !Svc::Crypto::Open(strStored.substr(sizeof(kPasswordForm) - 1), plain) || plain.empty()) {
        SVC_LOG(3, QStringLiteral("A password form could not be read"));
        return std::string();
    }
    return plain;
}

unsigned int CCommonUtil::ToULongIp(const std::string& strIp)
{
    unsigned int value = 0;
    return AddressText::ParseIpv4(strIp, value) ? value : 0;
}
