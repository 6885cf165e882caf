// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// One first play through the program's own output, sound::openSoundOutput(),
// in a process that links no SDL, as the program does: the audio module, and
// SDL with it, is loaded only when prepare() or the play asks for it. sound_bench
// runs it, a fresh process for every run and case, and sums its figures up.
//
// Usage: first_play CASE DIRECTORY   (DIRECTORY holds S1.wav and S2.wav)
//   prepared    the window's start-up closes, prepare(), and once the module
//               is loaded and a moment for typing has passed, the play;
//   straight    the closes, prepare() and at once the play, which waits for
//               the rest of the load;
//   unprepared  the closes and the play, which loads the module itself.
// Prints one line of milliseconds: "LOAD SEND HEARD", from prepare() until
// the module is loaded (prepared only, else -1), how long the play's send
// took, and from the send to the first buffer with sound in it leaving the
// mixer. That is seen at SDL_mixer's post-mix hook, which can only be set
// once SDL_mixer is loaded: where the play loads it, the hook is set as the
// send returns, and a buffer mixed in the moment between would be missed for
// the next, one buffer period (11.6 ms) later.

#include "figures.h"
#include "mix_watch.h"
#include "omikuji/facts.h"
#include "sound/command_parser.h"
#include "sound/media_commands.h"
#include "sound/sound_output.h"
#include "tests/support/process.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using PostMix = void (*)(void* data, std::uint8_t* stream, int length);
using SetPostMix = void (*)(PostMix hook, void* data);

double millisSince(Clock::time_point start, Clock::time_point end) { return bench::millis(end - start); }

// Whether the library is loaded, without loading it.
bool loaded(const char* library)
{
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr)
        dlclose(handle);
    return handle != nullptr;
}

bool watchTheMixer()
{
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    const auto set = mixer != nullptr ? reinterpret_cast<SetPostMix>(dlsym(mixer, "Mix_SetPostMix")) : nullptr;
    if (set == nullptr)
        return false;
    set(bench::watchMix, nullptr);
    return true;
}

int fail(const char* what)
{
    std::fprintf(stderr, "first_play: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc != 3 || (mode != "prepared" && mode != "straight" && mode != "unprepared"))
        return fail("usage: first_play prepared|straight|unprepared DIRECTORY");
    const std::filesystem::path directory = argv[2];
    const std::string module = test_support::besideThisProgram(OMIKUJI_AUDIO_MODULE);
    const std::string s1 = (directory / OMIKUJI_DRAW_SOUND).string();
    const std::string s2 = (directory / OMIKUJI_STRIKE_SOUND).string();

    const auto media = sound::openSoundOutput();
    media->send(sound::command("close", s1));
    media->send(sound::command("close", s2));
    if (loaded(module.c_str()))
        return fail("the start-up loaded the audio module");

    double load = -1;
    if (mode != "unprepared") {
        const Clock::time_point prepared = Clock::now();
        media->prepare();
        if (mode == "prepared") {
            while (!loaded(module.c_str()))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            load = millisSince(prepared, Clock::now());
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (!watchTheMixer())
                return fail("SDL_mixer is not loaded");
        }
    }

    const Clock::time_point start = bench::armMixWatch();
    const std::int32_t result = media->send(sound::command("play", s1));
    const Clock::time_point sent = Clock::now();
    if (result != sound::kOk)
        return fail("the play failed");
    // A play that comes before the module has loaded is kept for it: watch
    // the mixer as soon as it is there, before its output has opened.
    if (mode != "prepared") {
        while (!loaded(module.c_str()) && Clock::now() - start < std::chrono::seconds(2))
            std::this_thread::yield();
        if (!watchTheMixer())
            return fail("SDL_mixer is not loaded");
    }
    const double heard = bench::millisUntilHeard(start);
    if (heard < 0)
        return fail("the sound never reached the output");

    std::printf("%.3f %.3f %.3f\n", load, millisSince(start, sent), heard);
    media->shutdown();
    return 0;
}
