// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace window {

// What a press of the draw button does, by how many presses came before it
// under the same name: the first kDrawingPresses draw a fortune, the
// kPunishmentPress-th brings the punishment, the kFlightPress-th the flight,
// and every other one the closing notice.
enum class PressStage { kDraw, kClosingNotice, kPunishment, kFlight };

inline constexpr int kDrawingPresses = 3;
inline constexpr int kPunishmentPress = 11;
inline constexpr int kFlightPress = 12;

// The stage of the press that follows `earlierPresses` presses.
constexpr PressStage pressStage(int earlierPresses)
{
    const int press = earlierPresses + 1;
    if (press == kPunishmentPress)
        return PressStage::kPunishment;
    if (press == kFlightPress)
        return PressStage::kFlight;
    if (press > kDrawingPresses)
        return PressStage::kClosingNotice;
    return PressStage::kDraw;
}

}  // namespace window
