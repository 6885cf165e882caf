// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/colour.h"
#include "forms/scheme.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Checks how a desktop palette is classed as light, dark or high contrast, and how that class
// settles the decoded system colours and the contrast asked of text. The palettes are built by
// buttons or from a single colour. Only schemeOf is handed one directly; decode and
// readableContrast take no palette, so each case first installs its own for the whole application.
// That state is shared between tests, and each test puts a default palette back when it is done.
QPalette buttons(QColor face, QColor text)
{
    // This constructor derives all the roles from the face, the text colours included. The three
    // set afterwards are the ones the cases choose themselves.
    QPalette palette(face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// The system colours a form decodes under each kind of desktop scheme: its
// own on a light one, the layout's light ones on a dark one, black on white
// on a high-contrast one.
TEST(Scheme, SystemColoursReadOnTheFixedOnes)
{
    // Serves as a desktop's own face in the first case and as the expected fixed face in the dark
    // ones, where the desktop's face is a different colour.
    const QColor lightFace(0xEF, 0xEF, 0xEF);
    const struct {
        const char* what;
        QPalette desktop;
        forms::Scheme scheme;
        QColor face, text;
    } cases[] = {
        {"Qt's own light palette", QPalette(lightFace), forms::Scheme::kLight, lightFace, Qt::black},
        {"a light palette of the user's", buttons(QColor(0xD4, 0xD0, 0xC8), QColor(0x10, 0x10, 0x40)),
            forms::Scheme::kLight, QColor(0xD4, 0xD0, 0xC8), QColor(0x10, 0x10, 0x40)},
        {"white on #353535", buttons(QColor(0x35, 0x35, 0x35), Qt::white), forms::Scheme::kDark, lightFace, Qt::black},
        {"qt6ct darker", buttons(QColor(0x42, 0x42, 0x45), Qt::white), forms::Scheme::kDark, lightFace, Qt::black},
        {"high contrast, white on black", buttons(Qt::black, Qt::white), forms::Scheme::kHighContrast, Qt::white,
            Qt::black},
        {"high contrast, yellow on black", buttons(Qt::black, Qt::yellow), forms::Scheme::kHighContrast, Qt::white,
            Qt::black},
        {"high contrast, black on white", buttons(Qt::white, Qt::black), forms::Scheme::kHighContrast, Qt::white,
            Qt::black},
        // Pure black with faint text is a dark scheme, not a high-contrast one.
        {"grey on black", buttons(Qt::black, QColor(0x60, 0x60, 0x60)), forms::Scheme::kDark, lightFace, Qt::black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Classed from the palette itself, before it is installed, so a failure here points at the
        // classing and not at the decoding.
        EXPECT_EQ(forms::schemeOf(c.desktop), c.scheme);
        QGuiApplication::setPalette(c.desktop);
        EXPECT_EQ(forms::decode(forms::kButtonFace), c.face);
        EXPECT_EQ(forms::decode(forms::kButtonText), c.text);
        // One expected text colour serves both roles, because buttons gives them the same colour
        // and the one-colour palette has black for both.
        EXPECT_EQ(forms::decode(forms::kWindowText), c.text);
        // The name box's white and its text.
        EXPECT_GE(
            forms::contrastRatio(forms::decode(forms::kWindowBackground), forms::decode(forms::kWindowText)), 7.0);
    }
    // Without this, later tests in the same process would run under the last case's black palette.
    QGuiApplication::setPalette(QPalette());
}

TEST(Scheme, HighContrastAsksForMoreContrast)
{
    // Size counts only outside high contrast: 17.9 points still asks for 4.5 and 18 points for
    // 3.0, while on white on black even 72 points asks for 7.0.
    const struct {
        QPalette desktop;
        qreal points;
        double least;
    } cases[] = {
        {QPalette(QColor(0xEF, 0xEF, 0xEF)), 9.75, 4.5},
        {QPalette(QColor(0xEF, 0xEF, 0xEF)), 18, 3.0},
        {QPalette(QColor(0xEF, 0xEF, 0xEF)), 72, 3.0},
        {buttons(QColor(0x35, 0x35, 0x35), Qt::white), 17.9, 4.5},
        {buttons(Qt::black, Qt::white), 9.75, 7.0},
        {buttons(Qt::black, Qt::white), 72, 7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.points << " pt on " << c.desktop.color(QPalette::Button).name().toStdString());
        QGuiApplication::setPalette(c.desktop);
        // An exact comparison works because 3.0, 4.5 and 7.0 have exact binary forms.
        EXPECT_EQ(forms::readableContrast(c.points), c.least);
    }
    QGuiApplication::setPalette(QPalette());
}

}  // namespace
