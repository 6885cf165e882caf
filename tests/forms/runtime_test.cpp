// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

namespace {

// Checks what the runtime gives the program from outside: random numbers, a clock-based seed and
// the folder of the executable. The random tests draw many values and judge them together, since
// no single value can be foretold. The folder is checked for this process, then for a child
// started through a link, and at last replaced by RuntimeIn to see how dataFile joins a name to
// it.
TEST(Runtime, RandomValuesFillTheHalfOpenUnitRangeWithFullPrecision)
{
    forms::Runtime runtime(QStringLiteral("t"));
    bool finerThan32Bits = false;
    // Each starts at the far end of the range, so the first draw replaces both.
    double lowest = 1, highest = 0;
    for (int i = 0; i < 100'000; ++i) {
        const double v = runtime.random();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        // A multiple of 2^-32 becomes a whole number here and leaves no remainder, while 2^-33
        // becomes 0.5. One draw with a remainder is enough to show finer steps.
        finerThan32Bits |= std::fmod(v * 0x1p32, 1.0) != 0.0;
    }
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
    EXPECT_TRUE(finerThan32Bits);
}

TEST(Runtime, ReseedingFromTheClockGivesNewSequences)
{
    forms::Runtime runtime(QStringLiteral("t"));
    // A set drops repeats, so its size is the number of different first values; up to five repeats
    // in fifty are tolerated.
    std::set<double> firstValues;
    for (int i = 0; i < 50; ++i) {
        runtime.randomize();
        firstValues.insert(runtime.random());
    }
    // Reseeds in quick succession still differ: the clock has nanoseconds.
    EXPECT_GE(firstValues.size(), 45u);
}

TEST(Runtime, ApplicationDirectoryIsTheRealExecutablesWithLinksResolved)
{
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe");
    EXPECT_EQ(forms::Runtime(QStringLiteral("t")).programDirectory(), exe.parent_path().string());

    // Started through a symbolic link in another directory, a program still
    // names the directory of its executable.
    const std::filesystem::path printer = std::filesystem::canonical(PRINT_PROGRAM_DIRECTORY);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "omikuji link ディレクトリ";
    std::filesystem::create_directories(dir);
    const std::filesystem::path link = dir / "print";
    // A link left by an interrupted run would make create_symlink throw.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(printer, link);
    // The shell splits words at spaces, and the folder's name has one, hence the quotes.
    FILE* child = popen(("'" + link.string() + "'").c_str(), "r");
    ASSERT_NE(child, nullptr);
    char line[4096] = {};
    const bool read = fgets(line, sizeof line, child) != nullptr;
    // The child is waited for and the folder removed before the assertion on the read, which would
    // leave the test early.
    pclose(child);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(line), printer.parent_path().string() + "\n");
}

// A runtime whose program lies in a folder of the test's choosing.
class RuntimeIn : public forms::Runtime {
public:
    explicit RuntimeIn(std::string directory)
        : forms::Runtime(QStringLiteral("t")), directory_(std::move(directory)) { }
    std::string programDirectory() const override { return directory_; }

private:
    std::string directory_;
};

TEST(Runtime, FilesBesideTheProgramAreOneSlashBelowItsFolder)
{
    // A folder that already ends in a slash gets no second one: "/" gives "/S1.wav", not
    // "//S1.wav".
    const struct {
        std::string directory, expected;
    } cases[] = {
        {"/home/u/omikuji/build", "/home/u/omikuji/build/S1.wav"}, {"/", "/S1.wav"},
        {"/tmp/a b/\"おみくじ\"", "/tmp/a b/\"おみくじ\"/S1.wav"}, {"", ""},  // the folder is unknown: no path at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuntimeIn(c.directory).dataFile("S1.wav"), c.expected) << c.directory;
}

}  // namespace
