// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/usage.h"

#include "omikuji/facts.h"

namespace command_line {

std::string helpText()
{
    return "Usage: omikuji [OPTION]...\n"
           "Draw a Japanese fortune slip under your name.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "\n"
           "Qt's standard options are understood too, among them:\n"
           "  -platform NAME     the Qt platform plugin to use, such as xcb or wayland\n"
           "  -display DISPLAY   the X display to open\n"
           "  -style STYLE       the widget style\n"
           "  -reverse           lay the window out right to left\n"
           "\n"
           "The manual page tells more: man 6 omikuji\n";
}

std::string versionText()
{
    return std::string(OMIKUJI_NAME " " OMIKUJI_VERSION "\n" OMIKUJI_COPYRIGHT "\n")
        + "Released under the " OMIKUJI_LICENCE " licence: you may pass it on and change it.\n"
        + "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace command_line
