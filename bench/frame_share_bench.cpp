// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The share of display frames that show a new position during the banner
// slide and the punishment drop, on X11 and on Wayland in one run:
//  - X11: slide_bench on $DISPLAY, which counts the frames it presented;
//  - Wayland: slide_bench as a native client of a headless weston (pixman
//    renderer) started here with WAYLAND_DEBUG=server, so that the compositor
//    stamps each request as it arrives; a display frame slot of a press counts
//    when the window's surface committed in it.
// Slots are display frame periods centred on the times a paced loop presents,
// from the start of the press to its end.
// Usage: frame_share_bench [presses]   (default 5 of each; slide_bench lies beside it)

#include "figures.h"
#include "tests/support/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <set>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct PressWindow {
    QString kind;
    std::uint32_t start = 0, end = 0;  // protocol log stamps, microseconds
    double period = 0;                 // microseconds
};

struct Commit {
    std::uint32_t at;  // microseconds
    int surface;       // the client's object id of the wl_surface
};

// Runs slide_bench with the variables given, echoing its report.
bool runSlideBench(const std::string& presses, const std::vector<std::string>& env)
{
    std::fflush(stdout);
    const int status = test_support::waitForExit(
        test_support::spawn(
            {{test_support::besideThisProgram("slide_bench"), presses}, env, test_support::Launch::kInherit}),
        nullptr, std::chrono::seconds(300));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "frame_share_bench: slide_bench failed\n");
        return false;
    }
    return true;
}

std::vector<PressWindow> readPresses(const QString& path)
{
    std::vector<PressWindow> presses;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return presses;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 4 && parts[0] != "warm-up")
            presses.push_back(
                {QString::fromLatin1(parts[0]), parts[1].toUInt(), parts[2].toUInt(), parts[3].toDouble()});
    }
    return presses;
}

// "[3882537.035] wl_surface@14.commit()": milliseconds and microseconds.
std::vector<Commit> readCommits(const QString& path)
{
    static const QRegularExpression commit(QStringLiteral(R"(^\[\s*(\d+)\.(\d{3})\] wl_surface@(\d+)\.commit\(\))"));
    std::vector<Commit> commits;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return commits;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QRegularExpressionMatch m = commit.match(QString::fromLatin1(line));
        if (m.hasMatch())
            commits.push_back({static_cast<std::uint32_t>(m.captured(1).toULongLong() * 1000 + m.captured(2).toUInt()),
                m.captured(3).toInt()});
    }
    return commits;
}

// The share of the press's frame slots in which the window's surface (the
// one that committed most during the press) committed.
double slotShare(const PressWindow& press, const std::vector<Commit>& commits, int* committed)
{
    const std::uint32_t length = press.end - press.start;  // wraps with the stamps
    std::map<int, std::vector<std::uint32_t>> bySurface;
    for (const Commit& c : commits)
        if (const std::uint32_t since = c.at - press.start; since <= length)
            bySurface[c.surface].push_back(since);
    const std::vector<std::uint32_t>* window = nullptr;
    for (const auto& [surface, times] : bySurface)
        if (!window || times.size() > window->size())
            window = &times;
    const int slotCount = std::max(1, int(length / press.period + 0.5));
    std::set<int> filled;
    if (window)
        for (const std::uint32_t t : *window)
            filled.insert(std::clamp(int(t / press.period + 0.5), 1, slotCount));
    *committed = window ? int(window->size()) : 0;
    return double(filled.size()) / slotCount;
}

// Starts the compositor, its protocol log in `log`; 0 if its socket did not
// appear within 10 s.
pid_t startWeston(const QString& runtimeDir, const QString& socket, const QString& log)
{
    const int file = open(qPrintable(log), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t weston = test_support::spawn({{"weston", "--backend=headless-backend.so", "--use-pixman",
                                                  "--socket=" + socket.toStdString(), "--idle-time=0"},
        {"XDG_RUNTIME_DIR=" + runtimeDir.toStdString(), "WAYLAND_DEBUG=server"}, file});
    close(file);
    for (int i = 0; i < 100; ++i) {
        if (QFile::exists(runtimeDir + "/" + socket))
            return weston;
        QThread::msleep(100);
    }
    kill(weston, SIGTERM);
    test_support::waitForExit(weston);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::string presses = std::to_string(argc > 1 ? std::max(1, std::atoi(argv[1])) : 5);

    std::printf("frame_share_bench: X11 on %s\n", qPrintable(qEnvironmentVariable("DISPLAY")));
    if (!runSlideBench(presses, {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"}))
        return 1;

    QTemporaryDir tmp;
    const QString runtimeDir = tmp.path() + "/runtime";
    if (!tmp.isValid() || !QDir().mkdir(runtimeDir)
        || !QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        std::fprintf(stderr, "frame_share_bench: no private runtime directory\n");
        return 1;
    }
    const QString socket = QString("omikuji-bench-%1").arg(QCoreApplication::applicationPid());
    const QString westonLog = tmp.path() + "/weston.log", pressLog = tmp.path() + "/presses.log";
    const pid_t weston = startWeston(runtimeDir, socket, westonLog);
    if (!weston) {
        std::fprintf(stderr, "frame_share_bench: weston did not start (see its log: %s)\n", qPrintable(westonLog));
        tmp.setAutoRemove(false);
        return 1;
    }
    std::printf("\nframe_share_bench: Wayland on a headless weston (%s)\n", qPrintable(socket));
    const bool ran = runSlideBench(presses,
        {"XDG_RUNTIME_DIR=" + runtimeDir.toStdString(), "WAYLAND_DISPLAY=" + socket.toStdString(),
            "QT_QPA_PLATFORM=wayland", "OMIKUJI_PRESS_LOG=" + pressLog.toStdString()});
    kill(weston, SIGTERM);
    test_support::waitForExit(weston);
    if (!ran)
        return 1;

    const std::vector<Commit> commits = readCommits(westonLog);
    std::printf("\nWayland, as the compositor received it: display frame slots of each press with a commit\n");
    std::printf("  %-6s %5s %8s %8s %8s\n", "kind", "press", "slots", "commits", "share");
    std::map<QString, std::vector<double>> shares;
    std::map<QString, int> counts;
    for (const PressWindow& p : readPresses(pressLog)) {
        int committed = 0;
        const double share = slotShare(p, commits, &committed);
        shares[p.kind].push_back(100 * share);
        std::printf("  %-6s %5d %8d %8d %7.1f%%\n", qPrintable(p.kind), ++counts[p.kind],
            std::max(1, int((p.end - p.start) / p.period + 0.5)), committed, 100 * share);
    }
    for (const auto& [kind, s] : shares)
        std::printf("  median: %s %.1f%% of the display frame slots received a commit (goal >= 95%%)\n",
            qPrintable(kind), bench::median(s));
    return shares.empty() ? 1 : 0;
}
