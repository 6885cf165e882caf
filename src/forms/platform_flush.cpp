// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/platform_flush.h"

#include "forms/wayland_client.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

namespace forms {

namespace {

wl_display* waylandDisplay()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

}  // namespace

void flushDisplayConnection()
{
    // The platform is chosen once, before any window exists.
    static wl_display* const display = waylandDisplay();
    if (display) {
        static const WaylandClient* const client = waylandClient();
        if (client)
            client->flush(display);
    }
}

}  // namespace forms
