// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/media_commands.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sound {

// Decoded sound in the output's format (see mixer_media.h), in memory that
// SDL allocated.
struct Pcm {
    struct Free {
        void operator()(std::uint8_t* bytes) const;
    };
    std::unique_ptr<std::uint8_t, Free> bytes;
    std::uint32_t size = 0;
};

// The bytes of the file at `path`, or nothing if it is not a regular file, is
// larger than kLargestWaveFile or cannot be read. Nothing here waits for a
// writer, a device or a file that never ends: the file is opened without
// blocking and judged by the descriptor it opened, so that no other file can
// take its place between the check and the read, and at most its size at the
// check is read.
std::optional<std::vector<std::uint8_t>> readSoundFile(const std::string& path);

// The RIFF WAVE sound in `bytes`, converted to the output's format; nothing
// for any other data, for a wave SDL cannot decode, for one with a chunk that
// claims more bytes than there are, and for a sound longer than
// kLongestSoundSeconds (whatever its rate, so that a few bytes cannot claim
// hours at one frame a second) or shorter than one output frame.
std::optional<Pcm> decodeWave(std::span<const std::uint8_t> bytes);

// readSoundFile, then decodeWave.
std::optional<Pcm> loadWave(const std::string& path);

}  // namespace sound
