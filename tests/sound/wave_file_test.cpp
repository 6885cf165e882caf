// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// What the devices' loader reads and which sounds it takes, apart from the
// output: the size and length limits, and the conversion to the output's
// format.

#include "sound/mixer/mixer_media.h"
#include "sound/mixer/wave_file.h"
#include "tests/sound/wave_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

using sound_test::waveBytes;

std::span<const std::uint8_t> asBytes(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

void makeSparseFile(const std::string& path, std::size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
}

TEST(ReadSoundFile, ReadsRegularFilesUpToTheLimitWhole)
{
    sound_test::TempDir dir;
    const std::string small = dir / "small.wav";
    sound_test::writeFile(small, "RIFF and so on");
    const auto read = sound::readSoundFile(small);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->begin(), read->end()), "RIFF and so on");

    const std::string largest = dir / "largest.wav";
    makeSparseFile(largest, sound::kLargestWaveFile);
    const auto whole = sound::readSoundFile(largest);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), sound::kLargestWaveFile);

    makeSparseFile(largest, sound::kLargestWaveFile + 1);
    EXPECT_FALSE(sound::readSoundFile(largest));
}

struct Decoding {
    const char* what;
    std::string bytes;
    double seconds;  // of the decoded sound; negative: refused
};

std::ostream& operator<<(std::ostream& out, const Decoding& d) { return out << d.what; }

std::string frames(int count, int frameBytes, char value = '\x11')
{
    return std::string(static_cast<std::size_t>(count * frameBytes), value);
}

// A wave whose chunk `id` claims `size` bytes, whatever follows it.
std::string claiming(std::string wave, const std::string& id, std::uint32_t size)
{
    const std::size_t at = wave.find(id, 12);
    for (int i = 0; i < 4; ++i)
        wave[at + 4 + static_cast<std::size_t>(i)] = static_cast<char>(size >> (8 * i));
    return wave;
}

class DecodeWave : public testing::TestWithParam<Decoding> { };

TEST_P(DecodeWave, TakesSoundsUpToTheLongestInTheOutputFormat)
{
    const Decoding& d = GetParam();
    const auto decoded = sound::decodeWave(asBytes(d.bytes));
    if (d.seconds < 0) {
        EXPECT_FALSE(decoded);
        return;
    }
    ASSERT_TRUE(decoded);
    const double seconds = static_cast<double>(decoded->size) / (sound::kOutputRate * sound::kOutputFrameBytes);
    EXPECT_NEAR(seconds, d.seconds, 0.001);
    EXPECT_EQ(decoded->size % sound::kOutputFrameBytes, 0u);
}

INSTANTIATE_TEST_SUITE_P(Limits, DecodeWave,
    testing::Values(
        // The largest file the reader takes, whole.
        Decoding{"30 s of 48 kHz stereo", waveBytes({48000, 2, 16}, frames(48000 * 30, 4)), 30},
        Decoding{"30 s of 44.1 kHz stereo, as the output", waveBytes({44100, 2, 16}, frames(44100 * 30, 4)), 30},
        Decoding{"30.1 s of 22.05 kHz mono", waveBytes({22050, 1, 16}, frames(22050 * 301 / 10, 2)), -1},
        // A handful of frames that claim to last for minutes.
        Decoding{"70 frames at 2 Hz", waveBytes({2, 1, 16}, frames(70, 2)), -1},
        Decoding{"a quarter second at 8 kHz, 8-bit", waveBytes({8000, 1, 8}, frames(2000, 1, '\x90')), 0.25},
        Decoding{"no frames", waveBytes({}, ""), -1},
        // Found by the fuzzer: SDL allocates what a chunk claims before it
        // reads it, so 105 bytes took a gigabyte.
        Decoding{"a data chunk claiming a gigabyte",
            claiming(waveBytes({8000, 1, 8}, frames(40, 1)), "data", 0x41570000), -1},
        Decoding{"a format chunk claiming a gigabyte",
            claiming(waveBytes({8000, 1, 8}, frames(40, 1)), "fmt ", 0x41570000), -1},
        Decoding{"a data chunk claiming one byte too many",
            claiming(waveBytes({8000, 1, 8}, frames(40, 1)), "data", 41), -1},
        Decoding{"no wave", std::string(4096, 'x'), -1}, Decoding{"nothing", "", -1}),
    [](const auto& info) {
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
