// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace command_line {

// What --help prints.
std::string helpText();
// What --version prints.
std::string versionText();

}  // namespace command_line
