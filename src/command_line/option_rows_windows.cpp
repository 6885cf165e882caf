// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/option_rows.h"

#include <string_view>

namespace command_line {

// Started from Explorer, the help is read in a message box, whose font is
// proportional: spaces cannot line columns up there, so each option stands
// on a line of its own with what it does indented below it, which reads the
// same in a console. The spaces that set a long option under the long one
// of "-h, --help" in a column mean nothing here.
std::string optionRows(std::initializer_list<OptionRow> rows)
{
    std::string text;
    for (const OptionRow& row : rows) {
        text += "  ";
        text += std::string_view(row.option).substr(std::string_view(row.option).find_first_not_of(' '));
        text += "\n      ";
        text += row.description;
        text += '\n';
    }
    return text;
}

}  // namespace command_line
