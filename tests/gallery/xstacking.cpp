/*
 * Asks the X server directly about the stacking, focus, position and iconic state of Qt windows,
 * and sends it pointer, key and activation events, all over one connection of its own beside Qt's.
 * The public functions make sure of Available() first, directly or through Level, because the
 * helpers use the connection without testing it for null. Queries wait for their reply, so they
 * tell the server's state at that moment, not what Qt believes. For stacking, a window is first
 * traced up to the root's child that holds it, since only those children are ordered against each
 * other.
 */
#include "xstacking.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// The initialiser runs once: a failed attempt stays null and is not repeated. Callers share the
// connection and must not disconnect it.
xcb_connection_t* Connection()
{
    static xcb_connection_t* s_connection = [] {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        // xcb_connect returns an object even when it fails, and that object still has to be
        // disconnected to be freed.
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        return c;
    }();
    return s_connection;
}

// The root's child that holds the window: the window itself on a bare
// server, the frame the window manager put it into under one.
xcb_window_t TopOf(xcb_connection_t* c, xcb_window_t root, xcb_window_t window)
{
    // With window 30 in frame 20 under root 10, the first round moves up to 20 and the second
    // returns 20. Starting at the root itself ends with 0, as the root has no parent.
    while (window) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree)
            return 0;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root)
            return window;
        window = parent;
    }
    return 0;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* szName)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(szName), szName), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

// The first window of a window property, 0 when it is not set.
xcb_window_t WindowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t value = 0;
    // An unset property still gets a reply, with another type and no data. The length counts
    // bytes, so 4 is one window id.
    if (r && r->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(r) >= 4)
        value = *static_cast<const xcb_window_t*>(xcb_get_property_value(r));
    std::free(r);
    return value;
}

} // namespace

namespace XStacking {

namespace {

// True when what holds the window is mapped. A window the manager let go
// when it hid lies unmapped on top of the root's children until the
// manager takes it in again, in a frame of its own placed where the
// manager's rules say: it is on no screen in between.
bool Viewable(const QWidget* pWindow)
{
    // Needs a connection and a native window; IsAbove calls this only after Level has proved both.
    xcb_connection_t* c = Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t id = TopOf(c, screen->root, static_cast<xcb_window_t>(pWindow->internalWinId()));
    xcb_get_window_attributes_reply_t* a =
        id ? xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr) : nullptr;
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return viewable;
}

} // namespace

// The platform is tested first, so no connection is tried under another Qt platform.
bool Available()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && Connection();
}

// The server lists the root's children from bottom to top, so a higher index is nearer the user:
// the last of three children has level 2. Unmapped windows count too, and -1 means the level could
// not be found.
int Level(const QWidget* pWindow)
{
    // Unlike winId(), internalWinId() does not create a native window, so asking leaves the widget
    // as it was.
    if (!Available() || !pWindow || !pWindow->internalWinId())
        return -1;
    xcb_connection_t* c = Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t id = TopOf(c, screen->root, static_cast<xcb_window_t>(pWindow->internalWinId()));
    if (!id)
        return -1;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr);
    if (!tree)
        return -1;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    int level = -1;
    for (int i = 0; i < count && level < 0; ++i)
        if (children[i] == id)
            level = i;
    std::free(tree);
    return level;
}

unsigned long FocusWindow()
{
    if (!Available())
        return 0;
    xcb_connection_t* c = Connection();
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const unsigned long id = r ? r->focus : 0;
    std::free(r);
    return id;
}

// The position comes from translating the window's corner to the root, because the geometry's own
// x and y are relative to the parent, which may be a frame. Values are the server's pixels,
// without Qt's scaling.
QRect ScreenRect(const QWidget* pWindow)
{
    if (!Available() || !pWindow || !pWindow->internalWinId())
        return QRect();
    xcb_connection_t* c = Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto id = static_cast<xcb_window_t>(pWindow->internalWinId());
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    xcb_translate_coordinates_reply_t* t =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, screen->root, 0, 0), nullptr);
    QRect rect;
    if (g && t)
        rect = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(g);
    std::free(t);
    return rect;
}

bool WindowManagerRunning()
{
    if (!Available())
        return false;
    // A window manager names its check window on the root, and on itself.
    xcb_connection_t* c = Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t window = WindowProperty(c, screen->root, check);
    // The root's property can outlive the manager that set it; the second read proves that the
    // window still exists and names itself.
    return window && WindowProperty(c, window, check) == window;
}

bool IsAbove(const QWidget* pUpper, const QWidget* pLower)
{
    const int upper = Level(pUpper);
    const int lower = Level(pLower);
    // Without the tests for -1, a lower window that was not found would count as being below.
    return upper >= 0 && lower >= 0 && upper > lower && Viewable(pUpper);
}

bool IsIconic(const QWidget* pWindow)
{
    if (!Available() || !pWindow || !pWindow->internalWinId())
        return false;
    xcb_connection_t* c = Connection();
    const xcb_atom_t wmState = Atom(c, "WM_STATE");
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(pWindow->internalWinId()), wmState, wmState, 0, 2), nullptr);
    bool iconic = false;
    if (r && r->type == wmState && xcb_get_property_value_length(r) >= 4)
        iconic = *static_cast<const quint32*>(xcb_get_property_value(r)) == 3; // IconicState
    std::free(r);
    return iconic;
}

namespace {

// The checked request waits for the server's verdict. The position matters for motion only; detail
// is the button or key code.
bool Fake(xcb_connection_t* c, uint8_t type, uint8_t detail, int16_t x = 0, int16_t y = 0)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_test_fake_input_checked(c, type, detail, XCB_CURRENT_TIME, screen->root, x, y, 0));
    std::free(error);
    return !error;
}

// The key code that gives the character unshifted, 0 when none does.
uint8_t KeyCodeOf(xcb_connection_t* c, QChar ch)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const uint8_t first = setup->min_keycode, count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, count), nullptr);
    if (!map)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    uint8_t code = 0;
    // Latin-1 letters and digits are their own key symbols.
    const xcb_keysym_t wanted = ch.toLower().unicode();
    // The table holds keysyms_per_keycode entries for each key, the unshifted one first. With 7
    // per key and first 8, i = 30 reads entry 210 and gives code 38.
    for (int i = 0; i < count && !code; ++i)
        if (map->keysyms_per_keycode > 0 && syms[i * map->keysyms_per_keycode] == wanted)
            code = uint8_t(first + i);
    std::free(map);
    return code;
}

} // namespace

bool Click(const QPoint& globalPos)
{
    if (!Available())
        return false;
    xcb_connection_t* c = Connection();
    const bool ok = Fake(c, XCB_MOTION_NOTIFY, 0, int16_t(globalPos.x()), int16_t(globalPos.y()))
                    && Fake(c, XCB_BUTTON_PRESS, 1) && Fake(c, XCB_BUTTON_RELEASE, 1);
    xcb_flush(c);
    return ok;
}

// True means the request was sent, not that the window became active: that is up to the window
// manager.
bool ActivateAsTaskBar(const QWidget* pWindow)
{
    if (!Available() || !pWindow || !pWindow->internalWinId())
        return false;
    xcb_connection_t* c = Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(pWindow->internalWinId());
    message.type = Atom(c, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2; // from a pager or task bar: the user's own choice
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // Nothing here waits for a reply, so without the flush the message could stay in the buffer.
    xcb_flush(c);
    return true;
}

// Keys go to whatever has the focus. Capitals are typed as small letters, and a character without
// a key ends the typing with the earlier ones already sent.
bool Type(const QString& strText)
{
    if (!Available())
        return false;
    xcb_connection_t* c = Connection();
    for (const QChar ch : strText) {
        const uint8_t code = KeyCodeOf(c, ch);
        if (!code || !Fake(c, XCB_KEY_PRESS, code) || !Fake(c, XCB_KEY_RELEASE, code))
            return false;
    }
    xcb_flush(c);
    return true;
}

} // namespace XStacking
