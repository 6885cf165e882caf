// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Without a usable audio output. Alone in its own program, because the one
// line about it is printed once per run.

#include "sound/command_parser.h"
#include "sound/mixer/mixer_media.h"
#include "tests/sound/wave_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using sound_test::ScopedEnv;

// Commands before the first "play" do not try the output. That "play" starts
// opening it and returns at once; from the moment the open has failed, every
// command fails, although each "play" asks for the output again.
void expectEveryCommandFails(sound::MediaCommands& media, const std::string& s1)
{
    EXPECT_EQ(media.send(sound::command("close", s1)), sound::kDeviceNotOpen);
    EXPECT_EQ(media.send(sound::command("play", s1)), sound::kOk);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (media.send(sound::command("play", s1)) != sound::kNoAudioOutput) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the failed open never showed";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (const std::string& command : {sound::command("play", s1), sound::command("play", s1),
             sound::command("close", s1), std::string("stop"), std::string("play")})
        EXPECT_EQ(media.send(command), sound::kNoAudioOutput) << command;
}

TEST(NoAudioOutput, EveryCommandFailsAndOneLineSaysSo)
{
    sound_test::TempDir dir;
    const std::string s1 = dir / "S1.wav";
    sound_test::writeFile(s1, sound_test::waveBytes({}, sound_test::pcm16(sound_test::tone(2205, {440, 660}, 6000))));
    // All zeros, in case a sound card is there after all.
    const std::string silence = dir / "silence.wav";
    sound_test::writeFile(silence, sound_test::waveBytes({}, std::string(8820, '\0')));

    sound_test::StderrCapture stderrCapture;
    {
        // SDL knows no such driver, so its audio does not even initialise.
        ScopedEnv driver("SDL_AUDIODRIVER", "nonexistent");
        auto media = sound::openMixerOutput();
        expectEveryCommandFails(*media, s1);
        media->shutdown();
        media->shutdown();
    }
    {
        // SDL's audio initialises but the output cannot be opened.
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv file("SDL_DISKAUDIOFILE", dir / "no-such-folder/output.raw");
        auto media = sound::openMixerOutput();
        expectEveryCommandFails(*media, s1);
    }
    {
        // The system's own sound library, which on a machine without a sound
        // card fails loudly on its own account.
        ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
        const auto media = sound::openMixerOutput();
        media->send(sound::command("play", silence));
        media->shutdown();
    }
    EXPECT_EQ(stderrCapture.text(), "omikuji: no sound device; playing silently\n");
}

}  // namespace
