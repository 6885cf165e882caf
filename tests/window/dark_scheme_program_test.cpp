// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The real program on the test script's X server under qt6ct's "darker"
// scheme, as a desktop whose Qt programs take qt6ct hands it: its texts must
// read on what lies behind them, and the punishment must darken the window.
#include "tests/support/display_probe.h"
#include "tests/support/real_program.h"
#include "tests/support/scoped.h"
#include "tests/support/text_contrast.h"

#include <QColor>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr const char* kDarker = "/usr/share/qt6ct/colors/darker.conf";

// Places in the client area, in pixels, as the layout gives them in twips
// (fifteen to the pixel); the pane's own lie 48 pixels down. The title's
// rectangle reaches into the message line and the heading's into the
// title's, so each is read only where its own text lies.
const QRect kPane(0, 48, 465, 161);
const QRect kTitle(24, 76, 417, 106);
const QRect kHeading(176, 48, 105, 24);
const QRect kMessage(0, 184, 457, 25);
const QRect kNameCaption(0, 8, 65, 33);

class DarkSchemeProgram : public testing::Test {
protected:
    test_support::TempDir config;
    test_support::RealProgram omikuji;
    DisplayProbe probe;

    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(kDarker)) << "qt6ct is missing (scripts/deps test installs it)";
        std::filesystem::create_directories(config.path() / "qt6ct");
        std::ofstream(config / "qt6ct/qt6ct.conf") << "[Appearance]\n"
                                                   << "color_scheme_path=" << kDarker << "\n"
                                                   << "custom_palette=true\n"
                                                   << "style=Fusion\n";
        omikuji.env.insert("QT_QPA_PLATFORMTHEME", "qt6ct");
        omikuji.env.insert("XDG_CONFIG_HOME", QString::fromStdString(config.path().string()));
        ASSERT_TRUE(omikuji.start(OMIKUJI_BINARY)) << "the window did not appear";
        omikuji.typeName();
    }

    QImage shown() const { return probe.grab(omikuji.window(), QRect(0, 0, 469, 287)); }

    // Waits up to ten seconds for what the window shows to pass the check.
    bool waitFor(const std::function<bool(const QImage&)>& check) const
    {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            if (check(shown()))
                return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    static int paneLightness(const QImage& image) { return QColor(readText(image, kPane).background).lightness(); }
};

TEST_F(DarkSchemeProgram, TheClosingNoticeAndThePunishmentRead)
{
    // The fortunes are the program's own choice, and the notice keeps the dark
    // pane of a third draw that was the black-out row (1 in 200): such a round
    // is set aside, and a new name, which starts the count afresh, draws three
    // again.
    bool blackedOut = true;
    for (int round = 0; round < 3 && blackedOut; ++round) {
        if (round > 0)
            omikuji.changeName();
        for (int draw = 0; draw < 3; ++draw)
            ASSERT_TRUE(omikuji.timedPress()) << "press " << draw + 1 << " changed no slip number";
        blackedOut = paneLightness(shown()) <= 200;
    }
    ASSERT_FALSE(blackedOut) << "each of three rounds ended on the black-out row";
    ASSERT_TRUE(omikuji.timedPress()) << "press 4 changed no slip number";

    // The closing notice: おしまい in the pane, with its heading and message.
    const QImage notice = shown();
    ASSERT_FALSE(notice.isNull());
    const struct {
        const char* text;
        QRect area;
        double least;
    } texts[] = {
        {"おしまい", kTitle, 3.0},
        {"結果の窓", kHeading, 3.0},
        {"the message", kMessage, 4.5},
        {"名前", kNameCaption, 3.0},
    };
    for (const auto& t : texts) {
        const TextReading reading = readText(notice, t.area);
        EXPECT_GE(reading.ratio, t.least) << t.text << " reads " << reading.describe();
    }
    EXPECT_GT(paneLightness(notice), 200) << "the notice shows on the light pane";

    // Presses five to eleven: the last is the punishment, which darkens the
    // pane and drops 天誅！ into it.
    for (int press = 5; press <= 11; ++press)
        ASSERT_TRUE(omikuji.press());
    ASSERT_TRUE(waitFor([](const QImage& image) { return !image.isNull() && paneLightness(image) < 60; }))
        << "the punishment did not darken the pane";
    ASSERT_TRUE(waitFor([](const QImage& image) { return readText(image, kTitle).ratio >= 3.0; }))
        << "天誅！ reads " << readText(shown(), kTitle).describe();
    for (const auto& [text, area] : {std::pair{"名前", kNameCaption}, std::pair{"結果の窓", kHeading}}) {
        const TextReading reading = readText(shown(), area);
        EXPECT_GE(reading.ratio, 3.0) << text << " reads " << reading.describe();
    }
}

}  // namespace
