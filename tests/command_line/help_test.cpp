// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/usage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using command_line::Language;

// The columns a terminal gives a UTF-8 text: two for each character outside
// ASCII, which in the help are all Japanese.
std::size_t columns(std::string_view text)
{
    std::size_t width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            ++width;
        else if (byte >= 0xC0)
            width += 2;
    }
    return width;
}

TEST(Usage, HelpNamesTheOptionsAndTheManual)
{
    const struct {
        Language language;
        std::vector<const char*> named;
    } cases[] = {
        {Language::kEnglish, {"--help", "--version", "-platform NAME", "-display DISPLAY", "man 6 omikuji"}},
        {Language::kJapanese,
            {"--help", "--version", "-platform 名前", "-display ディスプレイ", "-style スタイル", "man 6 omikuji"}},
    };
    for (const auto& c : cases) {
        const std::string help = command_line::helpText(c.language);
        for (const char* text : c.named)
            EXPECT_NE(help.find(text), std::string::npos) << text << " in\n" << help;
        EXPECT_EQ(help.find("-reverse"), std::string::npos) << "a mirrored window is refused";
    }
}

// In a terminal the descriptions of a block of options start in one column,
// counted as the terminal counts a Japanese character: two columns.
TEST(Usage, HelpColumnsLineUpInATerminal)
{
    for (const Language language : {Language::kEnglish, Language::kJapanese}) {
        const std::string help = command_line::helpText(language);
        SCOPED_TRACE(help);
        std::istringstream lines(help);
        std::vector<std::size_t> block;
        int blocks = 0;
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("  ")) {
                for (const std::size_t column : block)
                    EXPECT_EQ(column, block.front());
                blocks += block.empty() ? 0 : 1;
                block.clear();
                continue;
            }
            const std::size_t gap = line.find("  ", line.find_first_not_of(' '));
            ASSERT_NE(gap, std::string::npos) << line;
            const std::size_t start = line.find_first_not_of(' ', gap);
            block.push_back(columns(std::string_view(line).substr(0, start)));
        }
        EXPECT_EQ(blocks, 2) << "the program's options and Qt's";
    }
}

}  // namespace
