// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Measures the CPU that the program uses while it sits idle on the X server of
// $DISPLAY, its 10 ms timer running and its name box focused, against its
// floor: text_window with an empty 10 ms timer and its name's line edit
// focused, whose caret blinks as the name box's does. bare_window, with and
// without an empty 10 ms timer, is shown too. Each run starts a program,
// waits for its window, activates it and waits a second more, then reads its
// CPU time (all threads, from /proc/<pid>/task/*/schedstat, in nanoseconds)
// before and after the idle period; the X server's CPU over the same period
// is shown too, where its process can be found. The program is measured twice
// per run: before a name is typed, and after xdotool has typed one. The last
// line gives the larger of the two medians over the floor's median.
// Usage: idle_cpu_bench [seconds] [runs]   (default 5 s, 10 runs)

#include "figures.h"
#include "tests/support/process.h"
#include "tests/support/real_program.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using bench::median;

struct Share {
    double program = -1;     // % of one core
    double mainThread = -1;  // of which the program's main thread
    double server = -1;
};

Share measure(pid_t pid, pid_t server, std::chrono::seconds period)
{
    const std::uint64_t p0 = test_support::cpuNanos(pid), m0 = test_support::mainThreadCpuNanos(pid);
    const std::uint64_t s0 = server ? test_support::cpuNanos(server) : 0;
    const Clock::time_point t0 = Clock::now();
    std::this_thread::sleep_for(period);
    const std::uint64_t p1 = test_support::cpuNanos(pid), m1 = test_support::mainThreadCpuNanos(pid);
    const std::uint64_t s1 = server ? test_support::cpuNanos(server) : 0;
    const double wall = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    const auto share = [wall](std::uint64_t from, std::uint64_t to) { return 100.0 * double(to - from) / wall; };
    return {share(p0, p1), share(m0, m1), server ? share(s0, s1) : -1};
}

// Starts the program and measures it idle with its window active, as the
// window manager leaves a new window and with it the line edit that has the
// window's focus; where `name` is given, types it there and measures again.
// Clears `shown` if the window did not appear.
std::vector<Share> idle(pid_t server, std::chrono::seconds period, const QString& program, const QStringList& args,
    bool& shown, const char* name = nullptr)
{
    test_support::RealProgram started;
    shown = started.start(program, args) && shown;
    std::vector<Share> shares;
    for (const char* typed : {static_cast<const char*>(nullptr), name}) {
        started.activate();
        if (typed)
            started.type(typed);
        std::this_thread::sleep_for(1s);
        shares.push_back(measure(started.pid(), server, period));
        if (!name)
            break;
    }
    started.closeAndWait();
    return shares;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::chrono::seconds period(argc > 1 ? std::max(1, std::atoi(argv[1])) : 5);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const QString omikuji = QString::fromStdString(test_support::besideThisProgram("omikuji"));
    const QString bare = QString::fromStdString(test_support::besideThisProgram("bare_window"));
    const QString text = QString::fromStdString(test_support::besideThisProgram("text_window"));
    if (!test_support::connectDisplay().c) {
        std::fprintf(stderr, "idle_cpu_bench: cannot connect to the X server of $DISPLAY\n");
        return 1;
    }
    const pid_t server = test_support::findXServer();

    std::printf("idle_cpu_bench: display %s, %lld s idle per measurement, %d runs; CPU in %% of one core%s\n",
        std::getenv("DISPLAY"), static_cast<long long>(period.count()), runs,
        server ? "" : " (X server process not found: its share is not shown)");
    const char* columns[]
        = {"omikuji, no name", "omikuji, name typed", "text, timer, focus", "bare window", "bare, 10 ms timer"};
    std::printf("%4s", "run");
    for (const char* c : columns)
        std::printf(" %22s", c);
    std::printf("\n%4s", "");
    for (std::size_t i = 0; i < std::size(columns); ++i)
        std::printf(" %11s %10s", "program", "X server");
    std::printf("\n");
    // Per column: the program's share, its main thread's and the X server's.
    std::vector<double> program[5], mainThread[5], x[5];
    for (int run = 1; run <= runs; ++run) {
        bool shown = true;
        std::vector<Share> shares = idle(server, period, omikuji, {}, shown, "taro");
        for (const auto& [program, args] : std::initializer_list<std::pair<QString, QStringList>>{
                 {text, {"--timer-ms", "10"}}, {bare, {}}, {bare, {"--timer-ms", "10"}}})
            shares.push_back(idle(server, period, program, args, shown).front());
        std::printf("%4d", run);
        for (int i = 0; i < 5; ++i) {
            std::printf(" %10.3f%% %9.3f%%", shares[i].program, shares[i].server);
            program[i].push_back(shares[i].program);
            mainThread[i].push_back(shares[i].mainThread);
            x[i].push_back(shares[i].server);
        }
        std::printf("%s\n", shown ? "" : "  (a window did not appear)");
    }
    const double before = median(program[0]), after = median(program[1]);
    const double floor = median(program[2]), bareTimer = median(program[4]);
    const auto over = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("idle CPU, median: omikuji %.3f%% before a name, %.3f%% with a name typed; text baseline with the "
                "timer and focus %.3f%%; bare window %.3f%%, with an empty 10 ms timer %.3f%%\n",
        before, after, floor, median(program[3]), bareTimer);
    std::printf("of which the main thread, median: omikuji %.3f%% before a name, %.3f%% with a name typed; "
                "text baseline %.3f%%; bare window with the timer %.3f%%\n",
        median(mainThread[0]), median(mainThread[1]), median(mainThread[2]), median(mainThread[4]));
    if (server)
        std::printf("X server over the same periods, median: %.3f%%, %.3f%%; with the text baseline %.3f%%; with "
                    "the bare window %.3f%%, with its timer %.3f%%\n",
            median(x[0]), median(x[1]), median(x[2]), median(x[3]), median(x[4]));
    std::printf("omikuji / bare window with 10 ms timer: %.2fx before a name, %.2fx with a name typed\n",
        over(before, bareTimer), over(after, bareTimer));
    std::printf("omikuji / text baseline with 10 ms timer and focused name box: %.2fx before a name, %.2fx with a "
                "name typed (goal <= 1.05x)\n",
        over(before, floor), over(after, floor));
    std::printf("idle ratio omikuji/text baseline with 10 ms timer and focused name box: %.2fx\n",
        over(std::max(before, after), floor));
    return 0;
}
