// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/quiet_alsa.h"

#include <SDL.h>

namespace sound {
namespace {

// Swallows ALSA's error reports from a QuietAlsa's construction until its destruction.
void ignore(const char*, int, const char*, int, const char*, ...) { }

}  // namespace

QuietAlsa::QuietAlsa()
{
    library_ = SDL_LoadObject("libasound.so.2");
    if (library_ == nullptr) {
        // Carrying on without the library is fine, so its load error must not linger for a later
        // SDL_GetError.
        SDL_ClearError();
        return;
    }
    setHandler_ = reinterpret_cast<SetHandler>(SDL_LoadFunction(library_, "snd_lib_error_set_handler"));
    if (setHandler_ != nullptr)
        setHandler_(&ignore);
}

QuietAlsa::~QuietAlsa()
{
    // Null restores ALSA's default handler. This comes before the unload because setHandler_
    // points into the library.
    if (setHandler_ != nullptr)
        setHandler_(nullptr);
    if (library_ != nullptr)
        SDL_UnloadObject(library_);
}

}  // namespace sound
