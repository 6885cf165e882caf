// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "command_line/usage.h"

#include "command_line/option_rows.h"
#include "command_line/toolkit_help.h"
#include "omikuji/facts.h"

namespace command_line {

// Builds the texts of --help and --version and returns them without printing. The help joins a
// heading, the program's own options laid out by optionRows, and the lines of toolkitHelp, which
// is given the same language so that both parts agree. Any language but Japanese gets English.
std::string helpText(Language language)
{
    if (language == Language::kJapanese) {
        return "使い方: omikuji [オプション]...\n"
               "名前を入れて、おみくじを一枚引きます。\n"
               "\n"
            + optionRows({
                {"-h, --help", "この説明を表示して終わります"},
                {"    --version", "版を表示して終わります"},
            })
            + "\n"
              "Qt の標準のオプションも使えます。例えば:\n"
            + toolkitHelp(language);
    }
    return "Usage: omikuji [OPTION]...\n"
           "Draw a Japanese fortune slip under your name.\n"
           "\n"
        + optionRows({
            {"-h, --help", "show this help and exit"},
            {"    --version", "show the version and exit"},
        })
        + "\n"
          "Qt's standard options are understood too, among them:\n"
        + toolkitHelp(language);
}

std::string versionText(Language language)
{
    // These macros must stay string literals: the compiler joins them with the literals beside
    // them, which it could not do with a variable.
    const std::string head = OMIKUJI_NAME " " OMIKUJI_VERSION "\n" OMIKUJI_COPYRIGHT "\n";
    if (language == Language::kJapanese) {
        return head + OMIKUJI_LICENCE " ライセンスで公開しています。再配布も変更も自由です。\n"
            + "法律の許す限り、一切の保証はありません。\n";
    }
    return head + "Released under the " OMIKUJI_LICENCE " licence: you may pass it on and change it.\n"
        + "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace command_line
