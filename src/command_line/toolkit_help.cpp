// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/toolkit_help.h"

namespace command_line {

std::string toolkitHelp()
{
    return "  -platform NAME     the Qt platform plugin to use, such as xcb or wayland\n"
           "  -display DISPLAY   the X display to open\n"
           "  -style STYLE       the widget style, such as fusion\n"
           "\n"
           "The manual page tells more: man 6 omikuji\n";
}

}  // namespace command_line
