// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/scheme.h"

#include "forms/colour.h"

#include <QGuiApplication>

namespace forms {

namespace {

// The face of the toolkit's own light palette, on which the layout was drawn.
const QColor kLightFace(0xEF, 0xEF, 0xEF);

bool isPure(const QColor& colour) { return colour.rgb() == qRgb(0, 0, 0) || colour.rgb() == qRgb(255, 255, 255); }

}  // namespace

Scheme schemeOf(const QPalette& desktop)
{
    const QColor face = desktop.color(QPalette::Active, QPalette::Button);
    const QColor text = desktop.color(QPalette::Active, QPalette::ButtonText);
    // A pure face alone is not enough: black on white reads at 21:1 and counts as high contrast,
    // while grey on white under 7:1 falls through to the lightness test and comes out light.
    if (isPure(face) && contrastRatio(face, text) >= 7.0)
        return Scheme::kHighContrast;
    return text.lightnessF() > face.lightnessF() ? Scheme::kDark : Scheme::kLight;
}

QPalette formPalette(const QPalette& desktop)
{
    switch (schemeOf(desktop)) {
    case Scheme::kLight: return desktop;
    case Scheme::kDark: return QPalette(kLightFace);
    case Scheme::kHighContrast:
        // Only a pure black or white face gets here: white keeps the desktop's palette, black
        // gives way to one derived from white.
        return desktop.color(QPalette::Button).rgb() == qRgb(255, 255, 255) ? desktop : QPalette(Qt::white);
    }
    return desktop;
}

const QPalette& formPalette()
{
    static qint64 key = -1;
    static QPalette palette;
    const QPalette desktop = QGuiApplication::palette();
    // The result is refilled in place, so a reference a caller kept shows the new colours after a
    // later call.
    if (desktop.cacheKey() != key) {
        key = desktop.cacheKey();
        palette = formPalette(desktop);
    }
    return palette;
}

double readableContrast(qreal points)
{
    constexpr double kHighContrast = 7.0, kNormal = 4.5, kLarge = 3.0;
    constexpr qreal kLargePoints = 18;
    // Tested before the size, so a 24-point text needs 7:1 here but 3:1 under the other schemes.
    if (schemeOf(QGuiApplication::palette()) == Scheme::kHighContrast)
        return kHighContrast;
    return points >= kLargePoints ? kLarge : kNormal;
}

}  // namespace forms
