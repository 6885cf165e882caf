// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "omikuji_facts.h"
#include "command_line/command_line.h"
#include "command_line/usage.h"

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
    const char* error;     // for Action::error
    Strings toolkit;       // after the program's name, for Action::run
    const char* platform;  // for Action::run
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
    if (c.action == Action::error) {
        EXPECT_EQ(line.error, c.error);
        return;
    }
    if (c.action != Action::run)
        return;
    Strings toolkit{"/usr/bin/omikuji"};
    toolkit.insert(toolkit.end(), c.toolkit.begin(), c.toolkit.end());
    EXPECT_EQ(line.toolkitArguments, toolkit);
    EXPECT_EQ(line.platform, c.platform);
    EXPECT_EQ(line.display, c.display);
}

const Case kCases[] = {
    {"nothing", {}, Action::run, "", {}, "", ""},
    {"help", {"--help"}, Action::help, "", {}, "", ""},
    {"short help", {"-h"}, Action::help, "", {}, "", ""},
    {"version", {"--version"}, Action::version, "", {}, "", ""},
    {"help after Qt options", {"-style", "fusion", "--help"}, Action::help, "", {}, "", ""},
    {"the first of help and version wins", {"--version", "--help"}, Action::version, "", {}, "", ""},
    {"help before a bad option", {"--help", "--foo"}, Action::help, "", {}, "", ""},
    {"a bad option before help", {"--foo", "--help"}, Action::error,
        "omikuji: unknown option '--foo'; try 'omikuji --help'", {}, "", ""},
    {"unknown long option", {"--foo"}, Action::error, "omikuji: unknown option '--foo'; try 'omikuji --help'", {}, "",
        ""},
    {"unknown short option", {"-x"}, Action::error, "omikuji: unknown option '-x'; try 'omikuji --help'", {}, "", ""},
    {"help with a value", {"--help=all"}, Action::error, "omikuji: unknown option '--help=all'; try 'omikuji --help'",
        {}, "", ""},
    {"version abbreviated", {"--vers"}, Action::error, "omikuji: unknown option '--vers'; try 'omikuji --help'", {}, "",
        ""},
    {"a lone dash", {"-"}, Action::error, "omikuji: unexpected argument '-'; try 'omikuji --help'", {}, "", ""},
    {"a file name", {"slip.txt"}, Action::error, "omikuji: unexpected argument 'slip.txt'; try 'omikuji --help'", {},
        "", ""},
    {"an argument after the end of options", {"--", "--help"}, Action::error,
        "omikuji: unexpected argument '--help'; try 'omikuji --help'", {}, "", ""},
    {"a Qt option without its value", {"-platform"}, Action::error,
        "omikuji: option '-platform' needs a value; try 'omikuji --help'", {}, "", ""},
    {"an option that Qt takes only apart from its value", {"-platform=xcb"}, Action::error,
        "omikuji: unknown option '-platform=xcb'; try 'omikuji --help'", {}, "", ""},
    {"Qt's platform and display", {"-platform", "xcb", "-display", ":5"}, Action::run, "",
        {"-platform", "xcb", "-display", ":5"}, "xcb", ":5"},
    {"Qt's options with two dashes", {"--platform", "offscreen", "--style", "fusion"}, Action::run, "",
        {"--platform", "offscreen", "--style", "fusion"}, "offscreen", ""},
    {"a value that looks like an option", {"-qwindowtitle", "--help"}, Action::run, "", {"-qwindowtitle", "--help"}, "",
        ""},
    {"Qt's flags and joined values", {"-sync", "-style=fusion", "-stylesheet=a.qss", "-nograb"}, Action::run, "",
        {"-sync", "-style=fusion", "-stylesheet=a.qss", "-nograb"}, "", ""},
    {"a mirrored layout", {"-style", "fusion", "-reverse"}, Action::error,
        "omikuji: option '-reverse' is not available: the window is laid out left to right; try 'omikuji --help'", {},
        "", ""},
    {"a mirrored layout with two dashes", {"--reverse"}, Action::error,
        "omikuji: option '--reverse' is not available: the window is laid out left to right; try 'omikuji --help'", {},
        "", ""},
    {"Japanese window title", {"-qwindowtitle", "おみくじ"}, Action::run, "", {"-qwindowtitle", "おみくじ"}, "", ""},
    {"the end of options alone", {"--"}, Action::run, "", {}, "", ""},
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
            EXPECT_NE(command_line::parseCommandLine(arguments).action, Action::error);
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
