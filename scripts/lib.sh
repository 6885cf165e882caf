# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Helpers shared by the scripts. Source it; it defines functions and
# OMIKUJI_ROOT and changes nothing else. The build configurations themselves
# are the presets in CMakePresets.json.

OMIKUJI_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf 'scripts/%s: %s\n' "${0##*/}" "$*" >&2; }
die() { say "$*"; exit 1; }

# omikuji_configure PRESET DIR [cmake args...]: configures the preset in its
# build directory DIR. A directory configured by hand with another generator
# than the presets' Ninja is configured afresh.
omikuji_configure() {
    local preset=$1 dir=$2
    shift 2
    local cache=$dir/CMakeCache.txt
    if [[ -f $cache ]] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
        say "$dir was configured with another generator; configuring it afresh for Ninja"
        rm -rf "$cache" "$dir/CMakeFiles"
    fi
    (cd "$OMIKUJI_ROOT" && cmake --preset "$preset" "$@")
}

# omikuji_build PRESET [targets...]: builds the preset's targets, or the
# given ones.
omikuji_build() {
    local preset=$1
    shift
    local targets=()
    (($#)) && targets=(--target "$@")
    (cd "$OMIKUJI_ROOT" && cmake --build --preset "$preset" "${targets[@]}")
}

# The configure that scripts/run uses for build/: the program alone, and only
# when build/ is not configured yet, so that a build/ with the tests stays so.
omikuji_configure_run() {
    local dir=$OMIKUJI_ROOT/build
    # A configure that was cut short leaves a cache without a build file.
    if [[ -f $dir/CMakeCache.txt && -f $dir/build.ninja ]] &&
        grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
        return 0
    fi
    omikuji_configure run "$dir"
}

# omikuji_cache_value BUILD_DIR NAME: the value of the cache variable NAME in
# the CMake build BUILD_DIR.
omikuji_cache_value() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }

# omikuji_private_x: starts a private Xvfb with openbox (tests/servers/xvfb),
# takes on its DISPLAY and XDG_RUNTIME_DIR, and installs an EXIT trap that
# stops it and removes the temporary directory. It never uses, nor touches,
# an X server it did not start. Sets OMIKUJI_TMP (a private temporary
# directory).
OMIKUJI_TMP=

omikuji_stop_servers() {
    [[ -n $OMIKUJI_TMP ]] || return 0
    "$OMIKUJI_ROOT/tests/servers/xvfb" stop "$OMIKUJI_TMP/servers" || true
    rm -rf "$OMIKUJI_TMP"
    OMIKUJI_TMP=''
}

omikuji_private_x() {
    OMIKUJI_TMP=$(mktemp -d "${TMPDIR:-/tmp}/omikuji.XXXXXX")
    trap omikuji_stop_servers EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
    "$OMIKUJI_ROOT/tests/servers/xvfb" start "$OMIKUJI_TMP/servers" || die "could not start a private X server"
    # shellcheck disable=SC1091
    . "$OMIKUJI_TMP/servers/xvfb.env"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# omikuji_source_tree DIR: copies the source tree (what git tracks and what
# it would track; in a tree that is no git checkout of its own, such as an
# unpacked tarball, everything but the build directories and the cache that
# .gitignore names) to DIR/omikuji-UPSTREAM, and makes from it without debian/
# the upstream tarball DIR/omikuji_UPSTREAM.orig.tar.xz that the Debian
# source package is built on; the same tree gives the same bytes. Prints the
# copy's path.
omikuji_source_tree() {
    local dir=$1 upstream tree stamp
    upstream=$(dpkg-parsechangelog -l "$OMIKUJI_ROOT/debian/changelog" -S Version | sed 's/-[^-]*$//')
    stamp=$(dpkg-parsechangelog -l "$OMIKUJI_ROOT/debian/changelog" -S Timestamp)
    tree=$dir/omikuji-$upstream
    rm -rf "$tree" "$dir/omikuji_$upstream.orig.tar.xz"
    mkdir -p "$tree" || return
    if [[ $(git -C "$OMIKUJI_ROOT" rev-parse --show-toplevel 2>/dev/null) == "$(cd "$OMIKUJI_ROOT" && pwd -P)" ]]; then
        (cd "$OMIKUJI_ROOT" && git ls-files -z --cached --others --exclude-standard |
            xargs -0 cp --parents -t "$tree") || return
    else
        (cd "$OMIKUJI_ROOT" && find . -mindepth 1 -maxdepth 1 ! -name 'build*' ! -name .cache ! -name .git -print0 |
            xargs -0 cp -a -t "$tree") || return
    fi
    tar -C "$dir" --exclude="omikuji-$upstream/debian" --sort=name --mtime="@$stamp" --owner=0 --group=0 --mode=go-w \
        --numeric-owner -cJf "$dir/omikuji_$upstream.orig.tar.xz" "omikuji-$upstream" || return
    echo "$tree"
}
