// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The devices' wave decoder on arbitrary file contents: it decodes or
// refuses, never crashes or reads outside the bytes it was given (libFuzzer
// hands them over in an allocation of exactly their size), and what it
// decodes is whole output frames no longer than the longest sound it takes.

#include "sound/mixer/mixer_media.h"
#include "sound/mixer/wave_file.h"

#include <SDL.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace {

// SDL comes from the system, built without coverage, so libFuzzer sees only
// this project's code. Which of SDL's checks turned an input down (its error
// message without the values it quotes), and how long a decoded sound came
// out, stand in for SDL's coverage: each outcome marks a counter of its own,
// and an input with a new outcome is kept.
constexpr std::size_t kOutcomes = 4096;
__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t g_outcomes[kOutcomes];

void mark(std::size_t outcome) { g_outcomes[outcome % kOutcomes] = 1; }

// "Unknown WAVE format tag: 0x1234" and "24-bit PCM format not supported"
// without their numbers.
std::string checkOf(std::string_view error)
{
    std::string check;
    for (const char c : error.substr(0, error.find(':'))) {
        if (c < '0' || c > '9')
            check.push_back(c);
    }
    return check;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SDL_ClearError();
    const auto decoded = sound::decodeWave({data, size});
    if (!decoded) {
        mark(std::hash<std::string>{}(checkOf(SDL_GetError())));
        return 0;
    }
    mark(static_cast<std::size_t>(std::bit_width(decoded->size)));

    // SDL's resampler may round a sound of the longest length up by a frame or two.
    constexpr std::uint64_t kLongest
        = (std::uint64_t{sound::kLongestSoundSeconds} * sound::kOutputRate + 16) * sound::kOutputFrameBytes;
    if (decoded->size == 0 || decoded->size % sound::kOutputFrameBytes != 0 || decoded->size > kLongest)
        std::abort();
    return 0;
}
