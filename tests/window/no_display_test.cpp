// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The real program started where it cannot show a window, or asked only what
// it is; built a second time to run beside the test script's X server.
#include "omikuji/facts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// An exitCode of -1 marks a run that never ended by itself. The live X test expects that value for
// a program that is still running when its wait is over.
struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// Runs the program until it ends, or kills it after waitMs. Both output streams are read after
// either ending, so what a killed program had written can still be compared.
Outcome runOmikuji(const QProcessEnvironment& env, const QStringList& args, int waitMs = 10'000)
{
    QProcess omikuji;
    // The given environment replaces the inherited one as a whole, so a variable missing from env
    // is missing in the program too. It has to be set before start(), which hands it over.
    omikuji.setProcessEnvironment(env);
    omikuji.start(OMIKUJI_BINARY, args);
    Outcome o;
    if (!omikuji.waitForFinished(waitMs)) {
        omikuji.kill();
        // kill() only sends the signal. This second wait lets the process end before its output is
        // read and before the QProcess is destroyed. The exit code is left at -1.
        omikuji.waitForFinished();
    } else if (omikuji.exitStatus() == QProcess::NormalExit) {
        o.exitCode = omikuji.exitCode();
    } else {
        // An abort, signal 6, becomes 134, which cannot be mistaken for the 1 or 2 with which the
        // program itself reports an error.
        o.exitCode = 128 + omikuji.exitCode();  // the signal, as a shell shows it
    }
    o.out = omikuji.readAllStandardOutput().toStdString();
    o.err = omikuji.readAllStandardError().toStdString();
    return o;
}

// An X display number nothing serves on this machine.
QString deadXDisplay()
{
    for (int n = 77;; ++n) {
        // A server leaves a socket, a lock file or both, so either one rules a number out. With
        // only /tmp/.X77-lock present the answer is ":78".
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) && !QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
            return QString(":%1").arg(n);
    }
}

// A Wayland socket whose compositor has gone: the file is there, and nothing
// listens on it.
class DeadWaylandSocket {
public:
    // bind() creates the socket file and close() does not remove it. As listen() is never called,
    // the path exists but a connection to it is refused. A failure is only recorded here; made()
    // reports it.
    DeadWaylandSocket()
    {
        path_ = dir_.filePath("wayland-dead");
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address starts out zeroed and one byte is held back, so the copied path always ends
        // in a null. A path too long for sun_path would be cut and bound under another name, and
        // made() would then find no file at path_.
        std::strncpy(address.sun_path, QFile::encodeName(path_).constData(), sizeof address.sun_path - 1);
        bound_ = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    // Tests assert this before any run, since without the socket file they would be checking a
    // missing display and not a dead one.
    bool made() const { return bound_ && QFile::exists(path_); }
    QString runtimeDir() const { return dir_.path(); }
    // A bare name in WAYLAND_DISPLAY is looked up in XDG_RUNTIME_DIR, so a test that passes name()
    // must also pass runtimeDir().
    QString name() const { return "wayland-dead"; }

private:
    // Removes the directory, with the socket in it, when the object is destroyed. The object must
    // therefore outlive every run that is pointed at the socket.
    QTemporaryDir dir_;
    QString path_;
    bool bound_ = false;
};

// The common start for every run here: the caller's environment without anything that names a
// display or picks a platform, so that a test's own variables alone decide. The dummy audio driver
// spares SDL a real sound device.
QProcessEnvironment withoutDisplays()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(variable);
    env.insert("SDL_AUDIODRIVER", "dummy");
    return env;
}

#ifndef OMIKUJI_TEST_LIVE_X

TEST(NoDisplay, SaysSoInOneLineAndExitsWithOne)
{
    // One environment serves all the cases, so settings add up: the third case still has the empty
    // DISPLAY of the second, and the fourth replaces only QT_QPA_PLATFORM.
    QProcessEnvironment env = withoutDisplays();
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
        // All of standard error is compared, so a further line from the toolkit would fail the
        // case as well.
        EXPECT_EQ(omikuji.readAllStandardError(), "omikuji: needs a display (DISPLAY or WAYLAND_DISPLAY)\n");
        EXPECT_EQ(omikuji.readAllStandardOutput(), "");
    }
}

// A display that is named but does not answer: the toolkit would abort.
TEST(NoDisplay, ADeadDisplayIsNamedInOneLineAndExitsWithOne)
{
    const DeadWaylandSocket socket;
    ASSERT_TRUE(socket.made());
    const QString deadX = deadXDisplay();
    const struct {
        const char* what;
        QStringList variables;  // NAME=value
        QStringList args;
        // The display the error must name. With both dead it is the X one, unless the platform
        // list puts Wayland first, as "wayland;xcb" does.
        QString named;
    } cases[] = {
        {"dead X display", {"DISPLAY=" + deadX}, {}, deadX},
        {"dead X display on the command line", {}, {"-display", deadX}, deadX},
        {"dead Wayland socket alone", {"WAYLAND_DISPLAY=" + socket.name()}, {}, socket.name()},
        {"dead Wayland by its path", {"WAYLAND_DISPLAY=" + socket.runtimeDir() + "/" + socket.name()}, {},
            socket.runtimeDir() + "/" + socket.name()},
        {"Wayland named without a runtime directory", {"WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR="}, {},
            "wayland-0"},
        {"both dead", {"DISPLAY=" + deadX, "WAYLAND_DISPLAY=" + socket.name()}, {}, deadX},
        {"both dead, X asked for", {"DISPLAY=" + deadX, "WAYLAND_DISPLAY=" + socket.name()}, {"-platform", "xcb"},
            deadX},
        {"both dead, Wayland first",
            {"DISPLAY=" + deadX, "WAYLAND_DISPLAY=" + socket.name(), "QT_QPA_PLATFORM=wayland;xcb"}, {}, socket.name()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment env = withoutDisplays();
        // Set before the case's own variables, so that a case can override it: "XDG_RUNTIME_DIR="
        // turns it into an empty value.
        env.insert("XDG_RUNTIME_DIR", socket.runtimeDir());
        // Each entry is split at its first '='. Section 0 is the name and everything from section
        // 1 on is the value, so a value may contain '=' itself or be empty.
        for (const QString& variable : c.variables)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        const Outcome o = runOmikuji(env, c.args);
        EXPECT_EQ(o.exitCode, 1);
        EXPECT_EQ(o.err, ("omikuji: cannot open display " + c.named + "\n").toStdString());
        EXPECT_EQ(o.out, "");
    }
}

// Asking the program what it is needs no display, and a dead one does not
// stand in the way.
TEST(NoDisplay, HelpVersionAndBadOptionsNeedNoDisplay)
{
    const struct {
        const char* what;
        QStringList args;
        // 0 for an answer and 2 for a bad command line. Neither is the 1 of a display that cannot
        // be used, so the code also shows that the arguments were dealt with before the display.
        int exitCode;
        // Only the beginning of the output, as the help goes on after its usage line. Empty means
        // that nothing may be printed.
        QString outStart;
        QString err;
    } cases[] = {
        {"help", {"--help"}, 0, "Usage: omikuji [OPTION]...\n", ""},
        {"short help", {"-h"}, 0, "Usage: omikuji [OPTION]...\n", ""},
        {"version", {"--version"}, 0, "omikuji " OMIKUJI_VERSION "\nCopyright (c) 2026 The omikuji developers\n", ""},
        {"unknown option", {"--foo"}, 2, "", "omikuji: unknown option '--foo'; try 'omikuji --help'\n"},
        {"an argument", {"fortune"}, 2, "", "omikuji: unexpected argument 'fortune'; try 'omikuji --help'\n"},
        {"a Qt option without its value", {"-style"}, 2, "",
            "omikuji: option '-style' needs a value; try 'omikuji --help'\n"},
    };
    // The empty string leaves DISPLAY unset; the other word only switches the dead display on and
    // is not itself used as a display name.
    for (const char* display : {"", "dead"}) {
        QProcessEnvironment env = withoutDisplays();
        if (*display)
            env.insert("DISPLAY", deadXDisplay());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (*display ? " with a dead display" : " without a display"));
            const Outcome o = runOmikuji(env, c.args);
            EXPECT_EQ(o.exitCode, c.exitCode);
            // Every string starts with the empty one, so a case without output needs an exact
            // comparison to check anything.
            if (c.outStart.isEmpty())
                EXPECT_EQ(o.out, "");
            else
                EXPECT_TRUE(o.out.starts_with(c.outStart.toStdString())) << o.out;
            EXPECT_EQ(o.err, c.err.toStdString());
        }
    }
}

// The lines before the window speak the language of the locale's messages
// category, which LC_ALL, LC_MESSAGES and LANG decide in that order; the
// locale need not be generated on the machine.
TEST(NoDisplay, SpeaksTheUsersLanguage)
{
    const struct {
        const char* what;
        QStringList variables;
        bool japanese;
    } locales[] = {
        {"LANG Japanese", {"LANG=ja_JP.UTF-8"}, true},
        {"LC_MESSAGES Japanese", {"LANG=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}, true},
        {"LC_ALL Japanese", {"LANG=C", "LC_ALL=ja_JP.UTF-8"}, true},
        {"LC_ALL over a Japanese LANG", {"LANG=ja_JP.UTF-8", "LC_ALL=C.UTF-8"}, false},
        {"no locale", {}, false},
    };
    for (const auto& l : locales) {
        SCOPED_TRACE(l.what);
        QProcessEnvironment env = withoutDisplays();
        // The inherited settings have to go first. A leftover LC_ALL would override a case that
        // sets only LANG, and "no locale" would not be what it says.
        for (const char* variable : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(variable);
        for (const QString& variable : l.variables)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        const Outcome help = runOmikuji(env, {"--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(
            help.out.starts_with(l.japanese ? "使い方: omikuji [オプション]...\n" : "Usage: omikuji [OPTION]...\n"))
            << help.out;
        const Outcome version = runOmikuji(env, {"--version"});
        EXPECT_NE(version.out.find(l.japanese ? "MIT ライセンスで公開しています。" : "Released under the MIT licence"),
            std::string::npos)
            << version.out;
        const Outcome bad = runOmikuji(env, {"--foo"});
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_EQ(bad.err,
            l.japanese ? "omikuji: 知らないオプション '--foo' です。使い方は 'omikuji --help' で表示します\n"
                       : "omikuji: unknown option '--foo'; try 'omikuji --help'\n");
        // No display variable is set in this environment, so a plain start ends at the missing
        // display, and that message must be in the user's language too.
        const Outcome none = runOmikuji(env, {});
        EXPECT_EQ(none.exitCode, 1);
        EXPECT_EQ(none.err,
            l.japanese ? "omikuji: 窓を出すディスプレイがありません (DISPLAY も WAYLAND_DISPLAY もありません)\n"
                       : "omikuji: needs a display (DISPLAY or WAYLAND_DISPLAY)\n");
    }
}

#else

// Beside the test script's live X server: a dead Wayland socket leaves the
// program on X11 unless the user asked for Wayland.
TEST(DeadWaylandLiveX, RunsOnXUnlessWaylandWasAskedFor)
{
    // Read from the test's own environment, because withoutDisplays() takes DISPLAY out of the
    // copy given to the program.
    const QString liveX = qEnvironmentVariable("DISPLAY");
    ASSERT_FALSE(liveX.isEmpty()) << "needs the test script's X server";
    const DeadWaylandSocket socket;
    ASSERT_TRUE(socket.made());
    const struct {
        const char* what;
        QStringList variables;
        QStringList args;
        int exitCode;  // -1: still running after the wait, with a window
        QString err;
    } cases[] = {
        {"dead Wayland, live X", {}, {}, -1, ""},
        {"dead Wayland, live X, session says Wayland", {"XDG_SESSION_TYPE=wayland"}, {}, -1, ""},
        {"Wayland asked for in the environment", {"QT_QPA_PLATFORM=wayland"}, {}, 1,
            "omikuji: cannot open display " + socket.name() + "\n"},
        {"Wayland asked for on the command line", {}, {"-platform", "wayland"}, 1,
            "omikuji: cannot open display " + socket.name() + "\n"},
        {"a dead X display on the command line", {}, {"-display", deadXDisplay()}, 1,
            "omikuji: cannot open display " + deadXDisplay() + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment env = withoutDisplays();
        // These three are the defaults of every case: a live X display and a dead Wayland socket
        // side by side. The case's variables come after them and can replace them.
        env.insert("DISPLAY", liveX);
        env.insert("XDG_RUNTIME_DIR", socket.runtimeDir());
        env.insert("WAYLAND_DISPLAY", socket.name());
        for (const QString& variable : c.variables)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        // A case that expects -1 uses up the whole three seconds and is then killed. The others
        // must end by themselves within that time, with exit code 1.
        const Outcome o = runOmikuji(env, c.args, 3'000);
        EXPECT_EQ(o.exitCode, c.exitCode);
        // Running on X from the start, Qt never tried the dead socket.
        EXPECT_EQ(o.err, c.err.toStdString());
    }
}

#endif

}  // namespace
