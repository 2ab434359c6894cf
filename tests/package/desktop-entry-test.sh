#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry passes desktop-file-validate with no error and no warning.
# Hints pass: listing Education and Science is meant, though it names two main
# categories.
#   desktop-entry-test.sh FILE.desktop
set -euo pipefail
command -v desktop-file-validate >/dev/null \
    || { echo "'desktop-file-validate' is not installed (scripts/install-deps.sh test)"; exit 1; }

status=0
report=$(desktop-file-validate "$1" 2>&1) || status=$?
[ -n "$report" ] && echo "$report"
objections=$(grep -v ': hint: ' <<<"$report" || true)
if [ "$status" -ne 0 ] || [ -n "$objections" ]; then
    echo "FAIL - desktop-file-validate objects to $1"
    exit 1
fi
echo "ok   - $1 is a valid desktop entry"
