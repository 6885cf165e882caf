// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The two conversions of a draw: the random value to the number box's text,
// and that text, read back, to a fortune number.
namespace window {

// The slip number of a draw v (0 <= v < 1) in plain decimal digits: the whole
// part of v × 1,000,000,000, with no sign, leading zeros or grouping.
QString slipText(double v);

// The text's value as a 32-bit integer, modulo 200: 0 to 199 for a slip
// number; text that is no such integer counts as 0.
int fortuneNumber(const QString& text);

}  // namespace window
