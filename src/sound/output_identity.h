// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace sound {

// How the output stream presents itself to the desktop's sound server, so
// that a volume mixer shows the program as it shows any application: its
// name, its icon, what the stream carries, and the role of event sounds, so
// that the desktop's event-sound volume and policies apply to it.
inline constexpr char kApplicationName[] = "おみくじ";
// One stream carries both sounds mixed, and a stream's name is fixed when it
// opens: a name for either sound would be wrong whenever the other plays
// over it, so the stream is named for what both are.
inline constexpr char kStreamName[] = "効果音";
inline constexpr char kStreamRole[] = "event";

}  // namespace sound
