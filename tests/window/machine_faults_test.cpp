// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The real program under faults that come from the machine rather than the
// user: signals, its X server going away, an audio output that cannot open.
// Where it can only fail, it must end at once and by the right cause.
#include "tests/support/real_program.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

using test_support::RealProgram;

// An X server of the test's own without a window manager, on a display that
// the test servers' script lets Xvfb choose; stopped when it goes.
struct OwnXServer {
    QTemporaryDir dir;
    QString display;
    pid_t pid = 0;

    OwnXServer()
    {
        if (QProcess::execute(XVFB_SCRIPT, {"bare", dir.path()}) != 0)
            return;
        QFile env(dir.filePath("xvfb.env"));
        QFile pids(dir.filePath("xvfb.pid"));
        if (!env.open(QIODevice::ReadOnly) || !pids.open(QIODevice::ReadOnly))
            return;
        const QRegularExpressionMatch match
            = QRegularExpression("^export DISPLAY='(:[0-9]+)'$", QRegularExpression::MultilineOption)
                  .match(QString::fromUtf8(env.readAll()));
        display = match.captured(1);
        // The pid file's first line is Xvfb's: "PID Xvfb".
        const int first = QString::fromUtf8(pids.readLine()).section(' ', 0, 0).toInt();
        if (!display.isEmpty())
            pid = first;
    }
    ~OwnXServer() { QProcess::execute(XVFB_SCRIPT, {"stop", dir.path()}); }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;
};

class MachineFaults : public testing::Test {
protected:
    RealProgram omikuji;
    QString window;

    void start()
    {
        ASSERT_TRUE(omikuji.start(OMIKUJI_BINARY)) << "the window did not appear";
        window = omikuji.windowId();
    }

    QString xdotool(const QStringList& args, int timeoutMs = 10'000) { return omikuji.xdotool(args, timeoutMs); }

    // Types a name and presses the draw button; the slide then runs for about
    // a second and a half, of which this waits the first tenth.
    void startASlide()
    {
        xdotool({"windowfocus", "--sync", window});
        omikuji.type("Ken");
        ASSERT_TRUE(omikuji.press()) << "draw_button gave no place";
        std::this_thread::sleep_for(milliseconds(150));
        ASSERT_TRUE(omikuji.running());
    }

    // Sends the signal to the process and returns how long the program then
    // took to end; fails if it is still running ten seconds later.
    milliseconds endsAfterSignal(pid_t process, int signal)
    {
        const auto sent = Clock::now();
        ::kill(process, signal);
        EXPECT_TRUE(omikuji.waitForEnd(milliseconds(10'000))) << "still running";
        return std::chrono::duration_cast<milliseconds>(Clock::now() - sent);
    }
};

// Each signal, at rest and in the middle of a slide: the program ends at
// once, by the signal itself.
TEST_F(MachineFaults, SignalsEndItAtOnceByTheSignal)
{
    for (const bool sliding : {false, true}) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(testing::Message() << "signal " << signal << (sliding ? " mid-slide" : " at rest"));
            start();
            if (sliding)
                startASlide();
            const milliseconds took = endsAfterSignal(omikuji.pid(), signal);
            EXPECT_LT(took, milliseconds(1000));
            EXPECT_TRUE(omikuji.crashed());
            EXPECT_EQ(omikuji.exitCode(), signal) << "ended by something other than the signal";
            std::printf("signal %d %s: ended in %lld ms\n", signal, sliding ? "mid-slide" : "at rest",
                static_cast<long long>(took.count()));
            if (HasFailure())
                return;
        }
    }
}

// An X server of the test's own, killed or terminated under the program: it
// ends within a second with a failure status rather than spinning on a dead
// connection.
TEST_F(MachineFaults, LosingTheXServerEndsItWithinASecond)
{
    for (const bool sliding : {false, true}) {
        for (const int signal : {SIGKILL, SIGTERM}) {
            SCOPED_TRACE(testing::Message() << "X server signal " << signal << (sliding ? " mid-slide" : " at rest"));
            const OwnXServer xvfb;
            ASSERT_GT(xvfb.pid, 0) << "Xvfb did not start";
            omikuji.env.insert("DISPLAY", xvfb.display);
            start();
            if (sliding)
                startASlide();
            const milliseconds took = endsAfterSignal(xvfb.pid, signal);
            EXPECT_LT(took, milliseconds(1000));
            EXPECT_FALSE(omikuji.crashed());
            EXPECT_NE(omikuji.exitCode(), 0);
            std::printf("X server signal %d %s: ended in %lld ms with status %d\n", signal,
                sliding ? "mid-slide" : "at rest", static_cast<long long>(took.count()), omikuji.exitCode());
            if (HasFailure())
                return;
        }
    }
}

// No audio output can open: every stage still runs, up to the message box of
// the twelfth press, and the program then ends normally.
TEST_F(MachineFaults, AnAudioOutputThatCannotOpenLeavesItWorking)
{
    omikuji.env.insert("SDL_AUDIODRIVER", "nonexistent");
    start();
    omikuji.activate();
    omikuji.type("Mio");
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(omikuji.press()) << "draw_button gave no place";
        std::this_thread::sleep_for(milliseconds(60));
    }
    const QString box = omikuji.waitForWindowNamed("^おみくじ$");
    ASSERT_FALSE(box.isEmpty()) << "no message box after twelve presses";
    xdotool({"windowactivate", "--sync", box});
    xdotool({"key", "Return"});
    ASSERT_TRUE(omikuji.waitForEnd(milliseconds(5'000)));
    EXPECT_FALSE(omikuji.crashed());
    EXPECT_EQ(omikuji.exitCode(), 0);
}

// An audio output that stops taking sound, as a hung sound server or a
// blocked device does: SDL's disk driver writes into a pipe that the test
// holds open and never reads, so once the pipe is full the audio thread is
// stuck in its write. Closing the window still ends the program at once.
TEST_F(MachineFaults, AStalledAudioOutputNeverHoldsTheClose)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray pipe = dir.filePath("output").toLocal8Bit();
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    const int held = ::open(pipe.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(held, 0);
    omikuji.env.insert("SDL_AUDIODRIVER", "disk");
    omikuji.env.insert("SDL_DISKAUDIOFILE", QString::fromLocal8Bit(pipe));
    start();
    startASlide();
    // The slide takes a second and a half; the pipe is full after a third of
    // a second of sound.
    std::this_thread::sleep_for(milliseconds(2000));
    ASSERT_TRUE(omikuji.running());

    const auto closed = Clock::now();
    omikuji.close();
    EXPECT_TRUE(omikuji.waitForEnd(milliseconds(10'000))) << "still running";
    const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - closed);
    ::close(held);
    EXPECT_LT(took, milliseconds(1000));
    EXPECT_FALSE(omikuji.crashed());
    EXPECT_EQ(omikuji.exitCode(), 0);
    std::printf("closed with a stalled audio output: ended in %lld ms\n", static_cast<long long>(took.count()));
}

// An audio output that blocks in its open for ever: SDL's disk driver
// opening a FIFO that nobody opens for reading. A press takes its usual
// time, and closing the window ends the program within a second.
TEST(MachineFaultsOutput, AnOutputThatNeverOpensHoldsNeitherAPressNorTheClose)
{
    const auto reference = RealProgram::referencePress(OMIKUJI_BINARY, RealProgram::defaultEnvironment());
    ASSERT_TRUE(reference);
    const milliseconds normal = *reference;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray pipe = dir.filePath("output").toLocal8Bit();
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    RealProgram omikuji;
    omikuji.env.insert("SDL_AUDIODRIVER", "disk");
    omikuji.env.insert("SDL_DISKAUDIOFILE", QString::fromLocal8Bit(pipe));
    ASSERT_TRUE(omikuji.start(OMIKUJI_BINARY));
    omikuji.typeName();
    const auto press = omikuji.timedPress();
    ASSERT_TRUE(press) << "the press did not end within ten seconds";
    std::printf("an output that never opens: a press took %lld ms, %lld ms normally\n",
        static_cast<long long>(press->count()), static_cast<long long>(normal.count()));
    EXPECT_LT(press->count(), normal.count() * 12 / 10) << "the press waited for the output";
    const auto second = omikuji.timedPress();
    ASSERT_TRUE(second) << "the second press did not end within ten seconds";
    EXPECT_LT(second->count(), normal.count() * 12 / 10) << "the press waited for the output";

    const auto closed = omikuji.timedClose();
    ASSERT_TRUE(closed) << "the program did not end";
    std::printf("an output that never opens: closed in %lld ms\n", static_cast<long long>(closed->count()));
    EXPECT_LT(*closed, milliseconds(1000));
}

}  // namespace
