# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# The installed program's command line, from a shell and from a shortcut. A
# part of the wine suite, sourced by tests/wine/run in its turn.
# shellcheck disable=SC2154 # the suite's state comes from tests/wine/run.

exe=$program_dir/omikuji.exe
# Where standard output leads somewhere (a pipe here), the text is printed.
printed=$(wine "$exe" --version 2>/dev/null | tr -d '\r') || true
check "--version prints the version to a pipe" grep -q '^omikuji [0-9]' <<<"$printed"
printed=$(wine "$exe" --help 2>/dev/null | tr -d '\r') || true
check "--help prints the help to a pipe" grep -q -- '--version' <<<"$printed"
check "the help names nothing Windows lacks (-platform, X, man pages, -reverse)" \
    bash -c '! grep -qE -- "-platform|xcb|wayland|-display|X display|man 6|-reverse" <<<"$1"' _ "$printed"
# Started as a shortcut starts it, with no console and its output nowhere,
# the program says it in a message box, and ends with the status it says.
# box_says STATUS TEXT ARGUMENTS...: TEXT is what the box's first line reads
# (without spaces), or empty when it is not read.
box_says() {
    local status=$1 text=$2 box ended= said=1
    shift 2
    rm -f "$OMIKUJI_TMP/box.status"
    (
        wine start /wait /unix "$exe" "$@" </dev/null >/dev/null 2>&1
        echo $? >"$OMIKUJI_TMP/box.status"
    ) &
    box=$(timeout 60 xdotool search --sync --onlyvisible --name '^おみくじ$' 2>/dev/null | head -n 1) || true
    [[ -n $box ]] || fail "no message box for $*" || return 1
    sleep 0.5
    local shot="$artifacts/box${*// /_}.png" width
    grab "$box" "$shot"
    # The first line of text, right of the box's icon.
    width=$(identify -format %w "$shot")
    if [[ -n $text ]] && ! "$here/read_text.py" "$shot" "$((width - 50))x30+50+0" eng expect "$text"; then
        echo "the box for $* does not say $text"
        said=0
    fi
    xdotool windowactivate --sync "$box" key Return
    for ((i = 0; i < 100; i++)); do
        [[ -s $OMIKUJI_TMP/box.status ]] && ended=$(<"$OMIKUJI_TMP/box.status") && break
        sleep 0.1
    done
    note "the box for $* closed with status ${ended:-none}"
    [[ $said == 1 && $ended == "$status" ]]
}
check "a bad option from a shortcut is said in a message box, status 2" \
    box_says 2 "omikuji:unknownoption'--bogus';try'omikuji--help'" --bogus
check "-reverse from a shortcut is refused in a message box, status 2" \
    box_says 2 "omikuji:option'-reverse'isnotavailable:thewindow" -reverse
check "-platform xcb from a shortcut is refused in a message box, status 1" \
    box_says 1 "omikuji:cannotopendisplayxcb" -platform xcb
check "--version from a shortcut is shown in a message box, status 0" box_says 0 "" --version
wineserver -k 2>/dev/null || true
wineserver -w
