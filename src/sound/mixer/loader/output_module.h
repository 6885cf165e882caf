// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/media_commands.h"

// The audio output is built as a module of its own, beside the program, so
// that SDL2_mixer and the many libraries it links are mapped only once sound
// is wanted, not before the window's first frame. The module exports this one
// function: it creates the output over SDL2_mixer (mixer_media.h) and hands
// its ownership to the caller.
extern "C" sound::MediaCommands* omikuji_open_audio_output();

namespace sound {

// The name under which the loader looks the function up.
inline constexpr char kOpenAudioOutput[] = "omikuji_open_audio_output";

}  // namespace sound
