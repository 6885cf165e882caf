// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Prints the application directory the runtime reports, for tests that start
// this program under other names.
#include "forms/runtime.h"

#include <cstdio>

int main() { std::puts(forms::Runtime(QStringLiteral("print_program_directory")).programDirectory().c_str()); }
