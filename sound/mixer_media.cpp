// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer_media.h"

#include "sound/command_parser.h"
#include "sound/quiet_alsa.h"
#include "sound/wave_file.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace sound {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> g_outputOwned{false};
std::atomic<bool> g_silenceAnnounced{false};

void announceSilence()
{
    if (!g_silenceAnnounced.exchange(true)) {
        std::fputs("omikuji: no sound device; playing silently\n", stderr);
    }
}

struct Device {
    Device(Pcm decoded, int channelNumber)
        : sound(std::move(decoded)), chunk{0, sound.bytes.get(), sound.size, MIX_MAX_VOLUME}, channel(channelNumber)
    {
    }

    Pcm sound;
    Mix_Chunk chunk;  // the mixer's view of `sound`, which it does not own
    int channel;
    Clock::time_point endsAt;  // when the sound, last started, runs out
};

enum class Output {
    kUnopened,  // nothing has played yet: SDL's audio is not even initialised
    kOpen,
    kClosing,  // the keeper thread is closing it
    kAsleep,   // closed while nothing plays; SDL's audio stays initialised
    kNone,     // unusable: it failed to open, or its closing never ended
};

// What the commands and the keeper thread share. The keeper holds it as well,
// so that it outlives a mixer whose shutdown gave up on a stalled output.
struct Shared {
    explicit Shared(std::chrono::milliseconds sleep) : sleepAfter(sleep) { }

    const std::chrono::milliseconds sleepAfter;
    std::mutex mutex;
    std::condition_variable changed;
    Output output = Output::kUnopened;
    bool audioInitialised = false;
    bool shutDown = false;   // commands fail from here on
    bool finishing = false;  // the keeper is to close everything for good
    bool finished = false;   // and has: the output is free for another mixer
    std::map<std::string, Device, std::less<>> devices;
    std::vector<int> freeChannels;
    int channelCount = 0;
    Clock::time_point lastUse;
};

Clock::time_point lastSound(const Shared& s)
{
    Clock::time_point last = s.lastUse;
    for (const auto& [path, device] : s.devices) {
        last = std::max(last, device.endsAt);
    }
    return last;
}

// The keeper thread closes the output once nothing has played for
// sleepAfter, and at shutdown closes it and ends SDL's audio. It is the only
// thread that waits for SDL to close the output, which a stalled output never
// does; commands and shutdown wait for it at most kCloseLimit.
// It holds its own reference, so that the state outlives whoever started it.
void keep(const std::shared_ptr<Shared> shared)  // NOLINT(performance-unnecessary-value-param)
{
    Shared& s = *shared;
    std::unique_lock lock(s.mutex);
    while (!s.finishing) {
        if (s.output != Output::kOpen) {
            s.changed.wait(lock);
            continue;
        }
        const Clock::time_point sleepAt = lastSound(s) + s.sleepAfter;
        if (Clock::now() < sleepAt) {
            s.changed.wait_until(lock, sleepAt);
            continue;
        }
        if (Mix_Playing(-1) > 0) {
            // The output runs behind the clock, or is stalled: look again later.
            s.lastUse = Clock::now();
            continue;
        }
        s.output = Output::kClosing;
        lock.unlock();
        Mix_CloseAudio();
        lock.lock();
        if (s.output == Output::kClosing) {
            s.output = Output::kAsleep;
        }
        s.changed.notify_all();
    }

    const bool open = s.output == Output::kOpen;
    const bool initialised = s.audioInitialised;
    lock.unlock();
    if (open) {
        Mix_CloseAudio();
    }
    if (initialised) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL_Quit also drops SDL's hints and error state, but only once
        // nothing else in the process still uses SDL.
        if (SDL_WasInit(0) == 0) {
            SDL_Quit();
        }
    }
    lock.lock();
    s.finished = true;
    g_outputOwned = false;
    s.changed.notify_all();
}

class MixerMedia final : public MediaCommands {
public:
    explicit MixerMedia(std::chrono::milliseconds sleepAfter)
    {
        if (!g_outputOwned.exchange(true)) {
            shared_ = std::make_shared<Shared>(sleepAfter);
        }
    }
    ~MixerMedia() override { shutdown(); }
    MixerMedia(const MixerMedia&) = delete;
    MixerMedia& operator=(const MixerMedia&) = delete;

    std::int32_t send(std::string_view text) override
    {
        if (!shared_) {
            return kNoAudioOutput;
        }
        std::unique_lock lock(shared_->mutex);
        if (shared_->shutDown || shared_->output == Output::kNone) {
            return kNoAudioOutput;
        }
        const ParsedCommand parsed = parseCommand(text);
        if (parsed.result != kOk) {
            return parsed.result;
        }
        return parsed.verb == Verb::kPlay ? play(lock, parsed.path) : close(parsed.path);
    }

    void shutdown() override
    {
        if (!shared_) {
            return;
        }
        Shared& s = *shared_;
        std::unique_lock lock(s.mutex);
        if (s.shutDown) {
            return;
        }
        s.shutDown = true;
        if (!keeper_.joinable()) {
            // The output never opened, so SDL's audio is not initialised.
            g_outputOwned = false;
            return;
        }

        const Clock::time_point deadline = Clock::now() + kCloseLimit;
        s.changed.wait_until(lock, deadline, [&] { return s.output != Output::kClosing; });
        if (s.output == Output::kOpen) {
            Mix_HaltChannel(-1);
        }
        // A close that is still running may yet touch the channels; their
        // sounds then stay until the keeper ends.
        if (s.output != Output::kClosing) {
            s.devices.clear();
            s.freeChannels.clear();
        }
        s.finishing = true;
        s.changed.notify_all();
        const bool finished = s.changed.wait_until(lock, deadline, [&] { return s.finished; });
        lock.unlock();
        if (finished) {
            keeper_.join();
        } else {
            keeper_.detach();
        }
    }

private:
    std::int32_t play(std::unique_lock<std::mutex>& lock, const std::string& path)
    {
        Shared& s = *shared_;
        auto found = s.devices.find(path);
        const bool opening = found == s.devices.end();
        if (opening) {
            std::optional<Pcm> sound = loadWave(path);
            if (!sound) {
                return kCannotOpenFile;
            }
            if (!wake(lock)) {
                return kNoAudioOutput;
            }
            const int channel = takeChannel();
            if (channel < 0) {
                return kPlaybackFailed;
            }
            found = s.devices.emplace(path, Device(std::move(*sound), channel)).first;
        } else if (!wake(lock)) {
            return kNoAudioOutput;
        }

        Device& device = found->second;
        if (Mix_PlayChannel(device.channel, &device.chunk, 0) < 0) {
            if (opening) {
                s.freeChannels.push_back(device.channel);
                s.devices.erase(found);
            }
            return kPlaybackFailed;
        }
        const Clock::time_point now = Clock::now();
        device.endsAt = now
            + std::chrono::microseconds(
                std::int64_t{device.chunk.alen} * 1'000'000 / (std::int64_t{kOutputRate} * kOutputFrameBytes));
        s.lastUse = now;
        s.changed.notify_all();
        return kOk;
    }

    std::int32_t close(const std::string& path)
    {
        Shared& s = *shared_;
        const auto found = s.devices.find(path);
        if (found == s.devices.end()) {
            return kDeviceNotOpen;
        }
        // Only an open output can be playing the sound; one that is closing
        // plays nothing and must be left to the keeper.
        if (s.output == Output::kOpen) {
            Mix_HaltChannel(found->second.channel);
        }
        s.freeChannels.push_back(found->second.channel);
        s.devices.erase(found);
        s.lastUse = Clock::now();
        s.changed.notify_all();
        return kOk;
    }

    // Makes sure the output is open, opening it if it is not.
    bool wake(std::unique_lock<std::mutex>& lock)
    {
        Shared& s = *shared_;
        if (!s.changed.wait_for(lock, kCloseLimit, [&] { return s.output != Output::kClosing; })) {
            // SDL did not come back from closing the output: it is stalled.
            s.output = Output::kNone;
            announceSilence();
            return false;
        }
        switch (s.output) {
        case Output::kOpen: return true;
        case Output::kUnopened:
        case Output::kAsleep: return open();
        case Output::kClosing:
        case Output::kNone: break;
        }
        return false;
    }

    bool open()
    {
        Shared& s = *shared_;
        const QuietAlsa quiet;
        if (!s.audioInitialised) {
            // Signals belong to the program: SDL would turn SIGINT and SIGTERM
            // into events that nobody reads, and the program would not end.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                return openFailed();
            }
            s.audioInitialised = true;
        }
        // No format changes are allowed (SDL converts for the device if it
        // must), so the devices' sounds fit the output whenever it reopens.
        if (Mix_OpenAudioDevice(kOutputRate, AUDIO_S16SYS, kOutputChannels, kOutputBufferFrames, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            if (SDL_WasInit(0) == 0) {
                SDL_Quit();
            }
            s.audioInitialised = false;
            return openFailed();
        }
        // The mixer opens with channels of its own; the devices hand theirs out.
        Mix_AllocateChannels(s.channelCount);
        s.output = Output::kOpen;
        if (!keeper_.joinable()) {
            keeper_ = std::thread(keep, shared_);
        }
        s.changed.notify_all();
        return true;
    }

    bool openFailed()
    {
        shared_->output = Output::kNone;
        announceSilence();
        return false;
    }

    int takeChannel()
    {
        Shared& s = *shared_;
        if (!s.freeChannels.empty()) {
            const int channel = s.freeChannels.back();
            s.freeChannels.pop_back();
            return channel;
        }
        if (Mix_AllocateChannels(s.channelCount + 1) != s.channelCount + 1) {
            return -1;
        }
        return s.channelCount++;
    }

    std::shared_ptr<Shared> shared_;  // none when another mixer owns the output
    std::thread keeper_;
};

}  // namespace

std::unique_ptr<MediaCommands> openMixerOutput(std::chrono::milliseconds sleepAfter)
{
    return std::make_unique<MixerMedia>(sleepAfter);
}

std::unique_ptr<MediaCommands> openMixerOutput() { return openMixerOutput(kSleepAfter); }

}  // namespace sound
