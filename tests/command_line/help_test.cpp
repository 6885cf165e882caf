// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/usage.h"

#include <gtest/gtest.h>

namespace {

TEST(Usage, HelpNamesTheOptionsAndTheManual)
{
    const std::string help = command_line::helpText();
    for (const char* text : {"--help", "--version", "-platform", "-display", "man 6 omikuji"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
    EXPECT_EQ(help.find("-reverse"), std::string::npos) << "a mirrored window is refused";
}

}  // namespace
