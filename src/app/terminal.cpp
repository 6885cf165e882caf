// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "app/terminal.h"

#include <cstdio>

// Copies the argument bytes unchanged, and writes text as given to stderr for errors, stdout
// otherwise.
std::vector<std::string> programArguments(int argc, char* argv[]) { return {argv, argv + argc}; }

void say(const std::string& text, Message kind) { std::fputs(text.c_str(), kind == Message::kError ? stderr : stdout); }
