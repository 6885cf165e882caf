// SPDX-FileCopyrightText: 2027 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "base/data_directory.h"
#include "forms/runtime.h"
#include "omikuji/facts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Checks how the data folder is worked out from the folder the program lies in. Each Layout is one
// case whose middle three fields go to base::dataDirectory in order, with the last field as the
// expected answer. When the program's folder ends in the installed program folder, that tail gives
// way to the installed data folder; otherwise the program's own folder comes back unchanged. The
// last test asks a real runtime for a sound instead, so it needs the files of a finished build.
struct Layout {
    // Ends up in the test's name through the lambda given to the suite, so it must be unique and
    // hold no spaces or punctuation.
    const char* name;
    const char* programDirectory;
    const char* installedProgramDir;
    const char* installedDataDir;
    const char* dataDirectory;
};

class DataDirectory : public testing::TestWithParam<Layout> { };

TEST_P(DataDirectory, IsFoundFromTheProgramsOwnFolder)
{
    const Layout& layout = GetParam();
    EXPECT_EQ(base::dataDirectory(layout.programDirectory, layout.installedProgramDir, layout.installedDataDir),
        layout.dataDirectory);
}

// Whole folder names are compared, after slashes and dots are tidied:
// "/opt/o/bin/../lib/./omikuji" is "/opt/o/lib/omikuji", which loses "lib/omikuji" and gains
// "share/omikuji". "my-omikuji" is another name than "omikuji", so that case keeps its folder.
INSTANTIATE_TEST_SUITE_P(Layouts, DataDirectory,
    testing::Values(Layout{"DebianPackage", "/usr/lib/games/omikuji", "lib/games/omikuji", "share/games/omikuji",
                        "/usr/share/games/omikuji"},
        Layout{"UnpackedPackageUnderAPrefixWithSpaces", "/tmp/a b/おみくじ/usr/lib/games/omikuji", "lib/games/omikuji",
            "share/games/omikuji", "/tmp/a b/おみくじ/usr/share/games/omikuji"},
        Layout{"TrailingSlashes", "/opt/o/lib/omikuji/", "lib/omikuji/", "share/omikuji", "/opt/o/share/omikuji"},
        Layout{"DotsInThePath", "/opt/o/bin/../lib/./omikuji", "lib/omikuji", "share/omikuji", "/opt/o/share/omikuji"},
        Layout{"RepeatedSlashesAndDotDotAboveTheRoot", "/../opt//o/lib//omikuji", "lib/omikuji", "share/omikuji",
            "/opt/o/share/omikuji"},
        Layout{"InstalledAtTheRoot", "/lib/omikuji", "lib/omikuji", "share/omikuji", "/share/omikuji"},
        // Anywhere else the data lies beside the program, as in the build tree.
        Layout{
            "BuildTree", "/home/u/omikuji/build", "lib/games/omikuji", "share/games/omikuji", "/home/u/omikuji/build"},
        Layout{
            "OnlyTheLastNameMatches", "/home/u/omikuji", "lib/games/omikuji", "share/games/omikuji", "/home/u/omikuji"},
        Layout{"ANameThatMerelyEndsAlike", "/usr/lib/games/my-omikuji", "lib/games/omikuji", "share/games/omikuji",
            "/usr/lib/games/my-omikuji"},
        Layout{"ShorterThanTheInstalledFolder", "/omikuji", "lib/games/omikuji", "share/games/omikuji", "/omikuji"},
        Layout{"OneFolderForEverything", "C:/Program Files/omikuji", ".", ".", "C:/Program Files/omikuji"},
        Layout{"UnknownProgramFolder", "", "lib/games/omikuji", "share/games/omikuji", ""}),
    [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

// The build tree's program reads the sounds the build put beside it.
TEST(DataDirectory, TheBuildTreesSoundsLieBesideItsPrograms)
{
    const forms::Runtime runtime(QStringLiteral("t"));
    const std::filesystem::path sound = runtime.dataFile(OMIKUJI_DRAW_SOUND);
    EXPECT_EQ(sound, std::filesystem::path(runtime.programDirectory()) / OMIKUJI_DRAW_SOUND);
    // The comparison of paths would hold even if the build had copied no sound, so the file itself
    // is looked for too.
    EXPECT_TRUE(std::filesystem::is_regular_file(sound)) << sound;
}

}  // namespace
