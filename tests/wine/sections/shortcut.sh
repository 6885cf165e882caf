# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# The installed program, started from its Start menu shortcut. A part of the
# wine suite, sourced by tests/wine/run in its turn.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

wine start /wait /unix "$shortcut" </dev/null >"$OMIKUJI_TMP/program.log" 2>&1 &
starter=$!
window=$(find_window) || true
check "the program starts from its Start menu shortcut" test -n "$window"
if [[ -n $window ]]; then
    check "the window has its caption" test "$(xdotool getwindowname "$window")" = "$caption"
    # The executable's icon resource reaches the window (wine hands it to X):
    # its 32-pixel image is assets/icon/png/32.png.
    check "the window carries the program's icon" window_icon_is_ours "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    check "the window's client area is 469 × 287 (is ${WIDTH} × ${HEIGHT})" test "$WIDTH" = 469 -a "$HEIGHT" = 287
    sleep 1
    shot=$artifacts/start.png
    grab "$window" "$shot"
    # Each label read on its own, where the layout puts it.
    while read -r expected crop; do
        check "the window shows $expected" "$here/read_text.py" "$shot" "$crop" jpn expect "$expected"
    done <<<"$labels"

    # Without a name the button does nothing.
    check "the button does not answer before a name is typed" \
        test "$(watch_press "$window" 1500)" = none
    xdotool windowactivate --sync "$window" mousemove --window "$window" 150 25 click 1
    xdotool type --delay 40 Hanako
    sleep 0.3
    record "$artifacts/draw.raw"
    saw=$(watch_press "$window" 3000)
    sleep 0.5
    stop_recording
    check "a press once a name is typed slides the banner in its nominal time within 10 % ($saw)" slide_in_time "$saw"
    # shellcheck disable=SC2034 # no_server.sh compares its press with it.
    server_saw=$saw
    check "the draw is heard on the sound server" heard "$artifacts/draw.raw"

    sleep 0.5
    shot=$artifacts/draw.png
    grab "$window" "$shot"
    # Inside the number box's frame, which tesseract would take for a digit.
    number=$("$here/read_text.py" "$shot" 99x21+115+234 eng digits) || true
    expected=$(wine "$build/slip_title.exe" "$number" 2>/dev/null | tr -d ' \r\n')
    wine "$build/slip_title.exe" --all 2>/dev/null | tr -d ' \r' >"$OMIKUJI_TMP/titles.txt"
    say "slip number read: $number; the table's title for it: $expected"
    # OCR may misread a character of a large title: what it read must be
    # nearer the table's title for that number than any other title.
    check "the slip number's title is the table's" test -n "$number" -a -n "$expected"
    check "the result pane shows its heading 結果の窓" "$here/read_text.py" "$shot" 110x27+174+47 jpn expect 結果の窓
    check "the window shows the title of slip $number" \
        "$here/read_text.py" "$shot" 417x104+24+76 jpn nearest "$OMIKUJI_TMP/titles.txt" "$expected"

    # Nine more presses, queued while the slides run; then the punishment's,
    # heard alone once the two slides are over, and the last, ending in the
    # box. The strike plays after the drop, 0.3 s into its press.
    for ((i = 0; i < 9; i++)); do
        xdotool mousemove --window "$window" 360 248 click 1
        sleep 0.06
    done
    for ((i = 0; i < 4; i++)); do
        [[ $("$tools/slide_watch" "$window" "$probe_left" "$probe_right" "${banner_rows[@]}" 1200) == none ]] && break
    done
    record "$artifacts/strike.raw"
    xdotool mousemove --window "$window" 360 248 click 1
    sleep 1.8
    stop_recording
    check "the punishment's strike is heard at $OMIKUJI_STRIKE_SOUND's level" \
        level_of "$artifacts/strike.raw" "$here/../../assets/$OMIKUJI_STRIKE_SOUND"
    xdotool mousemove --window "$window" 360 248 click 1
    box=
    for ((i = 0; i < 600; i++)); do
        box=$(xdotool search --onlyvisible --name '^おみくじ$' 2>/dev/null | head -n 1) || true
        [[ -n $box ]] && break
        sleep 0.1
    done
    check "twelve presses end in the message box おみくじ" test -n "$box"
    if [[ -n $box ]]; then
        xdotool windowactivate --sync "$box" key Return
    fi
    ended=0
    for ((i = 0; i < 100; i++)); do
        program_running || {
            ended=1
            break
        }
        sleep 0.1
    done
    check "the program ends after the message box" test "$ended" = 1
fi
wait "$starter" 2>/dev/null || true
# Whatever still runs in the prefix (a program that did not end, failing the
# check above) would keep its files in use and the uninstaller waiting.
wineserver -k 2>/dev/null || true
wineserver -w
