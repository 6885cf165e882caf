// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Figures of the two paced animations, the banner slide of a draw and the drop
// of the punishment, on the X server of $DISPLAY. The window is built as the
// program builds it, with fixed random values and no sound, shown, and given a
// name; then each animation is pressed several times and timed against its
// nominal length, counting the display frames that showed a new position.
// With OMIKUJI_PRESS_LOG set it also appends to that file, for each timed
// press, its kind, its start and end on the real-time clock, and the display
// frame period, so that frame_share_bench can find the press in a
// compositor's log.
// Usage: slide_bench [presses]   (default 5 of each)

#include "figures.h"
#include "forms/pacer.h"
#include "tests/support/draws.h"
#include "tests/support/event_log.h"
#include "tests/support/process.h"
#include "tests/support/recording_media.h"
#include "tests/support/test_runtime.h"
#include "window/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using bench::median;

// One twip a move, as the window's animations move.
constexpr double kMovesPerSecond = 7200.0;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Microseconds of the real-time clock, cut to 32 bits as Wayland's protocol
// log stamps what it receives.
std::uint32_t logStamp(std::chrono::system_clock::time_point t)
{
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count());
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void runEventsFor(Clock::duration d)
{
    const Clock::time_point end = Clock::now() + d;
    while (Clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(1ms);
    }
}

struct Press {
    double wall = 0;        // s, the whole press
    double share = 0;       // display frame periods of the press that presented a new position
    double longestGap = 0;  // the longest gap between the pane's paints over the median gap
    double cpu = 0;         // % of one core, this process
    double server = 0;      // % of one core, the X server
};

class Bench {
public:
    Bench() : window(runtime, media), paints(window.resultPane.surface(), QEvent::Paint) { }

    TestRuntime runtime;
    RecordingMedia media;
    MainWindow window;
    EventLog paints;
    pid_t server = test_support::findXServer();
    double hz = 1.0 / std::chrono::duration<double>(forms::displayFramePeriod()).count();

    // Edits the name and presses, unpaced, until the next press is `next`
    // (1 draws, 11 punishes); then times that press in real time.
    Press timedPress(int next, const char* kind)
    {
        runtime.pace = 0;
        window.nameBox.lineEdit()->setText(window.nameBox.Text() == "太郎" ? "花子" : "太郎");
        for (int n = 1; n < next; ++n) {
            if (n <= 3)
                queueDraw(runtime.values, 0, 500'000'000);
            window.drawButton.Click();
        }
        queueDraw(runtime.values, 0, 500'000'000);
        runtime.pace = 1;
        runEventsFor(300ms);
        media.commands.clear();
        paints.times.clear();
        const double cpu0 = cpuSeconds(), server0 = serverCpu();
        const auto real0 = std::chrono::system_clock::now();
        const Clock::time_point t0 = Clock::now();
        window.drawButton.Click();
        const Clock::time_point t1 = Clock::now();
        const auto real1 = std::chrono::system_clock::now();
        if (const char* path = std::getenv("OMIKUJI_PRESS_LOG")) {
            if (std::FILE* log = std::fopen(path, "a")) {
                std::fprintf(log, "%s %u %u %.3f\n", kind, logStamp(real0), logStamp(real1), 1e6 / hz);
                std::fclose(log);
            }
        }
        Press p;
        p.wall = seconds(t1 - t0);
        // Each frame the press presents repaints the pane, where both
        // animations move; the closing one after the tail is no frame of the
        // animation.
        p.share = std::min(1.0, double(paints.count() - 1) / (p.wall * hz));
        p.cpu = 100 * (cpuSeconds() - cpu0) / p.wall;
        p.server = 100 * (serverCpu() - server0) / p.wall;
        std::vector<double> gaps;
        for (std::size_t i = 1; i + 1 < paints.times.size(); ++i)
            gaps.push_back(seconds(paints.times[i] - paints.times[i - 1]));
        p.longestGap = gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end()) / median(gaps);
        return p;
    }

private:
    double serverCpu() const { return server ? test_support::cpuNanos(server) / 1e9 : 0; }
};

void report(const char* name, const std::vector<Press>& presses, int moves)
{
    const double nominal = moves / kMovesPerSecond;
    std::printf(
        "%s: %d moves of one twip, nominal %.4f s at %.0f moves a second\n", name, moves, nominal, kMovesPerSecond);
    std::printf(
        "  %5s %10s %10s %8s %12s %8s %9s\n", "press", "wall", "vs nominal", "share", "longest gap", "CPU", "X server");
    std::vector<double> wall, dev, share, gap, cpu, server;
    int i = 0;
    for (const Press& p : presses) {
        std::printf("  %5d %8.4f s %+9.2f%% %7.1f%% %11.2fx %7.2f%% %8.2f%%\n", ++i, p.wall,
            100 * (p.wall / nominal - 1), 100 * p.share, p.longestGap, p.cpu, p.server);
        wall.push_back(p.wall);
        dev.push_back(100 * (p.wall / nominal - 1));
        share.push_back(100 * p.share);
        gap.push_back(p.longestGap);
        cpu.push_back(p.cpu);
        server.push_back(p.server);
    }
    std::printf("  median: wall %.4f s, %+.2f%% against nominal (goal within 3%%)\n", median(wall), median(dev));
    std::printf("  median: %.1f%% of the display frames presented a new position (goal >= 95%%)\n", median(share));
    std::printf("  median: longest gap between presented frames %.2fx the median gap\n", median(gap));
    std::printf(
        "  median: CPU %.2f%% of one core in this process, %.2f%% in the X server\n", median(cpu), median(server));
}

}  // namespace

int main(int argc, char* argv[])
{
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        std::printf("slide_bench: warning: the platform is %s, not a real X display\n",
            qPrintable(QGuiApplication::platformName()));

    Bench b;
    MainWindow& window = b.window;
    window.show();
    const Clock::time_point shown = Clock::now();
    while (!(window.surface()->windowHandle() && window.surface()->windowHandle()->isExposed())) {
        if (Clock::now() - shown > 10s) {
            std::fprintf(stderr, "slide_bench: the window was not exposed within 10 s\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    runEventsFor(300ms);
    window.nameBox.lineEdit()->setText(QStringLiteral("太郎"));
    window.namePoll.Timer();

    std::printf("slide_bench: display %s (platform %s), refresh rate %.2f Hz, device pixel ratio %.2f; "
                "%d presses of each%s\n",
        qPrintable(qEnvironmentVariable(
            QGuiApplication::platformName().startsWith("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY")),
        qPrintable(QGuiApplication::platformName()), b.hz, window.surface()->devicePixelRatioF(), presses,
        b.server ? "" : " (X server process not found: its CPU shows as 0)");

    // One warm-up press of each (the first use of their fonts and glyphs).
    for (const auto& [name, kind, next, moves] :
        {std::tuple{
             "banner slide (draw)", "slide", 1, forms::toInt32(window.banner.Width + window.resultPane.Width) + 1},
            std::tuple{"punishment drop", "drop", 11, forms::toInt32(window.punishmentText.Height + 360) + 1}}) {
        b.timedPress(next, "warm-up");
        std::vector<Press> timed;
        for (int i = 0; i < presses; ++i)
            timed.push_back(b.timedPress(next, kind));
        report(name, timed, moves);
    }
    std::fflush(stdout);
    std::_Exit(0);
}
