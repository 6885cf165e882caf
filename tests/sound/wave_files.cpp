// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/sound/wave_files.h"

#include "sound/command_parser.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace sound_test {
namespace {

// Makes sound files for the tests and watches what SDL does in this process. Samples from tone()
// go through pcm16() into little-endian bytes, waveBytes() puts a 44-byte header before them, and
// writeFile() stores the result. The other helpers read /proc for SDL's threads and mapped
// libraries, or poll with a deadline, since loading and audio threads run beside the test.
void put16(std::string& out, unsigned value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// Low half first, so 0x12345678 is written as 78 56 34 12.
void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

}  // namespace

// Gives one channel per frequency, interleaved frame by frame: 2205 frames of two tones make 4410
// samples. `amplitude` must stay within 32767 for the cast to fit.
std::vector<std::int16_t> tone(int frames, std::vector<double> frequencies, double amplitude, int rate)
{
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(frames) * frequencies.size());
    for (int i = 0; i < frames; ++i) {
        // Rises from 0.6 of the amplitude towards all of it, so the sound's start and end differ.
        const double swell = amplitude * (0.6 + 0.4 * i / frames);
        for (double frequency : frequencies) {
            // Starting at 1 radian makes the first sample nonzero: 6000 * 0.6 * sin(1) rounds to
            // 3029.
            const double phase = 1.0 + 2.0 * std::numbers::pi * frequency * i / rate;
            samples.push_back(static_cast<std::int16_t>(std::lround(swell * std::sin(phase))));
        }
    }
    return samples;
}

std::string pcm16(const std::vector<std::int16_t>& samples)
{
    std::string out;
    out.reserve(samples.size() * 2);
    for (std::int16_t s : samples)
        put16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::string waveBytes(const WaveFormat& format, const std::string& data)
{
    const unsigned blockAlign = static_cast<unsigned>(format.channels * format.bits / 8);
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    put32(out, static_cast<std::uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // integer PCM
    put16(out, static_cast<unsigned>(format.channels));
    put32(out, static_cast<std::uint32_t>(format.rate));
    put32(out, static_cast<std::uint32_t>(format.rate) * blockAlign);
    put16(out, blockAlign);
    put16(out, static_cast<unsigned>(format.bits));
    out += "data";
    put32(out, static_cast<std::uint32_t>(data.size()));
    out += data;
    return out;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

int sdlAudioThreads()
{
    int count = 0;
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr)
        throw std::runtime_error("cannot list this process's threads");
    while (const dirent* task = readdir(tasks)) {
        std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
        std::string name;
        // A thread that ends after being listed has no name to read and counts as 0.
        count += std::getline(comm, name) && name.starts_with("SDLAudio");
    }
    closedir(tasks);
    return count;
}

bool sdlAudioThreadsBecome(int count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (sdlAudioThreads() != count) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The pattern also matches libraries whose names continue after libSDL2, such as SDL2_mixer's.
bool sdlLoaded()
{
    std::ifstream maps("/proc/self/maps");
    if (!maps)
        throw std::runtime_error("cannot read this process's mappings");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/libSDL2") != std::string::npos)
            return true;
    }
    return false;
}

// While the output loads, a play is kept and answers kOk; any other answer for this missing file
// means the load has ended, well or badly. A return of kOk means 10 s passed without that.
std::int32_t loadEnds(sound::MediaCommands& media)
{
    const std::string missing = (std::filesystem::temp_directory_path() / "omikuji-no-such-sound.wav").string();
    std::int32_t result = sound::kOk;
    for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        result == sound::kOk && std::chrono::steady_clock::now() < giveUp;) {
        result = media.send(sound::command("play", missing));
        if (result == sound::kOk) {
            // Drops the kept play, so that repeated tries leave none waiting for the output.
            media.send(sound::command("close", missing));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return result;
}

// The mapping can appear before the load is complete, so true does not mean that the output is
// open.
bool sdlLoadedSoon()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!sdlLoaded()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace sound_test
