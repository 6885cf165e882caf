// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cmath>
#include <deque>

// Random values that make the draw stage pick a banner colour and a slip.
inline double tintValue(int tintdraw) { return (tintdraw + 0.5) / 10; }
inline double slipValue(long slip) { return (slip + 0.5) / 1e9; }

inline void queueDraw(std::deque<double>& values, int tintdraw, long slip)
{
    values.push_back(tintValue(tintdraw));
    values.push_back(slipValue(slip));
}
