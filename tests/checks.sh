# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# The check runner of the test scripts (tests/packaging/run, tests/wine/run).
# Source it.
#   check NAME COMMAND [ARGS...]   runs COMMAND; shows its output only when
#                                  it fails; counts NAME as passed or failed
#                                  (and returns 0 either way, so that a
#                                  script under set -e goes on)
#   fail MESSAGE...                within a check's command: prints MESSAGE
#                                  and returns 1
#   note MESSAGE...                within a check's command: shows MESSAGE
#                                  whether the check passes or not (figures
#                                  worth keeping in the log)
#   summary LABEL                  prints "LABEL: N passed, N failed" and
#                                  returns 1 when a check failed
#   wait_until TENTHS COMMAND...   runs COMMAND every 0.1 s until it
#                                  succeeds, TENTHS times at the most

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

summary() {
    echo "$1: $checks_passed passed, $checks_failed failed"
    ((checks_failed == 0))
}

wait_until() {
    local tries=$1
    shift
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.1
    done
}
