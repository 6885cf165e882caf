// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/loader/output_loader.h"

#include "sound/command_parser.h"
#include "sound/mixer/loader/output_module.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sound {
namespace {

std::atomic<bool> g_failureAnnounced{false};

// Says once per run, in one line, why the program plays silently.
void announceFailure(const std::string& why)
{
    if (!g_failureAnnounced.exchange(true))
        std::fprintf(stderr, "omikuji: cannot load the sound output (%s); playing silently\n", why.c_str());
}

// The loader's reason, shown with the module's file name for its path: the
// path can be thousands of characters long, and the folder is the user's own.
std::string loadError(const std::string& modulePath)
{
    const char* error = dlerror();
    std::string why = error != nullptr ? error : "no factory in the module";
    const std::string name = std::filesystem::path(modulePath).filename().string();
    if (const auto at = why.find(modulePath); at != std::string::npos)
        why.replace(at, modulePath.size(), name);
    constexpr std::size_t kLongest = 160;
    if (why.size() > kLongest) {
        why.resize(kLongest - 3);
        why += "...";
    }
    return why;
}

// The output that the module at `modulePath` creates; none, and one line on
// stderr once per run, when the module cannot be loaded.
std::unique_ptr<MediaCommands> loadOutput(const std::string& modulePath)
{
    // Only an absolute path: dlopen would search the library path for a bare
    // name, and a relative one would be found in the working directory.
    if (modulePath.empty() || modulePath.front() != '/') {
        announceFailure(modulePath.empty() ? "the program's folder is unknown" : "its path is not absolute");
        return nullptr;
    }
    // Every symbol is bound now, on the loading thread, rather than at the
    // first call of each SDL function during a press.
    void* module = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* factory = module != nullptr ? dlsym(module, kOpenAudioOutput) : nullptr;
    if (factory == nullptr) {
        announceFailure(loadError(modulePath));
        if (module != nullptr)
            dlclose(module);
        return nullptr;
    }
    const auto open = reinterpret_cast<decltype(&omikuji_open_audio_output)>(factory);
    return std::unique_ptr<MediaCommands>(open());
}

enum class Load { kNotStarted, kRunning, kDone };

using Clock = std::chrono::steady_clock;

// A "play" that came before the output was loaded, and when.
struct PendingPlay {
    std::string command;
    std::string path;
    Clock::time_point at;
};

// What the commands and a loading thread share. The thread holds it as well,
// so that a loader destroyed during a load leaves it nothing dangling.
struct Shared {
    explicit Shared(std::string path) : modulePath(std::move(path)) { }

    const std::string modulePath;
    std::mutex mutex;
    std::condition_variable loaded;
    Load load = Load::kNotStarted;
    bool shutDown = false;
    std::unique_ptr<MediaCommands> output;  // set once the load is done; none if it failed
    std::vector<PendingPlay> pending;
};

// Runs a load that the caller has marked as running, and hands the output the
// plays that came meanwhile, in their order, if the load ended within
// kCloseLimit of them: the output then starts them at most that late.
void runLoad(const std::shared_ptr<Shared>& shared)
{
    std::unique_ptr<MediaCommands> output = loadOutput(shared->modulePath);
    {
        Shared& s = *shared;
        std::lock_guard lock(s.mutex);
        if (s.shutDown && output) {
            // Nothing has played through it, so this only marks it shut down.
            output->shutdown();
        }
        const Clock::time_point now = Clock::now();
        for (const PendingPlay& play : s.pending) {
            if (output && !s.shutDown && now - play.at < kCloseLimit)
                output->send(play.command);
        }
        s.pending.clear();
        s.output = std::move(output);
        s.load = Load::kDone;
    }
    shared->loaded.notify_all();
}

class OutputLoader final : public MediaCommands {
public:
    explicit OutputLoader(std::string modulePath) : shared_(std::make_shared<Shared>(std::move(modulePath))) { }
    ~OutputLoader() override
    {
        shutdown();
        if (!loading_.joinable())
            return;
        std::unique_lock lock(shared_->mutex);
        const bool done = shared_->load == Load::kDone;
        lock.unlock();
        if (done)
            loading_.join();
        else
            loading_.detach();
    }
    OutputLoader(const OutputLoader&) = delete;
    OutputLoader& operator=(const OutputLoader&) = delete;

    std::int32_t send(std::string_view command) override
    {
        Shared& s = *shared_;
        std::unique_lock lock(s.mutex);
        if (s.shutDown)
            return kNoAudioOutput;
        if (s.load != Load::kDone) {
            // Nothing waits for the load: a "play" is kept for the output,
            // and a "close" drops it again.
            ParsedCommand parsed = parseCommand(command);
            if (parsed.result != kOk)
                return parsed.result;
            if (parsed.verb == Verb::kClose) {
                const auto kept = std::erase_if(s.pending, [&](const PendingPlay& p) { return p.path == parsed.path; });
                return kept > 0 ? kOk : kDeviceNotOpen;
            }
            std::erase_if(s.pending, [&](const PendingPlay& p) { return p.path == parsed.path; });
            s.pending.push_back({std::string(command), std::move(parsed.path), Clock::now()});
            startLoad();
            return kOk;
        }
        // The output never changes once loaded, and it guards itself.
        MediaCommands* output = s.output.get();
        lock.unlock();
        return output != nullptr ? output->send(command) : kNoAudioOutput;
    }

    void prepare() override
    {
        std::lock_guard lock(shared_->mutex);
        if (!shared_->shutDown)
            startLoad();
    }

    void shutdown() override
    {
        Shared& s = *shared_;
        std::unique_lock lock(s.mutex);
        if (s.shutDown)
            return;
        s.shutDown = true;
        if (s.load == Load::kRunning) {
            // The load shuts its output down as it ends; the program does not
            // wait longer for it than for a stalled output's close.
            s.loaded.wait_for(lock, kCloseLimit, [&] { return s.load == Load::kDone; });
            return;
        }
        MediaCommands* output = s.output.get();
        lock.unlock();
        if (output != nullptr)
            output->shutdown();
    }

private:
    // With the mutex held.
    void startLoad()
    {
        if (shared_->load == Load::kNotStarted) {
            shared_->load = Load::kRunning;
            loading_ = std::thread(runLoad, shared_);
        }
    }

    std::shared_ptr<Shared> shared_;
    std::thread loading_;
};

}  // namespace

std::unique_ptr<MediaCommands> openOutputLoader(std::string modulePath)
{
    return std::make_unique<OutputLoader>(std::move(modulePath));
}

}  // namespace sound
