# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Drives the real program on $DISPLAY as a user would: starts it and finds
# its window, types a name, presses 占う and closes the window. Source it with
# $build set to a build tree, whose tests/tools/draw_button says where the
# button lies; it waits with wait_until from tests/checks.sh, which it
# sources when that is not there yet.
#   program_start LOG SECONDS COMMAND...  starts COMMAND, its output in LOG,
#       and waits SECONDS for its window; sets program_pid and
#       program_window. COMMAND is the program or runs it in its own process
#       (env, valgrind), so that the window is found by that process's id.
#   program_type NAME [DELAY_MS]   gives the window the keyboard and types NAME
#   program_press                  clicks 占う
#   program_draw NAME              types NAME and presses 占う once
#   program_stop [TENTHS]          closes the window through the window
#       manager; fails unless the program then ends with status 0 within
#       TENTHS tenths of a second (default 100), and kills it if it does not
#       end
#   program_kill                   ends the program if it still runs (for
#       an EXIT trap)

if ! declare -F wait_until >/dev/null; then
    # shellcheck source=tests/checks.sh
    . "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
fi

program_pid=
program_window=

program_start() {
    local log=$1 seconds=$2
    shift 2
    "$@" </dev/null >"$log" 2>&1 &
    program_pid=$!
    program_window=$(timeout "$seconds" xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1) ||
        true
    [[ -n $program_window ]] || { cat "$log"; fail "the window of $* did not appear"; }
}

program_type() {
    xdotool windowactivate --sync "$program_window" && xdotool type --delay "${2:-20}" "$1"
}

program_press() {
    local x y
    # shellcheck disable=SC2154 # the sourcing script sets build.
    read -r x y < <("$build/draw_button") && xdotool mousemove --window "$program_window" "$x" "$y" click 1
}

program_draw() { program_type "$1" && sleep 0.2 && program_press; }

# shellcheck disable=SC2120 # TENTHS is optional.
program_stop() {
    local tenths=${1:-100} status=0
    wmctrl -i -c "$program_window"
    if ! wait_until "$tenths" program_ended; then
        program_kill
        fail "the program did not end within $((tenths / 10)) s of its window being closed"
        return
    fi
    wait "$program_pid" || status=$?
    program_pid=
    ((status == 0)) || fail "the program ended with status $status"
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

program_kill() {
    [[ -n $program_pid ]] || return 0
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}
