#include "theme_files.h"

#include "style_sheet.h"
#include "syslog.h"
#include "user_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace ThemeFiles {

bool LoadStyleSheetText(const QString& strModuleDir, const QString& strQssFile, const StyleSheet& styles, QString& strOut)
{
    QFile file(strModuleDir + QStringLiteral("res") + QDir::separator() + strQssFile);
    if (strQssFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    const int nul = data.indexOf('\0');
    if (nul >= 0)
        data.truncate(nul);
    strOut = QString::fromUtf8(data);
    if (strQssFile == QLatin1String("style_white.qss"))
        strOut += QStringLiteral("QTableView::item:selected { background-color:#EAEAEA;}");
    styles.ReplaceColor(strOut);
    UserFiles::UseRecolouredPictures(strOut);
    return true;
}

void RecolourSvgPictures(const QString& strModuleDir, const QString& strSkin, const StyleSheet& styles,
                         const QString& strTargetDir)
{
    const QString source = strModuleDir + QStringLiteral("res/custom_pic/") + strSkin + QLatin1Char('/');
    const QString target = QDir(strTargetDir).absolutePath() + QLatin1Char('/');
    QDir().mkpath(target);
    const QStringList entries = QDir(source).entryList();
    for (const QString& name : entries) {
        if (!name.contains(QLatin1String(".svg"), Qt::CaseSensitive))
            continue;
        const QString copy = target + name;
        if (QFile::exists(copy))
            QFile::remove(copy);
        if (!QFile::copy(source + name, copy)) {
            SYS_LOG(4, QStringLiteral("svg image copy:%1 failed").arg(name));
            continue;
        }
        // A copy of a read-only installed picture must still be writable.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile file(copy);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            // Keep the plain copy rather than emptying it.
            SYS_LOG(4, QStringLiteral("svg image open(read):%1 failed").arg(name));
            continue;
        }
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        styles.ReplaceColor(text);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            SYS_LOG(4, QStringLiteral("svg image open(write):%1 failed").arg(name));
            continue;
        }
        file.write(text.toUtf8());
        file.close();
    }
}

} // namespace ThemeFiles
