// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "base/program_directory.h"
#include "forms/display.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <windows.h>

namespace forms {

namespace {

// The Qt platform asked for, with its options, as Qt reads it.
QByteArray askedPlatform(const DisplayRequest& request)
{
    return request.platform.empty() ? qgetenv("QT_QPA_PLATFORM") : QByteArray::fromStdString(request.platform);
}

// Other Qt platforms (offscreen, minimal) need no desktop.
bool otherPlatform(const DisplayRequest& request)
{
    const QByteArray platform = askedPlatform(request);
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
// to connect to, and -display means nothing to the windows platform. A
// platform whose plugin is not beside the program (-platform xcb, say) would
// end in the toolkit's fatal box, in English: it is named here instead.
std::optional<std::string> unreachableDisplay(const DisplayRequest& request)
{
    const QByteArray name = askedPlatform(request).split(':').front();
    if (name.isEmpty() || name == "windows" || qEnvironmentVariableIsSet("QT_PLUGIN_PATH")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        return std::nullopt;
    const QString plugin
        = QString::fromStdString(base::programDirectory()) + "/platforms/q" + QString::fromUtf8(name) + ".dll";
    if (GetFileAttributesW(reinterpret_cast<const wchar_t*>(plugin.utf16())) != INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return name.toStdString();
}

// The desktop has no connection to lose: windows stay as long as the process.
bool displayLost() { return false; }

}  // namespace forms
