// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Summaries of the benches' measurements.

#pragma once

#include <chrono>
#include <vector>

namespace bench {

// The middle value, or the mean of the two middle values; 0 for none.
double median(std::vector<double> v);
// The largest value; 0 for none.
double maximum(const std::vector<double>& v);

// Milliseconds between two moments.
double millis(std::chrono::steady_clock::duration d);

}  // namespace bench
