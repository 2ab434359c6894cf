#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The quick check, a minute or two, that scripts/test.sh runs before the long
# stages: the slips that would fail the whole run an hour later are reported
# here. In order, the cheapest first:
#   - no generated file (compiled Python, object files, build output) in the
#     tree, tracked or about to be: the licence check refuses them;
#   - `reuse lint`: every file names its licence;
#   - the scripts parse (`bash -n`) and shellcheck finds no error in them;
#   - the test build with warnings as errors (build/test, which test.sh goes on with);
#   - the unit and offscreen tests.
#   scripts/check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

failed=0
step() { echo "check.sh: $*"; }
refuse() { echo "check.sh: FAIL - $*" >&2; failed=1; }

step "generated files"
# What git would commit: the tracked files and the untracked ones it does not ignore.
generated=$(git ls-files --cached --others --exclude-standard 2>/dev/null |
    grep -E '(^|/)__pycache__/|\.py[co]$|\.o$|\.obj$|(^|/)build/|(^|/)CMakeCache\.txt$|(^|/)CMakeFiles/' || true)
if [ -n "$generated" ]; then
    refuse "generated files are in the tree (tracked, or untracked and not ignored); remove them:"
    printf '       %s\n' $generated >&2
fi

step "reuse lint"
reuse lint >/tmp/gotario-reuse.$$ 2>&1 || { tail -30 /tmp/gotario-reuse.$$ >&2; refuse "reuse lint finds files without licence information"; }
rm -f /tmp/gotario-reuse.$$

step "the scripts"
mapfile -t scripts < <(git ls-files --cached --others --exclude-standard -- '*.sh' .ci/run)
for script in "${scripts[@]}"; do
    [ -f "$script" ] || continue
    bash -n "$script" || refuse "$script does not parse"
done
# Errors only: the style warnings are not the project's rules.
if command -v shellcheck >/dev/null; then
    shellcheck --severity=error --shell=bash "${scripts[@]}" || refuse "shellcheck finds errors in the scripts"
fi
if [ "$failed" -ne 0 ]; then
    echo "check.sh: the quick check failed before the build" >&2
    exit 1
fi

step "the build, warnings as errors"
cmake --preset test -DGOTARIO_WERROR=ON >/dev/null
cmake --build --preset test || { echo "check.sh: FAIL - the build fails or warns" >&2; exit 1; }

step "the unit and offscreen tests"
source scripts/test-selection.sh
ctest --preset test -j "$(nproc)" --timeout 300 -R "$quick_tests" ||
    { echo "check.sh: FAIL - unit or offscreen tests fail" >&2; exit 1; }
echo "check.sh: passed"
