// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// Summaries of the benches' measurements.

#pragma once

#include <vector>

namespace bench {

// The middle value, or the mean of the two middle values; 0 for none.
double median(std::vector<double> v);

}  // namespace bench
