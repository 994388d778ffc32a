#include "theme_files.h"

#include "style_sheet.h"
#include "syslog.h"
#include "user_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>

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
    const QString sourceDir = strModuleDir + QStringLiteral("res/custom_pic/") + strSkin + QLatin1Char('/');
    const QString target = QDir(strTargetDir).absolutePath() + QLatin1Char('/');
    QDir().mkpath(target);
    const QStringList entries = QDir(sourceDir).entryList();
    for (const QString& name : entries) {
        if (!name.contains(QLatin1String(".svg"), Qt::CaseSensitive))
            continue;
        QFile source(sourceDir + name);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
            SYS_LOG(4, QStringLiteral("svg image open(read):%1 failed").arg(name));
            continue;
        }
        QString text = QString::fromUtf8(source.readAll());
        styles.ReplaceColor(text);
        // Written aside and renamed over the old copy: a client painting the
        // picture at that moment never reads it half written.
        QSaveFile copy(target + name);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Text) || copy.write(text.toUtf8()) < 0 || !copy.commit()) {
            SYS_LOG(4, QStringLiteral("svg image copy:%1 failed").arg(name));
            continue;
        }
        QFile::setPermissions(target + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

} // namespace ThemeFiles
