#include "forms/display.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>

namespace forms {

namespace {
bool set(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}
}  // namespace

bool displayNamed() { return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM"); }

bool displayLost()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform offers the interface too, with no connection
    // unless it opened one for GLX.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    return connection && xcb_connection_has_error(connection);
}

}  // namespace forms
