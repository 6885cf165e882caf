# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# The portable zip without its sounds, at 192 dpi. A part of the wine suite,
# sourced by tests/wine/run in its turn.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

unpacked=$OMIKUJI_TMP/zip/$(basename "${portable%.zip}")
for sound in "${sounds[@]}"; do
    rm "$unpacked/$sound"
done
set_dpi 192
wine start /unix "$unpacked/omikuji.exe" </dev/null >/dev/null 2>&1 &
window=$(find_window) || true
check "the portable program starts from the unpacked zip" test -n "$window"
if [[ -n $window ]]; then
    at_dpi "$window" 192
    xdotool windowactivate --sync "$window" mousemove --window "$window" 300 50 click 1
    xdotool type --delay 40 Jiro
    sleep 0.3
    for press in 1 2 3; do
        saw=$(watch_press "$window" 3000 200)
        check "press $press without sound files, at 192 dpi, still slides the banner in its nominal time" slide_in_time "$saw"
        sleep 0.3
    done
fi
wineserver -k 2>/dev/null || true
wineserver -w
set_dpi 96
