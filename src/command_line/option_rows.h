// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <initializer_list>
#include <string>

namespace command_line {

// One option of the help and what it does.
struct OptionRow {
    const char* option;
    const char* description;
};

// The rows laid out for where the help is read, each line ending in a newline.
std::string optionRows(std::initializer_list<OptionRow> rows);

}  // namespace command_line
