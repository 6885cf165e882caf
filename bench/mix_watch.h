// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// When the first buffer with sound in it leaves SDL_mixer, seen at its
// post-mix hook, which is handed every buffer the moment it is mixed. The
// hook's type is spelled without SDL's headers, so that a bench that links no
// SDL can hand it over through dlsym().

#pragma once

#include <chrono>
#include <cstdint>

namespace bench {

// The hook for Mix_SetPostMix: once armed, it stamps the first buffer that is
// not silent and disarms itself.
void watchMix(void* data, std::uint8_t* stream, int length);

// Arms the hook and returns the moment it was armed.
std::chrono::steady_clock::time_point armMixWatch();
// Milliseconds from `start` to the stamped buffer, waiting up to 2 s for it;
// a negative figure if no sound left the mixer by then.
double millisUntilHeard(std::chrono::steady_clock::time_point start);

}  // namespace bench
