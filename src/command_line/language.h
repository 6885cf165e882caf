// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace command_line {

// The languages the program's own lines on the command line are written in.
enum class Language { kEnglish, kJapanese };

// The language the user reads: on Linux that of the locale's messages
// category, on Windows the user's display language. Japanese when it is
// Japanese, English otherwise.
Language userLanguage();

// The language of the messages category as POSIX resolves it: LC_ALL when
// set and not empty, else LC_MESSAGES, else LANG. Any argument may be null.
Language languageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace command_line
