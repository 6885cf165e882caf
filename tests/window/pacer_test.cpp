// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/pacer.h"
#include "forms/screen.h"
#include "tests/support/event_log.h"
#include "tests/support/main_window_test.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>

namespace {

// Counts posted events. QObject hands event types from QEvent::User upwards to customEvent, so no
// signal or slot is needed.
class Receiver : public QObject {
public:
    int posted = 0;

protected:
    void customEvent(QEvent*) override { ++posted; }
};

using Pacing = MainWindowTest;

TEST_F(Pacing, PaintsDuringALongHandlerButDeliversNothingElseUntilItEnds)
{
    // Makes the loop keep to the clock, which the elapsed time and the frame count below depend
    // on.
    runtime.pace = 1;
    window->show();
    QCoreApplication::processEvents();

    int timerTicks = 0, singleShots = 0;
    Receiver receiver;
    // Replaces the window's own tick handler, so a tick that slips through during the loop is
    // counted and does nothing else.
    window->namePoll.Timer = [&] { ++timerTicks; };
    // Due at once, like the event posted next: both are already waiting when the loop starts, so
    // any event processing inside it would deliver them.
    QTimer::singleShot(0, [&] { ++singleShots; });
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    EventLog paints(window->resultPane.surface(), QEvent::Paint);

    // 1800 / 7200 is 0.25 s; the check for at least 240 ms leaves 10 ms of slack.
    constexpr int kMoves = 1800;  // a quarter of a second at 7,200 moves a second
    bool deliveredDuringLoop = false;
    const auto start = std::chrono::steady_clock::now();
    forms::Event longHandler;
    longHandler = [&] {
        forms::Pacer pace(runtime, 7200);
        for (int i = 0; i < kMoves; ++i) {
            window->banner.Left = window->banner.Left + 1;
            pace.step();
            // Looked at after each step and never reset, so one early delivery anywhere in the
            // loop is remembered.
            deliveredDuringLoop |= timerTicks + singleShots + receiver.posted > 0;
        }
    };
    longHandler();
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_FALSE(deliveredDuringLoop);
    // Checked again before events are processed, because the Pacer's destructor has run since the
    // last step and must not deliver anything either.
    EXPECT_EQ(timerTicks + singleShots + receiver.posted, 0);
    EXPECT_GE(elapsed, std::chrono::milliseconds(240)) << "the moves keep to the clock";
    EXPECT_GE(paints.count(), 5) << "each frame of the loop repaints the pane";

    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(singleShots, 1);
    EXPECT_EQ(receiver.posted, 1);
}

TEST_F(Pacing, UnpacedLoopsStillEndWithEverythingShown)
{
    window->show();
    QCoreApplication::processEvents();
    {
        // The inner braces matter: the Pacer is destroyed at the closing one, before the paint
        // logs are set up.
        forms::Pacer pace(runtime, 7200);  // the test runtime does not keep to the clock
        for (int i = 0; i < 100; ++i) {
            window->banner.Left = window->banner.Left + 1;
            pace.step();
        }
    }
    // Leaving the loop presented the last position: nothing is still pending,
    // so presenting again paints nothing.
    const EventLog paints[] = {{window->surface(), QEvent::Paint}, {window->resultPane.surface(), QEvent::Paint}};
    forms::present();
    for (const EventLog& log : paints)
        EXPECT_EQ(log.count(), 0);
}

}  // namespace
