#include "window_stacking.h"

#include "core/screenplace.h"

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

class PressOnBlockedWindow;
class KeyboardBack;

class RaiseOnShow : public QObject
{
public:
    using QObject::QObject;
    friend class PressOnBlockedWindow;
    friend class KeyboardBack;
    friend bool WindowStacking::RequestIconic(QWidget* pWindow);
    friend bool WindowStacking::WindowManagerRuns();
    friend bool WindowStacking::HeldByWindowManager(const QWidget* pWindow);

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
    // A window manager names its check window on the root window, and on
    // that window itself. Asked again after a while: a session can start
    // the client before its manager, and a manager can be replaced.
    static bool WindowManagerRuns()
    {
        static QElapsedTimer s_asked;
        static bool s_runs = false;
        if (s_asked.isValid() && !s_asked.hasExpired(2000))
            return s_runs;
        s_asked.start();
        s_runs = false;
        xcb_connection_t* c = Connection();
        if (!c)
            return s_runs;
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
        if (atom && atom->atom != XCB_ATOM_NONE) {
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            const xcb_window_t check = windowOf(root);
            s_runs = check && windowOf(check) == check;
        }
        free(atom);
        return s_runs;
    }
    // Under a window manager, the position X reports when the manager
    // takes a window in can be where the window sat in the manager's frame
    // (the screen's origin), and no later report corrects it: Qt then
    // places every list, menu and picker of the window there. A window Qt
    // sees moved is asked of the X server; when it lies elsewhere, a request
    // to stay where it is makes the manager report the true place.
    // Only once the manager has taken the window in: until then the X
    // server has it where it was made, the places the client asked for
    // since still waiting at the manager. Corrected to that place (on a
    // loaded machine, Qt activated the new login dialog first), the dialog
    // was sent to the screen's corner and stayed there.
    static void KeepTruePosition(QWidget* pWindow)
    {
        if (!pWindow->isWindow() || !pWindow->testAttribute(Qt::WA_WState_Created) || !WindowManagerRuns())
            return;
        QWindow* handle = pWindow->windowHandle();
        xcb_connection_t* c = Connection();
        if (!handle || !handle->isVisible() || !c || !InManagersCare(xcb_window_t(pWindow->winId())))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_translate_coordinates_reply_t* r =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, xcb_window_t(pWindow->winId()), root, 0, 0), nullptr);
        if (!r)
            return;
        // In the client's pixels by the screen the window stands on: by the
        // one Qt has it on, a window just moved to the next monitor was
        // sent into the gap between two scaled screens, and from there to
        // the first monitor's corner.
        const QPoint onScreen = ScreenPlace::FromNative(QPoint(r->dst_x, r->dst_y));
        free(r);
        // A pixel apart is the rounding of a scaled screen.
        if ((onScreen - handle->position()).manhattanLength() > 1)
            handle->setPosition(onScreen);
    }
    // The WM_STATE the window manager gave the window: 0 (Withdrawn) when
    // it has none, 1 Normal, 3 Iconic.
    static quint32 WmState(xcb_window_t window)
    {
        xcb_connection_t* c = Connection();
        static const xcb_atom_t s_wmState = [c] {
            const char kName[] = "WM_STATE";
            xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(kName) - 1, kName), nullptr);
            const xcb_atom_t found = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
            free(atom);
            return found;
        }();
        xcb_get_property_reply_t* state = xcb_get_property_reply(c, xcb_get_property(c, 0, window, s_wmState, s_wmState, 0, 2), nullptr);
        quint32 value = 0;
        if (state && state->type != XCB_ATOM_NONE && xcb_get_property_value_length(state) >= 4)
            std::memcpy(&value, xcb_get_property_value(state), sizeof value);
        free(state);
        return value;
    }
    // The window manager has taken the window in and placed it.
    static bool InManagersCare(xcb_window_t window) { return WmState(window) != 0; }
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

    // True when the modal dialog blocks the window, as Qt decides it.
    static bool BlockedBy(const QWidget* pWindow, const QWidget* pModal)
    {
        if (IsInside(pWindow, pModal))
            return false;
        if (pModal->windowModality() == Qt::ApplicationModal)
            return true;
        // Window modal: only the windows it belongs to.
        for (const QWidget* w = pModal->parentWidget(); w; w = w->parentWidget())
            if (w->window() == pWindow)
                return true;
        return false;
    }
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

// A mouse press on a window Qt does not activate itself makes Qt ask the
// window manager to activate that window, even when a modal dialog blocks
// it (the main window beside a question). Qt then hands the focus back to
// the dialog by a second request, which KWin refuses as coming from the
// application: the keyboard stayed with the blocked window, where Qt drops
// every key. Qt drops the press on a blocked window anyway, so it never
// reaches Qt, and the window manager alone decides (KWin keeps the dialog,
// others give it back through Qt).
class PressOnBlockedWindow : public QObject, public QAbstractNativeEventFilter
{
public:
    using QObject::QObject;
    bool nativeEventFilter(const QByteArray& type, void* pMessage, long*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || QApplication::activePopupWidget())
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(pMessage);
        xcb_window_t window = XCB_WINDOW_NONE;
        quint32 button = 0;
        const uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_BUTTON_PRESS) {
            const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
            window = press->event;
            button = press->detail;
        } else if (kind == XCB_GE_GENERIC) {
            // The X input extension's press (Qt's mouse): its type at byte
            // 8, the button at 16, the window at 24.
            const auto* bytes = static_cast<const uint8_t*>(pMessage);
            quint16 evtype = 0;
            std::memcpy(&evtype, bytes + 8, sizeof evtype);
            if (bytes[1] != InputOpcode() || evtype != 4)
                return false;
            std::memcpy(&button, bytes + 16, sizeof button);
            std::memcpy(&window, bytes + 24, sizeof window);
        } else {
            return false;
        }
        // Wheel turns activate nothing.
        if (button >= 4 && button <= 7)
            return false;
        // Also a press on a native child (a video pane) of a blocked window.
        QWidget* target = QWidget::find(window);
        return target && target->isVisible() && RaiseOnShow::BlockedBy(target->window(), modal);
    }

private:
    static uint8_t InputOpcode()
    {
        static const uint8_t s_opcode = [] {
            xcb_connection_t* c = RaiseOnShow::Connection();
            if (!c)
                return uint8_t(0);
            const char kName[] = "XInputExtension";
            xcb_query_extension_reply_t* r =
                xcb_query_extension_reply(c, xcb_query_extension(c, sizeof(kName) - 1, kName), nullptr);
            const uint8_t opcode = r && r->present ? r->major_opcode : 0;
            free(r);
            return opcode;
        }();
        return s_opcode;
    }
};

// A window that hides while it has the keyboard leaves the client without
// a window that has it: offscreen and without a window manager nothing
// takes it back, and under one a window shown and hidden in one turn (the
// progress of a short export) is activated by the late reports of its
// mapping after it hid: X keeps the keyboard on the window it belongs to,
// and Qt sends every key to the hidden one. Such a window hands the
// keyboard back, as a window manager would: to the question still open,
// else to the window it belongs to; unless a window shown since takes it.
class KeyboardBack : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const QEvent::Type type = pEvent->type();
        if ((type != QEvent::Hide && type != QEvent::Show && type != QEvent::WindowActivate) || !pWatched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(pWatched);
        bool takes = false;
        if (!window->isWindow() || !WindowStacking::RaisesOnShow(window, &takes))
            return false;
        if (type == QEvent::Show) {
            if (takes)
                ++m_nShown;
        } else if (type == QEvent::Hide ? HadKeyboard(window) : !window->isVisible()) {
            HandBackLater(window);
        }
        return false;
    }

private:
    // Hidden just now: Qt has let the window go as active, not yet as the
    // one that has the keyboard.
    static bool HadKeyboard(const QWidget* pWindow)
    {
        return pWindow->windowHandle() && QGuiApplication::focusWindow() == pWindow->windowHandle();
    }
    void HandBackLater(QWidget* pHidden)
    {
        QPointer<QWidget> hidden(pHidden);
        const quint64 shown = m_nShown;
        QTimer::singleShot(0, this, [this, hidden, shown] {
            if (!hidden || hidden->isVisible() || m_nShown != shown)
                return;
            const QWidget* active = QApplication::activeWindow();
            if (active && active->isVisible())
                return;
            if (QWidget* heir = Heir(hidden))
                GiveKeyboard(heir);
        });
    }
    static QWidget* Heir(const QWidget* pHidden)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != pHidden && modal->isVisible())
            return modal;
        for (QWidget* w = pHidden->parentWidget(); w; w = w->parentWidget())
            if (w->window()->isVisible())
                return w->window();
        return nullptr;
    }
    static void GiveKeyboard(QWidget* pHeir)
    {
        pHeir->activateWindow();
        // X has the keyboard there already (the window manager gave it
        // back) and tells nothing more: Qt hears it as X would say it.
        xcb_connection_t* c = RaiseOnShow::Connection();
        const auto window = static_cast<xcb_window_t>(pHeir->internalWinId());
        if (!c || !window)
            return;
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const bool there = focus && focus->focus == window;
        free(focus);
        if (!there)
            return;
        xcb_focus_in_event_t in;
        std::memset(&in, 0, sizeof in);
        in.response_type = XCB_FOCUS_IN;
        in.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
        in.event = window;
        in.mode = XCB_NOTIFY_MODE_NORMAL;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_FOCUS_CHANGE, reinterpret_cast<const char*>(&in));
        xcb_flush(c);
    }

    quint64 m_nShown = 0;
};

void Install()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    qApp->installEventFilter(new RaiseOnShow(qApp));
    qApp->installEventFilter(new KeyboardBack(qApp));
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        qApp->installNativeEventFilter(new PressOnBlockedWindow(qApp));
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

bool WindowManagerRuns()
{
    return RaiseOnShow::WindowManagerRuns();
}

bool HeldByWindowManager(const QWidget* pWindow)
{
    xcb_connection_t* c = RaiseOnShow::Connection();
    if (!c || !pWindow || !pWindow->internalWinId())
        return false;
    const auto window = static_cast<xcb_window_t>(pWindow->internalWinId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    // A window that is gone is held by nobody.
    if (!tree)
        return false;
    const bool framed = tree->parent != root;
    free(tree);
    return framed || RaiseOnShow::InManagersCare(window);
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
