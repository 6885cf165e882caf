// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// An audio output that blocks in its open, as a hung sound server or a device
// that does not answer leaves it: SDL's disk driver opening a FIFO that
// nobody has opened for reading. A "play" returns at once; the sound starts
// from its beginning once the output opens within the sound's length, and is
// dropped if the output opens later; two sounds keep the distance they were
// asked for at. Alone in its own program, since an open that never ends holds
// SDL's audio.

#include "sound/command_parser.h"
#include "sound/mixer/mixer_media.h"
#include "tests/sound/wave_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Samples = std::vector<std::int16_t>;
using sound_test::ScopedEnv;

// Where the run of `length` samples that starts at `at` in `heard` lies in
// `sound`; none if it lies nowhere.
std::optional<std::size_t> placeIn(const Samples& sound, const Samples& heard, std::size_t at, std::size_t length)
{
    if (heard.size() < at + length || sound.size() < length)
        return std::nullopt;
    const auto run = heard.begin() + static_cast<std::ptrdiff_t>(at);
    for (std::size_t place = 0; place + length <= sound.size(); ++place) {
        if (std::equal(
                run, run + static_cast<std::ptrdiff_t>(length), sound.begin() + static_cast<std::ptrdiff_t>(place)))
            return place;
    }
    return std::nullopt;
}

// One channel of stereo frames, and a mono sound as stereo frames with the
// other channel silent.
Samples channel(const Samples& frames, std::size_t which)
{
    Samples one;
    for (std::size_t at = which; at < frames.size(); at += 2)
        one.push_back(frames[at]);
    return one;
}

Samples inChannel(const Samples& mono, std::size_t which)
{
    Samples frames(mono.size() * 2, 0);
    for (std::size_t at = 0; at < mono.size(); ++at)
        frames[at * 2 + which] = mono[at];
    return frames;
}

// The first sample that is not silence; the end if there is none.
std::size_t firstSound(const Samples& samples)
{
    return static_cast<std::size_t>(
        std::find_if(samples.begin(), samples.end(), [](std::int16_t v) { return v != 0; }) - samples.begin());
}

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
    // The frames a second that the output wrote while it was read, from the
    // first bytes to the last. SDL's disk driver sleeps a whole number of
    // milliseconds for each buffer (11 for the 11.6 of a buffer), so it runs
    // a few per cent off the clock.
    double pace() { return pace_.get_future().get(); }

private:
    void run(const std::string& fifo, std::chrono::milliseconds delay, std::chrono::milliseconds span)
    {
        std::this_thread::sleep_for(delay);
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        std::string bytes;
        char buffer[8192];
        std::size_t firstRead = 0;
        Clock::time_point firstAt, lastAt;
        for (const auto end = Clock::now() + span; fd >= 0 && Clock::now() < end;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                if (bytes.empty()) {
                    firstRead = static_cast<std::size_t>(n);
                    firstAt = Clock::now();
                }
                bytes.append(buffer, static_cast<std::size_t>(n));
                lastAt = Clock::now();
            } else {
                std::this_thread::sleep_for(1ms);
            }
        }
        Samples samples(bytes.size() / 2);
        if (!samples.empty())
            std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        const std::chrono::duration<double> read = lastAt - firstAt;
        pace_.set_value(read.count() > 0 ? static_cast<double>(bytes.size() - firstRead) / 4 / read.count() : 0);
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
    std::promise<double> pace_;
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

// S1 is played, and S2 1.44 s later, as the black-out row's draw plays its
// roll and its strike, and the output opens after both or between them: in
// what the output plays, S2 starts 1.44 s after S1, however late that began.
// Each plays in a channel of its own (S1 on the left, S2 on the right), so
// that where each stands is read off alone.
struct TwoSounds {
    const char* name;
    std::chrono::milliseconds openAfter;
};

void PrintTo(const TwoSounds& late, std::ostream* out) { *out << late.name; }

class TwoSoundsBeforeALateOpen : public testing::TestWithParam<TwoSounds> { };

TEST_P(TwoSoundsBeforeALateOpen, KeepTheDistanceTheyWereAskedForAt)
{
    sound_test::TempDir dir;
    const std::string fifo = dir / "output.raw";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", fifo);
    // Three seconds of S1 on the left alone, one of S2 on the right alone.
    const Samples s1 = sound_test::tone(3 * 44100, {440.3}, 6000);
    const Samples s2 = sound_test::tone(44100, {660.7}, 6000);
    const std::string s1Path = dir / "S1.wav";
    const std::string s2Path = dir / "S2.wav";
    sound_test::writeFile(s1Path, sound_test::waveBytes({}, sound_test::pcm16(inChannel(s1, 0))));
    sound_test::writeFile(s2Path, sound_test::waveBytes({}, sound_test::pcm16(inChannel(s2, 1))));

    auto media = sound::openMixerOutput();
    LateReader output(fifo, GetParam().openAfter, 2500ms);
    const auto s1Asked = Clock::now();
    EXPECT_EQ(media->send(sound::command("play", s1Path)), sound::kOk);
    std::this_thread::sleep_until(s1Asked + 1440ms);
    const auto s2Asked = Clock::now();
    // An output that has been opening for longer than kCloseLimit answers
    // kNoAudioOutput, yet the play takes effect.
    media->send(sound::command("play", s2Path));
    const Samples heard = output.heard();
    const double pace = output.pace();
    media->shutdown();
    ASSERT_GT(pace, 0) << "the output did not run once it opened";

    // The frame where each is first heard, and where in its sound that is:
    // S1 begins at the frame s1First - s1Place of the output, S2 at s2First -
    // s2Place.
    const Samples left = channel(heard, 0);
    const Samples right = channel(heard, 1);
    const std::size_t s1First = firstSound(left);
    const std::size_t s2First = firstSound(right);
    ASSERT_LT(s1First, left.size()) << "S1 was never heard";
    ASSERT_LT(s2First, right.size()) << "S2 was never heard";
    const std::optional<std::size_t> s1Place = placeIn(s1, left, s1First, 2048);
    const std::optional<std::size_t> s2Place = placeIn(s2, right, s2First, 2048);
    ASSERT_TRUE(s1Place && s2Place) << "what was heard is not the two sounds";
    EXPECT_EQ(*s1Place, 0u) << "S1 did not start from its beginning";
    EXPECT_EQ(*s2Place, 0u) << "S2 did not start from its beginning";
    // The output's frames between the two starts are read at its own pace,
    // the sounds' at their rate.
    const auto frames = [](std::size_t n) { return static_cast<double>(n); };
    const double s2InS1 = (frames(s2First) - frames(s1First)) / pace + (frames(*s1Place) - frames(*s2Place)) / 44100;
    const auto asked = std::chrono::duration_cast<std::chrono::microseconds>(s2Asked - s1Asked);
    const auto distance = std::chrono::microseconds(std::llround(s2InS1 * 1e6));
    std::printf("S2 starts %lld ms after S1, asked for %lld ms after it (the output writing %.0f frames a second)\n",
        static_cast<long long>(distance.count() / 1000), static_cast<long long>(asked.count() / 1000), pace);
    // Within a few of the output's buffers (11.6 ms each): a sound that the
    // keeper starts when it comes due begins in the next buffer the output
    // mixes, and the keeper may wake late on a loaded machine. Sounds that
    // lost their distance miss it by the open's delay (0.3 s or more here).
    EXPECT_LT(std::chrono::abs(distance - asked), 50ms);
}

INSTANTIATE_TEST_SUITE_P(Opens, TwoSoundsBeforeALateOpen,
    testing::Values(TwoSounds{"AfterBoth", 1500ms}, TwoSounds{"BetweenThem", 300ms}),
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
