// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The real program started where it cannot show a window.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(NoDisplay, SaysSoInOneLineAndExitsWithOne)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(variable);
    // Nothing set; a display variable set but empty; the X or the Wayland
    // platform asked for, without its display.
    const struct {
        const char* variable;
        const char* value;
    } cases[] = {{nullptr, nullptr}, {"DISPLAY", ""}, {"QT_QPA_PLATFORM", "xcb"}, {"QT_QPA_PLATFORM", "wayland;xcb"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable ? c.variable : "none");
        if (c.variable)
            env.insert(c.variable, c.value);
        QProcess omikuji;
        omikuji.setProcessEnvironment(env);
        omikuji.start(OMIKUJI_BINARY, {});
        ASSERT_TRUE(omikuji.waitForFinished(10'000));
        EXPECT_EQ(omikuji.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(omikuji.exitCode(), 1);
        EXPECT_EQ(omikuji.readAllStandardError(), "omikuji: needs a display (DISPLAY or WAYLAND_DISPLAY)\n");
        EXPECT_EQ(omikuji.readAllStandardOutput(), "");
    }
}

}  // namespace
