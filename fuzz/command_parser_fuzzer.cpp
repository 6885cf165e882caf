// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The media-command grammar on arbitrary bytes, both ways round:
//   as a command, it parses without fault, and whatever parses is exactly the
//   command that command() builds from its verb and path (so no other text
//   means the same thing);
//   as a path, command() of it parses back to that very path, or is rejected
//   as kBadSyntax when no file can have that name (empty, or holding a NUL).

#include "sound/command_parser.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

std::string_view verbName(sound::Verb verb) { return verb == sound::Verb::kPlay ? "play" : "close"; }

void require(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const sound::ParsedCommand parsed = sound::parseCommand(bytes);
    if (parsed.result == sound::kOk)
        require(sound::command(verbName(parsed.verb), parsed.path) == bytes);
    else
        require(parsed.result == sound::kBadSyntax || parsed.result == sound::kUnknownCommand);

    const bool nameable = !bytes.empty() && bytes.find('\0') == std::string_view::npos;
    for (const sound::Verb verb : {sound::Verb::kPlay, sound::Verb::kClose}) {
        const sound::ParsedCommand back = sound::parseCommand(sound::command(verbName(verb), bytes));
        if (nameable)
            require(back.result == sound::kOk && back.verb == verb && back.path == bytes);
        else
            require(back.result == sound::kBadSyntax);
    }
    return 0;
}
