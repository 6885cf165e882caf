// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Starting, ending and timing processes, for the tests and the benches that
// run programs from outside.

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace test_support {

// How a program is started: its arguments, the variables set in place of
// this process's own (NAME=value) or removed (NAME alone), where its output
// and errors go, and the directory it starts in (this process's own where
// empty).
struct Launch {
    static constexpr int kDiscard = -1;  // to /dev/null
    static constexpr int kInherit = -2;  // to this process's own

    std::vector<std::string> args;
    // No sound card is assumed: SDL plays into its dummy driver.
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
    int output = kDiscard;  // or a file descriptor
    std::string directory = {};
};

// Starts args[0] (looked up in PATH where it holds no slash). Exits with a
// message if the program cannot be started. Where `started` is given it is
// set just before the program is started.
pid_t spawn(const Launch& launch, std::chrono::steady_clock::time_point* started = nullptr);

// Waits up to `limit` for the process to end; returns its wait status and,
// where `usage` is given, fills in its resource usage. None if it still runs.
std::optional<int> waitForEnd(pid_t pid, std::chrono::milliseconds limit, rusage* usage = nullptr);

// Waits for the process to end as waitForEnd does, killing it after `limit`.
int waitForExit(pid_t pid, rusage* usage = nullptr, std::chrono::seconds limit = std::chrono::seconds(5));

// Runs the program to its end and returns what it wrote to its standard
// output; exits with a message if it failed.
std::string outputOf(Launch launch);

// The file of that name in the directory of this program.
std::string besideThisProgram(const std::string& name);

// Nanoseconds that all threads of the process have run, from
// /proc/<pid>/task/*/schedstat.
std::uint64_t cpuNanos(pid_t pid);
// Nanoseconds that its main thread alone has run.
std::uint64_t mainThreadCpuNanos(pid_t pid);

// The X server of $DISPLAY, where it runs on this machine: a process named
// Xvfb or Xorg whose arguments hold the display's name; 0 if there is none.
pid_t findXServer();

}  // namespace test_support
