// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/media_commands.h"

#include <memory>

namespace sound {

// The program's sound output. On Linux it is the output over SDL2_mixer,
// which lives in a module of its own beside the program and is loaded only
// once the output is needed (output_loader.h), so the program starts without
// SDL (sound_output.cpp); on Windows it is the system's own media commands
// (mci/sound_output_windows.cpp). With no usable audio device, or without the
// module, every command fails and nothing else changes.
std::unique_ptr<MediaCommands> openSoundOutput();

// Tells the desktop's sound server how the program's stream presents itself
// (output_identity.h), where the back end's sound library cannot say it all
// itself. It may set environment variables, which is unsafe while other
// threads may read them: the program calls it first thing in main(), while
// it has one thread.
void describeToSoundServer();

}  // namespace sound
