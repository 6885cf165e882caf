# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# The check runner of tests/packaging/run. Source it.
#   check NAME FUNCTION [ARGS...]   runs FUNCTION; shows its output only when
#                                   it fails; counts it as passed or failed
#   fail MESSAGE...                 prints MESSAGE and returns 1
#   note MESSAGE...                 shows MESSAGE whether the check passes or
#                                   not (figures worth keeping in the log)

checks_passed=0
checks_failed=0

fail() {
    echo "$*"
    return 1
}

note() { echo "    $*" >&3; }

check() {
    local name=$1 log
    shift
    log=$(mktemp)
    if "$@" 3>&1 >"$log" 2>&1; then
        checks_passed=$((checks_passed + 1))
        echo "ok: $name"
    else
        checks_failed=$((checks_failed + 1))
        echo "FAILED: $name"
        sed 's/^/    /' "$log"
    fi
    rm -f "$log"
}
