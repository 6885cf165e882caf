// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/mixer_keeper.h"

#include "sound/mixer/mixer_identity.h"
#include "sound/mixer/quiet_alsa.h"
#include "sound/mixer/sdl_lock.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace sound::mixer {
namespace {

// How often the keeper asks SDL whether the open output is still there. SDL
// notices a lost sound server or device within one of its buffers.
constexpr std::chrono::milliseconds kLossCheck{50};

std::atomic<bool> g_silenceAnnounced{false};

// One line when the output cannot open, and none again until it has opened:
// a sound server that stays away is not named at every press.
void announceSilence()
{
    if (!g_silenceAnnounced.exchange(true))
        std::fputs("omikuji: no sound device; playing silently\n", stderr);
}

Clock::time_point lastSound(const Shared& s)
{
    Clock::time_point last = s.lastUse;
    for (const auto& [path, device] : s.devices)
        last = std::max(last, device.endsAt());
    return last;
}

// The earliest time a sound is due to start on the open output; none if no
// sound is.
std::optional<Clock::time_point> nextDue(const Shared& s)
{
    std::optional<Clock::time_point> next;
    for (const auto& [path, device] : s.devices) {
        if (device.due && (!next || device.startsAt < *next))
            next = device.startsAt;
    }
    return next;
}

// With the SDL lock held: decodes the sounds that were only read while the
// output was busy, dropping those that do not decode; once the output is
// open, starts the sounds asked for meanwhile, keeping the distances they
// were asked at: the earliest from its beginning at once, and each other as
// long after it as it was asked for after it (the output's lag), and so does
// a sound played while those still play, so that the draw's strike lands as
// far into its roll as it was asked for. A sound that would have ended by
// the open, had the output been ready, belongs to a moment that has passed
// and is dropped. Then starts the sounds that have come due.
void prepareDevices(Shared& s)
{
    const Clock::time_point now = Clock::now();
    std::optional<Clock::time_point> earliest;
    for (auto at = s.devices.begin(); at != s.devices.end();) {
        Device& device = at->second;
        if (!device.decoded()) {
            std::optional<Pcm> sound = decodeWave(device.file);
            if (!sound) {
                s.freeChannels.push_back(device.channel);
                at = s.devices.erase(at);
                continue;
            }
            device.adopt(std::move(*sound));
        }
        if (device.waiting && now >= device.endsAt())
            device.waiting = false;
        if (device.waiting && (!earliest || device.startsAt < *earliest))
            earliest = device.startsAt;
        ++at;
    }
    if (s.output != Output::kOpen)
        return;
    if (earliest)
        s.lag = now - *earliest;
    // A sound that fails to start is dropped, so that the keeper does not
    // try it again and again.
    for (auto& [path, device] : s.devices) {
        if (device.waiting) {
            startInTime(s, device, device.startsAt);
            device.waiting = false;
        }
        if (device.due && device.startsAt <= now && !start(s, device))
            device.due = false;
    }
}

bool keeperHasWork(const Shared& s)
{
    if (s.finishing || (s.output != Output::kOpen && s.openWanted))
        return true;
    const Clock::time_point now = Clock::now();
    return std::any_of(s.devices.begin(), s.devices.end(), [&](const auto& entry) {
        const Device& device = entry.second;
        return !device.decoded()
            || (s.output == Output::kOpen && (device.waiting || (device.due && device.startsAt <= now)));
    });
}

// What only the keeper thread touches: SDL's audio as it last left it.
class Keeper {
public:
    // Initialises SDL's audio if it is not, and opens the output. With a hung
    // sound server, no session bus or a device that blocks in its open, this
    // is where the waiting happens.
    bool open()
    {
        const QuietAlsa quiet;
        if (!initialised_) {
            nameTheOutput();
            // Signals belong to the program: SDL would turn SIGINT and SIGTERM
            // into events that nobody reads, and the program would not end.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            // After a loss, the output comes back through the driver it was
            // lost from: while its sound server restarts, SDL would otherwise
            // fall back to another driver (ALSA, whose default may lead to
            // the same server by a plugin) and keep playing through that. The
            // user's SDL_AUDIODRIVER still comes first.
            if (!lostDriver_.empty()) {
                SDL_SetHint(SDL_HINT_AUDIODRIVER, lostDriver_.c_str());
                if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
                    return false;
            } else if (!startPreferringPulseAudio()) {
                return false;
            }
            initialised_ = true;
        }
        // No format changes are allowed (SDL converts for the device if it
        // must), so the devices' sounds fit the output whenever it reopens.
        if (Mix_OpenAudioDevice(kOutputRate, AUDIO_S16SYS, kOutputChannels, kOutputBufferFrames, nullptr, 0) != 0) {
            // The next try starts SDL's audio afresh, so that a sound server
            // that has come back is found again.
            end();
            return false;
        }
        const char* driver = SDL_GetCurrentAudioDriver();
        driver_ = driver != nullptr ? driver : "";
        if (!lostDriver_.empty()) {
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
            lostDriver_.clear();
        }
        // What SDL said of the outputs before this one is about them.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return true;
    }

    // Starts SDL's audio on a PulseAudio server where one answers (PipeWire's
    // PulseAudio service too), and else through SDL's own choice. SDL2 on
    // Debian 12 and 13 chooses so itself; SDL 3 under sdl2-compat prefers its
    // PipeWire driver, whose stream carries no process id and whose lost
    // server SDL never reports, so that every draw after a PipeWire restart
    // would be silent. The user's SDL_AUDIODRIVER still comes first.
    static bool startPreferringPulseAudio()
    {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        return started || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }

    // Closes the output that SDL lost and ends SDL's audio.
    void closeLost()
    {
        Mix_CloseAudio();
        lostDriver_ = driver_;
        end();
    }

    // Whether SDL has lost the open output: its sound server went away or
    // broke the connection, or its device was removed. SDL then goes on
    // taking sounds from the mixer and plays them nowhere, so the output must
    // be closed and opened afresh. The other events are dropped, since
    // nobody else reads SDL's queue.
    static bool lost()
    {
        bool gone = false;
        SDL_Event events[16];
        int count = 0;
        // SDL 3 holds a device's loss back until the events are pumped; SDL2
        // queues it at once and pumps nothing else here, since the program
        // starts no SDL video.
        SDL_PumpEvents();
        while ((count = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
            for (int i = 0; i < count; ++i) {
                const SDL_AudioDeviceEvent& event = events[i].adevice;
                // SDL2 reports only the devices that are open, and this
                // program opens one output; sdl2-compat names it 0.
                gone = gone || (event.type == SDL_AUDIODEVICEREMOVED && event.iscapture == 0);
            }
        }
        return gone;
    }

    // Ends SDL's audio, so that the next open chooses its driver and finds
    // its server afresh. SDL_Quit also drops SDL's hints and error state,
    // but only once nothing else in the process still uses SDL.
    void end()
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(0) == 0)
            SDL_Quit();
        initialised_ = false;
    }

    bool initialised() const { return initialised_; }

private:
    bool initialised_ = false;
    std::string driver_;      // that the output last opened through
    std::string lostDriver_;  // that the output was lost from, until it opens again
};

// Runs `call` with the SDL lock alone, the output marked `state` meanwhile, so
// that commands leave SDL alone while it runs however long it takes; returns
// with both locks held again, in their order.
template <typename Call> auto whileBusy(Shared& s, Output state, StateLock& lock, SdlLock& sdl, Call call)
{
    s.output = state;
    s.busySince = Clock::now();
    lock.unlock();
    const auto result = call();
    sdl.unlock();
    lock.lock();
    sdl.lock();
    return result;
}

void openOutput(Shared& s, Keeper& keeper, StateLock& lock, SdlLock& sdl)
{
    s.openWanted = false;
    const bool opened = whileBusy(s, Output::kOpening, lock, sdl, [&] { return keeper.open(); });
    // The sounds asked for meanwhile start now or never: the open answers
    // them all.
    s.openWanted = false;
    s.openFailed = !opened;
    if (!opened) {
        s.output = Output::kFailed;
        for (auto& [path, device] : s.devices)
            device.waiting = false;
        announceSilence();
    } else {
        s.output = Output::kOpen;
        g_silenceAnnounced = false;
        // The mixer opens with channels of its own; the devices hand theirs out.
        s.allocatedChannels = Mix_AllocateChannels(s.channelCount);
        if (!s.finishing)
            prepareDevices(s);
        s.lastUse = Clock::now();
    }
    s.changed.notify_all();
}

// Closes the output, when it is idle or lost. Whatever still plays is
// stopped first, so that no sound plays while the output is not open.
void closeOutput(Shared& s, Keeper& keeper, StateLock& lock, SdlLock& sdl, bool lost)
{
    Mix_HaltChannel(-1);
    for (auto& [path, device] : s.devices) {
        device.waiting = false;
        device.due = false;
    }
    s.lag = {};
    whileBusy(s, Output::kClosing, lock, sdl, [&] {
        if (lost) {
            keeper.closeLost();
        } else {
            Mix_CloseAudio();
        }
        return true;
    });
    s.output = Output::kAsleep;
    s.allocatedChannels = 0;
    s.changed.notify_all();
}

// At shutdown: halts every sound, releases the devices, closes the output and
// ends SDL's audio, in that order.
void finish(Shared& s, Keeper& keeper, StateLock& lock)
{
    {
        const SdlLock sdl(sdlLock());
        const bool open = s.output == Output::kOpen;
        if (open)
            Mix_HaltChannel(-1);
        s.devices.clear();
        s.freeChannels.clear();
        lock.unlock();
        if (open)
            Mix_CloseAudio();
        if (keeper.initialised()) {
            Mix_Quit();
            keeper.end();
        }
    }
    lock.lock();
    s.finished = true;
    g_outputOwned = false;
    s.changed.notify_all();
}

}  // namespace

void keep(const std::shared_ptr<Shared> shared)  // NOLINT(performance-unnecessary-value-param)
{
    Shared& s = *shared;
    Keeper keeper;
    Clock::time_point nextLossCheck;
    StateLock lock(s.mutex);
    while (!s.finishing) {
        if (!keeperHasWork(s)) {
            if (s.output != Output::kOpen) {
                s.changed.wait(lock);
                continue;
            }
            const Clock::time_point due
                = std::min({lastSound(s) + s.sleepAfter, nextLossCheck, nextDue(s).value_or(Clock::time_point::max())});
            if (Clock::now() < due) {
                s.changed.wait_until(lock, due);
                continue;
            }
        }
        SdlLock sdl(sdlLock());
        prepareDevices(s);
        if (s.output != Output::kOpen) {
            if (s.openWanted) {
                openOutput(s, keeper, lock, sdl);
                nextLossCheck = Clock::now() + kLossCheck;
            }
            continue;
        }
        const Clock::time_point now = Clock::now();
        if (now >= nextLossCheck) {
            nextLossCheck = now + kLossCheck;
            if (Keeper::lost()) {
                closeOutput(s, keeper, lock, sdl, true);
                continue;
            }
        }
        if (now < lastSound(s) + s.sleepAfter)
            continue;
        if (Mix_Playing(-1) > 0) {
            // The output runs behind the clock, or is stalled: look again later.
            s.lastUse = now;
            continue;
        }
        closeOutput(s, keeper, lock, sdl, false);
    }
    finish(s, keeper, lock);
}

}  // namespace sound::mixer
