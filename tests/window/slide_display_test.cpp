// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/display_probe.h"
#include "tests/support/main_window_test.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    Clock::duration at;
    int bannerRight;   // the banner's right edge on the probed row, -1 if not in view
    bool paneIsWhite;  // the pane's pixels beside the banner
};

class SlideOnDisplay : public MainWindowTest { };

// A second X client watches the window while the handler runs: the banner must
// reach the screen at every frame, moving right, although the handler never
// returns to the event loop.
TEST_F(SlideOnDisplay, BannerCrossesThePaneFrameByFrame)
{
    runtime.pace = 1;
    window->show();
    const auto shown = Clock::now();
    while (Clock::now() - shown < std::chrono::milliseconds(500))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    typeName("Taro");
    window->namePoll.Timer();
    queueDraw(runtime.values, 1, 42);  // cyan banner

    const auto windowId = static_cast<std::uint32_t>(window->surface()->winId());
    const QRect pane = window->resultPane.widget()->geometry();
    // One pixel below the banner's top edge, above its lettering.
    const int row = pane.top() + int(window->banner.pixelRect().top()) + 1;
    const QRect strip(pane.left(), row, pane.width(), 1);
    const QRgb cyan = qRgb(0, 255, 255);
    const int bannerWidth = qRound(window->banner.pixelRect().width());

    DisplayProbe probe;
    ASSERT_TRUE(probe.connected()) << "needs an X server";
    std::atomic<bool> sliding{true};
    std::vector<Sample> samples;
    const auto start = Clock::now();
    std::thread watcher([&] {
        while (sliding) {
            const QImage line = probe.grab(windowId, strip);
            if (!line.isNull()) {
                int left = -1, right = -1;
                for (int x = 0; x < line.width(); ++x) {
                    if (line.pixel(x, 0) == cyan) {
                        left = left < 0 ? x : left;
                        right = x;
                    }
                }
                // Beside the banner, on whichever side the pane shows.
                const int beside = left >= 2 ? left - 2 : right + 2;
                const bool white = beside < line.width() && line.pixel(beside, 0) == qRgb(255, 255, 255);
                // Entering, the banner is cut at the pane's left edge; leaving, at its right.
                const int rightEdge = left < 0 ? -1 : left > 0 ? left + bannerWidth - 1 : right;
                samples.push_back({Clock::now() - start, rightEdge, white});
            }
            // Two display frames apart, so that every grab can see a new frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
    });
    window->drawButton.Click();
    sliding = false;
    watcher.join();
    const auto elapsed = Clock::now() - start;

    std::vector<Sample> seen;
    for (const Sample& s : samples)
        if (s.bannerRight >= 0)
            seen.push_back(s);
    ASSERT_GE(seen.size(), 15u) << "the banner was on screen in too few of " << samples.size() << " grabs";
    int distinct = 1;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i].bannerRight, seen[i - 1].bannerRight) << "the banner moved back at grab " << i;
        distinct += seen[i].bannerRight > seen[i - 1].bannerRight;
    }
    EXPECT_GE(distinct * 10, int(seen.size()) * 9) << "the screen often showed no new position";
    int whiteBeside = 0;
    for (const Sample& s : seen)
        whiteBeside += s.paneIsWhite;
    EXPECT_GE(whiteBeside * 10, int(seen.size()) * 9) << "the banner is not inside the white pane";
    EXPECT_GT(elapsed, std::chrono::milliseconds(1300)) << "the slide keeps to its pace";
}

}  // namespace
