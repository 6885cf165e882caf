// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The long soak: the real window and audio output (SDL's dummy driver) through
// PRESSES presses (2,000 by default) in cycles of a name edit and the eleven
// presses of one name, unpaced, on Qt's offscreen platform. Prints the time a
// press takes and resident memory at the start, after the first cycle and at
// the end; exits 1 if any press ended in a wrong state.
//
//   build/soak_bench [PRESSES]
#include "tests/support/soak.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const int presses = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (presses < 11) {
        std::fprintf(stderr, "usage: soak_bench [PRESSES], at least 11\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const SoakFigures f = soak(presses);
    const double mib = 1024.0 * 1024.0;
    const double after = double(f.presses - 11);
    std::printf("presses                      %d\n", f.presses);
    std::printf("time                         %.1f s (%.2f ms a press)\n", f.elapsed.count(),
        f.elapsed.count() * 1000 / f.presses);
    std::printf("resident at start            %.1f MiB\n", f.residentAtStart / mib);
    std::printf("resident after first cycle   %.1f MiB\n", f.residentAfterFirstCycle / mib);
    std::printf("resident at end              %.1f MiB\n", f.residentAtEnd / mib);
    std::printf("growth after the first cycle %.0f kB per 1,000 presses\n",
        after > 0 ? (double(f.residentAtEnd) - double(f.residentAfterFirstCycle)) / 1024 / after * 1000 : 0.0);
    std::printf("presses in a wrong state     %zu\n", f.faults.size());
    for (std::size_t i = 0; i < f.faults.size() && i < 20; ++i)
        std::printf("  %s\n", f.faults[i].c_str());
    return f.faults.empty() ? 0 : 1;
}
