// Without a usable audio output. Alone in its own program, because the one
// line about it is printed once per run.

#include "sound/mixer_media.h"
#include "tests/sound/wave_files.h"

#include <gtest/gtest.h>

namespace {

using sound_test::ScopedEnv;

TEST(NoAudioOutput, EveryCommandFailsAndOneLineSaysSo)
{
    sound_test::TempDir dir;
    const std::string s1 = dir / "S1.wav";
    sound_test::writeFile(s1, sound_test::waveBytes({}, sound_test::pcm16(sound_test::tone(2205, {440, 660}, 6000))));
    const std::string commands[] = {
        sound::command("close", s1), sound::command("play", s1), sound::command("play", s1),
        sound::command("close", s1), sound::command("close", s1), "stop", "play",
    };

    sound_test::StderrCapture stderrCapture;
    {
        // SDL knows no such driver, so its audio does not even initialise.
        ScopedEnv driver("SDL_AUDIODRIVER", "nonexistent");
        auto media = sound::openMixer();
        for (const std::string& command : commands) {
            EXPECT_EQ(media->send(command), sound::kNoAudioOutput) << command;
        }
        media->shutdown();
        media->shutdown();
    }
    {
        // SDL's audio initialises but the output cannot be opened.
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv file("SDL_DISKAUDIOFILE", dir / "no-such-folder/output.raw");
        auto media = sound::openMixer();
        for (const std::string& command : commands) {
            EXPECT_EQ(media->send(command), sound::kNoAudioOutput) << command;
        }
    }
    {
        // The system's own sound library, which on a machine without a sound
        // card fails loudly on its own account. Nothing is played in case a
        // card is there.
        ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
        sound::openMixer()->shutdown();
    }
    EXPECT_EQ(stderrCapture.text(), "omikuji: no sound device; playing silently\n");
}

}  // namespace
