#pragma once
// A CSV file as a spreadsheet keeps it: LibreOffice Calc (headless, from
// the optional package libreoffice-calc-nogui) opens the file as UTF-8 CSV,
// saves it as a workbook and saves that back as CSV, which the writer's own
// reader then reads. What Calc turned into numbers comes back as Calc shows
// them.

#include "framework/csvreader.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

namespace Spreadsheet {

inline QString Tool() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

// The records Calc saves back; empty with the reason in strWhy when it could not.
inline QList<QStringList> RoundTrip(const QString& strCsv, QString& strWhy)
{
    const QString tool = Tool();
    if (tool.isEmpty()) {
        strWhy = QStringLiteral("soffice is not installed");
        return {};
    }
    QTemporaryDir work;
    const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    auto convert = [&](const QString& strFilter, const QStringList& listIn, const QString& strFile, const QString& strOut) {
        QProcess proc;
        QStringList args{QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"), QStringLiteral("--norestore")};
        args << listIn << QStringLiteral("--convert-to") << strFilter << QStringLiteral("--outdir") << strOut << strFile;
        proc.start(tool, args);
        if (!proc.waitForFinished(180000) || proc.exitCode() != 0) {
            strWhy = QStringLiteral("soffice failed: %1").arg(QString::fromLocal8Bit(proc.readAllStandardError()));
            return false;
        }
        return true;
    };
    const QString base = QFileInfo(strCsv).completeBaseName();
    const QString book = work.filePath(QStringLiteral("book"));
    const QString back = work.filePath(QStringLiteral("back"));
    // Comma, double quote, UTF-8, from the first line: as a user opens it.
    if (!convert(QStringLiteral("xlsx"), {QStringLiteral("--infilter=CSV:44,34,76,1")}, strCsv, book)
        || !convert(QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), {}, book + QLatin1Char('/') + base + QStringLiteral(".xlsx"),
                    back))
        return {};
    QFile file(back + QLatin1Char('/') + base + QStringLiteral(".csv"));
    if (!file.open(QIODevice::ReadOnly)) {
        strWhy = QStringLiteral("Calc wrote no file");
        return {};
    }
    // Calc writes UTF-8 without a byte-order mark: read as such.
    QByteArray bytes = file.readAll();
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        bytes.prepend("\xEF\xBB\xBF");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(&buffer);
    QList<QStringList> rows;
    QStringList fields;
    while (reader.ReadRecord(fields))
        rows << fields;
    return rows;
}

} // namespace Spreadsheet
