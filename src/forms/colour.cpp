// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/colour.h"

#include "forms/scheme.h"
#include "forms/srgb_levels.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

QColor systemColour(std::uint8_t index)
{
    const QPalette& palette = formPalette();
    switch (index) {
    case 0x05: return palette.color(QPalette::Base);        // window background
    case 0x08: return palette.color(QPalette::WindowText);  // window text
    case 0x0D: return palette.color(QPalette::Highlight);
    case 0x0E: return palette.color(QPalette::HighlightedText);
    case 0x0F: return palette.color(QPalette::Button);  // button face
    case 0x11: return palette.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return palette.color(QPalette::ButtonText);  // button text
    default: return palette.color(QPalette::WindowText);
    }
}

// An 8-bit level is looked up, and anything finer worked out. An extended
// colour's channel may lie outside 0 to 1, and is never converted to a level.
double linear(double channel)
{
    if (channel >= 0 && channel <= 1) {
        const int level = int(channel * 255 + 0.5);
        if (channel == QColor(level, 0, 0).redF())
            return kLinearLevels[std::size_t(level)];
    }
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The relative luminance of an sRGB colour.
double luminance(const QColor& colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableOn(const QColor& text, const QColor& background, double ratio)
{
    const QColor end = luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    // In steps of one level of the channel that moves most, so that the
    // colour found is the first that reads, not one far past it.
    constexpr int kSteps = 255;
    for (int step = 0; step < kSteps; ++step) {
        const double t = double(step) / kSteps;
        const auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
        const QColor mixed(mix(text.red(), end.red()), mix(text.green(), end.green()), mix(text.blue(), end.blue()));
        if (contrastRatio(mixed, background) >= ratio)
            return mixed;
    }
    return end;
}

QColor decode(Colour value)
{
    if (value & kSystemColour)
        return systemColour(static_cast<std::uint8_t>(value & 0xFFu));
    return QColor(value & 0xFFu, (value >> 8) & 0xFFu, (value >> 16) & 0xFFu);
}

}  // namespace forms
