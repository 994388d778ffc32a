#include "xstacking.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

xcb_connection_t* Connection()
{
    static xcb_connection_t* s_connection = [] {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        return c;
    }();
    return s_connection;
}

} // namespace

namespace XStacking {

bool Available()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && Connection();
}

int Level(const QWidget* pWindow)
{
    if (!Available() || !pWindow || !pWindow->internalWinId())
        return -1;
    xcb_connection_t* c = Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr);
    if (!tree)
        return -1;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    const auto id = static_cast<xcb_window_t>(pWindow->internalWinId());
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

bool IsAbove(const QWidget* pUpper, const QWidget* pLower)
{
    const int upper = Level(pUpper);
    const int lower = Level(pLower);
    return upper >= 0 && lower >= 0 && upper > lower;
}

} // namespace XStacking
