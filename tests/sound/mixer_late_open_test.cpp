// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// An audio output that blocks in its open, as a hung sound server or a device
// that does not answer leaves it: SDL's disk driver opening a FIFO that
// nobody has opened for reading. A "play" returns at once; the sound starts
// from its beginning once the output opens within the sound's length, and is
// dropped if the output opens later. Alone in its own program, since an open
// that never ends holds SDL's audio.

#include "sound/command_parser.h"
#include "sound/mixer/mixer_media.h"
#include "tests/sound/wave_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <ostream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Samples = std::vector<std::int16_t>;
using sound_test::ScopedEnv;

// Opens the FIFO for reading after `delay`, hands over what the output
// writes during `span`, and then drains the FIFO until the output closes it,
// so that the output can close.
class LateReader {
public:
    LateReader(std::string fifo, std::chrono::milliseconds delay, std::chrono::milliseconds span)
        : thread_([this, fifo, delay, span] { run(fifo, delay, span); })
    {
    }
    ~LateReader() { thread_.join(); }
    LateReader(const LateReader&) = delete;
    LateReader& operator=(const LateReader&) = delete;

    Samples heard() { return heard_.get_future().get(); }

private:
    void run(const std::string& fifo, std::chrono::milliseconds delay, std::chrono::milliseconds span)
    {
        std::this_thread::sleep_for(delay);
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        std::string bytes;
        char buffer[8192];
        for (const auto end = Clock::now() + span; fd >= 0 && Clock::now() < end;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                bytes.append(buffer, static_cast<std::size_t>(n));
            else
                std::this_thread::sleep_for(1ms);
        }
        Samples samples(bytes.size() / 2);
        if (!samples.empty())
            std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        heard_.set_value(std::move(samples));
        // Until the writer has gone; for at most 10 s.
        for (const auto end = Clock::now() + 10s; fd >= 0 && Clock::now() < end;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0)
                break;
            if (n < 0)
                std::this_thread::sleep_for(1ms);
        }
        if (fd >= 0)
            ::close(fd);
    }

    std::promise<Samples> heard_;
    std::thread thread_;
};

struct LateOpen {
    const char* name;
    std::chrono::milliseconds openAfter;
    bool heard;
};

void PrintTo(const LateOpen& late, std::ostream* out) { *out << late.name; }

class OutputThatBlocksInItsOpen : public testing::TestWithParam<LateOpen> { };

TEST_P(OutputThatBlocksInItsOpen, APlayReturnsAtOnceAndTheSoundKeepsToItsTime)
{
    const LateOpen& p = GetParam();
    sound_test::TempDir dir;
    const std::string fifo = dir / "output.raw";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", fifo);
    // One second of sound, in the output's own format, so that it reaches
    // the output sample for sample.
    const Samples sound = sound_test::tone(44100, {440.3, 660.7}, 6000);
    const std::string path = dir / "S1.wav";
    sound_test::writeFile(path, sound_test::waveBytes({}, sound_test::pcm16(sound)));

    auto media = sound::openMixerOutput();
    // Should the play wait for the open after all, the reader lets it go on.
    LateReader output(fifo, p.openAfter, 1500ms);
    const auto start = Clock::now();
    const std::int32_t result = media->send(sound::command("play", path));
    const auto took = Clock::now() - start;
    EXPECT_LT(took, 20ms) << "the play waited for the output's open";
    EXPECT_EQ(result, sound::kOk);

    const Samples heard = output.heard();
    media->shutdown();
    ASSERT_GT(heard.size(), sound.size() / 2) << "the output did not run once it opened";
    const auto first = std::find_if(heard.begin(), heard.end(), [](std::int16_t v) { return v != 0; });
    if (!p.heard) {
        EXPECT_EQ(first, heard.end()) << "a sound was heard after its time";
        return;
    }
    ASSERT_NE(first, heard.end()) << "the sound was never heard";
    const std::size_t at = static_cast<std::size_t>(first - heard.begin());
    ASSERT_GE(heard.size() - at, 4096u);
    EXPECT_TRUE(std::equal(sound.begin(), sound.begin() + 4096, heard.begin() + static_cast<std::ptrdiff_t>(at)))
        << "the sound did not start from its beginning";
}

INSTANTIATE_TEST_SUITE_P(Opens, OutputThatBlocksInItsOpen,
    testing::Values(LateOpen{"WithinTheSoundsLength", 300ms, true}, LateOpen{"AfterTheSoundsLength", 1500ms, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Plays that come while the output is still opening are answered by that
// open: once the output has closed itself when idle, it stays closed.
TEST(OutputThatOpensSlowly, PlaysDuringTheOpenDoNotReopenItLater)
{
    sound_test::TempDir dir;
    const std::string fifo = dir / "output.raw";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", fifo);
    const std::string path = dir / "blip.wav";
    sound_test::writeFile(path, sound_test::waveBytes({}, sound_test::pcm16(sound_test::tone(441, {440, 660}, 6000))));

    sound_test::StderrCapture stderrCapture;
    auto media = sound::openMixerOutput(20ms);
    LateReader output(fifo, 300ms, 0ms);
    for (int press = 0; press < 3; ++press) {
        EXPECT_EQ(media->send(sound::command("play", path)), sound::kOk);
        std::this_thread::sleep_for(50ms);
    }
    output.heard();
    ASSERT_TRUE(sound_test::sdlAudioThreadsBecome(1)) << "the output did not open";
    ASSERT_TRUE(sound_test::sdlAudioThreadsBecome(0)) << "the output did not close when idle";
    std::this_thread::sleep_for(500ms);
    media->shutdown();
    // SDL's disk driver names its file at every open.
    const std::string text = stderrCapture.text();
    std::size_t opens = 0;
    for (std::size_t at = text.find("Writing to file"); at != std::string::npos;
        at = text.find("Writing to file", at + 1))
        ++opens;
    EXPECT_EQ(opens, 1u) << "the output opened again with nothing to play";
}

}  // namespace
