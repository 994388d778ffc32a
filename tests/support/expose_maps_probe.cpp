// Preloaded into the client by the start-up tests: when the first dialog
// (the login dialog) is exposed, prints which of the client's libraries
// the process has mapped at that moment, and the dialog's accessible name
// (in the language it was built in), the text of the note it shows when
// the stored settings could not be read (empty without one) and the colour
// of its logo panel's left edge (what the skin paints there), as lines
//   exposed: libCorvaneSvc.so libCorvaneUiBase.so ...
//   shown: Login
//   note: The stored settings could not be read. Timeout.
//   logo: #1f6fd1
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>

#include <cstdio>

namespace {

class ExposeMapsProbe : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed())
            return false;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog*>(widget) && widget->windowHandle() == window) {
                qApp->removeEventFilter(this);
                Report(widget);
                break;
            }
        }
        return false;
    }

private:
    static void Report(const QWidget* pDialog)
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        QSet<QString> names;
        if (maps.open(QIODevice::ReadOnly))
            for (const QByteArray& line : maps.readAll().split('\n')) {
                const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
                const QString name = path.section(QLatin1Char('/'), -1);
                if (line.contains('/') && name.startsWith(QStringLiteral("libCorvane")))
                    names << name;
            }
        QStringList sorted = names.values();
        sorted.sort();
        QString note;
        for (const QLabel* label : pDialog->findChildren<QLabel*>(QStringLiteral("lblLoadFailed")))
            if (label->isVisibleTo(pDialog))
                note = label->text();
        QString logo;
        if (auto* panel = pDialog->findChild<QWidget*>(QStringLiteral("oLogoFrm"))) {
            const QImage picture = panel->grab().toImage();
            if (!picture.isNull())
                logo = picture.pixelColor(2, picture.height() / 2).name();
        }
        std::printf("exposed: %s\nshown: %s\nnote: %s\nlogo: %s\n", qPrintable(sorted.join(QLatin1Char(' '))),
                    pDialog->accessibleName().toUtf8().constData(), note.toUtf8().constData(), qPrintable(logo));
        std::fflush(stdout);
    }
};

void InstallExposeMapsProbe()
{
    // Owned by the application, so the leak checker of a sanitizer build
    // does not fail the client at its exit.
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new ExposeMapsProbe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallExposeMapsProbe)
