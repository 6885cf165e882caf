// SPDX-FileCopyrightText: 2027 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace base {

// The directory that holds the program's data (its sounds), as an absolute
// path; empty when the program's own directory is unknown. An installed tree
// keeps the program in installedProgramDir and the data in installedDataDir,
// both relative to one prefix (lib/games/omikuji and share/games/omikuji in
// the Debian package): a program whose directory ends in installedProgramDir
// finds its data in the prefix's installedDataDir. Anywhere else, as in the
// build tree or an unpacked Windows folder, the data lies beside the
// program. Both answers are taken from the program's real location alone,
// never from the working directory.
std::string dataDirectory(
    std::string_view programDirectory, std::string_view installedProgramDir, std::string_view installedDataDir);

// The same with the directories this program was built to be installed in.
std::string dataDirectory(std::string_view programDirectory);

}  // namespace base
