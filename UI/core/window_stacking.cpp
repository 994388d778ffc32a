#include "window_stacking.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

namespace {

class RaiseOnShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::Show || !pWatched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(pWatched);
        bool activate = false;
        if (!window->isWindow() || !WindowStacking::RaisesOnShow(window, &activate))
            return false;
        KeepPlace(window);
        KeepWithOwner(window);
        // Platforms without stacking (offscreen) only warn about a raise.
        if (CanRaise())
            window->raise();
        // A window shown while a question waits (one brought back from the
        // task bar) leaves the question above it and with the focus.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != window && !window->isModal() && modal->isVisible() && !IsInside(window, modal)) {
            if (CanRaise())
                modal->raise();
            modal->activateWindow();
            return false;
        }
        if (activate)
            window->activateWindow();
        return false;
    }

private:
    // Qt centres a dialog over its parent but leaves the position to the
    // window manager, which puts it where its own rules say (the screen's
    // corner): the place Qt or the dialog chose is made the dialog's own
    // before it maps.
    static void KeepPlace(QWidget* pWindow)
    {
        QWindow* handle = pWindow->windowHandle();
        if (handle && qobject_cast<QDialog*>(pWindow) && CanRaise())
            handle->setPosition(pWindow->geometry().topLeft());
    }
    // A window belongs to the window its parent widget is in now: a panel
    // made while its page was not yet in the main window would stay
    // transient for a window that is gone or hidden, and the window manager
    // would stack it under the main window.
    static void KeepWithOwner(QWidget* pWindow)
    {
        QWindow* handle = pWindow->windowHandle();
        QWidget* parent = pWindow->parentWidget();
        QWindow* owner = parent ? parent->window()->windowHandle() : nullptr;
        if (handle && owner && owner != handle && handle->transientParent() != owner)
            handle->setTransientParent(owner);
    }
    static bool CanRaise()
    {
        static const bool s_can = QGuiApplication::platformName() != QLatin1String("offscreen")
                                  && QGuiApplication::platformName() != QLatin1String("minimal");
        return s_can;
    }
    // True when pWindow belongs to pOwner (is it, or one of its windows).
    static bool IsInside(const QWidget* pWindow, const QWidget* pOwner)
    {
        for (const QWidget* w = pWindow; w; w = w->parentWidget())
            if (w == pOwner)
                return true;
        return false;
    }
};

void Install()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    qApp->installEventFilter(new RaiseOnShow(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)

namespace WindowStacking {

bool RaisesOnShow(const QWidget* pWindow, bool* pActivate)
{
    *pActivate = false;
    switch (pWindow->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
        // A window shown without taking the focus keeps it where it is.
        *pActivate = !pWindow->testAttribute(Qt::WA_ShowWithoutActivating)
                     && !(pWindow->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        return true;
    case Qt::Tool:
        // Floating panels and notes come to the top but leave the focus
        // with the window the user works in.
        return true;
    default:
        // Menus, pop-ups, tool tips and splash screens: Qt places them.
        return false;
    }
}

} // namespace WindowStacking
