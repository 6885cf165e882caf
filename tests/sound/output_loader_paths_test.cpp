// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Where the loader may look for the audio module: at an absolute path only,
// never in the working directory, and what it says when it cannot load it.
// Alone in its own program, because the one line about it is printed once
// per run.

#include "base/program_directory.h"
#include "omikuji/facts.h"
#include "sound/command_parser.h"
#include "sound/mixer/loader/output_loader.h"
#include "tests/sound/wave_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

TEST(LoaderPaths, OnlyAnAbsolutePathLoadsAndTheLineIsShort)
{
    sound_test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    sound_test::TempDir dir;
    const std::string s1 = dir / "S1.wav";
    sound_test::writeFile(s1, sound_test::waveBytes({}, sound_test::pcm16(sound_test::tone(2205, {440, 660}, 6000))));
    // A folder whose path is longer than the file system takes.
    std::string tooLong = dir.path().string();
    while (tooLong.size() < 5000)
        tooLong += "/folder-of-a-user-who-likes-long-names";

    // The real module lies beside this test, in what is made the working
    // directory.
    const std::string here = std::filesystem::current_path().string();
    ASSERT_EQ(::chdir(base::programDirectory().c_str()), 0);
    const struct {
        const char* what;
        std::string path;
    } modules[] = {
        // First, so that its line is the one printed.
        {"in a folder too long to open", tooLong + "/" OMIKUJI_AUDIO_MODULE},
        {"in the working directory", "./" OMIKUJI_AUDIO_MODULE},
        {"by its bare name", OMIKUJI_AUDIO_MODULE},
        {"with the program's folder unknown", ""},
    };

    sound_test::StderrCapture stderrCapture;
    for (const auto& m : modules) {
        SCOPED_TRACE(m.what);
        const auto media = sound::openOutputLoader(m.path);
        media->prepare();
        EXPECT_EQ(sound_test::loadEnds(*media), sound::kNoAudioOutput);
        EXPECT_EQ(media->send(sound::command("play", s1)), sound::kNoAudioOutput);
        media->shutdown();
    }
    EXPECT_FALSE(sound_test::sdlLoaded()) << "a module was loaded from the working directory";
    ASSERT_EQ(::chdir(here.c_str()), 0);

    const std::string text = stderrCapture.text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_TRUE(text.starts_with("omikuji: cannot load the sound output (")) << text;
    EXPECT_LE(text.size(), 160u) << text;
}

}  // namespace
