// The service's picture folders and the listing of the pictures in a folder.
#include "CommonUtil.h"

#include "../core/Paths.h"

#include <QtCore/QDir>

namespace {

QString EnsureFolder(const QString& strPath)
{
    QDir().mkpath(strPath);
    return strPath;
}

} // namespace

QString CCommonUtil::GetPicTempDir()
{
    return EnsureFolder(Svc::DataDir() + QStringLiteral("pic/"));
}

QString CCommonUtil::GetLitPicTempDir()
{
    return EnsureFolder(Svc::DataDir() + QStringLiteral("pic/lit/"));
}

void CCommonUtil::FindPicFilesInDir(const QString& strDir, QStringList& listFile)
{
    listFile.clear();
    if (strDir.isEmpty())
        return;
    // Names only, of regular picture files directly in the folder; links are
    // not followed, so nothing outside the folder is listed.
    static const QStringList kPatterns = {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                                          QStringLiteral("*.bmp")};
    QDir dir(strDir);
    listFile = dir.entryList(kPatterns, QDir::Files | QDir::NoSymLinks | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}
