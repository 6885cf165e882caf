// Times the program from its start to its first painted frame on the X server
// of $DISPLAY, and takes its peak memory, against bare_window: the least a Qt
// Widgets program does to show a window of the same size. Each run spawns the
// program, polls the server until the program's window is mapped and shows its
// painted pixels, then closes it as a user would (WM_DELETE_WINDOW) and reads
// the peak RSS from wait4(). The display needs a window manager.
// Usage: startup_bench [runs]   (default 10; both programs lie beside it)

#include "figures.h"
#include "processes.h"
#include "x_windows.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using bench::Display;
using bench::median;

constexpr int kWidth = 469;
constexpr int kHeight = 287;

// One row of the window's pixels as 0xRRGGBB; empty if the server cannot give it.
std::vector<std::uint32_t> row(const Display& d, xcb_window_t w, int x, int y, int width)
{
    xcb_get_image_reply_t* r = xcb_get_image_reply(
        d.c, xcb_get_image(d.c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, x, y, width, 1, ~0u), nullptr);
    std::vector<std::uint32_t> pixels;
    if (r && xcb_get_image_data_length(r) == width * 4) {
        const std::uint8_t* data = xcb_get_image_data(r);
        for (int i = 0; i < width; ++i) {
            std::uint32_t p;
            std::memcpy(&p, data + 4 * i, 4);
            pixels.push_back(p & 0xFFFFFFu);
        }
    }
    std::free(r);
    return pixels;
}

std::optional<std::uint32_t> uniform(const std::vector<std::uint32_t>& pixels)
{
    if (pixels.empty() || std::any_of(pixels.begin(), pixels.end(), [&](auto p) { return p != pixels[0]; }))
        return std::nullopt;
    return pixels[0];
}

// Before its first frame a window shows whatever the server left there: black,
// or the root's black-and-white weave, which is never one colour along a row.
bool omikujiPainted(const Display& d, xcb_window_t w)
{
    // Two rows across the white result pane, above the message line.
    for (int y : {60, 120}) {
        if (uniform(row(d, w, 0, y, 465)) != 0xFFFFFFu)
            return false;
    }
    // The window's own background between the pane and the bottom line.
    const std::optional<std::uint32_t> face = uniform(row(d, w, 0, 213, 100));
    return face && *face != 0 && *face != 0xFFFFFFu;
}

bool barePainted(const Display& d, xcb_window_t w)
{
    const std::optional<std::uint32_t> a = uniform(row(d, w, 0, 50, kWidth));
    const std::optional<std::uint32_t> b = uniform(row(d, w, 0, 250, kWidth));
    return a && a == b && *a != 0;
}

struct Run {
    double mappedMs = -1;
    double paintedMs = -1;
    double peakMiB = -1;
    bool closedCleanly = false;
};

Run runOnce(const Display& d, const std::string& program, bool (*painted)(const Display&, xcb_window_t))
{
    Run run;
    Clock::time_point start;
    const pid_t pid = bench::spawn({program}, &start);

    auto ms = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    xcb_window_t window = XCB_NONE;
    while (ms() < 20'000) {
        if (window == XCB_NONE) {
            window = bench::findWindow(d, pid, bench::WindowSize{kWidth, kHeight});
            if (window != XCB_NONE)
                run.mappedMs = ms();
        }
        if (window != XCB_NONE && painted(d, window)) {
            run.paintedMs = ms();
            break;
        }
        std::this_thread::sleep_for(500us);
    }

    // Let start-up finish its allocations before the peak is taken.
    std::this_thread::sleep_for(300ms);
    rusage usage{};
    const int status = bench::closeWindowAndWait(d, window, pid, &usage);
    run.closedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMiB = usage.ru_maxrss / 1024.0;
    return run;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::string omikuji = bench::besideThisProgram("omikuji");
    const std::string bare = bench::besideThisProgram("bare_window");
    const char* display = std::getenv("DISPLAY");
    const Display d = bench::connectDisplay(std::string("startup_bench: cannot connect to the X server of DISPLAY=")
                                            + (display ? display : ""));

    std::printf("startup_bench: display %s, %d runs of each program, alternating, after one warm-up run of each\n",
                std::getenv("DISPLAY"), runs);
    std::printf("first frame: the window is mapped and its pixels read back from the server show it painted\n");
    runOnce(d, omikuji, omikujiPainted);
    runOnce(d, bare, barePainted);

    std::vector<double> oPaint, bPaint, oMap, bMap, oRss, bRss;
    bool failed = false;
    std::printf("%4s %14s %14s %14s %14s %12s %12s\n", "run", "omikuji map", "omikuji frame", "bare map",
                "bare frame", "omikuji RSS", "bare RSS");
    for (int i = 0; i < runs; ++i) {
        const Run o = runOnce(d, omikuji, omikujiPainted);
        const Run b = runOnce(d, bare, barePainted);
        std::printf("%4d %11.1f ms %11.1f ms %11.1f ms %11.1f ms %8.1f MiB %8.1f MiB%s%s\n", i + 1, o.mappedMs,
                    o.paintedMs, b.mappedMs, b.paintedMs, o.peakMiB, b.peakMiB,
                    o.closedCleanly ? "" : "  (omikuji did not exit cleanly)",
                    b.closedCleanly ? "" : "  (bare did not exit cleanly)");
        if (o.paintedMs < 0 || b.paintedMs < 0) {
            failed = true;
            continue;
        }
        oPaint.push_back(o.paintedMs);
        bPaint.push_back(b.paintedMs);
        oMap.push_back(o.mappedMs);
        bMap.push_back(b.mappedMs);
        oRss.push_back(o.peakMiB);
        bRss.push_back(b.peakMiB);
    }
    if (oPaint.empty()) {
        std::printf("no run reached its first frame\n");
        return 1;
    }
    const double op = median(oPaint), bp = median(bPaint);
    const double orss = median(oRss), brss = median(bRss);
    std::printf("start-up to first frame, median: omikuji %.1f ms (mapped at %.1f ms), bare window %.1f ms "
                "(mapped at %.1f ms)\n",
                op, median(oMap), bp, median(bMap));
    std::printf("start-up ratio omikuji/bare: %.2fx (goal <= 1.3x)\n", op / bp);
    std::printf("peak RSS, median: omikuji %.1f MiB, bare window %.1f MiB, difference %+.1f MiB (goal <= 10 MiB)\n",
                orss, brss, orss - brss);
    xcb_disconnect(d.c);
    return failed ? 1 : 0;
}
