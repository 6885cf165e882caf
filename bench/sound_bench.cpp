// Times the sound commands of a press: "close" then "play" of the shipped
// sounds on SDL's dummy driver, which takes the output without a device.
//   first press   the device is not open: close fails, play decodes the file;
//   later press   the device is open and playing: close releases it, play
//                 decodes the file again;
//   play alone    play on an open device, which restarts the decoded sound.
// Usage: sound_bench [directory holding S1.wav and S2.wav]; by default the
// directory of this program.

#include "sound/media_commands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRepeats = 50;

using Clock = std::chrono::steady_clock;

struct Figures {
    double median;
    double max;
};

Figures time(const std::function<void()>& before, const std::function<void()>& timed)
{
    std::vector<double> micros;
    for (int i = 0; i < kRepeats; ++i) {
        before();
        const auto start = Clock::now();
        timed();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    return {micros[micros.size() / 2], micros.back()};
}

void expect(std::int32_t result, std::int32_t wanted, const std::string& command)
{
    if (result != wanted) {
        std::fprintf(stderr, "sound_bench: %s gave %d, not %d\n", command.c_str(), result, wanted);
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path directory =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::canonical("/proc/self/exe").parent_path();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto media = sound::openMixer();

    std::printf("%-8s %-12s %12s %12s   (microseconds over %d repeats)\n", "sound", "case", "median", "max", kRepeats);
    for (const char* name : {"S1.wav", "S2.wav"}) {
        const std::string path = (directory / name).string();
        const std::string close = sound::command("close", path);
        const std::string play = sound::command("play", path);
        const auto send = [&](const std::string& command, std::int32_t wanted) {
            expect(media->send(command), wanted, command);
        };

        const Figures first = time([&] { media->send(close); },
                                   [&] { send(close, sound::kDeviceNotOpen); send(play, sound::kOk); });
        const Figures later = time([] {}, [&] { send(close, sound::kOk); send(play, sound::kOk); });
        const Figures again = time([] {}, [&] { send(play, sound::kOk); });
        send(close, sound::kOk);

        std::printf("%-8s %-12s %12.1f %12.1f\n", name, "first press", first.median, first.max);
        std::printf("%-8s %-12s %12.1f %12.1f\n", name, "later press", later.median, later.max);
        std::printf("%-8s %-12s %12.1f %12.1f\n", name, "play alone", again.median, again.max);
    }
    return 0;
}
