# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# The installer, run silently for all users with a desktop shortcut. A part of
# the wine suite, sourced by tests/wine/run in its turn.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

t0=$SECONDS
wine "$installer" /S /Desktop </dev/null >/dev/null 2>&1
wineserver -w
program_dir="$drive_c/Program Files/omikuji"
check "the installer installs silently into Program Files" test -f "$program_dir/omikuji.exe"
if [[ -n $certificate ]]; then
    check "the installed program is signed" signed_by "$ca" "$program_dir/omikuji.exe"
    check "the uninstaller is signed" signed_by "$ca" "$program_dir/Uninstall.exe"
fi
installed_beside_the_program() {
    local file absent=()
    for file in "${sounds[@]}" Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
        styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll Uninstall.exe; do
        [[ -f $program_dir/$file ]] || absent+=("$file")
    done
    ((${#absent[@]} == 0)) || fail "the installer wrote no ${absent[*]}"
}
check "the installer writes the sounds, Qt, the runtime and the uninstaller" installed_beside_the_program
# Every DLL that the installed files import is installed beside them or is
# the system's own (api-ms-win-* are API sets, which the loader resolves).
missing_dlls() {
    local file dll
    find "$program_dir" -iname '*.exe' -o -iname '*.dll' | while read -r file; do
        for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p' | grep -viE '^(api|ext)-ms-'); do
            [[ -n $(find "$program_dir" "$drive_c/windows/system32" -maxdepth 2 -iname "$dll" | head -n 1) ]] ||
                echo "${file##*/} imports $dll"
        done
    done
}
missing=$(missing_dlls)
check "every DLL the installed files import is there${missing:+ (not: $missing)}" test -z "$missing"
shortcut=$(find "$drive_c" -path '*Start Menu/Programs/おみくじ/おみくじ.lnk' | head -n 1)
check "the Start menu holds おみくじ/おみくじ.lnk" test -n "$shortcut"
check "the Start menu holds the program and its uninstaller, named in English" \
    shortcuts_are "$(start_menu all)" おみくじ.lnk "Uninstall おみくじ.lnk"
desktop_shortcut="$drive_c/users/Public/Desktop/おみくじ.lnk"
# A shell link holds its target's path, in UTF-16 or the ANSI code page.
points_to_program() {
    python3 -c 'import sys; d = open(sys.argv[1], "rb").read(); t = "omikuji\\omikuji.exe"
sys.exit(0 if t.encode("utf-16-le") in d or t.encode() in d else 1)' "$1" 2>/dev/null
}
check "/Desktop puts a shortcut to the program on the desktop" points_to_program "$desktop_shortcut"
uninstall_entry HKLM >"$artifacts/uninstall-entry.txt"
check "the Uninstall entry describes the install (QuietUninstallString, EstimatedSize, InstallLocation, DWORDs)" \
    uninstall_entry_is HKLM 'C:\Program Files\omikuji' "$homepage"
check "the installer leaves no key under Software\\The omikuji developers" no_key "HKLM\\$vendor_key"
check "the installed LICENSE.txt has our copyright line and CRLF line ends" licence_is_ours "$program_dir/LICENSE.txt"
installed=$OMIKUJI_TMP/installed.txt
files_under "$program_dir" >"$installed"
unzip -q -d "$OMIKUJI_TMP/zip" "$portable"
check "the portable zip holds the installed files" \
    diff <(grep -v '^./Uninstall.exe$' "$installed") <(files_under "$OMIKUJI_TMP/zip/$(basename "${portable%.zip}")")
say "installed in $((SECONDS - t0)) s"
