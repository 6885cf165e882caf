// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/output_identity.h"

#include <SDL.h>

#include <cstdlib>

namespace sound {

void nameTheOutput()
{
    // The names are UTF-8 whatever the locale: a sound server's properties
    // are UTF-8 by definition, and each mixer shows them in its own locale.
    SDL_SetHint(SDL_HINT_APP_NAME, kApplicationName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kApplicationName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kStreamName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, kStreamRole);
    // SDL has no hint for the icon; the PulseAudio client library (and
    // PipeWire's, which stands in for it) reads it from the environment when
    // SDL connects. A value the user set stays. The variable is added once,
    // so other threads that read the environment meanwhile still see the
    // old, intact list.
    setenv("PULSE_PROP_application.icon_name", OMIKUJI_APP_ID, 0);
}

}  // namespace sound
