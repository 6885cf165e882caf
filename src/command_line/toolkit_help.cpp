// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/toolkit_help.h"

#include "command_line/option_rows.h"

namespace command_line {

// Lists three Qt options as rows for optionRows, in Japanese or else in English, then points to
// the manual page. Each row already ends in a newline, so the one that opens the closing line
// leaves a blank line between them.
std::string toolkitHelp(Language language)
{
    if (language == Language::kJapanese) {
        return optionRows({
                   {"-platform 名前", "Qt のプラットフォームプラグイン (xcb、wayland など)"},
                   {"-display ディスプレイ", "開く X のディスプレイ"},
                   {"-style スタイル", "ウィジェットのスタイル (fusion など)"},
               })
            + "\n詳しくはマニュアルページにあります: man 6 omikuji\n";
    }
    return optionRows({
               {"-platform NAME", "the Qt platform plugin to use, such as xcb or wayland"},
               {"-display DISPLAY", "the X display to open"},
               {"-style STYLE", "the widget style, such as fusion"},
           })
        + "\nThe manual page tells more: man 6 omikuji\n";
}

}  // namespace command_line
