// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

// The command line as UTF-8 strings, the program's name first.
std::vector<std::string> programArguments(int argc, char* argv[]);

// What the program says before it has a window: the help and the version
// (kInformation) and the line that says why it cannot start (kError). The
// text is UTF-8 and ends with a newline.
enum class Message { kInformation, kError };
void say(const std::string& text, Message kind);
