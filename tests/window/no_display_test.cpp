// The real program started where it cannot show a window.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(NoDisplay, SaysSoInOneLineAndExitsWithOne)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(variable);
    for (const char* empty : {"", "DISPLAY"}) {
        SCOPED_TRACE(empty);
        if (*empty)
            env.insert(empty, "");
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
