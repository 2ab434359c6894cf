#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The background job of scripts/test.sh (the Windows libraries' build): a run
# that fails, is interrupted or is killed stops the job and every process it
# started; a run that succeeds waits for it to finish.
#   background_job_test.sh PATH/TO/background-job.sh
set -euo pipefail
library=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
source "$(dirname "$(realpath "$0")")/lib/checks.sh"

# A script that starts a job of two processes (a shell and its child), waits
# until the job has written their numbers down, then does what it is told.
cat >"$work/run.sh" <<SCRIPT
set -euo pipefail
source "$library"
start_background_job "$work/job.log" bash -c 'sleep 60 & echo \$\$ \$! >"$work/job.tmp"; mv "$work/job.tmp" "$work/job"; wait; echo finished >"$work/finished"'
until [ -s "$work/job" ]; do sleep 0.1; done
case "\$1" in
    fail) false ;;
    wait) wait "\$background_job" ;;
    succeed) kill -TERM "\$(cut -d' ' -f2 "$work/job")"; wait_background_job ;;
esac
SCRIPT

alive() { ps -o stat= -p "$1" | grep -qv '^Z'; }  # a process that has ended is no longer alive
job_gone() {  # job_gone: neither of the job's processes is left, within 5 seconds
    local pids
    read -ra pids <"$work/job"
    for _ in $(seq 50); do
        alive "${pids[0]}" || alive "${pids[1]}" || return 0
        sleep 0.1
    done
    kill -KILL "${pids[@]}" 2>/dev/null || true
    return 1
}
started() {  # started: the script has written the job's number down, within 5 seconds
    for _ in $(seq 50); do [ -s "$work/job" ] && return 0; sleep 0.1; done
    return 1
}

status=0
bash "$work/run.sh" fail 2>"$work/err.txt" || status=$?
check "a failing step ends the script with its status" [ "$status" -eq 1 ]
check "...and stops the job and its processes" job_gone
check "...saying so" grep -q "stopping the job" "$work/err.txt"

for signal in INT TERM; do
    rm -f "$work/job"
    # With job control on, the script takes Ctrl+C's signal as it would in a terminal.
    set -m
    bash "$work/run.sh" wait 2>/dev/null &
    script=$!
    set +m
    check "the script started its job" started
    kill -"$signal" "$script"
    status=0
    wait "$script" || status=$?
    check "SIG$signal ends the script" [ "$status" -ne 0 ]
    check "...and stops the job and its processes" job_gone
done

rm -f "$work/job" "$work/finished"
status=0
bash "$work/run.sh" succeed 2>"$work/err.txt" || status=$?
check "a script that waits for its job ends with status 0" [ "$status" -eq 0 ]
check "...once the job has finished" [ -f "$work/finished" ]
check "...stopping nothing" [ ! -s "$work/err.txt" ]

# Two jobs: the one waited for is not stopped; the other, started first,
# still is, when the script fails later.
cat >"$work/two.sh" <<SCRIPT
set -euo pipefail
source "$library"
start_background_job "$work/second.log" bash -c 'echo \$\$ >"$work/second"; sleep 60'
start_background_job "$work/first.log" bash -c 'until [ -s "$work/second" ]; do sleep 0.1; done; echo \$\$ >"$work/first"; exit 3'
first=\$background_job
until [ -s "$work/first" ]; do sleep 0.1; done
status=0
wait_background_job "\$first" || status=\$?
[ "\$status" -eq 3 ] || exit 9
false
SCRIPT
status=0
bash "$work/two.sh" 2>"$work/err.txt" || status=$?
check "waiting for one of two jobs gives that job's status" [ "$status" -eq 1 ]
second_gone() {
    for _ in $(seq 50); do alive "$(cat "$work/second")" || return 0; sleep 0.1; done
    kill -KILL "$(cat "$work/second")" 2>/dev/null || true
    return 1
}
check "...and the one not waited for is stopped when the script fails" second_gone
check "...saying so once" [ "$(grep -c "stopping the job" "$work/err.txt")" -eq 1 ]

[ "$failures" -eq 0 ] || { echo "$failures checks of the background job failed"; exit 1; }
echo "all checks of the background job passed"
