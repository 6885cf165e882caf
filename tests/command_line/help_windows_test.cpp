// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/usage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using command_line::Language;

// Windows has one platform plugin, no X display and no manual pages.
TEST(Usage, HelpOnWindowsNamesOnlyWhatWindowsHas)
{
    const struct {
        Language language;
        std::vector<const char*> named;
    } cases[] = {
        {Language::kEnglish, {"--help", "--version", "-style STYLE", "the widget style"}},
        {Language::kJapanese, {"--help", "--version", "-style スタイル", "ウィジェットのスタイル"}},
    };
    for (const auto& c : cases) {
        const std::string help = command_line::helpText(c.language);
        for (const char* text : c.named)
            EXPECT_NE(help.find(text), std::string::npos) << text << " in\n" << help;
        for (const char* text :
            {"-platform", "xcb", "wayland", "-display", "X display", "ディスプレイ", "man ", "-reverse"})
            EXPECT_EQ(help.find(text), std::string::npos) << text << " in\n" << help;
    }
}

// A message box's font is proportional: no line may count on spaces to line
// a description up with others, so an option stands alone on its line and
// what it does follows on the next.
TEST(Usage, HelpOnWindowsNeedsNoColumns)
{
    for (const Language language : {Language::kEnglish, Language::kJapanese}) {
        const std::string help = command_line::helpText(language);
        SCOPED_TRACE(help);
        std::istringstream lines(help);
        int options = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::size_t first = line.find_first_not_of(' ');
            if (first == std::string::npos)
                continue;
            EXPECT_EQ(line.find("  ", first), std::string::npos) << line;
            if (line[first] != '-')
                continue;
            ++options;
            std::string next;
            ASSERT_TRUE(std::getline(lines, next)) << line;
            EXPECT_GT(next.find_first_not_of(' '), first) << "what " << line << " does is indented below it";
            line = next;
        }
        EXPECT_EQ(options, 4) << "--help, --version, -style and -qwindowtitle";
    }
}

}  // namespace
