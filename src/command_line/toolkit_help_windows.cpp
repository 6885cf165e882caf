// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/toolkit_help.h"

namespace command_line {

// Windows has one platform plugin and no display to choose, and no manual
// pages.
std::string toolkitHelp()
{
    return "  -style STYLE       the widget style, such as windowsvista or fusion\n"
           "  -qwindowtitle TEXT the window's title\n";
}

}  // namespace command_line
