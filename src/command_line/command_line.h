// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

namespace command_line {

// What the command line asks for. The program has no options of its own
// beyond --help and --version; Qt's options, with their values, are kept in
// order for the application object.
struct CommandLine {
    enum class Action { kRun, kHelp, kVersion, kError };
    Action action = Action::kRun;
    // For an error, what was wrong and the argument it was wrong with; the
    // line that says so, in the user's language, is errorLine()'s.
    enum class Problem { kNone, kUnexpectedArgument, kUnknownOption, kMissingValue, kMirrored };
    Problem problem = Problem::kNone;
    std::string culprit;
    // The arguments for Qt, the program's name first.
    std::vector<std::string> toolkitArguments;
    // The values of -platform and -display, empty when not given.
    std::string platform;
    std::string display;
};

// Reads the arguments in order: --help and --version act where they stand,
// as does the first argument that is not understood.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace command_line
