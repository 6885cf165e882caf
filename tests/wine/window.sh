# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# What the wine suite (tests/wine/run) needs to find, watch and read the
# program's window: its caption, the layout's geometry and labels, the
# banner's slide timed from outside, the dpi wine gives it, and pictures of
# it compared. Sourced by tests/wine/run, which sets here, tools, artifacts
# and WINEPREFIX.
# shellcheck disable=SC2154 # here, tools, artifacts and OMIKUJI_TMP come from tests/wine/run.

caption="必殺！！ＤＯＳ／Ｖ投げっっ！！！　　　　　　ぐはぁっ"

# The program's window, once it shows: a first start in a fresh prefix can
# take wine half a minute. When none shows, the screen, the windows and the
# wine processes of that moment are kept for whoever reads the failure.
find_window() {
    local found evidence pids
    found=$(timeout 90 xdotool search --sync --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1)
    if [[ -z $found ]]; then
        evidence=$artifacts/no-window-$(date +%s)
        import -window root "$evidence.png" 2>/dev/null || true
        {
            pids=$(pgrep -d, -i -f 'wine|omikuji') && ps -o pid,etimes,stat,args -p "$pids"
            echo "windows shown:"
            xdotool search --onlyvisible --name . getwindowname %@
        } >"$evidence.txt" 2>&1 || true
        echo >>"$evidence.txt"
        say "no window named ${caption} within 90 s; the screen and the processes: $evidence.{png,txt}"
        grep -i omikuji "$evidence.txt" >&2 || say "no omikuji process is running"
    fi
    printf '%s' "$found"
}

grab() { import -window "$1" "$2"; }

# Geometry, in the window's pixels (15 twips each at 96 dpi): the result
# pane is 465 wide from the window's left edge; the banner's rows are 112 to
# 175. The probes sit inside the pane's edges.
probe_left=2
probe_right=462
banner_rows=(114 173)
# Moves per second and the banner's travel (window/press.cpp, the layout):
# from entering the left probe to leaving the right one.
nominal_ms=$(((3840 + 15 * probe_right - 15 * (probe_left + 1)) * 1000 / 7200))

# watch_press WINDOW LIMIT_MS [PERCENT]: clicks the button and prints what
# the watch saw ("ENTER LEAVE" in ms, or "none"). PERCENT scales the probes
# and the click for a window drawn above 96 dpi: the probes then lie on the
# same twips, and the nominal time stays.
watch_press() {
    local window=$1 limit=$2 percent=${3:-100} out=$OMIKUJI_TMP/watch.out
    "$tools/slide_watch" "$window" $((probe_left * percent / 100)) $((probe_right * percent / 100)) \
        $((banner_rows[0] * percent / 100)) $((banner_rows[1] * percent / 100)) "$limit" >"$out" &
    local watcher=$!
    sleep 0.1
    xdotool mousemove --window "$window" $((360 * percent / 100)) $((248 * percent / 100)) click 1
    wait "$watcher"
    cat "$out"
}

slide_in_time() {
    local saw=$1 enter leave took
    [[ $saw != none ]] || return 1
    read -r enter leave <<<"$saw"
    took=$(python3 -c "print(round($leave - $enter))")
    say "the slide took $took ms; nominal $nominal_ms ms"
    ((took * 10 >= nominal_ms * 9 && took * 10 <= nominal_ms * 11))
}

# Whether an omikuji.exe runs in this test's wine prefix (a shortcut's
# starter does not wait for the program it starts).
program_running() {
    local pid
    for pid in $(pgrep -f 'omikuji\.exe' || true); do
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
    done
    return 1
}

window_icon_is_ours() {
    xprop -id "$1" -notype 32c _NET_WM_ICON >"$OMIKUJI_TMP/icon.txt" &&
        convert "$here/../../assets/icon/png/32.png" -depth 8 "rgba:$OMIKUJI_TMP/icon.rgba" &&
        python3 - "$OMIKUJI_TMP/icon.txt" "$OMIKUJI_TMP/icon.rgba" <<'PY'
import re, sys
values = [int(v) for v in re.findall(r"\d+", open(sys.argv[1]).read().partition("=")[2])]
png = open(sys.argv[2], "rb").read()
i = 0
while i + 1 < len(values):
    width, height = values[i], values[i + 1]
    pixels = values[i + 2:i + 2 + width * height]
    i += 2 + width * height
    if (width, height) != (32, 32):
        continue
    differ = 0
    for k, p in enumerate(pixels):
        got = ((p >> 16) & 255, (p >> 8) & 255, p & 255, p >> 24)
        want = tuple(png[4 * k:4 * k + 4])
        if abs(got[3] - want[3]) > 40 or (want[3] > 128 and any(abs(a - b) > 40 for a, b in zip(got[:3], want[:3]))):
            differ += 1
    sys.exit(0 if differ <= 10 else 1)
sys.exit(1)
PY
}

# Each label, and where the layout puts it in the window at 96 dpi.
labels='名前 70x33+0+8
入力せよ 140x33+325+8
まずは、名前を教えてください。 457x27+0+182
おみくじ第 113x27+8+231
号 27x27+215+231
占う 180x45+270+226'

# Above 96 dpi. set_dpi DPI: the dpi that wine gives the programs started
# after it, as Windows' display settings do; Qt scales the window by it.
set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1
}
# scaled PERCENT CROP: CROP, in the window's pixels at 96 dpi, at PERCENT.
scaled() {
    local w h x y
    IFS='x+' read -r w h x y <<<"$2"
    echo "$((w * $1 / 100))x$((h * $1 / 100))+$((x * $1 / 100))+$((y * $1 / 100))"
}
# first_title_read SHOT NUMBER [PERCENT]: the first draw of slip NUMBER shows
# the table's title for it (nearest of $OMIKUJI_TMP/titles.txt); one number
# in 200 has no row, and its first draw sets no title and leaves the name
# prompt on the message line.
first_title_read() {
    local shot=$1 number=$2 percent=${3:-100} expected
    [[ -n $number ]] || return 1
    expected=$(wine "$build/slip_title.exe" "$number" 2>/dev/null | tr -d ' \r\n') || true
    if [[ -z $expected ]]; then
        "$here/read_text.py" "$shot" "$(scaled "$percent" 457x27+0+182)" jpn expect まずは、名前を教えてください。
    else
        "$here/read_text.py" "$shot" "$(scaled "$percent" 417x104+24+76)" jpn nearest "$OMIKUJI_TMP/titles.txt" "$expected"
    fi
}
# labels_read SHOT PERCENT: every label reads as at 96 dpi, each from its
# place scaled: none is clipped or moved.
labels_read() {
    local expected crop unread=()
    while read -r expected crop; do
        "$here/read_text.py" "$1" "$(scaled "$2" "$crop")" jpn expect "$expected" || unread+=("$expected")
    done <<<"$labels"
    ((${#unread[@]} == 0)) || fail "not read: ${unread[*]}"
}
size_near() { ((WIDTH - $1 <= 3 && $1 - WIDTH <= 3 && HEIGHT - $2 <= 3 && $2 - HEIGHT <= 3)); }
# at_dpi WINDOW DPI: the window started at DPI, its client area scaled from
# 469 × 287 and its labels read.
at_dpi() {
    local percent=$(($2 * 100 / 96)) shot=$artifacts/dpi-$2.png
    eval "$(xdotool getwindowgeometry --shell "$1")"
    say "at $2 dpi the window's client area is $WIDTH × $HEIGHT"
    check "at $2 dpi the client area is $((469 * percent / 100)) × $((287 * percent / 100)) within 3 pixels (is $WIDTH × $HEIGHT)" \
        size_near $((469 * percent / 100)) $((287 * percent / 100))
    sleep 1
    grab "$1" "$shot"
    check "at $2 dpi every label reads as at 96 dpi" labels_read "$shot" "$percent"
}

# reads_at SHOT CROP LEAST WHAT: the text in CROP stands out from what lies
# behind it at LEAST:1 or more (tests/wine/contrast.py), and says how much.
reads_at() {
    local figure status=0
    figure=$("$here/contrast.py" "$1" "$2" reads "$3") || status=$?
    note "$4: $figure"
    return "$status"
}
# The slip number's digits against the box they lie in.
number_box=99x21+115+234
digits_read_at() { reads_at "$1" "$number_box" 4.5 digits; }
# same_area A B CROP: two pictures agree on every pixel of CROP.
same_area() {
    local differ
    convert "$1" -crop "$3" +repage "$OMIKUJI_TMP/area1.png" &&
        convert "$2" -crop "$3" +repage "$OMIKUJI_TMP/area2.png" || return 1
    differ=$(compare -metric AE "$OMIKUJI_TMP/area1.png" "$OMIKUJI_TMP/area2.png" null: 2>&1) || true
    note "$3: $differ pixels differ"
    [[ $differ == 0 ]]
}
# as_quick SAW REFERENCE: a press, from the click to the banner gone, takes
# the time of the REFERENCE press within 10 % or 150 ms.
as_quick() {
    local leave reference
    [[ $1 != none && $2 != none ]] || return 1
    leave=$(cut -d ' ' -f 2 <<<"$1") reference=$(cut -d ' ' -f 2 <<<"$2")
    python3 -c "import sys; d = abs($leave - $reference); sys.exit(0 if d <= max(150, 0.1 * $reference) else 1)"
}
