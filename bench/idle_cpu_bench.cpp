// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Measures the CPU that the program uses while it sits idle on the X server of
// $DISPLAY, its 10 ms timer running, against its floor: bare_window with an
// empty 10 ms timer (bare_window without a timer is shown too). Each run
// starts a program, waits for its window and a second more, then reads its
// CPU time (all threads, from /proc/<pid>/task/*/schedstat, in nanoseconds)
// before and after the idle period; the X server's CPU over the same period
// is shown too, where its process can be found. The program is measured twice
// per run: before a name is typed, and after xdotool has typed one. The last
// line gives the larger of the two medians over the floor's median.
// Usage: idle_cpu_bench [seconds] [runs]   (default 5 s, 10 runs)

#include "figures.h"
#include "processes.h"
#include "x_windows.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using bench::Display;
using bench::median;

struct Share {
    double program = -1;     // % of one core
    double mainThread = -1;  // of which the program's main thread
    double server = -1;
};

Share measure(pid_t pid, pid_t server, std::chrono::seconds period)
{
    const std::uint64_t p0 = bench::cpuNanos(pid), m0 = bench::mainThreadCpuNanos(pid);
    const std::uint64_t s0 = server ? bench::cpuNanos(server) : 0;
    const Clock::time_point t0 = Clock::now();
    std::this_thread::sleep_for(period);
    const std::uint64_t p1 = bench::cpuNanos(pid), m1 = bench::mainThreadCpuNanos(pid);
    const std::uint64_t s1 = server ? bench::cpuNanos(server) : 0;
    const double wall = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    const auto share = [wall](std::uint64_t from, std::uint64_t to) { return 100.0 * double(to - from) / wall; };
    return {share(p0, p1), share(m0, m1), server ? share(s0, s1) : -1};
}

xcb_window_t waitForWindow(const Display& d, pid_t pid)
{
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < 20s) {
        if (xcb_window_t w = bench::findWindow(d, pid))
            return w;
        std::this_thread::sleep_for(5ms);
    }
    return XCB_NONE;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::chrono::seconds period(argc > 1 ? std::max(1, std::atoi(argv[1])) : 5);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const std::string omikuji = bench::besideThisProgram("omikuji");
    const std::string bare = bench::besideThisProgram("bare_window");
    const Display d = bench::connectDisplay("idle_cpu_bench: cannot connect to the X server of $DISPLAY");
    const pid_t server = bench::findXServer();

    std::printf("idle_cpu_bench: display %s, %lld s idle per measurement, %d runs; CPU in %% of one core%s\n",
        std::getenv("DISPLAY"), static_cast<long long>(period.count()), runs,
        server ? "" : " (X server process not found: its share is not shown)");
    std::printf("%4s %22s %22s %22s %22s\n", "run", "omikuji, no name", "omikuji, name typed", "bare window",
        "bare, 10 ms timer");
    std::printf("%4s", "");
    for (int i = 0; i < 4; ++i)
        std::printf(" %11s %10s", "program", "X server");
    std::printf("\n");
    std::vector<double> empty, named, baseline, timed, emptyX, namedX, baselineX, timedX, emptyMain, namedMain,
        timedMain;
    for (int run = 1; run <= runs; ++run) {
        const pid_t o = bench::spawn({omikuji});
        const xcb_window_t ow = waitForWindow(d, o);
        std::this_thread::sleep_for(1s);
        const Share a = measure(o, server, period);
        // The name box has the focus when the window opens; the window manager
        // gives the window the focus.
        const pid_t typing = bench::spawn({"xdotool", "windowactivate", "--sync", std::to_string(ow), "type", "taro"});
        waitpid(typing, nullptr, 0);
        std::this_thread::sleep_for(1s);
        const Share b = measure(o, server, period);
        bench::closeWindowAndWait(d, ow, o);

        const pid_t p = bench::spawn({bare});
        const xcb_window_t pw = waitForWindow(d, p);
        std::this_thread::sleep_for(1s);
        const Share c = measure(p, server, period);
        bench::closeWindowAndWait(d, pw, p);

        const pid_t t = bench::spawn({bare, "--timer-ms", "10"});
        const xcb_window_t tw = waitForWindow(d, t);
        std::this_thread::sleep_for(1s);
        const Share e = measure(t, server, period);
        bench::closeWindowAndWait(d, tw, t);

        std::printf("%4d", run);
        for (const Share& s : {a, b, c, e})
            std::printf(" %10.3f%% %9.3f%%", s.program, s.server);
        std::printf("%s\n", ow && pw && tw ? "" : "  (a window did not appear)");
        empty.push_back(a.program);
        named.push_back(b.program);
        baseline.push_back(c.program);
        emptyX.push_back(a.server);
        namedX.push_back(b.server);
        baselineX.push_back(c.server);
        timed.push_back(e.program);
        timedX.push_back(e.server);
        emptyMain.push_back(a.mainThread);
        namedMain.push_back(b.mainThread);
        timedMain.push_back(e.mainThread);
    }
    const double before = median(empty), after = median(named), floor = median(timed);
    std::printf("idle CPU, median: omikuji %.3f%% before a name, %.3f%% with a name typed; bare window %.3f%%, "
                "with an empty 10 ms timer %.3f%%\n",
        before, after, median(baseline), floor);
    std::printf("of which the main thread, median: omikuji %.3f%% before a name, %.3f%% with a name typed; "
                "bare window with the timer %.3f%%\n",
        median(emptyMain), median(namedMain), median(timedMain));
    if (server)
        std::printf("X server over the same periods, median: %.3f%%, %.3f%%; with the bare window %.3f%%, "
                    "with its timer %.3f%%\n",
            median(emptyX), median(namedX), median(baselineX), median(timedX));
    std::printf("omikuji / bare window with 10 ms timer: %.2fx before a name, %.2fx with a name typed "
                "(goal <= 1.10x)\n",
        floor > 0 ? before / floor : 0.0, floor > 0 ? after / floor : 0.0);
    std::printf(
        "idle ratio omikuji/bare window with 10 ms timer: %.2fx\n", floor > 0 ? std::max(before, after) / floor : 0.0);
    xcb_disconnect(d.c);
    return 0;
}
