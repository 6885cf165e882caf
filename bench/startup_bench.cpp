// Times the program from its start to its first painted frame on the X server
// of $DISPLAY, and takes its peak memory, against bare_window: the least a Qt
// Widgets program does to show a window of the same size. Each run spawns the
// program, polls the server until the program's window is mapped and shows its
// painted pixels, then closes it as a user would (WM_DELETE_WINDOW) and reads
// the peak RSS from wait4(). The display needs a window manager.
// Usage: startup_bench [runs]   (default 10; both programs lie beside it)

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kWidth = 469;
constexpr int kHeight = 287;

struct Display {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t pid = 0, protocols = 0, deleteWindow = 0;
};

xcb_atom_t intern(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

// The viewable window of the given process that has the client size, searched
// from the root down through the window manager's frames.
xcb_window_t findWindow(const Display& d, pid_t pid)
{
    std::vector<xcb_window_t> level{d.root};
    for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
        std::vector<xcb_query_tree_cookie_t> trees;
        for (xcb_window_t w : level)
            trees.push_back(xcb_query_tree(d.c, w));
        std::vector<xcb_window_t> next;
        for (xcb_query_tree_cookie_t cookie : trees) {
            if (xcb_query_tree_reply_t* r = xcb_query_tree_reply(d.c, cookie, nullptr)) {
                const xcb_window_t* kids = xcb_query_tree_children(r);
                next.insert(next.end(), kids, kids + xcb_query_tree_children_length(r));
                std::free(r);
            }
        }
        std::vector<xcb_get_property_cookie_t> props;
        for (xcb_window_t w : next)
            props.push_back(xcb_get_property(d.c, 0, w, d.pid, XCB_ATOM_CARDINAL, 0, 1));
        std::vector<xcb_window_t> mine;
        for (std::size_t i = 0; i < next.size(); ++i) {
            if (xcb_get_property_reply_t* r = xcb_get_property_reply(d.c, props[i], nullptr)) {
                if (xcb_get_property_value_length(r) == 4
                    && *static_cast<const std::uint32_t*>(xcb_get_property_value(r)) == std::uint32_t(pid))
                    mine.push_back(next[i]);
                std::free(r);
            }
        }
        for (xcb_window_t w : mine) {
            xcb_get_window_attributes_reply_t* a =
                xcb_get_window_attributes_reply(d.c, xcb_get_window_attributes(d.c, w), nullptr);
            xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(d.c, xcb_get_geometry(d.c, w), nullptr);
            const bool found = a && g && a->map_state == XCB_MAP_STATE_VIEWABLE && g->width == kWidth
                               && g->height == kHeight;
            std::free(a);
            std::free(g);
            if (found)
                return w;
        }
        level = std::move(next);
    }
    return XCB_NONE;
}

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

std::vector<char*> environment()
{
    static std::vector<std::string> strings;
    strings.clear();
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "SDL_AUDIODRIVER=", 16) != 0)
            strings.emplace_back(*e);
    }
    // No sound card is assumed: SDL_mixer plays into SDL's dummy driver.
    strings.emplace_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> env;
    for (std::string& s : strings)
        env.push_back(s.data());
    env.push_back(nullptr);
    return env;
}

Run runOnce(const Display& d, const std::string& program, bool (*painted)(const Display&, xcb_window_t))
{
    Run run;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};
    std::vector<char*> env = environment();

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv, env.data()) != 0) {
        std::perror(program.c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&files);

    auto ms = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    xcb_window_t window = XCB_NONE;
    while (ms() < 20'000) {
        if (window == XCB_NONE) {
            window = findWindow(d, pid);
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
    if (window != XCB_NONE) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = d.protocols;
        event.data.data32[0] = d.deleteWindow;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(d.c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(d.c);
    }
    int status = 0;
    rusage usage{};
    const Clock::time_point closing = Clock::now();
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() - closing > 5s) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(1ms);
    }
    run.closedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMiB = usage.ru_maxrss / 1024.0;
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string omikuji = (here / "omikuji").string();
    const std::string bare = (here / "bare_window").string();

    Display d;
    int screen = 0;
    d.c = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(d.c)) {
        std::fprintf(stderr, "startup_bench: cannot connect to the X server of DISPLAY=%s\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d.c));
    for (int i = 0; i < screen; ++i)
        xcb_screen_next(&it);
    d.root = it.data->root;
    d.pid = intern(d.c, "_NET_WM_PID");
    d.protocols = intern(d.c, "WM_PROTOCOLS");
    d.deleteWindow = intern(d.c, "WM_DELETE_WINDOW");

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
