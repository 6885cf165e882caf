// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/sound_output.h"
#include "tests/sound/wave_files.h"
#include "tests/support/main_window_test.h"

#include <QDir>

namespace {

// The real audio output (SDL's dummy driver here) with the sound files beside
// the program replaced by broken ones: sounds may fail, the draws may not.
TEST(BadSoundFiles, DrawsShowTheirFortunesWhateverTheFilesHold)
{
    using namespace sound_test;
    const struct {
        const char* what;
        std::string bytes;  // empty: no file at all
        bool plays;
    } cases[] = {
        {"missing", {}, false},
        {"empty", std::string("\0", 0), false},
        {"truncated", waveBytes({}, pcm16(tone(4410, {440, 660}, 8000))).substr(0, 30), false},
        {"not a wave file", std::string(4096, 'x'), false},
        {"8-bit 48 kHz mono", waveBytes({48000, 1, 8}, std::string(4800, '\x80')), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto output = sound::openSoundOutput();  // the shut-down at the end releases it
        RecordingMedia media(*output);
        TempDir dir;
        if (c.what != std::string("missing")) {
            writeFile(dir / OMIKUJI_DRAW_SOUND, c.bytes);
            writeFile(dir / OMIKUJI_STRIKE_SOUND, c.bytes);
        }
        TestRuntime runtime;
        runtime.directory = dir.path().string();
        MainWindow window(runtime, media);
        window.Load();
        window.nameBox.lineEdit()->setText("ごろう");
        window.namePoll.Timer();
        // The name started the load of the output; the results below are the
        // output's own.
        ASSERT_EQ(loadEnds(*output), sound::kCannotOpenFile);

        queueDraw(runtime.values, 0, 186);
        media.results.clear();
        window.drawButton.Click();
        EXPECT_EQ(window.fortuneTitle.Caption(), "超凶");
        EXPECT_EQ(window.BackColor, forms::kButtonText);
        // The plays of the draw sound and of the strike.
        ASSERT_EQ(media.results.size(), 4u);
        EXPECT_EQ(media.results[1] == sound::kOk, c.plays);
        EXPECT_EQ(media.results[3] == sound::kOk, c.plays);

        for (int n = 2; n <= 11; ++n) {
            if (n <= 3)
                queueDraw(runtime.values, 0, 1);
            window.drawButton.Click();
        }
        EXPECT_EQ(window.punishmentText.Top, 361.0f) << "the punishment ran to its end";
        EXPECT_THROW(window.Unload(), ProgramEnded);
    }
}

}  // namespace
