// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/media_commands.h"

#include <chrono>

namespace sound {

// The one output stream the mixer opens. Every sound is converted to this
// format once, when its device opens. A buffer lasts 11.6 ms, so a sound
// reaches the output within one display frame of its "play".
inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;
inline constexpr int kOutputFrameBytes = kOutputChannels * 2;
inline constexpr int kOutputBufferFrames = 512;

// How long the output stays open once nothing plays. While it is open SDL's
// audio thread wakes for every buffer, silent or not; closed, it is gone.
inline constexpr std::chrono::milliseconds kSleepAfter{1000};

// The longest the mixer waits for SDL to close the output. An output that is
// stalled (a hung sound server, a blocked device) never closes: past this
// limit the mixer gives it up, and so nothing waits on it for longer.
inline constexpr std::chrono::milliseconds kCloseLimit{200};

// openMixerOutput() touches no audio at all until the first "play": a "close"
// of a device that was never opened changes nothing and leaves the output
// unopened. The first "play" initialises SDL's
// audio (only its audio: video and events belong to Qt, and SDL is kept from
// installing signal handlers) and opens the output; it closes again when
// nothing has played for kSleepAfter, and the next "play" opens it at once.
// Only one mixer owns the output at a time: a second openMixerOutput() while
// one is live yields a mixer without output.
//
// Each path names a device holding one decoded sound on its own mixing
// channel, so different paths play over each other:
//   play   opens the device from the file if it is not open, then starts the
//          sound from its beginning and returns at once;
//   close  stops the sound and releases the device; kDeviceNotOpen, changing
//          nothing, if it was not open.
// A device opens only from a regular file of at most kLargestWaveFile bytes
// holding a wave of at most kLongestSoundSeconds (see wave_file.h); anything
// else is kCannotOpenFile, at once and quietly. A failed command changes
// nothing. Once the output fails to open, every command returns
// kNoAudioOutput, and one line says so on stderr once per run.
//
// shutdown() halts every sound, releases the devices, closes the output and
// ends SDL's audio, in that order, and returns within kCloseLimit even when
// the output is stalled (it then leaves the close running; the program is
// expected to end). Later commands return kNoAudioOutput.

// The output itself, in this process: the audio module's factory
// (output_module.h) hands out one of these, and the output's own tests and
// benchmarks use it directly.
std::unique_ptr<MediaCommands> openMixerOutput();
// The same with the output closing `sleepAfter` after the last sound.
std::unique_ptr<MediaCommands> openMixerOutput(std::chrono::milliseconds sleepAfter);

}  // namespace sound
