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
    return x11 && xcb_connection_has_error(x11->connection());
}

}  // namespace forms
