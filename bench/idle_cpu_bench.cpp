// Measures the CPU that the program uses while it sits idle on the X server of
// $DISPLAY, its 10 ms timer running, against bare_window. Each run starts the
// program, waits for its window and a second more, then reads the process's
// CPU time (all threads, from /proc/<pid>/task/*/schedstat, in nanoseconds)
// before and after the idle period; the X server's CPU over the same period
// is shown too, where its process can be found. The program is measured twice
// per run: before a name is typed, and after xdotool has typed one.
// Usage: idle_cpu_bench [seconds] [runs]   (default 10 s, 3 runs)

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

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

// The viewable window that carries the process's pid, searched through the
// window manager's frames.
xcb_window_t findWindow(const Display& d, pid_t pid)
{
    std::vector<xcb_window_t> level{d.root};
    for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
        std::vector<xcb_window_t> next;
        for (xcb_window_t w : level) {
            if (xcb_query_tree_reply_t* r = xcb_query_tree_reply(d.c, xcb_query_tree(d.c, w), nullptr)) {
                const xcb_window_t* kids = xcb_query_tree_children(r);
                next.insert(next.end(), kids, kids + xcb_query_tree_children_length(r));
                std::free(r);
            }
        }
        for (xcb_window_t w : next) {
            xcb_get_property_reply_t* p = xcb_get_property_reply(
                d.c, xcb_get_property(d.c, 0, w, d.pid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            const bool mine = p && xcb_get_property_value_length(p) == 4
                              && *static_cast<const std::uint32_t*>(xcb_get_property_value(p)) == std::uint32_t(pid);
            std::free(p);
            if (!mine)
                continue;
            xcb_get_window_attributes_reply_t* a =
                xcb_get_window_attributes_reply(d.c, xcb_get_window_attributes(d.c, w), nullptr);
            const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(a);
            if (viewable)
                return w;
        }
        level = std::move(next);
    }
    return XCB_NONE;
}

// Nanoseconds that all threads of the process have run.
std::uint64_t cpuNanos(pid_t pid)
{
    std::uint64_t total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        std::uint64_t ns = 0;
        if (in >> ns)
            total += ns;
    }
    return total;
}

// The X server of the display: a process named Xvfb or Xorg whose arguments
// hold the display's name.
pid_t findServer()
{
    const char* display = std::getenv("DISPLAY");
    if (!display)
        return 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        std::vector<std::string> args;
        for (std::string arg; std::getline(in, arg, '\0');)
            args.push_back(arg);
        if (args.empty())
            continue;
        const std::string exe = std::filesystem::path(args[0]).filename().string();
        if ((exe == "Xvfb" || exe == "Xorg") && std::find(args.begin(), args.end(), display) != args.end())
            return static_cast<pid_t>(std::stol(name));
    }
    return 0;
}

pid_t spawn(std::vector<std::string> args)
{
    std::vector<std::string> strings;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "SDL_AUDIODRIVER=", 16) != 0)
            strings.emplace_back(*e);
    }
    strings.emplace_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> env, argv;
    for (std::string& s : strings)
        env.push_back(s.data());
    env.push_back(nullptr);
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), env.data()) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

struct Share {
    double program = -1;  // % of one core
    double server = -1;
};

Share measure(pid_t pid, pid_t server, std::chrono::seconds period)
{
    const std::uint64_t p0 = cpuNanos(pid), s0 = server ? cpuNanos(server) : 0;
    const Clock::time_point t0 = Clock::now();
    std::this_thread::sleep_for(period);
    const std::uint64_t p1 = cpuNanos(pid), s1 = server ? cpuNanos(server) : 0;
    const double wall = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    return {100.0 * double(p1 - p0) / wall, server ? 100.0 * double(s1 - s0) / wall : -1};
}

void close(const Display& d, xcb_window_t window, pid_t pid)
{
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
    const Clock::time_point start = Clock::now();
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() - start > 5s) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(1ms);
    }
}

xcb_window_t waitForWindow(const Display& d, pid_t pid)
{
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < 20s) {
        if (xcb_window_t w = findWindow(d, pid))
            return w;
        std::this_thread::sleep_for(5ms);
    }
    return XCB_NONE;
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
    const std::chrono::seconds period(argc > 1 ? std::max(1, std::atoi(argv[1])) : 10);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string omikuji = (here / "omikuji").string();
    const std::string bare = (here / "bare_window").string();

    Display d;
    int screen = 0;
    d.c = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(d.c)) {
        std::fprintf(stderr, "idle_cpu_bench: cannot connect to the X server of $DISPLAY\n");
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d.c));
    for (int i = 0; i < screen; ++i)
        xcb_screen_next(&it);
    d.root = it.data->root;
    d.pid = intern(d.c, "_NET_WM_PID");
    d.protocols = intern(d.c, "WM_PROTOCOLS");
    d.deleteWindow = intern(d.c, "WM_DELETE_WINDOW");
    const pid_t server = findServer();

    std::printf("idle_cpu_bench: display %s, %lld s idle per measurement, %d runs; CPU in %% of one core%s\n",
                std::getenv("DISPLAY"), static_cast<long long>(period.count()), runs,
                server ? "" : " (X server process not found: its share is not shown)");
    std::printf("%4s %22s %22s %22s\n", "run", "omikuji, no name", "omikuji, name typed", "bare window");
    std::printf("%4s %11s %10s %11s %10s %11s %10s\n", "", "program", "X server", "program", "X server", "program",
                "X server");
    std::vector<double> empty, named, baseline, emptyX, namedX, baselineX, timed;
    for (int run = 1; run <= runs; ++run) {
        const pid_t o = spawn({omikuji});
        const xcb_window_t ow = waitForWindow(d, o);
        std::this_thread::sleep_for(1s);
        const Share a = measure(o, server, period);
        // The name box has the focus when the window opens; the window manager
        // gives the window the focus.
        const pid_t typing = spawn({"xdotool", "windowactivate", "--sync", std::to_string(ow), "type", "taro"});
        waitpid(typing, nullptr, 0);
        std::this_thread::sleep_for(1s);
        const Share b = measure(o, server, period);
        close(d, ow, o);

        const pid_t p = spawn({bare});
        const xcb_window_t pw = waitForWindow(d, p);
        std::this_thread::sleep_for(1s);
        const Share c = measure(p, server, period);
        close(d, pw, p);

        const pid_t t = spawn({bare, "--timer-ms", "10"});
        const xcb_window_t tw = waitForWindow(d, t);
        std::this_thread::sleep_for(1s);
        const Share e = measure(t, server, period);
        close(d, tw, t);
        timed.push_back(e.program);

        std::printf("%4d %10.3f%% %9.3f%% %10.3f%% %9.3f%% %10.3f%% %9.3f%%%s\n", run, a.program, a.server,
                    b.program, b.server, c.program, c.server,
                    ow && pw ? "" : "  (a window did not appear)");
        empty.push_back(a.program);
        named.push_back(b.program);
        baseline.push_back(c.program);
        emptyX.push_back(a.server);
        namedX.push_back(b.server);
        baselineX.push_back(c.server);
    }
    std::printf("idle CPU, median: omikuji %.3f%% before a name, %.3f%% with a name typed; bare window %.3f%% "
                "(goal for omikuji < 1%%)\n",
                median(empty), median(named), median(baseline));
    std::printf("bare window with an empty 10 ms timer, median: %.3f%%; omikuji / that: %.2fx\n", median(timed),
                median(timed) > 0 ? median(named) / median(timed) : 0.0);
    if (server)
        std::printf("X server over the same periods, median: %.3f%%, %.3f%%; with the bare window %.3f%%\n",
                    median(emptyX), median(namedX), median(baselineX));
    xcb_disconnect(d.c);
    return 0;
}
