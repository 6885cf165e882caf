// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The output as the program gets it from sound::openSoundOutput(): loaded from
// the audio module beside this test, which links no SDL of its own, so that the
// process's mappings show whether the module was loaded. On SDL's dummy
// driver. Once loaded, the module stays for the rest of the process: ctest
// runs each test in a process of its own, and run together they run in this
// order.

#include "omikuji/facts.h"
#include "sound/command_parser.h"
#include "sound/mixer/loader/output_loader.h"
#include "sound/sound_output.h"
#include "tests/sound/wave_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using sound_test::sdlLoaded;

class Loader : public testing::Test {
protected:
    std::string wave(const std::string& name)
    {
        const std::string path = dir / name;
        sound_test::writeFile(
            path, sound_test::waveBytes({}, sound_test::pcm16(sound_test::tone(2205, {440, 660}, 6000))));
        return path;
    }
    static std::int32_t play(sound::MediaCommands& media, const std::string& path)
    {
        return media.send(sound::command("play", path));
    }
    static std::int32_t close(sound::MediaCommands& media, const std::string& path)
    {
        return media.send(sound::command("close", path));
    }

    sound_test::TempDir dir;
    sound_test::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    const std::string s1 = wave("S1.wav");
    const std::string s2 = wave("S2.wav");
};

TEST_F(Loader, TheStartUpsClosesAndMalformedCommandsLoadNothing)
{
    ASSERT_FALSE(sdlLoaded()) << "SDL was loaded before the loader was made";
    const auto media = sound::openSoundOutput();
    EXPECT_EQ(close(*media, s1), sound::kDeviceNotOpen);
    EXPECT_EQ(close(*media, s2), sound::kDeviceNotOpen);
    EXPECT_EQ(media->send("stop"), sound::kUnknownCommand);
    EXPECT_EQ(media->send(sound::command("play", s1) + " wait"), sound::kBadSyntax);
    EXPECT_EQ(media->send("play"), sound::kBadSyntax);
    EXPECT_FALSE(sdlLoaded()) << "a command that plays nothing loaded the output";

    media->shutdown();
    EXPECT_EQ(play(*media, s1), sound::kNoAudioOutput);
    media->prepare();
    EXPECT_FALSE(sdlLoaded()) << "the output was loaded after shutdown";
}

struct FirstPlay {
    const char* name;
    bool prepare;
    bool waitForTheLoad;
};

std::ostream& operator<<(std::ostream& out, const FirstPlay& p) { return out << p.name; }

class LoaderFirstPlay : public Loader, public testing::WithParamInterface<FirstPlay> { };

TEST_P(LoaderFirstPlay, PlaysThroughTheModule)
{
    const FirstPlay& p = GetParam();
    const auto media = sound::openSoundOutput();
    EXPECT_EQ(close(*media, s1), sound::kDeviceNotOpen);
    if (p.prepare) {
        media->prepare();
        media->prepare();
    }
    if (p.waitForTheLoad) {
        ASSERT_TRUE(sound_test::sdlLoadedSoon()) << "prepare() did not load the output";
    }
    EXPECT_EQ(play(*media, s1), sound::kOk);
    EXPECT_TRUE(sound_test::sdlLoadedSoon());
    EXPECT_EQ(play(*media, s2), sound::kOk);
    EXPECT_EQ(sound_test::loadEnds(*media), sound::kCannotOpenFile);
    EXPECT_EQ(play(*media, dir / "missing.wav"), sound::kCannotOpenFile);
    EXPECT_EQ(close(*media, s1), sound::kOk);
    EXPECT_EQ(close(*media, s1), sound::kDeviceNotOpen);
    EXPECT_TRUE(sound_test::sdlAudioThreadsBecome(1)) << "the module's output did not open";

    media->shutdown();
    EXPECT_EQ(sound_test::sdlAudioThreads(), 0) << "shutdown left the output open";
    EXPECT_EQ(play(*media, s1), sound::kNoAudioOutput);
}

INSTANTIATE_TEST_SUITE_P(Loads, LoaderFirstPlay,
    testing::Values(FirstPlay{"PreparedAndLoaded", true, true}, FirstPlay{"PlayedStraightAfterPrepare", true, false},
        FirstPlay{"PlayedWithoutPrepare", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever is wrong with the module, the sounds fall silent and one line on
// stderr says so; nothing else changes.
TEST_F(Loader, AModuleThatCannotBeLoadedSilencesEveryCommandWithOneLine)
{
    const std::string notALibrary = dir / "text.so";
    sound_test::writeFile(notALibrary, "not a library\n");
    const struct {
        const char* what;
        std::string path;
    } modules[] = {
        {"missing", dir / OMIKUJI_AUDIO_MODULE},
        {"not a library", notALibrary},
        {"without the factory", MODULE_WITHOUT_FACTORY},
    };

    sound_test::StderrCapture stderrCapture;
    for (const auto& m : modules) {
        SCOPED_TRACE(m.what);
        for (const bool prepare : {true, false}) {
            const auto media = sound::openOutputLoader(m.path);
            EXPECT_EQ(close(*media, s1), sound::kDeviceNotOpen);
            if (prepare) {
                media->prepare();
            } else {
                // Kept for the output, and the load starts.
                EXPECT_EQ(play(*media, s1), sound::kOk);
            }
            EXPECT_EQ(sound_test::loadEnds(*media), sound::kNoAudioOutput);
            EXPECT_EQ(play(*media, s1), sound::kNoAudioOutput);
            EXPECT_EQ(close(*media, s1), sound::kNoAudioOutput);
            EXPECT_EQ(media->send("stop"), sound::kNoAudioOutput);
            EXPECT_EQ(play(*media, s2), sound::kNoAudioOutput);
            media->shutdown();
        }
    }
    EXPECT_FALSE(sdlLoaded());
    const std::string text = stderrCapture.text();
    EXPECT_TRUE(text.starts_with("omikuji: cannot load the sound output (") && text.ends_with("; playing silently\n")
        && std::count(text.begin(), text.end(), '\n') == 1)
        << text;
}

// A load that does not end, as a module on a hung file system would leave
// it: a FIFO in the module's place holds the load in its open until a writer
// comes. The program's end must not wait on it.
TEST_F(Loader, ShutdownDoesNotWaitLongForALoadInProgress)
{
    const std::string module = dir / OMIKUJI_AUDIO_MODULE;
    ASSERT_EQ(mkfifo(module.c_str(), 0600), 0);
    // An empty write end lets the load fail and its thread end: once the test
    // is done, or after 5 s, so that a loader that waits for its load fails
    // the test rather than hangs it. It opens only while the load is there
    // to read.
    std::promise<void> done;
    std::future<bool> released = std::async(std::launch::async, [&module, finished = done.get_future()] {
        finished.wait_for(5s);
        for (const auto giveUp = Clock::now() + 5s; Clock::now() < giveUp; std::this_thread::sleep_for(1ms)) {
            const int fd = ::open(module.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return true;
            }
        }
        return false;
    });

    const auto start = Clock::now();
    auto media = sound::openOutputLoader(module);
    media->prepare();
    media->shutdown();
    EXPECT_LT(Clock::now() - start, 1s) << "the loader waited on the load";
    EXPECT_EQ(play(*media, s1), sound::kNoAudioOutput);
    EXPECT_EQ(close(*media, s1), sound::kNoAudioOutput);
    EXPECT_LT(Clock::now() - start, 1s) << "a command after shutdown waited on the load";

    sound_test::StderrCapture stderrCapture;
    done.set_value();
    EXPECT_TRUE(released.get()) << "the load never opened the module";
    media.reset();
}

// A press that comes while the module still loads, here a load held in the
// open of a FIFO: its "play" is kept for the output and returns at once, and
// a "close" drops it again.
TEST_F(Loader, APlayNeverWaitsForTheLoad)
{
    const std::string module = dir / OMIKUJI_AUDIO_MODULE;
    ASSERT_EQ(mkfifo(module.c_str(), 0600), 0);
    // Lets the load fail and its thread end after 3 s, so that a loader that
    // waits for its load fails the test rather than hangs it.
    std::future<void> released = std::async(std::launch::async, [&module] {
        std::this_thread::sleep_for(3s);
        for (const auto giveUp = Clock::now() + 5s; Clock::now() < giveUp; std::this_thread::sleep_for(1ms)) {
            const int fd = ::open(module.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return;
            }
        }
    });

    auto media = sound::openOutputLoader(module);
    const auto start = Clock::now();
    EXPECT_EQ(play(*media, s1), sound::kOk);
    EXPECT_EQ(play(*media, s2), sound::kOk);
    EXPECT_EQ(close(*media, s1), sound::kOk);
    EXPECT_EQ(close(*media, s1), sound::kDeviceNotOpen);
    EXPECT_LT(Clock::now() - start, 20ms) << "the commands waited for the load";
    media->shutdown();
    EXPECT_LT(Clock::now() - start, 1s) << "shutdown waited for the load";
    released.get();
    media.reset();
}

}  // namespace
