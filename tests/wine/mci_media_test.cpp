// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The media commands as the Windows program sends them, through MCI.
#include "base/program_directory.h"
#include "omikuji/facts.h"
#include "sound/command_parser.h"
#include "sound/media_commands.h"
#include "sound/sound_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Sends play and close commands to a sound output and compares the result code of each. Every
// fixture test gets its own output and an emptied scratch folder. A device is addressed by its
// path, so close() succeeds only after a successful play() of the same path, and only once. The
// malformed cases bypass sound::command() and send their text directly.
std::string utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

class MciMedia : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / L"omikuji-mci-\u304a\u307f\u304f\u3058";
        // A run that was cut short may have left files here, and the missing-file case needs them
        // gone.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // The output goes first: Windows does not delete a file that is held open without delete
        // sharing.
        media.reset();
        // With an error code, remove_all reports a failed cleanup here instead of throwing out of
        // TearDown().
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    std::string asset(const char* name) const { return utf8(fs::path(OMIKUJI_ASSET_DIR) / name); }
    std::int32_t play(const std::string& path) { return media->send(sound::command("play", path)); }
    std::int32_t close(const std::string& path) { return media->send(sound::command("close", path)); }

    std::unique_ptr<sound::MediaCommands> media = sound::openSoundOutput();
    fs::path dir;
};

TEST_F(MciMedia, BothSoundsPlayTogetherRestartAndClose)
{
    const std::string s1 = asset(OMIKUJI_DRAW_SOUND);
    const std::string s2 = asset(OMIKUJI_STRIKE_SOUND);
    EXPECT_EQ(close(s1), sound::kDeviceNotOpen);
    EXPECT_EQ(play(s1), sound::kOk);
    EXPECT_EQ(play(s2), sound::kOk);
    EXPECT_EQ(play(s1), sound::kOk) << "a second play restarts the open device";
    EXPECT_EQ(close(s1), sound::kOk);
    EXPECT_EQ(close(s1), sound::kDeviceNotOpen);
    EXPECT_EQ(close(s2), sound::kOk);
    EXPECT_EQ(play(s1), sound::kOk) << "a closed device opens again";
}

// A folder outside the ANSI code page, with the backslashes that command()
// escapes and with the forward slashes of a path joined beside the program.
TEST_F(MciMedia, PlaysFromAJapaneseFolder)
{
    const fs::path copy = dir / L"\u97f3.wav";
    fs::copy_file(fs::path(OMIKUJI_ASSET_DIR) / OMIKUJI_DRAW_SOUND, copy);
    // A path keeps the separators it was built from, so the second spelling still has forward
    // slashes after utf8(). The loop closes each device before the next play.
    for (const std::string& path : {utf8(copy.lexically_normal().make_preferred()), utf8(copy.generic_u8string())}) {
        EXPECT_EQ(play(path), sound::kOk) << path;
        EXPECT_EQ(close(path), sound::kOk) << path;
    }
}

TEST_F(MciMedia, WhatIsNoSoundFileCannotOpenAndLeavesNothingOpen)
{
    std::ofstream(dir / "text.wav") << "not a sound";
    {
        // The block closes the stream, so the file has its full size before play() looks at it.
        std::ofstream large(dir / "large.wav", std::ios::binary);
        // Writing one byte at offset kLargestWaveFile makes the file one byte too large: a limit
        // of 100 would give bytes 0 to 100, 101 in all.
        large.seekp(std::streamoff(sound::kLargestWaveFile));
        large.put('\0');
    }
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"a missing file", utf8(dir / "missing.wav")},
        {"a folder", utf8(dir)},
        {"a text file", utf8(dir / "text.wav")},
        {"a file larger than any sound", utf8(dir / "large.wav")},
        {"a missing folder", utf8(dir / "nowhere" / "S1.wav")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(play(c.path), sound::kCannotOpenFile) << c.what;
        // kDeviceNotOpen shows that the failed play left no device behind under this path.
        EXPECT_EQ(close(c.path), sound::kDeviceNotOpen) << c.what;
    }
    EXPECT_EQ(play(asset(OMIKUJI_DRAW_SOUND)), sound::kOk) << "a failure changes nothing for the next sound";
}

TEST_F(MciMedia, MalformedCommandsGetTheGrammarsResults)
{
    // In turn: a verb outside the grammar, a path without quotes, and a word after the closing
    // quote.
    EXPECT_EQ(media->send("stop \"" + asset(OMIKUJI_DRAW_SOUND) + "\""), sound::kUnknownCommand);
    EXPECT_EQ(media->send("play " + asset(OMIKUJI_DRAW_SOUND)), sound::kBadSyntax);
    EXPECT_EQ(media->send("play \"" + asset(OMIKUJI_DRAW_SOUND) + "\" wait"), sound::kBadSyntax);
}

TEST_F(MciMedia, NothingPlaysAfterShutdown)
{
    const std::string s1 = asset(OMIKUJI_DRAW_SOUND);
    ASSERT_EQ(play(s1), sound::kOk);
    media->shutdown();
    EXPECT_EQ(play(s1), sound::kNoAudioOutput);
    // The device was open before shutdown(), yet its close reports the missing output, not kOk.
    EXPECT_EQ(close(s1), sound::kNoAudioOutput);
}

TEST(ProgramDirectory, IsTheFolderOfTheRunningExecutable)
{
    // The name is fixed, so the test holds only while its executable is called mci_media_test.exe.
    const fs::path exe = fs::u8path(base::programDirectory()) / "mci_media_test.exe";
    EXPECT_TRUE(fs::is_regular_file(exe)) << utf8(exe);
}

}  // namespace
