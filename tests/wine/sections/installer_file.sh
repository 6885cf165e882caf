# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# The installer file itself: its resources and signatures. A part of the wine
# suite, sourced by tests/wine/run in its turn.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

check "the installer has a version resource in Japanese and English and a DPI-aware manifest" \
    installer_resources_ok "$installer"
if [[ -n $certificate ]]; then
    # scripts/windows-test makes a throw-away certificate, its PEM beside it.
    ca=${certificate%.*}.pem
    check "the installer is signed with the build's certificate" signed_by "$ca" "$installer"
else
    say "the build signs nothing (no OMIKUJI_SIGN_CERTIFICATE): signatures not checked"
fi
