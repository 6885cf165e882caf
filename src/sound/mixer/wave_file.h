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

// Decoded sound in the output's format (see mixer_media.h). The memory is
// the program's own, so that freeing it is no call into SDL.
struct Pcm {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::uint32_t size = 0;
};

// The bytes of the file at `path`, or nothing if it is not a regular file, is
// larger than kLargestWaveFile or cannot be read. Nothing here waits for a
// writer, a device or a file that never ends: the file is opened without
// blocking and judged by the descriptor it opened, so that no other file can
// take its place between the check and the read, and at most its size at the
// check is read.
std::optional<std::vector<std::uint8_t>> readSoundFile(const std::string& path);

// Whether `bytes` hold a RIFF WAVE header, chunks that lie within the bytes,
// a format chunk that names at least one channel at a rate above zero, and a
// data chunk of at least one frame that lasts at most kLongestSoundSeconds at
// the format's byte rate: what can be told of a wave without SDL.
bool looksLikeWave(std::span<const std::uint8_t> bytes);

// The RIFF WAVE sound in `bytes`, converted to the output's format; nothing
// for any other data, for a wave SDL cannot decode, for one with a chunk that
// claims more bytes than there are, and for a sound longer than
// kLongestSoundSeconds (whatever its rate, so that a few bytes cannot claim
// hours at one frame a second) or shorter than one output frame. It holds
// sdlLock() (sdl_lock.h) while it calls SDL.
std::optional<Pcm> decodeWave(std::span<const std::uint8_t> bytes);

// readSoundFile, then decodeWave.
std::optional<Pcm> loadWave(const std::string& path);

}  // namespace sound
