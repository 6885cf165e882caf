// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/sound_output.h"
#include "tests/sound/wave_files.h"
#include "tests/support/main_window_test.h"

namespace {

// The window on the real output as the program gets it (SDL's dummy driver
// here): the audio module stays unloaded through the start-up, typing the
// first letter of a name loads it, and the first press plays through it.
TEST(SoundLoading, TheFirstLetterOfANameLoadsTheOutputBeforeThePress)
{
    using namespace sound_test;
    TempDir dir;
    const std::string sound = waveBytes({}, pcm16(tone(4410, {440, 660}, 8000)));
    writeFile(dir / OMIKUJI_DRAW_SOUND, sound);
    writeFile(dir / OMIKUJI_STRIKE_SOUND, sound);
    const auto output = sound::openSoundOutput();  // the shut-down at the end releases it
    RecordingMedia media(*output);
    TestRuntime runtime;
    runtime.directory = dir.path().string();
    MainWindow window(runtime, media);

    window.Load();
    EXPECT_EQ(media.results, (std::vector<std::int32_t>{sound::kDeviceNotOpen, sound::kDeviceNotOpen}));
    EXPECT_EQ(media.prepares, 0);
    EXPECT_FALSE(sdlLoaded()) << "the start-up loaded the audio output";

    window.nameBox.lineEdit()->setText("ご");
    EXPECT_EQ(media.prepares, 1);
    EXPECT_TRUE(sdlLoadedSoon()) << "typing a name did not load the audio output";
    window.nameBox.lineEdit()->setText("ごろう");
    window.namePoll.Timer();

    queueDraw(runtime.values, 0, 1);
    media.results.clear();
    window.drawButton.Click();
    EXPECT_EQ(media.results, (std::vector<std::int32_t>{sound::kDeviceNotOpen, sound::kOk}));
    // The draw's sound was open in the output until the end.
    media.results.clear();
    EXPECT_THROW(window.Unload(), ProgramEnded);
    EXPECT_EQ(media.results, (std::vector<std::int32_t>{sound::kOk, sound::kDeviceNotOpen}));
}

}  // namespace
