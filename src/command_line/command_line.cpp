// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace command_line {

namespace {

// Qt 6's own options that take a value, of QGuiApplication, QApplication and
// the X11 platform. Qt reads each with one dash or two.
constexpr std::array<std::string_view, 17> kValued
    = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowicon",
        "icon", "qwindowtitle", "title", "session", "style", "stylesheet", "display", "name", "visual", "ncols"};
// Those that take none. Qt's -reverse is refused: the window is laid out
// in fixed places, left to right, and mirroring would only move its texts.
constexpr std::array<std::string_view, 5> kFlags = {"widgetcount", "testability", "nograb", "dograb", "sync"};
// Those that Qt also reads as -option=value.
constexpr std::array<std::string_view, 3> kJoined = {"style", "stylesheet", "qmljsdebugger"};

template <std::size_t N> bool among(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

CommandLine failure(CommandLine::Problem problem, const std::string& culprit)
{
    CommandLine result;
    result.action = CommandLine::Action::kError;
    result.problem = problem;
    result.culprit = culprit;
    return result;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    result.toolkitArguments.push_back(arguments.empty() ? std::string("omikuji") : arguments.front());
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-')
            return failure(CommandLine::Problem::kUnexpectedArgument, argument);
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            result.action = CommandLine::Action::kHelp;
            return result;
        }
        if (argument == "--version") {
            result.action = CommandLine::Action::kVersion;
            return result;
        }
        std::string_view name(argument);
        name.remove_prefix(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos && among(kJoined, name.substr(0, equals))) {
            result.toolkitArguments.push_back(argument);
            continue;
        }
        if (name == "reverse")
            return failure(CommandLine::Problem::kMirrored, argument);
        if (among(kFlags, name)) {
            result.toolkitArguments.push_back(argument);
            continue;
        }
        if (!among(kValued, name))
            return failure(CommandLine::Problem::kUnknownOption, argument);
        if (i + 1 == arguments.size())
            return failure(CommandLine::Problem::kMissingValue, argument);
        const std::string& value = arguments[++i];
        if (name == "platform")
            result.platform = value;
        else if (name == "display")
            result.display = value;
        result.toolkitArguments.push_back(argument);
        result.toolkitArguments.push_back(value);
    }
    return result;
}

}  // namespace command_line
