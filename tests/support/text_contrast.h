// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// How a text reads in a picture of it: the background is the commonest colour
// of its area, and the text's colour the one that stands out most from it
// (every antialiased pixel is a blend of the two, so it lies in between).
struct TextReading {
    QRgb text = 0;
    QRgb background = 0;
    double ratio = 1;  // 1 when the area shows nothing but its background

    std::string describe() const
    {
        char line[64];
        std::snprintf(line, sizeof line, "#%06x on #%06x, %.2f:1", text & 0xFFFFFFu, background & 0xFFFFFFu, ratio);
        return line;
    }
};

// Contrast as readability guidelines define it, from 1 to 21.
inline double pixelContrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb p) {
        const auto linear = [](int c) {
            const double s = c / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
    };
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Reads the text in an area of the image, leaving out the parts that other
// things (a box, a button) cover.
inline TextReading readText(const QImage& image, const QRect& area, const std::vector<QRect>& covered = {})
{
    std::map<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (std::ranges::none_of(covered, [&](const QRect& r) { return r.contains(x, y); }))
                ++counts[image.pixel(x, y) | 0xFF000000u];
        }
    }
    TextReading reading;
    if (counts.empty())
        return reading;
    reading.background = std::ranges::max_element(counts, {}, [](const auto& c) { return c.second; })->first;
    reading.text = reading.background;
    // A stray pixel or two is no text.
    constexpr int kLeastPixels = 3;
    for (const auto& [colour, count] : counts) {
        const double ratio = pixelContrast(colour, reading.background);
        if (count >= kLeastPixels && ratio > reading.ratio) {
            reading.text = colour;
            reading.ratio = ratio;
        }
    }
    return reading;
}
