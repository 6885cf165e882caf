// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// libFuzzer target for the slip-number path of a draw: a random value becomes
// the number box's text, the text read back becomes a fortune number, and the
// number selects a row of the fortune table.
//
// The first eight bytes are a double's bits; values outside 0 <= v < 1, which
// the generator never yields, are skipped. The bytes after them are read as
// text that the number box might hold, to fuzz the read-back and the lookup
// with numbers no draw makes (signs, overflow, spaces, non-digits).
#include "fortune/fortune_table.h"
#include "window/slip_number.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkLookup(int number)
{
    const std::optional<fortune::Row> row = fortune::lookup(number);
    require(row.has_value() == (number >= 0 && number < 200 && number != 90));
    if (row) {
        require(row->number == number);
        require(!row->title.empty() && !row->message.empty());
    }
}

void checkDraw(double v)
{
    const QString text = window::slipText(v);
    const auto slip = static_cast<std::int64_t>(std::floor(v * 1e9));
    require(text == QString::number(slip));
    require(!text.isEmpty() && text.size() <= 9);
    for (const QChar c : text)
        require(c >= '0' && c <= '9');
    require(text == "0" || text.front() != '0');
    const int number = window::fortuneNumber(text);
    require(number == slip % 200);
    checkLookup(number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size >= sizeof(double)) {
        double v;
        std::memcpy(&v, data, sizeof v);
        if (v >= 0 && v < 1)
            checkDraw(v);
        data += sizeof v;
        size -= sizeof v;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int number = window::fortuneNumber(text);
    require(number > -200 && number < 200);
    checkLookup(number);
    return 0;
}
