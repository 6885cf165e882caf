// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/mixer_media.h"

#include "sound/command_parser.h"
#include "sound/mixer/mixer_identity.h"
#include "sound/mixer/quiet_alsa.h"
#include "sound/mixer/wave_file.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace sound {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> g_outputOwned{false};
std::atomic<bool> g_silenceAnnounced{false};

void announceSilence()
{
    if (!g_silenceAnnounced.exchange(true))
        std::fputs("omikuji: no sound device; playing silently\n", stderr);
}

struct Device {
    Device(Pcm decoded, int channelNumber)
        : sound(std::move(decoded)), chunk{0, sound.bytes.get(), sound.size, MIX_MAX_VOLUME}, channel(channelNumber)
    {
    }

    Clock::duration length() const
    {
        return std::chrono::microseconds(
            std::int64_t{chunk.alen} * 1'000'000 / (std::int64_t{kOutputRate} * kOutputFrameBytes));
    }

    Pcm sound;
    Mix_Chunk chunk;  // the mixer's view of `sound`, which it does not own
    int channel;
    Clock::time_point endsAt;  // when the sound, last started or asked for, runs out
    bool waiting = false;      // asked for while the output was not open
};

enum class Output {
    kUnopened,  // nothing has played yet: SDL's audio is not even initialised
    kOpening,   // the keeper thread is opening it
    kOpen,
    kClosing,  // the keeper thread is closing it
    kAsleep,   // closed while nothing plays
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
    int channelCount = 0;
    Clock::time_point lastUse;
};

Clock::time_point lastSound(const Shared& s)
{
    Clock::time_point last = s.lastUse;
    for (const auto& [path, device] : s.devices)
        last = std::max(last, device.endsAt);
    return last;
}

bool start(Device& device)
{
    if (Mix_PlayChannel(device.channel, &device.chunk, 0) < 0)
        return false;
    device.endsAt = Clock::now() + device.length();
    device.waiting = false;
    return true;
}

// Once the output is open, the sounds asked for meanwhile start from their
// beginning if they would still be playing had the output been ready; later
// than that they belong to a moment that has passed, and are dropped.
void startWaitingSounds(Shared& s)
{
    const Clock::time_point now = Clock::now();
    for (auto& [path, device] : s.devices) {
        if (device.waiting && now < device.endsAt)
            start(device);
        device.waiting = false;
    }
}

// Initialises SDL's audio if `initialised` says it is not, and opens the
// output. Only the keeper thread calls it, with the mutex released: with a
// hung sound server, no session bus or a device that blocks in its open, this
// is where the waiting happens.
bool openOutput(bool& initialised)
{
    const QuietAlsa quiet;
    if (!initialised) {
        nameTheOutput();
        // Signals belong to the program: SDL would turn SIGINT and SIGTERM
        // into events that nobody reads, and the program would not end.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        initialised = true;
    }
    // No format changes are allowed (SDL converts for the device if it must),
    // so the devices' sounds fit the output whenever it reopens.
    if (Mix_OpenAudioDevice(kOutputRate, AUDIO_S16SYS, kOutputChannels, kOutputBufferFrames, nullptr, 0) != 0) {
        // The next try starts SDL's audio afresh, so that a sound server that
        // has come back is found again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(0) == 0)
            SDL_Quit();
        initialised = false;
        return false;
    }
    return true;
}

// The keeper thread opens the output when a "play" asks for it, closes it
// once nothing has played for sleepAfter, and at shutdown closes it and ends
// SDL's audio. It is the only thread that waits for SDL to open or close the
// output, which a stalled output never finishes; commands never wait for it,
// and shutdown waits at most kCloseLimit. It holds its own reference, so
// that the state outlives whoever started it.
void keep(const std::shared_ptr<Shared> shared)  // NOLINT(performance-unnecessary-value-param)
{
    Shared& s = *shared;
    bool initialised = false;
    std::unique_lock lock(s.mutex);
    while (!s.finishing) {
        if (s.output != Output::kOpen) {
            if (!s.openWanted) {
                s.changed.wait(lock);
                continue;
            }
            s.openWanted = false;
            s.output = Output::kOpening;
            s.busySince = Clock::now();
            lock.unlock();
            const bool opened = openOutput(initialised);
            lock.lock();
            // The sounds asked for meanwhile start now or never: the open
            // answers them all.
            s.openWanted = false;
            s.openFailed = !opened;
            if (!opened) {
                s.output = Output::kFailed;
                for (auto& [path, device] : s.devices)
                    device.waiting = false;
                announceSilence();
            } else {
                s.output = Output::kOpen;
                // The mixer opens with channels of its own; the devices hand theirs out.
                Mix_AllocateChannels(s.channelCount);
                if (!s.finishing)
                    startWaitingSounds(s);
                s.lastUse = Clock::now();
            }
            s.changed.notify_all();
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
        s.busySince = Clock::now();
        lock.unlock();
        Mix_CloseAudio();
        lock.lock();
        s.output = Output::kAsleep;
        s.changed.notify_all();
    }

    const bool open = s.output == Output::kOpen;
    lock.unlock();
    if (open)
        Mix_CloseAudio();
    if (initialised) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL_Quit also drops SDL's hints and error state, but only once
        // nothing else in the process still uses SDL.
        if (SDL_WasInit(0) == 0)
            SDL_Quit();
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
        if (!g_outputOwned.exchange(true))
            shared_ = std::make_shared<Shared>(sleepAfter);
    }
    ~MixerMedia() override { shutdown(); }
    MixerMedia(const MixerMedia&) = delete;
    MixerMedia& operator=(const MixerMedia&) = delete;

    std::int32_t send(std::string_view text) override
    {
        if (!shared_)
            return kNoAudioOutput;
        std::unique_lock lock(shared_->mutex);
        if (shared_->shutDown)
            return kNoAudioOutput;
        // A command to an unusable output still takes effect, so that a
        // sound asked for now plays if the output opens in its time.
        const bool unusable = unusableOutput();
        const ParsedCommand parsed = parseCommand(text);
        std::int32_t result = parsed.result;
        if (result == kOk)
            result = parsed.verb == Verb::kPlay ? play(parsed.path) : close(parsed.path);
        return unusable ? kNoAudioOutput : result;
    }

    void shutdown() override
    {
        if (!shared_)
            return;
        Shared& s = *shared_;
        std::unique_lock lock(s.mutex);
        if (s.shutDown)
            return;
        s.shutDown = true;
        if (!keeper_.joinable()) {
            // Nothing ever played, so SDL's audio is not initialised.
            g_outputOwned = false;
            return;
        }

        const Clock::time_point deadline = Clock::now() + kCloseLimit;
        s.changed.wait_until(lock, deadline, [&] { return !busy(); });
        if (s.output == Output::kOpen)
            Mix_HaltChannel(-1);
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
        if (finished)
            keeper_.join();
        else
            keeper_.detach();
    }

private:
    bool busy() const { return shared_->output == Output::kOpening || shared_->output == Output::kClosing; }

    // The output failed at its last open, or has taken longer than
    // kCloseLimit to open or close, as a hung server or a blocked device
    // makes it.
    bool unusableOutput() const
    {
        const Shared& s = *shared_;
        return s.openFailed || (busy() && Clock::now() - s.busySince > kCloseLimit);
    }

    std::int32_t play(const std::string& path)
    {
        Shared& s = *shared_;
        auto found = s.devices.find(path);
        const bool opening = found == s.devices.end();
        if (opening) {
            // A command names its sound by its full path: a relative one
            // would be looked up in whatever the working directory is.
            std::optional<Pcm> sound = path.front() == '/' ? loadWave(path) : std::nullopt;
            if (!sound)
                return kCannotOpenFile;
            const int channel = takeChannel();
            if (channel < 0)
                return kPlaybackFailed;
            found = s.devices.emplace(path, Device(std::move(*sound), channel)).first;
        }

        Device& device = found->second;
        if (s.output == Output::kOpen) {
            if (!start(device)) {
                if (opening) {
                    s.freeChannels.push_back(device.channel);
                    s.devices.erase(found);
                }
                return kPlaybackFailed;
            }
        } else {
            device.waiting = true;
            device.endsAt = Clock::now() + device.length();
            s.openWanted = true;
            if (!keeper_.joinable())
                keeper_ = std::thread(keep, shared_);
        }
        s.lastUse = Clock::now();
        s.changed.notify_all();
        return kOk;
    }

    std::int32_t close(const std::string& path)
    {
        Shared& s = *shared_;
        const auto found = s.devices.find(path);
        if (found == s.devices.end())
            return kDeviceNotOpen;
        // Only an open output can be playing the sound; one that is opening
        // or closing plays nothing and must be left to the keeper.
        if (s.output == Output::kOpen)
            Mix_HaltChannel(found->second.channel);
        s.freeChannels.push_back(found->second.channel);
        s.devices.erase(found);
        s.lastUse = Clock::now();
        s.changed.notify_all();
        return kOk;
    }

    int takeChannel()
    {
        Shared& s = *shared_;
        if (!s.freeChannels.empty()) {
            const int channel = s.freeChannels.back();
            s.freeChannels.pop_back();
            return channel;
        }
        // A closed output gets its channels as it opens.
        if (s.output == Output::kOpen && Mix_AllocateChannels(s.channelCount + 1) != s.channelCount + 1)
            return -1;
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
