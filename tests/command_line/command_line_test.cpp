// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/command_line.h"
#include "command_line/language.h"
#include "command_line/messages.h"
#include "command_line/usage.h"
#include "omikuji/facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Action = command_line::CommandLine::Action;
using Problem = command_line::CommandLine::Problem;
using command_line::Language;
using Strings = std::vector<std::string>;

// One command line and what parsing it must give. The test compares `error` only for kError and
// the last three fields only for kRun; help and version rows leave them empty because nothing
// reads them there.
struct Case {
    const char* what;
    Strings arguments;  // after the program's name
    Action action;
    const char* error;     // for Action::kError
    Strings toolkit;       // after the program's name, for Action::kRun
    const char* platform;  // for Action::kRun
    const char* display;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's label in a failure
// instead of the struct's raw bytes.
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
        EXPECT_EQ(command_line::errorLine(line, Language::kEnglish), c.error);
        return;
    }
    if (c.action != Action::kRun)
        return;
    // The program's path has to come through as the first toolkit argument, followed by Qt's
    // options as typed: `-platform xcb` must be both kept here and reported in `platform`.
    Strings toolkit{"/usr/bin/omikuji"};
    toolkit.insert(toolkit.end(), c.toolkit.begin(), c.toolkit.end());
    EXPECT_EQ(line.toolkitArguments, toolkit);
    EXPECT_EQ(line.platform, c.platform);
    EXPECT_EQ(line.display, c.display);
}

// Neighbouring rows mark where the rules part. `-qwindowtitle --help` runs, because the option
// takes the next argument as its value whatever it looks like, while `-style fusion --help` shows
// help. `-style=fusion` is accepted joined, but `-platform=xcb` is refused. A lone `--` is dropped
// from the toolkit arguments, yet `--help` after it is an unexpected argument.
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

// GoogleTest needs a unique suffix of letters, digits and underscores for each row, so "short
// help" becomes short_help. Labels that differ only in spaces or punctuation would clash, so a new
// row's label must stay distinct after this mapping.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, testing::ValuesIn(kCases), [](const testing::TestParamInfo<Case>& info) {
    std::string name;
    // The cast keeps isalnum defined: a plain char may be negative for bytes outside ASCII, and
    // such a value is not a legal argument.
    for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// With no arguments at all, not even a program name, the parser must put in `omikuji` as the sole
// toolkit argument instead of handing on an empty list.
TEST(CommandLineWithoutName, StillNamesTheProgramForQt)
{
    EXPECT_EQ(command_line::parseCommandLine({}).toolkitArguments, Strings{"omikuji"});
}

// Each line that says why the program does not start, in both languages.
TEST(Messages, SayWhatIsWrongInTheUsersLanguage)
{
    const auto error = [](Problem problem, const char* culprit) {
        command_line::CommandLine line;
        line.action = Action::kError;
        line.problem = problem;
        line.culprit = culprit;
        return line;
    };
    const struct {
        const char* what;
        // Each row's lambda captures nothing, so it converts to this plain function pointer. The
        // lambdas give three functions with different parameters one signature: errorLine takes
        // the parsed line first, noDisplayLine only the language, and unreachableDisplayLine a
        // display name.
        std::string (*say)(Language, const command_line::CommandLine&);
        command_line::CommandLine line;
        const char* english;
        const char* japanese;
    } cases[] = {
        {"unknown option", [](Language l, const command_line::CommandLine& c) { return command_line::errorLine(c, l); },
            error(Problem::kUnknownOption, "--foo"), "omikuji: unknown option '--foo'; try 'omikuji --help'",
            "omikuji: 知らないオプション '--foo' です。使い方は 'omikuji --help' で表示します"},
        {"unexpected argument",
            [](Language l, const command_line::CommandLine& c) { return command_line::errorLine(c, l); },
            error(Problem::kUnexpectedArgument, "おみくじ.txt"),
            "omikuji: unexpected argument 'おみくじ.txt'; try 'omikuji --help'",
            "omikuji: 余分な引数 'おみくじ.txt' があります。使い方は 'omikuji --help' で表示します"},
        {"missing value", [](Language l, const command_line::CommandLine& c) { return command_line::errorLine(c, l); },
            error(Problem::kMissingValue, "-platform"),
            "omikuji: option '-platform' needs a value; try 'omikuji --help'",
            "omikuji: オプション '-platform' には値が要ります。使い方は 'omikuji --help' で表示します"},
        {"mirrored", [](Language l, const command_line::CommandLine& c) { return command_line::errorLine(c, l); },
            error(Problem::kMirrored, "-reverse"),
            "omikuji: option '-reverse' is not available: the window is laid out left to right; try 'omikuji --help'",
            "omikuji: オプション '-reverse' は使えません。窓は左から右に並びます。使い方は 'omikuji --help' "
            "で表示します"},
        {"no display", [](Language l, const command_line::CommandLine&) { return command_line::noDisplayLine(l); }, {},
            "omikuji: needs a display (DISPLAY or WAYLAND_DISPLAY)",
            "omikuji: 窓を出すディスプレイがありません (DISPLAY も WAYLAND_DISPLAY もありません)"},
        {"dead display",
            [](Language l, const command_line::CommandLine&) { return command_line::unreachableDisplayLine(":77", l); },
            {}, "omikuji: cannot open display :77", "omikuji: ディスプレイ :77 を開けません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.say(Language::kEnglish, c.line), c.english);
        EXPECT_EQ(c.say(Language::kJapanese, c.line), c.japanese);
    }
}

// The messages category decides, as POSIX resolves it.
TEST(Messages, FollowTheLocalesMessagesCategory)
{
    // The first of lcAll, lcMessages and lang that is neither null nor empty decides alone, so an
    // lcMessages of "C" gives English although lang is Japanese. A null pointer means an unset
    // variable. The language part must be exactly `ja`, ended here by `_`, `@` or the end of the
    // string: `jam_JM` is English.
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language language;
    } cases[] = {
        {nullptr, nullptr, nullptr, Language::kEnglish},
        {nullptr, nullptr, "ja_JP.UTF-8", Language::kJapanese},
        {nullptr, nullptr, "ja", Language::kJapanese},
        {nullptr, nullptr, "ja_JP.eucJP", Language::kJapanese},
        {nullptr, nullptr, "ja@cjknarrow", Language::kJapanese},
        {nullptr, nullptr, "en_US.UTF-8", Language::kEnglish},
        {nullptr, nullptr, "jam_JM", Language::kEnglish},
        {nullptr, nullptr, "C.UTF-8", Language::kEnglish},
        {nullptr, "ja_JP.UTF-8", "en_GB.UTF-8", Language::kJapanese},
        {nullptr, "C", "ja_JP.UTF-8", Language::kEnglish},
        {"C.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::kEnglish},
        {"ja_JP.UTF-8", "C", "C", Language::kJapanese},
        {"", "", "ja_JP.UTF-8", Language::kJapanese},
    };
    for (const auto& c : cases) {
        // A null pointer must not reach std::string, so an unset variable is traced as `-`, while
        // an empty one adds nothing, which keeps the two apart.
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") + " "
            + (c.lang ? c.lang : "-"));
        EXPECT_EQ(command_line::languageOfLocale(c.lcAll, c.lcMessages, c.lang), c.language);
    }
}

// The help says only what works: each option it lists, with a value where
// it shows one, is taken as it is written there, in either language. An
// option's line holds the option and its value up to the first gap of two
// spaces, or the whole line where the description stands below it.
TEST(Usage, EveryOptionTheHelpListsIsTaken)
{
    const struct {
        Language language;
        const char* start;
    } languages[] = {
        {Language::kEnglish, "Usage: omikuji [OPTION]...\n"},
        {Language::kJapanese, "使い方: omikuji [オプション]...\n"},
    };
    for (const auto& l : languages) {
        const std::string help = command_line::helpText(l.language);
        SCOPED_TRACE(help);
        EXPECT_TRUE(help.starts_with(l.start));
        std::istringstream lines(help);
        int listed = 0;
        for (std::string line; std::getline(lines, line);) {
            // Only lines whose first visible character is a dash list options; blank lines,
            // headings and descriptions standing below are passed over. A blank line gives npos,
            // which must be tested before it is used as an index.
            const std::size_t first = line.find_first_not_of(' ');
            if (first == std::string::npos || line[first] != '-')
                continue;
            // The search for the gap starts at the dash, since the indentation may itself hold two
            // spaces. In `  -h, --help  Show`, first is 2 and the gap is at 12, so the ten
            // characters `-h, --help` remain. With no gap, npos minus first still exceeds the
            // line's length, and substr stops at the end.
            std::istringstream words(line.substr(first, line.find("  ", first) - first));
            Strings options;
            std::string word;
            bool valued = false;
            while (words >> word) {
                // A word without a dash is the name of a value: it marks all the options on this
                // line as taking one and ends the scan.
                if (!word.starts_with("-")) {
                    valued = true;
                    break;
                }
                if (word.ends_with(","))
                    word.pop_back();
                options.push_back(word);
            }
            for (const std::string& option : options) {
                SCOPED_TRACE(line);
                ++listed;
                Strings arguments{"omikuji", option};
                // Every valued option gets `fusion`, even one that is no style, since only the
                // parser's acceptance is checked and Qt never sees it.
                if (valued)
                    arguments.push_back("fusion");
                EXPECT_NE(command_line::parseCommandLine(arguments).action, Action::kError);
            }
        }
        // Guards against an empty pass: if no line were recognised as an option's, the loops above
        // would check nothing. Spellings are counted, not lines, so `-h, --help` counts as two.
        EXPECT_GE(listed, 3);
    }
}

// Every line of the Japanese help is Japanese but an option's own: where an
// option and what it does share a line, what it does is Japanese.
TEST(Usage, TheJapaneseHelpLeavesNothingInEnglish)
{
    std::istringstream lines(command_line::helpText(Language::kJapanese));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        std::string text = line.substr(first);
        if (text.starts_with("-")) {
            // An option line without a two-space gap has its description on a line below, which a
            // later turn of this loop checks by itself.
            const std::size_t gap = text.find("  ");
            if (gap == std::string::npos)
                continue;
            text = text.substr(gap);
        }
        // Japanese text in UTF-8 is made of bytes of 0x80 and above, while plain English is ASCII,
        // so one such byte is enough to pass. The cast matters where char is signed: 0xE3 would
        // read as -29 and the comparison would fail.
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            << line;
    }
}

TEST(Usage, VersionComesFromTheBuildAndNamesTheLicence)
{
    const struct {
        Language language;
        const char* licence;
    } cases[] = {
        {Language::kEnglish, "Released under the MIT licence"},
        {Language::kJapanese, "MIT ライセンスで公開しています。"},
    };
    for (const auto& c : cases) {
        const std::string version = command_line::versionText(c.language);
        EXPECT_TRUE(version.starts_with(std::string("omikuji ") + OMIKUJI_VERSION + "\n")) << version;
        EXPECT_NE(version.find("\nCopyright (c) 2026 The omikuji developers\n"), std::string::npos) << version;
        EXPECT_NE(version.find(c.licence), std::string::npos) << version;
    }
}

}  // namespace
