// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace fortune {

// What a row does before its title and message appear.
enum class Effect : std::uint8_t {
    kNone,
    kGreenTitle,  // the title turns green
    kRedTitle,    // the title turns red
    kBlackout,    // red texts on a dark window and pane, then the strike sound
};

struct Row {
    int number;
    std::string_view title;    // UTF-8
    std::string_view message;  // UTF-8, one line
    Effect effect = Effect::kNone;
};

// All rows in ascending number order. Numbers run 0..199; 90 has no row.
std::span<const Row> rows();

// The row for a fortune number, or nothing for a number without a row.
std::optional<Row> lookup(int number);

}  // namespace fortune
