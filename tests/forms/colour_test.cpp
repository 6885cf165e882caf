// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/colour.h"
#include "forms/srgb_levels.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include <cmath>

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

// On a light scheme: dark text on a light face.
TEST(Colour, SystemColoursFollowALightApplicationPalette)
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Button, QColor(201, 202, 203));
    palette.setColor(QPalette::ButtonText, QColor(4, 5, 6));
    palette.setColor(QPalette::WindowText, QColor(7, 8, 9));
    QGuiApplication::setPalette(palette);

    EXPECT_EQ(forms::decode(forms::kButtonFace), QColor(201, 202, 203));
    EXPECT_EQ(forms::decode(forms::kButtonText), QColor(4, 5, 6));
    EXPECT_EQ(forms::decode(forms::kWindowText), QColor(7, 8, 9));
    // The top bit alone selects the system table: the other bytes never leak
    // into an RGB value.
    EXPECT_EQ(forms::decode(0x8000FF0Fu), QColor(201, 202, 203));

    QGuiApplication::setPalette(QPalette());
}

TEST(Colour, ContrastRunsFromOneToTwentyOne)
{
    const struct {
        QColor a, b;
        double expected;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77), 1.0},
        // Grey text of current Windows on a white box, and the light grey
        // of Qt's disabled text on its disabled grey.
        {QColor(0x6D, 0x6D, 0x6D), Qt::white, 5.17},
        {QColor(0xBE, 0xBE, 0xBE), QColor(0xEF, 0xEF, 0xEF), 1.62},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.name().toStdString() + " on " + c.b.name().toStdString());
        EXPECT_NEAR(forms::contrastRatio(c.a, c.b), c.expected, 0.01);
    }
}

double linearReference(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double contrastReference(const QColor& colour)
{
    const double luminance = 0.2126 * linearReference(colour.redF()) + 0.7152 * linearReference(colour.greenF())
        + 0.0722 * linearReference(colour.blueF());
    return (luminance + 0.05) / 0.05;
}

TEST(Colour, TheTableOfLevelsIsTheCurveAtEachLevel)
{
    for (int level = 0; level < 256; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(forms::kLinearLevels[std::size_t(level)], linearReference(QColor(level, 0, 0).redF()));
    }
}

// Against black, so that the ratio is the colour's luminance alone: colours
// of 8-bit channels, channels between two levels and colours of other models all give
// what the curve gives, to the last bit.
TEST(Colour, ContrastIsTheCurvesForEveryKindOfChannel)
{
    const QColor cases[] = {
        QColor(0x01, 0x02, 0x03),
        QColor(0x0A, 0x0B, 0x0C),
        QColor(0x6D, 0x80, 0xFE),
        QColor(0xEF, 0xEF, 0xEF),
        QColor::fromRgba64(0x0101, 0x0102, 0x7FFF),
        QColor::fromRgba64(0xFFFE, 0x2A2B, 0x0001),
        QColor::fromHsv(200, 100, 150),
        QColor::fromHslF(0.3f, 0.7f, 0.61f),
        QColor::fromRgbF(1.5f, -0.25f, 0.5f),
    };
    for (const QColor& colour : cases) {
        SCOPED_TRACE(colour.name(QColor::HexArgb).toStdString());
        EXPECT_EQ(forms::contrastRatio(colour, Qt::black), contrastReference(colour));
    }
}

// Text that reads already keeps its colour; faint text moves away from the
// background only as far as it must.
TEST(Colour, ReadableTextIsTheNearestThatReads)
{
    const struct {
        const char* what;
        QColor text, background;
        bool kept;
    } cases[] = {
        {"Windows grey on white", QColor(0x6D, 0x6D, 0x6D), Qt::white, true},
        {"light grey on white", QColor(0xBE, 0xBE, 0xBE), Qt::white, false},
        {"wine's grey on white", QColor(0x80, 0x80, 0x80), Qt::white, false},
        {"white on white", Qt::white, Qt::white, false},
        {"dark grey on black", QColor(0x40, 0x40, 0x40), Qt::black, false},
        {"bluish grey on cream", QColor(0xA0, 0xA8, 0xC0), QColor(0xFF, 0xF8, 0xE0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QColor got = forms::readableOn(c.text, c.background, 4.5);
        const double ratio = forms::contrastRatio(got, c.background);
        EXPECT_GE(ratio, 4.5) << got.name().toStdString();
        if (c.kept) {
            EXPECT_EQ(got, c.text);
            continue;
        }
        EXPECT_LT(ratio, 4.7) << "moved further than it needed: " << got.name().toStdString();
        // Towards black on a light background, towards white on a dark one.
        const bool lightBackground = c.background.lightness() > 128;
        EXPECT_EQ(got.lightness() < c.text.lightness(), lightBackground) << got.name().toStdString();
    }
}

}  // namespace
