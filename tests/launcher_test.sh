#!/usr/bin/env bash
# The program without its window library: it says which library it misses
# and where it looked, and ends with status 1 instead of crashing.
#   launcher_test.sh PATH-TO-GOTARIO
set -u
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/bin"
cp "$program" "$dir/bin/gotario"

QT_QPA_PLATFORM=offscreen "$dir/bin/gotario" >"$dir/out" 2>"$dir/err"
status=$?
fail() { echo "FAIL: $*"; echo "stderr:"; cat "$dir/err"; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
expected="gotario: cannot start: its window library libgotario-window.so is neither in $dir/bin nor in $dir/lib/gotario."
grep -qxF "$expected" "$dir/err" || fail "expected the sentence: $expected"

# A library that is there but is no library: the loader's own reason is given.
mkdir -p "$dir/lib/gotario"
echo "not a library" >"$dir/lib/gotario/libgotario-window.so"
QT_QPA_PLATFORM=offscreen "$dir/bin/gotario" >"$dir/out" 2>"$dir/err"
status=$?
[ "$status" -eq 1 ] || fail "exit status $status for a broken library, expected 1"
grep -qF "gotario: cannot start: its window library $dir/lib/gotario/libgotario-window.so did not load: " "$dir/err" \
    || fail "expected the loader's reason for the broken library"
echo "PASS"
