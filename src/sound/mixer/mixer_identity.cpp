// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/mixer_identity.h"

#include "sound/output_identity.h"

#include <SDL.h>

namespace sound {

void nameTheOutput()
{
    // The names are UTF-8 whatever the locale: a sound server's properties
    // are UTF-8 by definition, and each mixer shows them in its own locale.
    SDL_SetHint(SDL_HINT_APP_NAME, kApplicationName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kApplicationName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kStreamName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, kStreamRole);
}

}  // namespace sound
