// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/command_line.h"
#include "command_line/usage.h"
#include "omikuji/facts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Action = command_line::CommandLine::Action;
using Strings = std::vector<std::string>;

struct Case {
    const char* what;
    Strings arguments;  // after the program's name
    Action action;
    const char* error;     // for Action::kError
    Strings toolkit;       // after the program's name, for Action::kRun
    const char* platform;  // for Action::kRun
    const char* display;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class CommandLine : public testing::TestWithParam<Case> { };

TEST_P(CommandLine, IsReadInOrder)
{
    const Case& c = GetParam();
    Strings arguments{"/usr/bin/omikuji"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const command_line::CommandLine line = command_line::parseCommandLine(arguments);
    EXPECT_EQ(line.action, c.action);
    if (c.action == Action::kError) {
        EXPECT_EQ(line.error, c.error);
        return;
    }
    if (c.action != Action::kRun)
        return;
    Strings toolkit{"/usr/bin/omikuji"};
    toolkit.insert(toolkit.end(), c.toolkit.begin(), c.toolkit.end());
    EXPECT_EQ(line.toolkitArguments, toolkit);
    EXPECT_EQ(line.platform, c.platform);
    EXPECT_EQ(line.display, c.display);
}

const Case kCases[] = {
    {"nothing", {}, Action::kRun, "", {}, "", ""},
    {"help", {"--help"}, Action::kHelp, "", {}, "", ""},
    {"short help", {"-h"}, Action::kHelp, "", {}, "", ""},
    {"version", {"--version"}, Action::kVersion, "", {}, "", ""},
    {"help after Qt options", {"-style", "fusion", "--help"}, Action::kHelp, "", {}, "", ""},
    {"the first of help and version wins", {"--version", "--help"}, Action::kVersion, "", {}, "", ""},
    {"help before a bad option", {"--help", "--foo"}, Action::kHelp, "", {}, "", ""},
    {"a bad option before help", {"--foo", "--help"}, Action::kError,
        "omikuji: unknown option '--foo'; try 'omikuji --help'", {}, "", ""},
    {"unknown long option", {"--foo"}, Action::kError, "omikuji: unknown option '--foo'; try 'omikuji --help'", {}, "",
        ""},
    {"unknown short option", {"-x"}, Action::kError, "omikuji: unknown option '-x'; try 'omikuji --help'", {}, "", ""},
    {"help with a value", {"--help=all"}, Action::kError, "omikuji: unknown option '--help=all'; try 'omikuji --help'",
        {}, "", ""},
    {"version abbreviated", {"--vers"}, Action::kError, "omikuji: unknown option '--vers'; try 'omikuji --help'", {},
        "", ""},
    {"a lone dash", {"-"}, Action::kError, "omikuji: unexpected argument '-'; try 'omikuji --help'", {}, "", ""},
    {"a file name", {"slip.txt"}, Action::kError, "omikuji: unexpected argument 'slip.txt'; try 'omikuji --help'", {},
        "", ""},
    {"an argument after the end of options", {"--", "--help"}, Action::kError,
        "omikuji: unexpected argument '--help'; try 'omikuji --help'", {}, "", ""},
    {"a Qt option without its value", {"-platform"}, Action::kError,
        "omikuji: option '-platform' needs a value; try 'omikuji --help'", {}, "", ""},
    {"an option that Qt takes only apart from its value", {"-platform=xcb"}, Action::kError,
        "omikuji: unknown option '-platform=xcb'; try 'omikuji --help'", {}, "", ""},
    {"Qt's platform and display", {"-platform", "xcb", "-display", ":5"}, Action::kRun, "",
        {"-platform", "xcb", "-display", ":5"}, "xcb", ":5"},
    {"Qt's options with two dashes", {"--platform", "offscreen", "--style", "fusion"}, Action::kRun, "",
        {"--platform", "offscreen", "--style", "fusion"}, "offscreen", ""},
    {"a value that looks like an option", {"-qwindowtitle", "--help"}, Action::kRun, "", {"-qwindowtitle", "--help"},
        "", ""},
    {"Qt's flags and joined values", {"-sync", "-style=fusion", "-stylesheet=a.qss", "-nograb"}, Action::kRun, "",
        {"-sync", "-style=fusion", "-stylesheet=a.qss", "-nograb"}, "", ""},
    {"a mirrored layout", {"-style", "fusion", "-reverse"}, Action::kError,
        "omikuji: option '-reverse' is not available: the window is laid out left to right; try 'omikuji --help'", {},
        "", ""},
    {"a mirrored layout with two dashes", {"--reverse"}, Action::kError,
        "omikuji: option '--reverse' is not available: the window is laid out left to right; try 'omikuji --help'", {},
        "", ""},
    {"Japanese window title", {"-qwindowtitle", "おみくじ"}, Action::kRun, "", {"-qwindowtitle", "おみくじ"}, "", ""},
    {"the end of options alone", {"--"}, Action::kRun, "", {}, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, testing::ValuesIn(kCases), [](const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(CommandLineWithoutName, StillNamesTheProgramForQt)
{
    EXPECT_EQ(command_line::parseCommandLine({}).toolkitArguments, Strings{"omikuji"});
}

// The help says only what works: each option it lists, with a value where
// it shows one, is taken as it is written there.
TEST(Usage, EveryOptionTheHelpListsIsTaken)
{
    const std::string help = command_line::helpText();
    EXPECT_TRUE(help.starts_with("Usage: omikuji [OPTION]...\n"));
    std::istringstream lines(help);
    int listed = 0;
    for (std::string line; std::getline(lines, line);) {
        // "  -h, --help  ..." names two; "  -style STYLE  ..." one with a value.
        std::istringstream words(line);
        Strings options;
        std::string word;
        while (words >> word && word.starts_with("-")) {
            if (word.ends_with(","))
                word.pop_back();
            options.push_back(word);
        }
        const bool valued = !options.empty() && !word.empty() && std::isupper(static_cast<unsigned char>(word[0]));
        for (const std::string& option : options) {
            SCOPED_TRACE(line);
            ++listed;
            Strings arguments{"omikuji", option};
            if (valued)
                arguments.push_back("fusion");
            EXPECT_NE(command_line::parseCommandLine(arguments).action, Action::kError);
        }
    }
    EXPECT_GE(listed, 3) << help;
}

TEST(Usage, VersionComesFromTheBuildAndNamesTheLicence)
{
    const std::string version = command_line::versionText();
    EXPECT_TRUE(version.starts_with(std::string("omikuji ") + OMIKUJI_VERSION + "\n")) << version;
    EXPECT_NE(version.find("Copyright 2026 The omikuji developers\n"), std::string::npos);
    EXPECT_NE(version.find("MIT licence"), std::string::npos);
}

}  // namespace
