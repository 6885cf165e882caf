// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The real program where the system cannot tell it its own folder: /proc is
// unmounted in a mount namespace of its own. Started from a folder that holds
// a library of the audio module's name and sounds of the sounds' names, it
// maps none of them, plays silently, says so in one short line and works on.
#include "omikuji/facts.h"
#include "tests/support/draw_button.h"
#include "tests/support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("OMIKUJI_PLANTED_MARK", mark);
    QProcess omikuji;
    omikuji.setProcessEnvironment(env);
    omikuji.setWorkingDirectory(folder.path());
    omikuji.start("unshare", {"-m", "sh", "-c", "umount -l /proc && exec \"$0\"", OMIKUJI_BINARY});
    ASSERT_TRUE(omikuji.waitForStarted());

    QString window;
    for (int i = 0; i < 150 && window.isEmpty() && omikuji.state() == QProcess::Running; ++i) {
        window = runTool("xdotool", {"search", "--onlyvisible", "--classname", "omikuji"}, 2'000, env)
                     .split('\n')
                     .value(0);
        if (window.isEmpty())
            std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(window.isEmpty()) << "the window did not appear: " << omikuji.readAllStandardError().constData();
    runTool("xdotool", {"windowactivate", "--sync", window}, 10'000, env);
    runTool("xdotool", {"type", "--delay", "20", "Ken"}, 10'000, env);
    std::this_thread::sleep_for(200ms);
    // Two draws: a press starts the sound output, which is where a module
    // would be loaded.
    for (int press = 0; press < 2; ++press)
        runTool("xdotool", clickOnDrawButton(window), 10'000, env);
    std::this_thread::sleep_for(4s);
    ASSERT_EQ(omikuji.state(), QProcess::Running) << "the program ended during its draws";
    runTool("wmctrl", {"-i", "-c", window}, 10'000, env);
    ASSERT_TRUE(omikuji.waitForFinished(10'000));
    EXPECT_EQ(omikuji.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(omikuji.exitCode(), 0);

    EXPECT_FALSE(QFile::exists(mark)) << "the library in the working directory was mapped";
    const QStringList lines = QString::fromUtf8(omikuji.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    QStringList ours;
    for (const QString& line : lines)
        if (line.startsWith("omikuji:"))
            ours << line;
    ASSERT_EQ(ours.size(), 1) << ours.join('\n').toStdString();
    EXPECT_TRUE(ours[0].contains("playing silently")) << ours[0].toStdString();
    EXPECT_LE(ours[0].size(), 120) << ours[0].toStdString();
}

}  // namespace
