// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/media_commands.h"

#include <string>
#include <string_view>

namespace sound {

enum class Verb { kPlay, kClose };

// The outcome of parsing one command: on kOk, the verb and the path it names;
// on any other result, verb and path are meaningless.
struct ParsedCommand {
    std::int32_t result = kBadSyntax;
    Verb verb = Verb::kPlay;
    std::string path;
};

// Parses exactly `play "<path>"` or `close "<path>"`.
//
// The verb is the run of bytes before the first space or double quote. It is
// matched case-sensitively: the program only ever builds lowercase commands, so
// one spelling per verb keeps the grammar exact. A missing verb is kBadSyntax;
// any other word, including "PLAY", is kUnknownCommand.
//
// Then come exactly one space, a double quote, the path and a closing quote
// that ends the command. Within the path a backslash escapes a double quote or
// a backslash (\" and \\); any other backslash is kBadSyntax. The path is one
// or more bytes other than NUL, returned unchanged apart from the escapes (no
// trimming, no Unicode normalisation).
// There are no options: text after the closing quote, even " wait" or
// " notify", is kBadSyntax, and so are an empty path, a second space and a
// missing or unterminated quote.
ParsedCommand parseCommand(std::string_view command);

// Builds the command `verb "path"`. Quotes and backslashes in the path are
// escaped with a backslash, so the path is one element whatever characters it
// holds. (A NUL cannot name a file; its command is rejected as kBadSyntax.)
std::string command(std::string_view verb, std::string_view path);

}  // namespace sound
