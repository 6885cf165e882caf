// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The window on a Wayland compositor, natively: shown, each presented frame
// sent at once, and a paced draw completed frame by frame while the handler
// keeps the thread.
#include "forms/screen.h"
#include "tests/support/event_log.h"
#include "tests/support/main_window_test.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <chrono>
#include <wayland-client.h>

namespace {

using OnWayland = MainWindowTest;

TEST_F(OnWayland, ShowsAndCompletesADraw)
{
    if (!QGuiApplication::platformName().startsWith("wayland"))
        GTEST_SKIP() << "needs a Wayland compositor (WAYLAND_DISPLAY); the platform is "
                     << QGuiApplication::platformName().toStdString();
    window->surface()->show();
    const auto shown = std::chrono::steady_clock::now();
    while (!window->surface()->windowHandle()->isExposed()) {
        ASSERT_LT(std::chrono::steady_clock::now() - shown, std::chrono::seconds(10)) << "the window was not exposed";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    typeName("Taro");
    window->namePoll.Timer();
    ASSERT_TRUE(window->drawButton.Enabled);

    // A frame presented outside the event loop leaves nothing queued on the
    // connection: the compositor has it already.
    auto* display = static_cast<wl_display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
    ASSERT_TRUE(display);
    for (int i = 0; i < 5; ++i) {
        window->banner.Left = window->banner.Left + 150;
        forms::present();
        EXPECT_EQ(wl_display_flush(display), 0) << "frame " << i << " was still queued";
    }

    EventLog paints(window->resultPane.surface(), QEvent::Paint);
    runtime.pace = 1;
    draw(123'456'789);
    EXPECT_EQ(window->slipNumber.Text(), "123456789");
    EXPECT_EQ(window->fortuneTitle.Caption(), "凶");
    // About 1.5 s of slide at the display's rate, each frame painted in turn.
    EXPECT_GT(paints.count(), 40) << "the slide showed too few frames";
}

}  // namespace
