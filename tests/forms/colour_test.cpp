// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/colour.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

TEST(Colour, RgbValuesKeepRedInTheLowByte)
{
    // Red is the low byte, green the next and blue the third: 0x00123456 has 0x56 as red, 0x34 as
    // green and 0x12 as blue, the reverse of the usual RRGGBB reading.
    const struct {
        forms::Colour value;
        QColor expected;
    } cases[] = {
        {0x00000000, QColor(0, 0, 0)},
        {0x000000FF, QColor(255, 0, 0)},
        {0x0000FF00, QColor(0, 255, 0)},
        {0x00FF0000, QColor(0, 0, 255)},
        {0x00800000, QColor(0, 0, 128)},
        {0x000080FF, QColor(255, 128, 0)},
        {0x00FF00FF, QColor(255, 0, 255)},
        {0x00FFFF00, QColor(0, 255, 255)},
        {0x00FFFFFF, QColor(255, 255, 255)},
        {0x00123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.value);
        EXPECT_EQ(forms::decode(c.value), c.expected);
    }
}

TEST(Colour, SystemColoursFollowTheApplicationPalette)
{
    // Nine different channel values make a swapped role or a swapped channel show up as a
    // mismatch.
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::ButtonText, QColor(4, 5, 6));
    palette.setColor(QPalette::WindowText, QColor(7, 8, 9));
    QGuiApplication::setPalette(palette);

    EXPECT_EQ(forms::decode(forms::kButtonFace), QColor(1, 2, 3));
    EXPECT_EQ(forms::decode(forms::kButtonText), QColor(4, 5, 6));
    EXPECT_EQ(forms::decode(forms::kWindowText), QColor(7, 8, 9));
    // The top bit alone selects the system table: the other bytes never leak
    // into an RGB value.
    EXPECT_EQ(forms::decode(0x8000FF0Fu), QColor(1, 2, 3));

    // The palette belongs to the whole application, so a later test in this process would inherit
    // it. The EXPECT checks above do not return on failure, so this line is reached even then.
    QGuiApplication::setPalette(QPalette());
}

}  // namespace
