// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Presses that come back to back while every open of the output fails: each
// failed open ends SDL's audio, which frees SDL's hints, and each new open
// sets them again, while each "play" after a "close" decodes its sound anew,
// which reads them. Nothing may crash, and under ThreadSanitizer nothing may
// be reported. Alone in its own program, because the one line about the
// failing output is printed once for as long as it keeps failing.

#include "sound/command_parser.h"
#include "sound/mixer/mixer_media.h"
#include "tests/sound/wave_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using sound_test::ScopedEnv;

struct FailingOpen {
    const char* name;
    const char* driver;
};

void PrintTo(const FailingOpen& f, std::ostream* out) { *out << f.name; }

class OpensThatKeepFailing : public testing::TestWithParam<FailingOpen> { };

TEST_P(OpensThatKeepFailing, BackToBackClosesAndPlaysNeitherCrashNorRace)
{
    const FailingOpen& f = GetParam();
    sound_test::TempDir dir;
    ScopedEnv driver("SDL_AUDIODRIVER", f.driver);
    ScopedEnv file("SDL_DISKAUDIOFILE", dir / "no-such-folder/output.raw");
    // Two sounds whose decoding converts them (mono 22.05 kHz to the output's
    // stereo 44.1 kHz), so that each decode runs through SDL for a while.
    const std::string sounds[] = {dir / "S1.wav", dir / "S2.wav"};
    for (const std::string& path : sounds) {
        sound_test::writeFile(
            path, sound_test::waveBytes({22050, 1, 16}, sound_test::pcm16(sound_test::tone(4410, {440}, 6000, 22050))));
    }

    sound_test::StderrCapture stderrCapture;
    auto media = sound::openMixerOutput();
    int refused = 0;
    int presses = 0;
    // Presses for a second and a half, and on until an open has failed: on a
    // loaded machine under the sanitizer SDL's first open may take longer.
    const auto busyUntil = Clock::now() + 1500ms;
    const auto giveUp = Clock::now() + 20s;
    for (auto now = Clock::now(); now < busyUntil || (refused == 0 && now < giveUp); now = Clock::now(), ++presses) {
        for (const std::string& path : sounds) {
            media->send(sound::command("close", path));
            const std::int32_t played = media->send(sound::command("play", path));
            ASSERT_TRUE(played == sound::kOk || played == sound::kNoAudioOutput) << played;
            refused += played == sound::kNoAudioOutput ? 1 : 0;
        }
    }
    const auto start = Clock::now();
    media->shutdown();
    EXPECT_LT(Clock::now() - start, sound::kCloseLimit + 100ms);
    std::printf("%s: %d presses, %d plays refused\n", f.name, presses, refused);
    EXPECT_GT(refused, 0) << "the output never failed to open";
    // The line came with the first case, and is not repeated for any press.
    const std::string text = stderrCapture.text();
    EXPECT_TRUE(text.empty() || text == "omikuji: no sound device; playing silently\n") << text;
}

INSTANTIATE_TEST_SUITE_P(Drivers, OpensThatKeepFailing,
    // SDL's audio does not start at all, or starts and fails in the open.
    testing::Values(FailingOpen{"UnknownDriver", "nonexistent"}, FailingOpen{"DiskIntoAMissingFolder", "disk"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
