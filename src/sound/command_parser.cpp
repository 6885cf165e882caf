// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/command_parser.h"

#include <utility>

namespace sound {

ParsedCommand parseCommand(std::string_view command)
{
    ParsedCommand parsed;

    const std::size_t verbEnd = command.find_first_of(" \"");
    const std::string_view verb = command.substr(0, verbEnd);
    if (verb.empty()) {
        parsed.result = kBadSyntax;
        return parsed;
    }
    if (verb == "play") {
        parsed.verb = Verb::kPlay;
    } else if (verb == "close") {
        parsed.verb = Verb::kClose;
    } else {
        parsed.result = kUnknownCommand;
        return parsed;
    }

    std::string_view rest = command.substr(verb.size());
    if (!rest.starts_with(" \"")) {
        parsed.result = kBadSyntax;
        return parsed;
    }
    rest.remove_prefix(2);

    // The path runs to the first unescaped quote, which must end the command.
    std::string path;
    bool closed = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '"') {
            closed = i + 1 == rest.size();
            if (!closed) {
                parsed.result = kBadSyntax;
                return parsed;
            }
        } else if (c == '\\') {
            if (i + 1 == rest.size() || (rest[i + 1] != '"' && rest[i + 1] != '\\')) {
                parsed.result = kBadSyntax;
                return parsed;
            }
            path.push_back(rest[++i]);
        } else if (c == '\0') {
            // The path goes to C file APIs, where a NUL would silently cut it short.
            parsed.result = kBadSyntax;
            return parsed;
        } else {
            path.push_back(c);
        }
    }
    if (!closed || path.empty()) {
        parsed.result = kBadSyntax;
        return parsed;
    }

    parsed.result = kOk;
    parsed.path = std::move(path);
    return parsed;
}

// Inside the quotes a backslash escapes a double quote or a backslash, so any
// path a file system can hold, quotes included, is carried whole as one element.
std::string command(std::string_view verb, std::string_view path)
{
    std::string built;
    built.reserve(verb.size() + path.size() + 3);
    built.append(verb);
    built.append(" \"");
    for (const char c : path) {
        if (c == '"' || c == '\\')
            built.push_back('\\');
        built.push_back(c);
    }
    built.push_back('"');
    return built;
}

}  // namespace sound
