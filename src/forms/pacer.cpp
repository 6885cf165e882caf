// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/pacer.h"

#include "forms/runtime.h"
#include "forms/screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <thread>

namespace forms {

std::chrono::steady_clock::duration displayFramePeriod()
{
    qreal hz = 60.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->refreshRate() >= 20.0)
        hz = screen->refreshRate();
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

Pacer::Pacer(const Runtime& runtime, double stepsPerSecond)
    : start_(Clock::now()), framePeriod_(displayFramePeriod()),
      stepPeriod_(runtime.pacingRate() > 0 && stepsPerSecond > 0
              ? std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(1.0 / (stepsPerSecond * runtime.pacingRate())))
              : Clock::duration::zero())
{
    nextFrame_ = start_ + framePeriod_;
}

Pacer::~Pacer()
{
    // The loop ends when its last step is due, not when it was last shown.
    if (stepPeriod_ != Clock::duration::zero())
        std::this_thread::sleep_until(start_ + steps_ * stepPeriod_);
    present();
}

void Pacer::step()
{
    ++steps_;
    // Steps between two display frames cannot be seen, so those due before
    // the next frame run at once and the loop sleeps only until frame times,
    // where it presents what has been written. Each frame so shows exactly
    // the steps due by then, at a few wake-ups a frame instead of one a step.
    const Clock::time_point nextDue
        = stepPeriod_ == Clock::duration::zero() ? Clock::now() : start_ + steps_ * stepPeriod_;
    while (nextFrame_ <= nextDue) {
        std::this_thread::sleep_until(nextFrame_);
        present();
        nextFrame_ += framePeriod_;
        if (const Clock::time_point now = Clock::now(); nextFrame_ <= now)
            nextFrame_ = now + framePeriod_;  // fell behind: skip frames rather than burst
    }
}

}  // namespace forms
