// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace forms {

namespace {

QColor systemColour(std::uint8_t index)
{
    const QPalette palette = QGuiApplication::palette();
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

}  // namespace

QColor decode(Colour value)
{
    if (value & kSystemColour)
        return systemColour(static_cast<std::uint8_t>(value & 0xFFu));
    return QColor(value & 0xFFu, (value >> 8) & 0xFFu, (value >> 16) & 0xFFu);
}

}  // namespace forms
