// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/messages.h"

namespace command_line {

namespace {

using Problem = CommandLine::Problem;

// Builds the one-line messages for a command line that cannot be read and for a display that is
// missing or cannot be opened, in Japanese or English. errorLine() picks the wording by language,
// then by problem, and puts the program's name before it and a hint at --help after it. The lines
// end without the newline that say() expects.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

std::string english(Problem problem, const std::string& culprit)
{
    switch (problem) {
    case Problem::kUnexpectedArgument: return "unexpected argument " + quoted(culprit);
    case Problem::kUnknownOption: return "unknown option " + quoted(culprit);
    case Problem::kMissingValue: return "option " + quoted(culprit) + " needs a value";
    case Problem::kMirrored:
        return "option " + quoted(culprit) + " is not available: the window is laid out left to right";
    case Problem::kNone: break;
    }
    // Reached for kNone, which parseCommandLine() never pairs with kError. Without a default case,
    // a compiler can warn about a new Problem that has no text.
    return "cannot read the command line";
}

std::string japanese(Problem problem, const std::string& culprit)
{
    switch (problem) {
    case Problem::kUnexpectedArgument: return "余分な引数 " + quoted(culprit) + " があります";
    case Problem::kUnknownOption: return "知らないオプション " + quoted(culprit) + " です";
    case Problem::kMissingValue: return "オプション " + quoted(culprit) + " には値が要ります";
    case Problem::kMirrored: return "オプション " + quoted(culprit) + " は使えません。窓は左から右に並びます";
    case Problem::kNone: break;
    }
    return "コマンドラインを読めません";
}

}  // namespace

std::string errorLine(const CommandLine& line, Language language)
{
    // The full stop is added here, so the texts of japanese() end without one.
    if (language == Language::kJapanese)
        return "omikuji: " + japanese(line.problem, line.culprit) + "。使い方は 'omikuji --help' で表示します";
    // For -foo this gives: omikuji: unknown option '-foo'; try 'omikuji --help'.
    return "omikuji: " + english(line.problem, line.culprit) + "; try 'omikuji --help'";
}

std::string noDisplayLine(Language language)
{
    if (language == Language::kJapanese)
        return "omikuji: 窓を出すディスプレイがありません (DISPLAY も WAYLAND_DISPLAY もありません)";
    return "omikuji: needs a display (DISPLAY or WAYLAND_DISPLAY)";
}

std::string unreachableDisplayLine(const std::string& display, Language language)
{
    if (language == Language::kJapanese)
        return "omikuji: ディスプレイ " + display + " を開けません";
    return "omikuji: cannot open display " + display;
}

}  // namespace command_line
