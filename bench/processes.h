// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Starting, ending and timing the processes that the benches measure.

#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace bench {

// Starts args[0] (looked up in PATH where it holds no slash) with args, its
// output and errors sent to /dev/null, and with SDL_AUDIODRIVER=dummy in place
// of this process's own: no sound card is assumed, SDL_mixer plays into SDL's
// dummy driver. Exits with a message if the program cannot be started. Where
// `started` is given it is set just before the program is started.
pid_t spawn(std::vector<std::string> args, std::chrono::steady_clock::time_point* started = nullptr);

// Waits for the process to end, killing it after 5 s; returns its wait status
// and, where `usage` is given, fills in its resource usage.
int waitForExit(pid_t pid, rusage* usage = nullptr);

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

}  // namespace bench
