#include "CommonUtil.h"

#include "../core/Crypto.h"
#include "../core/Log.h"
#include "../core/Paths.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtNetwork/QHostAddress>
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

unsigned int CCommonUtil::ToULongIp(const std::string& strIp)
{
    const QHostAddress address(QString::fromStdString(strIp));
    bool ok = false;
    const quint32 value = address.toIPv4Address(&ok);
    return ok ? value : 0;
}
