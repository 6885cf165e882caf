# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Runs the real program (through tests/program.sh) with SDL's disk audio
# driver writing what it plays to a file. Source it, with $build set to a
# build tree.
#   start_program EXE AUDIO [VAR=value...]   starts EXE with its output in the
#       file AUDIO, waits for its window; sets program_pid and program_window
#   audible AUDIO    true when AUDIO holds a sample that is not silence
#   has_bytes FILE N true when FILE holds N bytes or more
# The rest (program_draw, program_stop) is tests/program.sh's.

# shellcheck source=tests/program.sh
. "$(dirname "${BASH_SOURCE[0]}")/../program.sh"

start_program() {
    local exe=$1 audio=$2
    shift 2
    program_start "$audio.log" 20 env "$@" SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$audio" "$exe"
}

audible() { (($(tr -d '\0' <"$1" | head -c 1 | wc -c))); }

has_bytes() { (($(stat -c %s "$1" 2>/dev/null || echo 0) >= $2)); }
