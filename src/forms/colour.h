// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

#include <cstdint>

namespace forms {

// A colour value: 0x00BBGGRR (red in the low byte), or, with the top bit set,
// a system colour whose index is in the low byte.
using Colour = std::uint32_t;

inline constexpr Colour kSystemColour = 0x80000000u;
inline constexpr Colour kWindowBackground = 0x80000005u;
inline constexpr Colour kWindowText = 0x80000008u;
inline constexpr Colour kButtonFace = 0x8000000Fu;
inline constexpr Colour kGrayText = 0x80000011u;
inline constexpr Colour kButtonText = 0x80000012u;

// Decodes a colour value. System colours come from the form palette, which
// follows the desktop's scheme as far as the fixed colours read on it.
QColor decode(Colour value);

// The contrast of two colours as readability guidelines measure it, from
// 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The text colour nearest to the given one that reads at the given contrast
// on the background: darker on a light background, lighter on a dark one.
QColor readableOn(const QColor& text, const QColor& background, double ratio);

}  // namespace forms
