// Figures of the two paced animations, the banner slide of a draw and the drop
// of the punishment, on the X server of $DISPLAY ("real display"). The window
// is built as the program builds it, with fixed random values and no sound,
// shown, and given a name; then the draw button is pressed several times for
// each animation, and a loop that moves the label one frame's worth at a time
// and presents it times what one frame costs, against a bare synchronous
// repaint of the same area.
// Usage: slide_bench [presses]   (default 5 of each)

#include "figures.h"
#include "processes.h"

#include "fortune/press.h"
#include "sound/media_commands.h"
#include "window/forms/pacer.h"
#include "window/forms/runtime.h"
#include "window/forms/screen.h"
#include "window/main_form.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using bench::median;

constexpr int kPasses = 5;

// Real-time pacing, as in the program; every draw gives a magenta banner and
// slip 500,000,000 (fortune 0), so all draws do the same work.
class BenchRuntime : public forms::Runtime {
public:
    BenchRuntime() : Runtime(QStringLiteral("おみくじ")) {}
    void randomize() override {}
    double rnd() override { return next_++ % 2 == 0 ? 0.05 : 0.5; }
    void msgBox(const QString&, QWidget*) override {}
    [[noreturn]] void end() override
    {
        std::fprintf(stderr, "slide_bench: the program ended unexpectedly\n");
        std::_Exit(1);
    }
    bool realTimePacing() const override { return true; }

private:
    unsigned next_ = 0;
};

class NoMedia : public sound::MediaCommands {
public:
    std::int32_t send(std::string_view) override { return sound::kOk; }
};

// When the pane was painted: a paint event reaches it once for every frame
// that shows something of it.
class PaintLog : public QObject {
public:
    explicit PaintLog(QObject* target)
    {
        times.reserve(4096);
        target->installEventFilter(this);
    }
    std::vector<Clock::time_point> times;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            times.push_back(Clock::now());
        return false;
    }
};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double mean(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v)
        s += x;
    return v.empty() ? 0 : s / v.size();
}
double maximum(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double threadCpuMicros()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

double serverCpuSeconds(pid_t server) { return server ? bench::cpuNanos(server) / 1e9 : 0; }

Clock::duration framePeriod(double hz)
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / hz));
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
    double wall = 0;           // s, the whole press
    double frames = 0;         // presents counted by the forms layer
    double periods = 0;        // display frame periods the press lasted
    double medianInterval = 0; // ms between the pane's paints during the animation
    double longestInterval = 0;
    double cpu = 0;            // % of one core, this process
    double server = 0;         // % of one core, the X server
};

Press press(MainForm& form, PaintLog& paints, pid_t server, double hz, std::int16_t clicks)
{
    form.st.clicks = clicks;
    runEventsFor(300ms);
    paints.times.clear();
    const std::uint64_t frames0 = forms::framesPresented();
    const double cpu0 = cpuSeconds(), server0 = serverCpuSeconds(server);
    const Clock::time_point t0 = Clock::now();
    form.uranau1.Click();
    const Clock::time_point t1 = Clock::now();
    const double cpu1 = cpuSeconds(), server1 = serverCpuSeconds(server);
    Press p;
    p.wall = seconds(t1 - t0);
    p.frames = double(forms::framesPresented() - frames0);
    p.periods = p.wall * hz;
    p.cpu = 100 * (cpu1 - cpu0) / p.wall;
    p.server = 100 * (server1 - server0) / p.wall;
    // The last paint is the one the handler's end presents, after the tail.
    std::vector<double> intervals;
    for (std::size_t i = 1; i + 1 < paints.times.size(); ++i)
        intervals.push_back(1e3 * seconds(paints.times[i] - paints.times[i - 1]));
    p.medianInterval = median(intervals);
    p.longestInterval = maximum(intervals);
    return p;
}

// One warm-up press (the first use of the fortune's fonts and glyphs, and of
// the punishment's), then `count` timed ones.
std::vector<Press> pressRepeatedly(MainForm& form, PaintLog& paints, pid_t server, double hz, std::int16_t clicks,
                                   int count)
{
    press(form, paints, server, hz, clicks);
    std::vector<Press> presses;
    for (int i = 0; i < count; ++i)
        presses.push_back(press(form, paints, server, hz, clicks));
    return presses;
}

struct FrameCost {
    std::vector<double> all;       // µs inside present(), every frame of every pass
    std::vector<double> unclipped; // frames whose area lies wholly inside the pane
    std::vector<double> unclippedCpu; // µs of this thread's CPU in those frames
    std::vector<double> spread;    // each pass's slowest frame over its median frame
    QRect area;                    // the area of an unclipped frame near the middle
    forms::Twips position = 0;     // where the label stood after that frame
};

// Moves the label along the animation's path one frame's worth of moves at a
// time and times present(), one frame period apart as in the animation.
FrameCost timePresents(forms::Label& label, forms::Property<forms::Twips>& coordinate, forms::Twips from,
                       forms::Twips to, QWidget* surface, double hz, int passes)
{
    FrameCost cost;
    const Clock::duration period = framePeriod(hz);
    const int movesPerFrame = static_cast<int>(std::lround(fortune::kMovesPerSecond / hz));
    const forms::Twips middle = (from + to) / 2;
    forms::Twips bestDistance = 1e9f;
    for (int pass = 0; pass < passes; ++pass) {
        coordinate = from;
        forms::present();
        runEventsFor(100ms);
        std::vector<double> frames;
        Clock::time_point due = Clock::now();
        while (coordinate < to) {
            const QRect before = label.pixelRect().toAlignedRect();
            for (int i = 0; i < movesPerFrame && coordinate < to; ++i)
                coordinate = coordinate + 1;
            const QRect after = label.pixelRect().toAlignedRect();
            const QRect area = (before | after).adjusted(-1, -1, 1, 1);
            std::this_thread::sleep_until(due);
            const double cpu = threadCpuMicros();
            const Clock::time_point start = Clock::now();
            forms::present();
            const double us = micros(Clock::now() - start);
            const double cpuUs = threadCpuMicros() - cpu;
            due = start + period;
            frames.push_back(us);
            if (surface->rect().contains(area)) {
                cost.unclipped.push_back(us);
                cost.unclippedCpu.push_back(cpuUs);
                if (std::abs(coordinate - middle) < bestDistance) {
                    bestDistance = std::abs(coordinate - middle);
                    cost.area = area;
                    cost.position = coordinate;
                }
            }
        }
        cost.spread.push_back(maximum(frames) / median(frames));
        cost.all.insert(cost.all.end(), frames.begin(), frames.end());
    }
    return cost;
}

// Times a synchronous repaint of the area with nothing moved, in a tight loop
// or one frame period apart, sleeping or spinning in between.
struct Repaints {
    std::vector<double> wall;  // µs
    std::vector<double> cpu;   // µs of this thread's CPU
};

Repaints timeRepaints(QWidget* surface, const QRect& area, int count, Clock::duration spacing, bool spin = false)
{
    Repaints r;
    Clock::time_point due = Clock::now();
    for (int i = 0; i < count; ++i) {
        if (spin) {
            while (Clock::now() < due) {
            }
        } else {
            std::this_thread::sleep_until(due);
        }
        const double cpu = threadCpuMicros();
        const Clock::time_point start = Clock::now();
        surface->repaint(area);
        r.wall.push_back(micros(Clock::now() - start));
        r.cpu.push_back(threadCpuMicros() - cpu);
        due = start + spacing;
    }
    return r;
}

void report(const char* name, const std::vector<Press>& presses, double nominal, int moves)
{
    std::vector<double> wall, dev, share, ratio, cpu, server, med, longest;
    std::printf("%s: %d moves of one twip, nominal %.4f s at %.0f moves a second\n", name, moves, nominal,
                fortune::kMovesPerSecond);
    std::printf("  %5s %10s %9s %8s %9s %8s %13s %12s %9s %9s\n", "press", "wall", "vs nominal", "presents",
                "periods", "share", "median gap", "longest gap", "CPU", "X server");
    int i = 0;
    for (const Press& p : presses) {
        // The closing present after the tail is no frame of the animation.
        const double s = std::min(1.0, (p.frames - 1) / p.periods);
        std::printf("  %5d %8.4f s %+8.2f%% %8.0f %9.1f %7.1f%% %10.2f ms %9.2f ms %8.2f%% %8.2f%%\n", ++i, p.wall,
                    100 * (p.wall / nominal - 1), p.frames, p.periods, 100 * s, p.medianInterval, p.longestInterval,
                    p.cpu, p.server);
        wall.push_back(p.wall);
        dev.push_back(100 * (p.wall / nominal - 1));
        share.push_back(100 * s);
        ratio.push_back(p.longestInterval / p.medianInterval);
        cpu.push_back(p.cpu);
        server.push_back(p.server);
    }
    std::printf("  median: wall %.4f s, %+.2f%% against nominal (goal within 3%%)\n", median(wall), median(dev));
    std::printf("  median: %.1f%% of the display frames presented a new position (goal >= 95%%)\n", median(share));
    std::printf("  median: longest gap between presented frames %.2fx the median gap (worst press %.2fx)\n",
                median(ratio), maximum(ratio));
    std::printf("  median: CPU %.2f%% of one core in this process (goal < 10%%), %.2f%% in the X server\n",
                median(cpu), median(server));
}

double medianCpu(const std::vector<Press>& presses)
{
    std::vector<double> cpu;
    for (const Press& p : presses)
        cpu.push_back(p.cpu);
    return median(cpu);
}

void reportCost(const char* name, const FrameCost& cost, const Repaints& paced, const Repaints& tight,
                const Repaints& spinning)
{
    std::printf("%s, one frame's cost: area %dx%d px at (%d,%d) in the pane\n", name, cost.area.width(),
                cost.area.height(), cost.area.x(), cost.area.y());
    std::printf("  present() after one frame's moves: %zu passes along the path, %zu frames, mean %.1f us, "
                "median %.1f us, slowest %.1f us\n",
                cost.spread.size(), cost.all.size(), mean(cost.all), median(cost.all), maximum(cost.all));
    std::printf("  slowest frame / median frame of a pass: median %.2fx, worst pass %.2fx (goal <= 3x)\n",
                median(cost.spread), maximum(cost.spread));
    std::printf("  %-58s %9s %9s %9s\n", "wall and this thread's CPU per call, us", "mean", "median", "mean CPU");
    const auto line = [](const char* what, const std::vector<double>& wall, const std::vector<double>& cpu) {
        std::printf("  %-58s %9.1f %9.1f %9.1f\n", what, mean(wall), median(wall), mean(cpu));
    };
    line("present(), frames wholly inside the pane", cost.unclipped, cost.unclippedCpu);
    line("bare repaint() of the area, one frame period apart", paced.wall, paced.cpu);
    line("bare repaint() of the area, tight loop", tight.wall, tight.cpu);
    line("bare repaint() of the area, a frame period apart, spinning", spinning.wall, spinning.cpu);
    std::printf("  present() / bare repaint, means: %.2fx against the paced repaints, %.2fx against the tight "
                "loop (goal <= 1.2x)\n",
                mean(cost.unclipped) / mean(paced.wall), mean(cost.unclipped) / mean(tight.wall));
}

// Where the CPU of an animation goes: the pacer's waits alone, the moves
// alone, and the frames at the cost measured above.
void reportBreakdown(const char* name, const forms::Runtime& runtime, forms::Property<forms::Twips>& coordinate,
                     forms::Twips from, int moves, std::size_t frames, double frameMicros, double measuredCpu)
{
    double cpu0 = cpuSeconds();
    Clock::time_point t0 = Clock::now();
    {
        forms::Pacer pace(runtime, fortune::kMovesPerSecond);
        for (int i = 0; i < moves; ++i)
            pace.step();
    }
    const double pacerWall = seconds(Clock::now() - t0);
    const double pacerCpu = 100 * (cpuSeconds() - cpu0) / pacerWall;

    coordinate = from;
    forms::present();
    runEventsFor(100ms);
    cpu0 = cpuSeconds();
    t0 = Clock::now();
    for (int i = 0; i < moves; ++i)
        coordinate = coordinate + 1;
    const double movesWall = seconds(Clock::now() - t0);
    const double movesCpu = cpuSeconds() - cpu0;
    coordinate = from;
    forms::present();
    runEventsFor(100ms);

    const double nominal = moves / fortune::kMovesPerSecond;
    const double framesCpu = 100 * frames * frameMicros / 1e6 / nominal;
    std::printf("%s, CPU breakdown in %% of one core over the nominal %.4f s:\n", name, nominal);
    std::printf("  the pacer's %d steps alone, nothing moved: %.2f%% (its wall %.4f s)\n", moves, pacerCpu,
                pacerWall);
    std::printf("  the %d moves alone, unpaced, nothing presented: %.2f%% (%.2f ms, %.3f us a move)\n", moves,
                100 * movesCpu / nominal, 1e3 * movesWall, 1e6 * movesWall / moves);
    std::printf("  %zu frames at the mean present() above: %.2f%%\n", frames, framesCpu);
    std::printf("  sum %.2f%%, measured in the presses %.2f%%\n", pacerCpu + 100 * movesCpu / nominal + framesCpu,
                measuredCpu);
}

// One frame's cost of the animation that moves the label along `coordinate`
// from `from` over `moves` twips, against bare repaints of the same area, and
// where the CPU of its timed `presses` goes. Leaves the label at the frame
// whose area was repainted.
void reportFrames(const char* name, const forms::Runtime& runtime, forms::Label& label,
                  forms::Property<forms::Twips>& coordinate, forms::Twips from, int moves, QWidget* surface,
                  double hz, const std::vector<Press>& presses)
{
    const FrameCost cost = timePresents(label, coordinate, from, from + moves, surface, hz, kPasses);
    coordinate = cost.position;
    forms::present();
    runEventsFor(100ms);
    const Clock::duration period = framePeriod(hz);
    const Repaints paced = timeRepaints(surface, cost.area, 120, period);
    const Repaints tight = timeRepaints(surface, cost.area, 500, {});
    const Repaints spinning = timeRepaints(surface, cost.area, 120, period, true);
    reportCost(name, cost, paced, tight, spinning);
    reportBreakdown(name, runtime, coordinate, from, moves, cost.all.size() / kPasses, mean(cost.all),
                    medianCpu(presses));
}

}  // namespace

int main(int argc, char* argv[])
{
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        std::printf("slide_bench: warning: the platform is %s, not a real X display\n",
                    qPrintable(QGuiApplication::platformName()));

    BenchRuntime runtime;
    NoMedia media;
    MainForm form(runtime, media);
    fortune::attach(form);
    form.show();
    const Clock::time_point shown = Clock::now();
    while (!(form.window()->windowHandle() && form.window()->windowHandle()->isExposed())) {
        if (Clock::now() - shown > 10s) {
            std::fprintf(stderr, "slide_bench: the window was not exposed within 10 s\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    runEventsFor(300ms);
    form.txtname.lineEdit()->setText(QStringLiteral("太郎"));
    runEventsFor(100ms);
    if (!form.uranau1.Enabled) {
        std::fprintf(stderr, "slide_bench: the draw button did not become enabled\n");
        return 1;
    }

    // The rule the pacer follows.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double reported = screen ? screen->refreshRate() : 0;
    const double hz = reported >= 20 ? reported : 60;
    const pid_t server = bench::findXServer();
    std::printf("slide_bench: real display %s (platform %s), refresh rate %.2f Hz (screen reports %.2f), "
                "device pixel ratio %.2f\n",
                std::getenv("DISPLAY"), qPrintable(QGuiApplication::platformName()), hz, reported,
                form.window()->devicePixelRatioF());
    std::printf("slidespan %d, dropspan %d; %d presses of each%s\n", form.st.slidespan, form.st.dropspan, presses,
                server ? "" : " (X server process not found: its CPU shows as 0)");

    PaintLog paints(form.kemado.surface());
    const int slideMoves = form.st.slidespan + 1;
    const int dropMoves = form.st.dropspan + 1;

    const std::vector<Press> draws = pressRepeatedly(form, paints, server, hz, 0, presses);
    report("banner slide (draw)", draws, slideMoves / fortune::kMovesPerSecond, slideMoves);

    // The pane as the slide leaves it between frames: message and title hidden.
    form.lest.Visible = false;
    form.L1.Visible = false;
    reportFrames("banner slide", runtime, form.Labell, form.Labell.Left, -form.Labell.Width, slideMoves,
                 form.kemado.surface(), hz, draws);
    form.Labell.Left = -form.Labell.Width;
    form.lest.Visible = true;
    form.L1.Visible = true;
    forms::present();

    const std::vector<Press> drops = pressRepeatedly(form, paints, server, hz, 10, presses);
    report("punishment drop", drops, dropMoves / fortune::kMovesPerSecond, dropMoves);

    // The pane as the drop leaves it: black, the red message shown.
    reportFrames("punishment drop", runtime, form.Label2, form.Label2.Top, -form.Label2.Height, dropMoves,
                 form.kemado.surface(), hz, drops);
    std::fflush(stdout);
    std::_Exit(0);
}
