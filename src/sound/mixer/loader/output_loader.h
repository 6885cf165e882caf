// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/media_commands.h"

#include <memory>
#include <string>

namespace sound {

// What openSoundOutput() gives (sound_output.h): a stand-in for the output
// that loads the audio module (output_module.h) from `modulePath` only when
// the output is needed, and from then on passes every command to the output
// the module creates.
//   construction  loads nothing;
//   prepare()     starts the load on a thread of its own and returns at once;
//   "play"        before the output is loaded, starts the load if it has not
//                 started, keeps the command and returns kOk at once: the
//                 output gets it when the load ends, if that is within
//                 kCloseLimit (media_commands.h), and never otherwise;
//   "close"       before the output is loaded, drops a kept "play" of the
//                 path (kOk), or is kDeviceNotOpen and loads nothing (the
//                 window's start-up closes both sounds); a malformed command
//                 gets its parse result, as the output would give it;
//   shutdown()    shuts the loaded output down; a load still in progress is
//                 waited for at most kCloseLimit, and shuts its output down
//                 itself when it ends.
// Once loaded, every command goes to the output. Nothing here waits for the
// module's load, which reads SDL2_mixer and its libraries from disk.
// When the module cannot be loaded (missing, not a library, without the
// factory, or `modulePath` empty or not absolute, which loads nothing) every
// command returns kNoAudioOutput, and one line on stderr says so, once per
// run. The line names the module by its file name, never by its whole path.
// A loaded module stays loaded: the output's threads run its code until the
// program ends.
std::unique_ptr<MediaCommands> openOutputLoader(std::string modulePath);

}  // namespace sound
