# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts that start one long job beside their own work. The job
# runs in a process group of its own; should the script end before it has
# waited for the job (a failing step under `set -e`, Ctrl+C, a kill), the
# whole group is stopped with it rather than left running unattended.
#
# start_background_job LOG COMMAND [ARGUMENT ...]: starts it, its output in LOG.
# wait_background_job: waits for it and returns its status; from then on it
#   is no longer stopped at the end.

background_job=""

start_background_job() {
    local log=$1
    shift
    # With job control on, the shell gives the job a group of its own, named
    # by the job's number, before it goes on: stopping the job at once finds it.
    local monitor=false
    [[ $- == *m* ]] && monitor=true
    set -m
    "$@" >"$log" 2>&1 </dev/null &
    background_job=$!
    $monitor || set +m
}

wait_background_job() {
    local status=0
    wait "$background_job" || status=$?
    background_job=""
    return "$status"
}

stop_background_job() {
    [ -n "$background_job" ] || return 0
    if kill -0 -- "-$background_job" 2>/dev/null; then
        echo "$(basename "$0"): stopping the job still running in the background ($background_job)" >&2
        kill -TERM -- "-$background_job" 2>/dev/null || true
    fi
    background_job=""
}

trap stop_background_job EXIT
# An interrupted script ends, and its end stops the job.
trap 'exit 130' INT
trap 'exit 143' TERM
