// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/usage.h"

#include <gtest/gtest.h>

namespace {

// Windows has one platform plugin, no X display and no manual pages.
TEST(Usage, HelpOnWindowsNamesOnlyWhatWindowsHas)
{
    const std::string help = command_line::helpText();
    for (const char* text : {"--help", "--version", "-style"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
    for (const char* text : {"-platform", "xcb", "wayland", "-display", "X display", "man ", "-reverse"})
        EXPECT_EQ(help.find(text), std::string::npos) << text;
}

}  // namespace
