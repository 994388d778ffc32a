#include "stagedfolder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>

#include <sys/types.h>
#include <csignal>
#include <cerrno>
#include <cstdio>

namespace {

// ".<final name>.partial-<pid>-<unique>"
QString Prefix(const QString& strFinalName)
{
    return QLatin1Char('.') + strFinalName + QStringLiteral(".partial-");
}

bool ProcessGone(qint64 nPid)
{
    return nPid > 0 && ::kill(static_cast<pid_t>(nPid), 0) != 0 && errno == ESRCH;
}

// Staging folders of exports whose process is gone.
void RemoveStale(const QDir& parent, const QString& strFinalName)
{
    const QString prefix = Prefix(strFinalName);
    for (const QString& name : parent.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = name.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        if (ok && ProcessGone(pid))
            QDir(parent.filePath(name)).removeRecursively();
    }
}

} // namespace

StagedFolder::~StagedFolder()
{
    Cancel();
}

bool StagedFolder::Open(const QString& strFinal)
{
    Cancel();
    const QFileInfo final(strFinal);
    QDir parent = final.absoluteDir();
    RemoveStale(parent, final.fileName());
    const QString name = Prefix(final.fileName()) + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')
                         + QUuid::createUuid().toString(QUuid::Id128).left(8);
    if (!parent.mkdir(name))
        return false;
    m_strFinal = final.absoluteFilePath();
    m_strStaging = parent.filePath(name);
    return true;
}

bool StagedFolder::Commit()
{
    if (m_strStaging.isEmpty())
        return false;
    bool ok = QDir().mkpath(m_strFinal);
    const QDir staging(m_strStaging);
    const QDir final(m_strFinal);
    QDirIterator it(m_strStaging, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (ok && it.hasNext()) {
        const QString from = it.next();
        const QString to = final.filePath(staging.relativeFilePath(from));
        ok = QDir().mkpath(QFileInfo(to).path());
        // rename(2) replaces a picture of the same name in one step.
        ok = ok && std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    }
    Cancel();
    return ok;
}

QString StagedFolder::FinalPath(const QString& strStaged) const
{
    if (m_strStaging.isEmpty())
        return strStaged;
    return QDir::cleanPath(QDir(m_strFinal).filePath(QDir(m_strStaging).relativeFilePath(strStaged)));
}

void StagedFolder::Cancel()
{
    if (!m_strStaging.isEmpty())
        QDir(m_strStaging).removeRecursively();
    m_strStaging.clear();
}
