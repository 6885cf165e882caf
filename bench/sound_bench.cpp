// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The sound layer's costs, on SDL's dummy driver (no device, no display).
//
// 1. The sound commands of a press: "close" then "play" of the shipped sounds.
//      first press   the device is not open: close fails, play decodes the file;
//      later press   the device is open and playing: close releases it, play
//                    decodes the file again;
//      play alone    play on an open device, which restarts the decoded sound.
// 2. The process's CPU time and context switches (each one a thread going to
//    sleep or being woken) over a rest after a sound, once the output has
//    closed, as it does when nothing plays.
// 3. The time from sending "play" to the first non-silent buffer leaving the
//    mixer for the driver, for the first play of a run, plays while the output
//    is open and plays after it has closed; against one display frame. It is
//    taken at SDL_mixer's post-mix hook, which sees every buffer the moment it
//    is mixed. (SDL's disk driver would show it later than it is: its writes
//    pass through a 4 KiB stdio buffer, which holds a 2 KiB buffer back for one
//    or two more.)
// 4. The same for the first play of the program's own output, which loads the
//    audio module when the name is first typed (prepare()) or, failing that,
//    at the play: the play once the module is loaded, a play straight after
//    prepare(), and a play without prepare(). Each is a fresh first_play
//    process, which links no SDL, as the program does not; it also gives the
//    time the module takes to load and how long each play's send takes.
//
// Usage: sound_bench [DIRECTORY [REST_SECONDS [RUNS]]]; by default the
// directory of this program (which holds S1.wav and S2.wav), 10 s and 10.

#include "figures.h"
#include "mix_watch.h"
#include "omikuji/facts.h"
#include "sound/command_parser.h"
#include "sound/media_commands.h"
#include "sound/mixer/mixer_media.h"
#include "tests/support/process.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

constexpr int kRepeats = 50;
constexpr double kDisplayFrameMs = 1000.0 / 60;

using Clock = std::chrono::steady_clock;
using bench::maximum;
using bench::median;

struct Figures {
    double median;
    double max;
};

Figures summary(const std::vector<double>& values) { return {median(values), maximum(values)}; }

Figures time(const std::function<void()>& before, const std::function<void()>& timed)
{
    std::vector<double> micros;
    for (int i = 0; i < kRepeats; ++i) {
        before();
        const auto start = Clock::now();
        timed();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return summary(std::move(micros));
}

void expect(std::int32_t result, std::int32_t wanted, const std::string& command)
{
    if (result != wanted) {
        std::fprintf(stderr, "sound_bench: %s gave %d, not %d\n", command.c_str(), result, wanted);
        std::exit(1);
    }
}

void commandTimes(const std::filesystem::path& directory)
{
    const auto media = sound::openMixerOutput();
    std::printf("%-8s %-12s %12s %12s   (microseconds over %d repeats)\n", "sound", "case", "median", "max", kRepeats);
    for (const char* name : {OMIKUJI_DRAW_SOUND, OMIKUJI_STRIKE_SOUND}) {
        const std::string path = (directory / name).string();
        const std::string close = sound::command("close", path);
        const std::string play = sound::command("play", path);
        const auto send
            = [&](const std::string& command, std::int32_t wanted) { expect(media->send(command), wanted, command); };

        const Figures first = time([&] { media->send(close); },
            [&] {
                send(close, sound::kDeviceNotOpen);
                send(play, sound::kOk);
            });
        const Figures later = time([] {},
            [&] {
                send(close, sound::kOk);
                send(play, sound::kOk);
            });
        const Figures again = time([] {}, [&] { send(play, sound::kOk); });
        send(close, sound::kOk);

        std::printf("%-8s %-12s %12.1f %12.1f\n", name, "first press", first.median, first.max);
        std::printf("%-8s %-12s %12.1f %12.1f\n", name, "later press", later.median, later.max);
        std::printf("%-8s %-12s %12.1f %12.1f\n", name, "play alone", again.median, again.max);
    }
}

struct Usage {
    double cpuMs;
    long switches;
};

Usage usage()
{
    rusage u = {};
    getrusage(RUSAGE_SELF, &u);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms(u.ru_utime) + ms(u.ru_stime), u.ru_nvcsw + u.ru_nivcsw};
}

Usage rest(std::chrono::seconds length)
{
    const Usage before = usage();
    std::this_thread::sleep_for(length);
    const Usage after = usage();
    return {after.cpuMs - before.cpuMs, after.switches - before.switches};
}

// Waits until the mixer has closed the output (SDL_mixer counts its opens).
bool waitForTheOutputToClose(std::chrono::seconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void restCosts(const std::filesystem::path& directory, std::chrono::seconds length)
{
    const std::string s1 = (directory / OMIKUJI_DRAW_SOUND).string();
    const auto soundEnds = std::chrono::seconds(2);

    const auto media = sound::openMixerOutput();
    expect(media->send(sound::command("play", s1)), sound::kOk, "play");
    std::this_thread::sleep_for(soundEnds);
    if (!waitForTheOutputToClose(std::chrono::seconds(10))) {
        std::fprintf(stderr, "sound_bench: the output did not close at rest\n");
        std::exit(1);
    }
    const Usage asleep = rest(length);

    const auto count = static_cast<long>(length.count());
    std::printf("\nAt rest for %ld s after a sound       CPU time   context switches\n", count);
    std::printf("  output closed once idle         %8.1f ms %10ld\n", asleep.cpuMs, asleep.switches);
}

double untilHeard(const std::function<void()>& play)
{
    const Clock::time_point start = bench::armMixWatch();
    play();
    const double ms = bench::millisUntilHeard(start);
    if (ms < 0) {
        std::fprintf(stderr, "sound_bench: a sound never reached the output\n");
        std::exit(1);
    }
    return ms;
}

void printLatency(const char* what, const std::vector<double>& ms)
{
    const Figures f = summary(ms);
    const auto within = std::count_if(ms.begin(), ms.end(), [](double m) { return m <= kDisplayFrameMs; });
    std::printf("  %-34s %8.2f %8.2f   %3td of %zu\n", what, f.median, f.max, within, ms.size());
}

void latencies(const std::filesystem::path& directory, int runs)
{
    const std::string s1 = (directory / OMIKUJI_DRAW_SOUND).string();
    const std::string s2 = (directory / OMIKUJI_STRIKE_SOUND).string();
    // The hook stays set while the mixer opens and closes the output.
    Mix_SetPostMix(bench::watchMix, nullptr);

    // Plays land at different points of the output's buffer period.
    const auto pause = [](int i) { std::this_thread::sleep_for(std::chrono::microseconds(40'000 + 2'900 * (i % 8))); };
    std::vector<double> first, whileOpen, afterSleep;
    for (int run = 0; run < runs; ++run) {
        const auto media = sound::openMixerOutput(std::chrono::milliseconds(100));
        const auto send = [&](const std::string& command) { expect(media->send(command), sound::kOk, command); };
        // As the window does at start-up, before its first frame.
        media->send(sound::command("close", s1));
        media->send(sound::command("close", s2));
        first.push_back(untilHeard([&] { send(sound::command("play", s1)); }));
        for (int i = 0; i < 4; ++i) {
            pause(run + i);
            whileOpen.push_back(untilHeard([&] {
                send(sound::command("close", s1));
                send(sound::command("play", s1));
            }));
        }
        send(sound::command("close", s1));
        if (!waitForTheOutputToClose(std::chrono::seconds(10))) {
            std::fprintf(stderr, "sound_bench: the output did not close at rest\n");
            std::exit(1);
        }
        afterSleep.push_back(untilHeard([&] { send(sound::command("play", s1)); }));
        media->shutdown();
    }
    Mix_SetPostMix(nullptr, nullptr);

    std::printf(
        "\nFrom \"play\" to its first buffer leaving the mixer   median      max   within %.1f ms\n", kDisplayFrameMs);
    printLatency("first play of a run", first);
    printLatency("play while the output is open", whileOpen);
    printLatency("play after the output closed", afterSleep);
    std::vector<double> all = first;
    all.insert(all.end(), whileOpen.begin(), whileOpen.end());
    all.insert(all.end(), afterSleep.begin(), afterSleep.end());
    std::printf("slowest play to the output: %.2f ms of a %.1f ms display frame\n", summary(all).max, kDisplayFrameMs);
}

// first_play's line of figures for one case: load, send and heard, in ms.
std::array<double, 3> firstPlay(const std::string& program, const char* mode, const std::string& directory)
{
    const std::string text = test_support::outputOf({{program, mode, directory}});
    std::array<double, 3> figures{};
    if (std::sscanf(text.c_str(), "%lf %lf %lf", &figures[0], &figures[1], &figures[2]) != 3) {
        std::fprintf(stderr, "sound_bench: first_play %s printed no figures\n", mode);
        std::exit(1);
    }
    return figures;
}

void loaderLatencies(const std::filesystem::path& directory, int runs)
{
    const std::string program = test_support::besideThisProgram("first_play");
    const char* modes[] = {"prepared", "straight", "unprepared"};
    const char* names[] = {"after prepare(), module loaded", "straight after prepare()", "without prepare()"};
    std::vector<double> loads, sends[3], heard[3];
    // The cases take turns, run after run.
    for (int run = 0; run < runs; ++run) {
        for (int c = 0; c < 3; ++c) {
            const std::array<double, 3> f = firstPlay(program, modes[c], directory.string());
            if (c == 0)
                loads.push_back(f[0]);
            sends[c].push_back(f[1]);
            heard[c].push_back(f[2]);
        }
    }

    std::printf(
        "\nThe program's first play, through its loader (a fresh process each)   median      max   within %.1f ms\n",
        kDisplayFrameMs);
    for (int c = 0; c < 3; ++c)
        printLatency(names[c], heard[c]);
    std::printf("  of which the play's send:\n");
    for (int c = 0; c < 3; ++c)
        printLatency(names[c], sends[c]);
    const Figures load = summary(loads);
    std::printf("loading the audio module after prepare(): median %.2f ms, max %.2f ms\n", load.median, load.max);
    std::printf("first play after prepare() to the output: slowest %.2f ms of a %.1f ms display frame\n",
        summary(heard[0]).max, kDisplayFrameMs);
    std::printf("first play without prepare() to the output: median %.2f ms, slowest %.2f ms\n",
        summary(heard[2]).median, summary(heard[2]).max);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path directory
        = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(test_support::besideThisProgram(""));
    const std::chrono::seconds restLength(argc > 2 ? std::atoi(argv[2]) : 10);
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    commandTimes(directory);
    restCosts(directory, restLength);
    latencies(directory, runs);
    loaderLatencies(directory, runs);
    return 0;
}
