#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry passes desktop-file-validate with no error, no warning
# and no hint: a hint would be a second main category, which lists the
# program twice in the menus.
#   desktop-entry-test.sh FILE.desktop
set -euo pipefail
command -v desktop-file-validate >/dev/null \
    || { echo "'desktop-file-validate' is not installed (scripts/install-deps.sh test)"; exit 1; }

status=0
report=$(desktop-file-validate "$1" 2>&1) || status=$?
[ -n "$report" ] && echo "$report"
if [ "$status" -ne 0 ] || [ -n "$report" ]; then
    echo "FAIL - desktop-file-validate objects to $1"
    exit 1
fi
echo "ok   - $1 is a valid desktop entry"
