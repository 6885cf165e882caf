// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The mixer's shutdown with the audio output stalled, as a hung sound server
// or a blocked device leaves it: SDL's disk driver writing into a FIFO that
// nobody reads. SDL's audio thread then sits in its write, and SDL's close of
// the output, which waits for that thread, does not return. Alone in its own
// program, since the stalled close holds SDL's audio until the FIFO is read.

#include "sound/command_parser.h"
#include "sound/mixer/mixer_media.h"
#include "tests/sound/wave_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using sound_test::ScopedEnv;

std::string wave(const std::string& path, double seconds)
{
    const int frames = static_cast<int>(seconds * 44100);
    sound_test::writeFile(
        path, sound_test::waveBytes({}, sound_test::pcm16(sound_test::tone(frames, {440, 660}, 6000))));
    return path;
}

// A FIFO that this test holds open for reading and writing, so that SDL's
// open of it for writing finds a reader and does not wait, yet nothing reads
// it until drain() is called. Its buffer is cut to one page, which SDL fills
// within a few of its buffers.
class UnreadFifo {
public:
    explicit UnreadFifo(std::string path) : path_(std::move(path))
    {
        if (mkfifo(path_.c_str(), 0600) != 0 || (fd_ = ::open(path_.c_str(), O_RDWR | O_NONBLOCK)) < 0)
            throw std::runtime_error("cannot make the FIFO");
        capacity_ = fcntl(fd_, F_SETPIPE_SZ, 4096);
    }
    ~UnreadFifo()
    {
        stopDraining();
        ::close(fd_);
    }
    UnreadFifo(const UnreadFifo&) = delete;
    UnreadFifo& operator=(const UnreadFifo&) = delete;

    const std::string& path() const { return path_; }

    // Whether the FIFO fills and then stays full for a good many of SDL's
    // buffer periods: its writer is stuck.
    bool fillsAndStays(std::chrono::milliseconds limit) const
    {
        const auto deadline = Clock::now() + limit;
        auto fullSince = Clock::time_point::max();
        while (Clock::now() < deadline) {
            int queued = 0;
            ioctl(fd_, FIONREAD, &queued);
            if (queued < capacity_)
                fullSince = Clock::time_point::max();
            else if (fullSince == Clock::time_point::max())
                fullSince = Clock::now();
            else if (Clock::now() - fullSince > 200ms)
                return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    // Reads what the output writes until a sound has passed through it (bytes
    // other than zero, then a whole output buffer of zeros), and then leaves
    // the FIFO unread again, so that the output stalls once that sound has
    // been mixed whole; false if no sound passes within `limit`. SDL writes
    // through stdio, which hands the FIFO blocks of one page, its size; this
    // stops at the end of one, so that the blocks that follow fill it to the
    // brim.
    bool readPastASound(std::chrono::milliseconds limit) const
    {
        constexpr std::size_t kBufferBytes = sound::kOutputBufferFrames * sound::kOutputFrameBytes;
        const auto block = static_cast<std::size_t>(capacity_);
        bool heard = false;
        std::size_t silence = 0;
        std::size_t total = 0;
        for (const auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
            unsigned char bytes[4096];
            const ssize_t got = ::read(fd_, bytes, std::min(sizeof bytes, block - total % block));
            if (got <= 0) {
                std::this_thread::sleep_for(1ms);
                continue;
            }
            total += static_cast<std::size_t>(got);
            for (ssize_t i = 0; i < got; ++i) {
                heard = heard || bytes[i] != 0;
                silence = bytes[i] != 0 ? 0 : silence + 1;
            }
            if (heard && silence >= kBufferBytes && total % block == 0)
                return true;
        }
        return false;
    }

    // Reads and discards whatever is written, until the FIFO is destroyed.
    void drain()
    {
        drainer_ = std::thread([this] {
            char discard[4096];
            while (!stop_) {
                if (::read(fd_, discard, sizeof discard) <= 0)
                    std::this_thread::sleep_for(1ms);
            }
        });
    }

private:
    void stopDraining()
    {
        stop_ = true;
        if (drainer_.joinable())
            drainer_.join();
    }

    std::string path_;
    int fd_ = -1;
    int capacity_ = 0;
    std::atomic<bool> stop_{false};
    std::thread drainer_;
};

class StalledOutput : public testing::Test {
protected:
    // Read again, the output lets SDL's thread end: the close that was left
    // waiting completes and frees the output for a new mixer.
    void TearDown() override
    {
        fifo.drain();
        ScopedEnv dummy("SDL_AUDIODRIVER", "dummy");
        const auto deadline = Clock::now() + 10s;
        std::int32_t result = sound::kNoAudioOutput;
        while (result != sound::kOk && Clock::now() < deadline) {
            result = sound::openMixerOutput()->send(sound::command("play", sound));
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_EQ(result, sound::kOk) << "the stalled close never ended";
        EXPECT_EQ(sound_test::sdlAudioThreads(), 0);
    }

    std::int32_t play(sound::MediaCommands& media, const std::string& path)
    {
        return media.send(sound::command("play", path));
    }

    sound_test::TempDir dir;
    const std::string sound = wave(dir / "S1.wav", 3);
    UnreadFifo fifo{dir / "output.raw"};
    ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv file{"SDL_DISKAUDIOFILE", fifo.path()};
};

TEST_F(StalledOutput, ShutdownReturnsWithinASecondAndLaterCommandsFail)
{
    const auto media = sound::openMixerOutput();
    ASSERT_EQ(play(*media, sound), sound::kOk);
    ASSERT_TRUE(fifo.fillsAndStays(5s)) << "the output did not stall";

    const auto start = Clock::now();
    media->shutdown();
    EXPECT_LT(Clock::now() - start, 1s) << "shutdown waited on the stalled output";
    EXPECT_EQ(play(*media, sound), sound::kNoAudioOutput);
    EXPECT_EQ(media->send(sound::command("close", sound)), sound::kNoAudioOutput);
}

// The output stalls once its sound has ended, and the mixer's close of the
// idle output hangs: no command waits for it at all, and once the close has
// hung for longer than kCloseLimit every "play" says the output is unusable.
// However slowly this machine runs, the sound has been mixed whole before the
// output stalls, and the close begins well after that: SDL's disk driver
// writes as fast as the FIFO is read, the test reads until the sound has
// passed, and the close comes half a second after the sound's end.
TEST_F(StalledOutput, APlayDoesNotWaitForAnOutputThatHangsInClosing)
{
    const std::string blip = wave(dir / "blip.wav", 0.25);
    const std::string neverPlayed = dir / "never.wav";
    ScopedEnv unpaced("SDL_DISKAUDIODELAY", "0");
    const auto media = sound::openMixerOutput(500ms);
    ASSERT_EQ(play(*media, blip), sound::kOk);
    ASSERT_TRUE(fifo.readPastASound(5s)) << "the sound did not reach the output";
    ASSERT_TRUE(fifo.fillsAndStays(5s)) << "the output did not stall";

    // Until the close has hung for kCloseLimit, a close of a sound that never
    // played changes nothing and says so.
    Clock::duration longest{};
    std::int32_t closed = sound::kDeviceNotOpen;
    for (const auto deadline = Clock::now() + 5s; closed == sound::kDeviceNotOpen && Clock::now() < deadline;) {
        const auto start = Clock::now();
        closed = media->send(sound::command("close", neverPlayed));
        longest = std::max(longest, Clock::now() - start);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_LT(longest, 20ms) << "a command waited on the stalled output";
    ASSERT_EQ(closed, sound::kNoAudioOutput) << "the idle close did not hang";

    auto start = Clock::now();
    EXPECT_EQ(play(*media, blip), sound::kNoAudioOutput);
    EXPECT_EQ(play(*media, sound), sound::kNoAudioOutput);
    EXPECT_LT(Clock::now() - start, 20ms) << "the play waited on the stalled output";
    start = Clock::now();
    media->shutdown();
    EXPECT_LT(Clock::now() - start, 1s) << "shutdown waited on the stalled output";
}

}  // namespace
