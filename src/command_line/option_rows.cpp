// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/option_rows.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace command_line {

namespace {

// The columns a UTF-8 text takes in a terminal: a Japanese character (kana,
// kanji, full-width forms) takes two, as in every terminal that shows them.
std::size_t columns(std::string_view text)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const bool wide = (point >= 0x1100 && point <= 0x115F) || (point >= 0x2E80 && point <= 0xA4CF)
            || (point >= 0xAC00 && point <= 0xD7A3) || (point >= 0xF900 && point <= 0xFAFF)
            || (point >= 0xFE30 && point <= 0xFE4F) || (point >= 0xFF00 && point <= 0xFF60)
            || (point >= 0xFFE0 && point <= 0xFFE6) || (point >= 0x20000 && point <= 0x3FFFD);
        width += wide ? 2 : 1;
        i += length;
    }
    return width;
}

}  // namespace

// A terminal shows the help in fixed columns: the descriptions line up two
// columns after the widest option, counted as the terminal counts them.
std::string optionRows(std::initializer_list<OptionRow> rows)
{
    std::size_t widest = 0;
    for (const OptionRow& row : rows)
        widest = std::max(widest, columns(row.option));
    std::string text;
    for (const OptionRow& row : rows) {
        text += "  ";
        text += row.option;
        text.append(widest - columns(row.option) + 2, ' ');
        text += row.description;
        text += '\n';
    }
    return text;
}

}  // namespace command_line
