#pragma once
// A desktop of the test's own for opening documents: the XDG folders point
// into a temporary folder (restored when the fixture goes), a PDF viewer can
// be installed there, and files handed to the desktop are caught instead of
// opened.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

class DesktopFixture : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;

    DesktopFixture()
    {
        for (const QByteArray& name : Vars())
            if (qEnvironmentVariableIsSet(name.constData()))
                m_saved.insert(name, qgetenv(name.constData()));
        qputenv("XDG_DATA_HOME", Dir(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_DIRS", (Dir(QStringLiteral("sys1")) + QLatin1Char(':') + Dir(QStringLiteral("sys2"))).toUtf8());
        qputenv("XDG_CONFIG_HOME", Dir(QStringLiteral("config")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", Dir(QStringLiteral("etc")).toUtf8());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }
    ~DesktopFixture() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        for (const QByteArray& name : Vars()) {
            if (m_saved.contains(name))
                qputenv(name.constData(), m_saved.value(name));
            else
                qunsetenv(name.constData());
        }
    }

    // A folder of the fake desktop ("home", "sys1", "sys2", "config", "etc").
    QString Dir(const QString& name) const { return m_root.path() + QLatin1Char('/') + name; }
    bool Write(const QString& relative, const QByteArray& content) const
    {
        const QString path = Dir(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
    }
    bool InstallPdfViewer() const
    {
        return Write(QStringLiteral("sys1/applications/viewer.desktop"),
                     "[Desktop Entry]\nType=Application\nExec=viewer %f\nMimeType=application/pdf;\n");
    }

    // The types of the fake desktop's type database (the XDG folders hold
    // the real one no longer): clips by their ".mp4", and folders.
    bool InstallMimeTypes() const
    {
        return Write(QStringLiteral("sys1/mime/packages/clips.xml"),
                     "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">"
                     "<mime-type type=\"video/mp4\"><glob pattern=\"*.mp4\"/></mime-type>"
                     "<mime-type type=\"inode/directory\"/></mime-info>\n");
    }

public slots:
    void open(const QUrl& url) { opened << url; }

private:
    static QList<QByteArray> Vars() { return {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}; }
    QTemporaryDir m_root;
    QHash<QByteArray, QByteArray> m_saved;
};
