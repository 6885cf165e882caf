// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The baseline of startup_bench and idle_cpu_bench: the least a Qt Widgets
// program must do to show a window of the main window's client size.
// `bare_window --timer-ms N` also runs an empty timer every N ms, the floor
// of what a program that polls on a timer costs at idle.

#include "bench/idle_timer.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(469, 287);
    window.show();
    QTimer timer;
    bench::startIdleTimer(timer, argc, argv);
    return QApplication::exec();
}
