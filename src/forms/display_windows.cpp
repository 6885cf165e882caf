// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/display.h"

#include <QByteArray>

#include <windows.h>

namespace forms {

namespace {

// Other Qt platforms (offscreen, minimal) need no desktop.
bool otherPlatform(const DisplayRequest& request)
{
    const QByteArray platform
        = request.platform.empty() ? qgetenv("QT_QPA_PLATFORM") : QByteArray::fromStdString(request.platform);
    return !platform.isEmpty() && !platform.startsWith("windows");
}

}  // namespace

// A process shows windows when its window station is the interactive one; a
// service's is not.
bool displayNamed(const DisplayRequest& request)
{
    if (otherPlatform(request))
        return true;
    USEROBJECTFLAGS flags{};
    HWINSTA station = GetProcessWindowStation();
    return station && GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr)
        && (flags.dwFlags & WSF_VISIBLE) != 0;
}

// The interactive desktop answers whenever it is there: there is no server
// to connect to, and -display means nothing to the windows platform.
std::optional<std::string> unreachableDisplay(const DisplayRequest&) { return std::nullopt; }

// The desktop has no connection to lose: windows stay as long as the process.
bool displayLost() { return false; }

}  // namespace forms
