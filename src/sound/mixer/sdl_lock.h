// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <mutex>

namespace sound {

// SDL keeps process-wide state without locks of its own (its hints, which
// decoding a wave reads and starting or ending its audio writes and frees;
// its subsystems' counts), so every call this output makes into SDL or
// SDL_mixer holds this lock. It is recursive, so that a caller holding it
// can call a function that takes it too (decodeWave). Who may wait for it,
// and in which order with the mixer's own lock, is written in docs/sound.md.
std::recursive_mutex& sdlLock();

}  // namespace sound
