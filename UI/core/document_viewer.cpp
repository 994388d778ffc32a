/*
 * Finds the programs for a MIME type by reading the desktop's own files, and hands a document over
 * once one is found. Viewers does the search through Values, a small line parser for desktop files
 * and mimeapps.list; PdfViewers, CanOpen and Open rest on it. Nothing is cached, so a program
 * installed meanwhile is seen at the next call, at the price of reading the files again. Open
 * returns at the first check that fails, which is how the caller learns the reason.
 */
#include "document_viewer.h"

#include "syslog.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace {

const QLatin1String kPdfType("application/pdf");

QStringList EnvDirs(const char* szName, const QString& strDefault)
{
    const QString value = qEnvironmentVariable(szName);
    return (value.isEmpty() ? strDefault : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QStringList ApplicationDirs()
{
    // XDG_DATA_HOME names a single folder, so just the first part is taken; value(0) also copes
    // with an empty list.
    QStringList dirs{EnvDirs("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share")).value(0)};
    dirs += EnvDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (QString& dir : dirs)
        dir += QStringLiteral("/applications");
    return dirs;
}

// The value lists of the keys of one group of a desktop file or mimeapps.list.
QStringList Values(const QString& strFile, const QStringList& groups, const QString& strKey)
{
    // A file that is missing or unreadable counts as one without values, so callers can pass every
    // possible place without checking first.
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList values;
    QString group;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        // Trimming lets the group name be cut out by position: "[Desktop Entry]" has 15
        // characters, and the 13 from index 1 are the name. A key line is split at its first
        // equals sign, so "MimeType=a/b;c/d;" gives a/b and c/d, without an empty last part.
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('[')))
            group = line.mid(1, line.size() - 2);
        else if (groups.contains(group) && line.section(QLatin1Char('='), 0, 0).trimmed() == strKey)
            values += line.section(QLatin1Char('='), 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return values;
}

// Hidden=true marks a desktop entry as deleted, so its program must not count although the file is
// there.
bool Hidden(const QString& strDesktopFile)
{
    return Values(strDesktopFile, {QStringLiteral("Desktop Entry")}, QStringLiteral("Hidden"))
        .contains(QStringLiteral("true"));
}

} // namespace

namespace DocumentViewer {

QStringList PdfViewers()
{
    return Viewers(kPdfType);
}

bool CanOpen(const QString& strPath)
{
    // A file of unknown type is reported as application/octet-stream, which is removed below, so
    // the answer for it is false.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(strPath);
    QStringList types{type.name()};
    types += type.allAncestors();
    // Everything derives from these; a program for them opens nothing in particular.
    types.removeAll(QStringLiteral("application/octet-stream"));
    for (const QString& name : types)
        if (!Viewers(name).isEmpty())
            return true;
    return false;
}

QStringList Viewers(const QString& strMimeType)
{
    const QStringList appDirs = ApplicationDirs();
    // A set, because the same entry can turn up in several folders and again among the
    // associations.
    QSet<QString> found;
    // Desktop entries that say they open the type.
    for (const QString& dir : appDirs) {
        QDirIterator it(dir, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (Values(file, {QStringLiteral("Desktop Entry")}, QStringLiteral("MimeType")).contains(strMimeType)
                && !Hidden(file))
                found.insert(QFileInfo(file).fileName());
        }
    }
    // Associations the user or the system made for the type.
    QStringList lists;
    for (const QString& dir : EnvDirs("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"))
                                  + EnvDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")) + appDirs)
        lists << dir + QStringLiteral("/mimeapps.list");
    // An association may outlive its program, so an entry counts only if its desktop file is found
    // in an application folder.
    for (const QString& list : lists)
        for (const QString& entry : Values(list, {QStringLiteral("Default Applications"), QStringLiteral("Added Associations")},
                                           strMimeType))
            for (const QString& dir : appDirs)
                if (QFileInfo::exists(dir + QLatin1Char('/') + entry) && !Hidden(dir + QLatin1Char('/') + entry))
                    found.insert(entry);
    // The order of a QSet is not fixed; sorting gives the same list each time.
    QStringList viewers = found.values();
    viewers.sort();
    return viewers;
}

Result Open(const QString& strPath)
{
    if (!QFileInfo(strPath).isFile()) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Document not found [%1]").arg(strPath));
        return Result::NoFile;
    }
    // Asked before the desktop is, because its opener can start without a viewer and fail unseen,
    // which would come back as Opened.
    if (PdfViewers().isEmpty()) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("No PDF viewer for [%1]").arg(strPath));
        return Result::NoViewer;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(strPath))) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Desktop could not open [%1]").arg(strPath));
        return Result::Failed;
    }
    return Result::Opened;
}

} // namespace DocumentViewer
