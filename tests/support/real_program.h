// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/support/display_probe.h"
#include "tests/support/draw_button.h"
#include "tests/support/tool_run.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <thread>

// The real program on the test script's X server, driven from outside as a
// user drives it, and timed as a user would feel it: a press lasts from the
// click until its slip number reaches the display, which is the press
// handler's last visible step.
class RealProgram {
public:
    using Clock = std::chrono::steady_clock;
    using milliseconds = std::chrono::milliseconds;

    QProcess process;
    QString window;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    ~RealProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    QString xdotool(const QStringList& args, int timeoutMs = 10'000) const
    {
        return runTool("xdotool", args, timeoutMs, env);
    }

    // Starts the program and waits for its window; false if none appears.
    bool start(const QString& program, const QStringList& args = {})
    {
        process.setProcessEnvironment(env);
        process.start(program, args);
        if (!process.waitForStarted())
            return false;
        const auto started = Clock::now();
        window.clear();
        while (window.isEmpty() && Clock::now() - started < std::chrono::seconds(15)) {
            window
                = xdotool({"search", "--sync", "--onlyvisible", "--classname", "omikuji"}, 15'000).split('\n').value(0);
            if (window.isEmpty())
                std::this_thread::sleep_for(milliseconds(100));
        }
        return !window.isEmpty();
    }

    void typeName()
    {
        xdotool({"windowactivate", "--sync", window});
        xdotool({"type", "--delay", "20", "Ken"});
        std::this_thread::sleep_for(milliseconds(200));
    }

    // Presses the draw button and returns how long the press kept the
    // window; none if its slip number did not change within `limit`.
    std::optional<milliseconds> timedPress(milliseconds limit = milliseconds(10'000))
    {
        const QImage before = slipNumber();
        const auto clicked = Clock::now();
        xdotool(clickOnDrawButton(window));
        while (Clock::now() - clicked < limit) {
            const QImage now = slipNumber();
            if (!now.isNull() && now != before)
                return std::chrono::duration_cast<milliseconds>(Clock::now() - clicked);
            std::this_thread::sleep_for(milliseconds(2));
        }
        return std::nullopt;
    }

    // Closes the window and returns how long the program took to end; none
    // if it did not end, with status 0, within ten seconds.
    std::optional<milliseconds> timedClose()
    {
        const auto closed = Clock::now();
        runTool("wmctrl", {"-i", "-c", window}, 10'000, env);
        if (!process.waitForFinished(10'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return std::nullopt;
        return std::chrono::duration_cast<milliseconds>(Clock::now() - closed);
    }

    // One press of `program` started afresh with `env`, and its close: the
    // measure that a press under a fault is held to, taken on the same
    // machine just before. None if the press or the close failed.
    static std::optional<milliseconds> referencePress(const QString& program, const QProcessEnvironment& env)
    {
        RealProgram reference;
        reference.env = env;
        if (!reference.start(program))
            return std::nullopt;
        reference.typeName();
        const auto press = reference.timedPress();
        if (!press || !reference.timedClose())
            return std::nullopt;
        return press;
    }

private:
    // The slip number's box (1,680 by 3,480 twips, 1,575 by 375) at the
    // test server's 96 dots per inch.
    QImage slipNumber() const { return probe_.grab(window.toUInt(), QRect(112, 232, 105, 25)); }

    DisplayProbe probe_;
};
