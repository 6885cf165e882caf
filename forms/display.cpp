// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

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

bool displayNamed()
{
    if (set("DISPLAY") || set("WAYLAND_DISPLAY"))
        return true;
    // Platforms other than X and Wayland (offscreen, a frame buffer, VNC)
    // need neither variable. The value may list fallbacks, "wayland;xcb".
    const QString platforms = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"));
    for (const QString& platform : platforms.split(';', Qt::SkipEmptyParts)) {
        const QString name = platform.section(':', 0, 0).trimmed();
        if (!name.isEmpty() && name != "xcb" && !name.startsWith("wayland"))
            return true;
    }
    return false;
}

bool displayLost()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform offers the interface too, with no connection
    // unless it opened one for GLX.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    return connection && xcb_connection_has_error(connection);
}

}  // namespace forms
