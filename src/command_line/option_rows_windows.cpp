// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/option_rows.h"

namespace command_line {

// Started from Explorer, the help is read in a message box, whose font is
// proportional: spaces cannot line columns up there, so each option stands
// on a line of its own with what it does indented below it, which reads the
// same in a console.
std::string optionRows(std::initializer_list<OptionRow> rows)
{
    std::string text;
    for (const OptionRow& row : rows) {
        text += "  ";
        text += row.option;
        text += "\n      ";
        text += row.description;
        text += '\n';
    }
    return text;
}

}  // namespace command_line
