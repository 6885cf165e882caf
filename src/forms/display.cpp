// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/display.h"

#include "forms/wayland_client.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>

namespace forms {

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The platforms asked for, in the order Qt tries them: the value may list
// fallbacks, "wayland;xcb", each with options after a colon.
QStringList platformsAsked(const DisplayRequest& request)
{
    const std::string asked = request.platform.empty() ? variable("QT_QPA_PLATFORM") : request.platform;
    QStringList names;
    for (const QString& platform : QString::fromLocal8Bit(asked).split(';', Qt::SkipEmptyParts)) {
        const QString name = platform.section(':', 0, 0).trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

bool isWayland(const QString& platform) { return platform.startsWith("wayland"); }

std::string xDisplayName(const DisplayRequest& request)
{
    return request.display.empty() ? variable("DISPLAY") : request.display;
}

std::string waylandDisplayName()
{
    const std::string name = variable("WAYLAND_DISPLAY");
    return name.empty() ? "wayland-0" : name;
}

bool xAnswers(const std::string& name)
{
    if (name.empty())
        return false;
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool answered = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return answered;
}

bool waylandAnswers()
{
    // A socket handed down by the compositor can be taken only once, and
    // the toolkit must be the one to take it.
    if (!variable("WAYLAND_SOCKET").empty())
        return true;
    // A name that is not a path lies in the runtime directory; without one
    // the library would print a complaint of its own.
    if (!waylandDisplayName().starts_with('/') && variable("XDG_RUNTIME_DIR").empty())
        return false;
    const WaylandClient* client = waylandClient();
    wl_display* display = client != nullptr ? client->connect(nullptr) : nullptr;
    if (!display)
        return false;
    client->disconnect(display);
    return true;
}

}  // namespace

bool displayNamed(const DisplayRequest& request)
{
    if (!xDisplayName(request).empty() || !variable("WAYLAND_DISPLAY").empty())
        return true;
    // Platforms other than X and Wayland (offscreen, a frame buffer, VNC)
    // need neither variable.
    for (const QString& platform : platformsAsked(request)) {
        if (platform != "xcb" && !isWayland(platform))
            return true;
    }
    return false;
}

std::optional<std::string> unreachableDisplay(const DisplayRequest& request)
{
    const QStringList asked = platformsAsked(request);
    if (!asked.isEmpty()) {
        std::optional<std::string> first;
        for (const QString& platform : asked) {
            if (platform != "xcb" && !isWayland(platform))
                return std::nullopt;
            const bool x = platform == "xcb";
            if (x ? xAnswers(xDisplayName(request)) : waylandAnswers())
                return std::nullopt;
            if (!first)
                first = x ? xDisplayName(request) : waylandDisplayName();
        }
        return first;
    }

    // The display option means X; otherwise Qt chooses by the session and
    // tries Wayland first.
    const std::string xName = xDisplayName(request);
    const bool waylandNamed = request.display.empty() && !variable("WAYLAND_DISPLAY").empty();
    const bool wayland = waylandNamed && waylandAnswers();
    const bool x = xAnswers(xName);
    if (x && !wayland)
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    else if (wayland && !x)
        setenv("QT_QPA_PLATFORM", "wayland", 1);
    if (x || wayland)
        return std::nullopt;
    return xName.empty() ? waylandDisplayName() : xName;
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
