# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Runs the real program on $DISPLAY as a user would, with SDL's disk audio
# driver writing what it plays to a file. Source it, with $build set to a
# build tree: its tests/tools/draw_button says where the button lies.
#   start_program EXE AUDIO [VAR=value...]   starts EXE with its output in the
#       file AUDIO, waits for its window; sets program_pid and program_window
#   draw NAME        types NAME and presses 占う once
#   stop_program     closes the window; fails unless the program then ends
#                    with status 0
#   audible AUDIO    true when AUDIO holds a sample that is not silence
#   has_bytes FILE N true when FILE holds N bytes or more
# It waits with wait_until from tests/checks.sh.

program_pid=
program_window=

start_program() {
    local exe=$1 audio=$2
    shift 2
    env "$@" SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$audio" "$exe" </dev/null >"$audio.log" 2>&1 &
    program_pid=$!
    program_window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1) || true
    [[ -n $program_window ]] || { cat "$audio.log"; fail "the window of $exe did not appear"; }
}

draw() {
    local x y
    read -r x y < <("$build/draw_button") &&
        xdotool windowactivate --sync "$program_window" &&
        xdotool type --delay 20 "$1" &&
        sleep 0.2 &&
        xdotool mousemove --window "$program_window" "$x" "$y" click 1
}

stop_program() {
    local status=0
    wmctrl -i -c "$program_window"
    if ! wait_until 100 ended "$program_pid"; then
        kill "$program_pid"
        wait "$program_pid" 2>/dev/null || true
        program_pid=
        fail "the program did not end within 10 s of its window being closed"
        return
    fi
    wait "$program_pid" || status=$?
    program_pid=
    ((status == 0)) || fail "the program ended with status $status"
}

ended() { ! kill -0 "$1" 2>/dev/null; }

audible() { (($(tr -d '\0' <"$1" | head -c 1 | wc -c))); }

has_bytes() { (($(stat -c %s "$1" 2>/dev/null || echo 0) >= $2)); }

