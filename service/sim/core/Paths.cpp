#include "Paths.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <dlfcn.h>

namespace Svc {

bool MakePrivateDir(const QString& strPath)
{
    QDir dir(strPath);
    if (!dir.exists() && !QDir().mkpath(strPath))
        return false;
    QFile::setPermissions(strPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

QString DataDir()
{
    QString path = qEnvironmentVariable("CORVANE_DATA_DIR");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/corvane");
    path = QDir::cleanPath(QDir(path).absolutePath());
    if (!QFileInfo::exists(path))
        MakePrivateDir(path);
    return path + QLatin1Char('/');
}

QString ModuleDir()
{
    static const QString dir = [] {
        Dl_info info;
        if (dladdr(reinterpret_cast<void*>(&ModuleDir), &info) && info.dli_fname)
            return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QLatin1Char('/');
        return QDir::currentPath() + QLatin1Char('/');
    }();
    return dir;
}

} // namespace Svc
