// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The real program heard through a real sound server: the test suite's
// private PulseAudio with a null sink (tests/servers/pulseaudio), whose
// monitor the test records. SDL picks its own driver, as on a desktop.
#include "omikuji/facts.h"
#include "tests/support/real_program.h"
#include "tests/support/tool_run.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using Samples = std::vector<std::int16_t>;
using test_support::RealProgram;

// The server's process, the first of the "PID COMMAND" lines that
// tests/servers/pulseaudio wrote.
pid_t serverPid()
{
    QFile file(PULSEAUDIO_PID);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<pid_t>(QString::fromLatin1(file.readLine()).section(' ', 0, 0).toInt());
}

// The loudest stretch of `length` samples, as its root mean square.
double loudest(const Samples& samples, std::size_t length)
{
    if (samples.size() < length)
        return 0;
    double sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum += double(samples[i]) * samples[i];
    double best = sum;
    for (std::size_t i = length; i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i] - double(samples[i - length]) * samples[i - length];
        best = std::max(best, sum);
    }
    return std::sqrt(best / double(length));
}

// The samples of a 16-bit wave file, as they are stored.
Samples waveSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    if (data < 0)
        return {};
    Samples samples(static_cast<std::size_t>(bytes.size() - data - 8) / 2);
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.constData() + data + 8, samples.size() * 2);
    return samples;
}

class SoundServer : public testing::Test {
protected:
    // The test's own environment holds the server's variables (PULSE_SERVER,
    // PULSE_SINK), which the program inherits.
    RealProgram omikuji;
    pid_t serverProcess = serverPid();

    void SetUp() override
    {
        ASSERT_TRUE(omikuji.env.contains("PULSE_SERVER")) << "no private sound server";
        ASSERT_GT(serverProcess, 0);
        // The program picks its output as on a desktop, not the test suite's
        // dummy driver.
        omikuji.env.remove("SDL_AUDIODRIVER");
    }

    void TearDown() override { ::kill(serverProcess, SIGCONT); }

    QString pactl(const QStringList& args) const { return runTool("pactl", args, 10'000, omikuji.env); }

    // The properties of the program's stream on the server; empty while it
    // has none.
    QMap<QString, QString> streamProperties() const
    {
        const QString pid = QString::number(omikuji.pid());
        for (const QString& block : pactl({"list", "sink-inputs"}).split("Sink Input #")) {
            QMap<QString, QString> properties;
            for (const QString& line : block.split('\n')) {
                const QString item = line.trimmed();
                if (item.contains(" = \""))
                    properties.insert(item.section(" = ", 0, 0), item.section(" = ", 1).chopped(1).mid(1));
            }
            if (properties.value("application.process.id") == pid)
                return properties;
        }
        return {};
    }

    bool streamAppearsWithin(milliseconds limit) const
    {
        const auto deadline = RealProgram::Clock::now() + limit;
        while (RealProgram::Clock::now() < deadline) {
            if (!streamProperties().isEmpty())
                return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    bool streamGoneWithin(milliseconds limit) const
    {
        const auto deadline = RealProgram::Clock::now() + limit;
        while (RealProgram::Clock::now() < deadline) {
            if (streamProperties().isEmpty())
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    // The null sink's monitor, recording until stop().
    QProcess monitor;
    void record()
    {
        monitor.setProcessEnvironment(omikuji.env);
        monitor.start("parec",
            {"--device=" + omikuji.env.value("PULSE_SINK") + ".monitor", "--raw", "--format=s16le", "--channels=1",
                "--rate=44100", "--latency-msec=20"});
        ASSERT_TRUE(monitor.waitForStarted());
    }
    // The null sink plays a few hundred milliseconds behind, and the
    // recorder too: what was played reaches the recording within two seconds.
    Samples stop()
    {
        std::this_thread::sleep_for(2s);
        monitor.terminate();
        monitor.waitForFinished();
        const QByteArray bytes = monitor.readAllStandardOutput();
        Samples samples(static_cast<std::size_t>(bytes.size()) / 2);
        if (!samples.empty())
            std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
        return samples;
    }

    void startAndType()
    {
        ASSERT_TRUE(omikuji.start(OMIKUJI_BINARY)) << "the window did not appear";
        omikuji.typeName();
    }
};

// During a draw the program's stream carries its name, its icon, what it is
// and the role of an event sound, and the sink plays the draw's sound at its
// own level.
TEST_F(SoundServer, TheDrawNamesItselfAndIsHeard)
{
    startAndType();
    record();
    const auto press = omikuji.timedPress();
    const QMap<QString, QString> properties = streamProperties();
    // The output closes itself a second after its last sound: by then the
    // whole draw has been played, however late a loaded machine started it.
    EXPECT_TRUE(streamGoneWithin(10s)) << "the output did not close when idle";
    const Samples heard = stop();
    ASSERT_TRUE(press) << "the press did not end";

    EXPECT_EQ(properties.value("application.name").toStdString(), "おみくじ");
    EXPECT_EQ(properties.value("application.icon_name").toStdString(), OMIKUJI_APP_ID);
    EXPECT_EQ(properties.value("media.name").toStdString(), "効果音");
    EXPECT_EQ(properties.value("media.role").toStdString(), "event");

    const Samples s1 = waveSamples(QStringLiteral(OMIKUJI_BINARY).section('/', 0, -2) + "/" OMIKUJI_DRAW_SOUND);
    ASSERT_FALSE(s1.empty());
    const double expected = loudest(s1, 22050);
    const double level = loudest(heard, 22050);
    std::printf("draw heard at %.0f RMS over its loudest half second; S1.wav has %.0f\n", level, expected);
    EXPECT_GT(level, 0.7 * expected) << "the draw's sound did not arrive whole";
    EXPECT_LT(level, 1.3 * expected);
}

// The server hangs (stopped, as a hung server is) before a press opens the
// output: before the first press, or after the output closed itself when
// idle. The press takes its usual time, closing takes less than a second, and
// once the server goes on, the next press is heard.
struct Hang {
    const char* when;
    bool afterIdleClose;
};

void PrintTo(const Hang& hang, std::ostream* out) { *out << hang.when; }

class HungServer : public SoundServer, public testing::WithParamInterface<Hang> {
protected:
    // Draws once with the server running, if the case asks for it, and
    // waits until the output has closed itself.
    void beforeTheHang()
    {
        startAndType();
        if (!GetParam().afterIdleClose)
            return;
        ASSERT_TRUE(omikuji.timedPress());
        ASSERT_TRUE(streamAppearsWithin(3s)) << "the first draw opened no stream";
        ASSERT_TRUE(streamGoneWithin(10s)) << "the output did not close when idle";
    }
};

TEST_P(HungServer, PressesTakeTheirTimeAndSoundComesBack)
{
    const auto reference = RealProgram::referencePress(OMIKUJI_BINARY, omikuji.env);
    ASSERT_TRUE(reference);
    const milliseconds normal = *reference;

    beforeTheHang();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(::kill(serverProcess, SIGSTOP), 0);
    const auto hung = omikuji.timedPress();
    ASSERT_TRUE(hung) << "the press did not end within ten seconds";
    std::printf("%s: a press took %lld ms with the server hung, %lld ms normally\n", GetParam().when,
        static_cast<long long>(hung->count()), static_cast<long long>(normal.count()));
    EXPECT_LT(hung->count(), normal.count() * 12 / 10) << "the press waited for the hung server";

    ASSERT_EQ(::kill(serverProcess, SIGCONT), 0);
    // The stream that the hung press asked for may come and go first.
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(omikuji.timedPress());
    EXPECT_TRUE(streamAppearsWithin(3s)) << "no sound after the server came back";

    ASSERT_EQ(::kill(serverProcess, SIGSTOP), 0);
    const auto closed = omikuji.timedClose();
    ASSERT_TRUE(closed) << "the program did not end";
    std::printf(
        "%s: closed in %lld ms with the server hung\n", GetParam().when, static_cast<long long>(closed->count()));
    EXPECT_LT(*closed, 1000ms);
}

// Closing while the output waits for the hung server to open.
TEST_P(HungServer, ClosingDuringTheHangTakesLessThanASecond)
{
    beforeTheHang();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(::kill(serverProcess, SIGSTOP), 0);
    ASSERT_TRUE(omikuji.timedPress());
    const auto closed = omikuji.timedClose();
    ASSERT_TRUE(closed) << "the program did not end";
    std::printf("%s: closed in %lld ms during the hang\n", GetParam().when, static_cast<long long>(closed->count()));
    EXPECT_LT(*closed, 1000ms);
}

INSTANTIATE_TEST_SUITE_P(Hangs, HungServer,
    testing::Values(Hang{"before the first press", false}, Hang{"after the idle close", true}),
    [](const testing::TestParamInfo<Hang>& info) {
        return info.param.afterIdleClose ? "AfterTheIdleClose" : "BeforeTheFirstPress";
    });

}  // namespace
