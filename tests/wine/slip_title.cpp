// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// slip_title NUMBER: prints, in UTF-8, the title of the fortune that the slip
// number NUMBER draws, and nothing when it draws no row.
// slip_title --all: prints every title of the table, one a line.
#include "fortune/fortune_table.h"
#include "window/slip_number.h"

#include <cstdio>
#include <string_view>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: slip_title NUMBER\n", stderr);
        return 2;
    }
    if (std::string_view(argv[1]) == "--all") {
        for (const fortune::Row& row : fortune::rows())
            std::printf("%.*s\n", int(row.title.size()), row.title.data());
        return 0;
    }
    const auto row = fortune::lookup(window::fortuneNumber(QString::fromUtf8(argv[1])));
    if (row)
        std::fwrite(row->title.data(), 1, row->title.size(), stdout);
    return 0;
}
