// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/language.h"

#include <cstdlib>

namespace command_line {

// The environment rather than setlocale(): the options are read before the
// toolkit sets the locale, and a Japanese locale that is not generated on the
// machine still says what the user reads.
Language userLanguage()
{
    return languageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace command_line
