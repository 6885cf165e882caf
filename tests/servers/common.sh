# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# What the server scripts beside it share. Source it after setting $server
# (the script's name) and $dir (its DIR argument). A server's files in DIR:
#   <server>.env   "export VAR='value'" lines for the clients
#   <server>.pid   "PID COMMAND" lines, one for each process it started
#   <server>.*.log what those processes wrote
# The processes run in a session of their own with every descriptor on a
# file, so that CTest, which waits for a test's output to close, is not held
# by them.

say() { printf '%s: %s\n' "$server" "$*" >&2; }
die() { say "$*"; exit 1; }

env_file=$dir/$server.env
pid_file=$dir/$server.pid

# spawn LOG COMMAND...: starts COMMAND in the background, records its pid and
# sets $spawned to it.
spawn() {
    local log=$1
    shift
    setsid "$@" </dev/null >"$log" 2>&1 &
    spawned=$!
    echo "$spawned ${1##*/}" >>"$pid_file"
}

# export_var NAME VALUE: adds NAME to the env file being written. The value
# is single-quoted, which the test programs' reader takes off again.
export_var() {
    [[ $2 != *\'* && $2 != *$'\n'* ]] || die "cannot pass $1 with a quote or newline in it: $2"
    printf "export %s='%s'\n" "$1" "$2" >>"$env_file.new"
}

publish_env() { mv "$env_file.new" "$env_file"; }

# running PID: the process lives and is not a zombie waiting for its parent.
running() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ -n $state && $state != Z ]]
}

# stop_recorded: stops what the pid file names, newest first, and removes the
# server's files. A pid whose process has another command now was reused by
# the system and is left alone.
stop_recorded() {
    local pid command tries
    if [[ -f $pid_file ]]; then
        while read -r pid command; do
            [[ $(cat "/proc/$pid/comm" 2>/dev/null) == "${command:0:15}" ]] || continue
            kill "$pid" 2>/dev/null || true
            for ((tries = 0; tries < 50; tries++)); do
                running "$pid" || break
                sleep 0.1
            done
            kill -KILL "$pid" 2>/dev/null || true
        done < <(tac "$pid_file")
    fi
    rm -rf "$env_file" "$env_file.new" "$pid_file" "$dir/$server.runtime"
}

# A start stops what an earlier, interrupted run left behind first.
start_afresh() {
    mkdir -p "$dir"
    stop_recorded
    trap 'stop_recorded' ERR
}

usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }
