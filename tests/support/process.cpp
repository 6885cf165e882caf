// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/process.h"

#include "base/program_directory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

// Children are started with posix_spawnp and collected with wait4, and running processes are
// measured through /proc. spawn() hands back a bare pid, which the caller must collect through
// waitForEnd() or waitForExit(); outputOf() does the whole round itself over a pipe. Once a wait
// has returned a status the pid is gone, so the caller has to keep that status.
extern char** environ;

namespace test_support {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

pid_t spawn(const Launch& launch, Clock::time_point* started)
{
    // "A=b" and a bare "A" both give "A": find() returns npos without an equals sign, and substr()
    // then takes the whole string.
    const auto name = [](const std::string& s) { return s.substr(0, s.find('=')); };
    std::vector<std::string> strings;
    for (char** e = environ; *e; ++e) {
        const std::string variable = *e;
        if (std::none_of(launch.env.begin(), launch.env.end(),
                [&](const std::string& set) { return name(set) == name(variable); }))
            strings.push_back(variable);
    }
    // A bare name has already done its work above, by keeping the inherited variable out, so it is
    // not passed on.
    for (const std::string& set : launch.env) {
        if (set.find('=') != std::string::npos)
            strings.push_back(set);
    }
    std::vector<std::string> args = launch.args;
    // These pointers lead into `strings` and `args`, so neither vector may change between here and
    // the spawn.
    std::vector<char*> env, argv;
    for (std::string& s : strings)
        env.push_back(s.data());
    env.push_back(nullptr);
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // kInherit matches neither branch, which leaves descriptors 1 and 2 as they are in this
    // process.
    if (launch.output == Launch::kDiscard) {
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    } else if (launch.output >= 0) {
        posix_spawn_file_actions_adddup2(&files, launch.output, 1);
        posix_spawn_file_actions_adddup2(&files, launch.output, 2);
    }
    if (!launch.directory.empty())
        posix_spawn_file_actions_addchdir_np(&files, launch.directory.c_str());
    if (started)
        *started = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), env.data()) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Polls every millisecond, since wait4 has no timeout of its own. The first poll comes before the
// limit is checked, so a process that has already ended is collected even with a limit of zero.
std::optional<int> waitForEnd(pid_t pid, std::chrono::milliseconds limit, rusage* usage)
{
    int status = 0;
    const Clock::time_point start = Clock::now();
    while (wait4(pid, &status, WNOHANG, usage) == 0) {
        if (Clock::now() - start > limit)
            return std::nullopt;
        std::this_thread::sleep_for(1ms);
    }
    return status;
}

int waitForExit(pid_t pid, rusage* usage, std::chrono::seconds limit)
{
    if (const std::optional<int> status = waitForEnd(pid, limit, usage))
        return *status;
    int status = 0;
    kill(pid, SIGKILL);
    // SIGKILL cannot be caught, so this wait may block; it collects the child and yields a status
    // that names the signal.
    wait4(pid, &status, 0, usage);
    return status;
}

std::string outputOf(Launch launch)
{
    int out[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copies that dup2 makes
    // at 1 and 2 do not carry the flag.
    if (pipe2(out, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    launch.output = out[1];
    const pid_t pid = spawn(launch);
    // While this process held the write end, read() would never report the end of the output.
    close(out[1]);
    std::string text;
    char buffer[256];
    // Reading comes before waiting, because a child with more output than the pipe holds would
    // block and never end.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    const int status = waitForExit(pid);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", launch.args[0].c_str());
        std::exit(1);
    }
    return text;
}

std::string besideThisProgram(const std::string& name)
{
    return (std::filesystem::path(base::programDirectory()) / name).string();
}

namespace {

// The first field of schedstat is the time spent running. A thread that ended after it was listed
// has no file left to read and counts as 0.
std::uint64_t taskCpuNanos(const std::filesystem::path& task)
{
    std::ifstream in(task / "schedstat");
    std::uint64_t ns = 0;
    return in >> ns ? ns : 0;
}

std::filesystem::path tasks(pid_t pid) { return "/proc/" + std::to_string(pid) + "/task"; }

}  // namespace

// Sums the threads that exist now, so the time of a thread that has ended drops out of the total.
// A process that is gone gives 0.
std::uint64_t cpuNanos(pid_t pid)
{
    std::uint64_t total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks(pid), error))
        total += taskCpuNanos(task.path());
    return total;
}

// On Linux the main thread's id equals the process id.
std::uint64_t mainThreadCpuNanos(pid_t pid) { return taskCpuNanos(tasks(pid) / std::to_string(pid)); }

pid_t findXServer()
{
    const char* display = std::getenv("DISPLAY");
    if (!display)
        return 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        std::vector<std::string> args;
        // The arguments in cmdline are each ended by a NUL byte.
        for (std::string arg; std::getline(in, arg, '\0');)
            args.push_back(arg);
        // Kernel threads have an empty cmdline.
        if (args.empty())
            continue;
        const std::string exe = std::filesystem::path(args[0]).filename().string();
        // The display must be a whole argument: ":9" does not match a server started with ":99".
        if ((exe == "Xvfb" || exe == "Xorg") && std::find(args.begin(), args.end(), display) != args.end())
            return static_cast<pid_t>(std::stol(name));
    }
    return 0;
}

}  // namespace test_support
