#pragma once

#include "sound/media_commands.h"

namespace sound {

// The one output stream that openMixer() opens. Every sound is converted to
// this format once, when its device opens. The small buffer keeps the delay
// between a press and its sound at about 23 ms.
inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;
inline constexpr int kOutputBufferFrames = 1024;

// openMixer() (declared in media_commands.h) initialises only SDL's audio, never
// its video or event handling, which belong to Qt; it also keeps SDL from
// installing signal handlers. Only one mixer can own the output at a time: a
// second openMixer() while one is live yields a mixer without output.
//
// Each path names a device holding one decoded sound on its own mixing
// channel, so different paths play over each other:
//   play   opens the device from the file if it is not open, then starts the
//          sound from its beginning and returns at once;
//   close  stops the sound and releases the device; kDeviceNotOpen, changing
//          nothing, if it was not open.
// A failed command changes nothing. Without a usable audio output every
// command returns kNoAudioOutput, and one line says so on stderr once per run.

}  // namespace sound
