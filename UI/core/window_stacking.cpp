#include "window_stacking.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

class RaiseOnShow : public QObject
{
public:
    using QObject::QObject;
    friend bool WindowStacking::RequestIconic(QWidget* pWindow);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // When X moved it, and when it takes the keyboard (the manager has
        // placed it by then).
        if (((pEvent->type() == QEvent::Move && pEvent->spontaneous()) || pEvent->type() == QEvent::WindowActivate)
            && pWatched->isWidgetType())
            KeepTruePosition(static_cast<QWidget*>(pWatched));
        if (pEvent->type() != QEvent::Show || !pWatched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(pWatched);
        bool activate = false;
        if (!window->isWindow() || !WindowStacking::RaisesOnShow(window, &activate))
            return false;
        KeepPlace(window);
        KeepWithOwner(window);
        // Platforms without stacking (offscreen) only warn about a raise.
        // A window manager stacks a window that maps on top itself; raised
        // by the client meanwhile, the window was left by Qt believing it
        // at the screen's origin, and every list, menu and picker it opened
        // appeared there (a screen away from it on a 4K display).
        if (CanRaise() && !WindowManagerRuns())
            RaiseWhenExposed(window);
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
    // The client's own connection to the X server, for what Qt does not
    // say; null off X.
    static xcb_connection_t* Connection()
    {
        static xcb_connection_t* const s_c = []() -> xcb_connection_t* {
            if (QGuiApplication::platformName() != QLatin1String("xcb"))
                return nullptr;
            xcb_connection_t* c = xcb_connect(nullptr, nullptr);
            if (c && xcb_connection_has_error(c)) {
                xcb_disconnect(c);
                c = nullptr;
            }
            return c;
        }();
        return s_c;
    }
    // Asked once: a window manager names its check window on the root
    // window, and on that window itself.
    static bool WindowManagerRuns()
    {
        static const bool s_runs = [] {
            xcb_connection_t* c = Connection();
            if (!c)
                return false;
            const char kName[] = "_NET_SUPPORTING_WM_CHECK";
            xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof(kName) - 1, kName), nullptr);
            auto windowOf = [c, atom](xcb_window_t w) -> xcb_window_t {
                xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
                xcb_window_t found = 0;
                if (r && r->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(r) >= int(sizeof(xcb_window_t)))
                    found = *static_cast<xcb_window_t*>(xcb_get_property_value(r));
                free(r);
                return found;
            };
            bool runs = false;
            if (atom && atom->atom != XCB_ATOM_NONE) {
                const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
                const xcb_window_t check = windowOf(root);
                runs = check && windowOf(check) == check;
            }
            free(atom);
            return runs;
        }();
        return s_runs;
    }
    // Under a window manager, the position X reports when the manager
    // takes a window in can be where the window sat in the manager's frame
    // (the screen's origin), and no later report corrects it: Qt then
    // places every list, menu and picker of the window there. A window Qt
    // sees moved is asked of the X server; when it lies elsewhere, a request
    // to stay where it is makes the manager report the true place.
    static void KeepTruePosition(QWidget* pWindow)
    {
        if (!pWindow->isWindow() || !pWindow->testAttribute(Qt::WA_WState_Created) || !WindowManagerRuns())
            return;
        QWindow* handle = pWindow->windowHandle();
        xcb_connection_t* c = Connection();
        if (!handle || !handle->isVisible() || !c)
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_translate_coordinates_reply_t* r =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, xcb_window_t(pWindow->winId()), root, 0, 0), nullptr);
        if (!r)
            return;
        const QPoint onScreen = QPoint(r->dst_x, r->dst_y) / qMax(1.0, handle->devicePixelRatio());
        free(r);
        // A pixel apart is the rounding of a scaled screen.
        if ((onScreen - handle->position()).manhattanLength() > 1)
            handle->setPosition(onScreen);
    }
    static void RaiseWhenExposed(QWidget* pWindow)
    {
        QWindow* handle = pWindow->windowHandle();
        if (!handle)
            return;
        auto* watch = new ExposeWatch(pWindow);
        handle->installEventFilter(watch);
    }
    // Raises its window at the window's first exposure, then goes.
    class ExposeWatch : public QObject
    {
    public:
        explicit ExposeWatch(QWidget* pWindow) : QObject(pWindow), m_pWindow(pWindow) {}

    protected:
        bool eventFilter(QObject* pWatched, QEvent* pEvent) override
        {
            if (pEvent->type() == QEvent::Expose && static_cast<QWindow*>(pWatched)->isExposed()) {
                pWatched->removeEventFilter(this);
                if (m_pWindow->isVisible())
                    m_pWindow->raise();
                deleteLater();
            }
            return false;
        }

    private:
        QWidget* m_pWindow;
    };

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

bool RequestIconic(QWidget* pWindow)
{
    xcb_connection_t* c = RaiseOnShow::Connection();
    if (!c || !RaiseOnShow::WindowManagerRuns() || !pWindow->isWindow() || !pWindow->internalWinId())
        return false;
    const char kName[] = "WM_CHANGE_STATE";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(kName) - 1, kName), nullptr);
    if (!atom)
        return false;
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(pWindow->internalWinId());
    message.type = atom->atom;
    message.data.data32[0] = 3; // IconicState
    free(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    return true;
}

} // namespace WindowStacking
