// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "window/slip_number.h"

#include <cmath>
#include <cstdint>

namespace window {

QString slipText(double v) { return QString::number(static_cast<std::int32_t>(std::floor(v * 1'000'000'000))); }

int fortuneNumber(const QString& text) { return text.toInt() % 200; }

}  // namespace window
