// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/language.h"

#include <windows.h>

namespace command_line {

// The display language the user chose, which the shell and the other
// programs speak to them in; the system's code page and the regional format
// may differ from it.
Language userLanguage()
{
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::kJapanese : Language::kEnglish;
}

}  // namespace command_line
