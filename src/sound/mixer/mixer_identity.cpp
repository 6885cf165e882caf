// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/mixer_identity.h"

#include "omikuji/facts.h"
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
    // SDL 3, under SDL2 as sdl2-compat, names the stream's icon itself
    // (applications-games) over PULSE_PROP_application.icon_name, unless
    // this hint of its own says otherwise; SDL2 does not know it.
    SDL_SetHint("SDL_AUDIO_DEVICE_APP_ICON_NAME", OMIKUJI_APP_ID);
}

}  // namespace sound
