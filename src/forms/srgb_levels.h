// SPDX-FileCopyrightText: 2027 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

namespace forms {

// The sRGB curve, from a channel to its linear light, at each of the 256
// levels of an 8-bit channel, as QColor's redF() gives them. Found in this
// table, the colours of the window need no pow() at start-up, which would
// page in the maths library's code and tables before the first frame.
extern const std::array<double, 256> kLinearLevels;

}  // namespace forms
