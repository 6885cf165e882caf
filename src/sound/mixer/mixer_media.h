// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/media_commands.h"

#include <chrono>
#include <memory>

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

// openMixerOutput() touches no audio at all until the first "play": a "close"
// of a device that was never opened changes nothing and leaves the output
// unopened. Opening the output (SDL's audio, initialised with only its audio:
// video and events belong to Qt, and SDL is kept from installing signal
// handlers), closing it when nothing has played for kSleepAfter, and opening
// it again all happen on a thread of the mixer's own, so that no command ever
// waits for the sound system, whatever it does.
// Only one mixer owns the output at a time: a second openMixerOutput() while
// one is live yields a mixer without output.
//
// Each path names a device holding one decoded sound on its own mixing
// channel, so different paths play over each other:
//   play   opens the device from the file if it is not open, then starts the
//          sound from its beginning and returns at once. If the output is not
//          open yet, it starts opening; the sound starts from its beginning
//          once the output is open, if that is within the sound's own length
//          of the "play", and is dropped otherwise. The sounds asked for
//          meanwhile keep the distances they were asked at: the earliest
//          starts at the open, each other as long after it as it was asked
//          for after it, and so does a sound played while they still play;
//   close  stops the sound (or drops it if it waits for the output) and
//          releases the device; kDeviceNotOpen, changing nothing, if it was
//          not open.
// The path must be absolute. A device opens only from a regular file of at
// most kLargestWaveFile bytes holding a wave of at most kLongestSoundSeconds
// (media_commands.h); anything else is kCannotOpenFile, at once and quietly.
// While the output is opening or closing, a new sound is only read and its
// header checked, and it is decoded once that is over (docs/sound.md, "One
// lock for SDL"); one that then does not decode is dropped quietly.
// When SDL reports the open output lost (its sound server went away, its
// device was removed), the output is closed and SDL's audio ended, so that
// the next "play" opens it afresh.
// While the output is unusable (its last open failed, or it has been opening
// or closing for longer than kCloseLimit) every command returns
// kNoAudioOutput, yet a "play" still takes effect and asks for the output
// again, so that sound comes back once the server does. One line on stderr
// says that the output failed, and is said again only after the output has
// opened since.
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
