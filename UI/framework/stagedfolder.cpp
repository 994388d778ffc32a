#include "stagedfolder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QUuid>

#include "CommonUtil.h"

#include <mutex>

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

// The staging folders open now, in a list of the data folder, so that the
// next start finds those of a killed run wherever they were made.
std::mutex g_journalMutex;
// Those of this process open now (a process id may come again after a kill).
QSet<QString>& OpenHere()
{
    static QSet<QString> open;
    return open;
}

QString JournalPath()
{
    const QString data = CCommonUtil::GetDefaultDataPath();
    return data.isEmpty() ? QString() : data + QStringLiteral("export-staging.list");
}

QStringList ReadJournal(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void WriteJournal(const QString& strPath, const QStringList& listFolders)
{
    if (listFolders.isEmpty()) {
        QFile::remove(strPath);
        return;
    }
    QSaveFile file(strPath);
    if (file.open(QIODevice::WriteOnly)) {
        file.write((listFolders.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        file.commit();
    }
}

void Journal(const QString& strFolder, bool bAdd)
{
    std::lock_guard<std::mutex> lock(g_journalMutex);
    const QString path = JournalPath();
    if (path.isEmpty())
        return;
    if (bAdd)
        OpenHere().insert(strFolder);
    else
        OpenHere().remove(strFolder);
    if (bAdd) {
        // Appended in one write: a kill right after it leaves the line whole.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write((strFolder + QLatin1Char('\n')).toUtf8());
        return;
    }
    QStringList folders = ReadJournal(path);
    if (folders.removeAll(strFolder) > 0)
        WriteJournal(path, folders);
}

} // namespace

void StagedFolder::RemoveLeftovers()
{
    std::lock_guard<std::mutex> lock(g_journalMutex);
    const QString path = JournalPath();
    if (path.isEmpty())
        return;
    // Only what a staging folder is named: nothing else that a changed
    // list could point at is removed.
    static const QRegularExpression staging(QStringLiteral("^\\..+\\.partial-(\\d+)-[0-9a-f]{8}$"));
    QStringList kept;
    for (const QString& folder : ReadJournal(path)) {
        const QRegularExpressionMatch m = staging.match(QFileInfo(folder).fileName());
        if (!m.hasMatch() || !QDir::isAbsolutePath(folder))
            continue;
        const qint64 pid = m.captured(1).toLongLong();
        // Another process still running, or this one, keeps what it has open.
        const bool mine = pid == QCoreApplication::applicationPid();
        if ((mine && OpenHere().contains(folder)) || (!mine && !ProcessGone(pid))) {
            kept << folder;
            continue;
        }
        if (QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink())
            QDir(folder).removeRecursively();
    }
    WriteJournal(path, kept);
}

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
    Journal(m_strStaging, true);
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
    if (!m_strStaging.isEmpty()) {
        QDir(m_strStaging).removeRecursively();
        Journal(m_strStaging, false);
    }
    m_strStaging.clear();
}
