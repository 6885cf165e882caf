// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Small helpers for the sound tests: wave files with known contents, the raw
// output of SDL's disk driver, and a look at SDL's audio threads and at
// whether SDL is loaded at all.

#include "sound/media_commands.h"
#include "tests/support/scoped.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sound_test {

struct WaveFormat {
    int rate = 44100;
    int channels = 2;
    int bits = 16;
};

// Interleaved frames of a sine per channel, channel c at frequencies[c]. The
// amplitude swells from 60 % to 100 % of `amplitude` over the tone and the
// first sample is not zero, so no stretch of the tone repeats: a run of its
// samples found in an output tells exactly where in the tone the output was.
std::vector<std::int16_t> tone(int frames, std::vector<double> frequencies, double amplitude, int rate = 44100);

// A RIFF WAVE file holding `data` as it stands after a header for `format`.
std::string waveBytes(const WaveFormat& format, const std::string& data);
std::string pcm16(const std::vector<std::int16_t>& samples);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// How many of this process's threads are SDL's audio threads (one for each
// open output, waking for every buffer it plays).
int sdlAudioThreads();
// Whether they come to `count` within 5 s. (A new thread takes its name a
// moment after it starts.)
bool sdlAudioThreadsBecome(int count);

// Whether an SDL library is mapped into this process, as the audio module
// brings SDL2 and SDL2_mixer in.
bool sdlLoaded();
// Whether it is within 10 s.
bool sdlLoadedSoon();

// Waits, for at most 10 s, until the output that openOutputLoader() gave has
// loaded its module or failed to: until a "play" of a file that does not
// exist gets the output's answer rather than being kept for it. Returns that
// answer (kCannotOpenFile once loaded, kNoAudioOutput if the load failed).
std::int32_t loadEnds(sound::MediaCommands& media);

// The general helpers, by the names these tests have always used.
using test_support::ScopedEnv;
using test_support::StderrCapture;
using test_support::TempDir;

}  // namespace sound_test
