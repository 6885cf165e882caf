# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# In Japanese: an install into a folder with a space and Japanese characters.
# A part of the wine suite, sourced by tests/wine/run in its turn.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

# Wine takes its locale from the environment and glibc finds it in LOCPATH:
# the test builds the Japanese locale there, not on the system.
wineserver -k 2>/dev/null || true
wineserver -w
locales=$OMIKUJI_TMP/locale
mkdir -p "$locales"
localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" >/dev/null 2>&1 || true
export LOCPATH=$locales LANG=ja_JP.UTF-8
# A batch file in code page 932 naming a folder in Japanese is read so.
wine_command CP932 'mkdir C:\日本語' || true
check "wine runs in the Japanese code page 932" test -d "$drive_c/日本語"
second=${OMIKUJI_WINE_SECOND_DIR:-おみくじ 置き場}
japanese_windows="C:\\$second\\omikuji"
japanese_dir="$drive_c/$second/omikuji"
installer_windows=$(winepath -w "$installer" 2>/dev/null)
status=0
wine_command CP932 "\"$installer_windows\" /S /D=$japanese_windows" || status=$?
wineserver -w
check "the installer installs into $japanese_windows (status $status)" test -f "$japanese_dir/omikuji.exe"
check "... names the Start menu's uninstaller in Japanese" \
    shortcuts_are "$(start_menu all)" おみくじ.lnk おみくじのアンインストール.lnk
check "... and registers that folder" uninstall_entry_is HKLM "$japanese_windows" "$homepage"
# What installers before this one kept beside the Uninstall entry; an
# upgrade removes it.
wine reg add "HKLM\\$vendor_key\\omikuji" /ve /d "$japanese_windows" /f </dev/null >/dev/null 2>&1
installed_before=$(files_under "$japanese_dir" 2>/dev/null || true)
entry_before=$(uninstall_entry HKLM)
still_installed() {
    test -f "$japanese_dir/omikuji.exe" &&
        test "$(files_under "$japanese_dir" 2>/dev/null)" = "$installed_before" &&
        test "$(uninstall_entry HKLM)" = "$entry_before" &&
        shortcuts_are "$(start_menu all)" おみくじ.lnk おみくじのアンインストール.lnk
}

# The interactive installer over it: each page read, then cancelled on the
# folder page, the last before anything is installed.
wine "$installer" </dev/null >/dev/null 2>&1 &
setup=$!
window=$(setup_window) || true
check "the interactive installer's window appears" test -n "$window"
if [[ -n $window ]]; then
    # Each page's heading, and on the first the licence's copyright line.
    while read -r page heading; do
        shot=$artifacts/setup-$page.png
        setup_page "$window" "$shot"
        check "the installer's $page page is in Japanese ($heading)" \
            "$here/read_text.py" "$shot" 200x22+8+3 jpn expect "$heading"
        if [[ $page == licence ]]; then
            check "the licence page shows our copyright line" \
                "$here/read_text.py" "$shot" 300x18+24+120 eng expect "Copyright(c)2026Theomikujidevelopers"
        fi
        [[ $page == folder ]] || xdotool windowactivate --sync "$window" key Return
    done <<'PAGES'
licence 使用許諾契約
mode ユーザーの選択
components 構成要素の選択
folder インストール先の選択
PAGES
    xdotool windowactivate --sync "$window" key Escape
    sleep 1
    # The question whether to cancel, answered はい.
    xdotool key Return
    for ((i = 0; i < 100; i++)); do
        kill -0 "$setup" 2>/dev/null || break
        sleep 0.1
    done
    check "the installer ends when cancelled" bash -c "! kill -0 $setup 2>/dev/null"
fi
wineserver -k 2>/dev/null || true
wineserver -w
check "cancelling an upgrade keeps the installed version whole" still_installed

# Silently, without /D: the upgrade goes into the folder the user chose, as
# the licence it puts back there shows.
rm -f "$japanese_dir/LICENSE.txt"
wine "$installer" /S </dev/null >/dev/null 2>&1
wineserver -w
check "an upgrade installs into the folder of the installed version" still_installed
check "... and nothing into Program Files" test ! -e "$program_dir"
check "... and removes what earlier installers kept under Software\\The omikuji developers" \
    no_key "HKLM\\$vendor_key"

wine start /unix "$japanese_dir/omikuji.exe" </dev/null >/dev/null 2>&1 &
window=$(find_window) || true
check "the program's window appears from the Japanese folder" test -n "$window"
if [[ -n $window ]]; then
    xdotool windowactivate --sync "$window" mousemove --window "$window" 150 25 click 1
    xdotool type --delay 40 Taro
    sleep 0.3
    record "$artifacts/japanese.raw"
    saw=$(watch_press "$window" 3000)
    sleep 0.5
    stop_recording
    check "a press slides the banner from the Japanese folder" test "$saw" != none
    check "the draw is heard from the Japanese folder" heard "$artifacts/japanese.raw"
fi
wineserver -k 2>/dev/null || true
wineserver -w

quiet_uninstall HKLM CP932 "$japanese_dir"
check "QuietUninstallString uninstalls from the Japanese folder (status $status)" test -n "$quiet" -a "$status" = 0
check "... removing the folder, the Start menu folder and the entry" \
    test ! -e "$japanese_dir" -a ! -e "$(start_menu all)" -a -z "$(uninstall_entry HKLM)"

# Every page taken with Return: the finish page's box, ticked, starts the program.
wine "$installer" </dev/null >/dev/null 2>&1 &
setup=$!
window=$(setup_window) || true
check "the interactive installer's window appears" test -n "$window"
if [[ -n $window ]]; then
    for page in licence mode components folder; do
        sleep 1.5
        xdotool windowactivate --sync "$window" key Return
    done
    wait_until 600 test -f "$program_dir/Uninstall.exe" || true
    shot=$artifacts/setup-finish.png
    finish_page_shown() {
        setup_page "$window" "$shot" &&
            "$here/read_text.py" "$shot" 115x20+195+143 jpn expect おみくじを実行 2>/dev/null
    }
    shown=0
    for ((i = 0; i < 10; i++)); do
        if finish_page_shown; then
            shown=1
            break
        fi
        # The progress page moves on by itself, but under load wine
        # sometimes leaves it waiting for its button once it is done.
        if "$here/read_text.py" "$shot" 200x22+8+3 jpn expect インストールの完了 2>/dev/null; then
            say "the progress page did not move on by itself"
            xdotool windowactivate --sync "$window" mousemove --window "$window" 360 338 click 1
        fi
    done
    check "the finish page offers to start おみくじ" test "$shown" = 1
    # Under wine Return does not reach 完了 while the box holds the focus: the
    # button is clicked.
    xdotool windowactivate --sync "$window" mousemove --window "$window" 360 338 click 1
    window=$(find_window) || true
    check "the finish page's box starts the installed program" test -n "$window"
fi
wineserver -k 2>/dev/null || true
wineserver -w
unset LOCPATH
export LANG=C.UTF-8
