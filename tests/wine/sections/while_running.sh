# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# The installer and the uninstallers while the program runs, at 144 dpi. A
# part of the wine suite, sourced by tests/wine/run in its turn.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

set_dpi 144
wine start /unix "$shortcut" </dev/null >/dev/null 2>&1 &
window=$(find_window) || true
check "the program runs again for the installer to meet" test -n "$window"
if [[ -n $window ]]; then
    at_dpi "$window" 144
    xdotool windowactivate --sync "$window" mousemove --window "$window" 225 37 click 1
    xdotool type --delay 40 Saburo
    sleep 0.3
    saw=$(watch_press "$window" 3000 150)
    check "at 144 dpi a press slides the banner in its nominal time within 10 % ($saw)" slide_in_time "$saw"
    sleep 0.5
    grab "$window" "$artifacts/dpi-144-press.png"
    number=$("$here/read_text.py" "$artifacts/dpi-144-press.png" "$(scaled 150 "$number_box")" eng digits) || true
    check "... and draws slip ${number:-unread}, its title the table's" \
        "$here/read_text.py" "$artifacts/dpi-144-press.png" "$(scaled 150 417x104+24+76)" jpn nearest \
        "$OMIKUJI_TMP/titles.txt" "$(wine "$build/slip_title.exe" "${number:-0}" 2>/dev/null | tr -d ' \r\n')"

    before=$OMIKUJI_TMP/before.txt
    (cd "$program_dir" && find . -type f -exec md5sum {} + | sort) >"$before"
    entry_before=$(uninstall_entry HKLM)
    unchanged() {
        diff "$before" <(cd "$program_dir" && find . -type f -exec md5sum {} + | sort) >&2 &&
            test "$(uninstall_entry HKLM)" = "$entry_before" &&
            shortcuts_are "$(start_menu all)" おみくじ.lnk "Uninstall おみくじ.lnk" && test -f "$desktop_shortcut"
    }
    status=0
    wine "$installer" /S </dev/null >/dev/null 2>&1 || status=$?
    check "the silent installer fails while the program runs (status $status)" test "$status" != 0
    check "... and changes nothing" unchanged
    quiet=$(entry_value "$(uninstall_entry HKLM)" QuietUninstallString)
    status=0
    wine_command CP437 "${quiet#sz:}" || status=$?
    check "QuietUninstallString fails while the program runs (status $status)" test "$status" != 0
    check "... and removes nothing" unchanged
    # The copy that NSIS starts from the temporary folder reports to no one:
    # what it leaves is the test.
    wine "$program_dir/Uninstall.exe" /S </dev/null >/dev/null 2>&1
    sleep 3
    wait_until 100 bash -c '! pgrep -f "Un_A\.exe" >/dev/null' || true
    check "Uninstall.exe /S removes nothing while the program runs" unchanged
fi
wineserver -k 2>/dev/null || true
wineserver -w
set_dpi 96
