// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "command_line/language.h"

#include <string>

namespace command_line {

// What --help prints.
std::string helpText(Language language);
// What --version prints.
std::string versionText(Language language);

}  // namespace command_line
