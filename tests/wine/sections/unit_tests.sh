# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# The cross-built unit tests, through wine. A part of the wine suite, sourced
# by tests/wine/run in its turn.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

t0=$SECONDS
check "the cross-built unit tests pass under wine" \
    ctest --test-dir "$build" --output-on-failure --timeout 300 -j 4 </dev/null
say "unit tests in $((SECONDS - t0)) s"
