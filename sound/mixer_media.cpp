#include "sound/mixer_media.h"

#include "sound/command_parser.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <vector>

namespace sound {
namespace {

std::atomic<bool> g_outputOwned{false};
std::atomic<bool> g_silenceAnnounced{false};

void announceSilence()
{
    if (!g_silenceAnnounced.exchange(true)) {
        std::fputs("omikuji: no sound device; playing silently\n", stderr);
    }
}

// On a machine without a sound card the ALSA library writes several lines of
// diagnostics to stderr while SDL probes it. SDL shares the library instance
// we load here, so a quiet error handler installed before the probe keeps the
// failure down to our own one line. Without the library nothing is needed.
class QuietAlsa {
public:
    QuietAlsa()
    {
        library_ = SDL_LoadObject("libasound.so.2");
        if (library_ == nullptr) {
            SDL_ClearError();
            return;
        }
        setHandler_ = reinterpret_cast<SetHandler>(SDL_LoadFunction(library_, "snd_lib_error_set_handler"));
        if (setHandler_ != nullptr) {
            setHandler_(&ignore);
        }
    }
    ~QuietAlsa()
    {
        if (setHandler_ != nullptr) {
            setHandler_(nullptr);
        }
        if (library_ != nullptr) {
            SDL_UnloadObject(library_);
        }
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void ignore(const char*, int, const char*, int, const char*, ...) {}

    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

class MixerMedia final : public MediaCommands {
public:
    MixerMedia() { open(); }
    ~MixerMedia() override { shutdown(); }
    MixerMedia(const MixerMedia&) = delete;
    MixerMedia& operator=(const MixerMedia&) = delete;

    std::int32_t send(std::string_view text) override
    {
        if (!mixerOpen_) {
            return kNoAudioOutput;
        }
        const ParsedCommand parsed = parseCommand(text);
        if (parsed.result != kOk) {
            return parsed.result;
        }
        return parsed.verb == Verb::kPlay ? play(parsed.path) : close(parsed.path);
    }

    void shutdown() override
    {
        if (mixerOpen_) {
            Mix_HaltChannel(-1);
            for (auto& [path, device] : devices_) {
                Mix_FreeChunk(device.chunk);
            }
            devices_.clear();
            freeChannels_.clear();
            Mix_CloseAudio();
            Mix_Quit();
            mixerOpen_ = false;
        }
        if (audioInitialised_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            // SDL_Quit also drops SDL's hints and error state, but only once
            // nothing else in the process still uses SDL.
            if (SDL_WasInit(0) == 0) {
                SDL_Quit();
            }
            audioInitialised_ = false;
        }
        if (ownsOutput_) {
            ownsOutput_ = false;
            g_outputOwned = false;
        }
    }

private:
    struct Device {
        Mix_Chunk* chunk;
        int channel;
    };

    void open()
    {
        if (g_outputOwned.exchange(true)) {
            return;
        }
        ownsOutput_ = true;

        // Signals belong to the program: SDL would turn SIGINT and SIGTERM into
        // events that nobody reads, and the program would not end.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        QuietAlsa quiet;
        if (SDL_Init(SDL_INIT_AUDIO) == 0) {
            audioInitialised_ = true;
            mixerOpen_ = Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, kOutputChannels, kOutputBufferFrames) == 0;
        }
        if (!mixerOpen_) {
            shutdown();
            announceSilence();
            return;
        }
        // Channels are handed out as devices open.
        channelCount_ = Mix_AllocateChannels(0);
    }

    std::int32_t play(const std::string& path)
    {
        auto found = devices_.find(path);
        if (found != devices_.end()) {
            const Device& device = found->second;
            return Mix_PlayChannel(device.channel, device.chunk, 0) < 0 ? kPlaybackFailed : kOk;
        }

        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            return kCannotOpenFile;
        }
        const int channel = takeChannel();
        if (channel < 0) {
            Mix_FreeChunk(chunk);
            return kPlaybackFailed;
        }
        if (Mix_PlayChannel(channel, chunk, 0) < 0) {
            Mix_FreeChunk(chunk);
            freeChannels_.push_back(channel);
            return kPlaybackFailed;
        }
        devices_.emplace(path, Device{chunk, channel});
        return kOk;
    }

    std::int32_t close(const std::string& path)
    {
        auto found = devices_.find(path);
        if (found == devices_.end()) {
            return kDeviceNotOpen;
        }
        const Device device = found->second;
        devices_.erase(found);
        Mix_HaltChannel(device.channel);
        Mix_FreeChunk(device.chunk);
        freeChannels_.push_back(device.channel);
        return kOk;
    }

    int takeChannel()
    {
        if (!freeChannels_.empty()) {
            const int channel = freeChannels_.back();
            freeChannels_.pop_back();
            return channel;
        }
        if (Mix_AllocateChannels(channelCount_ + 1) != channelCount_ + 1) {
            return -1;
        }
        return channelCount_++;
    }

    bool ownsOutput_ = false;
    bool audioInitialised_ = false;
    bool mixerOpen_ = false;
    std::map<std::string, Device, std::less<>> devices_;
    std::vector<int> freeChannels_;
    int channelCount_ = 0;
};

}  // namespace

std::unique_ptr<MediaCommands> openMixer()
{
    return std::make_unique<MixerMedia>();
}

}  // namespace sound
