#include "xwindows.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace XWindows {

namespace {

xcb_connection_t* Connection()
{
    static xcb_connection_t* s_connection = [] {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return static_cast<xcb_connection_t*>(nullptr);
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        return c;
    }();
    return s_connection;
}

// The native window without making one: a window not yet shown has none.
xcb_window_t NativeOf(const QWidget* pWindow)
{
    if (!pWindow || !pWindow->isWindow() || !pWindow->windowHandle())
        return 0;
    return static_cast<xcb_window_t>(pWindow->internalWinId());
}

} // namespace

QRect Geometry(const QWidget* pWindow)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t window = NativeOf(pWindow);
    if (!c || !window)
        return QRect();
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

} // namespace XWindows
