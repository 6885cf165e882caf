// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "mix_watch.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Times the first buffer with sound through two atomics shared by the hook and the waiting caller:
// arming raises the flag, the hook stamps and lowers it, and the waiter yields until then.
std::atomic<bool> g_armed{false};
std::atomic<Clock::rep> g_heard{0};

}  // namespace

void watchMix(void*, std::uint8_t* stream, int length)
{
    if (g_armed && std::any_of(stream, stream + length, [](std::uint8_t b) { return b != 0; })) {
        // Stored before the flag drops, so a waiter that sees it down reads this stamp.
        g_heard = Clock::now().time_since_epoch().count();
        g_armed = false;
    }
}

Clock::time_point armMixWatch()
{
    g_armed = true;
    return Clock::now();
}

double millisUntilHeard(Clock::time_point start)
{
    while (g_armed && Clock::now() - start < std::chrono::seconds(2))
        std::this_thread::yield();
    if (g_armed)
        return -1;
    return std::chrono::duration<double, std::milli>(Clock::time_point(Clock::duration(g_heard.load())) - start)
        .count();
}

}  // namespace bench
