// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace base {

// The directory of the running executable, symlinks resolved, as an absolute
// path; empty when the system cannot tell (no /proc, or a real path longer
// than the system's limit). What the program reads at run time lies there,
// wherever it was installed or unpacked. There is no fallback: a guess, such
// as the working directory, would let whoever chooses that folder plant code
// and sounds in the program.
std::string programDirectory();

// The file `file` in `directory`, a folder that programDirectory() gave, as
// one UTF-8 path with '/' before the file.
std::string inDirectory(const std::string& directory, std::string_view file);

}  // namespace base
