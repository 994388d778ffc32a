// Prints "exposed" the first time a dialog's window is exposed, then closes
// the dialog so the program ends through its normal path.
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <cstdio>

namespace {

class ExposeProbe : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_done || event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed())
            return false;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (dialog && widget->windowHandle() == window) {
                m_done = true;
                std::printf("exposed\n");
                std::fflush(stdout);
                QTimer::singleShot(0, dialog, &QDialog::reject);
                break;
            }
        }
        return false;
    }

private:
    bool m_done = false;
};

void InstallProbe()
{
    QCoreApplication::instance()->installEventFilter(new ExposeProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
