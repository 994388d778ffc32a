#pragma once
// What ffprobe, the tool people check video files with, says of a file: its
// container, video codec, frame size and rate, and duration.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>

struct VideoProbe
{
    bool bAvailable = false; // ffprobe is installed
    bool bRead = false;      // and read the file
    QString strFormat;       // "mov,mp4,m4a,3gp,3g2,mj2", "mpegts"
    QString strCodec;        // "h264", "mpeg4"
    int nWidth = 0;
    int nHeight = 0;
    double dFps = 0;
    // The stream's own average rate: 0 where it names none (avg_frame_rate 0/0).
    double dAvgFps = 0;
    double dDuration = 0;
    QString strError;

    static VideoProbe Of(const QString& strPath)
    {
        VideoProbe p;
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        if (tool.isEmpty())
            return p;
        p.bAvailable = true;
        QProcess proc;
        proc.start(tool, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"), QStringLiteral("json"),
                          QStringLiteral("-show_format"), QStringLiteral("-show_streams"), strPath});
        if (!proc.waitForFinished(60000) || proc.exitCode() != 0) {
            p.strError = QString::fromLocal8Bit(proc.readAllStandardError());
            return p;
        }
        const QJsonObject root = QJsonDocument::fromJson(proc.readAllStandardOutput()).object();
        const QJsonObject format = root.value(QStringLiteral("format")).toObject();
        p.strFormat = format.value(QStringLiteral("format_name")).toString();
        p.dDuration = format.value(QStringLiteral("duration")).toString().toDouble();
        for (const QJsonValue& v : root.value(QStringLiteral("streams")).toArray()) {
            const QJsonObject s = v.toObject();
            if (s.value(QStringLiteral("codec_type")).toString() != QLatin1String("video"))
                continue;
            p.strCodec = s.value(QStringLiteral("codec_name")).toString();
            p.nWidth = s.value(QStringLiteral("width")).toInt();
            p.nHeight = s.value(QStringLiteral("height")).toInt();
            // The average rate where the container gives one, else the rate the timestamps show.
            const QStringList avg = s.value(QStringLiteral("avg_frame_rate")).toString().split(QLatin1Char('/'));
            if (avg.size() == 2 && avg.at(1).toDouble() > 0)
                p.dAvgFps = avg.at(0).toDouble() / avg.at(1).toDouble();
            for (const char* key : {"avg_frame_rate", "r_frame_rate"}) {
                const QStringList rate = s.value(QLatin1String(key)).toString().split(QLatin1Char('/'));
                if (p.dFps <= 0 && rate.size() == 2 && rate.at(1).toDouble() > 0)
                    p.dFps = rate.at(0).toDouble() / rate.at(1).toDouble();
            }
        }
        p.bRead = !p.strCodec.isEmpty();
        return p;
    }

    // What a full decode of every picture (ffmpeg -v error -i f -f null -)
    // reports: empty for a clean file; "ffmpeg is not installed" without it.
    static QString DecodeErrors(const QString& strPath)
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (tool.isEmpty())
            return QStringLiteral("ffmpeg is not installed");
        QProcess proc;
        proc.start(tool, {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), strPath,
                          QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
        if (!proc.waitForFinished(120000))
            return QStringLiteral("ffmpeg did not finish");
        const QString errors = QString::fromLocal8Bit(proc.readAllStandardError()).trimmed();
        if (proc.exitCode() != 0 && errors.isEmpty())
            return QStringLiteral("ffmpeg failed with %1").arg(proc.exitCode());
        return errors;
    }
};
