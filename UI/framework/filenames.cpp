/*
 * Turns outside text into file names and paths, and copies files. PathInside relies on Clean to
 * strip separators from the name, while the suffix is appended as given. PicturesBeside keeps the
 * separators, so it rejects unsuitable parts instead of cleaning them. Only CopyPrivate opens
 * files; the candidates and paths built here are not checked for existence.
 */
#include "filenames.h"

#include <QtCore/QFileInfo>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>

namespace {

bool IsForbidden(QChar c)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // The category test also catches the control characters 0x80 to 0x9F.
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control || forbidden.contains(c);
}

} // namespace

namespace FileNames {

// Separators go first: "../../a.txt" becomes "....a.txt", then "..a.txt", ".a.txt" and finally
// "a.txt". The length limit counts UTF-8 bytes, so 70 characters of three bytes each (210) are cut
// to 66 (198).
QString Clean(const QString& strName, const QString& strFallback)
{
    QString clean;
    clean.reserve(strName.size());
    for (const QChar c : strName) {
        if (!IsForbidden(c))
            clean += c;
    }
    // No parent steps and no hidden or relative names; trailing blanks and
    // dots are not kept by every file system.
    while (clean.contains(QLatin1String("..")))
        clean.replace(QLatin1String(".."), QLatin1String("."));
    while (clean.startsWith(QLatin1Char('.')) || clean.startsWith(QLatin1Char(' ')))
        clean.remove(0, 1);
    while (clean.endsWith(QLatin1Char('.')) || clean.endsWith(QLatin1Char(' ')))
        clean.chop(1);
    // Keep the name within common file-system limits.
    while (clean.toUtf8().size() > 200)
        clean.chop(1);
    // A name made only of dots, blanks or forbidden characters ends up empty here; the fallback is
    // returned as given, without cleaning.
    return clean.isEmpty() ? strFallback : clean;
}

QString PathInside(const QString& strFolder, const QString& strName, const QString& strSuffix)
{
    QString folder = QDir::cleanPath(strFolder);
    return folder + QLatin1Char('/') + Clean(strName) + strSuffix;
}

bool CopyPrivate(const QString& strSource, const QString& strTarget)
{
    QFile in(strSource);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(strTarget);
    // NewOnly makes the open fail on an existing target, and this return comes before the removal
    // below, so that file stays untouched.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // Must stay ahead of the loop, while the file is still empty.
    bool ok = out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        // An empty chunk before the end means a failed read; counting it as failure also keeps the
        // loop from running forever.
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && in.error() == QFileDevice::NoError && out.flush();
    out.close();
    // Closing can still report a write error, so the result is checked once more.
    ok = ok && out.error() == QFileDevice::NoError;
    if (!ok)
        out.remove();
    return ok;
}

QString WithSuffix(const QString& strPath, const QString& strSuffix)
{
    // strSuffix comes without its dot. "report.v2" counts as having a suffix and is returned
    // unchanged.
    if (strPath.isEmpty() || strSuffix.isEmpty() || !QFileInfo(strPath).suffix().isEmpty())
        return strPath;
    return strPath + QLatin1Char('.') + strSuffix;
}

// For "C:\out\a.jpg" the three-part tail is dropped because of its colon, which leaves
// "out/a.jpg", "a.jpg", "Image/a.jpg" and "VehicleImage/a.jpg", in that order.
QStringList PicturesBeside(const QString& strCsvFolder, const QString& strWritten)
{
    const QString folder = QDir::cleanPath(QDir(strCsvFolder).absolutePath());
    QStringList parts = QString(strWritten).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList candidates;
    auto add = [&](const QStringList& tail) {
        for (const QString& part : tail)
            if (part == QLatin1String("..") || part == QLatin1String(".") || part.contains(QLatin1Char(':')))
                return;
        // The prefix is compared with its slash, so "/data2/a.jpg" would not pass as lying in
        // "/data". A path found twice, as when "Image/a.jpg" was written, is listed once.
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + tail.join(QLatin1Char('/')));
        if (path.startsWith(folder + QLatin1Char('/')) && !candidates.contains(path))
            candidates << path;
    };
    if (parts.isEmpty())
        return candidates;
    // The picture folder, a dated folder below it and the name: three parts at most.
    for (int n = std::min<int>(3, parts.size()); n >= 1; --n)
        add(parts.mid(parts.size() - n));
    for (const char* sub : {"Image", "VehicleImage"})
        add({QLatin1String(sub), parts.last()});
    return candidates;
}

} // namespace FileNames
