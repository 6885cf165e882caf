// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdint>

namespace forms {

class Runtime;

// The time between two frames of the primary screen; 60 Hz where the screen
// reports no usable rate.
std::chrono::steady_clock::duration displayFramePeriod();

// Paces a long handler's loop without returning to the event loop: the steps
// keep to the given rate and, whenever a display frame is due, everything
// written so far is presented. Nothing else is delivered while the loop runs:
// the handler keeps the thread, as it must, and still animates.
class Pacer {
public:
    Pacer(const Runtime& runtime, double stepsPerSecond);
    ~Pacer();
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;

    void step();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_;
    Clock::time_point nextFrame_;
    Clock::duration framePeriod_;
    Clock::duration stepPeriod_;  // zero: run as fast as the machine allows
    std::int64_t steps_ = 0;
};

}  // namespace forms
