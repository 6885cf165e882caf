// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The mixer on SDL's disk driver, which writes the mixed output stream to a
// file as raw 16-bit stereo frames at the pace of a real device. Test sounds
// are already in the output format, so one sound comes out bit for bit and
// two sounds come out as their exact sum.

#include "sound/command_parser.h"
#include "sound/mixer/mixer_media.h"
#include "tests/sound/wave_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

namespace {

using sound_test::ScopedEnv;
using sound_test::TempDir;
using sound_test::tone;
using Samples = std::vector<std::int16_t>;

constexpr std::size_t kStereo = sound::kOutputChannels;
constexpr int kRate = sound::kOutputRate;

// The output as signed sums, so that a known sound can be taken out of it.
using Mix = std::vector<int>;

Mix mixOf(const Samples& out) { return Mix(out.begin(), out.end()); }

std::optional<std::size_t> findStart(const Mix& out, const Samples& sound, std::size_t from);
Mix without(Mix rest, const Samples& sound, std::size_t at, std::size_t to = SIZE_MAX);

class DiskMixer : public testing::Test {
protected:
    std::string wave(const std::string& name, const Samples& samples, sound_test::WaveFormat format = {})
    {
        const std::string path = dir / name;
        sound_test::writeFile(path, sound_test::waveBytes(format, sound_test::pcm16(samples)));
        return path;
    }
    std::int32_t play(const std::string& path) { return media->send(sound::command("play", path)); }
    std::int32_t close(const std::string& path) { return media->send(sound::command("close", path)); }

    std::size_t framesWritten() const
    {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(outputFile, error);
        return error ? 0 : bytes / (kStereo * sizeof(std::int16_t));
    }

    // Lets the output run on for at least `frames` more frames.
    void runFor(std::size_t frames) const
    {
        const std::size_t target = framesWritten() + frames;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (framesWritten() < target) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the disk output stalled at " << framesWritten() << " frames";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Lets the output run until it holds the start of `sound` at or after
    // sample `from`, playing alone or over `under` played from `underAt`;
    // returns where. The output keeps its own pace, so a count of frames that
    // follows a play counts from here, not from the command: a loaded machine
    // may take a while to mix a sound in, and one played while the sounds that
    // waited for a late open still play starts as much later as they did.
    std::optional<std::size_t> runUntilItPlays(
        const Samples& sound, std::size_t from = 0, const Samples& under = {}, std::size_t underAt = 0) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (const auto at = findStart(without(mixOf(written()), under, underAt), sound, from))
                return at;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ADD_FAILURE() << "the sound did not reach the output";
        return std::nullopt;
    }

    // Plays the sound as a.wav and lets the output run on for 8,192 frames
    // once it plays, well short of its end; returns its path.
    std::string playForAWhile(const Samples& sound)
    {
        const std::string path = wave("a.wav", sound);
        EXPECT_EQ(play(path), sound::kOk);
        runUntilItPlays(sound);
        runFor(8192);
        return path;
    }

    // Every sample the output has written so far.
    Samples written() const
    {
        std::ifstream file(outputFile, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        Samples samples(bytes.size() / sizeof(std::int16_t));
        if (!samples.empty())
            std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
        return samples;
    }

    // Ends the output and returns every sample it wrote.
    Samples finish()
    {
        media->shutdown();
        return written();
    }

    TempDir dir;
    std::string outputFile = dir / "output.raw";
    ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv file{"SDL_DISKAUDIOFILE", outputFile};
    // A quarter of the real pace keeps the tests short; nothing here depends on
    // wall-clock time, only on how far the output has got.
    ScopedEnv pace{"SDL_DISKAUDIODELAY", "6"};
    std::unique_ptr<sound::MediaCommands> media = sound::openMixerOutput();
};

// The output less `sound` placed at `at`, as far as `sound` and `to` reach.
Mix without(Mix rest, const Samples& sound, std::size_t at, std::size_t to)
{
    for (std::size_t i = 0; i < sound.size() && at + i < std::min(to, rest.size()); ++i)
        rest[at + i] -= sound[i];
    return rest;
}

// Where, at or after sample `from`, the output holds the start of `sound`.
std::optional<std::size_t> findStart(const Mix& out, const Samples& sound, std::size_t from)
{
    const std::size_t probe = std::min<std::size_t>(sound.size(), 512 * kStereo);
    for (std::size_t at = from - from % kStereo; at + probe <= out.size(); at += kStereo) {
        if (std::equal(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(probe),
                out.begin() + static_cast<std::ptrdiff_t>(at)))
            return at;
    }
    return std::nullopt;
}

// How many samples of `sound`, from its beginning, the output holds at `at`.
std::size_t matching(const Mix& out, std::size_t at, const Samples& sound)
{
    std::size_t n = 0;
    while (n < sound.size() && at + n < out.size() && out[at + n] == sound[n])
        ++n;
    return n;
}

// A run of `sound` in the output: where it starts, at or after `from`, and how
// many of its samples follow from there.
struct Run {
    std::size_t at, length;
};

std::optional<Run> runOf(const Mix& out, const Samples& sound, std::size_t from)
{
    const auto at = findStart(out, sound, from);
    if (!at)
        return std::nullopt;
    return Run{*at, matching(out, *at, sound)};
}

// The first non-zero sample in [from, to), or `to` if there is none.
std::size_t firstSound(const Mix& out, std::size_t from, std::size_t to)
{
    to = std::min(to, out.size());
    while (from < to && out[from] == 0)
        ++from;
    return from;
}

// Checks that the output is `sound` at `at` and silent elsewhere in [from, to).
void expectOnly(const Mix& out, const Samples& sound, std::size_t at, std::size_t from, std::size_t to)
{
    ASSERT_LE(to, out.size());
    std::size_t wrong = 0;
    for (std::size_t i = from; i < to; ++i) {
        const int expected = (i >= at && i - at < sound.size()) ? sound[i - at] : 0;
        wrong += out[i] != expected;
    }
    EXPECT_EQ(wrong, 0u) << "samples in [" << from << ", " << to << ") that are not the expected mix";
}

Samples seconds(double length, std::vector<double> frequencies)
{
    return tone(static_cast<int>(length * kRate), std::move(frequencies), 6000);
}

TEST_F(DiskMixer, PlaysTheWholeSoundOnceThenFallsSilent)
{
    const Samples sound = seconds(0.5, {440.3, 660.7});
    const std::string path = wave("a.wav", sound);

    EXPECT_EQ(play(path), sound::kOk);
    runFor(sound.size() / kStereo + 8192);
    const Mix out = mixOf(finish());

    const auto start = findStart(out, sound, 0);
    ASSERT_TRUE(start) << "the sound never reached the output";
    EXPECT_EQ(firstSound(out, 0, *start), *start) << "something was heard before the sound";
    EXPECT_EQ(matching(out, *start, sound), sound.size()) << "the sound did not come out whole";
    const std::size_t end = *start + sound.size();
    ASSERT_GT(out.size(), end + 4096 * kStereo);
    EXPECT_EQ(firstSound(out, end, out.size()), out.size()) << "the sound went on or repeated";
}

TEST_F(DiskMixer, CloseSilencesThePlayingSound)
{
    const Samples sound = seconds(3, {440.3, 660.7});
    const std::string path = playForAWhile(sound);
    EXPECT_EQ(close(path), sound::kOk);
    runFor(8192);
    const Mix out = mixOf(finish());

    const auto heard = runOf(out, sound, 0);
    ASSERT_TRUE(heard);
    EXPECT_GE(heard->length, 4096 * kStereo) << "the sound stopped before it was closed";
    EXPECT_LT(heard->length, sound.size()) << "close did not stop the sound";
    const std::size_t cut = heard->at + heard->length;
    ASSERT_GT(out.size(), cut + 4096 * kStereo);
    EXPECT_EQ(firstSound(out, cut, out.size()), out.size()) << "the output did not fall silent after close";
    EXPECT_EQ(close(path), sound::kNoAudioOutput);
}

struct Restart {
    const char* name;
    bool closeFirst;
};

std::ostream& operator<<(std::ostream& out, const Restart& r) { return out << r.name; }

class DiskMixerRestart : public DiskMixer, public testing::WithParamInterface<Restart> { };

TEST_P(DiskMixerRestart, StartsTheSoundAgainFromItsBeginning)
{
    const Samples sound = seconds(3, {440.3, 660.7});
    const std::string path = playForAWhile(sound);
    if (GetParam().closeFirst) {
        EXPECT_EQ(close(path), sound::kOk);
    }
    EXPECT_EQ(play(path), sound::kOk);
    const auto playing = runUntilItPlays(sound);
    ASSERT_TRUE(playing);
    runUntilItPlays(sound, *playing + kStereo);
    runFor(8192);
    const Mix out = mixOf(finish());

    const auto first = runOf(out, sound, 0);
    ASSERT_TRUE(first);
    EXPECT_LT(first->length, sound.size());
    const std::size_t cut = first->at + first->length;

    const auto second = findStart(out, sound, first->at + kStereo);
    ASSERT_TRUE(second) << "the sound did not start again from its beginning";
    EXPECT_GE(*second, cut) << "the first run was disturbed before the restart";
    EXPECT_EQ(firstSound(out, cut, *second), *second) << "the first run went on after the restart";
    const std::size_t secondHeard = matching(out, *second, sound);
    EXPECT_GE(secondHeard, 4096 * kStereo);
    EXPECT_EQ(firstSound(out, *second + secondHeard, out.size()), out.size()) << "a second copy played on";
}

INSTANTIATE_TEST_SUITE_P(Restarts, DiskMixerRestart,
    testing::Values(Restart{"CloseThenPlay", true}, Restart{"PlayWhilePlaying", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiskMixer, TwoDevicesPlayOverEachOther)
{
    const Samples longer = seconds(3, {440.3, 660.7});
    const Samples shorter = seconds(0.6, {523.9, 784.1});
    const std::string a = wave("a.wav", longer);
    const std::string b = wave("b.wav", shorter);

    EXPECT_EQ(play(a), sound::kOk);
    const auto playing = runUntilItPlays(longer);
    ASSERT_TRUE(playing);
    runFor(8192);
    EXPECT_EQ(play(b), sound::kOk);
    runUntilItPlays(shorter, *playing + kStereo, longer, *playing);
    runFor(shorter.size() / kStereo + 8192);
    const Mix out = mixOf(finish());

    const auto startA = findStart(out, longer, 0);
    ASSERT_TRUE(startA);
    const std::size_t endA = *startA + longer.size();
    const Mix rest = without(out, longer, *startA, endA);
    const auto startB = findStart(rest, shorter, *startA + kStereo);
    ASSERT_TRUE(startB) << "the second sound is not in the mix";
    const std::size_t checked = *startB + shorter.size() + 2048 * kStereo;
    ASSERT_LT(checked, endA);
    expectOnly(rest, shorter, *startB, 0, checked);
}

TEST_F(DiskMixer, ClosingOneDeviceLeavesTheOtherPlaying)
{
    const Samples first = seconds(3, {440.3, 660.7});
    const Samples second = seconds(3, {523.9, 784.1});
    const Samples third = seconds(0.5, {301.7, 997.3});
    const std::string a = wave("a.wav", first);
    const std::string b = wave("b.wav", second);
    const std::string c = wave("c.wav", third);

    EXPECT_EQ(play(a), sound::kOk);
    const auto playing = runUntilItPlays(first);
    ASSERT_TRUE(playing);
    runFor(4096);
    EXPECT_EQ(play(b), sound::kOk);
    const auto playingToo = runUntilItPlays(second, *playing + kStereo, first, *playing);
    ASSERT_TRUE(playingToo);
    runFor(4096);
    EXPECT_EQ(close(a), sound::kOk);
    // The channel that the first device gave up goes to the next one to open.
    EXPECT_EQ(play(c), sound::kOk);
    runUntilItPlays(third, *playingToo + kStereo, second, *playingToo);
    runFor(third.size() / kStereo + 8192);
    const Mix out = mixOf(finish());

    const auto startA = findStart(out, first, 0);
    ASSERT_TRUE(startA);
    const auto startB = findStart(without(out, first, *startA, out.size()), second, *startA + kStereo);
    ASSERT_TRUE(startB);
    const std::size_t endB = *startB + second.size();
    // Without the second sound, what is left is the first until its close and
    // then the third alone: the second was neither cut nor restarted.
    const Mix rest = without(out, second, *startB, endB);
    const auto startC = findStart(rest, third, *startB + kStereo);
    ASSERT_TRUE(startC) << "the third sound is not in the mix";
    const std::size_t heardA = matching(rest, *startA, first);
    EXPECT_LE(*startA + heardA, *startC) << "the first sound went on after its close";
    const std::size_t checked = *startC + third.size() + 2048 * kStereo;
    ASSERT_LT(checked, endB);
    expectOnly(rest, third, *startC, *startA + heardA, checked);
}

// The window closes a device before every play, so each press reads the file
// anew: a sound replaced while the program runs plays as it is now, whether
// the new file was renamed over the old or the old was written over.
TEST_F(DiskMixer, AReopenedDevicePlaysWhatItsFileHoldsNow)
{
    const Samples first = seconds(3, {440.3, 660.7});
    const Samples renamed = seconds(3, {523.9, 784.1});
    const Samples rewritten = seconds(0.5, {301.7, 997.3});
    const std::string path = wave("S1.wav", first);

    EXPECT_EQ(play(path), sound::kOk);
    runUntilItPlays(first);
    runFor(4096);
    EXPECT_EQ(close(path), sound::kOk);
    std::filesystem::rename(wave("S1.wav.new", renamed), path);
    EXPECT_EQ(play(path), sound::kOk);
    runUntilItPlays(renamed);
    runFor(4096);
    EXPECT_EQ(close(path), sound::kOk);
    wave("S1.wav", rewritten);
    EXPECT_EQ(play(path), sound::kOk);
    runUntilItPlays(rewritten);
    runFor(rewritten.size() / kStereo + 8192);
    const Mix out = mixOf(finish());

    const auto startFirst = findStart(out, first, 0);
    ASSERT_TRUE(startFirst);
    const auto startRenamed = findStart(out, renamed, *startFirst + matching(out, *startFirst, first));
    ASSERT_TRUE(startRenamed) << "the renamed file did not play";
    const auto startRewritten = findStart(out, rewritten, *startRenamed + matching(out, *startRenamed, renamed));
    ASSERT_TRUE(startRewritten) << "the rewritten file did not play";
    EXPECT_EQ(matching(out, *startRewritten, rewritten), rewritten.size());
    EXPECT_EQ(firstSound(out, *startRewritten + rewritten.size(), out.size()), out.size());
}

// The output closes when nothing plays and opens again at the next "play" (SDL
// then writes a new output file): the sound is whole from its first sample.
TEST_F(DiskMixer, PlaysWholeAfterTheOutputClosedAtRest)
{
    media.reset();
    media = sound::openMixerOutput(std::chrono::milliseconds(20));
    const Samples sound = seconds(0.2, {440.3, 660.7});
    const std::string path = wave("a.wav", sound);

    EXPECT_EQ(play(path), sound::kOk);
    ASSERT_TRUE(sound_test::sdlAudioThreadsBecome(1));
    ASSERT_TRUE(sound_test::sdlAudioThreadsBecome(0)) << "the output stayed open at rest";
    EXPECT_EQ(play(path), sound::kOk);
    // The output reopens, and starts its file afresh, on the mixer's thread.
    ASSERT_TRUE(sound_test::sdlAudioThreadsBecome(1)) << "the output did not reopen";
    // Closing at rest again is what says the sound is over. A count of frames
    // past its end would not do: how far the device runs on before it closes
    // is SDL's, and SDL 3 writes less of it than SDL 2 did.
    ASSERT_TRUE(sound_test::sdlAudioThreadsBecome(0)) << "the output stayed open after the sound";
    const Mix out = mixOf(finish());

    const auto start = findStart(out, sound, 0);
    ASSERT_TRUE(start);
    EXPECT_EQ(firstSound(out, 0, *start), *start);
    EXPECT_EQ(matching(out, *start, sound), sound.size());
}

struct BrokenFile {
    const char* name;
    std::string bytes;  // written as the file's contents unless `kind` says otherwise
    enum Kind { kFile, kMissing, kDirectory } kind = kFile;
    bool mayPlay = false;
};

std::string cutWave()
{
    // Claims a second of silence but holds 1,000 frames of it.
    std::string whole = sound_test::waveBytes({}, std::string(44100 * 4, '\0'));
    return whole.substr(0, 44 + 4000);
}

std::string withFormatTag(unsigned tag, unsigned channels)
{
    std::string wave = sound_test::waveBytes({}, std::string(4000, '\0'));
    wave[20] = static_cast<char>(tag & 0xFF);
    wave[21] = static_cast<char>(tag >> 8);
    wave[22] = static_cast<char>(channels);
    return wave;
}

TEST_F(DiskMixer, BrokenFilesFailQuietlyAndLeaveOtherDevicesAlone)
{
    const Samples sound = seconds(3, {440.3, 660.7});
    const std::string good = wave("good.wav", sound);
    const std::vector<BrokenFile> broken = {
        {"missing.wav", "", BrokenFile::kMissing},
        {"folder.wav", "", BrokenFile::kDirectory},
        {"empty.wav", ""},
        {"text.wav", "This is not a sound.\n"},
        {"header-cut.wav", sound_test::waveBytes({}, std::string(4000, '\0')).substr(0, 30)},
        {"riff-only.wav", "RIFF\x04\0\0\0WAVE"},
        {"unknown-format.wav", withFormatTag(0x1234, 2)},
        {"no-channels.wav", withFormatTag(1, 0)},
        // Whether the readable part of a cut-off wave plays is the decoder's
        // choice; it is silence, so it cannot disturb the other sound.
        {"data-cut.wav", cutWave(), BrokenFile::kFile, true},
    };

    EXPECT_EQ(play(good), sound::kOk);
    runFor(4096);
    for (const BrokenFile& b : broken) {
        SCOPED_TRACE(b.name);
        const std::string path = dir / b.name;
        if (b.kind == BrokenFile::kFile)
            sound_test::writeFile(path, b.bytes);
        else if (b.kind == BrokenFile::kDirectory)
            std::filesystem::create_directory(path);
        const std::int32_t played = play(path);
        if (b.mayPlay && played == sound::kOk) {
            EXPECT_EQ(close(path), sound::kOk);
        } else {
            EXPECT_EQ(played, sound::kCannotOpenFile);
            EXPECT_EQ(close(path), sound::kDeviceNotOpen) << "a failed play left a device open";
        }
    }
    runFor(4096);
    EXPECT_EQ(close(good), sound::kOk);
    const Mix out = mixOf(finish());

    const auto start = findStart(out, sound, 0);
    ASSERT_TRUE(start);
    const std::size_t heard = matching(out, *start, sound);
    EXPECT_GE(heard, 6000 * kStereo) << "the good sound was cut off or disturbed";
    EXPECT_EQ(firstSound(out, *start + heard, out.size()), out.size());
}

struct OtherFormat {
    const char* name;
    sound_test::WaveFormat format;
};

std::ostream& operator<<(std::ostream& out, const OtherFormat& f) { return out << f.name; }

class DiskMixerFormats : public DiskMixer, public testing::WithParamInterface<OtherFormat> { };

// A wave file in another format is converted to the output's and plays for
// its own length on both sides.
TEST_P(DiskMixerFormats, PlayAtTheirOwnLength)
{
    const sound_test::WaveFormat format = GetParam().format;
    const int frames = format.rate / 4;
    std::vector<double> frequencies(static_cast<std::size_t>(format.channels), 440.0);
    const Samples samples = tone(frames, frequencies, 24000, format.rate);
    std::string data;
    if (format.bits == 8) {
        for (std::int16_t s : samples)
            data.push_back(static_cast<char>(128 + s / 256));
    } else {
        data = sound_test::pcm16(samples);
    }
    const std::string path = dir / "other.wav";
    sound_test::writeFile(path, sound_test::waveBytes(format, data));

    EXPECT_EQ(play(path), sound::kOk);
    runFor(kRate / 4 + 8192);
    const Mix out = mixOf(finish());

    std::size_t first = out.size(), last = 0;
    int peak = 0;
    std::size_t unequal = 0;
    for (std::size_t i = 0; i + 1 < out.size(); i += kStereo) {
        if (out[i] != 0 || out[i + 1] != 0) {
            first = std::min(first, i / kStereo);
            last = i / kStereo;
        }
        peak = std::max({peak, std::abs(out[i]), std::abs(out[i + 1])});
        unequal += out[i] != out[i + 1];
    }
    ASSERT_LT(first, out.size()) << "nothing was heard";
    const double heard = static_cast<double>(last - first + 1) / kRate;
    EXPECT_NEAR(heard, 0.25, 0.01);
    EXPECT_GT(peak, 12000);
    EXPECT_EQ(unequal, 0u) << "one source channel should sound the same on both sides";
}

INSTANTIATE_TEST_SUITE_P(Formats, DiskMixerFormats,
    testing::Values(OtherFormat{"Unsigned8Bit48kMono", {48000, 1, 8}}, OtherFormat{"Pcm16Bit22kMono", {22050, 1, 16}},
        OtherFormat{"Pcm16Bit48kMono", {48000, 1, 16}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
