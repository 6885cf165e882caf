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
# take wine half a minute.
find_window() {
    timeout 90 xdotool search --sync --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1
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

# The slip number's digits against the box they lie in, from a screenshot:
# the box's commonest colour is its background, the digits' core the colour
# that stands out most from it.
number_box=99x21+115+234
digits_read_at() {
    local figure status=0
    figure=$(convert "$1" -crop "$number_box" +repage -depth 8 rgb:- | python3 -c '
import collections, sys
data = sys.stdin.buffer.read()
pixels = [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]
def luminance(p):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in p)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b
def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)
background = collections.Counter(pixels).most_common(1)[0][0]
text = max(set(pixels), key=lambda p: contrast(p, background))
ratio = contrast(text, background)
print("digits #%02x%02x%02x on #%02x%02x%02x: %.2f:1" % (*text, *background, ratio))
sys.exit(0 if ratio >= 4.5 else 1)') || status=$?
    note "$figure"
    return "$status"
}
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
