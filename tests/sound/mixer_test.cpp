// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The mixer's command results on SDL's dummy driver, which consumes the output
// without playing it anywhere.

#include "omikuji/facts.h"
#include "sound/command_parser.h"
#include "sound/mixer/mixer_media.h"
#include "sound/mixer/wave_file.h"
#include "tests/sound/wave_files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using sound_test::ScopedEnv;
using sound_test::TempDir;

// Runs the real mixer from sound::openMixerOutput() on SDL's dummy driver and checks the result
// code of each command sent to it. The fixture gives each test a temporary folder, the driver
// setting and a fresh mixer; wave() writes a short two-tone file there, and play() and close()
// send commands naming it by path. A path that has played stays open as a device until its close,
// so many tests use a second close, or one after a failed play, to show that nothing was left
// open. The later tests put unusable files at the path, then check the shipped sounds.
class DummyMixer : public testing::Test {
protected:
    std::string wave(const std::string& path)
    {
        sound_test::writeFile(
            path, sound_test::waveBytes({}, sound_test::pcm16(sound_test::tone(2205, {440, 660}, 6000))));
        return path;
    }
    std::int32_t play(const std::string& path) { return media->send(sound::command("play", path)); }
    std::int32_t close(const std::string& path) { return media->send(sound::command("close", path)); }

    TempDir dir;
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    // Declared last, so the driver is already set when the mixer opens, and the mixer is destroyed
    // before the setting and the folder go.
    std::unique_ptr<sound::MediaCommands> media = sound::openMixerOutput();
};

TEST_F(DummyMixer, AnswersEachCommandOfALifecycle)
{
    const std::string s1 = wave(dir / "S1.wav");
    const std::string s2 = wave(dir / "S2.wav");
    const std::string missing = dir / "missing.wav";
    struct Step {
        std::string command;
        std::int32_t result;
    };
    // The steps share one mixer, so order matters. Two plays of s1 need a single close, which
    // shows that a second play reuses the path's device. The refused commands near the end must
    // open nothing, which the close of s1 after them confirms.
    const Step steps[] = {
        {sound::command("close", s1), sound::kDeviceNotOpen},
        {sound::command("close", s2), sound::kDeviceNotOpen},
        {sound::command("play", s1), sound::kOk},
        {sound::command("play", s1), sound::kOk},
        {sound::command("play", s2), sound::kOk},
        {sound::command("close", s1), sound::kOk},
        {sound::command("close", s1), sound::kDeviceNotOpen},
        {sound::command("close", s2), sound::kOk},
        {sound::command("play", missing), sound::kCannotOpenFile},
        {sound::command("close", missing), sound::kDeviceNotOpen},
        {sound::command("stop", s1), sound::kUnknownCommand},
        {sound::command("play", s1) + " wait", sound::kBadSyntax},
        {"play " + s1, sound::kBadSyntax},
        {sound::command("close", s1), sound::kDeviceNotOpen},
        {sound::command("play", s1), sound::kOk},
        {sound::command("close", s1), sound::kOk},
    };
    for (const Step& step : steps)
        EXPECT_EQ(media->send(step.command), step.result) << step.command;
}

// The path reaches the file system byte for byte, whatever it holds.
TEST_F(DummyMixer, OpensFilesWithAwkwardNames)
{
    const std::string names[] = {
        "S1 wait.wav",
        "notify",
        "a;b; close c.wav",
        " leading and trailing ",
        "おみくじ 抽選.wav",
        "\xe3\x81\x8c.wav",  // が, composed
        "back\\slash 'quoted'.wav",
        "\"double quoted\".wav",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = wave(dir / name);
        EXPECT_EQ(play(path), sound::kOk);
        EXPECT_EQ(close(path), sound::kOk);
    }
    // The same kana decomposed names a different file, which does not exist.
    EXPECT_EQ(play(dir / "\xe3\x81\x8b\xe3\x82\x99.wav"), sound::kCannotOpenFile);
}

TEST_F(DummyMixer, PathsWithQuotesOpenTheirOwnFileAndNoOther)
{
    // Files that a lenient reading of the quoted command would open instead.
    const std::string shorter = wave(dir / "x");
    // Each name tries to end the quoted path early. Pasted unescaped into a command, `x" wait`
    // would read as the file `x` followed by a flag, and `x` does exist.
    for (const char* name : {"x\" wait", "x\"", "\"x", "x\\\" notify"}) {
        SCOPED_TRACE(name);
        const std::string path = wave(dir / name);
        EXPECT_EQ(play(path), sound::kOk);
        EXPECT_EQ(close(path), sound::kOk);
    }
    // Nothing in this test plays `x` on purpose, so its device can be open only if a quoted name
    // was misread.
    EXPECT_EQ(close(shorter), sound::kDeviceNotOpen) << "a command opened a different file";
}

// SDL_mixer starts with 8 channels, and 20 sounds exceed that. The closes wait for a second loop
// so that all 20 devices are open together.
TEST_F(DummyMixer, OpensMoreDevicesThanTheMixersDefaultChannels)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 20; ++i) {
        paths.push_back(wave(dir / ("s" + std::to_string(i) + ".wav")));
        EXPECT_EQ(play(paths.back()), sound::kOk) << i;
    }
    for (const std::string& path : paths)
        EXPECT_EQ(close(path), sound::kOk) << path;
}

TEST_F(DummyMixer, ShutdownEndsEveryCommandAndCanBeRepeated)
{
    const std::string s1 = wave(dir / "S1.wav");
    ASSERT_EQ(play(s1), sound::kOk);
    media->shutdown();
    // Checked at once, without polling: shutdown() may return only after the audio thread has
    // ended.
    EXPECT_EQ(sound_test::sdlAudioThreads(), 0) << "the output was left open";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL's audio was left running";
    EXPECT_EQ(close(s1), sound::kNoAudioOutput);
    EXPECT_EQ(play(s1), sound::kNoAudioOutput);
    // After shutdown the missing output outranks the syntax check, so even a malformed command
    // gets kNoAudioOutput.
    EXPECT_EQ(media->send("nonsense"), sound::kNoAudioOutput);
    media->shutdown();
    EXPECT_EQ(play(s1), sound::kNoAudioOutput);

    // The output is free again for a new mixer.
    media = sound::openMixerOutput();
    // The assignment opens the new mixer before it destroys the old one. This play therefore also
    // shows that destroying a mixer already shut down leaves its successor's output open.
    EXPECT_EQ(play(s1), sound::kOk);
    EXPECT_EQ(close(s1), sound::kOk);
}

TEST_F(DummyMixer, SecondMixerWhileTheFirstLivesHasNoOutput)
{
    const std::string s1 = wave(dir / "S1.wav");
    {
        // Scoped, so that the second mixer is destroyed while the first still has s1 open.
        const auto second = sound::openMixerOutput();
        EXPECT_EQ(second->send(sound::command("play", s1)), sound::kNoAudioOutput);
        EXPECT_EQ(play(s1), sound::kOk);
    }
    // Ending the second mixer must leave the first one's output alone.
    EXPECT_EQ(close(s1), sound::kOk);
    EXPECT_EQ(play(s1), sound::kOk);
}

// Ending the program on SIGINT or SIGTERM stays the program's business, also
// once SDL's audio is running.
TEST_F(DummyMixer, LeavesTheTerminationSignalsAlone)
{
    // The play comes first because SDL can install its own handlers for these signals when it
    // starts.
    ASSERT_EQ(play(wave(dir / "S1.wav")), sound::kOk);
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action = {};
        // A null new action only reads the current one, so the check itself changes nothing.
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

// Puts something other than a sound file at `path`.
using Maker = std::function<void(const std::string& path)>;

// `what` labels the case in failure messages; `make` must find its path free, since mkfifo, bind
// and the symlink calls fail on an existing name.
struct NotASoundFile {
    const char* what;
    Maker make;
};

void makeFifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }

// ftruncate extends the file without writing data, so even the 500 MB case is made instantly. It
// reads back as zeros.
void makeSparseFile(const std::string& path, off_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(ftruncate(fd, size), 0);
    ::close(fd);
}

void makeSocket(const std::string& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // Strictly less, because path.copy() adds no terminator: the zeroed address must keep at least
    // one zero byte after the path.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);  // the socket file stays
}

const NotASoundFile kNotSoundFiles[] = {
    // Opening a FIFO for reading waits for a writer, and there is none.
    {"a FIFO", makeFifo},
    // A read that never ends.
    {"a link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
    // Reads for seconds and takes half a gigabyte.
    {"a 500 MB file", [](const std::string& p) { makeSparseFile(p, off_t{500} << 20); }},
    {"one byte over the size limit",
        [](const std::string& p) { makeSparseFile(p, static_cast<off_t>(sound::kLargestWaveFile) + 1); }},
    {"a socket", makeSocket},
    {"a link to itself", [](const std::string& p) { std::filesystem::create_symlink(p, p); }},
    {"a dangling link", [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); }},
};

// Whatever stands at the path, a press's "play" answers at once and quietly,
// and the next good sound plays.
TEST_F(DummyMixer, PlayRefusesAtOnceWhatIsNoRegularFileOfSaneSize)
{
    // The good sound is open at the start of each round. Every round closes it and plays it again,
    // which shows that the refused file disturbed neither the open device nor the next play.
    const std::string good = wave(dir / "good.wav");
    ASSERT_EQ(play(good), sound::kOk);
    sound_test::StderrCapture stderrCapture;
    for (std::size_t i = 0; i < std::size(kNotSoundFiles); ++i) {
        const NotASoundFile& c = kNotSoundFiles[i];
        SCOPED_TRACE(c.what);
        // A folder for each case lets all of them use the same file name, S1.wav, without one
        // maker meeting what another left.
        std::filesystem::create_directory(dir / std::to_string(i));
        const std::string path = dir / (std::to_string(i) + "/S1.wav");
        c.make(path);

        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(play(path), sound::kCannotOpenFile);
        // Catches a play that does get refused, but only after blocking or reading for a while.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "the play waited on the file";
        EXPECT_EQ(close(path), sound::kDeviceNotOpen) << "a failed play left a device open";
        EXPECT_EQ(close(good), sound::kOk);
        EXPECT_EQ(play(good), sound::kOk);
    }
    EXPECT_EQ(stderrCapture.text(), "");
}

// A closed device reopens from what its path holds by then: a sound that
// was replaced plays as it is now, and one that became unusable fails quietly
// until a good file is back.
TEST_F(DummyMixer, ReopensFromWhatThePathHoldsNow)
{
    const std::string path = wave(dir / "S1.wav");
    const std::string spare = dir / "spare";
    // The replacement is made aside and then renamed, which frees `spare` for the next maker. The
    // old entry goes first, with remove_all, because it may be a directory, which a rename could
    // not replace with a file.
    const auto swapIn = [&](const Maker& make) {
        make(spare);
        std::filesystem::remove_all(path);
        std::filesystem::rename(spare, path);
    };
    const struct {
        const char* what;
        Maker make;
        std::int32_t result;
    } replacements[] = {
        {"another wave", [&](const std::string& p) { wave(p); }, sound::kOk},
        {"text", [](const std::string& p) { sound_test::writeFile(p, "not a sound\n"); }, sound::kCannotOpenFile},
        {"a FIFO", makeFifo, sound::kCannotOpenFile},
        {"a wave of 31 s",
            [](const std::string& p) {
                // 22050 frames of 2 bytes for 31 s make 1,367,100 bytes of data: a well-formed
                // wave, refused for its length.
                sound_test::writeFile(p, sound_test::waveBytes({22050, 1, 16}, std::string(22050 * 2 * 31, '\1')));
            },
            sound::kCannotOpenFile},
        {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }, sound::kCannotOpenFile},
        {"a wave again", [&](const std::string& p) { wave(p); }, sound::kOk},
    };

    sound_test::StderrCapture stderrCapture;
    // A good play and close come first, so a mixer that kept the first sound for this path would
    // wrongly answer kOk to the unusable replacements.
    ASSERT_EQ(play(path), sound::kOk);
    ASSERT_EQ(close(path), sound::kOk);
    for (const auto& r : replacements) {
        SCOPED_TRACE(r.what);
        swapIn(r.make);
        EXPECT_EQ(play(path), r.result);
        EXPECT_EQ(close(path), r.result == sound::kOk ? sound::kOk : sound::kDeviceNotOpen);
    }
    std::filesystem::remove_all(path);
    EXPECT_EQ(play(path), sound::kCannotOpenFile) << "the file is gone";
    EXPECT_EQ(stderrCapture.text(), "");
}

// The bounds are in seconds and inclusive; `file` is relative to OMIKUJI_ASSET_DIR.
struct ShippedSound {
    const char* file;
    double shortest;
    double longest;
};

// Reads `size` bytes, at most 4, as a little-endian number, starting from the last and most
// significant. The bytes 44 AC 00 00 give 0xAC * 256 + 0x44 = 44100. The unsigned cast keeps bytes
// above 0x7F from turning negative, and at() throws past the end.
std::uint32_t le(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

// The committed sounds: plain 16-bit PCM waves of the intended length, small,
// and playable by the mixer.
TEST_F(DummyMixer, ShippedSoundsAreSmallPcmWavesThatPlay)
{
    for (const ShippedSound& s :
        {ShippedSound{OMIKUJI_DRAW_SOUND, 1.3, 1.7}, ShippedSound{OMIKUJI_STRIKE_SOUND, 0.6, 1.0}}) {
        SCOPED_TRACE(s.file);
        const std::string path = std::string(OMIKUJI_ASSET_DIR) + "/" + s.file;
        std::ifstream file(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // 44 bytes is the smallest header with a data chunk, so the fixed offsets below stay
        // inside the file. A missing file reads as empty and stops here.
        ASSERT_GE(bytes.size(), 44u);
        // The limit also constrains the format: 1.3 s of 44.1 kHz stereo would take 229,320 bytes,
        // over the 204,800 allowed.
        EXPECT_LT(bytes.size(), 200u * 1024u);
        ASSERT_EQ(bytes.substr(0, 4), "RIFF");
        ASSERT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(le(bytes, 20, 2), 1u) << "not integer PCM";
        const std::uint32_t channels = le(bytes, 22, 2);
        const std::uint32_t rate = le(bytes, 24, 4);
        EXPECT_TRUE(channels == 1 || channels == 2);
        EXPECT_TRUE(rate == 44100 || rate == 22050);
        EXPECT_EQ(le(bytes, 34, 2), 16u);
        // The format chunk's content starts at byte 20, so its size leads to the next chunk: 20 +
        // 16 = 36 for plain PCM. The data chunk must follow directly, with no other chunk between.
        const std::size_t data = 20 + le(bytes, 16, 4);
        ASSERT_EQ(bytes.substr(data, 4), "data");
        // Data bytes over bytes per second, at 2 bytes a sample: 132,300 bytes of 44.1 kHz mono
        // are 132300 / 88200 = 1.5 s.
        const double seconds = static_cast<double>(le(bytes, data + 4, 4)) / (rate * channels * 2);
        EXPECT_GE(seconds, s.shortest);
        EXPECT_LE(seconds, s.longest);

        EXPECT_EQ(play(path), sound::kOk);
        EXPECT_EQ(close(path), sound::kOk);
    }
}

}  // namespace
