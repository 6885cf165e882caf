// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "command_line/language.h"

#include <string>

namespace command_line {

// The lines of --help on the toolkit's options that work on this platform,
// and where to read more.
std::string toolkitHelp(Language language);

}  // namespace command_line
