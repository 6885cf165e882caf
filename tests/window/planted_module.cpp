// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// A library of the audio module's name, planted where the program must not
// look. Mapped into a process, it leaves a mark in the file that
// OMIKUJI_PLANTED_MARK names, before anything of it is called.
#include <cstdio>
#include <cstdlib>

namespace {

[[gnu::constructor]] void leaveAMark()
{
    if (const char* mark = std::getenv("OMIKUJI_PLANTED_MARK")) {
        if (std::FILE* file = std::fopen(mark, "w"))
            std::fclose(file);
    }
}

}  // namespace
