#!/bin/sh

# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# Synthesises the two sound effects beside this script with sox:
#   S1.wav  a shaker roll that swells for the drawing of lots and ends on a
#           small drum-and-bell accent, about 1.5 s;
#   S2.wav  a heavy low strike, a falling thud with a gong and a noise burst,
#           about 0.9 s, for the punishment.
# Both are 16-bit mono PCM at 44.1 kHz, the rate of the program's output, so
# they play without resampling. sox -R fixes the noise and dither seeds, so
# every run writes the same bytes.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

s() { sox -R -V1 "$@"; }
fmt="-r 44100 -b 16 -c 1"

# S1: noise strokes at 17 per second, bright like a shaker with a little drum
# body underneath, growing louder towards the end.
s -n $fmt "$work/shake.wav" synth 1.30 whitenoise synth 1.30 exp amod 17 0 0 4 30 highpass 2500
s -n $fmt "$work/body.wav" synth 1.30 pinknoise synth 1.30 exp amod 17 0 0 4 30 \
    bandpass 350 1.2q gain -6
s -m "$work/shake.wav" "$work/body.wav" "$work/strokes.wav"
# The swell: a steady quarter of the strokes plus the rest faded in.
s "$work/strokes.wav" "$work/swell.wav" fade t 1.28 1.30 0.02
s -m -v 0.25 "$work/strokes.wav" -v 0.75 "$work/swell.wav" "$work/roll.wav"
# The accent: a short drum hit and a bell tap.
s -n $fmt "$work/hit.wav" synth 0.24 sine 190:90 fade q 0.001 0.24 0.22
s -n $fmt "$work/tap.wav" synth 0.24 sine 1318 synth 0.24 sine mix 2637 \
    fade q 0.001 0.24 0.23 gain -9
s -n $fmt "$work/crack.wav" synth 0.05 whitenoise highpass 1500 fade q 0.001 0.05 0.045 gain -4
s -m "$work/hit.wav" "$work/tap.wav" "$work/crack.wav" "$work/accent.wav" gain -5
s "$work/roll.wav" "$work/accent.wav" "$work/s1.wav"
s "$work/s1.wav" $fmt "$here/S1.wav" norm -1

# S2: a pitch-falling thud, three inharmonic gong partials that ring on, and
# a dark noise burst at the strike.
s -n $fmt "$work/thud.wav" synth 0.90 sine 95/40 fade l 0.002 0.90 0.88
s -n $fmt "$work/gong.wav" synth 0.90 sine 110 synth 0.90 sine mix 283 synth 0.90 sine mix 417 \
    fade q 0.004 0.90 0.86 gain -8
s -n $fmt "$work/burst.wav" synth 0.15 brownnoise lowpass 900 fade q 0.001 0.15 0.14
s -m "$work/thud.wav" "$work/gong.wav" "$work/burst.wav" "$work/s2.wav"
s "$work/s2.wav" $fmt "$here/S2.wav" overdrive 6 norm -1
