# SPDX-FileCopyrightText: 2027 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# The two install modes side by side and each one's uninstaller, the
# all-users folder given again in other spellings, the desktop shortcut
# across a move, and the uninstaller's own version resource. A part of the
# wine suite, sourced by tests/wine/run in its turn, with neither mode
# installed.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

all_entry='C:\Program Files\omikuji'
installer_windows=$(winepath -w "$installer" 2>/dev/null)
wine "$installer" /S </dev/null >/dev/null 2>&1
wineserver -w
check "the uninstaller describes itself in its version resource" \
    installer_resources_ok "$program_dir/Uninstall.exe" "おみくじ アンインストーラー" "おみくじ Uninstaller"

# Silently, a second mode is refused until the command line says what
# becomes of the first.
status=0
wine "$installer" /S /CurrentUser </dev/null >/dev/null 2>"$artifacts/refused.txt" || status=$?
wineserver -w
check "a silent per-user install over an all-users one is refused (status $status)" test "$status" = 2
check "... saying why on standard error ($(tr -d '\r' <"$artifacts/refused.txt"))" \
    grep -q "installed in the other mode in C:.Program Files.omikuji.*/RemoveOther.*/KeepOther" "$artifacts/refused.txt"
check "... and installs nothing for the user" test ! -e "$user_dir" -a -z "$(uninstall_entry HKCU)"

# both_modes: installs for the user beside the all-users copy.
both_modes() {
    wine "$installer" /S /CurrentUser /KeepOther </dev/null >/dev/null 2>&1
    wineserver -w
    test -f "$user_dir/omikuji.exe" -a -f "$program_dir/omikuji.exe"
}
# whole HIVE FOLDER WINDOWS_FOLDER MODE: the copy in FOLDER has every file,
# its entry and its Start menu folder.
whole() {
    diff "$installed" <(files_under "$2") >&2 && uninstall_entry_is "$1" "$3" "$homepage" &&
        shortcuts_are "$(start_menu "$4")" おみくじ.lnk "Uninstall おみくじ.lnk"
}
check "/KeepOther installs for the user beside the all-users copy" both_modes
quiet_uninstall HKCU CP437 "$user_dir"
check "with both modes installed, the per-user uninstaller succeeds (status $status)" test "$status" = 0
check "... removes the user's copy, its Start menu folder and its entry" \
    test ! -e "$user_dir" -a ! -e "$(start_menu user)" -a -z "$(uninstall_entry HKCU)"
check "... and leaves the all-users copy whole" whole HKLM "$program_dir" "$all_entry" all
check "/KeepOther installs for the user again" both_modes
quiet_uninstall HKLM CP437 "$program_dir"
check "with both modes installed, the all-users uninstaller succeeds (status $status)" test "$status" = 0
check "... removes the all-users copy, its Start menu folder and its entry" \
    test ! -e "$program_dir" -a ! -e "$(start_menu all)" -a -z "$(uninstall_entry HKLM)"
check "... and leaves the user's copy whole" whole HKCU "$user_dir" "$user_dir_windows" user
wine "$installer" /S /AllUsers /RemoveOther </dev/null >/dev/null 2>&1
wineserver -w
check "/AllUsers /RemoveOther installs for all users and removes the user's copy" \
    test ! -e "$user_dir" -a ! -e "$(start_menu user)" -a -z "$(uninstall_entry HKCU)"
check "... leaving the all-users copy whole" whole HKLM "$program_dir" "$all_entry" all

# The same folder spelled otherwise is an upgrade in place: nothing of it is
# removed, and the entry keeps the folder's own name.
printf '@for %%%%I in ("C:\\Program Files\\omikuji") do @echo %%%%~sI\r\n' >"$drive_c/short.bat"
short=$(wine cmd /c 'C:\short.bat' </dev/null 2>/dev/null | tr -d '\r')
for spelling in "$short" 'C:\Program Files\.\omikuji' "c:\\program files\\OMIKUJI\\"; do
    status=0
    wine_command CP437 "\"$installer_windows\" /S /D=$spelling" || status=$?
    wineserver -w
    check "reinstalling into $spelling succeeds (status $status) and keeps the copy whole" \
        whole HKLM "$program_dir" "$all_entry" all
done

# A move keeps the desktop shortcut, pointing into the new folder.
wine "$installer" /S /Desktop </dev/null >/dev/null 2>&1
wineserver -w
moved_dir="$drive_c/Games/omikuji"
wine "$installer" /S '/D=C:\Games\omikuji' </dev/null >/dev/null 2>&1
wineserver -w
check "a move to C:\\Games\\omikuji removes the old folder" test ! -e "$program_dir" -a -f "$moved_dir/omikuji.exe"
check "... and keeps the desktop shortcut, pointing into the new folder" python3 -c '
import sys; d = open(sys.argv[1], "rb").read(); t = "Games\\omikuji\\omikuji.exe"
sys.exit(0 if t.encode("utf-16-le") in d or t.encode() in d else 1)' "$desktop_shortcut"
quiet_uninstall HKLM CP437 "$moved_dir"
check "... and its uninstaller removes it, the shortcut and the entry" \
    test ! -e "$moved_dir" -a ! -e "$desktop_shortcut" -a -z "$(uninstall_entry HKLM)"
