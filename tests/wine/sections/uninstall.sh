# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# The uninstaller removing everything the installer wrote. A part of the wine
# suite, sourced by tests/wine/run in its turn.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

# Missing if an uninstaller above removed what it should not have: the
# checks below say so.
wine "$program_dir/Uninstall.exe" /S </dev/null >/dev/null 2>&1 || true
wineserver -w
for ((i = 0; i < 100; i++)); do
    [[ -e $program_dir ]] || break
    sleep 0.1
done
check "the uninstaller removes every file it installed" test ! -e "$program_dir"
[[ -e $program_dir ]] && say "left behind: $(cd "$program_dir" && find . | tr '\n' ' ')"
check "the uninstaller removes the Start menu folder" test -z "$(find "$drive_c" -path '*Start Menu/Programs/おみくじ*')"
check "the uninstaller unregisters the program" no_key "HKLM\\$uninstall_key"
check "the uninstaller removes the desktop shortcut" test ! -e "$desktop_shortcut"
check "the uninstaller leaves no key under Software\\The omikuji developers" no_key "HKLM\\$vendor_key"
