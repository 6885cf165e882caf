// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "command_line/command_line.h"
#include "command_line/language.h"

#include <string>

namespace command_line {

// The one line, without its newline, that says why the program does not
// start: a command line it cannot take, no display named, or one that does
// not answer.
std::string errorLine(const CommandLine& line, Language language);
std::string noDisplayLine(Language language);
std::string unreachableDisplayLine(const std::string& display, Language language);

}  // namespace command_line
