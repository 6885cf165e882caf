// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What the mixer's commands (mixer_media.cpp) and its keeper thread
// (mixer_keeper.h) share: the devices, the state of the output and the locks
// that guard them.
#include "sound/mixer/mixer_media.h"
#include "sound/mixer/wave_file.h"

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sound::mixer {

using Clock = std::chrono::steady_clock;
using StateLock = std::unique_lock<std::mutex>;
using SdlLock = std::unique_lock<std::recursive_mutex>;

// Whether a mixer owns the output; only one does at a time.
inline std::atomic<bool> g_outputOwned{false};

struct Device {
    explicit Device(int channelNumber) : channel(channelNumber) { }

    bool decoded() const { return sound.bytes != nullptr; }

    void adopt(Pcm decoded)
    {
        sound = std::move(decoded);
        chunk = {0, sound.bytes.get(), sound.size, MIX_MAX_VOLUME};
        file = {};
    }

    Clock::duration length() const
    {
        return std::chrono::microseconds(
            std::int64_t{chunk.alen} * 1'000'000 / (std::int64_t{kOutputRate} * kOutputFrameBytes));
    }

    // When the sound, last started, due to start or asked for, runs out.
    Clock::time_point endsAt() const { return startsAt + length(); }

    Pcm sound;
    Mix_Chunk chunk = {};            // the mixer's view of `sound`, which it does not own
    std::vector<std::uint8_t> file;  // the file's bytes, until they are decoded
    int channel;
    // When the sound last started or is due to start; while it waits for
    // the output, when it was asked for.
    Clock::time_point startsAt;
    bool waiting = false;  // asked for while the output was not open
    bool due = false;      // to start at startsAt on the open output
};

enum class Output {
    kUnopened,  // nothing has played yet: SDL's audio is not even initialised
    kOpening,   // the keeper thread is opening it
    kOpen,
    kClosing,  // the keeper thread is closing it
    kAsleep,   // closed while nothing plays, or after SDL lost it
    kFailed,   // the last open failed; the next "play" tries again
};

// What the commands and the keeper thread share. The keeper holds it as well,
// so that it outlives a mixer whose shutdown gave up on a stalled output.
struct Shared {
    explicit Shared(std::chrono::milliseconds sleep) : sleepAfter(sleep) { }

    const std::chrono::milliseconds sleepAfter;
    std::mutex mutex;
    std::condition_variable changed;
    Output output = Output::kUnopened;
    Clock::time_point busySince;  // when the opening or closing under way began
    bool openWanted = false;      // a "play" waits for the output
    bool openFailed = false;      // at the last try, until a try succeeds
    bool shutDown = false;        // commands fail from here on
    bool finishing = false;       // the keeper is to close everything for good
    bool finished = false;        // and has: the output is free for another mixer
    std::map<std::string, Device, std::less<>> devices;
    std::vector<int> freeChannels;
    int channelCount = 0;       // handed out to devices
    int allocatedChannels = 0;  // that the open output has
    Clock::time_point lastUse;
    // How long after their "play" the sounds that waited for the output's
    // open start, and until when one of them plays: a sound asked for until
    // then starts as long after its own "play", so that it keeps its distance
    // to them.
    Clock::duration lag{};
    Clock::time_point lagUntil;
};

bool busy(const Shared& s);

// Starts the device's sound from its beginning, on its own channel. With the
// SDL lock held and the output open.
bool start(Shared& s, Device& device);

// Starts the device's sound the output's lag after `asked`: at once when
// there is none, and otherwise marks it due then, for the keeper to start.
// With the SDL lock held and the output open.
bool startInTime(Shared& s, Device& device, Clock::time_point asked);

}  // namespace sound::mixer
