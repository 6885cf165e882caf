// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QTimer>

#include <cstdlib>
#include <cstring>

namespace bench {

// `--timer-ms N` as a baseline's first argument runs an empty timer every N
// ms, as precise as the program's own poll: the floor of what a program that
// polls on a timer costs at idle.
inline void startIdleTimer(QTimer& timer, int argc, char* argv[])
{
    if (argc > 2 && std::strcmp(argv[1], "--timer-ms") == 0) {
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [] { });
        timer.start(std::atoi(argv[2]));
    }
}

}  // namespace bench
