// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace base {

// The directory of the running executable, symlinks resolved; the working
// directory if the executable cannot be found. What the program reads at run
// time lies there, wherever it was installed or unpacked.
std::string programDirectory();

}  // namespace base
