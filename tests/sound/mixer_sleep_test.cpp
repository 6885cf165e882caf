// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The output is open only while it is needed. While open, SDL's audio thread
// wakes for every buffer, silent or not; so the mixer opens it at the first
// "play" (not at start-up, where the window sends "close" for both sounds)
// and closes it once nothing has played for a while. On SDL's dummy driver.

#include "sound/command_parser.h"
#include "sound/mixer/mixer_media.h"
#include "tests/sound/wave_files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using sound_test::sdlAudioThreads;

class SleepingMixer : public testing::Test {
protected:
    std::string wave(const std::string& name, double seconds)
    {
        const std::string path = dir / name;
        const int frames = static_cast<int>(seconds * 44100);
        sound_test::writeFile(
            path, sound_test::waveBytes({}, sound_test::pcm16(sound_test::tone(frames, {440, 660}, 6000))));
        return path;
    }
    std::int32_t play(const std::string& path) { return media->send(sound::command("play", path)); }
    std::int32_t close(const std::string& path) { return media->send(sound::command("close", path)); }

    static bool outputOpens() { return sound_test::sdlAudioThreadsBecome(1); }
    static bool outputCloses() { return sound_test::sdlAudioThreadsBecome(0); }

    sound_test::TempDir dir;
    sound_test::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<sound::MediaCommands> media = sound::openMixerOutput(50ms);
};

TEST_F(SleepingMixer, OpensTheOutputAtTheFirstPlayAndNotBefore)
{
    const std::string s1 = wave("S1.wav", 0.1);
    const std::string s2 = wave("S2.wav", 0.1);
    EXPECT_EQ(close(s1), sound::kDeviceNotOpen);
    EXPECT_EQ(close(s2), sound::kDeviceNotOpen);
    EXPECT_EQ(play(dir / "missing.wav"), sound::kCannotOpenFile);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL's audio started before anything played";
    EXPECT_EQ(sdlAudioThreads(), 0);

    EXPECT_EQ(play(s1), sound::kOk);
    EXPECT_TRUE(outputOpens());
}

TEST_F(SleepingMixer, ClosesTheOutputOnceNothingPlaysAndReopensItAtTheNextPlay)
{
    const std::string s1 = wave("S1.wav", 0.1);
    const std::string s2 = wave("S2.wav", 0.1);

    EXPECT_EQ(play(s1), sound::kOk);
    ASSERT_TRUE(outputOpens());
    ASSERT_TRUE(outputCloses()) << "the output stayed open after the sound ended";
    // Both devices, the one opened before the output closed and a new one,
    // play on the reopened output.
    EXPECT_EQ(play(s1), sound::kOk);
    EXPECT_TRUE(outputOpens());
    EXPECT_EQ(play(s2), sound::kOk);
    EXPECT_EQ(sdlAudioThreads(), 1);
    ASSERT_TRUE(outputCloses());
    EXPECT_EQ(close(s1), sound::kOk);
    EXPECT_EQ(close(s2), sound::kOk);
    EXPECT_EQ(sdlAudioThreads(), 0) << "a close opened the output";
}

TEST_F(SleepingMixer, KeepsTheOutputOpenWhileASoundPlays)
{
    const std::string s1 = wave("S1.wav", 2);
    EXPECT_EQ(play(s1), sound::kOk);
    ASSERT_TRUE(outputOpens());
    // Ten times the mixer's delay before it closes an idle output.
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(sdlAudioThreads(), 1) << "the output closed under a playing sound";
    // Stopping the sound lets it close.
    EXPECT_EQ(close(s1), sound::kOk);
    EXPECT_TRUE(outputCloses());
}

}  // namespace
