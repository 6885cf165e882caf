// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The real program on the test script's X server with its window manager:
// started, typed into, pressed and closed as a user would.
#include "tests/support/real_program_test.h"
#include "tests/support/tool_run.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

QString run(const QString& program, const QStringList& args, int timeoutMs = 10'000)
{
    return runTool(program, args, timeoutMs);
}

QString xdotool(const QStringList& args) { return run("xdotool", args); }

// A value from xwininfo's report, such as "  Width: 469".
int infoValue(const QString& info, const QString& key)
{
    // The key must open the trimmed line and be followed by its colon, so "Width" passes over a
    // line such as "  Border width: 0". All that follows the first colon is then read as a whole
    // number.
    for (const QString& line : info.split('\n'))
        if (line.trimmed().startsWith(key + ":"))
            return line.section(':', 1).trimmed().toInt();
    // No line has the key.
    return -1;
}

using Program = test_support::RealProgramTest;

TEST_F(Program, OpensCentredWithItsCaptionAndEndsWhenClosed)
{
    EXPECT_EQ(xdotool({"getwindowname", window}),
        QString::fromUtf8("必殺！！ＤＯＳ／Ｖ投げっっ！！！") + QString(6, QChar(0x3000)) + "ぐはぁっ");
    const QString info = run("xwininfo", {"-id", window});
    const QStringList screen = xdotool({"getdisplaygeometry"}).split(' ');
    ASSERT_EQ(screen.size(), 2);
    EXPECT_EQ(infoValue(info, "Width"), 469);
    EXPECT_EQ(infoValue(info, "Height"), 287);
    const int centreX = infoValue(info, "Absolute upper-left X") + 469 / 2;
    const int centreY = infoValue(info, "Absolute upper-left Y") + 287 / 2;
    EXPECT_NEAR(centreX, screen[0].toInt() / 2, 12);
    EXPECT_NEAR(centreY, screen[1].toInt() / 2, 30);  // the title bar shifts the client down

    run("wmctrl", {"-i", "-c", window});
    EXPECT_TRUE(omikuji.endsCleanlyWithin(std::chrono::seconds(5)));
}

TEST_F(Program, TwelvePressesUnderOneNameEndInTheMessageBox)
{
    omikuji.activate();
    omikuji.type("Hanako");
    // Presses made while a slide runs wait their turn, so they can all be
    // made at once.
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(omikuji.press()) << "draw_button gave no place";
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    const QString box = omikuji.waitForWindowNamed("^おみくじ$");
    ASSERT_FALSE(box.isEmpty()) << "no message box after twelve presses";
    EXPECT_TRUE(omikuji.running()) << "the program waits for the box";
    xdotool({"windowactivate", "--sync", box});
    xdotool({"key", "Return"});
    EXPECT_TRUE(omikuji.endsCleanlyWithin(std::chrono::seconds(5)));
}

}  // namespace
