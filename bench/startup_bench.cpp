// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Times the program from its start to its first painted frame on the X server
// of $DISPLAY, and takes its peak memory, against two baselines: text_window,
// the least a Qt Widgets program does to show the same window with the same
// texts in the same faces (the honest floor: any program that shows Japanese
// text pays for the font database), and bare_window, an empty window of the
// same size. Each run spawns a program, polls the server until the program's
// window is mapped and its pixels show it painted, then closes it as a user
// would (WM_DELETE_WINDOW) and reads the peak RSS and the CPU time of the
// whole run from wait4(). The three programs take turns, run after run, in
// an order that reverses from one round to the next, so that none always
// follows the same one. The display needs a window manager.
// Usage: startup_bench [runs]   (default 10; the programs lie beside it)

#include "figures.h"
#include "tests/support/display_probe.h"
#include "tests/support/real_program.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using bench::median;
using test_support::RealProgram;

constexpr int kWidth = 469;
constexpr int kHeight = 287;

// The area's one colour as 0xRRGGBB; none if it holds more than one or the
// server cannot give it.
std::optional<QRgb> uniform(const DisplayProbe& probe, xcb_window_t w, const QRect& area)
{
    const QImage image = probe.grab(w, area);
    if (image.isNull())
        return std::nullopt;
    const QRgb first = image.pixel(0, 0) & 0xFFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFu) != first)
                return std::nullopt;
        }
    }
    return first;
}

// Before its first frame a window shows whatever the server left there: black,
// or the root's black-and-white weave, which is never one colour along a row.
// The window and the text baseline paint the whole window in one frame.
bool windowPainted(const DisplayProbe& probe, xcb_window_t w)
{
    // Two rows across the white result pane, above the message line.
    for (int y : {60, 120}) {
        if (uniform(probe, w, {0, y, 465, 1}) != 0xFFFFFFu)
            return false;
    }
    // The window's own background between the pane and the bottom line.
    const std::optional<QRgb> face = uniform(probe, w, {0, 213, 100, 1});
    return face && *face != 0 && *face != 0xFFFFFFu;
}

bool barePainted(const DisplayProbe& probe, xcb_window_t w)
{
    const std::optional<QRgb> a = uniform(probe, w, {0, 50, kWidth, 1});
    const std::optional<QRgb> b = uniform(probe, w, {0, 250, kWidth, 1});
    return a && a == b && *a != 0;
}

struct Program {
    const char* name;
    std::string path;
    bool (*painted)(const DisplayProbe&, xcb_window_t);
    std::vector<double> mappedMs, paintedMs, peakMiB, cpuMs;
};

struct Run {
    double mappedMs = -1;
    double paintedMs = -1;
    double peakMiB = -1;
    double cpuMs = -1;  // user and system time of the whole run, less sensitive to a busy machine
    bool closedCleanly = false;
};

Run runOnce(const DisplayProbe& probe, const Program& program)
{
    Run run;
    RealProgram started;
    const Clock::time_point start = started.launch(QString::fromStdString(program.path));

    auto ms = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    while (ms() < 20'000) {
        if (started.window() == XCB_NONE && started.findWindow(test_support::WindowSize{kWidth, kHeight}))
            run.mappedMs = ms();
        if (started.window() != XCB_NONE && program.painted(probe, started.window())) {
            run.paintedMs = ms();
            break;
        }
        std::this_thread::sleep_for(500us);
    }

    // Let start-up finish its allocations before the peak is taken.
    std::this_thread::sleep_for(300ms);
    rusage usage{};
    const int status = started.closeAndWait(&usage);
    run.closedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMiB = usage.ru_maxrss / 1024.0;
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return run;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const char* display = std::getenv("DISPLAY");
    const DisplayProbe probe;
    if (!probe.connected()) {
        std::fprintf(stderr, "startup_bench: cannot connect to the X server of DISPLAY=%s\n", display ? display : "");
        return 1;
    }
    Program programs[] = {
        {"omikuji", test_support::besideThisProgram("omikuji"), windowPainted, {}, {}, {}, {}},
        {"text baseline", test_support::besideThisProgram("text_window"), windowPainted, {}, {}, {}, {}},
        {"bare window", test_support::besideThisProgram("bare_window"), barePainted, {}, {}, {}, {}},
    };
    const Program& omikuji = programs[0];
    const Program& text = programs[1];
    const Program& bare = programs[2];

    std::printf("startup_bench: display %s, %d runs of each program, taking turns, after one warm-up run of each\n",
        display, runs);
    std::printf("first frame: the window is mapped and its pixels read back from the server show it painted\n");
    for (const Program& p : programs)
        runOnce(probe, p);

    std::printf("%4s", "run");
    for (const Program& p : programs)
        std::printf(" %35s", p.name);
    std::printf("\n%4s", "");
    for (std::size_t i = 0; i < std::size(programs); ++i)
        std::printf(" %11s %12s %10s", "frame", "peak RSS", "CPU");
    std::printf("\n");
    bool failed = false;
    // Each round's omikuji/text baseline ratio: the two ran a moment apart, on
    // the same load.
    std::vector<double> roundRatios;
    for (int i = 1; i <= runs; ++i) {
        std::printf("%4d", i);
        std::string notes;
        Run round[std::size(programs)];
        for (std::size_t k = 0; k < std::size(programs); ++k) {
            const std::size_t at = i % 2 ? k : std::size(programs) - 1 - k;
            round[at] = runOnce(probe, programs[at]);
        }
        if (round[0].paintedMs > 0 && round[1].paintedMs > 0)
            roundRatios.push_back(round[0].paintedMs / round[1].paintedMs);
        for (std::size_t k = 0; k < std::size(programs); ++k) {
            Program& p = programs[k];
            const Run& r = round[k];
            std::printf(" %8.1f ms %8.1f MiB %7.1f ms", r.paintedMs, r.peakMiB, r.cpuMs);
            if (!r.closedCleanly)
                notes += std::string("  (") + p.name + " did not exit cleanly)";
            if (r.paintedMs < 0) {
                notes += std::string("  (") + p.name + " showed no frame)";
                failed = true;
                continue;
            }
            p.mappedMs.push_back(r.mappedMs);
            p.paintedMs.push_back(r.paintedMs);
            p.peakMiB.push_back(r.peakMiB);
            p.cpuMs.push_back(r.cpuMs);
        }
        std::printf("%s\n", notes.c_str());
    }
    for (const Program& p : programs) {
        if (p.paintedMs.empty()) {
            std::printf("%s never reached its first frame\n", p.name);
            return 1;
        }
    }

    for (const Program& p : programs)
        std::printf("median, %s: first frame %.1f ms (mapped at %.1f ms), peak RSS %.1f MiB, CPU %.1f ms\n", p.name,
            median(p.paintedMs), median(p.mappedMs), median(p.peakMiB), median(p.cpuMs));
    std::printf("CPU of a run, omikuji/text baseline: %.2fx\n", median(omikuji.cpuMs) / median(text.cpuMs));
    const double frame = median(omikuji.paintedMs), rss = median(omikuji.peakMiB);
    std::printf("start-up ratio omikuji/bare window: %.2fx; peak RSS over bare window: %+.1f MiB\n",
        frame / median(bare.paintedMs), rss - median(bare.peakMiB));
    std::printf("goals against the text baseline: start-up ratio <= 1.05x, peak RSS <= +1.0 MiB\n");
    if (!roundRatios.empty())
        std::printf("median of the rounds' omikuji/text baseline ratios: %.2fx\n", median(roundRatios));
    std::printf("start-up ratio omikuji/text baseline: %.2fx\n", frame / median(text.paintedMs));
    std::printf("peak RSS over text baseline: %+.1f MiB\n", rss - median(text.peakMiB));
    return failed ? 1 : 0;
}
