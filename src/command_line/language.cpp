// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/language.h"

#include <string_view>

namespace command_line {

Language languageOfLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || *value == '\0')
            continue;
        // "ja", "ja_JP.UTF-8", "ja_JP.eucJP@modifier" and the like, but not
        // another language whose code begins so ("jam").
        const std::string_view name(value);
        const bool japanese = name.starts_with("ja") && (name.size() == 2 || name.find_first_of("_.@") == 2);
        return japanese ? Language::kJapanese : Language::kEnglish;
    }
    return Language::kEnglish;
}

}  // namespace command_line
