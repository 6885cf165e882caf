// The real program under faults that come from the machine rather than the
// user: signals, its X server going away, an audio output that cannot open.
// Where it can only fail, it must end at once and by the right cause.
#include "tests/support/tool_run.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class MachineFaults : public testing::Test {
protected:
    QProcess omikuji;
    QString window;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    void SetUp() override { env.insert("SDL_AUDIODRIVER", "dummy"); }

    void TearDown() override
    {
        if (omikuji.state() != QProcess::NotRunning) {
            omikuji.kill();
            omikuji.waitForFinished();
        }
    }

    QString xdotool(const QStringList& args, int timeoutMs = 10'000) { return runTool("xdotool", args, timeoutMs, env); }

    void start()
    {
        omikuji.setProcessEnvironment(env);
        omikuji.start(OMIKUJI_BINARY, {});
        ASSERT_TRUE(omikuji.waitForStarted());
        window.clear();
        // xdotool's search fails outright when a window vanishes under it, as
        // the one of the program ended just before may: search again.
        const auto started = Clock::now();
        while (window.isEmpty() && Clock::now() - started < std::chrono::seconds(15)) {
            window = xdotool({"search", "--sync", "--onlyvisible", "--classname", "omikuji"}, 15'000).split('\n').value(0);
            if (window.isEmpty())
                std::this_thread::sleep_for(milliseconds(100));
        }
        ASSERT_FALSE(window.isEmpty()) << "the window did not appear";
    }

    // Types a name and presses the draw button; the slide then runs for about
    // a second and a half, of which this waits the first tenth.
    void startASlide()
    {
        xdotool({"windowfocus", "--sync", window});
        xdotool({"type", "--delay", "20", "Ken"});
        std::this_thread::sleep_for(milliseconds(200));
        xdotool({"mousemove", "--window", window, "360", "248", "click", "1"});
        std::this_thread::sleep_for(milliseconds(150));
        ASSERT_EQ(omikuji.state(), QProcess::Running);
    }

    // Sends the signal to the process and returns how long the program then
    // took to end; fails if it is still running ten seconds later.
    milliseconds endsAfterSignal(qint64 process, int signal)
    {
        const auto sent = Clock::now();
        ::kill(static_cast<pid_t>(process), signal);
        EXPECT_TRUE(omikuji.waitForFinished(10'000)) << "still running";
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
            const milliseconds took = endsAfterSignal(omikuji.processId(), signal);
            EXPECT_LT(took, milliseconds(1000));
            EXPECT_EQ(omikuji.exitStatus(), QProcess::CrashExit);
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
            QProcess xvfb;
            xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
            ASSERT_TRUE(xvfb.waitForStarted());
            // Xvfb writes the number of the display it took once it serves it.
            while (!xvfb.canReadLine() && xvfb.waitForReadyRead(10'000)) { }
            const QString display = ":" + QString::fromLatin1(xvfb.readLine()).trimmed();
            ASSERT_GT(display.size(), 1) << "Xvfb did not start";
            env.insert("DISPLAY", display);
            start();
            if (sliding)
                startASlide();
            const milliseconds took = endsAfterSignal(xvfb.processId(), signal);
            xvfb.waitForFinished();
            EXPECT_LT(took, milliseconds(1000));
            EXPECT_EQ(omikuji.exitStatus(), QProcess::NormalExit);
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
    env.insert("SDL_AUDIODRIVER", "nonexistent");
    start();
    xdotool({"windowactivate", "--sync", window});
    xdotool({"type", "--delay", "20", "Mio"});
    std::this_thread::sleep_for(milliseconds(200));
    for (int i = 0; i < 12; ++i) {
        xdotool({"mousemove", "--window", window, "360", "248", "click", "1"});
        std::this_thread::sleep_for(milliseconds(60));
    }
    QString box;
    for (int i = 0; i < 100 && box.isEmpty(); ++i) {
        box = xdotool({"search", "--onlyvisible", "--name", "^おみくじ$"}, 2'000);
        std::this_thread::sleep_for(milliseconds(100));
    }
    ASSERT_FALSE(box.isEmpty()) << "no message box after twelve presses";
    xdotool({"windowactivate", "--sync", box.split('\n').value(0)});
    xdotool({"key", "Return"});
    ASSERT_TRUE(omikuji.waitForFinished(5'000));
    EXPECT_EQ(omikuji.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(omikuji.exitCode(), 0);
}

}  // namespace
