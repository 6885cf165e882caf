// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>

namespace forms {

// The kinds of colour scheme a desktop hands the toolkit, told apart by its
// buttons: dark text on a light face, light text on a dark face, or text on
// a face of pure black or pure white.
enum class Scheme { kLight, kDark, kHighContrast };

Scheme schemeOf(const QPalette& desktop);

// The palette that system colours and the widgets of a form take their
// colours from. A form's fixed colours were chosen against a light scheme,
// so a light desktop palette is taken as it is, a dark one gives way to a
// light palette, and a high-contrast one to black on white (docs/accessibility.md).
QPalette formPalette(const QPalette& desktop);
// The same for the application's palette, computed once for each palette.
const QPalette& formPalette();

// The least contrast a text of the given size must read at on what lies
// behind it, under the application's scheme: large texts (18 points or more)
// may read a little fainter, except under a high-contrast scheme.
double readableContrast(qreal points);

}  // namespace forms
