# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Helpers shared by scripts/run, scripts/test and scripts/screenshot.
# Source it; it defines functions and OMIKUJI_ROOT and changes nothing else.

OMIKUJI_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf 'scripts/%s: %s\n' "${0##*/}" "$*" >&2; }
die() { say "$*"; exit 1; }

omikuji_jobs() { nproc 2>/dev/null || echo 2; }

# omikuji_configure DIR MODE [cmake args...]
# MODE "if-new": configure only when DIR has no cache yet (or one made by
# another generator than Ninja); MODE "always": configure every time, so the
# given -D options take effect on an existing cache too.
omikuji_configure() {
    local dir=$1 mode=$2
    shift 2
    local cache=$dir/CMakeCache.txt
    if [[ -f $cache ]] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
        say "$dir was configured with another generator; configuring it afresh for Ninja"
        rm -rf "$cache" "$dir/CMakeFiles"
    fi
    # A configure that was cut short leaves a cache without a build file.
    if [[ $mode == if-new && -f $cache && -f $dir/build.ninja ]]; then
        return 0
    fi
    cmake -S "$OMIKUJI_ROOT" -B "$dir" -G Ninja "$@"
}

# omikuji_build DIR [targets...]
omikuji_build() {
    local dir=$1
    shift
    local targets=()
    (($#)) && targets=(--target "$@")
    cmake --build "$dir" -j "$(omikuji_jobs)" "${targets[@]}"
}

# The configure that scripts/run uses for build/.
omikuji_configure_run() {
    omikuji_configure "$OMIKUJI_ROOT/build" if-new \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMIKUJI_TESTS=OFF -DOMIKUJI_BENCH=OFF
}

# omikuji_private_x: starts a private Xvfb and openbox on it, exports DISPLAY
# and XDG_RUNTIME_DIR, and installs an EXIT trap that stops both and removes
# the temporary directory. It never uses, nor touches, an X server it did not
# start. Sets OMIKUJI_TMP (a private temporary directory).
OMIKUJI_XVFB_PID=
OMIKUJI_WM_PID=
OMIKUJI_WESTON_PID=
OMIKUJI_TMP=

omikuji_stop_x() {
    local pid
    for pid in $OMIKUJI_WESTON_PID $OMIKUJI_WM_PID $OMIKUJI_XVFB_PID; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $OMIKUJI_WESTON_PID $OMIKUJI_WM_PID $OMIKUJI_XVFB_PID; do
        wait "$pid" 2>/dev/null || true
    done
    OMIKUJI_WESTON_PID='' OMIKUJI_WM_PID='' OMIKUJI_XVFB_PID=''
    [[ -n $OMIKUJI_TMP ]] && rm -rf "$OMIKUJI_TMP"
    OMIKUJI_TMP=''
}

omikuji_private_x() {
    OMIKUJI_TMP=$(mktemp -d "${TMPDIR:-/tmp}/omikuji.XXXXXX")
    trap omikuji_stop_x EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP

    export XDG_RUNTIME_DIR=$OMIKUJI_TMP/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"

    local n tries
    for ((n = 90; n < 200; n++)); do
        # A lock file or socket means the number is taken (perhaps by a
        # server that died; its files are not ours to remove).
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset \
            </dev/null >"$OMIKUJI_TMP/xvfb.log" 2>&1 &
        OMIKUJI_XVFB_PID=$!
        for ((tries = 0; tries < 100; tries++)); do
            kill -0 "$OMIKUJI_XVFB_PID" 2>/dev/null || break
            if xdpyinfo -display ":$n" >/dev/null 2>&1; then
                # It answers, and it is ours if our Xvfb still runs.
                sleep 0.1
                kill -0 "$OMIKUJI_XVFB_PID" 2>/dev/null && break 2
                break
            fi
            sleep 0.1
        done
        # Lost a race for :n, or it did not come up in 10 s: try the next.
        kill "$OMIKUJI_XVFB_PID" 2>/dev/null || true
        wait "$OMIKUJI_XVFB_PID" 2>/dev/null || true
        OMIKUJI_XVFB_PID=''
    done
    if [[ -z $OMIKUJI_XVFB_PID ]]; then
        cat "$OMIKUJI_TMP/xvfb.log" >&2 2>/dev/null || true
        die "could not start Xvfb on any display from :90 to :199"
    fi
    export DISPLAY=:$n
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM

    # A window manager, so that focus, activation and closing behave as on a
    # desktop. Wait until it has taken over the screen (wmctrl -m sees it).
    openbox --sm-disable </dev/null >"$OMIKUJI_TMP/openbox.log" 2>&1 &
    OMIKUJI_WM_PID=$!
    for ((tries = 0; tries < 100; tries++)); do
        kill -0 "$OMIKUJI_WM_PID" 2>/dev/null || break
        wmctrl -m >/dev/null 2>&1 && break
        sleep 0.1
    done
    if ! wmctrl -m >/dev/null 2>&1; then
        cat "$OMIKUJI_TMP/openbox.log" >&2 2>/dev/null || true
        die "openbox did not start on $DISPLAY"
    fi
    say "private X server on $DISPLAY (Xvfb pid $OMIKUJI_XVFB_PID, openbox pid $OMIKUJI_WM_PID)"
}

# omikuji_private_wayland: after omikuji_private_x, starts a headless weston
# (pixman renderer) with its socket in the private XDG_RUNTIME_DIR, and sets
# OMIKUJI_WAYLAND_DISPLAY to the socket's name. WAYLAND_DISPLAY itself stays
# unset, so that only what is given it explicitly runs on Wayland. The EXIT
# trap of omikuji_private_x stops it.
OMIKUJI_WAYLAND_DISPLAY=

omikuji_private_wayland() {
    local socket=omikuji-$$ tries
    weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 \
        </dev/null >"$OMIKUJI_TMP/weston.log" 2>&1 &
    OMIKUJI_WESTON_PID=$!
    for ((tries = 0; tries < 100; tries++)); do
        kill -0 "$OMIKUJI_WESTON_PID" 2>/dev/null || break
        [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
        sleep 0.1
    done
    if ! [[ -S $XDG_RUNTIME_DIR/$socket ]] || ! kill -0 "$OMIKUJI_WESTON_PID" 2>/dev/null; then
        cat "$OMIKUJI_TMP/weston.log" >&2 2>/dev/null || true
        die "weston did not start"
    fi
    OMIKUJI_WAYLAND_DISPLAY=$socket
    say "private Wayland compositor $socket (weston pid $OMIKUJI_WESTON_PID)"
}
