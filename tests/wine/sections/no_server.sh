# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Held keys, the menu and the copied picture, without a sound server. A part
# of the wine suite, sourced by tests/wine/run in its turn.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

# This start has no sound server: PULSE_SERVER names a socket that nobody
# listens on, and wine's ALSA driver, tried next, finds no device here.
PULSE_SERVER=unix:$OMIKUJI_TMP/nobody/native wine "$exe" </dev/null >"$artifacts/no-server.log" 2>&1 &
silent=$!
window=$(find_window) || true
check "the program runs again, without a sound server, for the keyboard and the menu" test -n "$window"
if [[ -n $window ]]; then
    xdotool windowactivate --sync "$window"
    others() { xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vxF "$window" | sort || true; }
    before=$(others)
    # The button is disabled until a name is typed.
    xdotool mousemove --window "$window" 360 248 click 3
    sleep 1
    check "a right click on the disabled button opens the menu" test "$(others)" != "$before"
    xdotool key Escape
    sleep 0.3

    xdotool mousemove --window "$window" 150 25 click 1
    xdotool type --delay 40 Hanako
    sleep 0.3
    # About twenty-five repeats at the server's rate: one press.
    xdotool keydown Return
    sleep 1.0
    xdotool keyup Return
    sleep 3
    shot=$artifacts/held.png
    grab "$window" "$shot"
    number=$("$here/read_text.py" "$shot" "$number_box" eng digits) || true
    expected=$(wine "$build/slip_title.exe" "$number" 2>/dev/null | tr -d ' \r\n') || true
    check "Return held for a second draws one slip (number ${number:-unread})" \
        "$here/read_text.py" "$shot" 417x104+24+76 jpn nearest "$OMIKUJI_TMP/titles.txt" "${expected:-none}"
    check "the slip number reads at 4.5:1 or more in its disabled box" digits_read_at "$shot"

    # The copy, from the menu over the number's label, against the screen:
    # the name box's and the number box's frames above all, which GDI draws.
    # Tab takes the focus, and the blinking caret, out of the name box.
    xdotool key Tab
    sleep 0.3
    xdotool mousemove --window "$window" 60 260 click 3
    sleep 1
    # Its first command, 結果をコピー, lies just below the pointer.
    xdotool mousemove --window "$window" 110 271 click 1
    sleep 1
    # Wine offers the picture to X as PNG, with the alpha channel, though
    # at times only as a 24-bit BMP: then the alpha goes unchecked here (the
    # cross-built copied_pixels_test reads it in the program).
    copied=$artifacts/copied.png
    for ((i = 0; i < 10; i++)); do
        timeout 10 xclip -selection clipboard -t image/png -o >"$copied" 2>/dev/null && [[ -s $copied ]] && break
        sleep 0.5
    done
    if [[ ! -s $copied ]]; then
        say "the clipboard gave no PNG: reading its BMP"
        timeout 10 xclip -selection clipboard -t image/bmp -o >"$artifacts/copied.bmp" 2>/dev/null &&
            convert "$artifacts/copied.bmp" "$copied" || true
    fi
    grab "$window" "$artifacts/shown.png"
    check "the copied picture is the window's size" \
        test "$(identify -format %wx%h "$copied" 2>/dev/null)" = "$(identify -format %wx%h "$artifacts/shown.png")"
    check "the copied name box equals the screen's, frame and all" \
        same_area "$copied" "$artifacts/shown.png" 237x37+70+6
    check "the copied number box equals the screen's, frame and all" \
        same_area "$copied" "$artifacts/shown.png" 109x29+110+230
    check "the copied picture is opaque" \
        test "$(convert "$copied" -alpha extract -format '%[fx:minima]' info: 2>/dev/null)" = 1
    say "the whole copy against the screen: $(compare -metric AE "$copied" "$artifacts/shown.png" null: 2>&1) pixels differ"

    # A click, timed against the program's first press with the server;
    # after the copy, since it leaves the focus on the button, and the Tab
    # above would then put the name box's caret into the picture.
    held_number=$number
    saw=$(watch_press "$window" 3000)
    check "without a sound server a press slides the banner in its nominal time within 10 % ($saw)" slide_in_time "$saw"
    check "... ending when the press with the server did (${server_saw:-none})" as_quick "$saw" "${server_saw:-none}"
    sleep 0.5
    grab "$window" "$artifacts/no-server.png"
    number=$("$here/read_text.py" "$artifacts/no-server.png" "$number_box" eng digits) || true
    check "... and changes the slip number (${held_number:-unread} to ${number:-unread})" \
        test -n "$number" -a -n "$held_number" -a "$number" != "$held_number"

    xdotool windowactivate --sync "$window" key alt+F4
    wait_until 100 bash -c "! kill -0 $silent 2>/dev/null" || true
    status=running
    kill -0 "$silent" 2>/dev/null || { wait "$silent" && status=0 || status=$?; }
    check "without a sound server the program ends with status 0 when its window is closed (status $status)" \
        test "$status" = 0
    [[ -s $artifacts/no-server.log ]] &&
        say "without a sound server $(wc -l <"$artifacts/no-server.log") lines were printed (wine-test/no-server.log), the first: $(head -n 1 "$artifacts/no-server.log" | tr -d '\r')"
fi
wineserver -k 2>/dev/null || true
wineserver -w
