#include "theme_files.h"

#include "style_sheet.h"
#include "syslog.h"
#include "user_files.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QFile>
#include <QtCore/QThreadPool>

#include <cstring>

namespace {

// What a filled-in style sheet is made of: the sheet's bytes, its name and
// the colour table. The same key at the next start means the same text.
QByteArray StyleSheetCacheKey(const QByteArray& source, const QString& strQssFile, const StyleSheet& styles)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(source);
    hash.addData(strQssFile.toUtf8());
    for (const auto& kv : styles.Colours()) {
        hash.addData("\0", 1);
        hash.addData(kv.first.data(), int(kv.first.size()));
        hash.addData("\0", 1);
        hash.addData(kv.second.data(), int(kv.second.size()));
    }
    return hash.result();
}

// The cache file holds the key and then the text as UTF-16 in this
// machine's order: read back with one copy, no decoding or replacing.
bool ReadCachedStyleSheet(const QString& strFile, const QByteArray& key, QString& strOut)
{
    QFile cache(strFile);
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || cache.read(key.size()) != key)
        return false;
    const qint64 bytes = cache.size() - key.size();
    if (bytes < 0 || bytes % qint64(sizeof(QChar)) != 0 || bytes > qint64(64) * 1024 * 1024)
        return false;
    QString text(int(bytes / qint64(sizeof(QChar))), Qt::Uninitialized);
    if (cache.read(reinterpret_cast<char*>(text.data()), bytes) != bytes)
        return false;
    strOut = text;
    return true;
}

void WriteCachedStyleSheet(const QString& strFile, const QByteArray& key, const QString& strText)
{
    // Whole or not at all: a copy cut after its key would be read as the sheet.
    // clang-format off
    const QByteArray bytes = key + QByteArray(reinterpret_cast<const char*>(strText.constData()),
                                              int(qint64(strText.size()) * qint64(sizeof(QChar))));
    // clang-format on
    // Beside the GUI thread: the copy is synced to the disk, and a busy disk
    // held the first switch to a skin for hundreds of milliseconds. Until it
    // is there the sheet is filled in again, as without it.
    QThreadPool::globalInstance()->start([strFile, bytes] {
        if (!UserFiles::SaveWhole(strFile, bytes))
            SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Cannot keep the style sheet [%1]").arg(strFile));
    });
}

// The theme's sheet as written, up to a NUL; false when it cannot be read.
bool ReadSource(const QString& strModuleDir, const QString& strQssFile, QByteArray& data)
{
    QFile file(strModuleDir + QStringLiteral("res") + QDir::separator() + strQssFile);
    if (strQssFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    const int nul = data.indexOf('\0');
    if (nul >= 0)
        data.truncate(nul);
    return true;
}

} // namespace

namespace ThemeFiles {

QByteArray StyleSheetKey(const QString& strModuleDir, const QString& strQssFile, const StyleSheet& styles)
{
    QByteArray data;
    if (!ReadSource(strModuleDir, strQssFile, data))
        return QByteArray();
    return StyleSheetCacheKey(data, strQssFile, styles);
}

bool LoadStyleSheetText(const QString& strModuleDir, const QString& strQssFile, const StyleSheet& styles, QString& strOut)
{
    QByteArray data;
    if (!ReadSource(strModuleDir, strQssFile, data))
        return false;
    const QByteArray key = StyleSheetCacheKey(data, strQssFile, styles);
    const QString cacheFile = UserFiles::StyleSheetCacheDir() + QFileInfo(strQssFile).fileName() + QStringLiteral(".cache");
    if (!ReadCachedStyleSheet(cacheFile, key, strOut)) {
        strOut = QString::fromUtf8(data);
        if (strQssFile == QLatin1String("style_white.qss"))
            strOut += QStringLiteral("QTableView::item:selected { background-color:#EAEAEA;}");
        styles.ReplaceColor(strOut);
        WriteCachedStyleSheet(cacheFile, key, strOut);
    }
    UserFiles::UseRecolouredPictures(strOut);
    return true;
}

RecolourResult RecolourSvgPictures(const QString& strModuleDir, const QString& strSkin, const StyleSheet& styles,
                                   const QString& strTargetDir)
{
    RecolourResult result;
    const QString sourceDir = strModuleDir + QStringLiteral("res/custom_pic/") + strSkin + QLatin1Char('/');
    const QString target = QDir(strTargetDir).absolutePath() + QLatin1Char('/');
    QDir().mkpath(target);
    const QStringList entries = QDir(sourceDir).entryList();
    for (const QString& name : entries) {
        if (!name.contains(QLatin1String(".svg"), Qt::CaseSensitive))
            continue;
        QFile source(sourceDir + name);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("svg image open(read):%1 failed").arg(name));
            continue;
        }
        QString text = QString::fromUtf8(source.readAll());
        styles.ReplaceColor(text);
        const QByteArray recoloured = text.toUtf8();
        // A copy that already holds these bytes is kept: most starts find
        // every picture as the last start left it, and rewriting them all
        // (each synced to disk) was a good part of the start-up time.
        QFile existing(target + name);
        if (existing.open(QIODevice::ReadOnly) && existing.size() == recoloured.size() && existing.readAll() == recoloured)
            continue;
        existing.close();
        // Written aside and renamed over the old copy: a client painting the
        // picture at that moment never reads it half written, and a full
        // disk leaves no cut copy. Not synced: the skin's copies are all
        // rewritten at each switch of skin, one sync each stalled the
        // switch, and a copy a crash left cut differs from its source at
        // the next start, which writes it again.
        int error = 0;
        if (!UserFiles::SaveWhole(target + name, recoloured, &error, false)) {
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("svg image copy:%1 failed (%2)").arg(name, QString::fromLocal8Bit(std::strerror(error))));
            ++result.nFailed;
            result.bDiskFull = result.bDiskFull || UserFiles::IsDiskFull(error);
            // A copy of another theme (or one cut by an earlier version)
            // would hide the shipped picture that the search path shows
            // in its place.
            QFile::remove(target + name);
        }
    }
    return result;
}

} // namespace ThemeFiles
