// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The real program where the system cannot tell it its own folder: /proc is
// unmounted in a mount namespace of its own. Started from a folder that holds
// a library of the audio module's name and sounds of the sounds' names, it
// maps none of them, plays silently, says so in one short line and works on.
#include "omikuji/facts.h"
#include "tests/support/real_program.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

TEST(WorkingDirectory, WithoutProcNothingIsLoadedFromIt)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's runtime needs /proc";
#endif
    if (geteuid() != 0 || QProcess::execute("unshare", {"-m", "true"}) != 0)
        GTEST_SKIP() << "needs root to unmount /proc in a mount namespace";

    QTemporaryDir planted;
    ASSERT_TRUE(planted.isValid());
    const QDir folder(planted.path());
    ASSERT_TRUE(QFile::copy(PLANTED_MODULE, folder.filePath(OMIKUJI_AUDIO_MODULE)));
    ASSERT_TRUE(QFile::copy(QStringLiteral(OMIKUJI_BINARY).section('/', 0, -2) + "/" OMIKUJI_DRAW_SOUND,
        folder.filePath(OMIKUJI_DRAW_SOUND)));
    const QString mark = folder.filePath("mapped");

    test_support::RealProgram omikuji;
    omikuji.env.insert("OMIKUJI_PLANTED_MARK", mark);
    omikuji.directory = folder.path();
    // What the program writes goes to a file outside the folder it starts in.
    QTemporaryDir logs;
    ASSERT_TRUE(logs.isValid());
    const QString errorsFile = logs.filePath("errors");
    const auto errors = [&] {
        QFile file(errorsFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const int output = ::open(qPrintable(errorsFile), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(output, 0);
    omikuji.output = output;
    const bool started = omikuji.start("unshare", {"-m", "sh", "-c", "umount -l /proc && exec \"$0\"", OMIKUJI_BINARY});
    ::close(output);
    ASSERT_TRUE(started) << "the window did not appear: " << errors().toStdString();
    omikuji.typeName();
    // Two draws: a press starts the sound output, which is where a module
    // would be loaded.
    for (int press = 0; press < 2; ++press)
        EXPECT_TRUE(omikuji.press()) << "draw_button gave no place";
    std::this_thread::sleep_for(4s);
    ASSERT_TRUE(omikuji.running()) << "the program ended during its draws";
    omikuji.close();
    ASSERT_TRUE(omikuji.waitForEnd(10s));
    EXPECT_FALSE(omikuji.crashed());
    EXPECT_EQ(omikuji.exitCode(), 0);

    EXPECT_FALSE(QFile::exists(mark)) << "the library in the working directory was mapped";
    const QStringList lines = errors().split('\n', Qt::SkipEmptyParts);
    QStringList ours;
    for (const QString& line : lines)
        if (line.startsWith("omikuji:"))
            ours << line;
    ASSERT_EQ(ours.size(), 1) << ours.join('\n').toStdString();
    EXPECT_TRUE(ours[0].contains("playing silently")) << ours[0].toStdString();
    EXPECT_LE(ours[0].size(), 120) << ours[0].toStdString();
}

}  // namespace
