/*
 * Talks to the X server over one connection of its own beside Qt's, to read the state of this
 * client's windows and to send input and close requests. The public functions begin by fetching
 * that shared connection and give their empty answer (null rectangle, false, 0 or empty list)
 * without it; those that take a top-level window also need its native id, looked up without making
 * one. Queries wait for the server's reply, copy what they need and release it with free(). Input
 * requests are checked one by one, while client messages have no reply and depend on a flush to
 * leave the process.
 */
#include "xwindows.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>

namespace XWindows {

namespace {

xcb_connection_t* Connection()
{
    // The first call decides for the whole process, and a null result is kept too. It must
    // therefore come after the QGuiApplication exists, as the platform name is empty before that.
    static xcb_connection_t* s_connection = [] {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return static_cast<xcb_connection_t*>(nullptr);
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        // xcb_connect gives an object back even when it fails, so the error has to be asked for,
        // and the failed object still has to be disconnected to be released.
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        return c;
    }();
    return s_connection;
}

xcb_window_t Root(xcb_connection_t* c)
{
    // The iterator starts at the first screen, so on a server with several screens the others are
    // not looked at.
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* szName)
{
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back only
    // when there is no reply. Each call is a round trip; nothing is cached.
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(szName), szName), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

// The native window without making one: a window not yet shown has none.
xcb_window_t NativeOf(const QWidget* pWindow)
{
    // Child widgets are refused even if they have a native window. IsInside therefore reads the id
    // of its inner widget itself.
    if (!pWindow || !pWindow->isWindow() || !pWindow->windowHandle())
        return 0;
    return static_cast<xcb_window_t>(pWindow->internalWinId());
}

xcb_window_t ParentOf(xcb_connection_t* c, xcb_window_t window)
{
    // The root has no parent, so it gives 0, as does a window that is gone; both end the walk in
    // IsInside.
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const xcb_window_t parent = tree ? tree->parent : 0;
    std::free(tree);
    return parent;
}

// The WM_STATE of a window: 0 withdrawn (or none), 1 normal, 3 iconic.
quint32 WmState(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_atom_t wmState = Atom(c, "WM_STATE");
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmState, wmState, 0, 2), nullptr);
    quint32 state = 0;
    // A window without the property answers with another type, and a short value is not copied.
    // Both leave 0, which callers read as not managed.
    if (r && r->type == wmState && xcb_get_property_value_length(r) >= 4)
        std::memcpy(&state, xcb_get_property_value(r), sizeof state);
    std::free(r);
    return state;
}

bool Fake(xcb_connection_t* c, uint8_t type, uint8_t detail, int16_t x = 0, int16_t y = 0)
{
    // The checked form waits for the server's verdict, so a true result means the event has been
    // taken in. For a motion, detail 0 makes x and y absolute positions on the root.
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_test_fake_input_checked(c, type, detail, XCB_CURRENT_TIME, Root(c), x, y, 0));
    std::free(error);
    return !error;
}

// The key code of a key symbol, 0 when no key gives it.
uint8_t KeyCodeOf(xcb_connection_t* c, xcb_keysym_t sym)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    // Key codes 8 to 255, for example, give a count of 248, which fits the single byte the request
    // takes.
    const uint8_t first = setup->min_keycode, count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, count), nullptr);
    if (!map)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    uint8_t code = 0;
    // The symbols lie in rows of keysyms_per_keycode, one row per key. With 7 per key and first =
    // 8, key code 9 is i = 1 and its row starts at index 7. Just the first column is compared, so
    // a symbol that needs Shift is not found.
    for (int i = 0; i < count && !code; ++i)
        if (map->keysyms_per_keycode > 0 && syms[i * map->keysyms_per_keycode] == sym)
            code = uint8_t(first + i);
    std::free(map);
    return code;
}

void SendToRoot(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, std::initializer_list<quint32> data)
{
    // The message names the window concerned but goes to the root, where the substructure masks
    // deliver it to the window manager. At most five values fit in data32; those not given stay
    // zero.
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    int i = 0;
    for (quint32 value : data)
        message.data.data32[i++] = value;
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

} // namespace

QRect Geometry(const QWidget* pWindow)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t window = NativeOf(pWindow);
    if (!c || !window)
        return QRect();
    // The position in this reply is relative to the parent, which is a frame under many window
    // managers, so only the size is used. The position comes from translating the window's own
    // corner (0, 0) to the root.
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!geometry)
        return QRect();
    const xcb_window_t root = geometry->root;
    const QSize size(geometry->width, geometry->height);
    std::free(geometry);
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    if (!origin)
        return QRect();
    const QPoint topLeft(origin->dst_x, origin->dst_y);
    std::free(origin);
    return QRect(topLeft, size);
}

bool IsViewable(const QWidget* pWindow)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t window = NativeOf(pWindow);
    if (!c || !window)
        return false;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable;
}

bool WindowManagerRunning()
{
    xcb_connection_t* c = Connection();
    if (!c)
        return false;
    // A window manager names its check window on the root, and on itself.
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    auto windowOf = [c, check](xcb_window_t w) {
        xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t value = 0;
        if (r && r->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(r) >= 4)
            std::memcpy(&value, xcb_get_property_value(r), sizeof value);
        std::free(r);
        return value;
    };
    // A window manager that died can leave its property on the root. Asking the named window for
    // the same property tells the two apart: a window that is gone gives no reply, hence 0, which
    // is not equal to window.
    const xcb_window_t window = windowOf(Root(c));
    return window && windowOf(window) == window;
}

bool IsManaged(const QWidget* pWindow)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t window = NativeOf(pWindow);
    if (!c || !window)
        return false;
    const quint32 state = WmState(c, window);
    return state == 1 || state == 3;
}

bool IsMaximised(const QWidget* pWindow)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t window = NativeOf(pWindow);
    if (!c || !window)
        return false;
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    const xcb_atom_t vert = Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horz = Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 32), nullptr);
    bool v = false, h = false;
    if (r && r->type == XCB_ATOM_ATOM) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        // The property is a list of atoms, 4 bytes each, in no fixed order. Both must be in it: a
        // window stretched in one direction alone is not maximised.
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i) {
            v = v || atoms[i] == vert;
            h = h || atoms[i] == horz;
        }
    }
    std::free(r);
    return v && h;
}

bool IsInside(const QWidget* pWidget, const QWidget* pWindow)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t outer = NativeOf(pWindow);
    if (!c || !outer || !pWidget || !pWidget->internalWinId())
        return false;
    // The walk starts at the widget's parent, so a widget does not count as inside its own window.
    // It ends at the root, or at 0 when a window vanishes on the way.
    for (xcb_window_t w = ParentOf(c, static_cast<xcb_window_t>(pWidget->internalWinId())); w; w = ParentOf(c, w)) {
        if (w == outer)
            return true;
        if (w == Root(c))
            return false;
    }
    return false;
}

QStringList UnmanagedWindows()
{
    QStringList names;
    xcb_connection_t* c = Connection();
    if (!c)
        return names;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, Root(c)), nullptr);
    if (!tree)
        return names;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        // QWidget::find knows this process's windows alone, so frames of a window manager and
        // windows of other clients are passed over.
        QWidget* widget = QWidget::find(children[i]);
        if (!widget)
            continue;
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        // Menus, lists and tool tips are placed by the client itself.
        const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect;
        std::free(a);
        if (shown && WmState(c, children[i]) == 0)
            names << QString::fromLatin1(widget->metaObject()->className());
    }
    std::free(tree);
    return names;
}

unsigned long FocusWindow()
{
    xcb_connection_t* c = Connection();
    if (!c)
        return 0;
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    // X can also answer 0 (no focus) or 1 (focus follows the pointer) here, neither of which is a
    // window.
    const unsigned long id = r ? r->focus : 0;
    std::free(r);
    return id;
}

bool Click(const QPoint& globalPos)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return false;
    // The pointer must be at the place before the button goes down, and && stops at the first step
    // refused. The application sees the click once its event loop runs, not on return.
    const bool ok = Fake(c, XCB_MOTION_NOTIFY, 0, int16_t(globalPos.x()), int16_t(globalPos.y()))
                    && Fake(c, XCB_BUTTON_PRESS, 1) && Fake(c, XCB_BUTTON_RELEASE, 1);
    xcb_flush(c);
    return ok;
}

bool PressEscape()
{
    xcb_connection_t* c = Connection();
    if (!c)
        return false;
    const uint8_t code = KeyCodeOf(c, 0xff1b); // XK_Escape
    const bool ok = code && Fake(c, XCB_KEY_PRESS, code) && Fake(c, XCB_KEY_RELEASE, code);
    xcb_flush(c);
    return ok;
}

bool CloseAsTaskBar(const QWidget* pWindow)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t window = NativeOf(pWindow);
    if (!c || !window)
        return false;
    if (WindowManagerRunning()) {
        // Time 0, from a pager or task bar: the user's own request.
        SendToRoot(c, window, Atom(c, "_NET_CLOSE_WINDOW"), {XCB_CURRENT_TIME, 2});
    } else {
        // Sent to the window itself with an empty mask, the message reaches the client that made
        // the window. The protocol goes in the first value, the time in the second.
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom(c, "WM_PROTOCOLS");
        message.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    }
    // xcb_send_event leaves its request in the output buffer, so without the flush the request
    // could stay there. True means it was sent, not that the window closed.
    xcb_flush(c);
    return true;
}

} // namespace XWindows
