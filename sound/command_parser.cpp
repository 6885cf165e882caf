#include "sound/command_parser.h"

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

    const std::size_t close = rest.find('"');
    if (close == std::string_view::npos || close == 0 || close + 1 != rest.size()) {
        parsed.result = kBadSyntax;
        return parsed;
    }
    const std::string_view path = rest.substr(0, close);
    // The path goes to C file APIs, where a NUL would silently cut it short.
    if (path.find('\0') != std::string_view::npos) {
        parsed.result = kBadSyntax;
        return parsed;
    }

    parsed.result = kOk;
    parsed.path.assign(path);
    return parsed;
}

// A path holding a double quote cannot be expressed in this grammar, and there
// is no escape. The command is still built byte for byte: the path's own quote
// then ends the quoted part early and leaves text behind the closing quote, so
// the parser always rejects it as kBadSyntax and can never read a shorter path
// or an option out of it. A NUL in the path is rejected the same way.
std::string command(std::string_view verb, std::string_view path)
{
    std::string built;
    built.reserve(verb.size() + path.size() + 3);
    built.append(verb);
    built.append(" \"");
    built.append(path);
    built.push_back('"');
    return built;
}

}  // namespace sound
