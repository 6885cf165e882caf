# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# The installed program under the system colours of a high-contrast scheme
# and under Qt's own dark mode: the closing notice and the punishment read,
# and the punishment darkens the pane. A part of the wine suite, sourced by
# tests/wine/run in its turn.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

# Where each text lies in the window at 96 dpi, each cut to its own text:
# the title's rectangle reaches into the message line and the heading's into
# the title's, and おみくじ第 runs under the number box.
scheme_texts='title 417x104+24+76
heading 105x24+176+48
message 457x25+0+184
名前 65x33+0+8
おみくじ第 100x27+8+231
digits 99x21+115+234'
pane_crop=465x161+0+48

# for_up_to SECONDS COMMAND...: runs COMMAND until it succeeds, for SECONDS
# at the most (an OCR takes seconds itself).
for_up_to() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}
# settled SHOT: grabs the window into SHOT; true when it shows what it showed
# at the call before, a tenth of a second or more earlier. The banner and
# the drop move 48 pixels in a tenth of a second, so neither is in view
# then; each is out of sight for its first fifth of a second or more, which
# the callers tell by what the window shows.
settled() {
    [[ -f $1 ]] && mv "$1" "$OMIKUJI_TMP/settled-before.png"
    grab "$window" "$1" && [[ -f $OMIKUJI_TMP/settled-before.png ]] &&
        same_area "$OMIKUJI_TMP/settled-before.png" "$1" 469x287+0+0 >/dev/null 3>&1
}

# scheme_reads NAME LEAST ARGS...: the program started with ARGS, a name
# typed, pressed four times to the closing notice, then seven times more to
# the punishment; every text reads at LEAST:1, 3:1 allowed for the large ones
# where LEAST is 4.5.
scheme_reads() {
    local name=$1 least=$2 large shot=$artifacts/scheme-$1 program
    shift 2
    large=$([[ $least == 4.5 ]] && echo 3 || echo "$least")
    rm -f "$OMIKUJI_TMP/settled-before.png"
    wine "$exe" "$@" </dev/null >"$artifacts/scheme-$name.log" 2>&1 &
    program=$!
    window=$(find_window) || true
    check "$name: the program starts" test -n "$window"
    [[ -n $window ]] || return 0
    xdotool windowactivate --sync "$window" mousemove --window "$window" 150 25 click 1
    xdotool type --delay 40 Shiro
    # Clicks made while a slide runs wait their turn; once the last press has
    # ended nothing moves.
    for _ in 1 2 3 4; do
        xdotool mousemove --window "$window" 360 248 click 1
    done
    notice_shown() {
        settled "$1" && "$here/read_text.py" "$1" 417x104+24+76 jpn expect おしまい >/dev/null 2>&1
    }
    check "$name: the fourth press shows おしまい, read by OCR" for_up_to 60 notice_shown "$shot-notice.png"
    texts_read() {
        local what crop need status=0
        while read -r what crop; do
            need=$least
            [[ $what == title || $what == heading || $what == 名前 || $what == おみくじ第 ]] && need=$large
            reads_at "$1" "$crop" "$need" "$what" || status=1
        done <<<"$scheme_texts"
        return "$status"
    }
    check "$name: in the closing notice every text reads at ${least}:1 (${large}:1 large)" \
        texts_read "$shot-notice.png"

    for _ in 5 6 7 8 9 10 11; do
        xdotool mousemove --window "$window" 360 248 click 1
    done
    # The pane turns dark, then 天誅！ drops into it from above, unseen for
    # its first fifth of a second.
    punished() {
        settled "$1" && "$here/contrast.py" "$1" "$pane_crop" dark >/dev/null &&
            "$here/contrast.py" "$1" 417x104+24+76 red >/dev/null
    }
    check "$name: the punishment darkens the pane" wait_until 200 punished "$shot-punishment.png"
    check "$name: in the punishment every text reads at ${least}:1 (${large}:1 large), 天誅！ over おしまい in the title's place" \
        texts_read "$shot-punishment.png"
    xdotool windowactivate --sync "$window" key alt+F4
    # shellcheck disable=SC2016 # the inner shell expands it.
    wait_until 100 bash -c '! kill -0 "$1" 2>/dev/null' _ "$program" || true
    wineserver -k 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    wineserver -w
}

# Windows' "High Contrast Black": white on black. Qt takes the system colours
# as its palette; the program shows black on white at 7:1.
colours='HKCU\Control Panel\Colors'
wine reg export "$colours" "$OMIKUJI_TMP/colours.reg" /y </dev/null >/dev/null 2>&1
for pair in ButtonFace=0 ButtonText=255 Window=0 WindowText=255 Menu=0 MenuText=255 GrayText=128; do
    value=${pair#*=}
    wine reg add "$colours" /v "${pair%=*}" /t REG_SZ /d "$value $value $value" /f </dev/null >/dev/null 2>&1
done
wineserver -w
scheme_reads high-contrast 7
wine reg import "$OMIKUJI_TMP/colours.reg" </dev/null >/dev/null 2>&1

# Qt's dark mode, which takes the palette from the apps' dark theme.
personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
wine reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1
wineserver -w
scheme_reads dark-mode 4.5 -platform windows:darkmode=2
wine reg delete "$personalize" /v AppsUseLightTheme /f </dev/null >/dev/null 2>&1
wineserver -w
