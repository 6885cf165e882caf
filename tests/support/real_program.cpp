// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/real_program.h"

#include "tests/support/tool_run.h"

#include <QProcess>

#include <cstdio>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

// Drives one program at a time through its pid, its window and its wait status. launch() resets
// that state, findWindow() fills in the window, and the calls that click, close or read pixels
// depend on it. The first successful wait stores the status, and from then on the pid is neither
// signalled nor polled, since the system may give it to another process. Input goes through
// xdotool, while pixels come through a DisplayProbe opened at the first read.
extern char** environ;

namespace test_support {

namespace {

using namespace std::chrono_literals;

// The environment as changes to this process's own, which is how spawn()
// takes it.
std::vector<std::string> changesFrom(const QProcessEnvironment& env)
{
    // Variables absent from `env` go in by name alone, which makes spawn() drop them; those in
    // `env` follow as NAME=value, changed or not, and replace the inherited ones.
    std::vector<std::string> changes;
    for (char** e = environ; *e; ++e) {
        const std::string variable = *e;
        const std::string name = variable.substr(0, variable.find('='));
        if (!env.contains(QString::fromStdString(name)))
            changes.push_back(name);
    }
    for (const QString& name : env.keys())
        changes.push_back((name + '=' + env.value(name)).toStdString());
    return changes;
}

}  // namespace

std::optional<QPoint> drawButtonCentre()
{
    // The tool runs once per process, and its failure is remembered as well as its answer.
    static const std::optional<QPoint> centre = []() -> std::optional<QPoint> {
        QProcess tool;
        tool.start(QStringLiteral(DRAW_BUTTON_TOOL), {});
        tool.waitForFinished(30'000);
        const QStringList xy = QString::fromLatin1(tool.readAllStandardOutput()).split(' ');
        bool xOk = false, yOk = false;
        // Output of "120 45" and a newline gives (120, 45). A missing part reads as an empty
        // string, which toInt() reports as not a number.
        const QPoint point(xy.value(0).toInt(&xOk), xy.value(1).trimmed().toInt(&yOk));
        if (tool.exitCode() == 0 && xOk && yOk)
            return point;
        std::fprintf(stderr, "draw_button gave no place: %s\n", tool.readAllStandardError().constData());
        return std::nullopt;
    }();
    return centre;
}

QProcessEnvironment RealProgram::defaultEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const std::string& change : Launch{}.env) {
        const QString variable = QString::fromStdString(change);
        // The value is everything after the first equals sign, so "A=b=c" sets A to "b=c".
        if (variable.contains('='))
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        else
            env.remove(variable);
    }
    return env;
}

RealProgram::~RealProgram() { killIfRunning(); }

// A stored status means the pid has been collected and must not be signalled. The wait after the
// kill collects the process, so no zombie stays behind.
void RealProgram::killIfRunning()
{
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        waitForEnd(10s);
    }
}

RealProgram::Clock::time_point RealProgram::launch(const QString& program, const QStringList& args)
{
    // This has to come before pid_ is overwritten, or the earlier program could no longer be
    // reached.
    killIfRunning();
    display_ = connectDisplay(env.value("DISPLAY").toStdString());
    // The old probe may belong to another display; the next read opens one for the current `env`.
    probe_.reset();
    window_ = XCB_NONE;
    status_.reset();
    Launch launch{{program.toStdString()}, changesFrom(env), output, directory.toStdString()};
    for (const QString& arg : args)
        launch.args.push_back(arg.toStdString());
    Clock::time_point started;
    pid_ = spawn(launch, &started);
    return started;
}

// A window once found is kept until the next launch, so later calls return true without looking,
// whatever size they name.
bool RealProgram::findWindow(std::optional<WindowSize> size)
{
    if (window_ == XCB_NONE && display_.c)
        window_ = test_support::findWindow(display_, pid_, size);
    return window_ != XCB_NONE;
}

bool RealProgram::start(const QString& program, const QStringList& args)
{
    const Clock::time_point started = launch(program, args);
    // Checking running() ends the wait early when the program dies before it shows a window.
    while (!findWindow() && running() && Clock::now() - started < 15s)
        std::this_thread::sleep_for(5ms);
    return window_ != XCB_NONE;
}

// Not a pure query: if the program has just ended, this collects it and stores its status.
bool RealProgram::running() { return pid_ > 0 && !status_ && !waitForEnd(0ms); }

// `usage` is filled in by the call that collects the program. Once the status is stored, by
// running() for instance, later calls return at once and leave `usage` untouched.
bool RealProgram::waitForEnd(milliseconds limit, rusage* usage)
{
    if (!status_ && pid_ > 0)
        status_ = test_support::waitForEnd(pid_, limit, usage);
    return status_.has_value();
}

bool RealProgram::crashed() const { return status_ && WIFSIGNALED(*status_); }

// Gives -1 until the end has been seen. After that, exit(3) gives 3 and a SIGKILL gives 9, so
// crashed() is needed to tell the two kinds apart.
int RealProgram::exitCode() const
{
    if (!status_)
        return -1;
    return WIFSIGNALED(*status_) ? WTERMSIG(*status_) : WEXITSTATUS(*status_);
}

// The wait comes first because the other two read the status it stores.
bool RealProgram::endsCleanlyWithin(milliseconds limit) { return waitForEnd(limit) && !crashed() && exitCode() == 0; }

QString RealProgram::xdotool(const QStringList& args, int timeoutMs) const
{
    // Passing `env` makes xdotool work on the same display as the program.
    return runTool("xdotool", args, timeoutMs, env);
}

void RealProgram::activate() const { xdotool({"windowactivate", "--sync", windowId()}); }

void RealProgram::type(const QString& text) const
{
    xdotool({"type", "--delay", "20", text});
    std::this_thread::sleep_for(200ms);
}

void RealProgram::typeName() const
{
    activate();
    type("Ken");
}

// Nothing is activated here: the keys go to whichever window has the focus, so the program's must
// have it already.
void RealProgram::changeName() const
{
    xdotool({"key", "Tab"});
    xdotool({"type", "--delay", "0", "a"});
}

QString RealProgram::waitForWindowNamed(const QString& pattern, milliseconds limit) const
{
    // The search runs at least once, even with a limit of zero. One search may take up to two
    // seconds, so the call can outlast `limit` by that much.
    const auto deadline = Clock::now() + limit;
    do {
        const QString found = xdotool({"search", "--onlyvisible", "--name", pattern}, 2'000).split('\n').value(0);
        if (!found.isEmpty())
            return found;
        std::this_thread::sleep_for(100ms);
    } while (Clock::now() < deadline);
    return {};
}

bool RealProgram::windowNamedGoneWithin(const QString& pattern, milliseconds limit) const
{
    const auto deadline = Clock::now() + limit;
    do {
        if (xdotool({"search", "--onlyvisible", "--name", pattern}, 2'000).isEmpty())
            return true;
        std::this_thread::sleep_for(100ms);
    } while (Clock::now() < deadline);
    return false;
}

// True means that the click was sent, not that the program has handled it.
bool RealProgram::press() const
{
    const std::optional<QPoint> centre = drawButtonCentre();
    if (centre)
        xdotool({"mousemove", "--window", windowId(), QString::number(centre->x()), QString::number(centre->y()),
            "click", "1"});
    return centre.has_value();
}

std::optional<RealProgram::milliseconds> RealProgram::timedPress(milliseconds limit)
{
    // Taken before the click, as a fast press could otherwise have changed the number already.
    const QImage before = slipNumber();
    const auto clicked = Clock::now();
    if (!press())
        return std::nullopt;
    while (Clock::now() - clicked < limit) {
        const QImage now = slipNumber();
        // A failed read gives a null image, which must not pass for a change.
        if (!now.isNull() && now != before)
            return std::chrono::duration_cast<milliseconds>(Clock::now() - clicked);
        std::this_thread::sleep_for(2ms);
    }
    return std::nullopt;
}

void RealProgram::close() const { closeWindow(display_, window_); }

std::optional<RealProgram::milliseconds> RealProgram::timedClose()
{
    const auto closed = Clock::now();
    close();
    if (!endsCleanlyWithin(10s))
        return std::nullopt;
    return std::chrono::duration_cast<milliseconds>(Clock::now() - closed);
}

int RealProgram::closeAndWait(rusage* usage)
{
    close();
    // Storing the status keeps the destructor from signalling a pid that has been collected. A
    // program that outlasts waitForExit()'s limit is killed, and the status shows that.
    status_ = waitForExit(pid_, usage);
    return *status_;
}

std::optional<RealProgram::milliseconds> RealProgram::referencePress(
    const QString& program, const QProcessEnvironment& env)
{
    RealProgram reference;
    reference.env = env;
    if (!reference.start(program))
        return std::nullopt;
    reference.typeName();
    const auto press = reference.timedPress();
    // On an early return the destructor of `reference` kills the program if it still runs.
    if (!press || !reference.timedClose())
        return std::nullopt;
    return press;
}

std::optional<QRgb> RealProgram::windowPixel(QPoint point)
{
    if (window_ == XCB_NONE)
        return std::nullopt;
    if (!probe_)
        probe_ = std::make_unique<DisplayProbe>(env.value("DISPLAY").toStdString());
    const QImage pixel = probe_->grab(window_, QRect(point, QSize(1, 1)));
    if (pixel.isNull())
        return std::nullopt;
    return pixel.pixel(0, 0);
}

// The slip number's box (1,680 by 3,480 twips, 1,575 by 375) at the test
// server's 96 dots per inch.
QImage RealProgram::slipNumber()
{
    if (!probe_)
        probe_ = std::make_unique<DisplayProbe>(env.value("DISPLAY").toStdString());
    // At 1,440 twips and 96 pixels to the inch a pixel is 15 twips: 1,680 / 15 = 112, 3,480 / 15 =
    // 232, 1,575 / 15 = 105 and 375 / 15 = 25.
    return probe_->grab(window_, QRect(112, 232, 105, 25));
}

}  // namespace test_support
