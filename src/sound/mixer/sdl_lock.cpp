// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/sdl_lock.h"

namespace sound {

std::recursive_mutex& sdlLock()
{
    static std::recursive_mutex lock;
    return lock;
}

}  // namespace sound
