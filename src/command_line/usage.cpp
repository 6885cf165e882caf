// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/usage.h"

#include "command_line/toolkit_help.h"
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
        + toolkitHelp();
}

std::string versionText()
{
    return std::string(OMIKUJI_NAME " " OMIKUJI_VERSION "\n" OMIKUJI_COPYRIGHT "\n")
        + "Released under the " OMIKUJI_LICENCE " licence: you may pass it on and change it.\n"
        + "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace command_line
