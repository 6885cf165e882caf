// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/command_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using sound::parseCommand;
using sound::Verb;
using namespace std::string_literals;

struct ParseCase {
    std::string command;
    std::int32_t result;
    Verb verb = Verb::kPlay;
    std::string path = {};
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << "command [" << c.command << "]"; }

class ParseTable : public testing::TestWithParam<ParseCase> { };

TEST_P(ParseTable, GivesResultVerbAndPath)
{
    const ParseCase& c = GetParam();
    const sound::ParsedCommand parsed = parseCommand(c.command);
    EXPECT_EQ(parsed.result, c.result);
    if (c.result == sound::kOk) {
        EXPECT_EQ(parsed.verb, c.verb);
        EXPECT_EQ(parsed.path, c.path);
    }
}

INSTANTIATE_TEST_SUITE_P(WellFormed, ParseTable,
    testing::Values(ParseCase{R"(play "/opt/omikuji/S1.wav")", sound::kOk, Verb::kPlay, "/opt/omikuji/S1.wav"},
        ParseCase{R"(close "/opt/omikuji/S2.wav")", sound::kOk, Verb::kClose, "/opt/omikuji/S2.wav"},
        ParseCase{R"(play "x")", sound::kOk, Verb::kPlay, "x"},
        // Inside the quotes everything is path: spaces at either end, option
        // words, separators, other scripts, control bytes.
        ParseCase{R"(play " /my sounds/S1.wav ")", sound::kOk, Verb::kPlay, " /my sounds/S1.wav "},
        ParseCase{R"(play "/tmp/S1.wav wait")", sound::kOk, Verb::kPlay, "/tmp/S1.wav wait"},
        ParseCase{R"(close "/tmp/x notify; play y")", sound::kOk, Verb::kClose, "/tmp/x notify; play y"},
        ParseCase{R"(play "/home/太郎/おみくじ/S1.wav")", sound::kOk, Verb::kPlay, "/home/太郎/おみくじ/S1.wav"},
        ParseCase{R"(play "C:\\omikuji\\S1.wav")", sound::kOk, Verb::kPlay, R"(C:\omikuji\S1.wav)"},
        // A backslash escapes a quote or a backslash, and nothing else.
        ParseCase{R"(play "/home/\"q\"/S1.wav")", sound::kOk, Verb::kPlay, R"(/home/"q"/S1.wav)"},
        ParseCase{R"(close "x\" wait")", sound::kOk, Verb::kClose, R"(x" wait)"},
        ParseCase{R"(play "\\")", sound::kOk, Verb::kPlay, R"(\)"},
        ParseCase{R"(play "\"")", sound::kOk, Verb::kPlay, R"(")"},
        ParseCase{"play \"a\tb\nc\"", sound::kOk, Verb::kPlay, "a\tb\nc"},
        // Bytes that are not valid UTF-8 pass through as they are.
        ParseCase{"play \"\xff\xfe.wav\"", sound::kOk, Verb::kPlay, "\xff\xfe.wav"},
        // Decomposed kana stay decomposed: no normalisation.
        ParseCase{"play \"\xe3\x81\x8b\xe3\x82\x99\"", sound::kOk, Verb::kPlay, "\xe3\x81\x8b\xe3\x82\x99"}));

INSTANTIATE_TEST_SUITE_P(UnknownVerb, ParseTable,
    testing::Values(ParseCase{R"(stop "x")", sound::kUnknownCommand}, ParseCase{R"(open "x")", sound::kUnknownCommand},
        ParseCase{R"(PLAY "x")", sound::kUnknownCommand}, ParseCase{R"(Close "x")", sound::kUnknownCommand},
        ParseCase{R"(playx "x")", sound::kUnknownCommand}, ParseCase{R"(pla "x")", sound::kUnknownCommand},
        ParseCase{"play\t\"x\"", sound::kUnknownCommand}, ParseCase{"stop", sound::kUnknownCommand}));

INSTANTIATE_TEST_SUITE_P(BadSyntax, ParseTable,
    testing::Values(ParseCase{"", sound::kBadSyntax}, ParseCase{" ", sound::kBadSyntax},
        ParseCase{R"( play "x")", sound::kBadSyntax}, ParseCase{R"("x")", sound::kBadSyntax},
        ParseCase{"play", sound::kBadSyntax}, ParseCase{"play ", sound::kBadSyntax},
        ParseCase{R"(play"x")", sound::kBadSyntax}, ParseCase{R"(play  "x")", sound::kBadSyntax},
        ParseCase{"play x", sound::kBadSyntax}, ParseCase{R"(play x")", sound::kBadSyntax},
        ParseCase{R"(play 'x')", sound::kBadSyntax}, ParseCase{R"(play ")", sound::kBadSyntax},
        ParseCase{R"(play "x)", sound::kBadSyntax}, ParseCase{R"(play "")", sound::kBadSyntax},
        ParseCase{R"(play "x" wait)", sound::kBadSyntax}, ParseCase{R"(close "x" notify)", sound::kBadSyntax},
        ParseCase{R"(play "x" )", sound::kBadSyntax}, ParseCase{"play \"x\"\n", sound::kBadSyntax},
        ParseCase{R"(play "x"")", sound::kBadSyntax}, ParseCase{R"(play "x""y")", sound::kBadSyntax},
        ParseCase{R"(play "x"; close "y")", sound::kBadSyntax}, ParseCase{R"(play "C:\omikuji")", sound::kBadSyntax},
        ParseCase{R"(play "x\")", sound::kBadSyntax}, ParseCase{R"(play "x\\"")", sound::kBadSyntax},
        ParseCase{"play \"x\\\" wait", sound::kBadSyntax},  // the escaped quote leaves it unterminated
        ParseCase{"play \"a\0b\""s, sound::kBadSyntax}, ParseCase{"play \"\0\""s, sound::kBadSyntax}));

// Whatever path goes into command(), parsing gives back exactly that path, or
// rejects the command when no file can have that name: a path can never come
// back shorter, longer or with an option. Every string of up to five bytes over an alphabet of awkward bytes
// is tried with both verbs.
TEST(CommandRoundTrip, GivesTheSamePathOrBadSyntax)
{
    const std::string alphabet = "a \"\\/;w\0\xe3"s;
    std::vector<std::string> paths = {""};
    for (std::size_t begin = 0, length = 0; length < 5; ++length) {
        const std::size_t end = paths.size();
        for (std::size_t i = begin; i < end; ++i) {
            for (char c : alphabet)
                paths.push_back(paths[i] + c);
        }
        begin = end;
    }
    paths.push_back(R"(/tmp/S1.wav" wait)");
    paths.push_back(R"(/tmp/S1.wav" notify")");
    paths.push_back(R"(x"; close "y)");
    paths.push_back("/home/太郎/\"おみくじ\"/S1.wav");

    for (const auto& [verbText, verb] : {std::pair{"play", Verb::kPlay}, std::pair{"close", Verb::kClose}}) {
        for (const std::string& path : paths) {
            const sound::ParsedCommand parsed = parseCommand(sound::command(verbText, path));
            const bool expressible = !path.empty() && path.find('\0') == std::string::npos;
            if (expressible) {
                ASSERT_EQ(parsed.result, sound::kOk) << "path [" << path << "]";
                ASSERT_EQ(parsed.verb, verb);
                ASSERT_EQ(parsed.path, path);
            } else {
                ASSERT_EQ(parsed.result, sound::kBadSyntax) << "path [" << path << "]";
            }
        }
    }
}

}  // namespace
