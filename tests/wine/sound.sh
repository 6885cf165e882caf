# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# What the wine suite (tests/wine/run) needs to hear the program: the
# private null sink recorded, and a recording's loudness. Sourced by
# tests/wine/run, which starts the sink.

# record FILE: records the null sink until stop_recording. In small
# fragments: parecord, stopped, loses the ones it holds (by default all of a
# two-second recording).
RECORDER=
record() {
    parecord --device=omikuji_null.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 "$1" &
    RECORDER=$!
    sleep 0.3
}
stop_recording() { kill "$RECORDER" 2>/dev/null; wait "$RECORDER" 2>/dev/null || true; }
# The loudest sample of a recording is well above silence.
heard() {
    python3 - "$1" <<'PY'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
peak = max((abs(s) for s in samples), default=0)
print(f"peak {peak} in {len(samples)} samples", file=sys.stderr)
sys.exit(0 if peak > 1000 else 1)
PY
}

# level_of RECORDING WAVE: the loudest quarter second of RECORDING (the
# sink's two channels averaged) is within 0.8 to 1.25 of WAVE's own, as root
# mean squares. S1.wav's loudest is 0.70 of S2.wav's: the bound tells them
# apart, where a peak would not.
level_of() {
    local figure status=0
    figure=$(python3 - "$1" "$2" <<'PY'
import array, math, sys
def loudest(samples, length):
    if len(samples) < length:
        return 0.0
    total = sum(s * s for s in samples[:length])
    best = total
    for i in range(length, len(samples)):
        total += samples[i] * samples[i] - samples[i - length] * samples[i - length]
        best = max(best, total)
    return math.sqrt(best / length)
raw = array.array("h", open(sys.argv[1], "rb").read())
heard = [(raw[i] + raw[i + 1]) / 2 for i in range(0, len(raw) - 1, 2)]
wave = open(sys.argv[2], "rb").read()
own = array.array("h", wave[wave.find(b"data") + 8:])
level, expected = loudest(heard, 11025), loudest(own, 11025)
print(f"heard at {level:.0f} RMS over its loudest quarter second; {sys.argv[2].rsplit('/', 1)[-1]} has {expected:.0f}")
sys.exit(0 if 0.8 * expected <= level <= 1.25 * expected else 1)
PY
) || status=$?
    note "$figure"
    return "$status"
}
