// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/support/display_probe.h"
#include "tests/support/process.h"
#include "tests/support/x_windows.h"

#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/types.h>

namespace test_support {

// The middle of the draw button in the program's window, as
// tests/tools/draw_button reads it from the window's layout; none, with the
// tool's complaint on stderr, if the tool gave no place.
std::optional<QPoint> drawButtonCentre();

// A program on an X server, driven from outside as a user drives it, and
// timed as a user would feel it. The program is spawned, its window found by
// its process id over a connection of this object's own, typed into and
// clicked with xdotool, and closed with WM_DELETE_WINDOW. A press lasts from
// the click until the slip number on the display changes, which is the press
// handler's last visible step.
class RealProgram {
public:
    using Clock = std::chrono::steady_clock;
    using milliseconds = std::chrono::milliseconds;

    // What the program starts with: this process's environment with the
    // changes a Launch makes by default; where its output and errors go (a
    // Launch constant or a file descriptor); the directory it starts in, this
    // process's own where empty.
    QProcessEnvironment env = defaultEnvironment();
    int output = Launch::kDiscard;
    QString directory;

    RealProgram() = default;
    RealProgram(const RealProgram&) = delete;
    RealProgram& operator=(const RealProgram&) = delete;
    // Kills the program if it still runs.
    ~RealProgram();

    static QProcessEnvironment defaultEnvironment();

    // Starts the program and waits up to fifteen seconds for its window;
    // false if none appeared.
    bool start(const QString& program, const QStringList& args = {});
    // Starts the program without waiting, on the X server that env names,
    // and returns the moment just before it was started. A program this
    // object started before and that still runs is killed first.
    Clock::time_point launch(const QString& program, const QStringList& args = {});
    // Looks once for the program's window, of that size where one is given;
    // true once it has been found.
    bool findWindow(std::optional<WindowSize> size = std::nullopt);

    pid_t pid() const { return pid_; }
    xcb_window_t window() const { return window_; }
    // The window's id as xdotool and wmctrl take it.
    QString windowId() const { return QString::number(window_); }

    bool running();
    // Waits up to `limit` for the program to end; false if it still runs.
    // Where `usage` is given it is filled in with the program's resource use.
    bool waitForEnd(milliseconds limit, rusage* usage = nullptr);
    // How it ended, told as QProcess tells it: crashed() where a signal ended
    // it, and then exitCode() is the signal's number.
    bool crashed() const;
    int exitCode() const;
    // Whether it ended within `limit` by exiting with status 0.
    bool endsCleanlyWithin(milliseconds limit);

    QString xdotool(const QStringList& args, int timeoutMs = 10'000) const;
    // Asks the window manager to activate the window, and waits until it has.
    void activate() const;
    // Types the text into the window that has the focus, and gives the name
    // box's poll time to see it.
    void type(const QString& text) const;
    // Activates the window and types a name, as a draw needs.
    void typeName() const;
    // From the draw button, which a press leaves with the focus, to the name
    // box, and one more letter: the name changes, which starts the count of
    // presses afresh.
    void changeName() const;
    // The first visible window whose title matches the pattern (as xdotool
    // reads one) to show within `limit`, such as one of the program's dialogs;
    // empty if none did.
    QString waitForWindowNamed(const QString& pattern, milliseconds limit = milliseconds(10'000)) const;
    // Whether every visible window whose title matches the pattern is gone
    // within `limit`.
    bool windowNamedGoneWithin(const QString& pattern, milliseconds limit) const;
    // Clicks in the middle of the draw button; false if its place is unknown.
    bool press() const;
    // Presses the draw button and returns how long the press kept the
    // window; none if its slip number did not change within `limit`.
    std::optional<milliseconds> timedPress(milliseconds limit = milliseconds(10'000));

    // The colour the X server shows at that point of the window, in its
    // pixels; none before the window is found or where it cannot be read.
    std::optional<QRgb> windowPixel(QPoint point);

    // Closes the window as a user would.
    void close() const;
    // Closes the window and returns how long the program took to end; none
    // if it did not end, with status 0, within ten seconds.
    std::optional<milliseconds> timedClose();
    // Closes the window and waits for the program as waitForExit does;
    // returns its wait status.
    int closeAndWait(rusage* usage = nullptr);

    // One press of `program` started afresh with `env`, and its close: the
    // measure that a press under a fault is held to, taken on the same
    // machine just before. None if the press or the close failed.
    static std::optional<milliseconds> referencePress(const QString& program, const QProcessEnvironment& env);

private:
    void killIfRunning();
    QImage slipNumber();

    Display display_;
    std::unique_ptr<DisplayProbe> probe_;
    pid_t pid_ = 0;
    xcb_window_t window_ = XCB_NONE;
    std::optional<int> status_;
};

}  // namespace test_support
