// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/mixer_media.h"

#include "sound/command_parser.h"
#include "sound/mixer/mixer_keeper.h"
#include "sound/mixer/mixer_state.h"
#include "sound/mixer/sdl_lock.h"
#include "sound/mixer/wave_file.h"

#include <SDL_mixer.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sound {
namespace {

using mixer::busy;
using mixer::Clock;
using mixer::Device;
using mixer::g_outputOwned;
using mixer::keep;
using mixer::Output;
using mixer::SdlLock;
using mixer::Shared;
using mixer::start;
using mixer::StateLock;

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
        const StateLock lock(shared_->mutex);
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
        StateLock lock(s.mutex);
        if (s.shutDown)
            return;
        s.shutDown = true;
        if (!keeper_.joinable()) {
            // Nothing ever played, so SDL's audio is not initialised.
            g_outputOwned = false;
            return;
        }
        s.finishing = true;
        s.changed.notify_all();
        const bool finished = s.changed.wait_for(lock, kCloseLimit, [&] { return s.finished; });
        lock.unlock();
        if (finished) {
            keeper_.join();
        } else {
            keeper_.detach();
        }
    }

private:
    // The output failed at its last open, or has taken longer than
    // kCloseLimit to open or close, as a hung server or a blocked device
    // makes it.
    bool unusableOutput() const
    {
        const Shared& s = *shared_;
        return s.openFailed || (busy(s) && Clock::now() - s.busySince > kCloseLimit);
    }

    std::int32_t play(const std::string& path)
    {
        Shared& s = *shared_;
        // While the keeper opens or closes the output it holds the SDL lock
        // for as long as the sound system takes: a new sound is then only
        // read, and the keeper decodes it once it is done. Otherwise nobody
        // holds the SDL lock for long.
        SdlLock sdl;
        if (!busy(s))
            sdl = SdlLock(sdlLock());
        auto found = s.devices.find(path);
        const bool opening = found == s.devices.end();
        if (opening) {
            // A command names its sound by its full path: a relative one
            // would be looked up in whatever the working directory is.
            std::optional<std::vector<std::uint8_t>> file = path.front() == '/' ? readSoundFile(path) : std::nullopt;
            if (!file || !looksLikeWave(*file))
                return kCannotOpenFile;
            Device device(takeChannel());
            device.file = std::move(*file);
            found = s.devices.emplace(path, std::move(device)).first;
        }

        Device& device = found->second;
        if (sdl && !device.decoded()) {
            std::optional<Pcm> sound = decodeWave(device.file);
            if (!sound) {
                release(found);
                return kCannotOpenFile;
            }
            device.adopt(std::move(*sound));
        }
        if (s.output == Output::kOpen && device.decoded()) {
            const Clock::time_point now = Clock::now();
            if (now >= s.lagUntil)
                s.lag = {};
            if (!startInTime(s, device, now)) {
                if (opening)
                    release(found);
                return kPlaybackFailed;
            }
        } else {
            device.waiting = true;
            device.due = false;
            device.startsAt = Clock::now();
            if (s.output != Output::kOpen)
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
        if (s.output == Output::kOpen) {
            const SdlLock sdl(sdlLock());
            Mix_HaltChannel(found->second.channel);
        }
        release(found);
        s.lastUse = Clock::now();
        s.changed.notify_all();
        return kOk;
    }

    // Hands a channel to a new device. A closed output gets its channels as
    // it opens, an open one as a sound starts on them.
    int takeChannel()
    {
        Shared& s = *shared_;
        if (!s.freeChannels.empty()) {
            const int channel = s.freeChannels.back();
            s.freeChannels.pop_back();
            return channel;
        }
        return s.channelCount++;
    }

    // Drops a device that plays nothing, and keeps its channel for the next.
    void release(std::map<std::string, Device, std::less<>>::iterator device)
    {
        shared_->freeChannels.push_back(device->second.channel);
        shared_->devices.erase(device);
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