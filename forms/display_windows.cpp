// SPDX-FileCopyrightText: 2026 The omikuji developers
// SPDX-License-Identifier: MIT
#include "forms/display.h"

#include <QByteArray>

#include <windows.h>

namespace forms {

// A process shows windows when its window station is the interactive one; a
// service's is not.
bool displayNamed()
{
    // Other Qt platforms (offscreen, minimal) need no desktop.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("windows"))
        return true;
    USEROBJECTFLAGS flags{};
    HWINSTA station = GetProcessWindowStation();
    return station && GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr)
        && (flags.dwFlags & WSF_VISIBLE) != 0;
}

// The desktop has no connection to lose: windows stay as long as the process.
bool displayLost() { return false; }

}  // namespace forms
