// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sound {

// A press reads its sound file whole, so both the file and what it decodes to
// are bounded: no sound longer than kLongestSoundSeconds, and no file larger
// than one holding that much 48 kHz 16-bit stereo, plus room for the header
// and the other chunks a wave file may carry.
inline constexpr int kLongestSoundSeconds = 30;
inline constexpr std::size_t kLargestWaveFile
    = std::size_t{kLongestSoundSeconds} * 48000 * 2 * 2 + std::size_t{64} * 1024;

// The longest an opening or closing of the output may take before an output
// counts itself as stalled (a hung sound server, a blocked device), and
// the longest shutdown waits for it. Commands never wait for either.
inline constexpr std::chrono::milliseconds kCloseLimit{200};

// Result codes of a media command. Zero is success; every kind of failure has
// its own non-zero code so that a caller who cares can tell them apart.
enum Result : std::int32_t {
    kOk = 0,
    kUnknownCommand = 1,  // a verb other than "play" or "close"
    kBadSyntax = 2,       // no path, a missing or unterminated quote, trailing text
    kDeviceNotOpen = 3,   // "close" of a path that was never played
    kCannotOpenFile = 4,  // the file is missing, unreadable or not a sound file
    kNoAudioOutput = 5,   // no audio device could be opened
    kPlaybackFailed = 6,  // the device was opened but could not start
};

// The whole contract between the program and its audio: a command string in,
// a 32-bit result out. Commands are a verb, one space and a full path in
// double quotation marks; the path names the device.
class MediaCommands {
public:
    virtual ~MediaCommands() = default;
    virtual std::int32_t send(std::string_view command) = 0;
    // A hint that a "play" will come soon: an output that is slow to get
    // ready may start on it now, without waiting for it to be done.
    virtual void prepare() { }
    // Stops every sound and releases the audio output; later commands fail.
    virtual void shutdown() { }
};

}  // namespace sound
