# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts that start long jobs beside their own work. Each job
# runs in a process group of its own; should the script end before it has
# waited for a job (a failing step under `set -e`, Ctrl+C, a kill), the
# job's whole group is stopped with it rather than left running unattended.
#
# start_background_job LOG COMMAND [ARGUMENT ...]: starts one, its output in
#   LOG; background_job holds its process id.
# wait_background_job [PID]: waits for that job (the last one started unless
#   given) and returns its status; from then on it is no longer stopped at
#   the end.

background_job=""
background_jobs=()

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
    background_jobs+=("$background_job")
    $monitor || set +m
}

wait_background_job() {
    local job=${1:-$background_job} status=0 kept=() other
    [ -n "$job" ] || return 0
    wait "$job" || status=$?
    for other in "${background_jobs[@]}"; do
        [ "$other" = "$job" ] || kept+=("$other")
    done
    background_jobs=("${kept[@]}")
    [ "$job" != "$background_job" ] || background_job=""
    return "$status"
}

stop_background_job() {
    local job
    for job in "${background_jobs[@]}"; do
        if kill -0 -- "-$job" 2>/dev/null; then
            echo "$(basename "$0"): stopping the job still running in the background ($job)" >&2
            kill -TERM -- "-$job" 2>/dev/null || true
        fi
    done
    background_jobs=()
    background_job=""
}

trap stop_background_job EXIT
# An interrupted script ends, and its end stops the job.
trap 'exit 130' INT
trap 'exit 143' TERM
