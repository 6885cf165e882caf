# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# An install for the user alone. A part of the wine suite, sourced by
# tests/wine/run in its turn.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

wine "$installer" /S /CurrentUser </dev/null >/dev/null 2>&1
wineserver -w
local_app_data=$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' </dev/null 2>/dev/null | tr -d '\r')")
user_dir=${local_app_data%/}/Programs/omikuji
user_dir_windows=$(winepath -w "$user_dir" 2>/dev/null)
check "/CurrentUser installs into the user's own programs folder" test -f "$user_dir/omikuji.exe"
check "... and registers it for the user alone" uninstall_entry_is HKCU "$user_dir_windows" "$homepage"
check "... in the user's Start menu" shortcuts_are "$(start_menu user)" おみくじ.lnk "Uninstall おみくじ.lnk"
check "... with nothing for all users" test -z "$(uninstall_entry HKLM)" -a ! -e "$program_dir"
quiet_uninstall HKCU CP437 "$user_dir"
check "the user's QuietUninstallString succeeds (status $status)" test -n "$quiet" -a "$status" = 0
check "... and removes the user's install, its Start menu folder and its entry" \
    test ! -e "$user_dir" -a ! -e "$(start_menu user)" -a -z "$(uninstall_entry HKCU)"
