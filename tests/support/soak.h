// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class MainWindow;

// A long run of the real window and the real audio output (SDL's dummy
// driver), unpaced: cycles of a name edit and the eleven presses that one name
// allows before the flight (three draws, seven closing notices, the
// punishment), the second draw of every other name being the black-out row.
// Each press is a mouse click on the draw button, and after each the window
// must show what that press leaves; resident memory is read between cycles.
struct SoakFigures {
    int presses = 0;
    std::chrono::duration<double> elapsed{};
    std::size_t residentAtStart = 0;  // bytes, before the first press
    std::size_t residentAfterFirstCycle = 0;
    std::size_t residentAtEnd = 0;
    std::vector<std::string> faults;  // "press 123: ..." for each wrong state
};

// afterPress, if given, runs after every press with the press's number (from 1).
SoakFigures soak(int presses, const std::function<void(MainWindow&, int)>& afterPress = {});

// The process's resident memory in bytes, from /proc/self/statm.
std::size_t residentBytes();
