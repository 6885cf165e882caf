// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRectF>

#include <cmath>
#include <cstdint>

namespace forms {

// Positions and sizes are twips, 1,440 to the inch. At the reference 96 dpi
// that is 15 twips to a logical pixel; Qt's device-pixel ratio scales logical
// pixels to the screen, so the layout keeps its proportions at any DPI.
using Twips = float;
inline constexpr float kTwipsPerPixel = 15.0f;
// Font sizes are points, 20 twips to the point.
inline constexpr float kTwipsPerPoint = 20.0f;

constexpr qreal toPixels(Twips t) { return t / kTwipsPerPixel; }

inline QRectF toPixels(Twips left, Twips top, Twips width, Twips height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

// Whole-number conversion of the layout's arithmetic: to the nearest integer,
// halves to even (the default rounding mode).
inline std::int32_t toInt32(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

}  // namespace forms
