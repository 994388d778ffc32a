#include "Paths.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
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

QString WriteMailPicture(const QString& strKind, long long lId, const QByteArray& data)
{
    const int kRing = 256;
    if (data.isEmpty())
        return QString();
    const QString dir = DataDir() + QStringLiteral("EmailPic/");
    if (!QDir(dir).exists() && !MakePrivateDir(dir))
        return QString();
    const QString path = dir + QStringLiteral("%1_%2.jpg").arg(strKind).arg(lId % kRing);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        return QString();
    return path;
}

bool CopyPrivate(const QString& strSource, const QString& strTarget)
{
    QFile in(strSource);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(strTarget);
    // Created owner-only, before a byte is in it.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    bool ok = out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && in.error() == QFileDevice::NoError && out.flush();
    out.close();
    ok = ok && out.error() == QFileDevice::NoError;
    if (!ok)
        out.remove();
    return ok;
}

bool InsideDataDir(const QString& strPath)
{
    const QString file = QFileInfo(strPath).canonicalFilePath();
    const QString root = QFileInfo(DataDir()).canonicalFilePath();
    return !file.isEmpty() && !root.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

} // namespace Svc
