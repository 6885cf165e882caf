// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The real program heard through a real sound server: the test suite's
// private PulseAudio with a null sink (tests/servers/pulseaudio), or, built
// as sound_server_pipewire_test, PipeWire with its PulseAudio service
// (tests/servers/pipewire), whose sink's monitor the test records. SDL picks
// its own driver, as on a desktop.
#include "omikuji/facts.h"
#include "tests/support/real_program.h"
#include "tests/support/server_environment.h"
#include "tests/support/tool_run.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRgb>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using Samples = std::vector<std::int16_t>;
using test_support::RealProgram;

// The process named `command` among the "PID COMMAND" lines that the
// server's script wrote; 0 when it names none.
pid_t serverPid(const char* command)
{
    QFile file(QString::fromStdString(test_support::serverDirectory() + "/" SOUND_SERVER ".pid"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.section(' ', 1) == QLatin1String(command))
            return static_cast<pid_t>(line.section(' ', 0, 0).toInt());
    }
    return 0;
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

constexpr std::int64_t kMonitorRate = 44100;

// The verb of the server's script that starts the process speaking
// PulseAudio's protocol again, alone.
#ifdef OMIKUJI_PIPEWIRE
constexpr const char* kStartPulseServer = "start-pulse";
#else
constexpr const char* kStartPulseServer = "start";
#endif

class SoundServer : public testing::Test {
protected:
    // The test's own environment holds the server's variables (PULSE_SERVER,
    // PULSE_SINK), which the program inherits. The server's process is the
    // one that speaks PulseAudio's protocol.
    RealProgram omikuji;
    pid_t serverProcess = serverPid(PULSE_SERVER_PROCESS);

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

    // The properties of each stream playing into the server.
    QList<QMap<QString, QString>> streams() const
    {
        QList<QMap<QString, QString>> found;
        for (const QString& block : pactl({"list", "sink-inputs"}).split("Sink Input #")) {
            QMap<QString, QString> properties;
            for (const QString& line : block.split('\n')) {
                const QString item = line.trimmed();
                if (item.contains(" = \""))
                    properties.insert(item.section(" = ", 0, 0), item.section(" = ", 1).chopped(1).mid(1));
            }
            if (!properties.isEmpty())
                found.append(properties);
        }
        return found;
    }

    // The properties of the program's stream on the server; empty while it
    // has none.
    QMap<QString, QString> streamProperties() const
    {
        const QString pid = QString::number(omikuji.pid());
        for (const QMap<QString, QString>& properties : streams()) {
            if (properties.value("application.process.id") == pid)
                return properties;
        }
        return {};
    }

    // No other program has played into the sink for half a second, such as
    // one that an earlier test started and that is still on its way out: the
    // monitor hears the whole sink.
    bool othersGoneWithin(milliseconds limit) const
    {
        const QString pid = QString::number(omikuji.pid());
        const auto deadline = RealProgram::Clock::now() + limit;
        auto lastHeard = RealProgram::Clock::now();
        while (RealProgram::Clock::now() < deadline) {
            const auto all = streams();
            if (std::any_of(
                    all.begin(), all.end(), [&](const auto& s) { return s.value("application.process.id") != pid; }))
                lastHeard = RealProgram::Clock::now();
            else if (RealProgram::Clock::now() - lastHeard >= 500ms)
                return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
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

    // The null sink's monitor, recording until stop() into a file rather
    // than a pipe, which would fill within a second while the test presses
    // and so hold the recorder up.
    QProcess monitor;
    QTemporaryDir recordings;
    QString recording;
    RealProgram::Clock::time_point recordingSince;
    void record()
    {
        ASSERT_TRUE(recordings.isValid());
        recording = recordings.filePath(QStringLiteral("monitor%1.raw").arg(recordingCount_++));
        monitor.setProcessEnvironment(omikuji.env);
        monitor.setStandardOutputFile(recording);
        // Recording the stereo monitor in mono, PulseAudio averages the
        // channels; PipeWire adds them up unless told to keep the level.
        monitor.start("parec",
            {"--device=" + omikuji.env.value("PULSE_SINK") + ".monitor", "--raw", "--format=s16le", "--channels=1",
                "--rate=44100", "--latency-msec=20", "--property=channelmix.normalize=true"});
        ASSERT_TRUE(monitor.waitForStarted());
        // The monitor runs all the time, silent or not: its first samples
        // tell when the recording began.
        const auto deadline = RealProgram::Clock::now() + 5s;
        while (QFileInfo(recording).size() == 0 && RealProgram::Clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        const qint64 recorded = QFileInfo(recording).size();
        ASSERT_GT(recorded, 0) << "the monitor records nothing";
        recordingSince = RealProgram::Clock::now() - std::chrono::microseconds(recorded / 2 * 1'000'000 / kMonitorRate);
    }
    int recordingCount_ = 0;
    // Where the recording stands at `at`.
    std::size_t sampleAt(RealProgram::Clock::time_point at) const
    {
        const auto since = std::chrono::duration_cast<std::chrono::microseconds>(at - recordingSince).count();
        return since <= 0 ? 0 : static_cast<std::size_t>(since * kMonitorRate / 1'000'000);
    }
    // The null sink plays a few hundred milliseconds behind, and the
    // recorder too: what was played reaches the recording within two seconds.
    Samples stop()
    {
        std::this_thread::sleep_for(2s);
        monitor.terminate();
        monitor.waitForFinished();
        QFile file(recording);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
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

    // Kills the server's processes of these names as a crash would.
    static void killServer(const std::vector<const char*>& commands)
    {
        for (const char* command : commands) {
            const pid_t pid = serverPid(command);
            ASSERT_GT(pid, 0) << "no " << command << " runs";
            ASSERT_EQ(::kill(pid, SIGKILL), 0);
            for (int tries = 0; tries < 100 && QFile::exists(QString("/proc/%1/exe").arg(pid)); ++tries)
                std::this_thread::sleep_for(10ms);
        }
    }

    // Starts it again on the same socket, as a desktop's session restarts
    // it, with the script's `verb`; `restart` ends once the server answers.
    static void restartServer(QProcess& restart, const char* verb)
    {
        restart.start(SOUND_SERVER_SCRIPT, {verb, QString::fromStdString(test_support::serverDirectory())});
        ASSERT_TRUE(restart.waitForStarted());
    }

    // A draw, as the user makes it when pressing on: a new name, then the press.
    std::optional<milliseconds> drawAgain()
    {
        omikuji.changeName();
        return omikuji.timedPress();
    }
};

// During a draw the program's stream carries its name, its icon, what it is
// and the role of an event sound, and the sink plays the draw's sound at its
// own level. The draw's fortune is the program's own choice: the black-out
// row (1 in 200) darkens the window and plays the strike on top of the draw's
// sound, so a draw that was that row is set aside and a new name draws again.
TEST_F(SoundServer, TheDrawNamesItselfAndIsHeard)
{
    startAndType();
    // The window's own background, beside the name box: light (grey) after a
    // draw, dark (black) after the black-out row.
    const QPoint background(3, 3);
    QMap<QString, QString> properties;
    Samples heard;
    bool blackedOut = true;
    for (int draw = 0; draw < 3 && blackedOut; ++draw) {
        ASSERT_TRUE(othersGoneWithin(10s)) << "another program still plays into the sink";
        record();
        const auto press = draw == 0 ? omikuji.timedPress() : drawAgain();
        properties = streamProperties();
        // The output closes itself a second after its last sound: by then the
        // whole draw has been played, however late a loaded machine started it.
        EXPECT_TRUE(streamGoneWithin(10s)) << "the output did not close when idle";
        heard = stop();
        ASSERT_TRUE(press) << "the press did not end";
        const std::optional<QRgb> after = omikuji.windowPixel(background);
        ASSERT_TRUE(after) << "the window's pixels cannot be read";
        std::printf("draw %d: the window's background is %06x\n", draw, *after & 0xFFFFFFu);
        blackedOut = qGray(*after) < 128;
    }
    ASSERT_FALSE(blackedOut) << "each of three draws was the black-out row";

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

// The server crashes and comes back while the user keeps drawing at a steady
// pace, so that the output never closes itself when idle: every draw that
// starts once the server is back is heard, and no press waits. The server
// starts again at once, or after a draw without it, whose open fails. Under
// PipeWire the PulseAudio service crashes alone and the session starts it
// again with PipeWire still up, or PipeWire crashes and takes the service
// with it, and the session starts them all.
struct Restart {
    const char* name;
    int drawsWithoutTheServer;
    std::vector<const char*> killed;
    const char* restart;
};

void PrintTo(const Restart& restart, std::ostream* out) { *out << restart.name; }

class ServerRestart : public SoundServer, public testing::WithParamInterface<Restart> { };

TEST_P(ServerRestart, EveryDrawAfterTheServerComesBackIsHeard)
{
    ASSERT_TRUE(recordings.isValid());
    QFile said(recordings.filePath(QStringLiteral("stderr.txt")));
    ASSERT_TRUE(said.open(QIODevice::ReadWrite));
    omikuji.output = said.handle();
    startAndType();
    for (int draw = 0; draw < 2; ++draw)
        ASSERT_TRUE(drawAgain()) << "the press did not end";
    ASSERT_TRUE(streamAppearsWithin(3s)) << "the draws opened no stream";

    // The crash comes while the last draw's sound still plays, and the
    // presses go on while the server starts again.
    killServer(GetParam().killed);
    ASSERT_FALSE(HasFailure());
    QProcess restart;
    std::vector<RealProgram::Clock::time_point> draws;
    std::vector<long long> pressTimes;
    for (int draw = 0; draws.size() < 4; ++draw) {
        ASSERT_LT(draw, 20) << "the server did not come back";
        if (draw == GetParam().drawsWithoutTheServer)
            restartServer(restart, GetParam().restart);
        if (draw > GetParam().drawsWithoutTheServer && restart.state() == QProcess::NotRunning
            && monitor.state() == QProcess::NotRunning) {
            ASSERT_EQ(restart.exitCode(), 0) << restart.readAllStandardError().toStdString();
            serverProcess = serverPid(PULSE_SERVER_PROCESS);
            record();
        }
        const bool serverBack = monitor.state() == QProcess::Running;
        const auto pressed = RealProgram::Clock::now();
        const auto press = drawAgain();
        ASSERT_TRUE(press) << "the press did not end";
        std::printf("a press took %lld ms with the server %s\n", static_cast<long long>(press->count()),
            serverBack ? "back" : "away or starting");
        if (serverBack) {
            draws.push_back(pressed);
            pressTimes.push_back(press->count());
        }
        restart.waitForFinished(0);
    }
    const auto end = RealProgram::Clock::now() + 1500ms;
    const Samples heard = stop();

    // Each draw's stretch of the recording, up to a little after the next
    // draw, holds the loud end of its sound; the next sound starts quietly.
    const double expected
        = loudest(waveSamples(QStringLiteral(OMIKUJI_BINARY).section('/', 0, -2) + "/" OMIKUJI_DRAW_SOUND), 11025);
    ASSERT_GT(expected, 0);
    int silent = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const std::size_t from = std::min(sampleAt(draws[i]), heard.size());
        const std::size_t to = std::min(sampleAt(i + 1 < draws.size() ? draws[i + 1] + 300ms : end), heard.size());
        const double level = loudest(
            Samples(heard.begin() + static_cast<std::ptrdiff_t>(from), heard.begin() + static_cast<std::ptrdiff_t>(to)),
            11025);
        std::printf("draw %zu after the server came back: pressed in %lld ms, heard at %.0f RMS (S1.wav %.0f)\n", i + 1,
            pressTimes[i], level, expected);
        silent += level < 0.5 * expected ? 1 : 0;
    }
    EXPECT_EQ(silent, 0) << "draws after the server came back were silent";
    // The draws while the server was away said so once, if at all.
    said.seek(0);
    const QString lines = QString::fromUtf8(said.readAll());
    EXPECT_LE(lines.count("playing silently"), 1) << lines.toStdString();
}

#ifdef OMIKUJI_PIPEWIRE
const Restart kRestarts[] = {
    {"PulseServiceAtOnce", 0, {"pipewire-pulse"}, "start-pulse"},
    {"PulseServiceAfterADrawWithoutIt", 1, {"pipewire-pulse"}, "start-pulse"},
    {"WholePipeWireAtOnce", 0, {"pipewire", "pipewire-pulse"}, "start"},
    {"WholePipeWireAfterADrawWithoutIt", 1, {"pipewire", "pipewire-pulse"}, "start"},
};
#else
const Restart kRestarts[] = {
    {"AtOnce", 0, {"pulseaudio"}, "start"},
    {"AfterADrawWithoutIt", 1, {"pulseaudio"}, "start"},
};
#endif

INSTANTIATE_TEST_SUITE_P(Restarts, ServerRestart, testing::ValuesIn(kRestarts),
    [](const testing::TestParamInfo<Restart>& info) { return std::string(info.param.name); });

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
    // A client that gave up during the hang leaves the server what it finds
    // when it goes on, and Debian 12's pipewire-pulse was seen to crash on
    // that at the next client's stream: each case hands the next a server
    // started afresh.
    void TearDown() override
    {
        SoundServer::TearDown();
        killServer({PULSE_SERVER_PROCESS});
        QProcess restart;
        restartServer(restart, kStartPulseServer);
        ASSERT_TRUE(restart.waitForFinished(30'000)) << "the server did not start again";
        EXPECT_EQ(restart.exitCode(), 0) << restart.readAllStandardError().toStdString();
    }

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
