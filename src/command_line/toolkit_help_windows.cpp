// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/option_rows.h"
#include "command_line/toolkit_help.h"

namespace command_line {

// Windows has one platform plugin and no display to choose, and no manual
// pages.
std::string toolkitHelp(Language language)
{
    if (language == Language::kJapanese) {
        return optionRows({
            {"-style スタイル", "ウィジェットのスタイル (windowsvista、fusion など)"},
            {"-qwindowtitle 題", "窓の題"},
        });
    }
    return optionRows({
        {"-style STYLE", "the widget style, such as windowsvista or fusion"},
        {"-qwindowtitle TEXT", "the window's title"},
    });
}

}  // namespace command_line
