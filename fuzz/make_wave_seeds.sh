#!/bin/sh

# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# Writes the wave loader's seed corpus, fuzz/corpus/wave_loader/: a few
# milliseconds of tone in each encoding SDL's wave decoder knows, at rates and
# channel counts that need converting and one that does not. sox writes the
# same bytes every run; the files it made are committed.
set -eu

out=$(cd "$(dirname "$0")" && pwd)/corpus/wave_loader
mkdir -p "$out"
tone() { sox -R -V1 -n "$@" synth 0.005 sine 440; }

tone -r 44100 -c 2 -b 16 -e signed-integer "$out/pcm16-44k-stereo.wav"
tone -r 22050 -c 1 -b 16 -e signed-integer "$out/pcm16-22k-mono.wav"
tone -r 48000 -c 2 -b 24 -e signed-integer "$out/pcm24-48k-stereo.wav"
tone -r 8000 -c 1 -b 8 -e unsigned-integer "$out/pcm8-8k-mono.wav"
tone -r 96000 -c 2 -b 32 -e signed-integer "$out/pcm32-96k-stereo.wav"
tone -r 44100 -c 1 -b 32 -e floating-point "$out/float32-44k-mono.wav"
tone -r 8000 -c 1 -e u-law "$out/mulaw-8k-mono.wav"
tone -r 8000 -c 1 -e a-law "$out/alaw-8k-mono.wav"
tone -r 22050 -c 1 -e ima-adpcm "$out/ima-adpcm-22k-mono.wav"
tone -r 22050 -c 2 -e ms-adpcm "$out/ms-adpcm-22k-stereo.wav"
tone -r 44100 -c 6 -b 16 -e signed-integer "$out/pcm16-44k-six-channels.wav"
